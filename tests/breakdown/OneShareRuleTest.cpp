// The two windows that divide a bill between its accounts, the statement's partition window
// and the account partition window ("Multiple Company"), on one bill: a box is an account's
// share of what the bill charges in both, so the same division typed in either stores the
// same partition and the same fee moves, or is refused in the same sentence with nothing
// written.
#include "BreakdownTestSupport.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "transactions/frmTransferAccount.h"

#include <QTabWidget>

namespace ar::test {
namespace {

// Admission 26050 charges 11,275.00 on the hospital bill, 11,266.00 of it left to pay after the
// 9.00 drug return (a credit naming no account: HMO001 carries it), and 5,000.00 of fees: D001 3,000.00, D002
// 2,000.00, 500.00 of it settled by a line naming no account, HMO001's: a payment of the fee
// ("FP", HMO001's own money) or a discount of it ("FD", no one's money). HMO001 is the
// admission's account, CO0101 the other; the secondary's hospital share is typed in the
// account partition window. In the statement's window a line's HMO/Comp is what the primary
// is given of what is left on the line, so the same division is typed there less what
// already stands with HMO001: on the room's line 11,275.00 less the secondary's share less
// the 9.00 return, on each doctor's line his fee less what CO0101 takes of it less what was
// settled on it (D002's 500.00).
struct DivisionCase {
    const char* name;
    const char* d002Settled;  // the code of the 500.00 settled on D002's fee
    const char* secondaryHospital;
    const char* d001ToSecondary;
    const char* d002ToSecondary;
    const char* stored;  // the partition row and the moves; empty when refused
    const char* refusal;
    // The departmental window's own refusal where it differs: there the primary's share of a
    // fee is typed as the line's HMO/Comp of what is left once its payments are off.
    const char* statementRefusal = nullptr;
};

enum class Window { Statement, MultipleCompany };

class OneShareRule : public BreakdownTest, public ::testing::WithParamInterface<std::tuple<DivisionCase, Window>> {
protected:
    void TearDown() override {
        delete frmTransferAccount::existing();
        BreakdownTest::TearDown();
    }

    static QString less(const char* whole, const char* part) {
        return PartitionSlots::TwoDecimals(CentavoAmount(QString::fromLatin1(whole)) - CentavoAmount(QString::fromLatin1(part)));
    }

    void divideInTheStatementsWindow(const DivisionCase& c) {
        openPartition([&](frmSOABreakDownPartition& w) {
            typeShare(w.grdHospCharges, 2, 5, less(qPrintable(less("11275.00", c.secondaryHospital)), "9.00"));
            typeShare(w.grdProfFee, 1, 6, less("3000.00", c.d001ToSecondary));
            typeShare(w.grdProfFee, 2, 6, less(qPrintable(less("2000.00", c.d002ToSecondary)), "500.00"));
            w.chkMultipleCompany->click();
            w.txtAccount->setText("CO0101");
            w.CheckSecondaryAccount();
            scripted->pushAnswer(vbYes);  // partition directly
            scripted->clearMessages();
            w.optOptions[0]->click();
            if (w.isVisible()) w.optOptions[1]->click();
        });
    }

    void divideInTheMultipleCompanyWindow(const DivisionCase& c) {
        frmTransferAccount& w = frmTransferAccount::instance();
        w.HospNum("100001");
        w.AdmissionNumber("26050");
        w.Form_Load();
        w.txtAccount[0]->setText("CO0101");
        ASSERT_TRUE(w.txtAccount_Validate(0));
        w.txtHospital[0]->setText(c.secondaryHospital);
        ASSERT_TRUE(w.txtHospital_Validate(0));
        for (const auto& [doctor, amount] : {std::pair{"D001", c.d001ToSecondary}, std::pair{"D002", c.d002ToSecondary}}) {
            if (CentavoAmount(QString::fromLatin1(amount)) == Currency()) continue;
            const QList<FeeLine>& lines = w.Slots().slot[3].lines;
            int row = 0;
            while (row < lines.size() && vb::Trim(lines[row].code) != doctor) ++row;
            ASSERT_LT(row, lines.size()) << doctor;
            w.SSTab1->setCurrentIndex(0);
            w.grdDoctor[3]->setCurrentCell(row, 1);
            scripted->pushInput(amount);
            w.cmdAdd_Click();
        }
        scripted->clearMessages();
        w.cmdAccountOK_Click();
    }

