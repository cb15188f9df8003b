// The special-procedure specifications: the list of an admission's charges that need one,
// the item frame, the blank-text refusal and the save with the receivable's refresh.
#include "TransactionTestSupport.h"
#include "support/AmountFigures.h"

#include "platform/vb/Conversion.h"

#include "lookups/FlexGrid.h"
#include "transactions/frmSpecialProcedures.h"

#include <QGroupBox>
#include <QLabel>

namespace ar::test {
namespace {

class SpecialProcedures : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('SP', 'SPECIAL PROCEDURES', 'D', 'H');
INSERT INTO Billing..tbBillSpecialProcedureRevenue (RevenueID) VALUES ('SP');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES
    ('26001', '100001', 'CS1', 'SP', 'CROWN', 1, 250.50, 'NURSE1', '01/06/2026', 'D'),
    ('26001', '100001', 'CS2', 'SP', 'STENT', 2, 1250.00, 'NURSE2', '01/07/2026', 'D'),
    ('26001', '100001', 'CS3', 'LB', 'LB001', 1, 275.00, 'NURSE1', '01/06/2026', 'D'),
    ('26001', '100001', 'CS2', 'SP', 'STENT', 1, 625.00, 'NURSE2', '01/08/2026', 'C');
)");
        gAccountStatus = "2";  // another admission's, left by the ledger
        db.ClearLog();
    }

    void TearDown() override {
        delete frmSpecialProcedures::existing();
        TransactionTest::TearDown();
    }

    frmSpecialProcedures& load(const QString& admission) {
        frmSpecialProcedures& w = frmSpecialProcedures::instance();
        w.AdmissionNumber(admission);
        w.Form_Load();
        return w;
    }

};

TEST_F(SpecialProcedures, ListsTheChargesThatNeedASpecification) {
    frmSpecialProcedures& none = load("P0000102");
    EXPECT_EQ(FlexRows(none.mshList), 1);
    EXPECT_EQ(FlexCols(none.mshList), 9);
    EXPECT_FALSE(none.cmdSave->isEnabled());
    none.mshList_Click(1);
    EXPECT_FALSE(none.cmdSave->isEnabled());  // no row to pick

    frmSpecialProcedures& w = load("26001");
    ASSERT_EQ(FlexRows(w.mshList), 3);
    const QStringList headings{"Revenue ID", "Ref. No.", "Amount", "User ID", "Quantity", "Revenue Name", "Trans. Date", "Specification",
                               "Request No."};
    const int widths[] = {1200, 1200, 1200, 0, 800, 0, 1300, 4000, 0};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(FlexText(w.mshList, 0, c).trimmed(), headings[c]);
        EXPECT_NEAR(FlexColWidth(w.mshList, c), widths[c], 15) << c;  // twips round through pixels
    }
    EXPECT_EQ(FlexText(w.mshList, 1, 1), "CS1");
    EXPECT_EQ(FlexText(w.mshList, 2, 1), "CS2");
    EXPECT_FALSE(w.frameItem->isEnabled());

    w.mshList_Click(2);
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.frameItem->isEnabled());
    EXPECT_TRUE(w.txtSpecification->isEnabled());
    EXPECT_EQ(w.lblRevenueID->text(), "SP");
    EXPECT_EQ(w.lblRevenueName->text(), "SPECIAL PROCEDURES");
    EXPECT_EQ(w.lblRefNum->text(), "CS2");
    EXPECT_FALSE(w.lblRefNum->property("Tag").toString().isEmpty());
    EXPECT_EQ(w.lblQuantity->text(), "2");
    EXPECT_EQ(w.lblAmount->text(), "1,250.00");
    EXPECT_EQ(w.lblUserID->text(), "NURSE2");
    EXPECT_EQ(w.txtSpecification->text(), "");
}

TEST_F(SpecialProcedures, BlanksAreRefusedAndNothingIsSent) {
    frmSpecialProcedures& w = load("26001");
    w.mshList_Click(1);
    for (const char* text : {"", "   "}) {
        SCOPED_TRACE(text);
        scripted->clearMessages();
        w.txtSpecification->setText(text);
        EXPECT_FALSE(w.txtSpecification_Validate());
        EXPECT_EQ(scripted->lastMessage().text, "Blank specification is not allowed.");
        EXPECT_EQ(scripted->lastMessage().title, "Warning");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        db.ClearLog();
        w.cmdSave_Click();
        EXPECT_TRUE(db.Log().isEmpty());
    }
}

