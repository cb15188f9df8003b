// The pharmacy and CSR charge slips: moving a slip to another account (its look-up, the new
// code's check, the save with its remark and the refusals) and the slip's reprint.
#include "TransactionTestSupport.h"

#include "support/BillRows.h"
#include "support/ShownReports.h"
#include "transactions/frmReprintSlip.h"
#include "transactions/frmUpdateStockcardAccountNum.h"
#include "platform/vb/Vb.h"

#include <functional>
#include <map>

namespace ar::test {
namespace {

class ChargeSlips : public TransactionTest {
public:
    // Another copy's work, for a case's table.
    void run(const QString& sql) { db.Run(sql); }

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

    // 26001's partition row, every column that holds a share.
    QString partitionRow() {
        Recordset rs = db.Execute("SELECT PrimaryAccount, Account1, Account2, Account3, Account4, Account5, PrimaryAccountAmount, "
                                  "Account1Amount, Account2Amount, HospBillPrimary, HospBill1, HospBill2, ProfFeePrimary, ProfFee1, "
                                  "ProfFee2 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'");
        QStringList fields;
        for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i)
            fields << (rs.Fields(i).isNull() ? QString() : vb::Trim(vb::CStr(rs.Fields(i))));
        return fields.join('|');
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

    // The slip as the window read it goes with the move.
    const QString stamp = db.Scalar("SELECT Billing.dbo.fn_VELK_SlipStamp('PH1', 0)").toString();
    scripted->pushAnswer(vbYes);
    w.cmdOK_Click();
    const auto& asked = scripted->messages()[scripted->messages().size() - 2];
    EXPECT_EQ(asked.text, "Are you sure you want to update Chargeslip Account?");
    EXPECT_EQ(asked.icon(), 0);
    EXPECT_EQ(sentLike("Billing..VELK_Update"), QStringList{"Billing..VELK_UpdateChargeslipAccount 'PH1', 'HMO001', '" + stamp + "'"});
    EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    EXPECT_EQ(remarks(), "Login;Update Account for Chargeslip PH1");
    EXPECT_EQ(slipAccounts("PH1"), "HMO001/HMO001 HMO001");
    for (QLineEdit* box : {w.txtRefNum, w.txtCurrentAccount, w.txtCurrentAccountName, w.txtAccount[0], w.txtAccount[1]})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();

