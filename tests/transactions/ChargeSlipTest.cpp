// The pharmacy and CSR charge slips: moving a slip to another account (its look-up, the new
// code's check, the save with its remark and the refusals) and the slip's reprint.
#include "TransactionTestSupport.h"

#include "support/ShownReports.h"
#include "transactions/frmReprintSlip.h"
#include "transactions/frmUpdateStockcardAccountNum.h"

namespace ar::test {
namespace {

class ChargeSlips : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        db.Run(R"(
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES
    ('26001', 'PH001', 10, 60, 'PH1', 'PHARMACY', 'CO0101'),
    ('26001', 'PH002', 1, 500, 'PH1', 'PHARMACY', 'CO0101'),
    ('P0000102', 'CSR-01', 1, 80, 'CS9', 'CSR', '100001'),
    ('26001', 'LB001', 1, 275, 'LB5', 'LAB', 'CO0101');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum) VALUES
    ('26001', '100001', 'PH1', 'PH', 'PH001', 10, 60, 'D', 'CO0101'),
    ('26001', '100001', 'PH1', 'PH', 'PH002', 1, 500, 'D', 'CO0101');
INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, LogInDate, Remarks) VALUES (1, 'E042', '12/12/2026', 'Login;');
)");
        gReportFolder = "/nowhere/REPORTS_QTN";
        gAddress1 = "123 Demo Avenue";
        gReportViewerSize = "100";
        RecordShownReports(*scripted, reports);
        db.ClearLog();
    }

    void TearDown() override {
        delete frmUpdateStockcardAccountNum::existing();
        delete frmReprintSlip::existing();
        TransactionTest::TearDown();
    }

    frmUpdateStockcardAccountNum& loaded(const QString& refNum) {
        frmUpdateStockcardAccountNum& w = frmUpdateStockcardAccountNum::instance();
        w.ClearAll();
        w.txtRefNum->setText(refNum);
        w.LoadChargeslipAccount();
        return w;
    }

    QString remarks() { return db.Scalar("SELECT Remarks FROM Billing..tbBilling_UserLogin WHERE EmployeeID = 'E042'").toString(); }
    QString slipAccounts(const QString& refNum) {
        return db.Scalar("SELECT Min(AccountNum) + '/' + Max(AccountNum) FROM Inventory..tbInvStockCard WHERE RefNum = '" + refNum + "'").toString() +
               " " + db.Scalar("SELECT Min(AccountNum) FROM Billing..tbBillDailyBill WHERE RefNum = '" + refNum + "'").toString();
    }

    QList<ShownReport> reports;
};

TEST_F(ChargeSlips, EnterLooksTheSlipUp) {
    struct Case {
        const char* typed;
        const char* account;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"PH1", "CO0101", "BATANGAS POWER CORP.", ""},
        {" cs9 ", "100001", "DELA CRUZ, JUAN SANTOS", ""},
        {"LB5", "EARLIER", "SHOWN", "Chargeslip doesn't exists."},  // no slip of the pharmacy or CSR
        {"PH'1", "EARLIER", "SHOWN", "Chargeslip doesn't exists."},
    };
    frmUpdateStockcardAccountNum& w = frmUpdateStockcardAccountNum::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        scripted->clearMessages();
        w.txtCurrentAccount->setText("EARLIER");
        w.txtCurrentAccountName->setText("SHOWN");
        w.txtRefNum->setText(c.typed);
        db.ClearLog();
        QTest::keyClick(w.txtRefNum, Qt::Key_Return);
        EXPECT_EQ(w.txtCurrentAccount->text(), c.account);
        EXPECT_EQ(w.txtCurrentAccountName->text(), c.name);
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        if (*c.message) EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    }
    EXPECT_EQ(sentLike("Billing..VELK_Load"), QStringList{"Billing..VELK_Load_ChargeslipAccount 'PH''1'"});
}

TEST_F(ChargeSlips, ANumericCodeOfFiveOrMoreStaysElseTheCompanyLookUpDecides) {
    struct Case {
        const char* typed;
        bool lookUp;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"100001234", false, "100001234", "BEFORE"},
        {"10000", false, "10000", "BEFORE"},
        {"123456X", false, "123456X", "BEFORE"},
        {"1000", true, "", ""},
        {"HMO001", true, "HMO001", "MEDICARD"},
        {"NOSUCH", true, "", ""},
    };
    frmUpdateStockcardAccountNum& w = loaded("PH1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int modals = int(scripted->modalsShown().size());
        scripted->clearMessages();
        w.txtAccount[0]->setText(c.typed);
        w.txtAccount[1]->setText("BEFORE");
        EXPECT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[0]->text(), c.code);
        EXPECT_EQ(w.txtAccount[1]->text(), c.name);
        EXPECT_TRUE(scripted->messages().isEmpty());  // a look-up without a choice says nothing
        if (!c.lookUp) EXPECT_EQ(scripted->modalsShown().size(), modals);
    }
}

