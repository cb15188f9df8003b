// The date window: each report type's request and the site QTN export offer after the
// window closed, the purge and the receivable recompute behind their question and in one
// transaction, and the month's batch assessment of the clinic rentals.
#include "CollectionTestSupport.h"

#include "reports/RegisterReports.h"
#include "reports/frmTransferPassword.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ar::test {
namespace {

class frmReportDateTest : public CollectionTest {
protected:
    frmReportDate& window() { return frmReportDate::instance(); }

    // Opens the window for a type and runs OK on `date` inside its modal showing.
    void runOn(const QString& type, const QDate& date, const std::function<void(frmReportDate&)>& after = nullptr) {
        scripted->onModal("frmReportDate", [&](QWidget*) {
            frmReportDate& w = window();
            w.dtpReportDate->setDate(date);
            w.cmdOptions[0]->click();
            if (after) after(w);
        });
        OpenDateReport(type, QString(), true);
    }
};

struct DateReportCase {
    const char* type;
    const char* site;
    const char* file;
    QVariantList values;
    const char* caption;
    bool groupTree;
};

void PrintTo(const DateReportCase& c, std::ostream* os) { *os << c.type << " at " << c.site; }

class DateReportRun : public frmReportDateTest, public ::testing::WithParamInterface<DateReportCase> {};

TEST_P(DateReportRun, TheTypeGivesItsFileValuesAndCaptionAndTheOfferComesAfterClosing) {
    const DateReportCase& c = GetParam();
    gClientName = c.site;
    const bool qtn = gClientName == "QTN";
    if (qtn) {
        scripted->pushAnswer(vbYes);
        scripted->pushAnswer(vbOK);
    }
    bool openAtOffer = true;
    bool openAtPreview = true;
    scripted->onModal("frmReportViewervbModal", [&](QWidget* v) {
        openAtPreview = frmReportDate::existing() && frmReportDate::existing()->isVisible();
        ShownReport shown = OpenReportNow();
        shown.caption = v->windowTitle();
        reports << shown;
    });
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtOffer = window().isVisible(); });
    runOn(c.type, QDate(2026, 12, 5));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_FALSE(openAtPreview);
    if (qtn) {
        ASSERT_EQ(scripted->messages().size(), 2);
        EXPECT_EQ(scripted->messages()[0].text, "Do you wish to export the report?");
        EXPECT_EQ(scripted->messages()[0].title, "Export Report to Disk");
        EXPECT_TRUE(scripted->messages()[1].text.startsWith("Report was successfully exported to "));
        EXPECT_FALSE(openAtOffer);
    } else {
        EXPECT_TRUE(scripted->messages().isEmpty());
    }
    EXPECT_FALSE(ui().hourglassOn());
}

const DateReportCase kDateReports[] = {
    {"Daily Collection Report", "QTN", "DailyCollection.rpt", {"12/05/2026", "12 Main St."}, "Daily Collection Report", true},
    {"Breakdown of Daily Collection", "TEST", "BreakdownOfDailyCollection.rpt",
     {"12/05/2026", "12 Main St.", "RODEL ANDAYA", "MARISSA DE LEON", "NOEL FAJARDO", "", ""}, "Breakdown of Daily Collection", false},
    {"Payment Summary Report", "QTN", "PaymentSummaryReport.rpt", {"12/05/2026", "12 Main St."}, "Payment Summary Report", false},
    {"Breakdown Analysis", "TEST", "BreakdownAnalysis.rpt", {"12/05/2026", "12 Main St."}, "Breakdown Analysis", false},
    // The file takes its date as a date: the engine turns the text into one.
    {"List of Zero Accounts (For Purging)", "TEST", "ListOfZeroAccounts.rpt", {QDateTime(QDate(2026, 12, 5), QTime(0, 0)), "12 Main St."},
     "List of Zero Accounts(For Purging)", false},
    {"QA PART 1", "QTN", "VelkQAPart1.rpt", {"12/05/2026"}, "QA PART 1", false},
    {"qa part 2", "QTN", "VelkQAPart2.rpt", {"12/05/2026"}, "QA PART 2", false},
    {"QA AGING", "QTN", "QA_SummaryOfAccountAging.rpt", {"12/05/2026", "Test Hospital", "12 Main St."}, "QA Aging", false},
};

INSTANTIATE_TEST_SUITE_P(Types, DateReportRun, ::testing::ValuesIn(kDateReports));

