// The account partition window on the embedded server: the load, the partition accounts
// typed or looked up, the moves through the buttons, and the save in one transaction.
#include "RestructuringTestSupport.h"
#include "support/AmountFigures.h"

#include "support/SharedBillFixture.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace ar::test {
namespace {

class TransferAccount : public RestructuringTest {
protected:
    static QString grid(const frmTransferAccount& w, int slot) {
        QStringList rows;
        for (const FeeLine& l : const_cast<frmTransferAccount&>(w).Slots().slot[size_t(slot)].lines)
            rows << l.code + "=" + l.amount;
        return rows.join(", ");
    }
};

TEST_F(TransferAccount, LoadsTheHeaderTheStoredPartitionsAndTheFeeLines) {
    frmTransferAccount& w = partition();
    EXPECT_EQ(w.txtPatientName[0]->text(), "DELA CRUZ");
    EXPECT_EQ(w.txtIDNum->text(), "26001");
    EXPECT_EQ(w.txtAccountNum->text(), "CO0101 - BATANGAS POWER CORP.");
    EXPECT_EQ(w.txtAdmDate->text(), "01/05/2026");
    EXPECT_EQ(w.txtDcrDate->text(), "");
    EXPECT_EQ(w.txtHospBill->text(), "1,000.00");
    EXPECT_EQ(w.txtProfFee->text(), "4,000.00");
    // No stored partition: the primary carries the whole bill and both fee lines.
    EXPECT_EQ(w.txtAccount[3]->text(), "CO0101");
    EXPECT_EQ(w.txtTotal[3]->text(), "5,000.00");
    EXPECT_EQ(w.txtHospital[3]->text(), "1,000.00");
    EXPECT_EQ(w.txtTotalPF[3]->text(), "4,000.00");
    EXPECT_EQ(grid(w, 3), "D001=2500, D002=1500");
    for (int i : PartitionSlots::kPartitions) EXPECT_TRUE(w.txtAccount[size_t(i)]->text().isEmpty());
    EXPECT_FALSE(w.txtAccount[3]->isEnabled());
    EXPECT_FALSE(w.cmdBuild[3]->isEnabled());
    EXPECT_EQ(w.grdDoctor[0]->rowCount(), 1);  // the empty grid's blank row
    EXPECT_EQ(sentLike("Billing..sp_VELK_LoadProfessionalFees"),
              QStringList{"Billing..sp_VELK_LoadProfessionalFees '26001', 'CO0101'"});
}

TEST_F(TransferAccount, StoredRowsFillTheFivePartitionsSkippingThePrimary) {
    db.Define("Billing", R"(CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2 @IDNum varchar(10) AS
BEGIN
    SELECT 0 AS IsPrimary, 'A1' AS AccountNum, 'ONE' AS Company, Cast(100 AS money) AS Amount, Cast(0 AS money) AS ProfFee,
        Cast(100 AS money) AS HospBill, Cast(100 AS money) AS ShareHospBill, Cast(0 AS money) AS ShareProfFee
    UNION ALL SELECT 1, 'CO0101', 'PRIMARY', 4000, 4000, 0, NULL, NULL
    UNION ALL SELECT NULL, 'A2', NULL, 1100.5, NULL, 1100.5, 1100.5, NULL
    UNION ALL SELECT 0, 'A3', 'THREE', NULL, NULL, NULL, NULL, NULL
    UNION ALL SELECT 0, 'A4', 'FOUR', 0, 0, 0, 0, 0
    UNION ALL SELECT 0, 'A5', 'FIVE', 0, 0, 0, 0, 0
    UNION ALL SELECT 0, 'A6', 'SIX', 0, 0, 0, 0, 0
END)");
    frmTransferAccount& w = partition();
    const QStringList expected{"A1", "A2", "A3", "CO0101", "A4", "A5"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.txtAccount[size_t(i)]->text(), expected[i]) << i;
    EXPECT_EQ(w.txtCompany[1]->text(), "");
    EXPECT_EQ(w.txtTotal[1]->text(), "1,100.50");
    EXPECT_EQ(w.txtTotalPF[1]->text(), "");
    EXPECT_EQ(w.txtTotal[3]->text(), "3,799.50");
    EXPECT_EQ(w.txtHospital[3]->text(), "-200.50");
}

// The heading's Hosp. Bill and Prof Fee are what the bill charges, the figures the shares
// divide, at every site and whatever was paid: the primary's share is the heading's figure
// less the partitions' on screen. The visit charges 800.00 and was paid 300.00: its heading
// reads 800.00 (not the balance, 500.00), which its primary's share is, owing 500.00 of it.
TEST_F(TransferAccount, TheHeadingShowsWhatTheBillChargesSoThePrimarysShareIsItLessThePartitions) {
    for (const char* site : {"TOBEX", "QTN"}) {
        SCOPED_TRACE(site);
        gClientName = site;
        frmTransferAccount& w = partition();
        EXPECT_EQ(w.txtHospBill->text(), "1,000.00");
        EXPECT_EQ(w.txtProfFee->text(), "4,000.00");
    }
    frmTransferAccount& visit = partition("P0000102");
    EXPECT_EQ(visit.txtAccount[3]->text(), "CO0101");
    EXPECT_EQ(visit.txtHospBill->text(), "800.00");
    EXPECT_EQ(visit.txtHospital[3]->text(), "800.00");
    EXPECT_EQ(visit.txtBalance[3]->text(), "500.00");

    // 600.00 paid by the company on the admission, and 400.00 of the hospital bill given to
    // HMO002: the heading still reads 1,000.00, the primary's share 600.00 (owing 0.00 of
    // it, 4,000.00 in all), before the save and after it.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
           "VALUES ('26001', '100001', 'OR900002', 'PY', 600, 'C', 'CO0101')");
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "typed");
        frmTransferAccount& w = partition();
        if (!saved) {
            w.txtAccount[0]->setText("HMO002");
            w.txtHospital[0]->setText("400");
            ASSERT_TRUE(w.txtHospital_Validate(0));
        }
        EXPECT_EQ(w.txtHospBill->text(), "1,000.00");
        EXPECT_EQ(w.txtHospital[0]->text(), "400.00");
        EXPECT_EQ(w.txtHospital[3]->text(), "600.00");
        EXPECT_EQ(w.txtTotal[3]->text(), "4,600.00");
        EXPECT_EQ(w.txtBalance[3]->text(), "4,000.00");
        if (!saved) {
            w.cmdAccountOK_Click();
            ASSERT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
        }
    }
}

