// The revenue-centre window of the doctors' commissions paid and the medical staff benefits:
// the proposed number, the revenue, item and control-number checks, the period and number
// refusals, the generating statement and what the generation stores, the reprint, the
// reports' values, the menu commands, and the report files on the server's rows.
#include "reports/ReportsTestSupport.h"

#include "doctors/RegisterDoctors.h"
#include "doctors/referral/frmMedicalStaffBenefits.h"
#include "platform/components/clsCodeSearch.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ar::test {
namespace {

// Runs the window through its three openers (a new commission, a reprint, the staff benefits)
// against a server seeded with a handful of charges. SetUp writes the rows and empties the
// statement log. A test then sets the counter if it needs one and passes a step to openNew,
// openReprint or openBenefits, which runs it while the window is up. What happened is read back
// from four places: the window's own fields, the scripted messages, the recorded reports with
// their values, and the server's tables and log. Answers to message boxes have to be pushed before
// the action that raises them.
class CommissionsPaidTest : public ReportsTest {
protected:
    // The December charges carry the sums checked below. For XR from 12/01 on, four debits count:
    // 450 and 800 for 26002, 450 for 26003 and 450 for the out-patient P0001. The credit of 12/06
    // and the debit of 11/28 are there to be left out, and the US charge belongs to another
    // revenue centre. Run 00000007 is a finished commission for the reprint tests. Changing an
    // amount or a date here changes the expected totals of 215 and 135.
    void SetUp() override {
        ReportsTest::SetUp();
        // A site where the report opens without an export question; a test that wants the question
        // sets QTN itself.
        gClientName = "ZKP";
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = db.connection();
        gCodeSearch->Initialize_Classes();
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'AQUINO', 'TERESA', 'M');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('XR', ' X-RAY ');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MS', 'MEDICAL SUPPLIES');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('XR', 'XR001', 'CHEST PA');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('XR', 'XR002', 'SKULL APL');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('US', 'US001', 'WHOLE ABDOMEN');
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description) VALUES ('MS', 'MS01', 'CERVICAL COLLAR');
UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D001' WHERE IDNum = '26002';
UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D002' WHERE IDNum = '26003';
UPDATE Patient_Data..tbOutPatient SET DoctorID1 = 'D002' WHERE IDNum = 'P0001';
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'XR', 'XR001', 450, '12/03/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'XR', 'XR002', 800, '12/04/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26003', '100003', 'XR', 'XR001', 450, '12/05/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26003', '100003', 'XR', 'XR001', 450, '12/06/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26003', '100003', 'XR', 'XR001', 450, '11/28/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'US', 'US001', 1200, '12/03/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('P0001', '100001', 'XR', 'XR001', 450, '12/02/2026 14:00', 'D');
INSERT INTO Billing..tbVelkCommission (CommissionNum, StartDate, EndingDate, RunDate, RevenueID, ItemID) VALUES ('00000007', '11/01/2026', '11/30/2026', '12/01/2026 15:45:10', 'US', NULL);
INSERT INTO Billing..tbVelkCommissionPaid (CommissionNum, DoctorID, IDNum, ItemID, Amount, Commission) VALUES ('00000007', 'D001', '26002', 'US001', 1200, 120);
)");
        // Drops the seeding statements, so the log holds just what the window sends.
        db.ClearLog();
    }

    // Both windows are shared instances that would carry their state into the next test, so they
    // are deleted here, before the base fixture takes down what it set up. Deleting a null pointer
    // does nothing, which covers the tests that never opened the main window.
    void TearDown() override {
        delete frmMedicalStaffBenefits::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // The value goes into the statement unquoted, so "NULL" stores a null and "41" a number. It
    // inserts a row and does not replace one: a test that sets the counter twice has to delete the
    // old row first.
    void setCounter(const char* value) {
        db.Run(QString("INSERT INTO Billing..tbVelkCommissionNumber (LastCommissionNum) VALUES (%1)").arg(value));
    }

    // Opens the window in a mode and runs `step` on it while it is shown, the window active
    // so that the focus moves as a person's would.
    void open(const std::function<void()>& opener, const std::function<void(frmMedicalStaffBenefits&)>& step) {
        // The handler is registered under the window's class name before the opener runs, because
        // the step has to act while the modal window is up. The name is also what makes the
        // static_cast below valid, so the two must change together.
        scripted->onModal("frmMedicalStaffBenefits", [step](QWidget* w) {
            auto& window = *static_cast<frmMedicalStaffBenefits*>(w);
            window.activateWindow();
            // A failed ASSERT leaves just this handler: the step is skipped, the test is marked
            // failed, and the code after the opener still runs.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            step(window);
        });
        opener();
    }
    void openNew(const std::function<void(frmMedicalStaffBenefits&)>& step) { open([] { OpenDoctorsCommission("NEW"); }, step); }
    void openReprint(const std::function<void(frmMedicalStaffBenefits&)>& step) { open([] { OpenDoctorsCommission("REPRINT"); }, step); }
    void openBenefits(const std::function<void(frmMedicalStaffBenefits&)>& step) { open([] { OpenMedicalStaffBenefits(); }, step); }

    // Types the text into the box and leaves it for `next` (Tab when none).
    static void leave(QLineEdit* box, const QString& text, QWidget* next = nullptr) {
        // The window's checks run when a box loses the focus, so the box must have it first and
        // then give it up. Text put in with setText alone skips those checks, and several tests
        // use that to bring a raw value as far as OK.
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        // Tab goes to the next control in tab order. Naming `next` makes the target explicit,
        // which matters where a test asserts where the focus ended up.
        if (next) next->setFocus();
        else QTest::keyClick(box, Qt::Key_Tab);
    }

    // Index 0 is the start of the period and 1 the end. Setting them raises no message; a bad
    // period is refused at OK.
    static void setPeriod(frmMedicalStaffBenefits& w, const QDate& from, const QDate& to) {
        w.dtpPeriod[0]->setDate(from);
        w.dtpPeriod[1]->setDate(to);
    }

    // Picks the generating calls out of the log, whole, so a test can compare every argument. The
    // prefix must match the procedure's name letter for letter: with another spelling the list
    // would stay empty, and the tests that expect no generation would pass without checking
    // anything.
    QStringList generations() {
        QStringList out;
        for (const QString& s : db.Log())
            if (s.startsWith("Billing..spVelk_GenerateDoctorsCommisionPaid")) out << s;
        return out;
    }
};

