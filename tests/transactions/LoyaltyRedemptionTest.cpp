// The loyalty-point redemption of transaction entry: the bill points may pay, the dialog's
// card and points checks, and the posting of the credit line with the program's deduction.
#include "TransactionTestSupport.h"

#include "platform/vb/Vb.h"
#include "transactions/frmLoyaltyCardRedeem.h"
#include "transactions/frmReprintSlip.h"

#include <QTest>

#include <sqlite3.h>

namespace ar::test {
namespace {

// Sets up two programs side by side: code DL takes points from a doctor's card (D001, rows in
// DoctorsLoyaltyTrans), code ZW from a patient's card (100001, 250 points in CardTransaction). A
// test states the bill with given(), then plays the user inside the dialog through redeem() or
// acceptDoctorsPoints().
class LoyaltyRedemption : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('DL', 'DOCTORS LOYALTY POINTS', 'C', 'P');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('ZW', 'LOYALTY CARD POINTS', 'C', 'P');
INSERT INTO Patient_Data..tbCardMaster (HospNum, Status) VALUES ('100001', 'A');
INSERT INTO Billing..CardTransaction (CardNumber, HospNum, Points) VALUES ('100001', '100001', 250);
)");
        // The log is emptied after the seeding so that a test reads back only statements sent
        // after it.
        db.ClearLog();
    }

    void TearDown() override {
        // Goes before the base TearDown, while the connection and user interface the dialog was
        // opened with are still in place. Deleting null is harmless when no dialog was made.
        delete frmLoyaltyCardRedeem::existing();
        TransactionTest::TearDown();
    }

    // Admission 26001's hospital bill and doctor D001's points.
    void given(const QString& bill, const QString& points) {
        // Adds to what is there and replaces nothing, so a test that calls given() in a loop
        // deletes the earlier rows first. Both figures go into the SQL unquoted and must be plain
        // number literals.
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr) VALUES ('26001', '100001', 'LB', " + bill +
               ", 'D')");
        if (!points.isEmpty())
            db.Run("INSERT INTO Billing..DoctorsLoyaltyTrans (DoctorID, HospitalPoints) VALUES ('D001', " + points + ")");
        db.ClearLog();
    }

    // Runs the command with `dialog` acting on the dialog while it is shown; false when the
    // dialog was not shown.
    bool redeem(const QString& code, const std::function<void(frmLoyaltyCardRedeem&)>& dialog) {
        bool shown = false;
        // The hook holds references to this call's locals, so it is meant for this one redemption.
        // It runs while RedeemLoyaltyPoints is still waiting on the dialog, which is why `shown`
        // is settled by the time it is returned.
        scripted->onModal("frmLoyaltyCardRedeem", [&](QWidget* w) {
            shown = true;
            dialog(*static_cast<frmLoyaltyCardRedeem*>(w));
        });
        RedeemLoyaltyPoints(code, {"26001", "100001", "301"});
        return shown;
    }

    // Each showing of the dialog from now on redeems `points` of doctor D001's card.
    void acceptDoctorsPoints(const QString& points) {
        // The points are captured by value because the hook outlives this call: it fires later,
        // when a window's own command opens the dialog.
        scripted->onModal("frmLoyaltyCardRedeem", [points](QWidget* dialog) {
            auto& d = *static_cast<frmLoyaltyCardRedeem*>(dialog);
            d.chkWithCard->click();
            d.txtCardNo->setText("D001");
            ASSERT_TRUE(d.txtCardNo_Validate());
            d.txtAmount->setText(points);
            d.cmdAccept_Click();
        });
    }

    // The balance is a sum of signed rows: points earned are positive and a redemption adds a
    // negative one, so 500 earned and 345 redeemed leave 155.
    double doctorPoints() { return db.Scalar("SELECT Sum(HospitalPoints) FROM Billing..DoctorsLoyaltyTrans WHERE DoctorID = 'D001'").toDouble(); }
    int credits(const QString& code) { return db.Count("Billing..tbBillDailyBill WHERE RevenueID = '" + code + "'"); }
};