TEST_F(frmReportDateTest, TheGroupTreeShowsForTheDailyCollectionOnly) {
    gClientName = "TEST";
    runOn("Daily Collection Report", QDate(2026, 12, 5));
    runOn("Payment Summary Report", QDate(2026, 12, 5));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].groupTree);
    EXPECT_FALSE(reports[1].groupTree);
}

TEST_F(frmReportDateTest, TheLoadTakesTheSignInDateAndTheCallersLabel) {
    gCurDate = "12/10/2026 08:15:00";
    QString label, title;
    QDate shown;
    scripted->onModal("frmReportDate", [&](QWidget*) {
        label = window().Label1[0]->text();
        title = window().Label2[1]->text();
        shown = window().dtpReportDate->date();
    });
    OpenDateReport("QA PART 1", "Report Period", true);
    EXPECT_EQ(label, "Report Period");
    EXPECT_EQ(title, "QA PART 1");
    EXPECT_EQ(shown, QDate(2026, 12, 10));
    // Unloaded, the next caller that leaves the label finds it as designed.
    OpenDateReport("Daily Collection Report", QString(), true);
    EXPECT_EQ(label, " Discharge Date");
}

// ---------------------------------------------------------------------------------------------
// Purge and recompute

struct MaintenanceCase {
    const char* type;
    int answer;
    const char* failingProcedure;  // defined to fail, or null
    QStringList sent;
    const char* lastMessage;
    int openRows;                  // receivable rows left / closing rows written
};

void PrintTo(const MaintenanceCase& c, std::ostream* os) {
    *os << c.type << (c.answer == vbYes ? " yes" : " no") << (c.failingProcedure ? " failing" : "");
}

class MaintenanceRun : public frmReportDateTest, public ::testing::WithParamInterface<MaintenanceCase> {};

