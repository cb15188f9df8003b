// The doctors' fee reports window: each mode's report file, values, group tree and caption;
// the period check; the doctor, account, user and certifier look-ups; the numbered
// medical-fee collection runs (new, colliding, reprinted); the statements they send; the
// export at site QTN; and the report files on the server's rows.
#include "reports/ReportsTestSupport.h"

#include "doctors/RegisterDoctors.h"
#include "doctors/feereports/MedicalFeeCollectionRuns.h"
#include "doctors/feereports/frmMedicalFeeCollection.h"
#include "platform/components/clsCodeSearch.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ar::test {
namespace {

// Seeds a small set of doctors, fees and collections, then drives the fee window as a modal
// dialog. A test hands open() a step that runs while the window is up, and checks the captured
// reports, messages and SQL log after the window has closed. The window stays open after a refused
// OK, so one step can press OK several times.
class FeeReportsTest : public ReportsTest {
protected:
    // The base set-up comes first because the code search and the seeding below both use its db.
    // The code search gets its connection before its classes are initialised, and it is a new
    // object for each test.
    void SetUp() override {
        ReportsTest::SetUp();
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = db.connection();
        gCodeSearch->Initialize_Classes();
        // The old MD rows are deleted so that the report totals come from these rows alone. D001
        // is charged 3000 less a credit of 500, which makes 2500; 1000 is collected, leaving 1500.
        // D002 is charged 1200 and pays it all, leaving 0. The totals expected of the report files
        // further down rest on these amounts, so a change here has to be carried there.
        db.Run(R"(
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('1', 'ATTENDING PHYSICIAN');
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('3', 'SURGEON');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, CategoryID) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L', '1');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, CategoryID) VALUES ('D002', 'AQUINO', 'TERESA', 'M', '3');
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title) VALUES ('SH1', 'ROSA MENDOZA', 'CHIEF CASHIER');
INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) VALUES ('C001', 'LIM', 'ANNA', 'x', '7');
DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'MD';
INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title) VALUES ('CORA TAN', 'HEAD, CREDIT AND COLLECTION');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'MD', 'D001', 3000, '12/02/2026', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'MD', 'D001', 500, '12/03/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26003', '100003', 'MD', 'D002', 1200, '12/03/2026', 'P');
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, TransType, Amount)
    VALUES ('OR7', '12/04/2026 10:00', 'D001', '26002', '100002', 'HMO001', 'C001', 'CA', 1000);
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, TransType, Amount)
    VALUES ('OR8', '12/05/2026 11:00', 'D002', '26003', '100003', '100003', 'E042', 'CH', 1200);