// OK pressed with Alt+O while the focus is still in a Hosp. Bill share stores the share as
// typed and the primary's as the rest of the bill's 1,000.00 charges: 400.00 and 600.00, the
// two adding up to the charges, never the primary's 1,000.00 from before the share.
TEST_F(TransferAccount, OkFromTheShareBoxStoresTheShareAsTyped) {
    frmTransferAccount& w = partition();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtAccount[0]->setText("HMO002");
    w.txtHospital[0]->setFocus();
    w.txtHospital[0]->selectAll();
    QTest::keyClicks(w.txtHospital[0], "400");
    ASSERT_EQ(QApplication::focusWidget(), w.txtHospital[0]);
    EXPECT_EQ(w.txtHospital[3]->text(), "1,000.00");  // the primary's, as it stood
    db.ClearLog();
    // What Alt+O does: the button is pressed, the focus stays in the box.
    w.cmdAccountOK->click();
    QApplication::processEvents();
    EXPECT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT HospBill1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'").toDouble(), 400.0);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT HospBillPrimary FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'").toDouble(), 600.0);
}

// Every amount box reads "#,##0.00" like its neighbours, also at money's largest figure.
TEST_F(TransferAccount, EveryAmountBoxIsShownGroupedUpToMoneysLargestFigure) {
    const struct {
        const char* charge;  // a hospital charge beside the 1,000.00 and the 4,000.00 of fees
        const char* bill;
        const char* total;
    } cases[] = {
        {"9999999999000", "10,000,000,000,000.00", "10,000,000,004,000.00"},
        {"922337203680477.58", "922,337,203,681,477.58", "922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'BIG'");
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr) "
                       "VALUES ('26001', '100001', 'BIG', 'LB', %1, 'D')")
                   .arg(c.charge));
        frmTransferAccount& w = partition();
        EXPECT_EQ(w.txtHospBill->text(), c.bill);
        EXPECT_EQ(w.txtHospital[3]->text(), c.bill);
        EXPECT_EQ(w.txtTotalPF[3]->text(), "4,000.00");
        EXPECT_EQ(w.txtTotal[3]->text(), c.total);
        EXPECT_EQ(w.txtBalance[3]->text(), c.total);
    }
}

TEST_F(TransferAccount, PartitionAccountsAreCheckedAsTheyAreLeft) {
    struct Case {
        const char* typed;
        bool searchRequested;
        bool leaves;
        const char* account;
        const char* company;
        const char* message;
    };
    const Case cases[] = {
        {"", false, false, "", "", ""},
        {"CO0303", false, true, "CO0303", "QUEZON MILLS", ""},
        {"CO0202", false, false, "", "", "Transfer to an INACTIVE ACCOUNT is not allowed."},
        {"NOSUCH", false, false, "", "", "Account Code does not exist..."},
        {"", true, false, "", "", "Account Code does not exist..."},  // the look-up closed without a choice
        {"100001", false, true, "100001", "KEPT", ""},
        // The company row PERSONAL stands for the patient's own account: his hospital number.
        {"PERSONAL", false, true, "100001", "PERSONAL", ""},
        {"123456", false, false, "", "", ""},
    };
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) "
           "VALUES ('PERSONAL', 'PERSONAL ACCOUNT', '', 'A', 0)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmTransferAccount& w = partition();
        scripted->clearMessages();
        w.txtCompany[1]->setText("KEPT");
        w.txtTotal[1]->setText("5.00");
        w.txtHospital[1]->setText("5.00");
        w.txtAccount[1]->setText(c.typed);
        gSearchRequested = c.searchRequested;
        EXPECT_EQ(w.txtAccount_Validate(1), c.leaves);
        EXPECT_EQ(w.txtAccount[1]->text(), c.account);
        if (QString(c.account).isEmpty()) EXPECT_EQ(w.txtCompany[1]->text(), "");
        else EXPECT_EQ(w.txtCompany[1]->text(), c.company);
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_FALSE(gSearchRequested);
        // The hospital share always stays.
        EXPECT_EQ(w.txtHospital[1]->text(), "5.00");
    }
}

TEST_F(TransferAccount, AnAccountAlreadyInTheListIsRefused) {
    // The primary against a partition, the first partition against another, and (newly)
    // two later partitions against each other.
    struct Case {
        int first;
        int second;
    };
    for (const Case c : {Case{3, 2}, Case{0, 5}, Case{2, 4}, Case{4, 5}}) {
        SCOPED_TRACE(QString("%1-%2").arg(c.first).arg(c.second).toStdString());
        frmTransferAccount& w = partition();
        scripted->clearMessages();
        if (c.first != 3) w.txtAccount[size_t(c.first)]->setText("CO0303");
        const QString code = w.txtAccount[size_t(c.first)]->text();
        w.txtAccount[size_t(c.second)]->setText(code);
        w.txtAccount_Validate(c.second);
        EXPECT_EQ(scripted->lastMessage().text, "Account Code is allready in the list..");
        EXPECT_EQ(w.txtAccount[size_t(c.first)]->text(), code);
        EXPECT_EQ(w.txtAccount[size_t(c.second)]->text(), "");
    }
}

TEST_F(TransferAccount, SharesAndTotalsFollowTheBoxes) {
    frmTransferAccount& w = partition();
    w.txtAccount[0]->setText("CO0303");
    w.txtHospital[0]->setText("400.00");
    EXPECT_TRUE(w.txtHospital_Validate(0));
    EXPECT_EQ(w.txtTotal[0]->text(), "400.00");
    EXPECT_EQ(w.txtHospital[3]->text(), "600.00");
    EXPECT_EQ(w.txtTotal[3]->text(), "4,600.00");

    w.txtTotal[0]->setText("4A");
    EXPECT_FALSE(w.txtTotal_Validate(0));
    EXPECT_EQ(scripted->lastMessage().text, "Please check the amount entered!");
    w.txtTotal[0]->setText("5000.01");
    EXPECT_FALSE(w.txtTotal_Validate(0));
    EXPECT_EQ(scripted->lastMessage().text, "You are not allowed to allocate amount greater than the total bill");
    w.txtTotal[0]->setText("5000");
    EXPECT_TRUE(w.txtTotal_Validate(0));
}

// A Hosp. Bill share money cannot hold, or with more decimals than the centavo, is refused
// where it is typed, naming the box, and nothing is stored at OK. (The shares it takes are
// recorded as they show: PartitionSlots' own test, on a bill of money's largest figure.)
TEST_F(TransferAccount, AHospBillShareMoneyCannotHoldIsRefusedNamingTheBox) {
    using namespace figures;
    const QString pastTop = QStringLiteral("Hosp. Bill of the 1st Partition cannot be more than 922,337,203,685,477.58!");
    const std::vector<FigureCase> cases = {
        {"one centavo past the top", kAboveTop, {}, {}, pastTop},
        {"31 digits", k31Digits, {}, {}, pastTop},
        {"12 decimals", k12Decimals, {}, {}, QStringLiteral("Hosp. Bill of the 1st Partition cannot have more than 2 decimals!")},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        frmTransferAccount& w = partition();
        w.txtAccount[0]->setText("CO0303");
        w.txtHospital[0]->setText(c.typed);
        scripted->clearMessages();
        db.ClearLog();
        EXPECT_FALSE(w.txtHospital_Validate(0));
        w.cmdAccountOK_Click();
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        if (!db.Log().filter("sp_VELK_MultipleCompany").isEmpty()) out.written = "a partition";
        delete frmTransferAccount::existing();
        return out;
    });
}

