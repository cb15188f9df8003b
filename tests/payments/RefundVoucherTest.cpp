#include <QApplication>
#include "RefundTestSupport.h"

#include "accounts/frmPatientsLedger.h"
#include "payments/RegisterPayments.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace ar;
using namespace ar::test;

namespace {

// ---- what a voucher writes -----------------------------------------------------------------

TEST(RefundVoucherText, NumbersStatementsAndLinesByType) {
    EXPECT_EQ(RefundVoucherNumberText(42), "00000042R");
    EXPECT_EQ(RefundVoucherNumberText(1), "00000001R");
    EXPECT_EQ(RefundVoucherNumberText(123456789), "123456789R");

    RefundVoucherValues v{"00000042R", "26100", "100100", Currency(720), "D", "D001", "HMO001", Currency(80), "ANA O'HARA", "SELF", "E042"};
    EXPECT_EQ(RefundVoucherStatement(v), "Billing..sp_Billing_Save_Refund_Voucher '00000042R', '26100', '100100', 720, 'D', "
                                         "'D001', 'HMO001', 80, 'ANA O''HARA', 'SELF', 'E042' ");
    // Every digit money holds is sent: through a double the centavos would read ...346.
    v.RefundAmount = ToCurrency("123456789012345.67");
    v.WithholdingTax = ToCurrency("0.01");
    EXPECT_EQ(RefundVoucherStatement(v), "Billing..sp_Billing_Save_Refund_Voucher '00000042R', '26100', '100100', 123456789012345.67, "
                                         "'D', 'D001', 'HMO001', 0.01, 'ANA O''HARA', 'SELF', 'E042' ");

    const auto lines = [](const QString& type) {
        QStringList out;
        for (const RefundLedgerLine& l : RefundLedgerLines(type, Currency(720), Currency(700), Currency(80)))
            out << QStringLiteral("%1 %2 %3 %4").arg(l.Code, vb::CStr(l.Amount), l.WithDoctor ? "dr" : "-", l.LineClass);
        return out;
    };
    const std::pair<const char*, QStringList> cases[] = {
        {"A", {"RV 720 - D"}},
        {"B", {"99 720 - D"}},
        {"C", {"RV 720 - D", "FP 700 dr P"}},
        {"D", {"RV 720 - D", "FP 700 dr P", "WD 80 dr P"}},
        {"E", {"RV 720 - D", "CA -720 - D"}},
        {"F", {"RV 720 - D", "MT -720 - D"}},
        {"G", {"RV 720 - D", "DX -720 - D"}},
        {"H", {"RV 720 - D", "SP -720 - D"}},
        {"X", {}},
    };
    for (const auto& [type, expected] : cases) EXPECT_EQ(lines(type), expected) << type;

    const RefundLineContext c{"26100", "100100", "00000042R", "D001", "E042", "HMO001"};
    EXPECT_EQ(RefundChargeStatement(c, {"FP", Currency(700), true, "P"}),
              "BILLING..sp_VELK_SaveCharges 'I', '26100', '100100', '00000042R', 'FP', 'D001', '1', 700, 'E042', '', 'P', '', '', 'HMO001'");
    const RefundLineContext visit{"P0000101", "100100", "00000042R", "D001", "E042", "HMO001"};
    EXPECT_EQ(RefundChargeStatement(visit, {"RV", Currency(500), false, "D"}),
              "BILLING..sp_VELK_SaveCharges 'O', 'P0000101', '100100', '00000042R', 'RV', '', '1', 500, 'E042', '', 'D', '', '', 'HMO001'");
    EXPECT_EQ(RefundDescriptionStatement(c, "Payment for special procedures", "SP", Currency(-500)),
              "Billing..spVelk_SaveSpecialProcedureSpecification '26100','00000042R','PAYMENT FOR SPECIAL PROCEDURES','SP',-500,''");
}

// ---- issuing a voucher -----------------------------------------------------------------------

class RefundVoucher : public RefundTest {
protected:
    // HMO001's receipt allocated to the hospital bill alone (the fee the window offers not
    // taken), with no withholding tax, a surplus allocated and the save confirmed: the texts
    // the window showed from the save button on.
    QStringList payTheHospitalBill(const QString& amount) {
        QStringList asked;
        openAllocation("P", [&](frmAllocationPayment& f) {
            for (int row = 1; row < f.grdRevenueEntry->Rows(); ++row) f.grdRevenueEntry->SetText(row, 5, "");
            typeInto(f.txtAmount[3], amount);
            scripted->pushAnswer(vbNo);  // no withholding tax
            QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
            scripted->clearMessages();
            scripted->pushAnswer(vbYes);  // the surplus
            scripted->pushAnswer(vbYes);  // the save
            f.cmdOptions[0]->click();
            for (const auto& m : scripted->messages()) asked << m.text;
        });
        return asked;
    }

    void SetUp() override {
        RefundTest::SetUp();
        // Enough credit on file for every voucher a test issues; the window is handed the
        // figure each test names.
        giveCredit("100000");
        db.ClearLog();
    }

    // A new voucher of the type with the amount, doctor D001 and the payment and tax given,
    // saved and printed; `after` looks at the window before it closes.
    void issue(int type, const QString& amount, const QString& payment, const QString& tax,
               const std::function<void(frmRefundVoucher&)>& after = {}) {
        openVoucher(-800, [&](frmRefundVoucher& f) {
            f.cmdNew_Click();
            f.txtAmount->setText(amount);
            chooseType(f, type);
            if (f.frameDoctor->isEnabled()) {
                f.txtDoctor->setText("D001");
                f.txtPayment->setText(payment);
                f.txtWithHoldingTax->setText(tax);
            }
            f.txtRecipient->setText("ANA O'HARA");
            f.txtRelationship->setText("SELF");
            f.cmdIssue_Click();
            if (after) after(f);
        });
    }