-- What the cashiers collected stands on the ledger as the payment of the doctor's fee.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) VALUES ('26002', '100002', 'OR7', 'FP', 'D001', 1000, '12/04/2026', 'P', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) VALUES ('26003', '100003', 'OR8', 'FP', 'D002', 1200, '12/05/2026', 'P', '100003');
INSERT INTO Billing..tbVelkMedicalFeeCollection (ControlNo, UserId, StartDate, EndDate, DocCategory) VALUES ('00000007', 'C001', '11/01/2026', '11/15/2026', '1');
)");
        // Drops the seeding statements from the log, so a test that reads it finds only what ran
        // afterwards.
        db.ClearLog();
    }

    // The windows are deleted before the base class tears down what they were opened on. Deleting
    // a null pointer does nothing, so a test that never created one of them needs no special case.
    void TearDown() override {
        delete frmMedicalFeeCollection::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // Opens the window for a mode and runs `step` on it while it is shown.
    void open(const QString& type, const QString& form, FeeReportOption option, const std::function<void(frmMedicalFeeCollection&)>& step) {
        // The handler has to be registered before the report is opened, because the opening call
        // is where the modal window appears and the step runs. The step is copied into the
        // handler. If the window does not become active, the ASSERT leaves only this lambda: the
        // step is skipped and the test body carries on with the failure recorded.
        scripted->onModal("frmMedicalFeeCollection", [step](QWidget* w) {
            auto& window = *static_cast<frmMedicalFeeCollection*>(w);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            step(window);
        });
        OpenFeeReport(type, form, option);
    }

    // Types the text into the box (as a person would: the window's key rules apply) and
    // leaves it with Tab.
    static void leave(QLineEdit* box, const QString& text, QWidget* next = nullptr) {
        // The look-ups start when a box loses the focus, so the box must first have it, and that
        // needs an active window. Clearing the box makes the typed text replace the old one. A
        // failed ASSERT ends this helper only, not the step that called it.
        QWidget* window = box->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        // With a next widget given, the focus goes straight there instead of to the neighbour in
        // the tab order. Either way the box loses the focus, and that is what the caller wants to
        // test.
        if (next) next->setFocus();
        else QTest::keyClick(box, Qt::Key_Tab);
    }

    // Index 0 is the start of the period and index 1 its end. The dates are set directly, so no
    // key rules or focus changes are involved.
    static void setPeriod(frmMedicalFeeCollection& w, const QDate& from, const QDate& to) {
        w.dtpPeriod[0]->setDate(from);
        w.dtpPeriod[1]->setDate(to);
    }

    // The seed holds one run, 00000007. Tests compare this count before and after to show that
    // nothing was added.
    int savedRuns() { return db.Scalar("SELECT Count(*) FROM Billing..tbVelkMedicalFeeCollection").toInt(); }
};

// One row of the mode table: what is chosen in the window and what the resulting report must
// carry. The values are compared as a whole list, so their order and their spaces count.
struct ModeCase {
    const char* reportType;
    bool balances;
    const char* doctor;  // as typed
    const char* file;
    QVariantList values;
    bool groupTree;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the mode in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.reportType << (c.balances ? " with balances" : ""); }