TEST_F(TransferAccount, ButtonsMoveTheSelectedLineOfTheCurrentTab) {
    db.Run("INSERT INTO tbBilling_UserLogin (LogSequence, EmployeeID, Module, LogInDate, Remarks) "
           "VALUES (1, 'E042', 'AR', '12/12/2026', 'Start;')");
    frmTransferAccount& w = partition();
    w.SSTab1->setCurrentIndex(3);  // the fourth partition: slot 4
    ASSERT_EQ(w.CurrentSlot(), 4);
    w.cmdAdd_Click();  // no account on the tab: only the remark
    EXPECT_TRUE(scripted->dialogs().isEmpty());
    EXPECT_EQ(db.Scalar("Select Remarks From tbBilling_UserLogin Where LogSequence = 1").toString(),
              "Start;Open Partition Account;Click Add;");

    w.txtAccount[4]->setText("HMO002");
    w.grdDoctor[3]->setCurrentCell(1, 1);  // D002, 1500
    scripted->pushInput("1500.01");
    w.cmdAdd_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Amount entered is either Zero (0) or greater than Total Amount");
    EXPECT_EQ(scripted->lastMessage().title, "Warning!");
    EXPECT_EQ(scripted->dialogs().last().prompt, "Amount To Transfer");
    EXPECT_EQ(scripted->dialogs().last().title, "Professional Fee");
    EXPECT_EQ(scripted->dialogs().last().defaultText, "1500");

    w.cmdAdd_Click();  // the proposed amount: the whole line
    EXPECT_EQ(grid(w, 4), "D002=1500");
    EXPECT_EQ(grid(w, 3), "D001=2500");
    EXPECT_EQ(w.txtTotalPF[4]->text(), "1,500.00");
    EXPECT_EQ(w.txtTotal[3]->text(), "3,500.00");

    w.cmdRemove_Click();
    EXPECT_EQ(grid(w, 3), "D001=2500, D002=1500");
    EXPECT_EQ(w.txtTotalPF[4]->text(), "0.00");
}

TEST_F(TransferAccount, SaveStoresEverythingInOneTransaction) {
    gAccountStatus = "2";  // another admission's status, left by the ledger
    frmTransferAccount& w = partition();
    w.txtAccount[0]->setText("HMO002");
    w.txtHospital[0]->setText("1000.00");
    w.txtHospital_Validate(0);
    w.grdDoctor[3]->setCurrentCell(0, 1);
    scripted->pushInput("150.00");
    w.cmdAdd_Click();
    w.grdDoctor[3]->setCurrentCell(0, 1);
    scripted->pushInput("149.50");
    w.cmdAdd_Click();
    // The bill's rows were written before the window opened: its number is where they left it.
    const qint64 read = db.Scalar("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'").toLongLong();
    db.ClearLog();
    w.cmdAccountOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
    const QStringList log = db.Log();
    // The bill's change number as the window read it first, then the shares.
    EXPECT_EQ(log.value(log.indexOf("BEGIN TRANSACTION") + 1), "Billing..sp_VELK_MoveBillVersion '26001', " + QString::number(read));
    EXPECT_EQ(log.filter(QRegularExpression("^Billing\\.\\.sp_VELK_MultipleCompany '26001', 'CO0101', 'HMO002', '', '', '', '', 3700\\.50, "
                                            "1299\\.50, 0\\.00, 0\\.00, 0\\.00, 0\\.00, 'E042', 0\\.00, 1000\\.00, 0\\.00, 0\\.00, 0\\.00, "
                                            "0\\.00, 3700\\.50, 299\\.50, 0\\.00, 0\\.00, 0\\.00, 0\\.00$"))
                  .size(),
              1)
        << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains("Billing..sp_VELK_CheckPaidFees '26001'"));
    EXPECT_TRUE(log.contains("Billing..sp_VELK_UpdateAccountProfessionalFees '26001', 'D001', 'HMO002', 'CO0101', 299.5, 'E042'"));
    EXPECT_TRUE(log.contains("Billing..sp_Velk_RecomputeInpatient '26001'"));
    // The stored status of this admission, not the ledger's last one.
    EXPECT_TRUE(log.contains("Billing..spVelk_UpdateReceivableInfo '26001','1','E042'"));
    EXPECT_TRUE(log.contains("Update Billing..tbvelkmaster set ismultiple = 1 where idnum =  '26001'"));
    EXPECT_EQ(db.Scalar("SELECT Account1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'").toString(), "HMO002");
    EXPECT_EQ(db.Scalar("SELECT AccountStatus FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "1");

    // Opened again, the window shows what was stored.
    frmTransferAccount& again = partition();
    EXPECT_EQ(again.txtAccount[0]->text(), "HMO002");
    EXPECT_EQ(grid(again, 0), "D001=299.5");
    EXPECT_EQ(grid(again, 3), "D001=2200.5, D002=1500");
    EXPECT_EQ(again.txtTotal[0]->text(), "1,299.50");
    EXPECT_EQ(again.txtTotal[3]->text(), "3,700.50");
}

TEST_F(TransferAccount, APartitionSavedAgainAfterAPaymentStaysAsItWas) {
    const auto stored = [this] {
        Recordset rs = db.Execute("SELECT Account1, HospBill1, ProfFee1, Account1Amount, HospBillPrimary, ProfFeePrimary "
                                  "FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'");
        QStringList values;
        for (int c = 0; c < rs.FieldCount(); ++c) values << vb::CStr(rs.Fields(c));
        return values.join(" ");
    };
    frmTransferAccount& w = partition();
    w.txtAccount[0]->setText("HMO002");
    w.txtHospital[0]->setText("1000.00");
    w.txtHospital_Validate(0);
    w.cmdAccountOK_Click();
    ASSERT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
    const QString first = stored();
    EXPECT_EQ(first, "HMO002 1000 0 1000 0 4000");

    // HMO002 pays 400 of its part: the window shows its share and, beside it, the 600 it
    // still owes.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
           "VALUES ('26001', '100001', 'OR900001', 'PY', 400, 'C', 'HMO002')");
    frmTransferAccount& again = partition();
    EXPECT_EQ(again.txtHospital[0]->text(), "1,000.00");
    EXPECT_EQ(again.txtBalance[0]->text(), "600.00");
    EXPECT_EQ(again.txtHospital[3]->text(), "0.00");
    EXPECT_EQ(again.txtBalance[3]->text(), "4,000.00");
    again.cmdAccountOK_Click();
    ASSERT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
    // Stored again, the shares are those of the first save, and the payment is counted once.
    EXPECT_EQ(stored(), first);
    frmTransferAccount& third = partition();
    EXPECT_EQ(third.txtHospital[0]->text(), "1,000.00");
    EXPECT_EQ(third.txtBalance[0]->text(), "600.00");
}

