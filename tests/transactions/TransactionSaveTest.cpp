// Saving the lines: the checks before, the statements of each kind of line, one
// transaction with the charge-slip number and the receivable's refresh, and the
// doctor-line deletion.
#include "TransactionTestSupport.h"
#include "support/AmountFigures.h"

#include "shell/MoneyFigures.h"

#include "platform/vb/Vb.h"

#include <QDateEdit>

#include <functional>

#include <sqlite3.h>

namespace ar::test {
namespace {

// Fills charge lines in a loaded window, saves them, and compares both the statements sent and the
// rows left in the database. Some tests call CheckLines and then SaveLines to look at one step;
// others go through the handler of button 0, which adds the messages. The log is cleared after the
// load and just before the step under test, so that sentLike finds that step's statements alone.
// The two charges seeded here, 550 and 480, are the 1,030.00 that admission 26001 owes, and later
// figures depend on that sum. The doctor-line tests further down extend the same data and use
// button 3.
class TransactionSave : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum)
    VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', 2, 550, '03/01/2026', 'D', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr)
    VALUES ('26001', '100001', 'C14AR', 'XR', 'XR001', 1, 480, '03/01/2026', 'D');
)");
        db.ClearLog();
    }

    // A statement that fails with `message` whenever `when` holds for a new charge line.
    void refuseInserts(const QString& when, const QString& message) {
        // RAISE(ABORT) undoes the failing statement but leaves the transaction open with its
        // earlier rows. Those rows disappear only if the code under test rolls back, which is what
        // the tests want to see. The message sits in a quoted SQL literal, so it must not hold an
        // apostrophe.
        const QByteArray sql = QString("CREATE TRIGGER Billing.trRefuse BEFORE INSERT ON tbBillDailyBill WHEN %1 "
                                       "BEGIN SELECT RAISE(ABORT, '%2'); END")
                                   .arg(when, message)
                                   .toUtf8();
        char* error = nullptr;
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

    // Builds the expected statement by quoting each value as it stands, with nothing escaped. An
    // expected value must therefore already carry doubled apostrophes, and an empty one becomes
    // ''.
    static QString posting(const QStringList& values) {
        QStringList quoted;
        for (const QString& v : values) quoted << "'" + v + "'";
        return "BILLING..sp_VELK_SaveCharges " + quoted.join(',');
    }
};

// The values are in the order of the procedure's parameters. `prepare` runs on the loaded window,
// so it can change boxes and dates as well as lines.
struct PostingCase {
    const char* name;
    const char* admission;
    const char* formType;
    std::function<void(frmTransactionEntry&)> prepare;
    QStringList values;
};