    // The stored partition row's accounts and amounts, then each fee move.
    QString stored() {
        QStringList out;
        Recordset row = db.Execute("SELECT PrimaryAccount, PrimaryAccountAmount, HospBillPrimary, ProfFeePrimary, Account1, Account1Amount, "
                                   "HospBill1, ProfFee1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'");
        if (row.Eof()) return QString();
        QStringList fields;
        for (int i = 0; i < row.FieldCount(); ++i) fields << vb::Trim(vb::CStr(row.Fields(i)));
        out << fields.join(' ');
        for (Recordset m = db.Execute("SELECT ItemID, ToAccount, Amount FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '26050' "
                                      "ORDER BY ItemID");
             !m.Eof(); m.MoveNext())
            out << m.Text("ItemID") + ">" + m.Text("ToAccount") + " " + vb::CStr(m.Fields("Amount"));
        return out.join(" | ");
    }
};

TEST_P(OneShareRule, TheSameDivisionIsStoredOrRefusedAlikeInEitherWindow) {
    const auto& [c, window] = GetParam();
    db.Run(QStringLiteral("UPDATE Billing..tbBillDailyBill SET RevenueID = '%1' WHERE IDNum = '26050' AND RevenueID = 'MD' AND DrCr = 'C'")
               .arg(c.d002Settled));
    if (window == Window::Statement) divideInTheStatementsWindow(c);
    else divideInTheMultipleCompanyWindow(c);
    EXPECT_EQ(stored().toStdString(), c.stored);
    // The windows' own refusals are their whole message; the server's comes after the window's
    // opening.
    const char* refusal = window == Window::Statement && c.statementRefusal ? c.statementRefusal : c.refusal;
    if (*refusal) EXPECT_TRUE(scripted->lastMessage().text.endsWith(QString::fromLatin1(refusal))) << scripted->lastMessage().text.toStdString();
}

const DivisionCase kDivisions[] = {
    // HMO001 keeps 1,000.00 of the hospital bill, 1,000.00 of D001's fee and the 500.00 of
    // D002's it paid.
    {"PartOfEachSide", "FP", "10275.00", "2000.00", "1500.00",
     "HMO001 2500 1000 1500 CO0101 13775 10275 3500 | D001>CO0101 2000 | D002>CO0101 1500", ""},
    // HMO001's share is what it paid on D002 and the 9.00 of the hospital bill its drug return
    // lowered: CO0101 takes all that is left to pay of the hospital bill.
    {"TheSecondaryTakesAllButThePaidFee", "FP", "11266.00", "3000.00", "1500.00",
     "HMO001 509 9 500 CO0101 15766 11266 4500 | D001>CO0101 3000 | D002>CO0101 1500", ""},
    // D002 moved whole would leave HMO001's 500.00 on a fee it no longer carries.
    // In the departmental window the whole fee moved away is HMO001's share of D002 below the
    // 500.00 it paid: a line's HMO/Comp below zero.
    {"ThePaidFeeMovedAway", "FP", "11266.00", "3000.00", "2000.00", "",
     "HMO001 has paid 500.00 on the fee of DR. AQUINO, TERESA (D002), but this change would leave it only 0.00 of that fee: "
     "the payment would be left on a fee its payer no longer carries.\r\nPlease correct or refund that payment first.",
     "The HMO/Comp of DR. AQUINO, TERESA (-500.00) is below zero on bill 26050: nothing was saved.\r\nPlease give it 0.00 or more."},
    // A discount is no one's money: HMO001, which carries it, keeps the 500.00 of D002's fee
    // it lowered, and CO0101 takes the rest of the fee.
    {"TheDiscountedFeeStaysWithItsDiscount", "FD", "11266.00", "3000.00", "1500.00",
     "HMO001 509 9 500 CO0101 15766 11266 4500 | D001>CO0101 3000 | D002>CO0101 1500", ""},
    // D002 moved whole, its discount left behind, would make CO0101 owe what the discount took
    // off and leave HMO001 a credit it never paid.
    {"TheDiscountedFeeMovedAway", "FD", "11266.00", "3000.00", "2000.00", "",
     "CO0101's share of the professional fee would be 5,000.00, above the 4,500.00 left to pay of the professional fees' "
     "charges of 5,000.00 after 500.00 of deductions, discounts and returns.\r\n"
     "No share may be below zero nor above what is left to pay on its side."},
    // The hospital bill's charges whole to CO0101 would make it owe the returned drug.
    {"TheChargesBeforeTheReturn", "FP", "11275.00", "0", "0", "",
     "CO0101's share of the hospital bill would be 11,275.00, above the 11,266.00 left to pay of the hospital bill's charges "
     "of 11,275.00 after 9.00 of deductions, discounts and returns.\r\n"
     "No share may be below zero nor above what is left to pay on its side."},
    {"ACentavoAboveWhatIsLeftToPay", "FP", "11266.01", "0", "0", "",
     "CO0101's share of the hospital bill would be 11,266.01, above the 11,266.00 left to pay of the hospital bill's charges "
     "of 11,275.00 after 9.00 of deductions, discounts and returns.\r\n"
     "No share may be below zero nor above what is left to pay on its side."},
};

INSTANTIATE_TEST_SUITE_P(Divisions, OneShareRule,
                         ::testing::Combine(::testing::ValuesIn(kDivisions), ::testing::Values(Window::Statement, Window::MultipleCompany)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Window::Statement ? "_Statement" : "_MultipleCompany");
                         });

// The same account on both sides is refused in the statement's window as in the account
// partition window's first check, before anything is written.
TEST_F(BreakdownTest, ThePrimaryAccountCannotBeTheSecondaryToo) {
    openPartition([&](frmSOABreakDownPartition& w) {
        typeShare(w.grdHospCharges, 2, 5, "1000");
        w.chkMultipleCompany->click();
        w.txtAccount->setText("HMO001");
        w.CheckSecondaryAccount();
        scripted->pushAnswer(vbYes);
        scripted->clearMessages();
        w.optOptions[0]->click();
        EXPECT_TRUE(w.isVisible());
        w.optOptions[1]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Primary and Secondary Account should not be the same! Please check your entries.");
    EXPECT_EQ(scripted->lastMessage().title, "WARNING!");
    EXPECT_TRUE(sentMatching("sp_VELK_MultipleCompany").isEmpty());
    EXPECT_TRUE(sentMatching("sp_BILLING_SaveHMO").isEmpty());
}

}  // namespace
}  // namespace ar::test