TEST_F(TransferAccount, FlagFollowsWhetherAnyPartitionHasAnAccountAndVisitsRecomputeAsVisits) {
    db.Run("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus, isMultiple) "
           "VALUES ('P0000102', '100001', 'O', 'CO0101', '0', 1)");
    frmTransferAccount& w = partition("P0000102");
    db.ClearLog();
    ASSERT_TRUE(w.SavePartition());
    const QStringList log = db.Log();
    EXPECT_TRUE(log.contains("Billing..sp_Velk_RecomputeOutpatient 'P0000102'"));
    EXPECT_TRUE(log.contains("Update Billing..tbvelkmaster set ismultiple = 0 where idnum =  'P0000102'"));
    EXPECT_FALSE(db.Scalar("SELECT isMultiple FROM Billing..tbVelkMaster WHERE IDNum = 'P0000102'").toBool());
    EXPECT_EQ(sentLike("Billing..sp_VELK_UpdateAccountProfessionalFees").size(), 0);
}

TEST_F(TransferAccount, SiteTobexSendsEachFeeLineWithItsRevenueCode) {
    gClientName = "TOBEX";
    frmTransferAccount& w = partition();
    w.Slots().slot[0].account = "HMO002";
    w.Slots().slot[0].lines = {{"D001", "SANTIAGO", "100", ""}, {"D777", "NO LINE", "50", ""}};
    // The partition's lines were set in the figures; the boxes follow them.
    w.ShowSlots();
    db.ClearLog();
    ASSERT_TRUE(w.SavePartition());
    EXPECT_EQ(sentLike("Billing..sp_VELK_UpdateAccountProfessionalFeesVer2"),
              (QStringList{"Billing..sp_VELK_UpdateAccountProfessionalFeesVer2 '26001', 'D001', 'HMO002', 'CO0101', 100, 'E042', 'MD '",
                           "Billing..sp_VELK_UpdateAccountProfessionalFeesVer2 '26001', 'D777', 'HMO002', 'CO0101', 50, 'E042', ' '"}));
    EXPECT_EQ(w.GetFeeRevenueID("LB001", "P0000102"), "LB");  // a visit's own lines
}

TEST_F(TransferAccount, AFailingStatementLeavesNothingStoredAndOkStartsAgain) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_RecomputeInPatient @IDNum varchar(10) AS "
                         "BEGIN RAISERROR('recompute is down', 16, 1) END");
    frmTransferAccount& w = partition();
    w.txtAccount[0]->setText("HMO002");
    w.grdDoctor[3]->setCurrentCell(0, 1);
    scripted->pushInput("100");
    w.cmdAdd_Click();
    w.cmdAccountOK_Click();
    const ScriptedUi::Message failed = scripted->lastMessage();
    EXPECT_TRUE(failed.text.startsWith("There was a problem while saving the data... "));
    EXPECT_TRUE(failed.text.contains("recompute is down"));
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkProfFeeTransfer"), 0);
    EXPECT_EQ(grid(w, 0), "D001=100");  // the window as it was

    db.Define("Billing", "CREATE PROCEDURE sp_VELK_RecomputeInPatient @IDNum varchar(10) AS BEGIN SET NOCOUNT ON END");
    w.cmdAccountOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
    EXPECT_EQ(db.Count("Billing..tbVelkProfFeeTransfer"), 1);
}

TEST_F(TransferAccount, AnOkThatPartitionsNothingStoresAndMarksNothing) {
    frmTransferAccount& w = partition();
    db.ClearLog();
    scripted->clearMessages();
    w.cmdAccountOK_Click();
    EXPECT_TRUE(sentLike("Billing..sp_VELK_MultipleCompany").isEmpty());
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 0);
    EXPECT_EQ(db.Count("Patient_Data..tbPatient WHERE IsNull(isMultiple, 0) = 1"), 0);
    // A row stored with no further account (another window's) does not mark the admission either.
    db.Execute("Billing..sp_VELK_MultipleCompany '26001', 'CO0101', '', '', '', '', '', 5000, 0, 0, 0, 0, 0, 'E042', "
               "1000, 0, 0, 0, 0, 0, 4000, 0, 0, 0, 0, 0");
    EXPECT_EQ(db.Count("Patient_Data..tbPatient WHERE IsNull(isMultiple, 0) = 1"), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkMaster WHERE IsNull(isMultiple, 0) = 1"), 0);
}

TEST_F(TransferAccount, OkRefusesAPrimaryEqualToTheFirstPartition) {
    frmTransferAccount& w = partition();
    w.txtAccount[0]->setText("CO0101");
    db.ClearLog();
    w.cmdAccountOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Primary and Secondary Account should not be the same! Please check your entries.");
    EXPECT_TRUE(sentLike("Billing..sp_VELK_MultipleCompany").isEmpty());
}

// The shared bill (tests/support/SharedBillFixture.h) after HMO077 paid 3,200.00 more on the
// hospital bill (its part 4,000.00, owing 2,750.00: 450.00 beyond it) and was refunded 200.00
// of it: the window shows its hospital balance at -250.00, its own credit. Each account's
// figures as sp_VELK_LoadMultipleCompanies_Ver2 reads them back, by hand:
//   CO0770  hospital 3,000.00 - 2,000.00 credited                  = 1,000.00
//           fees     2,500.00 (D771 1,800.00, none 700.00) - 1,000.00 = 1,500.00
//   HMO077  hospital 4,000.00 - 1,250.00 - 3,200.00 + 200.00         =  -250.00
//           fees     1,500.00 - 500.00                               = 1,000.00
//   770001  hospital 1,345.75 - 500.00 = 845.75; fees 1,200.00 - 700.00 = 500.00
class TransferAccountOfASharedBill : public TransferAccount {
protected:
    void SetUp() override {
        TransferAccount::SetUp();
        SharedBill::Load(*db.connection());
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) "
               "VALUES ('27701', '770001', 'OR770021', 'PY', 3200.00, 'E042', '11/28/2026 10:00', 'C', 'HMO077'), "
               "('27701', '770001', '00000042R', 'RV', 200.00, 'E042', '11/29/2026 10:00', 'D', 'HMO077')");
        db.ClearLog();
    }

    // "account hospital/fees" of every paying account of the bill, as stored shares give them.
    QStringList shares() {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '27701'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("HospBill"), "0.00") + "/" +
                       vb::Format(rs.Fields("ProfFee"), "0.00");
        return out;
    }
    frmTransferAccount& open() { return partition("27701", "770001"); }
};