TEST_P(MaintenanceRun, ItAsksRunsInOneTransactionAndSaysWhatHappened) {
    const MaintenanceCase& c = GetParam();
    if (c.failingProcedure)
        db.Define("Billing", QString("CREATE PROCEDURE %1 @AsOf datetime AS BEGIN INSERT INTO tbNoSuchTable (x) VALUES (1) END").arg(c.failingProcedure));
    scripted->pushAnswer(c.answer);
    bool stillOpen = false;
    runOn(c.type, QDate(2026, 12, 12), [&](frmReportDate& w) { stillOpen = w.isVisible(); });
    const QList<ScriptedUi::Message>& m = scripted->messages();
    ASSERT_GE(m.size(), 1);
    EXPECT_EQ(m[0].text, QString("Are you sure you want to proceed with %1 as of 12/12/2026?").arg(c.type));
    EXPECT_EQ(m[0].buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(m[0].title, "Verification");
    EXPECT_EQ(sent(), c.sent);
    if (c.lastMessage) EXPECT_TRUE(m.last().text.contains(c.lastMessage)) << m.last().text.toStdString();
    else EXPECT_EQ(m.size(), 1);
    EXPECT_EQ(stillOpen, c.answer != vbYes || c.failingProcedure != nullptr);
    if (QString(c.type) == "Purging") EXPECT_EQ(db.Count("Billing..tbVelkMaster"), c.openRows);
    else EXPECT_EQ(db.Count("Billing..tbVelkClosingBalance"), c.openRows);
    EXPECT_EQ(db.Count("Billing..tbVelkClosingWork"), 0);
    EXPECT_FALSE(ui().hourglassOn());
}

const QString kPurge = "Billing..sp_Velk_Purging '12/12/2026'";
const QString kComputeIn = "Billing..sp_VELK_ComputeCloseInPatients '12/12/2026'";
const QString kTransferIn = "Billing..sp_VELK_TransferCloseInPatients '12/12/2026'";
const QString kComputeOut = "Billing..sp_VELK_ComputeCloseOutPatients '12/12/2026'";
const QString kTransferOut = "Billing..sp_VELK_TransferCloseOutPatients '12/12/2026'";

const MaintenanceCase kMaintenance[] = {
    // 26001 and P0001 come to nothing: purged; 26002 and 26003 stay.
    {"Purging", vbYes, nullptr, {"BEGIN TRANSACTION", kPurge, "COMMIT TRANSACTION"}, "Purging as of 12/12/2026 successfull!", 2},
    {"Purging", vbNo, nullptr, {}, nullptr, 4},
    {"Purging", vbYes, "sp_Velk_Purging", {"BEGIN TRANSACTION", kPurge, "ROLLBACK TRANSACTION"}, "tbNoSuchTable", 4},
    {"Recompute AR - In Patient", vbYes, nullptr, {"BEGIN TRANSACTION", kComputeIn, kTransferIn, "COMMIT TRANSACTION"},
     "AR In Patient was successfully recomputed", 3},
    {"Recompute AR - In Patient", vbNo, nullptr, {}, nullptr, 0},
    // The second statement fails: the first one's work is undone with it.
    {"Recompute AR - In Patient", vbYes, "sp_VELK_TransferCloseInPatients",
     {"BEGIN TRANSACTION", kComputeIn, kTransferIn, "ROLLBACK TRANSACTION"}, "tbNoSuchTable", 0},
    {"Recompute AR - Out Patient", vbYes, nullptr, {"BEGIN TRANSACTION", kComputeOut, kTransferOut, "COMMIT TRANSACTION"},
     "AR Out Patient was successfully recomputed", 1},
    {"Recompute AR - Out Patient", vbYes, "sp_VELK_TransferCloseOutPatients",
     {"BEGIN TRANSACTION", kComputeOut, kTransferOut, "ROLLBACK TRANSACTION"}, "tbNoSuchTable", 0},
};

INSTANTIATE_TEST_SUITE_P(Runs, MaintenanceRun, ::testing::ValuesIn(kMaintenance));

TEST_F(frmReportDateTest, TheRecomputeReplacesTheDatesClosingBalances) {
    db.Run("INSERT INTO Billing..tbVelkClosingBalance (ClosingDate, PatientType, IDNum, Charges, Credits, Balance) VALUES ('12/12/2026', 'I', 'OLD', 1, 0, 1)");
    db.Run("INSERT INTO Billing..tbVelkClosingBalance (ClosingDate, PatientType, IDNum, Charges, Credits, Balance) VALUES ('11/30/2026', 'I', 'KEPT', 1, 0, 1)");
    scripted->pushAnswer(vbYes);
    runOn("Recompute AR - In Patient", QDate(2026, 12, 12));
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkClosingBalance WHERE IDNum IN ('OLD', 'KEPT')"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkClosingBalance WHERE IDNum = '26002' AND Balance = 6500"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkClosingBalance WHERE IDNum = '26003' AND Charges = 6250.5"), 1);
}

TEST_F(frmReportDateTest, ThePasswordGateOpensTheRunWindow) {
    QString opened;
    scripted->onModal("frmReportDate", [&](QWidget*) { opened = window().ReportType; });
    for (const char* type : {"Purging", "Recompute AR - In Patient", "Recompute AR - Out Patient"}) {
        EXPECT_TRUE(OpenMaintenanceRun(type));
        EXPECT_EQ(opened, type);
    }
    OpenPurgingGate();
    EXPECT_EQ(frmTransferPassword::instance().FormType, "Purging");
    OpenRecomputeInPatientGate();
    EXPECT_EQ(frmTransferPassword::instance().FormType, "Recompute AR - In Patient");
    OpenRecomputeOutPatientGate();
    EXPECT_EQ(frmTransferPassword::instance().FormType, "Recompute AR - Out Patient");
    EXPECT_EQ(scripted->childrenShown().count("frmTransferPassword"), 3);
}

// ---------------------------------------------------------------------------------------------
// Batch assessment of the clinic rentals

struct LogCase {
    const char* name;
    const char* loggedReportDate;  // a log row already there, or null
    bool warns;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class AssessmentLog : public frmReportDateTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(AssessmentLog, AnAssessmentOfTheSameMonthWarnsAndNoAssessesNothing) {
    const LogCase& c = GetParam();
    if (c.loggedReportDate)
        db.Run(QString("INSERT INTO Billing..tbBillRentalAssessLog (UserId, AssessDate, ReportDate) VALUES ('E007', '12/02/2026 09:00', '%1')").arg(c.loggedReportDate));
    scripted->pushAnswer(vbNo);
    bool stillOpen = false;
    runOn("Assess Rentals", QDate(2026, 12, 20), [&](frmReportDate& w) { stillOpen = w.isVisible(); });
    ASSERT_EQ(scripted->messages().size(), 1);
    const ScriptedUi::Message m = scripted->lastMessage();
    if (c.warns) {
        EXPECT_TRUE(m.text.startsWith("An assessment has been posted by user: E007 last ")) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(". Do you still want to continue? "));
        EXPECT_EQ(m.title, "WARNING");
    } else {
        EXPECT_EQ(m.text, "Are you sure you want to batch assess Doctor Rentals?");
        EXPECT_EQ(m.title, "IMPORTANT");
    }
    EXPECT_EQ(m.buttons, vbYesNo);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(db.Count("Billing..tbCashassessment"), 0);
}

const LogCase kLogs[] = {
    {"NoLog", nullptr, false},
    {"SameMonthOtherDay", "12/01/2026", true},
    {"SameMonthOtherYear", "12/20/2025", false},
    {"OtherMonth", "11/20/2026", false},
};

INSTANTIATE_TEST_SUITE_P(Logs, AssessmentLog, ::testing::ValuesIn(kLogs));

TEST_F(frmReportDateTest, YesAssessesEachRentingDoctorOnceAMonthAndLogsTheRun) {
    // D02's December rental was already charged (by hand); a revoked charge of D01's does
    // not count.
    db.Run("INSERT INTO Billing..tbCashassessment (HospNum, IDNum, Occupant, Refnum, RevenueID, TransDate, Amount, ORNumber, RecordStatus) VALUES "
           "('0D02R', '0D02B', 'D02', 'D021226R', '28', '12/01/2026', 5000, NULL, NULL), "
           "('0D01R', '0D01B', 'D01', 'D011226R', '28', '12/01/2026', 8000, 'REVOKED', 'R')");
    for (int run = 0; run < 2; ++run) {
        scripted->pushAnswer(vbYes);
        scripted->pushAnswer(vbOK);
        runOn("Assess Rentals", QDate(2026, 12, 20));
    }
    EXPECT_TRUE(sentStarting("Billing..sp_Cash_RentalCharging").contains("Billing..sp_Cash_RentalCharging '12/20/2026','E042'"));
    const QList<ScriptedUi::Message>& m = scripted->messages();
    ASSERT_EQ(m.size(), 4);
    // The notice lists the tenants left alone; OK is its one answer.
    EXPECT_EQ(m[1].text, "Assessment successfully executed... \n\nAlready charged for the month, not charged again:\n"
                         "D02  CRUZ, BEN D  (D021226R)");
    EXPECT_EQ(m[1].buttons, vbOKOnly | vbInformation);
    EXPECT_TRUE(m[2].text.startsWith("An assessment has been posted by user: E042"));  // the second run is warned
    EXPECT_TRUE(m[3].text.endsWith("not charged again:\nD02  CRUZ, BEN D  (D021226R)\nD01  LIM, ANA C  (D011226R)")) << m[3].text.toStdString();
    // D01: rental and withholding tax, once; D02 nothing more; D03 rents nothing.
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbCashassessment WHERE Refnum = 'D011226R' AND RevenueID = '28' AND Amount = 8000 AND ORNumber IS NULL"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbCashassessment WHERE Refnum = 'D011226R' AND RevenueID = 'WT' AND Amount = 400"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbCashassessment WHERE Occupant = 'D02'"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbCashassessment WHERE Occupant = 'D03'"), 0);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillRentalAssessLog WHERE UserId = 'E042' AND ReportDate = '12/20/2026'"), 2);
    EXPECT_FALSE(frmReportDate::existing()->isVisible());
}