// Compares the whole statement, so a value in the wrong place fails too. The 8th value is the
// amount, negated in a correction (200.00 becomes -200) and kept as typed in an entry. The 11th is
// D, C or P by kind of line, and the 12th is AJ or AR followed by the Dept. Code. The 14th is the
// account: for C12AR it comes from the posted line, for C14AR, which has none, from the header.
TEST_F(TransactionSave, PostsEachKindOfLineWithItsNineteenValues) {
    // Captures by value because the returned function outlives this call. The pointers stay good
    // since they point to string literals.
    const auto lineOf = [](const char* dept, const char* item, const char* doc, const char* qty, const char* amount) {
        return [=](frmTransactionEntry& w) { line(w.Lines(), 1, dept, item, doc, qty, amount); };
    };
    const PostingCase cases[] = {
        {"correction: negated, adjustment code, the reversed line's account", "26001", "Transaction Correction Entry",
         lineOf("LB", "LB001", "C12AR", "2", "200.00"),
         {"I", "26001", "100001", "C12AR", "LB", "LB001", "2", "-200", "E042", "301", "D", "AJLB", "", "HMO001", "", "", "", "", ""}},
        {"correction of a line without an account: the account box", "26001", "Transaction Correction Entry",
         lineOf("XR", "XR001", "C14AR", "1", "480.00"),
         {"I", "26001", "100001", "C14AR", "XR", "XR001", "1", "-480", "E042", "301", "D", "AJXR", "", "CO0101", "", "", "", "", ""}},
        {"entry", "26001", "Transaction Entry", lineOf("LB", "LB001", "D100", "2", "200.00"),
         {"I", "26001", "100001", "D100", "LB", "LB001", "2", "200.00", "E042", "301", "D", "ARLB", "", "CO0101", "", "", "", "", ""}},
        {"empty account box: the hospital number", "26001", "Transaction Entry",
         [](frmTransactionEntry& w) {
             line(w.Lines(), 1, "RM", "", "D7", "1", "1500.00");
             // Blanks count as an empty account, so the 14th value falls back to hospital number
             // 100001.
             w.txtAccount[0]->setText("  ");
         },
         {"I", "26001", "100001", "D7", "RM", "", "1", "1500.00", "E042", "301", "D", "ARRM", "", "100001", "", "", "", "", ""}},
        {"company line: the company's account", "26001", "Transaction Entry",
         [this](frmTransactionEntry& w) {
             // The company is an account of the bill, as the line's account picker offers it.
             db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) "
                    "VALUES ('26001', 'CO0101', 'HMO001', 0, 0)");
             line(w.Lines(), 1, "CP", "", "D8", "1", "3000.00");
             w.Lines().SetText(1, colAccountNum, "HMO001");
         },
         {"I", "26001", "100001", "D8", "CP", "", "1", "3000.00", "E042", "301", "C", "ARCP", "", "HMO001", "", "", "", "", ""}},
        {"doctor's line of amount 0", "26001", "Transaction Entry", lineOf("MD", "D001", "20", "", "0"),
         {"I", "26001", "100001", "20", "MD", "D001", "", "0", "E042", "301", "P", "ARMD", "", "CO0101", "", "", "", "", ""}},
        {"receivable disbursement", "26001", "Transaction Entry",
         [](frmTransactionEntry& w) {
             // On an FP line the tick fills the 17th value with AR and the 18th with the date from
             // dtpManualOR.
             line(w.Lines(), 1, "FP", "", "D9", "1", "800.00");
             w.chkARDisburse->setChecked(true);
             w.dtpManualOR->setDate(QDate(2026, 12, 1));
         },
         {"I", "26001", "100001", "D9", "FP", "", "1", "800.00", "E042", "301", "D", "ARFP", "", "CO0101", "", "", "AR", "12/01/2026", ""}},
        {"disbursement ticked on another line without the manual flag", "26001", "Transaction Entry",
         [](frmTransactionEntry& w) {
             // The same tick on an LB line leaves the 17th and 18th values empty: the kind of line
             // matters, not just the box.
             line(w.Lines(), 1, "LB", "LB001", "D10", "1", "275.00");
             w.chkARDisburse->setChecked(true);
         },
         {"I", "26001", "100001", "D10", "LB", "LB001", "1", "275.00", "E042", "301", "D", "ARLB", "", "CO0101", "", "", "", "", ""}},
        {"manual receipt date, out-patient, escaped values", "P0000102", "Transaction Entry",
         [](frmTransactionEntry& w) {
             // Each apostrophe must reach the server doubled, as in D''11, or it would end the
             // quoted value early. The receipt date goes to the 19th value, apart from the
             // disbursement date in the 18th.
             line(w.Lines(), 1, "RM", "O'X", "D'11", "1", "10.00");
             w.chkManualOR->setChecked(true);
             w.dtpORDate->setDate(QDate(2026, 11, 30));
         },
         {"O", "P0000102", "100001", "D''11", "RM", "O''X", "1", "10.00", "E042", "OPD", "D", "ARRM", "", "CO0101", "", "", "", "", "11/30/2026"}},
    };
    for (const PostingCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmTransactionEntry& w = load(c.admission, "100001", c.formType);
        c.prepare(w);
        // Loading and preparing may send statements of their own, which must not be counted as
        // part of the save.
        db.ClearLog();
        ASSERT_TRUE(w.CheckLines()) << messageTexts().join('|').toStdString();
        EXPECT_EQ(w.SaveLines(), 1);
        EXPECT_EQ(sentLike("BILLING..sp_VELK_SaveCharges"), QStringList{posting(c.values)});
        // Sent once for the admission and the line's Dept. Code, so that discounts worked out on
        // the old charges do not outlive them.
        EXPECT_EQ(sentLike("Billing..sp_BILLING_DeleteExistingDiscountDetails"),
                  QStringList{"Billing..sp_BILLING_DeleteExistingDiscountDetails '" + QString(c.admission) + "','" +
                              w.Lines().Text(1, colDeptCode) + "'"});
    }
}