TEST_F(TransferAccountOfASharedBill, AnAccountsCreditStaysItsOwnWhenThePartitionIsSavedAgain) {
    const QStringList before{"CO0770 1000.00/1500.00", "HMO077 -250.00/1000.00", "770001 845.75/500.00"};
    ASSERT_EQ(shares(), before);
    frmTransferAccount& w = open();
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO077");
    // Its share as stored, what it owes beside it.
    EXPECT_EQ(w.txtHospital[0]->text(), "4,000.00");
    EXPECT_EQ(w.txtBalance[0]->text(), "750.00");
    EXPECT_EQ(w.txtHospital[3]->text(), "3,000.00");

    // OK with nothing changed leaves the same shares, and says nothing was saved: the HMO's
    // 250.00 stays its credit.
    w.cmdAccountOK_Click();
    ASSERT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
    EXPECT_EQ(db.Scalar("SELECT HospBill1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '27701'").toDouble(), 4000.0);
    EXPECT_EQ(shares(), before);

    // Edited: 300.00 of D771's fee moved from the company to the patient, and 100.00 more of
    // the hospital bill given to the patient. The company keeps D771 1,500.00 less its
    // 1,000.00 and the fee without a doctor: 1,200.00, and 900.00 of the hospital bill; the
    // patient D771 1,500.00 less 700.00; the HMO's figures and credit do not move.
    frmTransferAccount& again = open();
    const QList<FeeLine>& primaryLines = again.Slots().slot[3].lines;
    int row = 0;
    while (row < primaryLines.size() && vb::Trim(primaryLines[row].code) != "D771") ++row;
    ASSERT_LT(row, primaryLines.size());
    again.SSTab1->setCurrentIndex(1);
    again.grdDoctor[3]->setCurrentCell(row, 1);
    scripted->pushInput("300.00");
    again.cmdAdd_Click();
    again.txtHospital[1]->setText("1445.75");
    again.txtHospital_Validate(1);
    EXPECT_EQ(again.txtHospital[3]->text(), "2,900.00");
    again.cmdAccountOK_Click();
    ASSERT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
    EXPECT_EQ(shares(), (QStringList{"CO0770 900.00/1200.00", "HMO077 -250.00/1000.00", "770001 945.75/800.00"}));
    // What is stored: the shares the readers by account are checked against in
    // tests/payments/ShareEdgesTest.cpp ("APartitionEditedAfterASurplusARefundAndAFeeMove").
    Recordset rs = db.Execute("SELECT PrimaryAccountAmount, HospBillPrimary, ProfFeePrimary, Account1Amount, HospBill1, ProfFee1, "
                              "Account2Amount, HospBill2, ProfFee2 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '27701'");
    QStringList stored;
    for (int c = 0; c < rs.FieldCount(); ++c) stored << vb::CStr(rs.Fields(c));
    EXPECT_EQ(stored.join(" "), "5100 2900 2200 5500 4000 1500 2945.75 1445.75 1500");
    QStringList moves;
    for (Recordset m = db.Execute("SELECT ItemID, ToAccount, Amount FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '27701' ORDER BY ItemID");
         !m.Eof(); m.MoveNext())
        moves << m.Text("ItemID") + ">" + m.Text("ToAccount") + " " + vb::CStr(m.Fields("Amount"));
    EXPECT_EQ(moves, (QStringList{"D771>770001 1500", "D772>HMO077 1500"}));
}