    // A personal account, with an apostrophe typed into the number.
    db.Run("UPDATE Inventory..tbInvStockCard SET RefNum = 'CS''9' WHERE RefNum = 'CS9'");
    frmUpdateStockcardAccountNum& again = loaded("CS'9");
    again.txtAccount[0]->setText("100001");
    scripted->pushAnswer(vbYes);
    db.ClearLog();
    again.cmdOK_Click();
    ASSERT_EQ(sentLike("Billing..VELK_Update").size(), 1);
    EXPECT_TRUE(sentLike("Billing..VELK_Update")[0].startsWith("Billing..VELK_UpdateChargeslipAccount 'CS''9', '100001', 'S:"));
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

// A slip moved to another account becomes that account's charges in every reader, as the
// per-item breakdown gives an account its items: 26001 (CO0101's) is charged 1,000.00 at the
// laboratory besides slip PH1's 560.00, and CO0101 paid 300.00 on OR1 in no name. Moved to
// HMO001 the bill is shared: HMO001 owes the slip, 560.00, CO0101 the rest, 1,000.00 less its
// 300.00; moved back, the bill is CO0101's alone again as it was. Figures worked out by hand,
// read through the share rule, each account's ledger and the statement's summary.
TEST_F(ChargeSlips, ASlipMovesToAnotherAccountAndBack) {
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('26001', '100001', 'LB7', 'LB', 'LB001', 1, 1000, 'D', '01/06/2026'),
    ('26001', '100001', 'OR1', 'PY', NULL, 1, 300, 'C', '01/07/2026');
UPDATE Billing..tbBillDailyBill SET TransDate = '01/06/2026' WHERE RefNum = 'PH1';
)");
    const auto shares = [&] {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("Amount"), "0.00");
        return out.join(", ");
    };
    const auto ledger = [&] {
        std::map<QString, Currency> sums;
        for (Recordset rs = db.Execute("Billing..sp_VELK_RepAccountLedger '01/01/2026', '12/31/2026', '', '', 0"); !rs.Eof(); rs.MoveNext())
            if (vb::Trim(rs.Text("IDNum")) == "26001") sums[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        QStringList out;
        for (const auto& [account, sum] : sums) out << account + " " + vb::Format(sum, "0.00");
        return out.join(", ");
    };
    // The summarized statement: what is left to pay (Balance) and the bill's net.
    const auto statement = [&] {
        db.Run("Billing..sp_VELK_LoadSOA_Ver2 '26001', '', 'Y', 'E042'");
        return vb::Format(db.Scalar("SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE IDNum = '26001' AND UserID = 'E042'"), "0.00") +
               " of " + vb::Format(db.Scalar("SELECT Sum(Charges) - Sum(Credits) FROM Billing..tbBillSOASummary WHERE IDNum = '26001' "
                                             "AND UserID = 'E042'"), "0.00");
    };
    const auto move = [&](const char* account) {
        frmUpdateStockcardAccountNum& w = loaded("PH1");
        w.txtAccount[0]->setText(account);
        scripted->pushAnswer(vbYes);
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    };
    EXPECT_EQ(shares(), "CO0101 1260.00");
    EXPECT_EQ(ledger(), "CO0101 1260.00");
    EXPECT_EQ(statement(), "1260.00 of 1260.00");

    move("HMO001");
    EXPECT_EQ(shares(), "CO0101 700.00, HMO001 560.00");
    EXPECT_EQ(ledger(), "CO0101 700.00, HMO001 560.00");
    EXPECT_EQ(slipAccounts("PH1"), "HMO001/HMO001 HMO001");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = 'OR1'").toString(), "");  // CO0101's still
    EXPECT_EQ(db.Scalar("SELECT isMultiple FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toInt(), 1);
    // The row stored adds up to the bill: CO0101 keeps the 1,000.00 the slip did not take.
    EXPECT_EQ(db.Scalar("SELECT Convert(varchar(20), PrimaryAccountAmount) + '=' + Convert(varchar(20), HospBillPrimary) + '+' + "
                        "Convert(varchar(20), ProfFeePrimary) + ', ' + Convert(varchar(20), Account1Amount) "
                        "FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'").toString(),
              "1000.00=1000.00+0.00, 560.00");

    move("CO0101");
    EXPECT_EQ(shares(), "CO0101 1260.00");
    EXPECT_EQ(ledger(), "CO0101 1260.00");
    EXPECT_EQ(statement(), "1260.00 of 1260.00");
    EXPECT_EQ(slipAccounts("PH1"), "CO0101/CO0101 CO0101");
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'").toInt(), 0);
    EXPECT_EQ(db.Scalar("SELECT isMultiple FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toInt(), 0);

    // On a bill already shared, the slip's charges leave the account that carried them for the
    // new one: HMO001 has 1,000.00 of the bill, and takes the slip too; moved to the patient,
    // the slip leaves HMO001 its 1,000.00 and the patient owes 560.00.
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account1Amount, HospBill1, ProfFee1) "
           "VALUES ('26001', 'CO0101', 'HMO001', 1000, 1000, 0)");
    move("HMO001");
    EXPECT_EQ(shares(), "CO0101 -300.00, HMO001 1560.00");
    move("100001");
    EXPECT_EQ(shares(), "CO0101 -300.00, HMO001 1000.00, 100001 560.00");
    EXPECT_EQ(ledger(), "100001 560.00, CO0101 -300.00, HMO001 1000.00");
}

// A slip moved away from the account that carries it and back gives the first partition
// again, row for row: 26001 charges 1,560.00 (the laboratory's 1,000.00 and slip PH1's
// 560.00), HMO001 has 1,000.00 of it and carries the slip, CO0101 the rest (560.00). Moved to
// the patient, HMO001 keeps 440.00, the patient 560.00 and CO0101 its 560.00; moved back,
// all is as it was.
TEST_F(ChargeSlips, ASlipMovedAwayAndBackGivesTheFirstPartitionAgain) {
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('26001', '100001', 'LB7', 'LB', 'LB001', 1, 1000, 'D', '01/06/2026');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5,
    PrimaryAccountAmount, Account1Amount, Account2Amount, HospBillPrimary, HospBill1, HospBill2, ProfFeePrimary, ProfFee1, ProfFee2)
    VALUES ('26001', 'CO0101', 'HMO001', '', '', '', '', 560, 1000, 0, 560, 1000, 0, 0, 0, 0);
UPDATE Inventory..tbInvStockCard SET AccountNum = 'HMO001' WHERE RefNum = 'PH1';
UPDATE Billing..tbBillDailyBill SET AccountNum = 'HMO001' WHERE RefNum = 'PH1';
)");
    const QString first = partitionRow();
    const auto move = [&](const char* account) {
        frmUpdateStockcardAccountNum& w = loaded("PH1");
        w.txtAccount[0]->setText(account);
        scripted->pushAnswer(vbYes);
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    };
    move("100001");
    EXPECT_EQ(partitionRow(), "CO0101|HMO001|100001||||560|440|560|560|440|560|0|0|0");
    move("HMO001");
    EXPECT_EQ(partitionRow(), first);
}

// A slip moved off a place in each form the row may be stored in gives the new account the
// slip's charges and takes them off the old place's part of the hospital bill, its part of the
// fees untouched; moved back, the first row again. 26001 of CO0101 charges the fees of D001
// 2,500.00 and D002 1,500.00 and, on the hospital bill, a laboratory line and slip PS8 of
// 800.00, which MED001 (place 1) carries; the slip goes to CO0102 and back. The share rule's
// parts "hospital/fees", primary first, worked by hand, and the row stored once the slip is out:
struct SlipOffAPlace {
    const char* name;
    const char* laboratory;  // the laboratory line: the hospital bill is it and the slip's 800.00
    const char* place;       // MED001's Account1Amount, HospBill1, ProfFee1 as stored
    const char* first;
    const char* out;
    const char* outRow;  // the partition row stored with the slip on CO0102
};

const SlipOffAPlace kSlipOffAPlace[] = {
    // Its parts stored: 1,000.00 of the hospital bill, 2,000.00 of the fees.
    {"Split", "200", "3000, 1000, 2000", "CO0101 0.00/2000.00, MED001 1000.00/2000.00",
     "CO0101 0.00/2000.00, MED001 200.00/2000.00, CO0102 800.00/0.00", "CO0101|MED001|CO0102||||2000|2200|800|0|200|800|2000|2000|0"},
    // A whole 1,000.00 within the hospital bill of 3,000.00 stays a whole, less the slip.
    {"WholeBelowTheHospitalBill", "2200", "1000, NULL, NULL", "CO0101 2000.00/4000.00, MED001 1000.00/0.00",
     "CO0101 2000.00/4000.00, MED001 200.00/0.00, CO0102 800.00/0.00", "CO0101|MED001|CO0102||||6000|200|800|2000||800|4000||0"},
    // A whole 3,000.00 above the hospital bill of 1,000.00 reaches 2,000.00 into the fees. The
    // rule reads a whole on the hospital bill first, up to what the places before it left: a
    // whole of 2,200.00 in place 1 would read 1,000.00/1,200.00 and leave CO0102 nothing, so
    // the whole is served after CO0102, the two places swapped, and reads 200.00/2,000.00.
    {"WholeAboveTheHospitalBill", "200", "3000, NULL, NULL", "CO0101 0.00/2000.00, MED001 1000.00/2000.00",
     "CO0101 0.00/2000.00, CO0102 800.00/0.00, MED001 200.00/2000.00", "CO0101|CO0102|MED001||||2000|800|2200|0|800||2000|0|"},
};

class SlipsOffAPlace : public ChargeSlips, public ::testing::WithParamInterface<SlipOffAPlace> {};

TEST_P(SlipsOffAPlace, TheSlipsChargesMoveWithItAndBack) {
    const SlipOffAPlace& c = GetParam();
    db.Run(QStringLiteral(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('MED001', 'MEDICAL BENEFIT', 'C', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0102', 'LIPA FOODS', 'C', 'A');
DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'PH1';
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES
    ('26001', 'PH003', 1, 800, 'PS8', 'PHARMACY', 'MED001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate, AccountNum) VALUES
    ('26001', '100001', 'PS8', 'PH', 'PH003', 1, 800, 'D', '01/06/2026', 'MED001'),
    ('26001', '100001', 'LB7', 'LB', 'LB001', 1, %1, 'D', '01/06/2026', NULL),
    ('26001', '100001', NULL, 'MD', 'D001', 1, 2500, 'P', '01/06/2026', NULL),
    ('26001', '100001', NULL, 'MD', 'D002', 1, 1500, 'P', '01/07/2026', NULL);
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5,
    Account1Amount, HospBill1, ProfFee1, Account2Amount, HospBill2, ProfFee2) VALUES ('26001', 'CO0101', 'MED001', '', '', '', '', %2, 0, 0, 0);
)")
               .arg(c.laboratory, c.place));
    db.Run("Billing..sp_VELK_StorePrimaryShare '26001'");
    const auto parts = [&] {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadPartitionShares '26001'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("HospBill"), "0.00") + "/" +
                       vb::Format(rs.Fields("ProfFee"), "0.00");
        return out.join(", ");
    };
    const QString firstRow = partitionRow();
    EXPECT_EQ(parts(), c.first);

    db.Run("Billing..VELK_UpdateChargeslipAccount 'PS8', 'CO0102'");
    EXPECT_EQ(parts(), c.out) << "moved out";
    EXPECT_EQ(partitionRow(), c.outRow) << "moved out";
    EXPECT_EQ(slipAccounts("PS8"), "CO0102/CO0102 CO0102");

    db.Run("Billing..VELK_UpdateChargeslipAccount 'PS8', 'MED001'");
    EXPECT_EQ(parts(), c.first) << "moved back";
    EXPECT_EQ(partitionRow(), firstRow) << "moved back";
}

INSTANTIATE_TEST_SUITE_P(StoredForms, SlipsOffAPlace, ::testing::ValuesIn(kSlipOffAPlace),
                         [](const auto& info) { return std::string(info.param.name); });

// A slip's move is the partition's arithmetic in every stored form: the account it goes to gains
// exactly the slip's net, the one it leaves loses it, no part goes below zero, and moving it
// back gives the first figures. 26001 of CO0101 (the primary) charges the fees of D001 2,500.00
// and D002 1,500.00 and, on the hospital bill, a laboratory line and slip PS8 (its lines: a
// charge of 800.00, and a return where one is given). The share rule's parts
// "hospital/fees", primary first, worked by hand; a refusal names the account whose part would
// go below zero, and nothing is written.
struct SlipMoveCase {
    const char* name;
    const char* laboratory;  // the laboratory line's amount
    const char* slipReturn;  // a return on the slip (a negative charge line), or ""
    const char* carrier;     // the account PS8 is charged to
    const char* row;         // the partition's further places: "Account, Amount, HospBill, ProfFee" each, joined by ";"
    const char* to;          // where the slip goes
    const char* first;
    const char* out;         // empty: refused
    const char* refusal;     // the start of the refusal
};

const SlipMoveCase kSlipMoves[] = {
    // A whole above the hospital bill in another place than the slip's: it gives the slip the
    // hospital bill it takes from the primary and takes the fees instead; CO0101 loses 800.00
    // of its 2,000.00, MED001 keeps its 3,000.00.
    {"PastAWholeAboveTheHospitalBill", "200", "", "CO0101", "MED001, 3000, NULL, NULL", "CO0102",
     "CO0101 0.00/2000.00, MED001 1000.00/2000.00", "CO0101 0.00/1200.00, CO0102 800.00/0.00, MED001 200.00/2800.00", ""},
    // Onto the whole's own place: MED001 owes 3,800.00, CO0101 800.00 less.
    {"IntoAWholeAboveTheHospitalBill", "200", "", "CO0101", "MED001, 3000, NULL, NULL", "MED001",
     "CO0101 0.00/2000.00, MED001 1000.00/2000.00", "CO0101 0.00/1200.00, MED001 1000.00/2800.00", ""},
    // A whole below the hospital bill in another place: the primary gives the slip from its own
    // part of the hospital bill.
    {"PastAWholeBelowTheHospitalBill", "2200", "", "CO0101", "MED001, 1000, NULL, NULL", "CO0102",
     "CO0101 2000.00/4000.00, MED001 1000.00/0.00", "CO0101 1200.00/4000.00, MED001 1000.00/0.00, CO0102 800.00/0.00", ""},
    // A return netting the slip to -700.00: the account it leaves gains 700.00, the one it goes
    // to, holding 1,000.00 of the hospital bill, 700.00 less.
    {"AReturnOntoAShareThatHoldsIt", "2200", "-1500", "MED001", "MED001, 200, 200, 0;CO0102, 1000, 1000, 0", "CO0102",
     "CO0101 300.00/4000.00, MED001 200.00/0.00, CO0102 1000.00/0.00",
     "CO0101 300.00/4000.00, MED001 900.00/0.00, CO0102 300.00/0.00", ""},
    // The same return onto a whole of 3,000.00: 700.00 of it goes.
    {"AReturnOntoAWhole", "2200", "-1500", "MED001", "MED001, 200, 200, 0;CO0102, 3000, NULL, NULL", "CO0102",
     "CO0101 0.00/2300.00, MED001 200.00/0.00, CO0102 1300.00/1700.00",
     "CO0101 0.00/2300.00, MED001 900.00/0.00, CO0102 600.00/1700.00", ""},
    // Onto an account that holds nothing of the hospital bill, it would go below zero.
    {"AReturnOntoAnAccountWithoutAShare", "2200", "-1500", "MED001", "MED001, 1000, 1000, 0", "CO0102",
     "CO0101 500.00/4000.00, MED001 1000.00/0.00", "",
     "Charge slip PS8 was not moved: its returns on 26001 pass its charges by 700.00, more than CO0102's share of the hospital "
     "bill (0.00), which would go below zero."},
    // Off the primary, which holds none of the hospital bill and no whole to give it: refused
    // naming the primary.
    {"OffAPrimaryWithoutTheHospitalBill", "200", "", "CO0101", "MED001, 3000, 1000, 2000", "CO0102",
     "CO0101 0.00/2000.00, MED001 1000.00/2000.00", "",
     "Charge slip PS8 was not moved: its charges on 26001 (800.00) are more than CO0101, the primary account, has of the "
     "hospital bill above the deductions, discounts and returns it carries (0.00)"},
};

class SlipMoves : public ChargeSlips, public ::testing::WithParamInterface<SlipMoveCase> {};

TEST_P(SlipMoves, TheNewAccountGainsTheSlipsNetAndBackGivesTheFirstFigures) {
    const SlipMoveCase& c = GetParam();
    QStringList places;
    QStringList columns;
    int n = 0;
    for (const QString& place : QString(c.row).split(';')) {
        ++n;
        columns << QString("Account%1, Account%1Amount, HospBill%1, ProfFee%1").arg(n);
        const QStringList v = place.split(", ");
        places << "'" + v[0] + "', " + v[1] + ", " + v[2] + ", " + v[3];
    }
    db.Run(QStringLiteral(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('MED001', 'MEDICAL BENEFIT', 'C', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0102', 'LIPA FOODS', 'C', 'A');
DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'PH1';
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES
    ('26001', 'PH003', 1, 800, 'PS8', 'PHARMACY', '%2');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate, AccountNum) VALUES
    ('26001', '100001', 'PS8', 'PH', 'PH003', 1, 800, 'D', '01/06/2026', '%2'),
    ('26001', '100001', 'LB7', 'LB', 'LB001', 1, %1, 'D', '01/06/2026', NULL),
    ('26001', '100001', NULL, 'MD', 'D001', 1, 2500, 'P', '01/06/2026', NULL),
    ('26001', '100001', NULL, 'MD', 'D002', 1, 1500, 'P', '01/07/2026', NULL);
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, %3) VALUES ('26001', 'CO0101', %4);
)")
               .arg(c.laboratory, c.carrier, columns.join(", "), places.join(", ")));
    if (*c.slipReturn)
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
                       "TransDate, AccountNum) VALUES ('26001', '100001', 'PS8', 'PH', 'PH003', -1, %1, 'D', '01/07/2026', '%2')")
                   .arg(c.slipReturn, c.carrier));
    db.Run("Billing..sp_VELK_StorePrimaryShare '26001'");
    const auto parts = [&] {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadPartitionShares '26001'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("HospBill"), "0.00") + "/" +
                       vb::Format(rs.Fields("ProfFee"), "0.00");
        return out.join(", ");
    };
    const auto owed = [&] {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("Amount"), "0.00");
        out.sort();
        return out.join(", ");
    };
    const QString firstRow = partitionRow();
    const QString firstOwed = owed();
    const QString firstRows = BillRows(db.server(), "26001");
    ASSERT_EQ(parts(), c.first);

    try {
        db.Run(QString("Billing..VELK_UpdateChargeslipAccount 'PS8', '%1'").arg(c.to));
        EXPECT_STREQ("", c.refusal) << "moved";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        EXPECT_NE(*c.refusal, '\0') << e.what();
        EXPECT_EQ(BillRows(db.server(), "26001"), firstRows) << "nothing written";
        EXPECT_EQ(partitionRow(), firstRow);
        return;
    }
    EXPECT_EQ(parts(), c.out) << "moved out";
    // Every account but the two keeps what it owed; the parts add up to the bill.
    Recordset sums = db.Execute("SELECT Sum(HospitalAmount) + Sum(FeeAmount) AS Bill FROM Billing..vwVelkLedgerLines WHERE IDNum = '26001'");
    Currency total;
    for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"); !rs.Eof(); rs.MoveNext())
        total += vb::CCur(rs.Fields("Amount"));
    EXPECT_EQ(total, vb::CCur(sums.Fields("Bill")));

    db.Run(QString("Billing..VELK_UpdateChargeslipAccount 'PS8', '%1'").arg(c.carrier));
    EXPECT_EQ(parts(), c.first) << "moved back";
    EXPECT_EQ(owed(), firstOwed) << "moved back";
    // Each account in its first place again, a whole stored whole (a place the slip opened is
    // left empty, its figures 0.00).
    EXPECT_EQ(partitionRow().section('|', 0, 5), firstRow.section('|', 0, 5)) << "moved back";
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001' AND HospBill1 IS NULL").toInt(),
              QString(c.row).section(';', 0, 0).endsWith("NULL, NULL") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(StoredForms, SlipMoves, ::testing::ValuesIn(kSlipMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// A slip charged on two bills: another copy's change of the second one since the look-up
// refuses the move, though the first is as it was read; nothing is written and the other copy's
// split stands. Looked up again, the slip moves and both bills' change numbers move with it.
TEST_F(ChargeSlips, AMoveIsRefusedWhenAnyBillOfTheSlipChanged) {
    db.Run(R"(
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES
    ('26001', 'PH001', 1, 6, 'PH7', 'PHARMACY', 'CO0101'),
    ('P0000102', 'PH001', 2, 12, 'PH7', 'PHARMACY', 'CO0101');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum) VALUES
    ('26001', '100001', 'PH7', 'PH', 'PH001', 1, 6, 'D', 'CO0101');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum) VALUES
    ('P0000102', '100001', 'PH7', 'PH', 'PH001', 2, 12, 'D', 'CO0101');
)");
    frmUpdateStockcardAccountNum& w = loaded("PH7");
    // Another copy's departmental window stores a split, its save moving the bill's change number.
    db.Run("EXEC Billing..sp_VELK_MoveBillVersion 'P0000102' "
           "EXEC Billing..sp_BILLING_SaveHMO 'P0000102', 'PH', 'PH001', 'PH001', 12, 0, 12, 0, 0, 'D', 'H', 0, '2'");
    const QString first = BillRows(db.server(), "26001");
    const QString theirs = BillRows(db.server(), "P0000102");
    w.txtAccount[0]->setText("HMO001");
    ASSERT_TRUE(w.txtAccount_Validate());
    scripted->pushAnswer(vbYes);
    w.cmdOK_Click();
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Another user has moved charge slip PH7 or changed its bill's account or partition"))
        << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(slipAccounts("PH7"), "CO0101/CO0101 CO0101");
    EXPECT_EQ(BillRows(db.server(), "26001"), first);
    EXPECT_EQ(BillRows(db.server(), "P0000102"), theirs);

    const qint64 second = StoredBillVersion(db.server(), "P0000102");
    frmUpdateStockcardAccountNum& again = loaded("PH7");
    again.txtAccount[0]->setText("HMO001");
    ASSERT_TRUE(again.txtAccount_Validate());
    scripted->pushAnswer(vbYes);
    again.cmdOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    EXPECT_EQ(slipAccounts("PH7"), "HMO001/HMO001 HMO001");
    EXPECT_GT(StoredBillVersion(db.server(), "26001"), 0);
    EXPECT_GT(StoredBillVersion(db.server(), "P0000102"), second);
    EXPECT_EQ(db.Scalar("SELECT IsNull(Sum(HMO), 0) FROM Billing..tbBillHMOCharges WHERE IDNum = 'P0000102'").toDouble(), 0.0)
        << "the slip's lines leave the account with their split: no other line of the item stays with it";
}