    QString voucherRow(const QString& number) {
        Recordset rs = db.Execute("SELECT RefundType, RefundAmount, WithholdingTax, IDNum, Recipient FROM Billing..tbBillRefundVoucher "
                                  "WHERE VoucherNum = '" + number + "'");
        if (rs.Eof()) return "none";
        return QStringLiteral("%1 %2 / %3 %4 %5").arg(rs.Text("RefundType"), vb::CStr(rs.Fields("RefundAmount")),
                                                       vb::CStr(rs.Fields("WithholdingTax")), rs.Text("IDNum"), rs.Text("Recipient"));
    }
};

TEST(RefundVoucherText, ARefundAboveTheCreditIsRefusedAndSaysByHowMuch) {
    const struct {
        const char* type;
        double amount;
        double balance;
        const char* refusal;
    } cases[] = {
        {"A", 850.50, -850.50, ""},
        {"A", 900, -850.50,
         "The Amount to Refund of 900.00 is greater than the account's credit balance of 850.50 by 49.50.\r\n"
         "Please edit the Amount to Refund."},
        {"D", 100, 0,
         "The Amount to Refund of 100.00 is greater than the account's credit balance of 0.00 by 100.00.\r\n"
         "Please edit the Amount to Refund."},
        {"B", 0.01, 250, "The Amount to Refund of 0.01 is greater than the account's credit balance of 0.00 by 0.01.\r\n"
                         "Please edit the Amount to Refund."},
        {"H", 500, 0, ""},  // its own line cancels the refund line
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalAboveCredit(c.type, Currency(c.amount), Currency(c.balance)).toStdString(), c.refusal) << c.type << " " << c.amount;
}

TEST_F(RefundVoucher, ARefundAboveTheCreditIsRefusedAndNothingIsIssued) {
    openVoucher(-850.50, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        f.txtAmount->setText("900.00");
        chooseType(f, 0);
        f.txtRecipient->setText("ANA O'HARA");
        scripted->clearMessages();
        f.cmdIssue_Click();
        EXPECT_TRUE(f.IsNewVoucher());
        EXPECT_EQ(f.txtRvNum->text(), "NEW");
        EXPECT_TRUE(scripted->lastMessage().text.startsWith("The Amount to Refund of 900.00 is greater"));
        f.txtAmount->setText("850.50");
        f.cmdIssue_Click();
        EXPECT_FALSE(f.IsNewVoucher());
    });
    EXPECT_EQ(voucherRow("00000042R"), "A 850.5 / 0 26100 ANA O'HARA");
}

TEST_F(RefundVoucher, AnotherWorkstationsRefundMeanwhileRefusesTheSave) {
    openVoucher(-850.50, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        f.txtAmount->setText("850.50");
        chooseType(f, 0);
        f.txtRecipient->setText("ANA O'HARA");
        // Another workstation refunds the whole credit after this window opened.
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
               "VALUES ('26100', '100100', '00000099R', 'RV', 100000, 'D', 'HMO001')");
        scripted->clearMessages();
        f.cmdIssue_Click();
        EXPECT_TRUE(f.IsNewVoucher());
        // Its refund moved the bill's version: this save is refused as stale before it reads
        // the credit again.
        EXPECT_EQ(scripted->lastMessage().text.toStdString(),
                  "Another user has changed this bill since this window was opened: nothing was saved.\r\n"
                  "Please close the window and open it again.");
    });
    EXPECT_EQ(counter().toInt(), 41);
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
}

// A partitioned bill in credit through another account's surplus: CO0101 carries 2,000.00 of
// the hospital bill and pays 2,600.00, HMO001 (the bill's own account, the one the ledger hands
// over) pays its 3,112.00. The admission is 600.00 in credit, all of it CO0101's: HMO001's
// voucher is refused by its own credit, and once HMO001 pays 250.00 more it may refund that.
TEST_F(RefundVoucher, OnAPartitionedBillAnAccountIsRefundedOnlyItsOwnCredit) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', Account1Amount = 2000, HospBill1 = 2000, "
           "ProfFee1 = 0, PrimaryAccountAmount = 3112, HospBillPrimary = 3000 WHERE IDNum = '26100'");
    const auto pay = [&](const char* ref, const char* amount, const char* account) {
        db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
                              "VALUES ('26100', '100100', '%1', 'PY', %2, 'C', '%3')").arg(ref, amount, account));
    };
    pay("OR-CO", "2600", "CO0101");
    pay("OR-HMO", "3112", "HMO001");

    // No account named is the bill's own paying account (HMO001): CO0101's surplus is not its.
    const std::pair<QString, const char*> balances[] = {
        {"CO0101", "-600"}, {"co0101 ", "-600"}, {"HMO001", "0"}, {"", "0"}, {"100100", "0"}, {"CO0102", "0"}};
    for (const auto& [account, balance] : balances)
        EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", account).toString().toStdString(), balance) << account.toStdString();
    // A bill naming no account is the patient's: his hospital number, still not CO0101's credit.
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = '' WHERE IDNum = '26100'");
    for (const QString account : {QString(), QStringLiteral("100100")})
        EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", account).toString().toStdString(), "0") << account.toStdString();
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "CO0101").toString().toStdString(), "-600");
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = 'HMO001' WHERE IDNum = '26100'");

    // What New offers: the handed bill's excess, never more than the account's own credit.
    QString offered;
    const auto refundOf = [&](const QString& amount) {
        openVoucher(-600, [&](frmRefundVoucher& f) {
            f.cmdNew_Click();
            offered = f.txtAmount->text();
            f.txtAmount->setText(amount);
            chooseType(f, 0);
            f.txtRecipient->setText("ANA O'HARA");
            scripted->clearMessages();
            f.cmdIssue_Click();
        });
    };
    refundOf("100.00");
    EXPECT_EQ(offered, "0.00");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "The Amount to Refund of 100.00 is greater than HMO001's credit balance of 0.00 by 100.00.\r\n"
              "Please edit the Amount to Refund.");
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);

    pay("OR-HMO2", "250", "HMO001");
    refundOf("250.00");
    EXPECT_EQ(offered, "250.00");
    EXPECT_EQ(voucherRow("00000042R"), "A 250 / 0 26100 ANA O'HARA");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'").toString(), "HMO001");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "HMO001").toString(), "0");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "CO0101").toString(), "-600");
}