TEST_F(TransactionSave, OneTransactionWithOneSlipNumberAndTheStoredStatus) {
    gAccountStatus = "2";   // another admission's, left by the ledger
    // A discount on LB, one of the departments saved below, so it has to be gone afterwards.
    db.Run("INSERT INTO Billing..tbBillDiscountDetails (IDNum, DiscountCode, RevenueID, Amount) VALUES ('26001', 'SC', 'LB', 50)");
    frmTransactionEntry& w = load("26001");
    ChargeLineGrid& g = w.Lines();
    line(g, 1, "LB", "LB001", "", "1", "275.00");
    line(g, 2, "XR", "XR001", "OWN-1", "1", "480.00");
    line(g, 4, "RM", "", " ", "1", "1500.00");
    db.ClearLog();
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "Data has been successfully saved!");
    EXPECT_EQ(scripted->lastMessage().title, "Notification");
    const QStringList postings = sentLike("BILLING..sp_VELK_SaveCharges");
    ASSERT_EQ(postings.size(), 3);
    EXPECT_TRUE(postings[0].startsWith("BILLING..sp_VELK_SaveCharges 'I','26001','100001','C1AR','LB'"));
    EXPECT_TRUE(postings[1].startsWith("BILLING..sp_VELK_SaveCharges 'I','26001','100001','OWN-1','XR'"));
    EXPECT_TRUE(postings[2].startsWith("BILLING..sp_VELK_SaveCharges 'I','26001','100001','C1AR','RM'"));
    // Sent once for the three lines, with the status 1 stored for this admission and not the 2
    // held in the global.
    EXPECT_EQ(sentLike("Billing..spVelk_UpdateReceivableInfo"), QStringList{"Billing..spVelk_UpdateReceivableInfo '26001','1','E042'"});
    // The counter moves by one although two lines took the number.
    EXPECT_EQ(db.Scalar("SELECT LastChargeSlipNumber FROM Billing..tbBillChargeSlip").toInt(), 1);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'C1AR'"), 2);
    EXPECT_EQ(db.Count("Billing..tbBillDiscountDetails WHERE IDNum = '26001'"), 0);
    EXPECT_EQ(db.Scalar("SELECT UserID FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "E042");
    // Read back from the table, since a wrong status in the refresh would overwrite the
    // admission's own.
    EXPECT_EQ(db.Scalar("SELECT AccountStatus FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "1");
}

// The first line is accepted and the second refused, so an unchanged row count proves that the
// first posting was rolled back with it.
TEST_F(TransactionSave, AFailingPostingLeavesNothingAndKeepsTheWindow) {
    refuseInserts("NEW.ItemID = 'XR001'", "The posting was refused by the server.");
    frmTransactionEntry& w = load("26001");
    line(w.Lines(), 1, "LB", "LB001", "", "1", "275.00");
    line(w.Lines(), 2, "XR", "XR001", "", "1", "480.00");
    const int before = db.Count("Billing..tbBillDailyBill");
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "The posting was refused by the server.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), before);
    // The slip number is taken in the same transaction, so a failed save does not use one up.
    EXPECT_EQ(db.Count("Billing..tbBillChargeSlip WHERE LastChargeSlipNumber > 0"), 0);
    // The typed lines stay in the window and can be saved again without retyping.
    EXPECT_EQ(w.Lines().Text(2, colItemCode), "XR001");
    EXPECT_TRUE(sentLike("Billing..spVelk_UpdateReceivableInfo").isEmpty());
}

// Admission 26001 owes 1,030.00: a line of money's top figure fits the line but not the
// account's ledger after it; the top less what is owed fills the ledger exactly and is saved;
// a line one centavo past money's range is refused as a line. Refused before anything is
// written, in a sentence, never as the server's overflow.
TEST_F(TransactionSave, ALinePastMoneysRangeOnTheLineOrTheAccountIsRefusedBeforeAnyWrite) {
    // `said` is compared as a beginning and `written` is the number of rows the save must add.
    struct Case {
        const char* what;
        const char* amount;
        const char* said;  // the start of the message
        int written;
    };
    // 922,337,203,685,477.58 plus the 1,030.00 owed gives the 922,337,203,686,507.58 of the first
    // message. Taking 1,030.00 off the top gives 922,337,203,684,447.58, the largest line that
    // still fits. That row has to come last: it is the one that writes, and after it the account
    // has no room left.
    const Case cases[] = {
        {"the top on an account owing 1,030.00", "922337203685477.58",
         "The ledger of admission 26001, its lines' amounts added up, would come to 922,337,203,686,507.58, more than the largest "
         "amount money holds (922,337,203,685,477.58). Nothing was saved.",
         0},
        {"one centavo above the top", "922337203685477.59", "The Amount of line 1 cannot be more than 922,337,203,685,477.58!", 0},
        {"what fills the account to the top", "922337203684447.58", "Data has been successfully saved!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmTransactionEntry& w = load("26001");
        line(w.Lines(), 1, "LB", "LB001", "", "1", c.amount);
        const int before = db.Count("Billing..tbBillDailyBill");
        scripted->clearMessages();
        w.cmdOptions_Click(0);
        EXPECT_TRUE(scripted->lastMessage().text.startsWith(c.said)) << scripted->lastMessage().text.toStdString();
        EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), before + c.written);
        // Removes the window so that the next load builds a new one, without this row's lines. `w`
        // must not be used after this.
        delete frmTransactionEntry::existing();
    }
    // The account's ledger still adds up: its bill opens.
    EXPECT_EQ(vb::CStr(db.Scalar("SELECT Billing.dbo.fn_VELK_BillPart('26001', 'I', 'H')")), "922337203685477.58");
}

// A correction writes back, negated, the amount its line shows, every digit of it; at the
// top figure the ledger, its lines added up, is past what money holds and is refused in the
// window's sentence before anything is written; a line past the top, whatever its length,
// is refused naming the line.
TEST_F(TransactionSave, ACorrectionWritesTheAmountItShowsNegated) {
    using namespace figures;
    const QString pastTop = QStringLiteral("The Amount of line 1 cannot be more than 922,337,203,685,477.58!");
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, "-" + kLargeWritten, {}},
        // Taken back, it takes its amount off the ledger: it is no more added to it, so the
        // ledger it left past the range is mended.
        {"money's top figure, posted and taken back", kTop, {}, "-922337203685477.58", {}},
        {"one centavo past it", kAboveTop, {}, {}, pastTop},
        {"31 digits", k31Digits, {}, {}, pastTop},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        // Removes the seeded C12AR and the charge and correction of the case before, which leaves
        // the 480 of C14AR. With the top figure posted the ledger is 480 past the range, and
        // taking that figure back brings it down to 480 again.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum IN ('C12AR', 'C20AR')");
        // A correction needs a posted charge to refer to. A figure that fits money is posted as
        // typed, less its commas; one that does not fit could not be stored, so 1 stands in the
        // table while the line still shows the typed figure.
        const QString posted = FitsMoney(MoneyFigures::UnitsOfText(c.typed)) ? QString(c.typed).remove(',') : QStringLiteral("1");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
               "VALUES ('26001', '100001', 'C20AR', 'LB', 'LB001', 1, " + posted + ", '03/01/2026', 'D')");
        scripted->clearMessages();
        frmTransactionEntry& w = load("26001", "100001", "Transaction Correction Entry");
        line(w.Lines(), 1, "LB", "LB001", "C20AR", "1", c.typed);
        // When the check refuses, nothing is saved: `written` stays unset and the refusal is found
        // among the messages.
        if (w.CheckLines()) w.SaveLines();
        FigureOutcome out;
        out.told = messageTexts();
        // The charge and its correction share the number C20AR, so the sign picks out the row the
        // correction wrote.
        Recordset rs = db.Execute("SELECT Amount FROM Billing..tbBillDailyBill WHERE RefNum = 'C20AR' AND Amount < 0");
        if (!rs.Eof()) out.written = vb::CStr(rs.Fields("Amount"));
        delete frmTransactionEntry::existing();
        return out;
    });
}

