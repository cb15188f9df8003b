// The date-range entry window's own reports: each report type by site and cut-off gives its
// file, values, caption, group tree and export offer; the window stays open after a run; the
// menu commands open it with their report type, form type and cut-off box.
#include "DailyReportsTestSupport.h"

#include "aging/RegisterAging.h"
#include "aging/frmAccountsReceivable_byPeriod.h"
#include "reports/RegisterReports.h"
#include "shell/frmReportViewervbModal.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPushButton>

namespace ar::test {
namespace {

// Names the message a run must leave behind: no message at all, the export question with its own
// title, or the differently worded question that the HMO ledger and the allocated fees ask. The
// switch at the end of DateRangeRun turns each value into checks.
enum class Offer { None, Standard, Direct };

struct DateRangeCase {
    const char* name;
    const char* type;
    const char* site;
    // A row may say true for a type that has no box, as SoaSummaryQtn does. The tick is then
    // skipped and the expected values carry no flag.
    bool cutOff;  // ticked when the box shows
    const char* file;
    // Compared whole and in order. The table is built before a fixture exists, so the user's name
    // is filled in only while the test runs.
    QVariantList values;  // "USER" stands for the signed-in user's name
    const char* caption;
    bool groupTree;
    Offer offer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const DateRangeCase& c, std::ostream* os) { *os << c.name; }

// Matches by prefix, so "TRANSMITTAL AGING - DETAILED" counts too. The test uses the answer three
// times: to ask for the cut-off box, to expect it on the window, and to expect the flag as the
// last value.
bool agingType(const QString& type) { return type.startsWith("TRANSMITTAL AGING"); }

class DateRangeRun : public DailyReportsTest, public ::testing::WithParamInterface<DateRangeCase> {};

// Both handlers are set before the window opens, because OpenDateEntryReport comes back only when
// the modal run is over. The entry window's handler fills in the dates and clicks the first
// button; the viewer's handler records what the preview shows. The checks follow after both.
TEST_P(DateRangeRun, TheTypeGivesItsRequestAndOfferAndTheWindowStaysOpen) {
    const DateRangeCase& c = GetParam();
    gClientName = c.site;
    QDir(dir.path()).mkpath("REPORTS_" + gClientName);
    gReportFolder = dir.filePath("REPORTS_" + gClientName);
    // The question comes up in the middle of the run, so its answer has to be queued beforehand.
    // No ends the run without the success message that a Yes brings. Rows without an offer queue
    // nothing.
    if (c.offer != Offer::None) scripted->pushAnswer(vbNo);
    bool openAtPreview = false;
    // Adds the shown report to the list itself, with the caption and group tree read from the live
    // viewer. The check for exactly one report below relies on one entry per preview.
    scripted->onModal("frmReportViewervbModal", [&](QWidget* v) {
        // Read while the viewer is up; after the run it could no longer tell whether the entry
        // window had stayed open behind the preview.
        openAtPreview = frmReportDateEntry::instance().isVisible();
        ShownReport shown = OpenReportNow();
        shown.caption = v->windowTitle();
        // The cast is unchecked and relies on the handler's name matching only windows of this
        // class.
        shown.groupTree = static_cast<frmReportViewervbModal*>(v)->ShowGroupTree;
        reports << shown;
    });
    bool boxShown = false;
    scripted->onModal("frmReportDateEntry", [&](QWidget*) {
        frmReportDateEntry& w = frmReportDateEntry::instance();
        // Taken inside the handler, since isVisible() is true only while the window is really on
        // screen.
        boxShown = w.chkCutOff->isVisible();
        // A start after the end goes through unchecked.
        w.dtStartDate->setDate(QDate(2026, 12, 5));
        w.dtEndDate->setDate(QDate(2026, 12, 1));
        if (boxShown && c.cutOff) w.chkCutOff->setChecked(true);
        w.cmdOptions[0]->click();
    });
    // The third argument asks for the cut-off box, and the next check confirms that the window
    // showed it for the aging types alone.
    OpenDateEntryReport(c.type, 1, agingType(c.type));
    EXPECT_EQ(boxShown, agingType(c.type));
    // Stops the test before reports[0] is read from an empty list. A refused run shows its reason,
    // because the last message is printed with the failure.
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_TRUE(openAtPreview);
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    // Works on a copy, as the row is constant. Only a value equal to "USER" as a whole is
    // replaced, so other texts stay as the table has them.
    QVariantList expected = c.values;
    for (QVariant& v : expected)
        if (v == QVariant("USER")) v = employeeName();
    EXPECT_EQ(reports[0].values, expected);
    // QVariant compares numbers across integer types, so an int 1 would equal a short 1 in the
    // check above. The type has to be tested separately.
    if (agingType(c.type)) EXPECT_EQ(reports[0].values.last().typeId(), int(QMetaType::Short)) << "the flag is an integer";
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
    // Holds the texts of the whole run, so an unexpected extra message fails the row, whichever
    // offer it has.
    const QStringList texts = messageTexts();
    switch (c.offer) {
    case Offer::None:
        EXPECT_TRUE(texts.isEmpty()) << texts.join("|").toStdString();
        break;
    case Offer::Standard:
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], "Do you wish to export the report?");
        EXPECT_EQ(scripted->messages()[0].title, "Export Report to Disk");
        break;
    case Offer::Direct:
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], "Do you want to export the file?");
        break;
    }
}