// The same bill from the ledger of HMO001: CO0101's 600.00 beyond its part is held by CO0101,
// which the clerk names in the voucher. The voucher offers the bill's accounts only, checks
// the refund against CO0101's own credit, names CO0101 when it refuses, and saves the
// voucher and its line in CO0101's name; HMO001's part does not move.
TEST_F(RefundVoucher, AnotherAccountOfTheBillIsRefundedItsOwnCreditInItsName) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', Account1Amount = 2000, HospBill1 = 2000, "
           "ProfFee1 = 0, PrimaryAccountAmount = 3112, HospBillPrimary = 3000 WHERE IDNum = '26100'");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) VALUES "
           "('26100', '100100', 'OR-CO', 'PY', 2600, 'C', 'CO0101'), ('26100', '100100', 'OR-HMO', 'PY', 3112, 'C', 'HMO001')");
    QStringList refusals;
    openVoucher(-600, [&](frmRefundVoucher& f) {
        EXPECT_FALSE(f.cboAccount->isEnabled());
        f.cmdNew_Click();
        QStringList offered;
        for (int i = 0; i < f.cboAccount->count(); ++i) offered << f.cboAccount->itemData(i).toString();
        EXPECT_EQ(offered, (QStringList{"HMO001", "CO0101"}));
        EXPECT_TRUE(f.cboAccount->isEnabled());
        EXPECT_EQ(f.txtAmount->text(), "0.00");  // the ledger's account holds no credit of its own

        f.cboAccount_Click(1);
        EXPECT_EQ(f.VoucherAccountNum(), "CO0101");
        EXPECT_EQ(f.lblExcess->text(), "-600.00");
        EXPECT_EQ(f.txtAmount->text(), "600.00");
        f.cboAccount_Click(0);
        EXPECT_EQ(f.VoucherAccountNum(), "HMO001");
        EXPECT_EQ(f.txtAmount->text(), "0.00");
        // From the amount it proposes (0.00 here) the clerk goes to the account list without
        // being stopped by the amount's check; leaving it for another box still checks it.
        f.show();
        QApplication::setActiveWindow(&f);
        scripted->clearMessages();
        f.txtAmount->setFocus(Qt::OtherFocusReason);
        f.cboAccount->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(scripted->messages().isEmpty());
        f.txtAmount->setFocus(Qt::OtherFocusReason);
        f.txtRecipient->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(scripted->lastMessage().text, "Amount is required.");
        f.txtAmount->setText("0.00");
        f.cboAccount_Click(1);

        chooseType(f, 0);
        f.txtRecipient->setText("ANA O'HARA");
        for (const char* amount : {"650.00", "600.00"}) {
            f.txtAmount->setText(amount);
            scripted->clearMessages();
            f.cmdIssue_Click();
            refusals << scripted->lastMessage().text;
        }
        EXPECT_FALSE(f.cboAccount->isEnabled());
    });
    EXPECT_EQ(refusals, (QStringList{"The Amount to Refund of 650.00 is greater than CO0101's credit balance of 600.00 by 50.00.\r\n"
                                     "Please edit the Amount to Refund.",
                                     "Data was successfully saved."}));
    EXPECT_EQ(voucherRow("00000042R"), "A 600 / 0 26100 ANA O'HARA");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillRefundVoucher WHERE VoucherNum = '00000042R'").toString(), "CO0101");
    EXPECT_EQ(ledgerLines("00000042R"), QStringList{"RV 600  D"});
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'").toString(), "CO0101");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "CO0101").toString(), "0");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "HMO001").toString(), "0");

    // Looked up, the voucher shows whose it is, closed to editing.
    openVoucher(0, [&](frmRefundVoucher& f) {
        f.txtRvNum->setText("00000042R");
        f.cmdSearch_Click();
        EXPECT_EQ(f.cboAccount->currentText(), "CO0101");
        EXPECT_FALSE(f.cboAccount->isEnabled());
    });
}

// The ledger's own account in credit while the bill as a whole still owes: HMO001 pays
// 3,362.00 of its 3,112.00 part, CO0101 only 1,000.00 of its 2,000.00. The ledger hands the
// bill's 750.00 owed; the voucher shows, offers and checks HMO001's own 250.00 credit.
TEST_F(RefundVoucher, TheLedgersAccountIsRefundedItsOwnCreditWhileTheBillStillOwes) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', Account1Amount = 2000, HospBill1 = 2000, "
           "ProfFee1 = 0, PrimaryAccountAmount = 3112, HospBillPrimary = 3000 WHERE IDNum = '26100'");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) VALUES "
           "('26100', '100100', 'OR-CO', 'PY', 1000, 'C', 'CO0101'), ('26100', '100100', 'OR-HMO', 'PY', 3362, 'C', 'HMO001')");
    QStringList said;
    openVoucher(750, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        said << f.lblExcess->text() << f.txtAmount->text();
        f.cboAccount_Click(1);
        said << f.lblExcess->text() << f.txtAmount->text();
        f.cboAccount_Click(0);
        said << f.lblExcess->text() << f.txtAmount->text();
        chooseType(f, 0);
        f.txtRecipient->setText("ANA O'HARA");
        for (const char* amount : {"250.01", "250.00"}) {
            f.txtAmount->setText(amount);
            scripted->clearMessages();
            f.cmdIssue_Click();
            said << scripted->lastMessage().text;
        }
    });
    EXPECT_EQ(said, (QStringList{"-250.00", "250.00", "1,000.00", "0.00", "-250.00", "250.00",
                                 "The Amount to Refund of 250.01 is greater than HMO001's credit balance of 250.00 by 0.01.\r\n"
                                 "Please edit the Amount to Refund.",
                                 "Data was successfully saved."}));
    EXPECT_EQ(voucherRow("00000042R"), "A 250 / 0 26100 ANA O'HARA");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'").toString(), "HMO001");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "HMO001").toString(), "0");
    EXPECT_EQ(frmRefundVoucher::CreditBalanceInSave(*db.connection(), "26100", "CO0101").toString(), "1000");
}

// Every account of a shared bill shows its own part as its net bill, the ledger's account as
// the others, and is offered what of a credit it paid: HMO001 paid 100.00 and has a discount of
// 5,500.00 in its name, more than the hospital bill's 5,000.00, which leaves nothing of it to
// pay for CO0101 to share: HMO001's part is all 5,000.00 and the fee's 112.00, so it holds
// 5,112.00 - 100.00 - 5,500.00 = a credit of 488.00, of which its 100.00 is refundable; CO0101
// shares nothing and its 1,000.00 is its credit.
TEST_F(RefundVoucher, EachAccountShowsItsPartAndIsOfferedWhatItPaidOfItsCredit) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', Account1Amount = 2000, HospBill1 = 2000, "
           "ProfFee1 = 0, PrimaryAccountAmount = 3112, HospBillPrimary = 3000 WHERE IDNum = '26100'");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) VALUES "
           "('26100', '100100', 'OR-CO', 'PY', 1000, 'C', 'CO0101'), ('26100', '100100', 'OR-HMO', 'PY', 100, 'C', 'HMO001'), "
           "('26100', '100100', 'DS-HMO', 'DS', 5500, 'C', 'HMO001')");
    QStringList said;
    openVoucher(-488, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        said << f.lblExcess->text() << f.txtAmount->text();
        f.cboAccount_Click(1);
        said << f.lblExcess->text() << f.txtAmount->text();
        f.cboAccount_Click(0);
        said << f.lblExcess->text() << f.txtAmount->text();
    });
    EXPECT_EQ(said, (QStringList{"-488.00", "100.00", "-1,000.00", "1,000.00", "-488.00", "100.00"}));
}

// Each account's part of 26100 as the share rule gives it (the ledger window's reader), and
// the bill's whole balance, as "ACCOUNT part|...|balance".
QString sharesRead(TestServer& db) {
    QStringList out;
    for (const auto& a : frmRefundVoucher::BillAccounts(*db.connection(), "26100"))
        out << a.account + " " + vb::Format(a.part, "0.00");
    out << vb::Format(db.Scalar("SELECT Billing.dbo.fn_VELK_AccountBalance('26100')"), "0.00");
    return out.join("|");
}