TEST_F(frmReportDateTest, AFailedAssessmentSaysSoAndKeepsTheWindow) {
    db.Define("Billing", "CREATE PROCEDURE sp_Cash_RentalCharging @ReportDate datetime, @UserID varchar(20) AS BEGIN "
                         "INSERT INTO tbBillRentalAssessLog (UserId, AssessDate, ReportDate) VALUES (@UserID, GetDate(), @ReportDate) "
                         "INSERT INTO tbNoSuchTable (x) VALUES (1) END");
    scripted->pushAnswer(vbYes);
    scripted->pushAnswer(vbOK);
    bool stillOpen = false;
    runOn("Assess Rentals", QDate(2026, 12, 20), [&](frmReportDate& w) { stillOpen = w.isVisible(); });
    EXPECT_EQ(scripted->lastMessage().text, "There was a problem while saving the data... ");
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(ui().hourglassOn());
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// A report date more than a year ahead is asked about before any rental is assessed with
// it; No assesses nothing and keeps the window open.
TEST_F(frmReportDateTest, AnAssessmentDatedMoreThanAYearAheadIsAskedAboutFirst) {
    scripted->pushAnswer(vbNo);
    bool stillOpen = false;
    runOn("Assess Rentals", QDate(9999, 12, 31), [&](frmReportDate& w) { stillOpen = w.isVisible(); });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "The report date 12/31/9999 is more than a year from today. Post with this date?");
    EXPECT_EQ(scripted->lastMessage().buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(db.Count("Billing..tbCashassessment"), 0);
    EXPECT_TRUE(sentStarting("Billing..sp_Cash_RentalCharging").isEmpty());
}

}  // namespace
}  // namespace ar::test