// FeeReportsTest is not itself a parameterised fixture, so the parameter interface is mixed in
// here and the seeding is still inherited.
class FeeReportModes : public FeeReportsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FeeReportModes, OkShowsTheModesReportWithItsValues) {
    const ModeCase& c = GetParam();
    // The balances box is shown only when the window is opened with that option. The spaces set
    // around the account code and name are deliberate: the table expects them without spaces
    // wherever a mode passes them on.
    open(c.reportType, QString(), c.balances ? FeeReportOption::Balances : FeeReportOption::None, [&](frmMedicalFeeCollection& w) {
        EXPECT_EQ(w.lblTitle->text(), c.reportType);
        EXPECT_EQ(w.lblSTitle->text(), c.reportType);
        EXPECT_TRUE(w.txtDoctor[0]->isVisible());
        EXPECT_FALSE(w.txtControlNo->isVisible());
        EXPECT_EQ(w.chkWBalances->isVisible(), c.balances);
        EXPECT_EQ(w.focusWidget(), w.txtDoctor[0]);
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        w.txtDoctor[0]->setText(c.doctor);
        w.txtAccount[0]->setText(" 123 ");
        w.txtAccount[1]->setText(" MEDICARD ");
        w.chkWBalances->setChecked(c.balances);
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    // An ASSERT, because the lines below read reports[0] and must not run on an empty list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), QString(c.file));
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
    EXPECT_EQ(reports[0].caption, c.reportType);
}

// The same two dates the test above sets as the period, in the text form the reports receive.
// Change them together.
const QString kFrom = "12/01/2026", kTo = "12/10/2026";
// The doctor code's spaces tell the modes apart: the Doctors Report passes " D001" on with its
// leading space, while the payment report turns " D001 " into "D001". Payments and outstanding
// charges share DoctorsPayment.rpt and differ in the fourth value, "1" or "2". The receivable
// report puts the dates first and takes the account code but not the account name.
INSTANTIATE_TEST_SUITE_P(
    EachMode, FeeReportModes,
    ::testing::Values(
        ModeCase{"Doctors Report", false, " D001", "DoctorsReport.rpt", {" D001", kFrom, kTo, "Test Hospital", "12 Main St."}, true},
        ModeCase{"Doctors Report", true, "D001", "DoctorsReport_WBalances.rpt", {"D001", kFrom, kTo, "Test Hospital", "12 Main St."}, true},
        ModeCase{"DOCTOR CHARGES DETAILED", false, "D001", "DoctorsReportDetailed.rpt", {"D001", kFrom, kTo, "Test Hospital", "12 Main St."}, true},
        ModeCase{"DOCTOR CHARGES DETAILED", true, "D001", "DoctorsReportDetailed_WBalances.rpt",
                 {"D001", kFrom, kTo, "Test Hospital", "12 Main St."}, true},
        ModeCase{"Doctors Payment Report", false, " D001 ", "DoctorsPayment.rpt", {"D001", kFrom, kTo, "1", "123", "MEDICARD"}, false},
        ModeCase{"Outstanding Doctor Charges", false, "D001", "DoctorsPayment.rpt", {"D001", kFrom, kTo, "2", "123", "MEDICARD"}, false},
        ModeCase{"PF Patient's Ledger", false, "D001", "DoctorsPFAccountLedger.rpt", {"D001", kFrom, kTo, "123", "MEDICARD"}, false},
        ModeCase{"PF AR Report", false, "", "PFARReport.rpt", {kFrom, kTo, "", "123", "Test Hospital", "12 Main St."}, false}));

TEST_F(FeeReportsTest, TheMenuCommandsOpenTheirModes) {
    RegisterDoctors();
    frmMain& main = frmMain::instance();
    // What a menu item must open: the report type and form the window is given, and whether the
    // category frame and the balances box show. The two collection items differ only in the form,
    // "NEW" for a new run and empty for a reprint.
    struct Opener {
        QAction* item;
        QString type;
        QString form;
        bool category;
        bool balances;
    };
    const QList<Opener> openers = {
        {main.menuItem("mnuMedicalFeeCollectionReport"), "Medical Fee Collection", "NEW", true, false},
        {main.menuItem("mnuMedicalFeeCollectionReportReprint"), "Medical Fee Collection", "", true, false},
        {main.menuItem("mnuDoctorsCharges"), "Doctors Report", "", false, true},
        {main.menuItem("mnuOCDetailed"), "DOCTOR CHARGES DETAILED", "", false, true},
        {main.menuItem("mnuPaymentstoDoctor"), "Doctors Payment Report", "", false, false},
        {main.menuItem("mnuOutstandingDoctorCharges"), "Outstanding Doctor Charges", "", false, false},
        {main.menuItem("mnuPFPatientLedger", 0), "PF Patient's Ledger", "", false, false},
        {main.menuItem("mnuPFPatientLedger", 1), "PF AR Report", "", false, false},
    };
    for (const Opener& o : openers) {
        ASSERT_NE(o.item, nullptr) << o.type.toStdString();
        // The checks inside the handler run only if the window appears. Without this flag an item
        // that opened nothing would pass.
        bool shown = false;
        scripted->onModal("frmMedicalFeeCollection", [&](QWidget* w) {
            auto& window = *static_cast<frmMedicalFeeCollection*>(w);
            shown = true;
            EXPECT_EQ(window.ReportType(), o.type);
            EXPECT_EQ(window.ReportForm(), o.form);
            EXPECT_EQ(window.fraCategory->isVisible(), o.category) << o.type.toStdString();
            EXPECT_EQ(window.chkWBalances->isVisible(), o.balances) << o.type.toStdString();
        });
        o.item->trigger();
        EXPECT_TRUE(shown) << o.type.toStdString();
    }
    // The second item of the ledger menu array is hidden, although the loop above triggers it from
    // code and expects its window to open.
    EXPECT_FALSE(main.menuItem("mnuPFPatientLedger", 1)->isVisible());
}

// The main window's routine no command calls: the window under the summary's name, whose OK
// finds no report of that name and prints nothing.
TEST_F(FeeReportsTest, TheOutstandingChargesSummaryOpensAndPrintsNothing) {
    // An empty report list and no messages would also be the result if no window had opened, so
    // the flag shows that OK really was pressed.
    bool shown = false;
    scripted->onModal("frmMedicalFeeCollection", [&](QWidget* w) {
        auto& window = *static_cast<frmMedicalFeeCollection*>(w);
        shown = true;
        EXPECT_EQ(window.ReportType(), "OUTSTANDING DOCTOR CHARGES SUMMARY");
        EXPECT_EQ(window.windowTitle(), "OUTSTANDING DOCTOR CHARGES SUMMARY");
        window.cmdOK->click();
    });
    OpenOutstandingDoctorChargesSummary();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(FeeReportsTest, ThePeriodMustEndByTodayAndNotStartAfterItsEnd) {
    struct Case {
        QDate from, to;
        bool valid;
    };
    // The cases sit on the edges: a single day ending today passes, and an end one day ahead
    // fails. The last two cross a year and a month boundary. Compared as text, "12/31/2025" would
    // sort after "01/01/2026" and a good period would be refused, so these hold the check to real
    // dates.
    const Case cases[] = {{kToday, kToday, true},
                          {kToday, kToday.addDays(1), false},
                          {QDate(2026, 12, 5), QDate(2026, 12, 4), false},
                          {QDate(2025, 12, 31), QDate(2026, 1, 1), true},
                          {QDate(2026, 9, 30), QDate(2026, 10, 1), true}};
    for (const Case& c : cases) {
        reports.clear();
        scripted->clearMessages();
        open("PF AR Report", QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) {
            setPeriod(w, c.from, c.to);
            w.cmdOK->click();
            EXPECT_EQ(w.isVisible(), !c.valid);
        });
        EXPECT_EQ(reports.size(), c.valid ? 1 : 0) << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
        // Looks for this one text rather than for an empty list, since a valid run of this report
        // can also raise the export question.
        EXPECT_EQ(messageTexts().contains("Invalid Report Period..."), !c.valid);
    }
}

TEST_F(FeeReportsTest, TheDoctorAndAccountLookUps) {
    open("Doctors Payment Report", QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) {
        // Typed in lower case to show that the key rules upper-case the code before the look-up
        // uses it. The name then appears as "DR." with the last name first.
        leave(w.txtDoctor[0], "d001");
        EXPECT_EQ(w.txtDoctor[0]->text(), "D001");
        EXPECT_EQ(w.txtDoctor[1]->text(), "DR. SANTIAGO, RAMON");
        // No doctor chosen: both emptied, no message, the focus stays.
        leave(w.txtDoctor[0], "ZZZ");
        EXPECT_EQ(w.txtDoctor[0]->text(), "");
        EXPECT_EQ(w.txtDoctor[1]->text(), "");
        EXPECT_EQ(w.focusWidget(), w.txtDoctor[0]);
        EXPECT_TRUE(scripted->messages().isEmpty());

        // The marker shows whether the look-up touched the name. Account 123 leaves "KEPT"
        // standing, hmo001 replaces it with "MEDICARD", and NOSUCH empties both boxes, shows the
        // error and brings the focus back.
        w.txtAccount[1]->setText("KEPT");
        leave(w.txtAccount[0], "123", w.dtpPeriod[1]);
        EXPECT_EQ(w.txtAccount[1]->text(), "KEPT");
        leave(w.txtAccount[0], "hmo001", w.dtpPeriod[1]);
        EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
        EXPECT_EQ(w.txtAccount[1]->text(), "MEDICARD");
        leave(w.txtAccount[0], "NOSUCH", w.dtpPeriod[1]);
        EXPECT_EQ(w.txtAccount[0]->text(), "");
        EXPECT_EQ(w.txtAccount[1]->text(), "");
        EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(w.focusWidget(), w.txtAccount[0]);
    });
}

TEST_F(FeeReportsTest, AnEmptyDoctorCodeIsLookedUpExceptInTheReceivableReport) {
    for (const char* type : {"PF AR Report", "Doctors Report"}) {
        QStringList before;
        open(type, QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) {
            // Taken inside the step, just before the box is left, so that only windows shown from
            // then on count as pick lists.
            before = scripted->modalsShown();
            leave(w.txtDoctor[0], "");
        });
        const QStringList pickLists = scripted->modalsShown().mid(before.size());
        // Reads both ways: the receivable report must show no pick list for an empty code, and the
        // Doctors Report must show one.
        EXPECT_EQ(pickLists.isEmpty(), QString(type) == "PF AR Report") << type << " " << pickLists.join(",").toStdString();
    }
}

