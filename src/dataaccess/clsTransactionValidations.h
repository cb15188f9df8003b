#pragma once
// Two questions about a revenue centre (the two-letter department of an examination or a
// charge line): its department name, and whether an item of it is locked on the server. It
// also keeps two flags for its user.
#include <QString>

namespace ar {

class clsTransactionValidations {
public:
    clsTransactionValidations();

    // The department name of a revenue-centre code (trimmed, upper-cased); empty for any other code.
    QString ReturnRevenueCenterName(const QString& RevenueID) const;
    // Whether the item's exam status is fixed ("Y" in `Fixed` of the first row); false for no
    // row. Runs on gRsRead and leaves it closed.
    bool ReturnExamLocking(const QString& strParamRevenueID, const QString& strParamItemID);
    void SetActiveItemsFound(bool value) { m_activeItemsFound = value; }
    bool ActiveItemsFound() const { return m_activeItemsFound; }
    void SetItemsFound(bool value) { m_itemsFound = value; }
    bool ItemsFound() const { return m_itemsFound; }

private:
    bool m_activeItemsFound = false;
    bool m_itemsFound = false;
};

}  // namespace ar