TEST_F(SpecialProcedures, SaveWritesTheTextAndTheStoredStatusThenReadsTheListAgain) {
    struct Case {
        int row;
        const char* typed;
        const char* refNum;
        const char* written;  // the text and the amount as the statement carries them
    };
    const Case cases[] = {
        {1, "  O'NEIL CROWN, PORCELAIN ", "CS1", "'O''NEIL CROWN, PORCELAIN','SP', 250.5,'"},
        {2, "DRUG-ELUTING", "CS2", "'DRUG-ELUTING','SP', 1250,'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refNum);
        frmSpecialProcedures& w = load("26001");
        w.mshList_Click(c.row);
        const QString request = w.lblRefNum->property("Tag").toString();
        w.txtSpecification->setText(c.typed);
        db.ClearLog();
        w.cmdSave_Click();
        EXPECT_EQ(sentLike("Billing..spVelk_SaveSpecialProcedureSpecification"),
                  QStringList{QString("Billing..spVelk_SaveSpecialProcedureSpecification '26001','%1',%2%3'").arg(c.refNum, c.written, request)});
        EXPECT_EQ(sentLike("Billing..spVelk_UpdateReceivableInfo"), QStringList{"Billing..spVelk_UpdateReceivableInfo '26001','1','E042'"});
        EXPECT_EQ(scripted->lastMessage().text, "Specification is successfully saved.");
        EXPECT_EQ(scripted->lastMessage().title, "Message");
        EXPECT_EQ(FlexText(w.mshList, c.row, 7), QString(c.typed).trimmed());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.frameItem->isEnabled());
        EXPECT_EQ(w.lblRefNum->text(), "");
        EXPECT_EQ(w.txtSpecification->text(), "");
    }
    EXPECT_EQ(db.Count("Billing..tbBillSpecialProcedureSpecification"), 2);
    EXPECT_EQ(db.Scalar("SELECT AccountStatus FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "1");
}

// The special procedure's specification row (its table's own name) carries the amount of its
// line as the window shows it, every digit of it, up to money's largest figure. (The amount
// is the posted line's: nothing is typed, so there is no figure to refuse.)
TEST_F(SpecialProcedures, TheSpecificationCarriesTheAmountAsShown) {
    using namespace figures;
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, kLargeWritten, {}},
        {"money's top figure", kTop, {}, kTopWritten, {}},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbBillSpecialProcedureSpecification");
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = " + QString(c.typed).remove(',') + " WHERE RefNum = 'CS1'");
        scripted->clearMessages();
        frmSpecialProcedures& w = load("26001");
        w.mshList_Click(1);
        EXPECT_EQ(w.lblAmount->text(), c.typed);
        w.txtSpecification->setText("CROWN");
        w.cmdSave_Click();
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        out.written = vb::CStr(db.Scalar("SELECT Amount FROM Billing..tbBillSpecialProcedureSpecification WHERE RefNum = 'CS1'"));
        delete frmSpecialProcedures::existing();
        return out;
    });
}

TEST_F(SpecialProcedures, AFailedRefreshLeavesNoSpecification) {
    db.Define("Billing", "CREATE PROCEDURE spVelk_UpdateReceivableInfo @IDNum varchar(10), @AccountStatus varchar(1), "
                         "@UserID varchar(20) AS BEGIN RAISERROR('receivable locked', 16, 1) END");
    frmSpecialProcedures& w = load("26001");
    w.mshList_Click(1);
    w.txtSpecification->setText("CROWN");
    w.cmdSave_Click();
    EXPECT_EQ(scripted->lastMessage().text, "receivable locked");
    EXPECT_EQ(db.Count("Billing..tbBillSpecialProcedureSpecification"), 0);
    EXPECT_EQ(w.txtSpecification->text(), "CROWN");  // kept for another try
    EXPECT_TRUE(w.cmdSave->isEnabled());
}

}  // namespace
}  // namespace ar::test