TEST_F(FeeReportsTest, KeysUpperCaseDropApostrophesAndEscCloses) {
    open("Doctors Report", QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) {
        w.txtAccount[0]->setFocus();
        QTest::keyClicks(w.txtAccount[0], "o'neil");
        EXPECT_EQ(w.txtAccount[0]->text(), "ONEIL");
        QTest::keyClick(w.txtAccount[0], Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FeeReportsTest, ANewRunIsSavedNumberedAndPrinted) {
    db.ClearLog();
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        EXPECT_EQ(w.txtControlNo->text(), "NEW");
        EXPECT_TRUE(w.txtControlNo->isReadOnly());
        EXPECT_FALSE(w.txtAccount[0]->isEnabled());
        EXPECT_FALSE(w.txtDoctor[0]->isVisible());
        EXPECT_TRUE(w.txtUser[0]->isVisible());
        EXPECT_EQ(w.focusWidget(), w.txtControlNo);
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        leave(w.txtUser[0], "all");
        leave(w.txtCollector[0], "SH1");
        EXPECT_EQ(w.txtCollector[1]->text(), "ROSA MENDOZA");
        w.txtDocCategoryID->setText("1");
        w.cmdCategory->click();
        EXPECT_EQ(w.txtDocCategory->text(), "ATTENDING PHYSICIAN");
        // Another workstation saves a run of another category between the check and this save.
        db.Run("INSERT INTO Billing..tbVelkMedicalFeeCollection (ControlNo, UserId, StartDate, EndDate, DocCategory) "
               "VALUES ('00000050', 'E042', '12/01/2026', '12/10/2026', '9')");
        w.cmdOK->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "MedicalFeeCollection.rpt");
    EXPECT_EQ(reports[0].caption, "Medical Fee Collection Report");
    EXPECT_FALSE(reports[0].groupTree);
    // In order: the period, the hospital's address, the certifier's name and title, the collection
    // head's name and title, the user's code and name, the control number and the category. The
    // reprint test picks out positions 8 and 9, the user's name and the number.
    EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/10/2026", "12 Main St.", "ROSA MENDOZA", "CHIEF CASHIER", "CORA TAN",
                                               "HEAD, CREDIT AND COLLECTION", "ALL", "ALL USERS", "00000051", "1"}));
    EXPECT_EQ(db.Scalar("SELECT UserId FROM Billing..tbVelkMedicalFeeCollection WHERE ControlNo = '00000051'").toString(), "ALL");
    const QStringList log = db.Log();
    // Exact text, down to the space before the category. The save is sent with 'NEW' in place of a
    // number, and the query for the highest number must not appear in the log.
    EXPECT_TRUE(log.contains("Billing..spVelk_Search_MedicalFeeCollection '12/01/2026','12/10/2026','ALL', '1'"));
    EXPECT_TRUE(log.contains("Billing..spVelk_Save_MedicalFeeCollection 'NEW','ALL','12/01/2026','12/10/2026', '1'"));
    EXPECT_FALSE(log.contains(CollectionLastNumberSql()));

    // The same range and category again is refused: nothing saved or printed, the window open.
    reports.clear();
    const int before = savedRuns();
    // The second run need not match the first to collide. 12/05 to 12/12 overlaps 12/01 to 12/10,
    // and user C001 is covered by the run saved for ALL. The message names the stored run's user
    // and number. Run 00000050 has the same dates but category 9, so it is not the one reported.
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        setPeriod(w, QDate(2026, 12, 5), QDate(2026, 12, 12));
        leave(w.txtUser[0], "C001");
        EXPECT_EQ(w.txtUser[1]->text(), "ANNA LIM");
        leave(w.txtCollector[0], "SH1");
        w.txtDocCategoryID->setText("1");
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(savedRuns(), before);
    EXPECT_EQ(scripted->lastMessage().text, CollectionCollisionMessage("ALL", "00000051"));
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