// A bill naming no account, partitioned with CO0101 as its primary and the patient (100100)
// carrying 3,000.00 of the hospital bill: charges 10,000.00, so CO0101 owes 7,000.00. The
// patient pays 5,000.00 in his own name, 2,000.00 beyond his part. The ledger hands the voucher
// no account: the voucher checks the patient's own part, and its line and its row are written
// in his name, so the refund leaves CO0101 at 7,000.00 and the patient at 0.00, and nothing of
// his credit is left to refund again.
TEST_F(RefundVoucher, AVoucherNamingNoAccountIsWrittenUnderTheAccountItIsCheckedAgainst) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = '' WHERE IDNum = '26100'");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Quantity, Amount, DrCr) "
           "VALUES ('26100', '100100', 'LB', 1, 4888, 'D')");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET PrimaryAccount = 'CO0101', Account1 = '100100', Account1Amount = 3000, "
           "HospBill1 = 3000, ProfFee1 = 0 WHERE IDNum = '26100'");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
           "VALUES ('26100', '100100', 'OR-PX', 'PY', 5000, 'C', '100100')");
    EXPECT_EQ(sharesRead(db), "CO0101 7000.00|100100 -2000.00|5000.00");

    const auto refund = [&](const char* amount) {
        frmRefundVoucher& f = frmRefundVoucher::instance();
        f.InitializeParms("26100", "100100", "", Currency(5000));
        QString offered;
        scripted->onModal("frmRefundVoucher", [&](QWidget* w) {
            auto& v = *static_cast<frmRefundVoucher*>(w);
            v.cmdNew_Click();
            offered = v.lblExcess->text() + " " + v.txtAmount->text() + " " + v.VoucherAccountNum();
            v.txtAmount->setText(amount);
            chooseType(v, 0);
            v.txtRecipient->setText("ANA O'HARA");
            scripted->clearMessages();
            v.cmdIssue_Click();
        });
        f.LoadForm();
        return offered;
    };
    EXPECT_EQ(refund("2,000.00"), "-2,000.00 2,000.00 100100");
    EXPECT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillRefundVoucher WHERE VoucherNum = '00000042R'").toString(), "100100");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'").toString(), "100100");
    EXPECT_EQ(sharesRead(db), "CO0101 7000.00|100100 0.00|7000.00");

    EXPECT_EQ(refund("0.01"), "0.00 0.00 100100");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "The Amount to Refund of 0.01 is greater than 100100's credit balance of 0.00 by 0.01.\r\nPlease edit the Amount to Refund.");
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 1);
    EXPECT_EQ(counter().toInt(), 42);
}

// HMO001 carries 1,000.00 of the hospital bill (CO0101 the rest and D001's fee) and pays
// 1,099.90 on it: the allocation asks, with the figures, and saves; the 99.90 beyond its part
// stands as HMO001's own credit (CO0101's part does not move), which HMO001's own voucher then
// refunds, to 0.00.
TEST_F(RefundVoucher, ASurplusPostedByTheAllocationIsRefundedByItsOwnAccountsVoucher) {
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', Account1Amount = 4112, HospBill1 = 4000, "
           "ProfFee1 = 112 WHERE IDNum = '26100'");
    EXPECT_EQ(sharesRead(db), "HMO001 1000.00|CO0101 4112.00|5112.00");
    const QStringList asked = payTheHospitalBill("1099.90");
    EXPECT_EQ(asked, (QStringList{"The hospital-bill entries settle 1,099.90 but HMO001 owes 1,000.00 of the hospital bill.\r\n"
                                  "What is paid beyond it stands as HMO001's credit on the bill: 99.90 after this payment.\r\n"
                                  "Do you want to allocate it anyway?",
                                  "Are you sure you want to save the allocated entries?", "Data has been successfully saved!"}));
    EXPECT_EQ(sharesRead(db), "HMO001 -99.90|CO0101 4112.00|4012.10");

    openVoucher(4012.10, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        EXPECT_EQ(f.lblExcess->text(), "-99.90");
        EXPECT_EQ(f.txtAmount->text(), "99.90");
        chooseType(f, 0);
        f.txtRecipient->setText("MEDICARD");
        f.cmdIssue_Click();
    });
    EXPECT_EQ(voucherRow("00000042R"), "A 99.9 / 0 26100 MEDICARD");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'").toString(), "HMO001");
    EXPECT_EQ(sharesRead(db), "HMO001 0.00|CO0101 4112.00|4112.00");
}

struct SurplusCase {
    const char* name;
    const char* paid;
    const char* outcome;
    const char* shares;  // after the payment
    const char* d002Offered;
    const char* voucherBill;
    const char* voucherAmount;
};

class SurplusTold : public RefundVoucher, public ::testing::WithParamInterface<SurplusCase> {};

TEST_P(SurplusTold, AsWhatTheAccountOwesOrHoldsAfterItAndTheVoucherAgrees) {
    const SurplusCase& c = GetParam();
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR-CREDIT'");
    addFee("26100", "D002", "1500");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET PrimaryAccountAmount = 2500, HospBillPrimary = 1000, ProfFeePrimary = 1500, "
           "Account1 = 'CO0101', Account1Amount = 4112, HospBill1 = 4000, ProfFee1 = 112 WHERE IDNum = '26100'");
    db.Run("Billing..sp_VELK_UpdateAccountProfessionalFees '26100', 'D001', 'CO0101', 'HMO001', 112, 'E042'");
    ASSERT_EQ(sharesRead(db), "HMO001 2500.00|CO0101 4112.00|6612.00");
    const QStringList asked = payTheHospitalBill(c.paid);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first().toStdString(),
              QString("The hospital-bill entries settle %1 but HMO001 owes 1,000.00 of the hospital bill.\r\n%2\r\n"
                      "Do you want to allocate it anyway?")
                  .arg(vb::Format(CentavoAmount(c.paid), "#,##0.00"), c.outcome)
                  .toStdString());
    EXPECT_EQ(sharesRead(db).toStdString(), c.shares);
    // The allocation window, opened again, offers of D002 what the sentence said is owed.
    QString offered;
    openAllocation("P", [&](frmAllocationPayment& f) {
        for (int row = 1; row < f.grdRevenueEntry->Rows(); ++row)
            if (vb::Trim(f.grdRevenueEntry->GetText(row, 1)) == "D002") offered = f.grdRevenueEntry->GetText(row, 5);
        f.reject();
    });
    EXPECT_EQ(offered, c.d002Offered);
    openVoucher(0, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        EXPECT_EQ(f.lblExcess->text(), c.voucherBill);
        EXPECT_EQ(f.txtAmount->text(), c.voucherAmount);
        f.reject();
    });
}

// HMO001 carries 1,000.00 of the hospital bill and D002's fee of 1,500.00 (CO0101 the other
// 4,000.00 and D001's 112.00) and pays on the hospital bill alone. What it pays beyond its
// 1,000.00 first settles what it owes of the fees; only what is left is a credit. By hand:
//   1,600.00: the hospital side 600.00 in credit, the fees 1,500.00 owed: 900.00 owed in all,
//             no credit; the allocation then offers D002's 900.00, the voucher nothing.
//   2,500.00: 1,500.00 in credit against 1,500.00 owed: nothing owed, no credit.
//   2,800.00: 1,800.00 in credit against 1,500.00 owed: a credit of 300.00, which the voucher
//             offers.
const SurplusCase kSurpluses[] = {
    {"StillOwing", "1600.00",
     "After this payment HMO001 is 600.00 in credit on the hospital bill and owes 1,500.00 of the professional fees: "
     "in all it still owes 900.00 on the bill and holds no credit.",
     "HMO001 900.00|CO0101 4112.00|5012.00", "900.00", "900.00", "0.00"},
    {"SettledExactly", "2500.00",
     "After this payment HMO001 is 1,500.00 in credit on the hospital bill and owes 1,500.00 of the professional fees: "
     "in all it owes nothing on the bill and holds no credit.",
     "HMO001 0.00|CO0101 4112.00|4112.00", "0.00", "0.00", "0.00"},
    {"InCredit", "2800.00",
     "After this payment HMO001 is 1,800.00 in credit on the hospital bill and owes 1,500.00 of the professional fees: "
     "in all it holds a credit of 300.00 on the bill.",
     "HMO001 -300.00|CO0101 4112.00|3812.00", "0.00", "-300.00", "300.00"},
};
INSTANTIATE_TEST_SUITE_P(Allocation, SurplusTold, ::testing::ValuesIn(kSurpluses),
                         [](const auto& info) { return std::string(info.param.name); });