// The proposal is the counter plus one, padded to eight digits: 41 gives 00000042. A row holding
// NULL counts as zero and gives 00000001. With no row at all the number is the same but the box
// stays open for typing. For 123456789 the next number is 123456790, and its first eight
// characters, 12345679, are what the box shows.
TEST_F(CommissionsPaidTest, TheNewModeProposesTheCountersNextNumber) {
    struct Case {
        const char* counter;  // null: no counter row
        QString number;
        bool readOnly;
    };
    const Case cases[] = {{nullptr, "00000001", false}, {"NULL", "00000001", true}, {"41", "00000042", true}, {"123456789", "12345679", true}};
    for (const Case& c : cases) {
        // setCounter adds a row, so the previous case's row has to go first.
        db.Run("DELETE FROM Billing..tbVelkCommissionNumber");
        if (c.counter) setCounter(c.counter);
        openNew([&](frmMedicalStaffBenefits& w) {
            EXPECT_EQ(w.txtControlNo->text(), c.number) << (c.counter ? c.counter : "none");
            EXPECT_EQ(w.txtControlNo->isReadOnly(), c.readOnly) << (c.counter ? c.counter : "none");
            EXPECT_TRUE(w.txtControlNo->isVisible());
            EXPECT_TRUE(w.txtItemID->isVisible());
            EXPECT_EQ(w.label2[0]->text(), "Revenue Centers");
            // Without a counter row the run is dated by the workstation's clock.
            EXPECT_EQ(w.ReportDate(), "12/12/2026");
            EXPECT_EQ(w.ReportTime(), "10:00:00");
            w.cmdCancel->click();
        });
    }
    // Opening the window and cancelling it generates nothing, whatever number was proposed.
    EXPECT_TRUE(generations().isEmpty());
}