// A quantity is saved as the number the rule read in its cell, in either mode: "1,500" is a
// quantity of 1500, not a text the server cannot read ("Error converting data type varchar
// to float."), and the row is written.
TEST_F(TransactionSave, TheQuantitySavedIsTheNumberTheRuleRead) {
    // Raised from 2 because a correction may not take back more units than were posted, and 1,500
    // has to be within the limit.
    db.Run("UPDATE Billing..tbBillDailyBill SET Quantity = 2000 WHERE RefNum = 'C12AR'");
    for (const char* formType : {"Transaction Entry", "Transaction Correction Entry"}) {
        for (const figures::TypedForm& form : figures::kTypedForms) {
            SCOPED_TRACE(std::string(formType) + " " + form.typed);
            // Clears what the last pass wrote. Both passes use the same numbers, and the look-ups
            // below must find this pass's row and no other.
            db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'D100' OR Amount < 0");
            scripted->clearMessages();
            frmTransactionEntry& w = load("26001", "100001", formType);
            const bool correction = QString(formType).contains("Correction");
            // A correction has to name a posted charge, here C12AR, while an entry takes a number
            // of its own.
            line(w.Lines(), 1, "LB", "LB001", correction ? "C12AR" : "D100", form.typed, "5.00");
            ASSERT_TRUE(w.CheckLines());
            EXPECT_EQ(w.SaveLines(), 1);
            // SaveLines is silent when it succeeds; the message of success is seen when the save
            // goes through the button.
            EXPECT_EQ(messageTexts(), QStringList{});
            const QString written = correction ? "RefNum = 'C12AR' AND Amount < 0" : "RefNum = 'D100'";
            EXPECT_EQ(db.Scalar("SELECT Quantity FROM Billing..tbBillDailyBill WHERE " + written).toDouble(), form.number);
            // A correction turns the sign of the amount alone: the quantity above is positive in
            // both modes.
            EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE " + written).toDouble(), correction ? -5.0 : 5.0);
            delete frmTransactionEntry::existing();
        }
    }
}