// Two workstations on the embedded server, each refunding the whole credit: the second
// cannot write while the first is open, and once the first has committed it reads the
// credit the first left and is refused.
TEST(RefundVoucherTwoConnections, TheSecondRefundOfTheWholeCreditIsRefused) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    auto first = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    auto second = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    first->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26100', '100100', 'I', 'HMO001')");
    first->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr) "
                   "VALUES ('26100', '100100', 'OR1', 'PY', 500, 'C')");
    const auto refund = [](Connection& c) {
        const QString refusal = RefusalAboveCredit("A", Currency(500), frmRefundVoucher::CreditBalanceInSave(c, "26100"));
        if (refusal.isEmpty())
            c.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr) "
                      "VALUES ('26100', '100100', 'RV1', 'RV', 500, 'D')");
        return refusal;
    };
    first->BeginTrans();
    EXPECT_EQ(refund(*first), "");
    // A save takes the write lock as it starts: the second waits for it, then gives up.
    EXPECT_THROW(second->BeginTrans(), DbError);
    first->CommitTrans();
    second->BeginTrans();
    EXPECT_TRUE(refund(*second).startsWith("The Amount to Refund of 500.00 is greater than the account's credit balance of 0.00"));
    second->RollbackTrans();
    EXPECT_EQ(vb::CStr(first->Execute("SELECT Billing.dbo.fn_VELK_AccountBalance('26100') AS B").Fields("B")), "0");
}

TEST_F(RefundVoucher, EachTypeSavesTheVoucherItsLinesAndTheCounterTogether) {
    struct Case {
        int type;
        const char* amount;
        const char* payment;
        const char* tax;
        const char* voucher;
        QStringList lines;
        const char* description;
    };
    const Case cases[] = {
        {0, "800.00", "", "", "A 800 / 0 26100 ANA O'HARA", {"RV 800  D"}, ""},
        {2, "800.00", "720.00", "80.00", "D 720 / 80 26100 ANA O'HARA", {"RV 720  D", "FP 720 D001 P", "WD 80 D001 P"}, ""},
        {2, "800.00", "800.00", "0.00", "C 800 / 0 26100 ANA O'HARA", {"RV 800  D", "FP 800 D001 P"}, ""},
        {3, "500.00", "", "", "H 500 / 0 26100 ANA O'HARA", {"RV 500  D", "SP -500  D"}, "PAYMENT FOR SPECIAL PROCEDURES SP -500.00"},
        {4, "1,250.00", "", "", "E 1250 / 0 26100 ANA O'HARA", {"RV 1250  D", "CA -1250  D"}, "PAYMENT TO ZORU LITHOTRIPTER, INC. CA -1250.00"},
        {1, "300.00", "", "", "B 300 / 0 26100 ANA O'HARA", {"99 300  D"}, ""},
    };
    int next = 42;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voucher);
        const QString number = RefundVoucherNumberText(next);
        scripted->clearMessages();
        QString shownNumber;
        issue(c.type, c.amount, c.payment, c.tax, [&](frmRefundVoucher& f) {
            shownNumber = f.txtRvNum->text();
            EXPECT_FALSE(f.IsNewVoucher());
            EXPECT_FALSE(f.txtRvNum->isReadOnly());
            EXPECT_FALSE(f.cmdNew->isEnabled());
            EXPECT_EQ(f.DrawnCounter(), next);
        });
        EXPECT_EQ(shownNumber, number);
        EXPECT_EQ(voucherRow(number), c.voucher);
        EXPECT_EQ(ledgerLines(number), c.lines);
        EXPECT_EQ(counter().toInt(), next);
        const QVariant description = db.Scalar("SELECT Specification + ' ' + RevenueID + ' ' + Convert(varchar(20), Amount) "
                                               "FROM Billing..tbBillSpecialProcedureSpecification WHERE RefNum = '" + number + "'");
        EXPECT_EQ(description.toString(), c.description);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_TRUE(reports.last().file.endsWith("RefundVoucher.rpt"));
        EXPECT_EQ(reports.last().caption, "Refund Voucher");
        const char* letter = c.voucher;
        EXPECT_EQ(reports.last().values, (QVariantList{number, QString(QChar(letter[0])), "26100"}));
        ++next;
    }
}

TEST_F(RefundVoucher, AReprintPrintsTheVoucherAsSavedAndWritesNothing) {
    issue(2, "800.00", "720.00", "80.00");
    db.ClearLog();
    openVoucher(0, [&](frmRefundVoucher& f) {
        f.txtRvNum->setText("00000042R");
        f.cmdSearch_Click();
        EXPECT_EQ(f.txtAmount->text(), "720.00");
        f.cmdIssue_Click();
        f.cmdIssue_Click();
    });
    EXPECT_EQ(voucherRow("00000042R"), "D 720 / 80 26100 ANA O'HARA");
    EXPECT_EQ(ledgerLines("00000042R").size(), 3);
    EXPECT_EQ(counter().toInt(), 42);
    EXPECT_EQ(db.Log().filter("sp_Billing_Save_Refund_Voucher").size(), 0);
    EXPECT_EQ(db.Log().filter("sp_VELK_SaveCharges").size(), 0);
    EXPECT_EQ(reports.size(), 3);
    // Printed by the voucher's own letter, "D", not the option's "C".
    EXPECT_EQ(reports.last().values, (QVariantList{"00000042R", "D", "26100"}));
}