TEST_F(LoyaltyRedemption, TheDialogProposesAndChecksThePointsToApply) {
    struct Case {
        const char* bill;
        const char* points;
        const char* redeemable;
        const char* proposal;
        const char* refused;  // typed, refused with `message`
        const char* message;
        const char* passes;   // typed, accepted
    };
    // The proposal is the lower of the bill and the points, in whole units: 345.67 against 500
    // gives 345, and 120.40 points give 120. The 50,000 limit is not applied to it, so 55000 is
    // proposed in the last row and refused only on validation. The refused figures break one limit
    // at a time: 400 is within the 500 points but over the bill, 121 is within the bill but over
    // the points, and 50001 is within both.
    const Case cases[] = {
        {"345.67", "500", "500", "345", "400", "Points to apply must be less than or equal to the amount of charge slip.", "345"},
        {"345.67", "120.40", "120", "120", "121", "Points to apply must be less than or equal to the redeemable points.", "120"},
        {"60000", "70000", "70000", "60000", "50001", "Card holder can only redeem 50,000 points per transaction.", "50000"},
        {"80000", "55000", "55000", "55000", "50000.5", "Card holder can only redeem 50,000 points per transaction.", "50,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bill + std::string(" ") + c.points);
        // Without this the rows of given() would pile up: the second case would have a bill of
        // 691.34 and 620.40 points.
        db.Run("DELETE FROM Billing..tbBillDailyBill; DELETE FROM Billing..DoctorsLoyaltyTrans");
        given(c.bill, c.points);
        redeem("DL", [&](frmLoyaltyCardRedeem& d) {
            EXPECT_EQ(d.windowTitle(), "Doctors' Loyalty Program");
            EXPECT_EQ(d.txtChargeSlip->text(), vb::FormatNumber(QString(c.bill).toDouble()));
            EXPECT_EQ(d.txtAmount->text(), "0.00");
            EXPECT_FALSE(d.chkWithCard->isChecked());
            d.chkWithCard->click();
            EXPECT_TRUE(d.txtCardNo->isEnabled());
            d.txtCardNo->setText("D001");
            EXPECT_TRUE(d.txtCardNo_Validate());
            EXPECT_EQ(d.txtCardHolder->text(), "SANTIAGO, RAMON L");
            EXPECT_EQ(d.txtPoints->text(), c.redeemable);
            EXPECT_EQ(d.txtAmount->text(), c.proposal);
            // Cleared here so that the message read below can only come from the amount's check,
            // not from the card's.
            scripted->clearMessages();
            d.txtAmount->setText(c.refused);
            EXPECT_FALSE(d.txtAmount_Validate());
            EXPECT_EQ(scripted->lastMessage().text, c.message);
            EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
            // The accepted figure is typed into the same dialog after the refusal, which shows
            // that a refusal does not stick. The last row also passes with a thousands separator.
            d.txtAmount->setText(c.passes);
            EXPECT_TRUE(d.txtAmount_Validate());
            d.cmdReject_Click();
        });
        // A valid amount alone posts nothing; the dialog was left by Reject.
        EXPECT_EQ(credits("DL"), 0);
    }
}

TEST_F(LoyaltyRedemption, CardsWithoutPointsOrFileAreRefusedWhereTheyAreTyped) {
    given("345.67", "500");
    struct Case {
        const char* code;
        const char* card;
        const char* message;
        int icon;
    };
    // The rows tell a missing card from an empty one. D999 is no doctor on file, while D002 is
    // found but has no points row, since given() writes only D001's. Patient card 100002 is
    // missing because SetUp files only 100001. The quote in D0'1 must come back in the message as
    // typed and be doubled in the SQL.
    const Case cases[] = {
        {"DL", "D999", "Card number 'D999' is not found on file.", vbInformation},
        {"DL", "D002", "Card did not earned points yet.", vbExclamation},
        {"ZW", "100002", "Card number '100002' is not found on file.", vbInformation},
        {"DL", "D0'1", "Card number 'D0'1' is not found on file.", vbInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        scripted->clearMessages();
        redeem(c.code, [&](frmLoyaltyCardRedeem& d) {
            d.chkWithCard->click();
            // A holder is planted first so that the empty box below proves the refusal cleared it;
            // otherwise the box could be empty simply because it was never filled.
            d.txtCardHolder->setText("EARLIER HOLDER");
            d.txtCardNo->setText(c.card);
            EXPECT_FALSE(d.txtCardNo_Validate());
            EXPECT_EQ(scripted->lastMessage().text, c.message);
            EXPECT_EQ(scripted->lastMessage().icon(), c.icon);
            EXPECT_EQ(d.txtCardHolder->text(), "");
            d.cmdReject_Click();
        });
    }
    // The typed number reached the look-up as one literal.
    EXPECT_FALSE(sentLike("select * from BUILD_FILE..tbCoDoctor where DoctorID = 'D0''1'").isEmpty());
}

TEST_F(LoyaltyRedemption, AcceptedPointsPostTheCreditAndTheProgramsDeductionTogether) {
    given("345.67", "500");
    EXPECT_TRUE(redeem("DL", [](frmLoyaltyCardRedeem& d) {
        d.chkWithCard->click();
        d.txtCardNo->setText("D001");
        ASSERT_TRUE(d.txtCardNo_Validate());
        d.cmdAccept_Click();
    }));
    // A copy taken now, before the queries further down add statements of their own to the log.
    const QStringList log = db.Log();
    // The credit takes the next charge-slip number as its reference.
    const QString credit = "BILLING..sp_VELK_SaveCharges 'I','26001','100001','C1AR','DL','D001','1','345.00','E042','301','C','',''";
    // The figures are the points and then an amount, which is zero here. The reference is the
    // credit's own C1AR, which ties the points row to the bill line.
    const QString deduction = "BILLING..spDoctors_LoyaltyRedeem 'D001','26001','I','','C1AR',345.00,0.00";
    const int begin = int(log.indexOf("BEGIN TRANSACTION"));
    const int posted = int(log.indexOf(credit));
    ASSERT_GT(posted, begin);
    // indexOf gives -1 for a statement that is not there, and any position is greater than -1, so
    // the check above would pass without a BEGIN. This one rules that out.
    ASSERT_GE(begin, 0);
    // Last in the transaction, the bill's number the redemption leaves, for the window that asked for it.
    EXPECT_EQ(log.mid(posted, 4), (QStringList{credit, deduction, "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'",
                                               "COMMIT TRANSACTION"}));
    EXPECT_EQ(log.mid(begin, posted - begin).filter("COMMIT").size(), 0) << "the number is taken in the same transaction";
    EXPECT_EQ(db.Scalar("SELECT RefNum FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL' AND DrCr = 'C' AND RoomID = '301'").toString(), "C1AR");
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL' AND DrCr = 'C' AND RoomID = '301'").toDouble(), 345);
    EXPECT_EQ(doctorPoints(), 155);
    // The negative row is the one the redemption wrote; the 500 points from given() are positive.
    EXPECT_EQ(db.Scalar("SELECT Reference FROM Billing..DoctorsLoyaltyTrans WHERE HospitalPoints < 0").toString(), "C1AR")
        << "the doctor's points row names the redemption";
    EXPECT_TRUE(frmReprintSlip::SlipExists("C1AR")) << "the reference can be reprinted";
    EXPECT_EQ(messageTexts(), QStringList{"Points successfully redeemed. Reference number: C1AR"});
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);

    // The patients' card: its holder from the master file, and its own deduction statement.
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL'");
    db.ClearLog();
    // With the doctors' credit deleted the bill is back at 345.67, above the card's 250 points, so
    // the points are the lower figure and 250 is proposed. Typing 200 over it shows that the
    // amount posted is the one in the box and not the proposal.
    EXPECT_TRUE(redeem("ZW", [](frmLoyaltyCardRedeem& d) {
        EXPECT_EQ(d.windowTitle(), "Loyalty Card");
        d.chkWithCard->click();
        d.txtCardNo->setText("100001");
        ASSERT_TRUE(d.txtCardNo_Validate());
        EXPECT_EQ(d.txtCardHolder->text(), "DELA CRUZ , JUAN SANTOS");
        EXPECT_EQ(d.txtAmount->text(), "250");
        d.txtAmount->setText("200");
        d.cmdAccept_Click();
    }));
    // The reference moves on from C1AR to C2AR, and the field that held D001 in the doctors'
    // credit is empty, as no doctor is involved.
    EXPECT_EQ(sentLike("BILLING..sp_VELK_SaveCharges"),
              QStringList{"BILLING..sp_VELK_SaveCharges 'I','26001','100001','C2AR','ZW','','1','200.00','E042','301','C','',''"});
    EXPECT_EQ(sentLike("BILLING..spCash_Insert_CardTransaction_Deduct"),
              QStringList{"BILLING..spCash_Insert_CardTransaction_Deduct '100001','26001','E042','26001','100001',200.00"});
    // 250 points less the 200 redeemed.
    EXPECT_EQ(db.Scalar("SELECT Sum(Points) FROM Billing..CardTransaction WHERE CardNumber = '100001'").toDouble(), 50);
}

// A redemption is saved when it is said to be: Cancel then asks nothing unless lines were typed.
// Accept pressed by its shortcut leaves the focus in Points to Apply: the points typed are
// redeemed as typed, every digit, or refused in a sentence naming the box, and the dialog
// stays with nothing redeemed.
TEST_F(LoyaltyRedemption, PointsTypedAreRedeemedWholeOrRefusedWhenAcceptIsPressedByItsShortcut) {
    // A row has either a credited amount or a refusal, and the null one decides which checks run.
    // 100.25 shows that typed centavos survive although the proposal is in whole units. 1e3 and
    // (100.00) are forms that Visual Basic's own conversion reads as 1000 and -100, so a check
    // resting on that conversion would let them through.
    const struct {
        const char* typed;
        const char* credited;  // the credit's amount, or none
        const char* refusal;
    } cases[] = {
        {"100.25", "100.25", nullptr},
        {"12.345", nullptr, "Points to Apply cannot have more than 2 decimals!"},
        {"1e3", nullptr, "Please enter a numeric value for Points to Apply!"},
        {"(100.00)", nullptr, "Please enter a numeric value for Points to Apply!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db.Run("DELETE FROM Billing..tbBillDailyBill; DELETE FROM Billing..DoctorsLoyaltyTrans");
        given("345.67", "500");
        scripted->clearMessages();
        EXPECT_TRUE(redeem("DL", [&](frmLoyaltyCardRedeem& d) {
            d.activateWindow();
            // Key events reach the box and the shortcut only in an active window, so the test
            // stops here if the window manager never grants it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.chkWithCard->click();
            d.txtCardNo->setText("D001");
            ASSERT_TRUE(d.txtCardNo_Validate());
            d.txtAmount->setFocus();
            // The box already holds the proposed 345; selecting it makes the keys replace that
            // figure instead of adding to it.
            d.txtAmount->selectAll();
            QTest::keyClicks(d.txtAmount, c.typed);
            QTest::keyClick(d.txtAmount, Qt::Key_A, Qt::AltModifier);
            // Returns as soon as the dialog closes. Where a refusal is expected the dialog stays
            // and the whole wait is spent, hence the shorter 200 ms; an accepted redemption gets
            // up to a second.
            QTest::qWaitFor([&] { return !d.isVisible(); }, c.refusal ? 200 : 1000);
            EXPECT_EQ(d.isVisible(), c.refusal != nullptr);
            // A refused dialog is still open and has to be closed here for the redemption command
            // to return.
            if (d.isVisible()) d.cmdReject_Click();
        }));
        if (c.refusal) {
            // The whole list is compared, so a second message on top of the refusal would fail as
            // well.
            EXPECT_EQ(messageTexts(), QStringList{c.refusal});
            EXPECT_EQ(credits("DL"), 0);
            EXPECT_EQ(doctorPoints(), 500);
            continue;
        }
        // Compared as text, so a rounded or cut amount would show.
        EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL'").toString(), c.credited);
    }
}

TEST_F(LoyaltyRedemption, CancelAfterASavedRedemptionAsksOnlyAboutTypedLines) {
    given("345.67", "500");
    // The two rounds share the 500 points given once: 100 are redeemed in each, so the second
    // still finds 400.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "a line typed" : "no line typed");
        // Removes the first round's credit, so that the count of 1 below stands for this round's
        // redemption.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL'");
        frmTransactionEntry& w = load("26001");
        acceptDoctorsPoints("100");
        // The line is typed before the redemption, so the redemption must neither save it nor make
        // the window forget that it is unsaved.
        if (typed) w.Lines().SetText(1, colDeptCode, "LB");
        w.cmdOptions_Click(5);
        ASSERT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID = 'DL'"), 1);
        scripted->clearMessages();
        // An answer is queued only where a question is expected. With no line typed, the empty
        // message list below shows that Cancel asked nothing.
        if (typed) scripted->pushAnswer(vbNo);
        w.cmdOptions_Click(1);
        EXPECT_EQ(messageTexts(), typed ? QStringList{"Are you sure you want to exit w/o saving?"} : QStringList{});
    }
}

// Doctor's Points in the correction window posts on the bill the window corrects: the window
// takes the version the redemption leaves, so that its own save passes after it; over another
// copy's change made before, it keeps the version it read and that save is refused.
TEST_F(LoyaltyRedemption, TheCorrectionWindowGoesOnFromTheVersionItsRedemptionLeaves) {
    given("345.67", "500");
    acceptDoctorsPoints("100");
    for (const bool otherCopyFirst : {false, true}) {
        SCOPED_TRACE(otherCopyFirst ? "another copy changed the bill first" : "the window alone");
        // Takes out what the first round left: its credit and the negative line its correction
        // saved. The bill's 345.67 stays.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'DL' OR Amount < 0");
        frmTransactionEntry& w = load("26001", "100001", "Transaction Correction Entry");
        // Moves the stored version after the window has read it, as a save from elsewhere would.
        // The redemption still posts, but the window must not adopt the new version, or its save
        // would pass over a change it never saw.
        if (otherCopyFirst) db.Run("Billing..sp_VELK_MoveBillVersion '26001'");
        w.cmdOptions_Click(5);
        ASSERT_EQ(credits("DL"), 1);
        const qint64 stored = db.Scalar("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'").toLongLong();
        // Reads as: the versions agree exactly when no other copy came first.
        EXPECT_EQ(w.BillVersion() == stored, !otherCopyFirst);
        ChargeLineGrid& g = w.Lines();
        ASSERT_EQ(enter(g, "LB"), ChargeLineGrid::Outcome::Moved);
        ASSERT_EQ(g.Enter("100"), ChargeLineGrid::Outcome::Moved);
        scripted->clearMessages();
        // SaveLines gives 1 when the correction is saved and -1 when it is refused. The 100
        // entered is stored as a negative amount, so the count of rows below zero tells whether it
        // reached the bill.
        EXPECT_EQ(w.SaveLines(), otherCopyFirst ? -1 : 1);
        EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE Amount < 0"), otherCopyFirst ? 0 : 1);
        if (otherCopyFirst) EXPECT_TRUE(scripted->lastMessage().text.startsWith("Another user has changed this bill since"));
    }
}

TEST_F(LoyaltyRedemption, NothingIsPostedWhenNothingIsRedeemed) {
    struct Case {
        const char* name;
        const char* code;
        const char* setup;  // after a bill of 345.67 and D001's 500 points
        bool dialog;
        const char* message;
        std::function<void(frmLoyaltyCardRedeem&)> act;
    };
    const auto typeCard = [](frmLoyaltyCardRedeem& d) {
        d.chkWithCard->click();
        d.txtCardNo->setText("D001");
        d.txtCardNo_Validate();
    };
    // The first three rows open the dialog and leave it without a redemption; the last three must
    // be stopped before it opens. Those have an empty `act`, and calling an empty std::function
    // throws, so `dialog` may be true only where `act` is filled in. In the last row a payment of
    // 345.67 against the bill of 345.67 leaves 0.
    const Case cases[] = {
        {"Accept unticked", "DL", "", true, "", [&](frmLoyaltyCardRedeem& d) {
             typeCard(d);
             // The second click takes the tick off again. Accept then closes the dialog without a
             // redemption, and the card number typed before must no longer be reported.
             d.chkWithCard->click();
             d.cmdAccept_Click();
             EXPECT_FALSE(d.Accepted());
             EXPECT_EQ(d.CardNo(), "");
         }},
        {"Reject", "DL", "", true, "", [&](frmLoyaltyCardRedeem& d) {
             typeCard(d);
             d.cmdReject_Click();
         }},
        {"no card typed", "DL", "", true, "Please enter the card number.", [](frmLoyaltyCardRedeem& d) {
             d.chkWithCard->click();
             d.cmdAccept_Click();
             // Accept without a card keeps the dialog open, so it takes the Reject below to end
             // it.
             EXPECT_TRUE(d.isVisible());
             d.cmdReject_Click();
         }},
        {"ZW with a discount", "ZW", "INSERT INTO Billing..tbBillDiscountDetails (IDNum, Discount) VALUES ('26001', 50)", false,
         "Redemtion of points is not allowed because the patient availed of other discounts.", {}},
        {"no bill row", "DL", "DELETE FROM Patient_Data..tbPatient WHERE IDNum = '26001'", false, "", {}},
        {"nothing to pay", "DL", "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('26001', 'PY', 345.67, 'C')",
         false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbBillDailyBill; DELETE FROM Billing..DoctorsLoyaltyTrans; DELETE FROM Billing..tbBillDiscountDetails");
        given("345.67", "500");
        if (*c.setup) db.Run(c.setup);
        scripted->clearMessages();
        // Compares whether the dialog was shown with what the row expects; the lambda looks up
        // `act` only when the dialog runs it.
        EXPECT_EQ(redeem(c.code, [&](frmLoyaltyCardRedeem& d) { c.act(d); }), c.dialog);
        // The messages were cleared above, so an empty expected text means that the command ended
        // without a word.
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(credits(c.code), 0);
        EXPECT_EQ(doctorPoints(), 500);
        // The row without a bill deletes the admission, which later rows need. It is put back only
        // when absent, so the other rounds do not get a second one.
        db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) SELECT '26001', '100001', "
               "'01/05/2026', 'CO0101', '301' WHERE NOT EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = '26001')");
    }
}