TEST_F(TransactionSave, NothingToSaveIsSaidAndNothingIsSent) {
    frmTransactionEntry& w = load("26001");
    db.ClearLog();
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "There are no entries to save.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(scripted->lastMessage().title, "Notification");
    // Both spellings of the database name are looked for, since the statements use both.
    EXPECT_TRUE(sentLike("BILLING..").isEmpty());
    EXPECT_TRUE(sentLike("Billing..").isEmpty());
}

TEST_F(TransactionSave, ChecksRefuseLinesThatMayNotBePosted) {
    struct Case {
        const char* name;
        std::function<void(ChargeLineGrid&)> prepare;
        int answer;
        const char* message;
    };
    const Case cases[] = {
        {"amount 0", [](ChargeLineGrid& g) { line(g, 1, "LB", "LB001", "", "1", "0.00"); }, 0,
         "Enter the Amount for the exam LB001 on line 1."},
        {"negative amount", [](ChargeLineGrid& g) { line(g, 1, "LB", "LB002", "", "1", "-5"); }, 0,
         "You are not allowed to enter a negative Amount for the exam LB002 on line 1."},
        {"family transfer answered No", [](ChargeLineGrid& g) { line(g, 1, "FM", "", "", "1", "100"); }, vbNo,
         "Please verify your entry for Account Name before saving. Do you wish to continue?"},
        {"a Dept. Code typed but not checked", [](ChargeLineGrid& g) {
             line(g, 1, "LB", "LB001", "", "1", "275.00");
             g.SetText(2, colDeptCode, "XR");
             g.SetText(2, colAmount, "480.00");
         }, 0, "Please validate the Dept. Code of line 2."},
        {"a checked code typed over", [](ChargeLineGrid& g) {
             // The check belongs to the code it was made for: LB was checked, so ZZ typed over it
             // needs a check again.
             line(g, 1, "LB", "LB001", "", "1", "275.00");
             g.SetText(1, colDeptCode, "ZZ");
         }, 0, "Please validate the Dept. Code of line 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmTransactionEntry& w = load("26001");
        c.prepare(w.Lines());
        scripted->clearMessages();
        // 0 means that the case asks no question, so no answer is queued that a later question
        // could pick up by mistake.
        if (c.answer) scripted->pushAnswer(c.answer);
        db.ClearLog();
        w.cmdOptions_Click(0);
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_TRUE(sentLike("BILLING..sp_VELK_SaveCharges").isEmpty());
    }
    // A family transfer answered Yes is saved.
    frmTransactionEntry& w = load("26001");
    // The same line as in the refused case, so the answer alone makes the difference.
    line(w.Lines(), 1, "FM", "", "", "1", "100");
    scripted->pushAnswer(vbYes);
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "Data has been successfully saved!");
}

