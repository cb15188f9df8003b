#include "clsRevenueCode.h"

#include "ComponentPickList.h"
#include "clsSelectedDepartment.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace ar {

clsRevenueCode::clsRevenueCode(ConnectionPtr connection) : m_connection(std::move(connection)) {}
clsRevenueCode::~clsRevenueCode() = default;

bool clsRevenueCode::ValidateRevenue(const QString& text) {
    if (!validate("frmSearchRevenueCenter", "Revenue Centers", text)) return false;
    clsSelectedDepartment::Remember(RevenueID, Revenue);
    return true;
}

bool clsRevenueCode::ValidateRevenue(const QLineEdit* box) { return ValidateRevenue(box ? box->text() : QString()); }

bool clsRevenueCode::ValidateBillingRevenue(const QString& text) {
    return validate("frmSearchBillingRevenue", "Revenue Codes", text);
}

bool clsRevenueCode::ValidateVELKRevenue(const QString& code) { return validate("frmSearchRevenueCode", "Revenue Codes", code); }

bool clsRevenueCode::validate(const QString& name, const QString& caption, const QString& text) {
    static const QString select =
        "Select RevenueID, IsNull(ItemName, '') as Revenue, WithItems, IsNull(SearchInventory, 0) as SearchInventory, "
        "IsNull(LocationID, '') as LocationID, IsNull(DrCr, '') as DrCr, IsNull(LGRP, '') as LGRP, "
        "IsNull(ARCode, '') as ARCode, IsNull(ARAdjustCode, '') as ARAdjustCode From Build_File..tbCoRevenueCode";
    ComponentLookup lookup;
    lookup.name = name;
    lookup.caption = caption;
    lookup.headings = QStringList{"Code", "Revenue"};
    lookup.fields = QStringList{"RevenueID", "Revenue"};
    lookup.exact = [](const QString& t) {
        return select + " Where RevenueID = " + SqlText(t) + " Or ItemName = " + SqlText(t);
    };
    lookup.list = [](const QString& t) {
        return select + " Where " + BeginsWith("RevenueID", t) + " Or " + BeginsWith("IsNull(ItemName, '')", t) +
               " Order By ItemName, RevenueID";
    };
    const Recordset row = FindOrPick(OpenComponentConnection(m_connection), lookup, text);
    if (!row.IsOpen()) return false;
    RevenueID = row.Text("RevenueID");
    Revenue = row.Text("Revenue");
    WithItems = row.Fields("WithItems");
    SearchInventory = row.Fields("SearchInventory").toBool();
    LocationID = row.Text("LocationID");
    DrCr = row.Text("DrCr");
    LGRP = row.Text("LGRP");
    ARCode = row.Text("ARCode");
    ARAdjustCode = row.Text("ARAdjustCode");
    return true;
}

bool clsRevenueCode::ValidatePostedTransactions(const QString& patientType, const QString& code,
                                                const QString& admissionNumber) {
    const QString table = patientType.trimmed().toUpper() == "I" ? "Billing..tbBillDailyBill" : "Billing..tbBillOPDailyOut";
    QString select = "Select IsNull(RefNum, '') as RefNum, IsNull(RevenueID, '') as RevenueID, IsNull(ItemID, '') as ItemID, "
                     "IsNull(Quantity, 0) as Quantity, IsNull(Amount, 0) as Amount, IsNull(AccountNum, '') as AccountNum, "
                     "Convert(varchar(10), TransDate, 101) as PostedDate From " +
                     table + " Where IDNum = " + SqlText(admissionNumber.trimmed()) +
                     // Charges to take back or browse: not the corrections and reversals
                     // (negative amounts) already made of them.
                     " And IsNull(Amount, 0) > 0";
    if (!code.trimmed().isEmpty()) select += " And RevenueID = " + SqlText(code.trimmed());
    ConnectionPtr db = OpenComponentConnection(m_connection);
    Recordset lines = db->Execute(select + " Order By TransDate, RefNum");
    Recordset row;
    if (lines.RecordCount() == 1) {
        lines.MoveFirst();
        row = lines;
    } else if (!lines.Eof()) {
        ComponentLookup lookup;
        lookup.name = "frmSearchPostedTransaction";
        lookup.caption = "Posted Transactions";
        lookup.headings = QStringList{"Ref. #", "Revenue", "Item", "Quantity", "Amount", "Date"};
        lookup.fields = QStringList{"RefNum", "RevenueID", "ItemID", "Quantity", "Amount", "PostedDate"};
        lookup.list = [select](const QString& t) {
            return select + " And (" + BeginsWith("IsNull(RefNum, '')", t) + " Or " + BeginsWith("IsNull(ItemID, '')", t) +
                   ") Order By TransDate, RefNum";
        };
        row = FindOrPick(db, lookup, QString());
    }
    if (!row.IsOpen()) return false;
    RefNum = row.Text("RefNum");
    ItemID = row.Text("ItemID");
    Quantity = row.Fields("Quantity").toDouble();
    Amount = row.Fields("Amount").toDouble();
    const QVariant posted = row.Fields("Amount");
    PostedAmount = posted.isValid() && !posted.isNull() ? vb::CCur(posted) : Currency();
    AccountNum = row.Text("AccountNum");
    return true;
}

}  // namespace ar
