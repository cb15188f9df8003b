// Money given back to its payer is no charge: the discount entry's lists (by revenue, per
// item, the special items) and the package entry's Load All and package items never offer a
// refund, nor a deposit moved to the fees, beside the bill's charges.
#include "support/TestServer.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

namespace ar::test {
namespace {

// Admission 27901 (in-patient) and visit P0027901 (out-patient), each charged laboratory
// LB001 800.00 and room 1,200.00, paid 3,000.00, refunded 1,234.57 (RV on a voucher, 99 by
// hand) and with 500.00 of the deposit moved to the fees (AF).
class RefundIsNoCharge : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES
    ('LB', 'LABORATORY', 'D', 'H'), ('RM', 'ROOM AND BOARD', 'D', 'H'), ('RV', 'REFUND VOUCHER', 'D', 'H'),
    ('99', 'REFUND', 'D', 'H'), ('AF', 'APPLIED TO FEES', 'D', 'H'), ('PY', 'PAYMENT', 'C', 'P');
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateB) VALUES ('LB', 'LB001', 'COMPLETE BLOOD COUNT', 800);
INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('EM', 'LB', 'LB001', 10), ('EM', 'RV', '', 10);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, GroupCode) VALUES ('PK1', 'LB', 'LB001', 'G1'), ('PK1', 'RV', '', 'G2');
)");
        for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
            const QString id = QString(table) == "tbBillDailyBill" ? "27901" : "P0027901";
            db.Run(QStringLiteral(R"(
INSERT INTO Billing..%1 (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('%2', '790001', 'CS1', 'LB', 'LB001', 1, 800, 'D', '11/05/2026'),
    ('%2', '790001', 'RM1', 'RM', '', 1, 1200, 'D', '11/05/2026'),
    ('%2', '790001', 'OR1', 'PY', '', 1, 3000, 'C', '11/06/2026'),
    ('%2', '790001', '00000050R', 'RV', '', 1, 1234.57, 'D', '11/07/2026'),
    ('%2', '790001', 'RF1', '99', '', 1, 100, 'D', '11/07/2026'),
    ('%2', '790001', 'AF1', 'AF', '', 1, 500, 'D', '11/07/2026');
)")
                       .arg(table, id));
        }
    }

    // "revenue item amount" of each row of a listing.
    QStringList rows(const QString& sql, const char* revenue, const char* item, const char* amount) {
        QStringList out;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text(revenue)) + " " + vb::Trim(rs.Text(item)) + " " + vb::Format(rs.Fields(amount), "0.00");
        return out;
    }
};

TEST_F(RefundIsNoCharge, NoListOfChargesToDiscountOrToPackOffersARefund) {
    for (const char* id : {"27901", "P0027901"}) {
        SCOPED_TRACE(id);
        const QString stay = QStringLiteral("'%1'").arg(id);
        EXPECT_EQ(rows("Billing..spBilling_SearchItemsForDiscount " + stay + ",'','EM'", "RevenueID", "ItemID", "Charges"),
                  (QStringList{"  0.00", "LB  800.00", "RM  1200.00"}))
            << "discount by revenue";
        db.Run("Billing..Billing_InsertSeniorDiscount " + stay + ",'','EM'");
        EXPECT_EQ(rows("Billing..spBilling_SearchItemsForDiscount_PerItem " + stay + ",'','EM'", "RevenueID", "ItemID", "Charges"),
                  (QStringList{"LB  0.00", "LB LB001 800.00", "RM  0.00", "RM  1200.00"}))
            << "discount per item";
        EXPECT_EQ(rows("Billing..spVelk_LoadSpecialDiscount " + stay + ", 'EM'", "DepartmentID", "ItemID", "Amount"),
                  QStringList{"LB LB001 800.00"})
            << "special items";
        EXPECT_EQ(rows("Billing..spLoadAllPackageII " + stay, "RevenueID", "ItemID", "Amount"),
                  (QStringList{"LB LB001 800.00", "RM  1200.00"}))
            << "package's Load All";
        EXPECT_EQ(rows("Billing..spPre_MyPackage " + stay + ", 'PK1'", "RevenueID", "ItemID", "Amount"), QStringList{"LB LB001 800.00"})
            << "package's items";
    }
}

}  // namespace
}  // namespace ar::test