TEST_F(ChargeSlips, SaveMovesTheSlipWritesTheRemarkAndClearsTheWindow) {
    // The bill's account became the HMO's after the slip was charged: the slip follows it.
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = 'HMO001' WHERE IDNum = '26001'");
    db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = 'HMO001' WHERE IDNum = '26001'");
    frmUpdateStockcardAccountNum& w = loaded(" PH1 ");
    w.txtAccount[0]->setText("HMO001");
    ASSERT_TRUE(w.txtAccount_Validate());

    scripted->pushAnswer(vbNo);
    db.ClearLog();
    w.cmdOK_Click();
    EXPECT_TRUE(sentLike("Billing..VELK_Update").isEmpty());
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");

    scripted->pushAnswer(vbYes);
    w.cmdOK_Click();
    const auto& asked = scripted->messages()[scripted->messages().size() - 2];
    EXPECT_EQ(asked.text, "Are you sure you want to update Chargeslip Account?");
    EXPECT_EQ(asked.icon(), 0);
    EXPECT_EQ(sentLike("Billing..VELK_Update"), QStringList{"Billing..VELK_UpdateChargeslipAccount 'PH1', 'HMO001'"});
    EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    EXPECT_EQ(remarks(), "Login;Update Account for Chargeslip PH1");
    EXPECT_EQ(slipAccounts("PH1"), "HMO001/HMO001 HMO001");
    for (QLineEdit* box : {w.txtRefNum, w.txtCurrentAccount, w.txtCurrentAccountName, w.txtAccount[0], w.txtAccount[1]})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();

    // A personal account, with an apostrophe typed into the number.
    db.Run("UPDATE Inventory..tbInvStockCard SET RefNum = 'CS''9' WHERE RefNum = 'CS9'");
    frmUpdateStockcardAccountNum& again = loaded("CS'9");
    again.txtAccount[0]->setText("100002");
    scripted->pushAnswer(vbYes);
    db.ClearLog();
    again.cmdOK_Click();
    EXPECT_EQ(sentLike("Billing..VELK_Update"), QStringList{"Billing..VELK_UpdateChargeslipAccount 'CS''9', '100002'"});
    EXPECT_EQ(remarks(), "Login;Update Account for Chargeslip PH1Update Account for Chargeslip CS'9");
}

TEST_F(ChargeSlips, SaveRefusesASlipNotFoundOrAnEmptyCode) {
    struct Case {
        const char* name;
        std::function<void(frmUpdateStockcardAccountNum&)> prepare;
        const char* message;
    };
    const Case cases[] = {
        {"nothing loaded", [](frmUpdateStockcardAccountNum& w) {
             w.ClearAll();
             w.txtRefNum->setText("PH1");
             w.txtAccount[0]->setText("HMO001");
         }, "Chargeslip doesn't exists."},
        {"number changed after the look-up", [](frmUpdateStockcardAccountNum& w) {
             w.txtRefNum->setText("PH2");
             w.txtAccount[0]->setText("HMO001");
         }, "Chargeslip doesn't exists."},
        {"slip not found", [](frmUpdateStockcardAccountNum& w) {
             w.txtRefNum->setText("XX1");
             w.LoadChargeslipAccount();
             w.txtAccount[0]->setText("HMO001");
         }, "Chargeslip doesn't exists."},
        {"look-up without a choice", [](frmUpdateStockcardAccountNum& w) {
             w.txtAccount[0]->setText("NOSUCH");
             w.txtAccount_Validate();
         }, "Account Code does not exist..."},
        {"blank code", [](frmUpdateStockcardAccountNum& w) { w.txtAccount[0]->setText("   "); }, "Account Code does not exist..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmUpdateStockcardAccountNum& w = loaded("PH1");
        c.prepare(w);
        scripted->clearMessages();
        db.ClearLog();
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->messages().size(), 1);  // no question asked
        EXPECT_TRUE(sentLike("Billing..VELK_Update").isEmpty());
    }
    EXPECT_EQ(slipAccounts("PH1"), "CO0101/CO0101 CO0101");
}