// A share is a part of the bill's charges: the HMO's share may be 0.00 whatever it paid (its
// money is then its credit), not below zero; a partition may not take more than the bill
// charges, nor the partitions together more than it.
TEST_F(TransferAccountOfASharedBill, OnlyAShareBelowZeroOrAboveTheChargesIsRefused) {
    const struct {
        const char* what;
        const char* hmoHospital;
        const char* refusal;
    } cases[] = {
        {"a share of nothing", "0.00", ""},
        {"below zero", "-0.01", "Hosp. Bill of the 1st Partition cannot be less than zero!"},
        {"three decimals", "100.125", "Hosp. Bill of the 1st Partition cannot have more than 2 decimals!"},
        {"letters", "1O0", "Please enter a numeric value for Hosp. Bill of the 1st Partition!"},
        // The hospital charges: 8,345.75.
        {"above the charges", "8345.76",
         "HMO077's share of the hospital bill would be 8,345.76, above the hospital bill's charges of 8,345.75.\r\n"
         "No share may be below zero nor above what the bill charges."},
        // The patient's 1,345.75 beside: the company's share would be below zero.
        {"the partitions together above the bill", "7000.01",
         "CO0770's share of the hospital bill would be -0.01.\r\n"
         "No share may be below zero nor above what the bill charges."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmTransferAccount& w = open();
        w.txtHospital[0]->setText(c.hmoHospital);
        scripted->clearMessages();
        w.txtHospital_Validate(0);
        db.ClearLog();
        w.cmdAccountOK_Click();
        if (*c.refusal) {
            EXPECT_EQ(scripted->messages().value(0).text.toStdString(), c.refusal);
            EXPECT_TRUE(sentLike("Billing..sp_VELK_MultipleCompany").isEmpty());
        } else {
            EXPECT_EQ(scripted->lastMessage().text, "Account successfully transferred... ");
        }
    }
}

// Every road through the window on the shared bill with the HMO's 3,200.00 beyond its part and
// 200.00 refunded to it, each walked from the stored partition, stored, and read back: the
// shares stored, and what each account owes as the share rule gives it (the ledger's and the
// statement's figures), the aging with fees and the account's ledger. Worked out by hand from
// the money in each account's name (CO0770: hospital 2,000.00, fees 1,000.00; HMO077 4,250.00
// and 500.00, all on D772; the patient 500.00 and 700.00) and the charges (hospital 8,345.75;
// fees 5,200.00: D771 3,000.00, D772 1,500.00, none 700.00):
//   stored   CO0770 3,000.00/2,500.00  HMO077 4,000.00/1,500.00  patient 1,345.75/1,200.00
//   owed     CO0770 1,000.00/1,500.00  HMO077  -250.00/1,000.00  patient   845.75/500.00
// A reset keeps the HMO and the patient, whose money is on the bill, with shares of 0.00: the
// company's share is the whole bill (owing 6,345.75/4,200.00), the HMO owes -4,250.00/-500.00,
// the patient -500.00/-700.00.
class PartitionRoads : public TransferAccountOfASharedBill {
protected:
    struct Figures {
        const char* account;
        const char* hospitalShare;
        const char* feeShare;
        const char* hospitalOwed;
        const char* feeOwed;
    };
    using Step = std::function<void(PartitionRoads&)>;

    frmTransferAccount* w = nullptr;

    static Step Open() { return [](PartitionRoads& t) { t.w = &t.open(); }; }
    static Step Share(int slot, const char* hospital) {
        return [=](PartitionRoads& t) {
            t.w->txtHospital[size_t(slot)]->setText(hospital);
            ASSERT_TRUE(t.w->txtHospital_Validate(slot));
        };
    }
    static Step Move(int slot, const char* doctor, const char* amount) {
        return [=](PartitionRoads& t) {
            const QList<FeeLine>& lines = t.w->Slots().slot[3].lines;
            int row = 0;
            while (row < lines.size() && vb::Trim(lines[row].code) != doctor) ++row;
            ASSERT_LT(row, lines.size()) << doctor;
            t.w->SSTab1->setCurrentIndex(slot < 3 ? slot : slot - 1);
            t.w->grdDoctor[3]->setCurrentCell(row, 1);
            t.scripted->pushInput(amount);
            t.w->cmdAdd_Click();
        };
    }
    static Step Return(int slot, const char* doctor) {
        return [=](PartitionRoads& t) {
            const QList<FeeLine>& lines = t.w->Slots().slot[size_t(slot)].lines;
            int row = 0;
            while (row < lines.size() && vb::Trim(lines[row].code) != doctor) ++row;
            ASSERT_LT(row, lines.size()) << doctor;
            t.w->SSTab1->setCurrentIndex(slot < 3 ? slot : slot - 1);
            t.w->grdDoctor[size_t(slot)]->setCurrentCell(row, 1);
            t.w->cmdRemove_Click();
        };
    }
    static Step Clear(int slot, const char* told) {
        return [=](PartitionRoads& t) {
            t.w->txtAccount[size_t(slot)]->clear();
            t.scripted->clearMessages();
            t.w->txtAccount_Validate(slot);
            EXPECT_EQ(t.scripted->lastMessage().text.toStdString(), told);
        };
    }
    static Step Ok() {
        return [](PartitionRoads& t) {
            t.w->cmdAccountOK_Click();
            EXPECT_EQ(t.scripted->lastMessage().text, "Account successfully transferred... ");
        };
    }
    // OK on the partition as it is stored: nothing is written, and nothing is said to be saved.
    static Step OkUnchanged() {
        return [](PartitionRoads& t) {
            t.w->cmdAccountOK_Click();
            EXPECT_EQ(t.scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
        };
    }
    static Step Reset() {
        return [](PartitionRoads& t) { t.db.Execute("Billing..sp_velk_ResetPartation '27701', 'E042'"); };
    }
    // A step that would leave an account less of a doctor's fee than it paid on it: refused,
    // nothing written.
    static Step Refused(const Step& step) {
        return [=](PartitionRoads& t) {
            try {
                step(t);
                ADD_FAILURE() << "not refused";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.Description().contains(kCorrectOrRefund)) << e.Description().toStdString();
            }
        };
    }
    static Step OkRefused() {
        return [](PartitionRoads& t) {
            t.w->cmdAccountOK_Click();
            EXPECT_TRUE(t.scripted->lastMessage().text.contains(kCorrectOrRefund)) << t.scripted->lastMessage().text.toStdString();
        };
    }
    static constexpr const char* kCorrectOrRefund = "Please correct or refund that payment first.";
    // The bill's account changed as Edit (Manual Posting) posts it, and as Update of Account
    // Number saves it (which the window offers only for a bill of one account).
    static Step Edit(const char* account) {
        return [=](PartitionRoads& t) {
            t.db.Execute(QStringLiteral("Billing..sp_Velk_ManualPosting  '770001' , '27701', '11/12/2026', '11/12/2026', '%1',  '', "
                                        "'', '', '', '', '', 'E042', '11/05/2026', '', '0', '0', '0', '0'")
                             .arg(account));
        };
    }
    static Step Update(const char* account) {
        return [=](PartitionRoads& t) {
            t.db.Execute(QStringLiteral("Billing..sp_VELK_UpdateAccountNum '27701',  '%1', 'E042'").arg(account));
        };
    }
    // The bill as it stood before it was ever partitioned: the company's alone.
    static Step NeverPartitioned() {
        return [](PartitionRoads& t) {
            t.db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '27701'");
            t.db.Run("DELETE FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '27701'");
            t.db.Run("UPDATE Billing..tbVelkMaster SET isMultiple = 0 WHERE IDNum = '27701'");
            t.db.Run("UPDATE Patient_Data..tbPatient SET isMultiple = 0 WHERE IDNum = '27701'");
        };
    }
    // "hospital/fees" (or one figure) of each of the shared bill's accounts a statement reads;
    // the fixture's other admission (CO0101's) left out.
    std::map<QString, QString> read(const QString& sql, const QString& hospital, const QString& fee) {
        static const QStringList ours{"CO0770", "HMO077", "770001", "PERSONAL", "CO0771"};
        std::map<QString, std::pair<Currency, Currency>> sums;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext()) {
            const QString account = vb::Trim(rs.Text("AccountNum"));
            if (!ours.contains(account)) continue;
            sums[account].first += CentavoAmount(vb::CStr(rs.Fields(hospital)));
            if (!fee.isEmpty()) sums[account].second += CentavoAmount(vb::CStr(rs.Fields(fee)));
        }
        std::map<QString, QString> out;
        for (const auto& [account, figures] : sums) {
            const QString h = vb::Format(figures.first, "0.00");
            out[account] = fee.isEmpty() ? h : h + "/" + vb::Format(figures.second, "0.00");
        }
        return out;
    }
};