TEST_F(TransactionSave, CancelAsksPostedChargesBrowsesAndNewRefNumAdvancesTheCounter) {
    frmTransactionEntry& w = load("26001");
    // The posted charges of the admission are listed to browse; nothing comes back.
    w.cmdOptions_Click(4);
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmSearchPostedTransaction"});
    EXPECT_TRUE(w.Lines().LineEmpty(1));
    scripted->pushAnswer(vbNo);
    // Answered No. The window is still in use afterwards, as the calls below show.
    w.cmdOptions_Click(1);
    EXPECT_EQ(scripted->lastMessage().text, "Are you sure you want to exit w/o saving?");
    EXPECT_EQ(scripted->lastMessage().title, "Verification");
    // Each call asks the server and moves the counter on, even if no line then uses the number. A
    // save turns 1 into the slip number C1AR.
    EXPECT_EQ(w.NewRefNum(), "1");
    EXPECT_EQ(w.NewRefNum(), "2");
    EXPECT_EQ(sentLike("BILLING..sp_VELK_GetNewRefNum").size(), 2);
}

// Adds doctors' fees to the charges of the base fixture. D001 has an unpaid fee. D002 has a fee
// and also a row of group S with the number OR555, which the deletion treats as a payment and asks
// about. The visit's fee is in the out-patient table, so a deletion that reads the wrong table is
// noticed.
class DoctorDeletion : public TransactionSave {
protected:
    void SetUp() override {
        TransactionSave::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr, Lgrp) VALUES ('26001', '100001', 'MD', 'D001', 3000, '03/01/2026', 'P', 'F');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr, Lgrp) VALUES ('26001', '100001', 'MD', 'D002', 2000, '03/01/2026', 'P', 'F');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, Lgrp) VALUES ('26001', '100001', 'OR555', 'PD', 'D002', 2000, '03/02/2026', 'P', 'S');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr, Lgrp) VALUES ('P0000102', '100001', 'MD', 'D001', 900, '03/01/2026', 'P', 'F');
)");
        db.ClearLog();
    }

    // Counts the fee rows under MD. D002's payment is under PD and stays out of the count.
    int fees(const QString& doctor, const QString& table = "tbBillDailyBill") {
        return db.Count("Billing.." + table + " WHERE RevenueID = 'MD' AND ItemID = '" + doctor + "'");
    }
};

// The warning comes before the lines are looked at, so it is asked even when there is no doctor to
// delete.
TEST_F(DoctorDeletion, NoDoctorLineDeletesNothing) {
    frmTransactionEntry& w = load("26001");
    line(w.Lines(), 1, "LB", "LB001", "", "1", "275.00");
    // Raised by hand on a grid without a doctor's line; the button must still end up disabled
    // after the click.
    w.Lines().DeleteDoctorEnabled = true;
    scripted->pushAnswer(vbYes);
    w.cmdOptions_Click(3);
    EXPECT_EQ(messageTexts(), (QStringList{"This action cannot be undone. Are you sure?", "No Record was deleted."}));
    EXPECT_TRUE(sentLike("BILLING..spBilling_DeleteDoctorTransaction").isEmpty());
    EXPECT_FALSE(w.cmdOptions[3]->isEnabled());
    EXPECT_EQ(w.Lines().Text(1, colItemCode), "LB001");
}

TEST_F(DoctorDeletion, AllQuestionsFirstThenEachDoctorOnceAndOnlyTheirLinesLeave) {
    frmTransactionEntry& w = load("26001");
    ChargeLineGrid& g = w.Lines();
    // The amounts typed here differ from the posted fees, 700 against 3000: the deletion goes by
    // admission and doctor, not by amount.
    line(g, 1, "MD", "D001", "20", "", "700");
    line(g, 2, "LB", "LB001", "", "1", "275.00");
    line(g, 3, "MD", "D002", "", "", "800");
    line(g, 4, "MD", "D001", "21", "", "1000");
    // Answers are used up in the order of the questions. D001 has no payment and asks nothing, so
    // the second answer goes to D002.
    scripted->pushAnswer(vbYes);   // cannot be undone
    scripted->pushAnswer(vbNo);    // D002 was paid
    db.ClearLog();
    w.cmdOptions_Click(3);
    EXPECT_EQ(messageTexts(), (QStringList{"This action cannot be undone. Are you sure?",
                                           "A payment has been made for this doctor with O.R.# OR555. Do you wish to continue?",
                                           "Medical Transaction(s) has successfully been deleted."}));
    EXPECT_EQ(sentLike("BILLING..spBilling_DeleteDoctorTransaction"),
              QStringList{"BILLING..spBilling_DeleteDoctorTransaction '26001','D001','I'"});
    // value(0) gives an empty text when nothing was sent, so a missing look-up fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(sentLike("SELECT RefNum From").value(0),
              "SELECT RefNum From BILLING..BillingOthersSOA WHERE IDNUM = '26001' AND DrCr = 'P' AND ItemID = 'D001' AND Lgrp = 'S' ");
    EXPECT_EQ(fees("D001"), 0);
    EXPECT_EQ(fees("D002"), 1);
    EXPECT_TRUE(g.LineEmpty(1));
    EXPECT_TRUE(g.LineEmpty(4));
    EXPECT_EQ(g.Text(2, colItemCode), "LB001");
    EXPECT_EQ(g.Text(3, colItemCode), "D002");
    // The lines came to 2,775.00. Without the 700 and 1000 of D001, 275 and 800 are left.
    EXPECT_EQ(g.Gross, "1075.00");   // what is left: the laboratory line and D002's fee
}