// The start is the later date: the window is given 12/05 and 12/01 and both must arrive in that
// order, neither swapped nor refused.
const QVariantList kFour = {"12/05/2026", "12/01/2026", "Test Hospital", "12 Main St."};

// The same four values, then the user and the cut-off flag. fromValue keeps the flag a qint16,
// which the type check needs; a plain literal would be stored as an int.
QVariantList aging(qint16 flag) { return {"12/05/2026", "12/01/2026", "Test Hospital", "12 Main St.", "USER", QVariant::fromValue(flag)}; }

// Types are repeated where the site changes the offer. TRANSMITTAL AGING asks at QTN and JLU but
// not at TEST, the SOA summary asks at QTN but not at JLU, and the HMO ledger asks its direct
// question at both QTN and TEST.
const DateRangeCase kDateRanges[] = {
    {"AgingCutOffQtn", "TRANSMITTAL AGING", "QTN", true, "TransmittalAging.rpt", aging(1), "Aging - Transmitted Accounts (Summary)", false, Offer::Standard},
    {"AgingJlu", "TRANSMITTAL AGING", "JLU", false, "TransmittalAging.rpt", aging(0), "Aging - Transmitted Accounts (Summary)", false, Offer::Standard},
    {"AgingElsewhere", "TRANSMITTAL AGING", "TEST", true, "TransmittalAging.rpt", aging(1), "Aging - Transmitted Accounts (Summary)", false, Offer::None},
    {"AgingDetailedJlu", "TRANSMITTAL AGING - DETAILED", "JLU", true, "TransmittalAgingDetailed.rpt", aging(1), "Aging - Transmitted Accounts (Detailed)", false,
     Offer::Standard},
    {"AgingDetailedElsewhere", "TRANSMITTAL AGING - DETAILED", "TEST", false, "TransmittalAgingDetailed.rpt", aging(0),
     "Aging - Transmitted Accounts (Detailed)", false, Offer::None},
    {"SoaSummaryQtn", "TRANSMITTED SOA - SUMMARY", "QTN", true, "ListOfTransmittedSOA.rpt", kFour, "List of Transmitted SOA", false, Offer::Standard},
    {"SoaSummaryJlu", "TRANSMITTED SOA - SUMMARY", "JLU", false, "ListOfTransmittedSOA.rpt", kFour, "List of Transmitted SOA", false, Offer::None},
    {"SoaDetailedQtn", "TRANSMITTED SOA - DETAILED", "QTN", false, "ListOfTransmittedSOADetailed.rpt", kFour, "List of Transmitted SOA", false, Offer::Standard},
    {"HmoLedgerQtn", "HMO LEDGER", "QTN", false, "TransmittedOutstandingBalances.rpt",
     {"12/05/2026", "12/01/2026", "", "Test Hospital", "12 Main St.", "USER"}, "HMO LEDGER", true, Offer::Direct},
    {"HmoLedgerElsewhere", "HMO LEDGER", "TEST", false, "TransmittedOutstandingBalances.rpt",
     {"12/05/2026", "12/01/2026", "", "Test Hospital", "12 Main St.", "USER"}, "HMO LEDGER", true, Offer::Direct},
    {"HospitalBillQtn", "ALLOCATED HOSPITAL BILL PAYMENTS", "QTN", false, "SummaryOfHospitalBillPayments.rpt", kFour, "Report Viewing", false, Offer::Standard},
    {"HospitalBillJlu", "ALLOCATED HOSPITAL BILL PAYMENTS", "JLU", false, "SummaryOfHospitalBillPayments.rpt", kFour, "Report Viewing", false, Offer::None},
    {"HospitalBillDetailedQtn", "ALLOCATED HOSPITAL BILL PAYMENTS - DETAILED", "QTN", false, "SummaryOfHospitalBillPaymentsDetailed.rpt", kFour,
     "Summary of Allocated Hospital Bill Payments", false, Offer::Standard},
    {"AllocatedFeesJlu", "PF ALLOCATED PAYMENTS", "JLU", true, "DoctorsAllocatedPayment.rpt", kFour, "Summary of Allocated Prof. Fee", false, Offer::Direct},
    {"PlrQtn", "PLR REPORT", "QTN", false, "DailyOPDChargesBC_PLR.rpt", {"", "12 Main St.", "", "", "", "", "12/05/2026", "M", "12/01/2026"},
     "Daily Charges", false, Offer::Standard},
    {"PlrElsewhere", "PLR REPORT", "TEST", false, "DailyOPDChargesBC_PLR.rpt", {"", "12 Main St.", "", "", "", "", "12/05/2026", "M", "12/01/2026"},
     "Daily Charges", false, Offer::None},
};