// In the window that issued it, the voucher is what was saved: figures changed on screen
// afterwards, or a number typed that nobody issued, never reach the voucher table or the
// ledger; Save / Print reprints what the number names, or says it does not exist.
TEST_F(RefundVoucher, AnIssuedVoucherIsNeverChangedAndNoOtherNumberIsSaved) {
    struct Step {
        const char* what;
        std::function<void(frmRefundVoucher&)> change;
        const char* said;     // the message Save / Print shows, or ""
        const char* printed;  // the voucher printed, or ""
    };
    const Step steps[] = {
        {"the amount typed over", [](frmRefundVoucher& f) { f.txtAmount->setText("999.99"); }, "", "00000042R"},
        {"the recipient and type changed",
         [](frmRefundVoucher& f) {
             f.txtRecipient->setText("SOMEONE ELSE");
             f.txtAmount->setText("12,162,026.00");
             chooseType(f, 6);
         },
         "", "00000042R"},
        {"a number nobody issued", [](frmRefundVoucher& f) { f.txtRvNum->setText("X123"); }, "Refund Voucher No. does not exist.", ""},
        {"the next number, not yet drawn", [](frmRefundVoucher& f) { f.txtRvNum->setText("00000043R"); },
         "Refund Voucher No. does not exist.", ""},
        {"the issued number again", [](frmRefundVoucher& f) { f.txtRvNum->setText("00000042R"); }, "", "00000042R"},
    };
    openVoucher(-1200, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        f.txtAmount->setText("100.00");
        chooseType(f, 0);
        f.txtRecipient->setText("ANA O'HARA");
        f.cmdIssue_Click();
        EXPECT_EQ(f.txtRvNum->text(), "00000042R");
        // Shown as saved, closed to editing.
        EXPECT_TRUE(f.txtAmount->isReadOnly());
        EXPECT_TRUE(f.txtRecipient->isReadOnly());
        EXPECT_FALSE(f.fraRefundType->isEnabled());
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change(f);
            scripted->clearMessages();
            reports.clear();
            f.cmdIssue_Click();
            EXPECT_EQ(scripted->messages().isEmpty() ? QString() : scripted->lastMessage().text, step.said);
            EXPECT_EQ(reports.isEmpty() ? QString() : reports.last().values.first().toString(), step.printed);
            if (*step.printed) {
                EXPECT_EQ(reports.last().values, (QVariantList{"00000042R", "A", "26100"}));
                EXPECT_EQ(f.txtAmount->text(), "100.00");
                EXPECT_EQ(f.txtRecipient->text(), "ANA O'HARA");
            }
        }
    });
    EXPECT_EQ(voucherRow("00000042R"), "A 100 / 0 26100 ANA O'HARA");
    EXPECT_EQ(ledgerLines("00000042R"), QStringList{"RV 100  D"});
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 1);
    EXPECT_EQ(counter().toInt(), 42);
}

// The server saves a voucher only under the counter's last number and never changes one: the
// same figures sent again leave it as it is, anything else is refused.
TEST_F(RefundVoucher, TheSaveProcedureTakesOnlyTheCountersNumberAndNeverChangesAVoucher) {
    issue(0, "100.00", "", "");
    const auto send = [&](const char* number, const char* amount, const char* type) -> std::string {
        try {
            db.Execute(QStringLiteral("Billing..sp_Billing_Save_Refund_Voucher '%1', '26100', '100100', %2, '%3', '', 'HMO001', 0, "
                                      "'ANA O''HARA', 'SELF', 'E042'").arg(number, amount, type));
            return "saved";
        } catch (const DbError& e) {
            return e.Description().toStdString();
        }
    };
    const struct {
        const char* number;
        const char* amount;
        const char* type;
        const char* answer;
    } cases[] = {
        {"00000042R", "100", "A", "saved"},  // as it stands: nothing changes
        {"00000042R", "999.99", "A", "Refund voucher 00000042R is already issued and cannot be changed"},
        {"00000042R", "100", "H", "Refund voucher 00000042R is already issued and cannot be changed"},
        {"X123", "999.99", "A", "Refund voucher number X123 was not issued by the refund voucher counter"},
        {"00000043R", "100", "A", "Refund voucher number 00000043R was not issued by the refund voucher counter"},
        {"12162026", "12162026", "A", "Refund voucher number 12162026 was not issued by the refund voucher counter"},
    };
    for (const auto& c : cases) EXPECT_EQ(send(c.number, c.amount, c.type), c.answer) << c.number << " " << c.amount;
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 1);
    EXPECT_EQ(voucherRow("00000042R"), "A 100 / 0 26100 ANA O'HARA");
    EXPECT_EQ(counter().toInt(), 42);
}

// A failure anywhere in the save, up to its last statement before the commit, keeps nothing:
// no voucher, no ledger line, no description, the counter where it was; "NEW" stays for
// another try, which then saves under 00000042R.
TEST_F(RefundVoucher, ASaveThatFailsBeforeItsCommitKeepsNothing) {
    const struct {
        const char* where;
        const char* table;
        const char* condition;
        int type;
    } cases[] = {
        {"the voucher row", "tbBillRefundVoucher", "", 2},
        {"the first ledger line", "tbBillDailyBill", "NEW.RevenueID = 'RV'", 2},
        {"the last ledger line", "tbBillDailyBill", "NEW.RevenueID = 'WD'", 2},
        {"the description of a special type", "tbBillSpecialProcedureSpecification", "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const int ledgerBefore = db.Count("Billing..tbBillDailyBill");
        db.FillDiskOnInsert("Billing", c.table, c.condition);
        issue(c.type, "800.00", "720.00", "80.00", [&](frmRefundVoucher& f) {
            EXPECT_EQ(f.txtRvNum->text(), "NEW");
            EXPECT_TRUE(f.IsNewVoucher());
        });
        EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
        EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), ledgerBefore);
        EXPECT_EQ(db.Count("Billing..tbBillSpecialProcedureSpecification"), 0);
        EXPECT_EQ(counter().toInt(), 41);
        EXPECT_EQ(db.connection()->TransactionLevel(), 0);
        db.FreeDisk("Billing");
    }
    issue(2, "800.00", "720.00", "80.00");
    EXPECT_EQ(voucherRow("00000042R"), "D 720 / 80 26100 ANA O'HARA");
    EXPECT_EQ(ledgerLines("00000042R"), (QStringList{"RV 720  D", "FP 720 D001 P", "WD 80 D001 P"}));
}

TEST_F(RefundVoucher, AFailingLineKeepsNothingAndLeavesNewForAnotherTry) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_SaveCharges @a varchar(1), @b varchar(10), @c varchar(8), @d varchar(20), "
                         "@e varchar(5), @f varchar(20), @g varchar(20), @h varchar(30), @i varchar(20), @j varchar(10), "
                         "@k varchar(1), @l varchar(10), @m varchar(20), @n varchar(20) AS SELECT * FROM tbNoSuchTable");
    issue(2, "800.00", "720.00", "80.00", [&](frmRefundVoucher& f) {
        EXPECT_EQ(f.txtRvNum->text(), "NEW");
        EXPECT_TRUE(f.IsNewVoucher());
        EXPECT_TRUE(f.txtRvNum->isReadOnly());
    });
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
    EXPECT_EQ(counter().toInt(), 41);
    EXPECT_EQ(db.Count("SELECT * FROM Billing..tbBillDailyBill WHERE RefNum = '00000042R'"), 0);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable"));
    EXPECT_TRUE(scripted->lastMessage().text.endsWith(". Data is not successfully saved. Please try again."));
    EXPECT_TRUE(reports.isEmpty());
}