// A bill's charges are its account's (shared only by its partition): a slip charged on a bill
// moves to no other account, whatever calls the move, and nothing is written.
TEST_F(ChargeSlips, ASlipMovesToNoAccountButItsBills) {
    const struct {
        const char* what;
        const char* partition;  // a stored partition of 26001, or none
        const char* account;
        const char* refusal;
    } cases[] = {
        {"an account not of the bill", nullptr, "HMO001",
         "HMO001 is not an account of the bill of 26001, whose charges are all CO0101's: charge slip PH1 stays on CO0101. To have "
         "HMO001 pay these charges, share the bill with it in the Multiple Company window, or change the bill's account."},
        {"the patient's own account", nullptr, "100001",
         "100001 is not an account of the bill of 26001, whose charges are all CO0101's: charge slip PH1 stays on CO0101. To have "
         "100001 pay these charges, share the bill with it in the Multiple Company window, or change the bill's account."},
        {"a further account of the bill's partition", "HMO001", "HMO001",
         "The charges of 26001 are shared among its accounts by its partition, not by charge slip: charge slip PH1 stays on the "
         "bill's account, CO0101. To have HMO001 pay these charges, give it that share in the Multiple Company window."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
        if (c.partition)
            db.Run(QStringLiteral("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) "
                                  "VALUES ('26001', 'CO0101', '%1', 100, 0)").arg(c.partition));
        frmUpdateStockcardAccountNum& w = loaded("PH1");
        w.txtAccount[0]->setText(c.account);
        scripted->pushAnswer(vbYes);
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), c.refusal);
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(slipAccounts("PH1"), "CO0101/CO0101 CO0101");
        EXPECT_EQ(remarks(), "Login;");
    }
    // Moved to the bill's own account, it is moved.
    db.Run("UPDATE Billing..tbBillDailyBill SET AccountNum = 'HMO001' WHERE RefNum = 'PH1'");
    db.Run("Billing..VELK_UpdateChargeslipAccount 'PH1', 'CO0101'");
    EXPECT_EQ(slipAccounts("PH1"), "CO0101/CO0101 CO0101");
}

TEST_F(ChargeSlips, AFailedMoveIsShownAndTheWindowKeepsItsBoxes) {
    db.Define("Billing", "CREATE PROCEDURE VELK_UpdateChargeslipAccount @RefNum varchar(20), @AccountNum varchar(20) AS BEGIN "
                         "RAISERROR('stock card locked', 16, 1) END");
    frmUpdateStockcardAccountNum& w = loaded("PH1");
    w.txtAccount[0]->setText("HMO001");
    scripted->pushAnswer(vbYes);
    w.cmdOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "stock card locked");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(w.txtRefNum->text(), "PH1");
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
    EXPECT_EQ(remarks(), "Login;");
}

TEST_F(ChargeSlips, EscClosesTheAccountWindow) {
    frmUpdateStockcardAccountNum& w = loaded("PH1");
    w.Show();
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmUpdateStockcardAccountNum"});
    w.show();
    ASSERT_TRUE(w.isVisible());
    QTest::keyClick(w.txtRefNum, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ChargeSlips, ReprintPrintsAFoundSlipAsTypedAndSaysWhenThereIsNone) {
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr) "
           "VALUES ('P0000102', '100001', 'CS9', 'CS', 'CSR-01', 1, 80, 'D')");
    frmReprintSlip& w = frmReprintSlip::instance();
    scripted->onModal("frmReprintSlip", [&](QWidget*) {
        EXPECT_TRUE(w.txtRefNum->text().isEmpty());
        for (const char* typed : {"PH1 ", "NOSUCH", "CS9"}) {
            w.txtRefNum->setText(typed);
            w.optOptions_Click(0);
        }
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.txtRefNum, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    w.ShowModal();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].file, gReportFolder + "/ChargeSlip.rpt");
    EXPECT_EQ(reports[0].values, (QVariantList{"PH1 ", "123 Demo Avenue"}));
    EXPECT_EQ(reports[0].caption, "Charge Slip");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(reports[1].values.value(0), "CS9") << "an out-patient's slip";
    const QStringList texts = messageTexts();
    EXPECT_EQ(texts, QStringList{"Charge slip NOSUCH was not found."});

    // Cancel closes it too; the next opening starts with an empty number.
    w.txtRefNum->setText("PH1");
    scripted->onModal("frmReprintSlip", [&](QWidget*) {
        EXPECT_TRUE(w.txtRefNum->text().isEmpty());
        w.optOptions_Click(1);
        EXPECT_FALSE(w.isVisible());
    });
    w.ShowModal();
}

}  // namespace
}  // namespace ar::test