TEST_F(PartitionRoads, EveryRoadLeavesEachAccountItsShareAndItsOwnMoney) {
    const QString kept = "stays in the partition with a share of 0.00: it holds money of its own on the bill (what it paid on it, less "
                         "refunds given back to it: %1 on the hospital bill, %2 on the professional fees).\r\nIts money stays "
                         "its own, a credit refundable to it; the rest of the bill is the other accounts'.";
    const std::string hmoKept = ("HMO077 " + kept.arg("4,000.00", "200.00")).toStdString();
    const Figures start[] = {{"CO0770", "3000.00", "2500.00", "1000.00", "1500.00"},
                             {"HMO077", "4000.00", "1500.00", "-250.00", "1000.00"},
                             {"770001", "1345.75", "1200.00", "845.75", "500.00"}};
    const struct Road {
        const char* name;
        std::vector<Step> steps;
        std::vector<Figures> figures;
        // The stored row's accounts, primary first, and the fee moves ("doctor>to<from amount"),
        // where the road says; no row at all: "".
        const char* places = nullptr;
        const char* moves = nullptr;
    } roads[] = {
        {"OK with nothing changed", {Open(), OkUnchanged()}, {std::begin(start), std::end(start)}},
        // Every account holds money of its own on the fees it carries: the company 1,000.00 on
        // D771, the HMO 500.00 on D772, the patient 700.00 on D771. A change that would move a
        // paid fee away from its payer is refused and writes nothing: the reset (the HMO and the
        // patient would keep shares of 0.00), a paid fee moved back or its account taken out, the
        // bill's account changed (the company would carry no D771).
        {"a reset", {Refused(Reset())}, {std::begin(start), std::end(start)}, "CO0770 HMO077 770001",
         "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        {"a reset refused, then the same shares saved", {Refused(Reset()), Open(), OkUnchanged()}, {std::begin(start), std::end(start)}},
        {"another share typed",
         {Open(), Share(0, "4500.00"), Ok()},
         {{"CO0770", "2500.00", "2500.00", "500.00", "1500.00"},
          {"HMO077", "4500.00", "1500.00", "250.00", "1000.00"},
          {"770001", "1345.75", "1200.00", "845.75", "500.00"}}},
        {"an account with money taken out", {Open(), Clear(0, hmoKept.c_str()), OkRefused()}, {std::begin(start), std::end(start)}},
        {"a paid fee moved back", {Open(), Return(0, "D772"), OkRefused()}, {std::begin(start), std::end(start)}},
        {"moved back, then moved to the HMO again",
         {Open(), Return(0, "D772"), Move(0, "D772", "1500.00"), OkUnchanged()},
         {std::begin(start), std::end(start)}},
        {"Edit: the HMO made the bill's account",
         {Refused(Edit("HMO077"))},
         {std::begin(start), std::end(start)},
         "CO0770 HMO077 770001", "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        {"Edit to the HMO refused, then the same shares saved in the window",
         {Refused(Edit("HMO077")), Open(), OkUnchanged()},
         {std::begin(start), std::end(start)},
         "CO0770 HMO077 770001", "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        {"Edit to the HMO, then a reset", {Refused(Edit("HMO077")), Refused(Reset())}, {std::begin(start), std::end(start)}},
        {"Edit to the HMO and back", {Refused(Edit("HMO077")), Edit("CO0770")}, {std::begin(start), std::end(start)},
         "CO0770 HMO077 770001", "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        {"Edit to a company outside the partition", {Refused(Edit("CO0771"))}, {std::begin(start), std::end(start)},
         "CO0770 HMO077 770001", "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        {"Edit to a company outside the partition and back",
         {Refused(Edit("CO0771")), Edit("CO0770")},
         {std::begin(start), std::end(start)},
         "CO0770 HMO077 770001", "D771>770001<CO0770 1200, D772>HMO077<CO0770 1500"},
        // A bill never partitioned is the company's whole, every payment on it its own
        // (8,345.75 - 6,750.00 and 5,200.00 - 2,200.00). Its account changed, the company would
        // keep a share of 0.00 and its 1,000.00 on D771 would be left on a fee the new account
        // carries: refused.
        {"Update of Account Number on a bill never partitioned",
         {NeverPartitioned(), Refused(Update("CO0771"))},
         {{"CO0770", nullptr, nullptr, "1595.75", "3000.00"}},
         "", ""},
        {"Update of Account Number on a bill never partitioned, Edit back",
         {NeverPartitioned(), Refused(Update("CO0771")), Edit("CO0770")},
         {{"CO0770", nullptr, nullptr, "1595.75", "3000.00"}},
         "", ""},
        {"Update of Account Number on a bill never partitioned, then a reset",
         {NeverPartitioned(), Refused(Update("CO0771")), Reset()},
         {{"CO0770", nullptr, nullptr, "1595.75", "3000.00"}},
         "", ""},
    };
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0771', 'MARIKINA SHOE CORP.', 'C', 'A')");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // The partition as the fixture stores it, on the company's bill.
        db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = 'CO0770', isMultiple = 1 WHERE IDNum = '27701'");
        db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = 'CO0770', isMultiple = 1 WHERE IDNum = '27701'");
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
        // The row and its fee moves in one transaction, as the windows store them: the accounts'
        // payments on their fees stand with the moves in.
        db.Run("BEGIN TRAN\n"
               "EXEC Billing..sp_VELK_MultipleCompany '27701', 'CO0770', 'HMO077', '770001', '', '', '', 5500.00, 5500.00, 2545.75, "
               "0.00, 0.00, 0.00, 'E042', 3000.00, 4000.00, 1345.75, 0.00, 0.00, 0.00, 2500.00, 1500.00, 1200.00, 0.00, 0.00, 0.00\n"
               "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27701', 'D772', 'HMO077', 'CO0770', 1500, 'E042'\n"
               "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27701', 'D771', '770001', 'CO0770', 1200, 'E042'\n"
               "EXEC Billing..sp_VELK_CheckPaidFees '27701'\n"
               "COMMIT TRAN");
        for (const Step& step : road.steps) step(*this);

        std::map<QString, QString> shares, owed, aging, ledger;
        for (const Figures& f : road.figures) {
            if (f.hospitalShare) shares[f.account] = QString(f.hospitalShare) + "/" + f.feeShare;
            owed[f.account] = QString(f.hospitalOwed) + "/" + f.feeOwed;
            const QString total = vb::Format(PartitionSlots::SlotAmount(f.hospitalOwed) + PartitionSlots::SlotAmount(f.feeOwed), "0.00");
            aging[QString(f.account) == "770001" ? "PERSONAL" : f.account] = total;
            ledger[f.account] = total;
        }
        const QString row = "SELECT %1 AS AccountNum, %2 AS Hosp, %3 AS Fee FROM Billing..tbVelkMultipleCompanyMaster "
                            "WHERE IDNum = '27701' AND IsNull(%1, '') <> ''";
        QStringList places;
        for (int p = 1; p <= 5; ++p) places << row.arg("Account" + QString::number(p), "HospBill" + QString::number(p), "ProfFee" + QString::number(p));
        std::map<QString, QString> stored = read(places.join(" UNION ALL "), "Hosp", "Fee");
        // The primary's stored share is the rest of the bill.
        Recordset primary = db.Execute("SELECT PrimaryAccount, HospBillPrimary, ProfFeePrimary, Account1, Account2, Account3, Account4, "
                                       "Account5 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '27701'");
        QStringList order;
        if (!primary.Eof()) {
            stored[vb::Trim(primary.Text("PrimaryAccount"))] =
                vb::Format(primary.Fields("HospBillPrimary"), "0.00") + "/" + vb::Format(primary.Fields("ProfFeePrimary"), "0.00");
            for (int c = 0; c < 6; ++c) order << vb::Trim(vb::CStr(primary.Fields(c == 0 ? 0 : c + 2)));
        }
        EXPECT_EQ(stored, shares) << "stored shares";
        if (road.places) EXPECT_EQ(order.join(" ").trimmed().toStdString(), road.places) << "places";
        if (road.moves) {
            QStringList moves;
            for (Recordset m = db.Execute("SELECT ItemID, ToAccount, FromAccount, Amount FROM Billing..tbVelkProfFeeTransfer "
                                          "WHERE IDNum = '27701' ORDER BY ItemID");
                 !m.Eof(); m.MoveNext())
                moves << m.Text("ItemID") + ">" + m.Text("ToAccount") + "<" + m.Text("FromAccount") + " " + vb::CStr(m.Fields("Amount"));
            EXPECT_EQ(moves.join(", ").toStdString(), road.moves) << "fee moves";
        }
        EXPECT_EQ(read("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '27701'", "HospBill", "ProfFee"), owed) << "share rule";
        EXPECT_EQ(read("Billing..sp_VELK_RepPatientAging '11/01/2026', '12/12/2026 23:59:59.99', '', '', '1', '12', '0', '0', 0",
                       "Balance", ""),
                  aging)
            << "aging with fees";
        EXPECT_EQ(read("Billing..sp_VELK_RepAccountLedger '11/01/2026', '11/30/2026', '', '', 0", "Net", ""), ledger)
            << "account's ledger";
    }
}

// Refusals of the partition and of the bill's account write nothing, whoever calls them, also
// outside a transaction: the stored row, the fee moves, the marks and the accounts stay as
// they were. The partition has five further accounts; the HMO and the patient hold money of
// their own (4,250.00/500.00 and 500.00/700.00), and so does the company (2,000.00/1,000.00).
TEST_F(TransferAccountOfASharedBill, ARefusedPartitionOrAccountChangeWritesNothing) {
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0771', 'MARIKINA SHOE CORP.', 'C', 'A'), "
           "('CO0772', 'CAINTA FOODS INC.', 'C', 'A'), ('CO0773', 'TAYTAY WEAVERS', 'C', 'A'), ('CO0774', 'ANTIPOLO MILLS', 'C', 'A'), "
           "('CO0775', 'RIZAL PRINTERS', 'C', 'A')");
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account3 = 'CO0771', Account4 = 'CO0772', Account5 = 'CO0773' "
           "WHERE IDNum = '27701'");
    const auto state = [this] {
        QStringList out;
        for (const char* sql : {"SELECT * FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '27701'",
                                "SELECT ItemID, ToAccount, FromAccount, Amount FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '27701' ORDER BY ItemID",
                                "SELECT AccountNum, isMultiple FROM Billing..tbVelkMaster WHERE IDNum = '27701'",
                                "SELECT AccountNum, isMultiple FROM Patient_Data..tbPatient WHERE IDNum = '27701'"})
            for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext())
                for (int c = 0; c < rs.FieldCount(); ++c) out << vb::CStr(rs.Fields(c));
        return out.join("|");
    };
    const QString before = state();
    const struct {
        const char* what;
        QString sql;
        const char* refusal;
    } cases[] = {
        {"five other accounts: the HMO's money has no place",
         "Billing..sp_VELK_MultipleCompany '27701', 'CO0770', 'CO0771', 'CO0772', 'CO0773', 'CO0774', 'CO0775', 13545.75, 0, 0, 0, "
         "0, 0, 'E042', 8345.75, 0, 0, 0, 0, 0, 5200.00, 0, 0, 0, 0, 0",
         "HMO077 has money of its own on this bill (4,000.00 on the hospital bill, 200.00 on the professional fees) and must stay "
         "in its partition, but no place is left for it."},
        {"a primary other than the bill's account",
         "Billing..sp_VELK_MultipleCompany '27701', 'HMO077', 'CO0770', '770001', '', '', '', 5500.00, 5500.00, 2545.75, 0, 0, 0, "
         "'E042', 4000.00, 3000.00, 1345.75, 0, 0, 0, 1500.00, 2500.00, 1200.00, 0, 0, 0",
         "The partition's primary account must be the bill's own account, CO0770; HMO077 is not."},
        {"the bill's account changed by Edit with no place left for the company's money",
         "Billing..sp_Velk_ManualPosting  '770001' , '27701', '11/12/2026', '11/12/2026', 'CO0774',  '', '', '', '', '', '', 'E042', "
         "'11/05/2026', '', '0', '0', '0', '0'",
         "CO0770 has money of its own on this bill (2,000.00 on the hospital bill, 1,000.00 on the professional fees) and stays an "
         "account of it, but its partition has no place left for it: the bill's account cannot be changed to CO0774."},
        {"the same by Update of Account Number", "Billing..sp_VELK_UpdateAccountNum '27701',  'CO0774', 'E042'",
         "CO0770 has money of its own on this bill (2,000.00 on the hospital bill, 1,000.00 on the professional fees) and stays an "
         "account of it, but its partition has no place left for it: the bill's account cannot be changed to CO0774."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            db.Execute(c.sql);
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Description().startsWith(c.refusal)) << e.Description().toStdString();
        }
        EXPECT_EQ(state(), before);
        EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkAccountNumHistory WHERE IDNum = '27701'").toInt(), 0);
    }
}

