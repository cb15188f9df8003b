#pragma once
// Looks up one master-file item from a typed code or text: the caller's exact statement
// first, and when that finds nothing the browse window frmHelpSearch over the caller's
// list statement.
#include "platform/vb/Currency.h"

#include <QString>

namespace ar {

class clsHELP {
public:
    void ItemAmount(const QString& value) { m_itemAmount = value; }
    QString ItemAmount() const { return m_itemAmount; }
    void HelpCaption(const QString& value) { m_helpCaption = value; }
    QString HelpCaption() const { return m_helpCaption; }
    // The list statement of the browse window: code first, description second.
    void SQLQuerySearch(const QString& value) { m_sqlQuerySearch = value; }
    QString SQLQuerySearch() const { return m_sqlQuerySearch; }
    // The exact statement: its rows have the columns code and Description (and RateF).
    void sqlQuery(const QString& value) { m_sqlQuery = value; }
    QString sqlQuery() const { return m_sqlQuery; }
    void ItemDescription(const QString& value) { m_itemDescription = value; }
    QString ItemDescription() const { return m_itemDescription; }
    void ItemCode(const QString& value) { m_itemCode = value; }
    QString ItemCode() const { return m_itemCode; }

    // True when the exact statement found the item or the user chose one in the browse
    // window; ItemCode, ItemDescription and (when strRevenueID is not empty) ItemAmount
    // then describe it.
    bool Help_FindItem(const QString& strItem, const QString& strRevenueID);
    // Stores the five doctors' fees of an item, each with every digit money holds; a failure
    // is told and answers false.
    bool Update_ProfFee(const QString& strRevenueID, const QString& strExamID, const Currency& fltProfFeeA, const Currency& fltProfFeeB,
                        const Currency& fltProfFeeC, const Currency& fltProfFeeD, const Currency& fltProfFeeE);
    // Whether section strGSectionID of revenue code strGRevenueID exists.
    bool SectionExists(const QString& strGRevenueID, const QString& strGSectionID);

    QString ServerName() const { return m_serverName; }
    void ServerName(const QString& value) { m_serverName = value; }

    // The item's rate (RateE) formatted "######0.00", "0.00" when the item is not found.
    QString GetAmount(const QString& strRevID, const QString& strCode);

private:
    QString m_itemAmount;
    QString m_helpCaption;
    QString m_sqlQuerySearch;
    QString m_sqlQuery;
    QString m_itemDescription;
    QString m_itemCode;
    QString m_serverName;
};

}  // namespace ar