INSTANTIATE_TEST_SUITE_P(Types, DateRangeRun, ::testing::ValuesIn(kDateRanges), [](const auto& info) { return std::string(info.param.name); });

// Runs the ledger first and the SOA second through the same window instance, so a group tree left
// switched on by the first run would show up in the second.
TEST_F(DailyReportsTest, TheGroupTreeShowsForTheHmoLedgerOnly) {
    gClientName = "TEST";
    for (const char* type : {"HMO LEDGER", "TRANSMITTED SOA - DETAILED"}) {
        // Set again on each pass, before the window it answers is opened.
        scripted->onModal("frmReportDateEntry", [](QWidget*) { frmReportDateEntry::instance().cmdOptions[0]->click(); });
        OpenDateEntryReport(type, 1);
    }
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].groupTree);
    EXPECT_FALSE(reports[1].groupTree);
}

// Yes leads to two messages: the question itself and then the success text, whose tail is the path
// of the exported file.
TEST_F(DailyReportsTest, TheDirectOfferExportsInTheOlderFormatOnYes) {
    gClientName = "TEST";
    scripted->pushAnswer(vbYes);
    scripted->onModal("frmReportDateEntry", [](QWidget*) { frmReportDateEntry::instance().cmdOptions[0]->click(); });
    OpenDateEntryReport("HMO LEDGER", 1);
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_TRUE(scripted->messages()[1].text.startsWith("Report was successfully exported to "));
    // Cuts the fixed lead-in off by its length, leaving the bare path. The check above has already
    // confirmed that the message starts with those words.
    const QString path = scripted->messages()[1].text.mid(QString("Report was successfully exported to ").size());
    // Compared up to the dot only, so the extension is left open; the file itself must exist on
    // disk.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("TransmittedOutstandingBalances.")) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

struct CommandCase {
    // Serves both as the key for menuItem() and as the test's name, so a menu command can have
    // only one row.
    const char* menu;
    const char* site;
    const char* type;
    qint16 formType;
    bool cutOffShown;
};

class DateRangeCommand : public DailyReportsTest, public ::testing::WithParamInterface<CommandCase> {};

// Triggers the real menu action rather than calling OpenDateEntryReport. The handler only reads
// the window's state and clicks nothing, so no report is run.
TEST_P(DateRangeCommand, TheMenuOpensTheWindowForItsReport) {
    const CommandCase& c = GetParam();
    gClientName = c.site;
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    QString type;
    bool cutOff = false;
    // Zero is in no row, which expect 1 or 6. Together with the empty type it makes the test fail
    // if the window never opens, even for rows that expect no cut-off box.
    qint16 formType = 0;
    scripted->onModal("frmReportDateEntry", [&](QWidget*) {
        frmReportDateEntry& w = frmReportDateEntry::instance();
        type = w.ReportType();
        formType = w.FormType();
        cutOff = w.chkCutOff->isVisible();
    });
    QAction* item = main.menuItem(c.menu);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(formType, c.formType);
    EXPECT_EQ(cutOff, c.cutOffShown);
}

// Only the two aging commands show the box, in line with agingType(), and only PLR REPORT opens
// with form type 6.
const CommandCase kCommands[] = {
    {"mnuAgingTransmittal", "QTN", "TRANSMITTAL AGING", 1, true},
    {"mnuTransAgingDetailed", "QTN", "TRANSMITTAL AGING - DETAILED", 1, true},
    {"mnuTransSOASummary", "JLU", "TRANSMITTED SOA - SUMMARY", 1, false},
    {"mnuTransSOADetailed", "JLU", "TRANSMITTED SOA - DETAILED", 1, false},
    {"mnuHMOLedger", "JLU", "HMO LEDGER", 1, false},
    {"mnuHBPayments", "QTN", "ALLOCATED HOSPITAL BILL PAYMENTS", 1, false},
    {"mnuHBPaymentsDetailed", "QTN", "ALLOCATED HOSPITAL BILL PAYMENTS - DETAILED", 1, false},
    {"mnuPLR", "QTN", "PLR REPORT", 6, false},
};

INSTANTIATE_TEST_SUITE_P(Commands, DateRangeCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.menu); });