// A move is refused, in a sentence naming the account, only where a rule refuses it; nothing
// is written.
TEST_F(ChargeSlips, AMoveIsRefusedOnlyWhereARuleRefusesIt) {
    const struct {
        const char* what;
        const char* account;
        std::function<void(ChargeSlips&)> meanwhile;  // another copy's work after the look-up
        const char* refusal;
        std::function<void(ChargeSlips&)> first = nullptr;  // the bill as it stands before the look-up
    } cases[] = {
        {"an account that does not exist", "NOSUCH", nullptr, "Account NOSUCH does not exist: charge slip PH1 was not moved."},
        {"another copy moved the slip", "HMO001",
         [](ChargeSlips& t) { t.run("Billing..VELK_UpdateChargeslipAccount 'PH1', '100001'"); },
         "Another user has moved charge slip PH1 or changed its bill's account or partition since this window read it: it was not "
         "moved to HMO001.\r\nPlease look the slip up again."},
        {"another copy changed the bill's account", "HMO001",
         [](ChargeSlips& t) { t.run("Billing..sp_VELK_UpdateAccountNum '26001', 'HMO001', 'E042'"); },
         "Another user has moved charge slip PH1 or changed its bill's account or partition since this window read it: it was not "
         "moved to HMO001.\r\nPlease look the slip up again."},
        {"no place left in the partition", "HMO001", nullptr,
         "The partition of 26001 has no place left for HMO001: charge slip PH1 stays on CO0101.\n\nNothing was saved.",
         [](ChargeSlips& t) {
             t.run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, "
                      "Account5) VALUES ('26001', 'CO0101', 'A1', 'A2', 'A3', 'A4', 'A5')");
         }},
        // HMO001 carries the slip (560.00) with a share of 100.00: cut at zero, 460.00 would pass
        // from CO0101 to the patient, and moved back HMO001 would have 560.00.
        {"the carrying account's share is smaller than the slip", "100001", nullptr,
         "Charge slip PH1 was not moved: its charges on 26001 (560.00) are more than HMO001's share of the hospital bill "
         "(100.00), which would be cut at zero and the rest taken from the primary account.\r\nPlease give HMO001 at least the "
         "slip's charges in the bill's partition first.\n\nNothing was saved.",
         [](ChargeSlips& t) {
             t.run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, "
                      "Account1Amount, HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) "
                      "VALUES ('26001', 'CO0101', 'HMO001', 460, 100, 460, 100, 0, 0)");
             t.run("UPDATE Inventory..tbInvStockCard SET AccountNum = 'HMO001' WHERE RefNum = 'PH1'");
             t.run("UPDATE Billing..tbBillDailyBill SET AccountNum = 'HMO001' WHERE RefNum = 'PH1'");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.first) c.first(*this);
        frmUpdateStockcardAccountNum& w = loaded("PH1");
        if (c.meanwhile) c.meanwhile(*this);
        const QString rowBefore = partitionRow();
        const QString before = slipAccounts("PH1");
        const QVariant partition = db.Scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster");
        w.txtAccount[0]->setText(c.account);
        scripted->pushAnswer(vbYes);
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), c.refusal);
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(slipAccounts("PH1"), before);
        EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster"), partition);
        EXPECT_EQ(partitionRow(), rowBefore);
        EXPECT_EQ(remarks(), "Login;");
        // Each case from the fixture's state.
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
        db.Run("UPDATE Inventory..tbInvStockCard SET AccountNum = 'CO0101' WHERE RefNum = 'PH1'");
        db.Run("UPDATE Billing..tbBillDailyBill SET AccountNum = 'CO0101' WHERE RefNum = 'PH1'");
        db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum = '26001'");
        db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum = '26001'");
    }
    // An empty account, sent by another caller than the window (which asks for a code first).
    try {
        db.Run("Billing..VELK_UpdateChargeslipAccount 'PH1', ''");
        ADD_FAILURE() << "an empty account was taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Charge slip PH1 was not moved: no account was given to charge it to."), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(slipAccounts("PH1"), "CO0101/CO0101 CO0101");
}

TEST_F(ChargeSlips, AFailedMoveIsShownAndTheWindowKeepsItsBoxes) {
    db.Define("Billing", "CREATE PROCEDURE VELK_UpdateChargeslipAccount @RefNum varchar(20), @AccountNum varchar(20), "
                         "@Stamp varchar(8000) = NULL AS BEGIN "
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
