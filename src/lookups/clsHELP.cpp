#include "clsHELP.h"

#include "frmHelpSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "shell/Globals.h"

namespace ar {

namespace {

// A rate as the look-ups hand it on; a missing rate fails as VB's conversion does.
QString rateText(const QVariant& rate) { return vb::Format(vb::CDbl(rate), QStringLiteral("######0.00")); }

}  // namespace

bool clsHELP::Help_FindItem(const QString& strItem, const QString& strRevenueID) {
    m_itemCode.clear();
    m_itemDescription.clear();
    m_itemAmount.clear();

    Recordset rs = SQLConnection()->Execute(m_sqlQuery);
    if (!rs.Eof()) {
        m_itemCode = vb::CStr(rs.Fields(QStringLiteral("code")));
        m_itemDescription = vb::CStr(rs.Fields(QStringLiteral("Description")));
        if (!strRevenueID.isEmpty()) m_itemAmount = rateText(rs.Fields(QStringLiteral("RateF")));
        rs.Close();
        return true;
    }
    rs.Close();

    frmHelpSearch& window = frmHelpSearch::instance();
    window.GetCaption(m_helpCaption);
    window.SQL_Command(m_sqlQuerySearch);
    window.SearchString(strItem);
    window.Show();
    if (!window.isSelectOk) return false;
    m_itemCode = window.code();
    m_itemDescription = window.Description().toString();
    if (!strRevenueID.isEmpty()) m_itemAmount = GetAmount(strRevenueID, m_itemCode);
    return true;
}

QString clsHELP::GetAmount(const QString& strRevID, const QString& strCode) {
    QString amount = QStringLiteral("0.00");
    Recordset rs = SQLConnection()->Execute("Build_file.dbo.Help_SearchExams '1', '" + EscapeQuotes(strRevID) + "', '" +
                                            EscapeQuotes(strCode) + "'");
    if (!rs.Eof()) amount = rateText(rs.Fields(QStringLiteral("RateE")));
    rs.Close();
    return amount;
}

bool clsHELP::SectionExists(const QString& strGRevenueID, const QString& strGSectionID) {
    Recordset rs = SQLConnection()->Execute("Build_file.dbo.Help_SearchSection '1', '" + EscapeQuotes(strGSectionID) +
                                            "', '" + EscapeQuotes(strGRevenueID) + "' ");
    const bool exists = !rs.Eof();
    rs.Close();
    return exists;
}

bool clsHELP::Update_ProfFee(const QString& strRevenueID, const QString& strExamID, const Currency& fltProfFeeA,
                             const Currency& fltProfFeeB, const Currency& fltProfFeeC, const Currency& fltProfFeeD,
                             const Currency& fltProfFeeE) {
    QStringList values{EscapeQuotes(strRevenueID), EscapeQuotes(strExamID)};
    for (const Currency& fee : {fltProfFeeA, fltProfFeeB, fltProfFeeC, fltProfFeeD, fltProfFeeE}) values << fee.toString();
    try {
        SQLConnection()->Execute("Build_file..sp_Update_ProfFee '" + values.join(QStringLiteral("',  '")) + "' ");
    } catch (const std::exception& e) {
        const auto* db = dynamic_cast<const DbError*>(&e);
        ui().MsgBox("ERROR" + (db ? db->Description() : QString::fromStdString(e.what())), vbOKOnly);
        return false;
    }
    return true;
}

}  // namespace ar