TEST_F(FeeReportsTest, TheServerRefusesACollidingRunSavedAfterTheCheck) {
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        leave(w.txtUser[0], "C001");
        leave(w.txtCollector[0], "SH1");
        w.txtDocCategoryID->setText("3");
        // The check passes; another workstation then saves the same range for every user.
        db.Run("INSERT INTO Billing..tbVelkMedicalFeeCollection (ControlNo, UserId, StartDate, EndDate, DocCategory) "
               "VALUES ('00000060', 'ALL', '12/02/2026', '12/03/2026', '8')");
        db.Run("UPDATE Billing..tbVelkMedicalFeeCollection SET DocCategory = '3' WHERE ControlNo = '00000060'");
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
    // The seeded run is in category 1, so the single row in category 3 has to be 00000060. A
    // second one would mean that the refused run had been stored.
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkMedicalFeeCollection WHERE DocCategory = '3'").toInt(), 1);
}

TEST_F(FeeReportsTest, UserAndCertifierChecksRunOnOkWhenTheBoxesNeverHadTheFocus) {
    const int before = savedRuns();
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 10));
        // setText gives no box the focus, so no leave check has run when OK is pressed. The checks
        // then come one at a time, the user before the certifier: an empty user code, an unknown
        // one, and, once C001 is accepted, the missing certifier. Each refusal leaves the window
        // open for the next try.
        w.txtDocCategoryID->setText("3");
        w.cmdOK->click();
        EXPECT_EQ(scripted->lastMessage().text, "Please enter User Code to search.");
        EXPECT_EQ(w.focusWidget(), w.txtUser[0]);
        w.txtUser[0]->setText("NOBODY");
        w.cmdOK->click();
        EXPECT_EQ(scripted->lastMessage().text, "Invalid User Code entered.");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        w.txtUser[0]->setText("C001");
        // No certifier chosen: the certifier's look-up runs and, finding none, stops the run.
        w.cmdOK->click();
        EXPECT_EQ(w.focusWidget(), w.txtCollector[0]);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(savedRuns(), before);
}