// In the first half the one doctor on the lines is answered No, which leaves nobody to delete and
// ends in the same message as having no doctor's line.
TEST_F(DoctorDeletion, APaidDoctorAnsweredNoOrAFailureDeletesNothing) {
    frmTransactionEntry& w = load("26001");
    line(w.Lines(), 1, "MD", "D002", "", "", "800");
    scripted->pushAnswer(vbYes);
    scripted->pushAnswer(vbNo);
    w.cmdOptions_Click(3);
    EXPECT_EQ(scripted->lastMessage().text, "No Record was deleted.");
    EXPECT_EQ(fees("D002"), 1);

    // The second doctor's deletion fails: the first one's is rolled back too.
    const QByteArray sql = "CREATE TRIGGER Billing.trRefuseDelete BEFORE DELETE ON tbBillDailyBill WHEN OLD.ItemID = 'D002' "
                           "BEGIN SELECT RAISE(ABORT, 'Deletion refused.'); END";
    // The trigger refuses D002's rows alone and undoes no more than its own statement, so D001's
    // deletion, made first, is taken back only by a rollback of the transaction.
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    frmTransactionEntry& again = load("26001");
    line(again.Lines(), 1, "MD", "D001", "", "", "800");
    line(again.Lines(), 2, "MD", "D002", "", "", "800");
    // Starts the message list afresh, so that the positions used below count from this click.
    scripted->clearMessages();
    scripted->pushAnswer(vbYes);
    // This time the question about D002's payment is answered Yes, so its deletion is tried and
    // meets the trigger.
    scripted->pushAnswer(vbYes);
    again.cmdOptions_Click(3);
    // The first two messages are the warning and the payment question; what follows is the
    // server's refusal and then the result.
    EXPECT_EQ(messageTexts().mid(2), (QStringList{"Deletion refused.", "No Record was deleted."}));
    EXPECT_EQ(scripted->messages()[2].title, "Message");
    EXPECT_EQ(fees("D001"), 1);
    // The lines leave the window only when the deletion has succeeded, so grid and database still
    // agree.
    EXPECT_EQ(again.Lines().Text(1, colItemCode), "D001");
}

// A visit has to use the out-patient side at each step: OPBillingOthersSOA for the payment
// look-up, O as the procedure's last value, and tbBillOPDailyOut for the rows removed.
TEST_F(DoctorDeletion, OutPatientReadsTheOutPatientLines) {
    frmTransactionEntry& w = load("P0000102");
    line(w.Lines(), 1, "MD", "D001", "", "", "900");
    // One answer is enough, as D001 has no payment on this visit and the second question is not
    // asked.
    scripted->pushAnswer(vbYes);
    db.ClearLog();
    w.cmdOptions_Click(3);
    EXPECT_TRUE(sentLike("SELECT RefNum From").value(0).startsWith("SELECT RefNum From BILLING..OPBillingOthersSOA WHERE IDNUM = 'P0000102'"));
    EXPECT_EQ(sentLike("BILLING..spBilling_DeleteDoctorTransaction"),
              QStringList{"BILLING..spBilling_DeleteDoctorTransaction 'P0000102','D001','O'"});
    EXPECT_EQ(fees("D001", "tbBillOPDailyOut"), 0);
}

}  // namespace
}  // namespace ar::test