// The voucher's statement refused by the server inside the save: the clerk is told once the
// save is given back, never while it holds the data, and the counter is not drawn.
TEST_F(RefundVoucher, AVoucherRefusedIsToldOnceTheSaveIsGivenBack) {
    db.Define("Billing", "CREATE PROCEDURE sp_Billing_Save_Refund_Voucher @a varchar(12), @b varchar(10), @c varchar(8), @d money, "
                         "@e varchar(5), @f varchar(20), @g varchar(20), @h money, @i varchar(50), @j varchar(50), @k varchar(20) "
                         "AS RAISERROR('The voucher is in use.', 16, 1)");
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << db.connection()->TransactionLevel(); });
    issue(2, "800.00", "720.00", "80.00");
    scripted->onMessage({});
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("The voucher is in use.")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(openAtMessage, QList<int>({0}));
    EXPECT_EQ(counter().toInt(), 41);
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
}

// A full disk while the voucher is written: SQLite gives the whole transaction back itself;
// the clerk reads the storage sentence once (not the rollback's "no transaction is active",
// nor a second "not saved" after it), the counter is not drawn, and a later try saves.
TEST_F(RefundVoucher, AFullDiskMidSaveIsToldOnceAndKeepsNothing) {
    db.FillDiskOnInsert("Billing", "tbBillRefundVoucher");
    issue(2, "800.00", "720.00", "80.00", [&](frmRefundVoucher& f) { EXPECT_EQ(f.txtRvNum->text(), "NEW"); });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was saved: the disk that holds the data folder is full. What you entered is "
                                            "still in the window; try again when this is mended.");
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
    EXPECT_EQ(counter().toInt(), 41);
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);

    db.FreeDisk("Billing");
    scripted->clearMessages();
    issue(2, "800.00", "720.00", "80.00");
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 1);
}

TEST_F(RefundVoucher, WithoutACounterRowNothingIsIssued) {
    // The row goes after "&New Refund" found it: the save refuses and keeps "NEW".
    openVoucher(-800, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        db.Run("DELETE FROM Billing..tbBillRefundVoucherNumber");
        f.txtAmount->setText("800.00");
        chooseType(f, 0);
        f.cmdIssue_Click();
        EXPECT_EQ(f.txtRvNum->text(), "NEW");
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
    EXPECT_EQ(scripted->lastMessage().text, "Refund Voucher Number table is not initialized.\r\nPlease contact your EDP Administrator.");
    // Without the row "&New Refund" itself refuses and closes the window.
    scripted->clearMessages();
    bool stillOpen = true;
    openVoucher(-800, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        stillOpen = f.isVisible();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(scripted->lastMessage().title, "Information");
}

// ---- the window ------------------------------------------------------------------------------

TEST_F(RefundVoucher, NewRefundProposesTheExcessAndTheAmountMustBeANumberAboveZero) {
    openVoucher(-850.5, [&](frmRefundVoucher& f) {
        EXPECT_FALSE(f.txtAmount->isEnabled());
        EXPECT_FALSE(f.fraRefundType->isEnabled());
        EXPECT_FALSE(f.cmdIssue->isEnabled());
        f.cmdNew_Click();
        EXPECT_EQ(f.lblExcess->text(), "-850.50");
        EXPECT_EQ(f.txtAmount->text(), "850.50");
        EXPECT_EQ(f.txtRvNum->text(), "NEW");
        EXPECT_TRUE(f.fraRefundType->isEnabled());
        EXPECT_FALSE(f.cmdNew->isEnabled());
        EXPECT_TRUE(f.AmountLeft());
        const std::pair<const char*, const char*> refused[] = {
            {"0", "Amount is required."},
            {"", "Amount is required."},
            {"-5", "Amount to Refund cannot be less than zero."},
            {"-922,337,203,685,477.58", "Amount to Refund cannot be less than zero."},
        };
        for (const auto& [text, said] : refused) {
            f.txtAmount->setText(text);
            EXPECT_FALSE(f.AmountLeft()) << text;
            EXPECT_EQ(scripted->lastMessage().text, said) << text;
            EXPECT_EQ(f.txtAmount->text(), "-850.50");
        }
        // A text that is no amount is refused in the amount rule's words and stays for the
        // clerk to mend, never read as the figure its digits would make.
        for (const char* text : {"ABC", "12/31/9999", "1e3", "(100.00)"}) {
            f.txtAmount->setText(text);
            EXPECT_FALSE(f.AmountLeft()) << text;
            EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for Amount!") << text;
            EXPECT_EQ(f.txtAmount->text(), text);
        }
        // Saved without leaving the box, such a text issues nothing.
        f.txtAmount->setText("12/31/9999");
        chooseType(f, 3);
        scripted->clearMessages();
        f.cmdIssue_Click();
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for Amount!");
        EXPECT_TRUE(f.IsNewVoucher());
        EXPECT_EQ(f.txtRvNum->text(), "NEW");
        EXPECT_EQ(db.Count("Billing..tbBillRefundVoucher"), 0);
        // Money's top, which the box takes, is an amount like any other: the credit refuses it.
        f.txtAmount->setText("922,337,203,685,477.58");
        EXPECT_TRUE(f.AmountLeft());
        chooseType(f, 0);
        f.cmdIssue_Click();
        EXPECT_EQ(scripted->lastMessage().text.toStdString(),
                  "The Amount to Refund of 922,337,203,685,477.58 is greater than HMO001's credit balance of 850.50 by "
                  "922,337,203,684,627.08.\r\nPlease edit the Amount to Refund.");
        // Esc does not close the window: only Exit (or Alt+X) does.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
    });
    openVoucher(125, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        EXPECT_EQ(f.txtAmount->text(), "0.00");
    });
}

TEST_F(RefundVoucher, TheDoctorsRateGivesTaxAndPayment) {
    struct Case {
        const char* doctor;
        int answer;
        const char* tax;
        const char* payment;
    };
    const Case cases[] = {{"D001", vbYes, "80.00", "720.00"}, {"D001", vbNo, "0.00", "800.00"}, {"D002", vbYes, "0.00", "800.00"}};
    for (const Case& c : cases) {
        openVoucher(-800, [&](frmRefundVoucher& f) {
            f.cmdNew_Click();
            f.txtAmount->setText("800.00");
            chooseType(f, 2);
            f.txtDoctor->setText(c.doctor);
            scripted->pushAnswer(c.answer);
            f.cmdDoctorHelp_Click();
            EXPECT_EQ(f.txtWithHoldingTax->text(), c.tax) << c.doctor << c.answer;
            EXPECT_EQ(f.txtPayment->text(), c.payment) << c.doctor << c.answer;
        });
    }
    EXPECT_EQ(scripted->lastMessage().text, "Do you wish to withhold tax?");
}

TEST_F(RefundVoucher, PaymentAndTaxStayWithinTheAmountAndTaxMakesAFeeRefundD) {
    openVoucher(-800, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        f.txtAmount->setText("800.00");
        chooseType(f, 2);
        f.txtPayment->setText("500.00");
        f.txtWithHoldingTax->setText("400.00");
        EXPECT_FALSE(f.PaymentLeft());
        EXPECT_EQ(scripted->lastMessage().text, "Total of Payment and WithHolding Tax cannot be greater than Refund Amount.");
        EXPECT_EQ(f.txtPayment->text(), "800.00");
        EXPECT_FALSE(f.TaxLeft());
        EXPECT_EQ(f.txtWithHoldingTax->text(), "0.00");
        f.txtPayment->setText("400.00");
        f.txtWithHoldingTax->setText("400.00");
        EXPECT_TRUE(f.PaymentLeft());
        EXPECT_EQ(f.RefundType(), "C");
        EXPECT_TRUE(f.TaxLeft());
        EXPECT_EQ(f.RefundType(), "D");
        f.txtPayment->setText("X1");
        EXPECT_FALSE(f.PaymentLeft());
        EXPECT_EQ(scripted->lastMessage().text, "Payment is invalid.");
    });
}