TEST_F(FeeReportsTest, ACertifiersTitleDoesNotOutliveItsShowing) {
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        leave(w.txtCollector[0], "SH1");
        EXPECT_EQ(w.CertifierTitle(), "CHIEF CASHIER");
        leave(w.txtCollector[0], "NOSUCH");
        EXPECT_EQ(w.CertifierTitle(), "");
        EXPECT_EQ(w.txtCollector[1]->text(), "");
        EXPECT_EQ(w.focusWidget(), w.txtCollector[0]);
        // Ends on a valid certifier on purpose, so that a title is held when the window closes.
        // The next opening must still start with an empty code and title.
        leave(w.txtCollector[0], "SH1");
    });
    open("Medical Fee Collection", "NEW", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        EXPECT_EQ(w.txtCollector[0]->text(), "");
        EXPECT_EQ(w.CertifierTitle(), "");
    });
}

TEST_F(FeeReportsTest, AReprintLoadsTheRunAndPrintsItUnderItsOwnNumber) {
    const int before = savedRuns();
    open("Medical Fee Collection", "", FeeReportOption::Category, [&](frmMedicalFeeCollection& w) {
        EXPECT_FALSE(w.txtControlNo->isReadOnly());
        EXPECT_EQ(w.txtControlNo->text(), "");
        leave(w.txtControlNo, "");
        EXPECT_EQ(scripted->lastMessage().text, "Please enter Control Number to search.");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        EXPECT_EQ(w.focusWidget(), w.txtControlNo);
        leave(w.txtControlNo, "99999999");
        EXPECT_EQ(scripted->lastMessage().text, "Control Number not found!");
        EXPECT_EQ(w.focusWidget(), w.txtControlNo);
        // Loading a run locks its number, user and period, so what is printed stays what was
        // saved, and moves the focus to OK. The certifier is not among the columns the seeded run
        // fills, so it is chosen afterwards.
        leave(w.txtControlNo, "00000007");
        EXPECT_TRUE(w.txtControlNo->isReadOnly());
        EXPECT_TRUE(w.txtUser[0]->isReadOnly());
        EXPECT_EQ(w.txtUser[0]->text(), "C001");
        EXPECT_EQ(w.txtUser[1]->text(), "ANNA LIM");
        EXPECT_FALSE(w.dtpPeriod[0]->isEnabled());
        EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2026, 11, 1));
        EXPECT_EQ(w.dtpPeriod[1]->date(), QDate(2026, 11, 15));
        EXPECT_EQ(w.txtDocCategory->text(), "ATTENDING PHYSICIAN");
        EXPECT_EQ(w.focusWidget(), w.cmdOK);
        leave(w.txtCollector[0], "SH1");
        // Cleared just before OK, so that the log holds only what printing the reprint sends.
        db.ClearLog();
        w.cmdOK->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values[9], "00000007");
    EXPECT_EQ(reports[0].values[8], "ANNA LIM");
    const QStringList log = db.Log();
    // A reprint must skip the overlap search, since the run's own row covers the same period, user
    // and category. The save statement is still sent, with the run's own number instead of 'NEW',
    // and the row count must stay as it was.
    for (const QString& s : log) EXPECT_FALSE(s.startsWith("Billing..spVelk_Search_MedicalFeeCollection")) << s.toStdString();
    EXPECT_TRUE(log.contains("Billing..spVelk_Save_MedicalFeeCollection '00000007','C001','11/01/2026','11/15/2026', '1'"));
    EXPECT_EQ(savedRuns(), before);
}