// At JLU the allocated fees are listed by a date range here; elsewhere the command opens the
// receivables-by-period window.
TEST_F(DailyReportsTest, TheAllocatedFeesCommandOpensThisWindowAtJluOnly) {
    RegisterAging();
    frmMain& main = frmMain::instance();
    main.show();
    QString type;
    scripted->onModal("frmReportDateEntry", [&](QWidget*) { type = frmReportDateEntry::instance().ReportType(); });
    // Does nothing on purpose: it is enough that the window comes up, and its name is then found
    // in modalsShown().
    scripted->onModal("frmAccountsReceivable_byPeriod", [](QWidget*) {});
    // The site is changed after the main window is shown and again between the two triggers, so
    // the command has to choose its window at the moment it is clicked.
    gClientName = "JLU";
    main.menuItem("mnuAllocatedPF")->trigger();
    EXPECT_EQ(type, "PF ALLOCATED PAYMENTS");
    gClientName = "QTN";
    main.menuItem("mnuAllocatedPF")->trigger();
    // Checks the order and the number at once: one window for each trigger, JLU's first.
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmReportDateEntry", "frmAccountsReceivable_byPeriod"}));
    // Removes the instance that the second trigger left behind, so it does not outlive this test.
    // Deleting a null pointer would do nothing.
    delete frmAccountsReceivable_byPeriod::existing();
}

}  // namespace
}  // namespace ar::test