TEST_F(LoyaltyRedemption, AFailedDeductionOrPointsSpentElsewhereLeaveNoCredit) {
    given("345.67", "500");
    const auto accept = [](frmLoyaltyCardRedeem& d) {
        d.chkWithCard->click();
        d.txtCardNo->setText("D001");
        ASSERT_TRUE(d.txtCardNo_Validate());
        d.cmdAccept_Click();
    };
    // Puts a procedure that fails in place of the deduction. The credit is sent before the
    // deduction, so finding no credit afterwards shows that the failure undid a line already
    // posted in the transaction.
    db.Define("Billing", "CREATE PROCEDURE spDoctors_LoyaltyRedeem @DoctorID varchar(10), @IDNum varchar(10), @PatientType varchar(1), "
                         "@Remarks varchar(100), @Reference varchar(50), @Points money, @Amount money AS BEGIN "
                         "RAISERROR('point ledger locked', 16, 1) END");
    redeem("DL", accept);
    EXPECT_EQ(scripted->lastMessage().text, "point ledger locked");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(credits("DL"), 0);
    EXPECT_EQ(doctorPoints(), 500);

    // Another workstation spends 300 of the points between the card's check and Accept.
    scripted->clearMessages();
    // The failing procedure is still defined here, so a redemption that got as far as the
    // deduction would report the locked ledger. The message about redeemable points shows that it
    // was stopped earlier.
    redeem("DL", [&](frmLoyaltyCardRedeem& d) {
        d.chkWithCard->click();
        d.txtCardNo->setText("D001");
        ASSERT_TRUE(d.txtCardNo_Validate());
        EXPECT_EQ(d.txtAmount->text(), "345");
        // Leaves 500 - 300 = 200 points while the dialog still proposes 345. The card was checked
        // against the old balance, so Accept has to read the points again.
        db.Run("INSERT INTO Billing..DoctorsLoyaltyTrans (DoctorID, HospitalPoints) VALUES ('D001', -300)");
        d.cmdAccept_Click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Points to apply must be less than or equal to the redeemable points.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
    EXPECT_EQ(credits("DL"), 0);
    // Only the other workstation's 300 are gone; the refused redemption took nothing.
    EXPECT_EQ(doctorPoints(), 200);
}

}  // namespace
}  // namespace ar::test