TEST_F(FeeReportsTest, TheStatementsEscapeWhatWasTyped) {
    // A day below 10 in March shows both the month-first order and the leading zeros: 03/05/2026.
    const QDate d(2026, 3, 5);
    // The apostrophe is doubled so that it stays inside the SQL literal. The overlap search trims
    // the category but keeps the spaces around the user, whereas the save trims the user as well.
    EXPECT_EQ(CollectionOverlapSql(d, d, " o'k ", " 1 "), "Billing..spVelk_Search_MedicalFeeCollection '03/05/2026','03/05/2026',' o''k ', '1'");
    EXPECT_EQ(CollectionSaveSql(" NEW ", " o'k ", d, d, "x'"), "Billing..spVelk_Save_MedicalFeeCollection 'NEW','o''k','03/05/2026','03/05/2026', 'x'''");
    EXPECT_EQ(CollectionRunSql(" 1' "), "Select * From Billing..tbVelkMedicalFeeCollection Where ControlNo = '1'''");
    EXPECT_EQ(CollectionUserNameSql(" a'b "), "Select Billing.dbo.fncGetUserName( 'a''b') as UserName ");
    EXPECT_EQ(CollectionLastNumberSql(), "Select Max(ControlNo) as ControlNo From Billing..tbVelkMedicalFeeCollection");
}