// The reprint is opened first on purpose: it leaves "REPRINT" as the commission type, and the
// benefits window that follows still reports that type. What it shows and prints must not depend
// on it: the control number and item boxes are hidden, and OK opens the benefits report.
TEST_F(CommissionsPaidTest, TheBenefitsModeIgnoresTheCommissionTypeItKeeps) {
    openReprint([&](frmMedicalStaffBenefits& w) {
        EXPECT_EQ(w.txtControlNo->text(), "");
        EXPECT_FALSE(w.txtControlNo->isReadOnly());
        w.cmdCancel->click();
    });
    openBenefits([&](frmMedicalStaffBenefits& w) {
        EXPECT_EQ(w.CommissionType(), "REPRINT");
        EXPECT_FALSE(w.txtControlNo->isVisible());
        EXPECT_FALSE(w.txtItemID->isVisible());
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        // Set without leaving the box, so the revenue check never trims it. The leading blank is
        // expected in the report's values below.
        w.txtRevenueID->setText(" XR");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "MedicalStaffBenefits.rpt");
    EXPECT_EQ(reports[0].caption, "List of Medical Staff Benefits");
    EXPECT_FALSE(reports[0].groupTree);
    // The benefits report takes four values: the two dates, the revenue code as it stands in the
    // box, and the address.
    EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/10/2026", " XR", "12 Main St."}));
    EXPECT_TRUE(messageTexts().isEmpty());
}

// A known code is put in capitals and its name filled in without the blanks stored around it ('
// X-RAY ' becomes X-RAY). An unknown code is accepted silently: ZZ stays, no message appears, and
// the name of the earlier code is left standing.
TEST_F(CommissionsPaidTest, TheRevenueCheckFillsTheNameOrTakesTheCodeAsTyped) {
    openBenefits([&](frmMedicalStaffBenefits& w) {
        leave(w.txtRevenueID, "xr");
        EXPECT_EQ(w.txtRevenueID->text(), "XR");
        EXPECT_EQ(w.txtRevenueName->text(), "X-RAY");
        leave(w.txtRevenueID, "ZZ", w.cmdCancel);
        EXPECT_EQ(w.txtRevenueID->text(), "ZZ");
        EXPECT_EQ(w.txtRevenueName->text(), "X-RAY");
        EXPECT_TRUE(scripted->messages().isEmpty());
        w.cmdCancel->click();
    });
}

// XR and US items come from the exam table, MS items from the other-revenue table. Only the MS
// lookup sets OtherSectionID, and it takes the revenue code as it stands in the box, trailing
// blank included. The typed item is trimmed and put in capitals, so " xr002 " finds XR002.
TEST_F(CommissionsPaidTest, TheItemIsLookedUpInTheRevenueCentresListing) {
    struct Case {
        const char* revenue;
        const char* typed;
        QString code, name;
        QString otherSection;
    };
    const Case cases[] = {{"XR", " xr002 ", "XR002", "SKULL APL", ""}, {"us", "US001", "US001", "WHOLE ABDOMEN", ""},
                          {"MS ", "ms01", "MS01", "CERVICAL COLLAR", "MS "}};
    for (const Case& c : cases) {
        // The search object is shared by the whole test, so a section left by one case would be
        // read as the next one's result.
        gCodeSearch->OtherSectionID.clear();
        openNew([&](frmMedicalStaffBenefits& w) {
            // setText passes by the revenue check, which would have turned "us" into capitals; the
            // item lookup has to cope with the code as given.
            w.txtRevenueID->setText(c.revenue);
            leave(w.txtItemID, c.typed, w.dtpPeriod[0]);
            EXPECT_EQ(w.txtItemID->text(), c.code) << c.revenue;
            EXPECT_EQ(w.txtItemName->text(), c.name) << c.revenue;
            w.cmdCancel->click();
        });
        EXPECT_EQ(gCodeSearch->OtherSectionID, c.otherSection) << c.revenue;
    }
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// No sends the focus back to the item box. Yes keeps the unknown code and moves the focus to OK,
// not to the date box the user was heading for.
TEST_F(CommissionsPaidTest, AnItemNotFoundAsksWhetherToGoOn) {
    openNew([&](frmMedicalStaffBenefits& w) {
        w.txtRevenueID->setText("XR");
        // The question comes up while the focus is moving, inside leave, so the answer must
        // already be waiting.
        scripted->pushAnswer(vbNo);
        leave(w.txtItemID, "NOPE", w.dtpPeriod[0]);
        EXPECT_EQ(scripted->lastMessage().text, "Invalid Code entered! Do you wish to continue?");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        // In a VB message box the low three bits of the flags hold the button set; the mask
        // removes the icon and the other flags before the comparison.
        EXPECT_EQ(scripted->lastMessage().buttons & 7, vbYesNo);
        EXPECT_EQ(w.focusWidget(), w.txtItemID);
        scripted->pushAnswer(vbYes);
        leave(w.txtItemID, "NOPE", w.dtpPeriod[0]);
        EXPECT_EQ(w.focusWidget(), w.cmdOK);
        EXPECT_EQ(w.txtItemID->text(), "NOPE");
        w.cmdCancel->click();
    });
}

// Goes through the box's outcomes in order on one window: no number or a non-numeric one, a number
// without a run, OK on the emptied box, and at last a run that exists. The order matters, because
// loading a run makes the box read-only and nothing can be typed after that.
TEST_F(CommissionsPaidTest, TheControlNumberIsCheckedAndAReprintLoadsItsRun) {
    openReprint([&](frmMedicalStaffBenefits& w) {
        for (const char* typed : {"", "12A"}) {
            scripted->clearMessages();
            leave(w.txtControlNo, typed, w.dtpPeriod[0]);
            EXPECT_EQ(scripted->lastMessage().text, "Invalid Control Number.") << typed;
            EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
            EXPECT_EQ(w.focusWidget(), w.txtControlNo);
        }
        // 99 is a valid number with no run behind it. Here the box is emptied as well, whereas the
        // malformed entries above get their own message.
        leave(w.txtControlNo, "99", w.dtpPeriod[0]);
        EXPECT_EQ(scripted->lastMessage().text, "Control Number does not exists!");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(w.txtControlNo->text(), "");
        EXPECT_EQ(w.focusWidget(), w.txtControlNo);
        // OK with the box emptied: refused, no icon.
        w.cmdOK->click();
        EXPECT_EQ(scripted->lastMessage().text, "Invalid Control Number.");
        EXPECT_EQ(scripted->lastMessage().icon(), 0);
        EXPECT_TRUE(w.isVisible());

        // The blanks around the number are trimmed before the run is looked up. The stored run
        // then fills the period and revenue code, and its null item shows as an empty box.
        leave(w.txtControlNo, " 00000007 ", w.dtpPeriod[0]);
        EXPECT_EQ(w.txtControlNo->text(), "00000007");
        EXPECT_TRUE(w.txtControlNo->isReadOnly());
        EXPECT_TRUE(w.txtItemID->isReadOnly());
        EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2026, 11, 1));
        EXPECT_EQ(w.dtpPeriod[1]->date(), QDate(2026, 11, 30));
        EXPECT_EQ(w.txtRevenueID->text(), "US");
        EXPECT_EQ(w.txtItemID->text(), "");
        // The stored run moment, 12/01/2026 15:45:10, is split into the report's date and time. A
        // reprint keeps them and does not take today's.
        EXPECT_EQ(w.ReportDate(), "12/01/2026");
        EXPECT_EQ(w.ReportTime(), "15:45:10");
        db.ClearLog();
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(generations().isEmpty());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "DoctorsCommisionPaid.rpt");
    EXPECT_EQ(reports[0].caption, "Doctors Commission");
    // Ten values, in the order the report file expects: revenue, control number, hospital,
    // address, user, period start and end, run date and time, item.
    EXPECT_EQ(reports[0].values, (QVariantList{"US", "00000007", "Test Hospital", "12 Main St.", gCurrentUser->employeename(), "11/01/2026",
                                               "11/30/2026", "12/01/2026", "15:45:10", ""}));
}

// The three refusals are an end one day past today, a start one day after the end, and a period
// wholly in the future. The counter row supplies a proper control number, so the period is the one
// thing left to refuse. The window stays open and neither a report nor a generation follows.
TEST_F(CommissionsPaidTest, APeriodPastTodayOrBackwardsIsRefused) {
    struct Case {
        QDate from, to;
    };
    const Case cases[] = {{QDate(2026, 12, 1), kToday.addDays(1)}, {QDate(2026, 12, 5), QDate(2026, 12, 4)}, {kToday.addDays(1), kToday.addDays(2)}};
    setCounter("41");
    for (const Case& c : cases) {
        scripted->clearMessages();
        openNew([&](frmMedicalStaffBenefits& w) {
            setPeriod(w, c.from, c.to);
            w.txtRevenueID->setText("XR");
            w.cmdOK->click();
            EXPECT_TRUE(w.isVisible());
            w.cmdCancel->click();
        });
        EXPECT_EQ(messageTexts(), QStringList{"Invalid Report Period..."});
        EXPECT_EQ(scripted->lastMessage().icon(), 0);
    }
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(generations().isEmpty());
}

// Follows one generation from the window to the tables, then repeats the number. With the clock at
// 5 January 2027 a period ending 12/31/2026 is already past and so allowed.
TEST_F(CommissionsPaidTest, ANewCommissionIsGeneratedUnderTheProposedNumberAndPrinted) {
    // A period into the new year, run in January.
    vb::setClockOverride(QDateTime(QDate(2027, 1, 5), QTime(8, 30, 15)));
    setCounter("41");
    openNew([&](frmMedicalStaffBenefits& w) {
        EXPECT_EQ(w.ReportDate(), "01/05/2027");
        EXPECT_EQ(w.ReportTime(), "08:30:15");
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 31));
        leave(w.txtRevenueID, "XR");
        // A lone blank is trimmed away and reaches the procedure as an empty item, which takes in
        // all the items of the centre: XR001 and XR002 are both paid.
        w.txtItemID->setText(" ");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(generations(), QStringList{"Billing..spVelk_GenerateDoctorsCommisionPaid '12/01/2026','12/31/2026','00000042','XR',''"});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values, (QVariantList{"XR", "00000042", "Test Hospital", "12 Main St.", gCurrentUser->employeename(), "12/01/2026",
                                               "12/31/2026", "01/05/2027", "08:30:15", ""}));
    EXPECT_EQ(db.Scalar("SELECT RevenueID FROM Billing..tbVelkCommission WHERE CommissionNum = '00000042'").toString(), "XR");
    // The four December debits for XR. The credit of 12/06 is neither paid nor set off against the
    // debit.
    EXPECT_EQ(db.Count("Billing..tbVelkCommissionPaid WHERE CommissionNum = '00000042'"), 4);
    // Ten percent of 450 + 800 + 450 + 450 = 2150.
    EXPECT_EQ(db.Scalar("SELECT Sum(Commission) FROM Billing..tbVelkCommissionPaid WHERE CommissionNum = '00000042'").toDouble(), 215);
    // The generation moves the counter from 41 to 42; opening the window alone does not.
    EXPECT_EQ(db.Scalar("SELECT LastCommissionNum FROM Billing..tbVelkCommissionNumber").toInt(), 42);

    // A second user offered the same number: the server refuses it and writes nothing.
    db.Run("UPDATE Billing..tbVelkCommissionNumber SET LastCommissionNum = 41");
    // The first run's report and messages are cleared so that the checks below see the second
    // attempt alone.
    reports.clear();
    scripted->clearMessages();
    openNew([&](frmMedicalStaffBenefits& w) {
        EXPECT_EQ(w.txtControlNo->text(), "00000042");
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 5));
        w.txtRevenueID->setText("XR");
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        w.cmdCancel->click();
    });
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    // The refused run left everything as it was: the same four rows, the first run's end date and
    // not 12/05, and the counter still at the 41 set above.
    EXPECT_EQ(db.Count("Billing..tbVelkCommissionPaid WHERE CommissionNum = '00000042'"), 4);
    EXPECT_EQ(db.Scalar("SELECT EndingDate FROM Billing..tbVelkCommission WHERE CommissionNum = '00000042'").toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(db.Scalar("SELECT LastCommissionNum FROM Billing..tbVelkCommissionNumber").toInt(), 41);
}