// A bill whose admission names no account and was never partitioned: OK says so rather than
// closing as if the division were stored.
TEST_F(TransferAccount, OkOnABillWithoutAnAccountAsksForThePrimaryAccount) {
    db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = '' WHERE IDNum = '26001'");
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = '' WHERE IDNum = '26001'");
    bool stillOpen = false;
    scripted->onModal("frmTransferAccount", [&](QWidget* shown) {
        auto& w = *static_cast<frmTransferAccount*>(shown);
        EXPECT_EQ(w.txtAccount[3]->text(), "");
        w.cmdAccountOK_Click();
        stillOpen = w.isVisible();
        w.cmdAccountCancel_Click();
    });
    frmTransferAccount& w = frmTransferAccount::instance();
    w.HospNum("100001");
    w.AdmissionNumber("26001");
    w.ShowModal();
    EXPECT_EQ(scripted->lastMessage().text, "Please enter the primary account of the patient!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 0);
}

// Esc closes the window at once; only "&Cancel" writes its own remark.
TEST_F(TransferAccount, EscClosesWithoutTheCancelRemark) {
    db.Run("INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, Module, Remarks) VALUES (1, 'E042', 'LogIn (VELK):', '')");
    const auto remarks = [this] {
        return db.Scalar("SELECT Remarks FROM Billing..tbBilling_UserLogin WHERE LogSequence = 1").toString();
    };
    frmTransferAccount& w = frmTransferAccount::instance();
    const auto closeWith = [&](const std::function<void(frmTransferAccount&)>& leave) {
        db.Run("UPDATE Billing..tbBilling_UserLogin SET Remarks = '' WHERE LogSequence = 1");
        bool open = true;
        scripted->onModal("frmTransferAccount", [&](QWidget*) {
            leave(w);
            open = w.isVisible();
        });
        w.HospNum("100001");
        w.AdmissionNumber("26001");
        w.ShowModal();
        EXPECT_FALSE(open);
        return remarks();
    };
    EXPECT_EQ(closeWith([](frmTransferAccount& f) { QTest::keyClick(f.txtHospital[0], Qt::Key_Escape); }),
              "Open Partition Account;Close Partition Account;");
    EXPECT_EQ(closeWith([](frmTransferAccount& f) { f.cmdAccountCancel_Click(); }),
              "Open Partition Account;Click Cancel;Close Partition Account;");
}

}  // namespace
}  // namespace ar::test