TEST_F(FeeReportsTest, AtSiteQtnTheExportIsOfferedBeforeTheReportShows) {
    // Both answers must still show the one report. Yes adds a second message that tells where the
    // export went; No leaves the question alone. The lists are cleared on each pass so that the
    // counts belong to one answer, and the answer is queued before the window opens.
    for (int answer : {vbYes, vbNo}) {
        reports.clear();
        scripted->clearMessages();
        scripted->pushAnswer(answer);
        open("PF AR Report", QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) { w.cmdOK->click(); });
        ASSERT_EQ(reports.size(), 1);
        const auto& messages = scripted->messages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages[0].text, "Do you wish to export the report?");
        EXPECT_EQ(messages[0].title, "Export Report to Disk");
        EXPECT_EQ(messages.size(), answer == vbYes ? 2 : 1);
        if (answer == vbYes) {
            EXPECT_TRUE(messages[1].text.startsWith("Report was successfully exported to "));
        }
    }
    // Under another site's name the same report opens with no question, so no answer is queued for
    // it.
    gClientName = "ZKP";
    scripted->clearMessages();
    open("PF AR Report", QString(), FeeReportOption::None, [&](frmMedicalFeeCollection& w) { w.cmdOK->click(); });
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// The report files on the server's rows: what each one lists and adds up.
TEST_F(FeeReportsTest, TheReportFilesListAndAddUpTheFees) {
    // A report file, the values it is opened with, the number of records it must read, and the sum
    // of one named column.
    struct Case {
        const char* file;
        QVariantList values;
        int rows;
        QString column;
        double total;
    };
    // Worked from the seed: charges are 2500 + 1200 = 3700, payments 1000 + 1200 = 2200, and the
    // balance 1500, all of it D001's. Category 1 limits the first collection to D001's 1000, while
    // user E042 without a category gives D002's 1200. D001's ledger has three rows, and its
    // credits are the 500 credit plus the 1000 payment.
    const Case cases[] = {
        {"MedicalFeeCollection", {"12/01/2026", "12/10/2026", "", "", "", "", "", "ALL", "ALL USERS", "1", "1"}, 1, "Amount", 1000},
        {"MedicalFeeCollection", {"12/01/2026", "12/10/2026", "", "", "", "", "", "E042", "", "1", ""}, 1, "Amount", 1200},
        {"DoctorsReport", {"", "12/01/2026", "12/10/2026", "H", "A"}, 2, "Charges", 3700},
        {"DoctorsReport_WBalances", {"", "12/01/2026", "12/10/2026", "H", "A"}, 2, "Balance", 1500},
        {"DoctorsReportDetailed_WBalances", {"D001", "12/01/2026", "12/10/2026", "H", "A"}, 1, "Paid", 1000},
        {"DoctorsPayment", {"", "12/01/2026", "12/10/2026", "1", "", ""}, 2, "Amount", 2200},
        {"DoctorsPayment", {"", "12/01/2026", "12/10/2026", "2", "", ""}, 1, "Amount", 1500},
        {"DoctorsPayment", {"", "12/01/2026", "12/10/2026", "1", "HMO001", ""}, 1, "Amount", 1000},
        {"DoctorsPFAccountLedger", {"D001", "12/01/2026", "12/10/2026", "", ""}, 3, "Credit", 1500},
        {"PFARReport", {"12/01/2026", "12/10/2026", "", "", "H", "A"}, 1, "Amount", 1500},
    };
    for (const Case& c : cases) {
        OpenReportFile(gReportFolder + "/" + c.file + ".rpt", c.values);
        const auto& content = gReport->Content();
        EXPECT_EQ(content.recordCount, c.rows) << c.file;
        int column = -1;
        for (int i = 0; i < int(content.columns.size()); ++i)
            if (content.columns[i].field == c.column) column = i;
        // Stops before the loop below could index the cells with -1 when the report has no such
        // column.
        ASSERT_GE(column, 0) << c.file;
        double total = 0;
        // Only detail lines are added up, so a figure on a line of another kind is not counted on
        // top of them.
        for (const auto& line : content.lines)
            if (line.kind == report::LineKind::Detail) total += line.cells[column].value.toDouble();
        EXPECT_DOUBLE_EQ(total, c.total) << c.file << " " << c.column.toStdString();
    }
}

}  // namespace
}  // namespace ar::test