// Each quote is doubled in the statement and stored as a single one, so X'R is sent as X''R. The
// item is trimmed before it is sent; the revenue code keeps its trailing blank.
TEST_F(CommissionsPaidTest, TypedQuotesReachTheGeneratingStatementDoubled) {
    setCounter("41");
    openNew([&](frmMedicalStaffBenefits& w) {
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        w.txtRevenueID->setText("X'R ");
        w.txtItemID->setText(" A'B ");
        w.cmdOK->click();
    });
    EXPECT_EQ(generations(), QStringList{"Billing..spVelk_GenerateDoctorsCommisionPaid '12/01/2026','12/10/2026','00000042','X''R ','A''B'"});
    // The seeded run 00000007 and the new one.
    EXPECT_EQ(db.Count("Billing..tbVelkCommission"), 2);
    EXPECT_EQ(db.Count("Billing..tbVelkCommission WHERE CommissionNum = '00000042' AND RevenueID = 'X''R'"), 1);
    EXPECT_EQ(db.Scalar("SELECT ItemID FROM Billing..tbVelkCommission WHERE CommissionNum = '00000042'").toString(), "A'B");
}

// The openers run in this order because the third relies on the second: the benefits command sets
// no commission type, so it still shows the "REPRINT" left by the reprint command. The counter row
// is what makes the number read-only in the new mode.
TEST_F(CommissionsPaidTest, TheMenuCommandsOpenTheirModes) {
    RegisterDoctors();
    frmMain& main = frmMain::instance();
    struct Opener {
        const char* item;
        QString type;
        bool controlNumber;
        bool readOnly;
    };
    setCounter("41");
    const Opener openers[] = {{"mnuDoctorCommissionOthers", "NEW", true, true},
                              {"mnuDoctorCommissionReprint", "REPRINT", true, false},
                              {"mnuMedicalStaffBenefits", "REPRINT", false, false}};
    for (const Opener& o : openers) {
        QAction* item = main.menuItem(o.item);
        ASSERT_NE(item, nullptr) << o.item;
        // The expectations on the window sit inside the handler. Without this flag a command that
        // opened nothing would pass unnoticed.
        bool shown = false;
        scripted->onModal("frmMedicalStaffBenefits", [&](QWidget* w) {
            auto& window = *static_cast<frmMedicalStaffBenefits*>(w);
            shown = true;
            EXPECT_EQ(window.CommissionType(), o.type) << o.item;
            EXPECT_EQ(window.txtControlNo->isVisible(), o.controlNumber) << o.item;
            EXPECT_EQ(window.txtControlNo->isReadOnly(), o.readOnly) << o.item;
        });
        item->trigger();
        EXPECT_TRUE(shown) << o.item;
    }
}