TEST_F(RefundVoucher, ADoctorsEntryComesBackWithItsTypeAndNoLookUpDisturbsANewVoucher) {
    openVoucher(-800, [&](frmRefundVoucher& f) {
        f.cmdNew_Click();
        f.txtAmount->setText("800.00");
        chooseType(f, 2);
        f.txtDoctor->setText("D001");
        scripted->pushAnswer(vbYes);
        f.cmdDoctorHelp_Click();
        chooseType(f, 0);
        EXPECT_EQ(f.txtDoctor->text(), "");
        EXPECT_FALSE(f.frameDoctor->isEnabled());
        chooseType(f, 2);
        EXPECT_EQ(f.txtDoctor->text(), "D001");
        EXPECT_EQ(f.lblDoctor->text(), "DR. SANTIAGO, RAMON");
        EXPECT_EQ(f.txtWithHoldingTax->text(), "80.00");
        chooseType(f, 3);
        EXPECT_EQ(f.txtSpecification->text(), "PAYMENT FOR SPECIAL PROCEDURES");
        db.ClearLog();
        f.cmdSearch_Click();
        EXPECT_TRUE(db.Log().isEmpty());
        EXPECT_EQ(f.VoucherIDNum(), "26100");
        EXPECT_EQ(f.VoucherAccountNum(), "HMO001");
    });
}

TEST_F(RefundVoucher, ALookedUpFeeVoucherShowsClosedForEditing) {
    db.Run("INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum, "
           "WithholdingTax, Recipient, Relationship) VALUES ('00000041R', '26100', '100100', 720, 'D', 'D002', 'HMO001', 80, 'ANA', 'SELF')");
    db.Run("INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum) "
           "VALUES ('00000040R', '26100', '100100', 300, 'E', 'HMO001')");
    openVoucher(0, [&](frmRefundVoucher& f) {
        f.txtRvNum->setText("00000041R");
        QTest::keyClick(f.txtRvNum, Qt::Key_Return);
        EXPECT_TRUE(f.optRefundType[2]->isChecked());
        EXPECT_EQ(f.RefundType(), "C");
        EXPECT_EQ(f.txtAmount->text(), "720.00");
        EXPECT_EQ(f.lblExcess->text(), "-720.00");
        EXPECT_EQ(f.txtPayment->text(), "640.00");
        EXPECT_EQ(f.txtWithHoldingTax->text(), "80.00");
        EXPECT_EQ(f.txtDoctor->text(), "D002");
        EXPECT_EQ(f.lblDoctor->text(), "DR. AQUINO, TERESA");
        EXPECT_EQ(f.txtRecipient->text(), "ANA");
        EXPECT_FALSE(f.fraRefundType->isEnabled());
        EXPECT_FALSE(f.frameDoctor->isEnabled());
        EXPECT_TRUE(f.txtAmount->isReadOnly());
        EXPECT_TRUE(f.cmdIssue->isEnabled());
        EXPECT_FALSE(f.IsNewVoucher());
        f.txtRvNum->setText("00000040R");
        f.cmdSearch_Click();
        EXPECT_EQ(f.txtSpecification->text(), "PAYMENT TO ZORU LITHOTRIPTER, INC.");
        // A number no voucher has: told, and nothing to reprint.
        f.txtRvNum->setText("00000099R");
        f.cmdSearch_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Refund Voucher No. does not exist.");
        EXPECT_FALSE(f.cmdIssue->isEnabled());
        EXPECT_EQ(f.VoucherIDNum(), "");
        chooseType(f, 0);
        db.ClearLog();
        f.cmdIssue_Click();
        EXPECT_EQ(db.Log().filter("sp_Billing_Save_Refund_Voucher").size(), 0);
        // Enter in an empty number box looks nothing up.
        db.ClearLog();
        f.txtRvNum->clear();
        QTest::keyClick(f.txtRvNum, Qt::Key_Return);
        EXPECT_TRUE(db.Log().isEmpty());
    });
}

TEST_F(RefundVoucher, TheLedgersOptionHandsItsAccountAndTotalBillOver) {
    frmPatientsLedger& ledger = frmPatientsLedger::instance();
    ledger.AdmissionNumber("26100");
    ledger.HospNum("100100");
    ledger.txtAccount[0]->setText(" HMO001 ");
    ledger.txtTotalBill->setText("-1,850.50");
    QString excess, account;
    scripted->onModal("frmRefundVoucher", [&](QWidget* w) {
        auto& f = *static_cast<frmRefundVoucher*>(w);
        f.cmdNew_Click();
        excess = f.lblExcess->text();
        account = f.VoucherAccountNum();
    });
    OpenRefundVoucherFromLedger(ledger);
    EXPECT_EQ(excess, "-1,850.50");
    EXPECT_EQ(account, "HMO001");
    delete frmPatientsLedger::existing();
}


// Save / Print of a new voucher prints what was just saved: the report the window opens right
// after the save runs on the saved row and shows its figures.
TEST_F(RefundVoucher, APrintRightAfterTheSaveShowsTheSavedVoucher) {
    issue(2, "800.00", "720.00", "80.00");
    ASSERT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
    ASSERT_FALSE(reports.isEmpty());
    auto report = ReportApplication().OpenReport(reports.last().file, 1);
    report->SetConnection(SQLConnection());
    for (int i = 0; i < reports.last().values.size(); ++i)
        report->ParameterFields().at(size_t(i)).SetCurrentValue(reports.last().values[i]);
    QStringList printed;
    for (const report::Line& line : report->Content().lines) {
        QStringList cells;
        for (const report::Cell& cell : line.cells) cells << cell.text;
        printed << cells.join(": ");
    }
    for (const char* row : {"R.V. No.: 00000042R", "Hosp. # / Adm. #: 100100 / 26100", "Excess in: PROF. FEE PAYMENT",
                            "Doctor: DR. SANTIAGO, RAMON", "Amount Refunded: 720.00", "Withholding Tax: 80.00",
                            "Received by: ANA O'HARA", "Relationship to Patient: SELF"})
        EXPECT_TRUE(printed.contains(row)) << row << "\n" << printed.join("\n").toStdString();
}

}  // namespace