// No declines just the export: the report still opens, and the question is the one message shown.
TEST_F(CommissionsPaidTest, AtSiteQtnTheExportIsOfferedBeforeTheReportShows) {
    gClientName = "QTN";
    scripted->pushAnswer(vbNo);
    openBenefits([&](frmMedicalStaffBenefits& w) {
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        w.txtRevenueID->setText("XR");
        w.cmdOK->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(messageTexts(), QStringList{"Do you wish to export the report?"});
}

// The report files on the server's rows: their lines per doctor and totals.
TEST_F(CommissionsPaidTest, TheReportFilesListPerDoctorWithTotals) {
    // Generated directly for the single item XR001, so this run pays three debits of 450 and
    // leaves out the 800 for XR002.
    db.Run("Billing..spVelk_GenerateDoctorsCommisionPaid '12/01/2026','12/10/2026','00000042','XR','XR001'");
    struct Case {
        const char* file;
        QVariantList values;
        QStringList headings;
        QString column;
        double total;
    };
    // The benefits file works from the charges themselves: 10% of 2150 is 215. The commission file
    // lists the stored run: 10% of 3 x 450 is 135 for 00000042, and the seeded 120 for 00000007.
    // Some codes carry blanks on purpose, and the files must still find their rows. Doctors are
    // expected by name, AQUINO ahead of SANTIAGO, although D002 follows D001.
    const Case cases[] = {
        {"MedicalStaffBenefits", {"12/01/2026", "12/10/2026", " XR ", "12 Main St."},
         {"D002  DR. AQUINO, TERESA M", "D001  DR. SANTIAGO, RAMON L"}, "Benefit", 215},
        {"DoctorsCommisionPaid", {"XR", "00000042 ", "", "", "", "", "", "", "", "XR001"},
         {"D002  DR. AQUINO, TERESA M", "D001  DR. SANTIAGO, RAMON L"}, "Commission", 135},
        {"DoctorsCommisionPaid", {"US", "00000007", "", "", "", "", "", "", "", ""}, {"D001  DR. SANTIAGO, RAMON L"}, "Commission", 120},
    };
    for (const Case& c : cases) {
        OpenReportFile(gReportFolder + "/" + c.file + ".rpt", c.values);
        const auto& content = gReport->Content();
        // The amount's column is found by its field name, so the test does not depend on the
        // layout's column order. The ASSERT after the loop stops the test before -1 could be used
        // as an index.
        int column = -1;
        for (int i = 0; i < int(content.columns.size()); ++i)
            if (content.columns[i].field == c.column) column = i;
        ASSERT_GE(column, 0) << c.file;
        QStringList headings;
        double total = 0;
        for (const auto& line : content.lines) {
            if (line.kind == report::LineKind::GroupHeader) headings << line.text.trimmed();
            // Adds up the detail lines alone; counting the files' own total lines as well would
            // double the sum.
            if (line.kind == report::LineKind::Detail) total += line.cells[column].value.toDouble();
        }
        EXPECT_EQ(headings, c.headings) << c.file;
        EXPECT_DOUBLE_EQ(total, c.total) << c.file;
    }
}

}  // namespace
}  // namespace ar::test
