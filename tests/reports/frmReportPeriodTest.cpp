// The period report window: what each menu command opens, the load, the account and
// discount choices, runs through the report procedures, the site QTN discharges prooflist
// and the transfer of old transactions.
#include "ReportsTestSupport.h"

#include "reports/RegisterReports.h"
#include "reports/frmReportMonth.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include "support/PrivateSettings.h"
#include <QTest>

namespace ar::test {
namespace {

class frmReportPeriodTest : public ReportsTest {
protected:
    PrivateSettings settings;

    void TearDown() override {
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // A report file of the test's own folder with parameters of these kinds.
    void writeStub(const QString& name, const QStringList& kinds) {
        QStringList params;
        for (int i = 0; i < kinds.size(); ++i) params << QString(R"({"name": "P%1", "type": "%2"})").arg(i).arg(kinds[i]);
        QFile f(gReportFolder + "/" + name + ".json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString(R"({"title": "%1", "parameters": [%2], "tables": [], "query": "SELECT 1 AS One", "columns": [{"heading": "One", "field": "One"}]})")
                    .arg(name, params.join(", "))
                    .toUtf8());
    }

    frmReportPeriod& window() { return frmReportPeriod::instance(); }

    static void setPeriod(frmReportPeriod& w, const QDate& start, const QDate& end) {
        w.dtpPeriod[0]->setDate(start);
        w.dtpPeriod[1]->setDate(end);
    }
};

// What a command leaves on the window as it is shown.
struct OpenerCase {
    const char* menu;
    const char* site;
    const char* reportType;
    bool modal;
    bool cutOffShown;
    bool rightPanel;
    std::function<void(frmReportPeriod&)> check;
};

void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.menu << " at " << c.site; }

const auto kNothingMore = [](frmReportPeriod&) {};
const auto kDiscountLayout = [](frmReportPeriod& w) {
    EXPECT_FALSE(w.chkWithProf->isVisible());
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_TRUE(w.fraPatientType->isVisible());
    EXPECT_TRUE(w.FraDiscount->isVisible());
    EXPECT_FALSE(w.fraDiscountType->isVisible());
};

const OpenerCase kOpeners[] = {
    {"mnuAccountsReceivableSummary", "QTN", "Summary Report - Accounts Receivable", true, false, true,
     [](frmReportPeriod& w) { EXPECT_TRUE(w.chkWithProf->isVisible()); }},
    {"mnuAccountsReceivableSummary", "LUP", "Summary Report - Accounts Receivable", true, false, true,
     [](frmReportPeriod& w) { EXPECT_FALSE(w.chkWithProf->isVisible()); }},
    {"mnuAccountsReceivableByClassification", "QTN", "Accounts Receivable - By Classification", true, false, false, kNothingMore},
    {"mnuARVer1Summary", "RVW", "Account Receivable Report - Summary", true, false, false,
     [](frmReportPeriod& w) { EXPECT_TRUE(w.chkBC->isVisible()); }},
    {"mnuARVer2Summary", "RVW", "Account Receivable Report - Summary (Version 2)", true, false, false, kNothingMore},
    {"mnuARVer2Detailed", "RVW", "Account Receivable Report - Detailed (Version 2)", true, false, false, kNothingMore},
    {"mnuAgingSchedulebyYear", "QTN", "Schedule - By Year", true, false, true,
     [](frmReportPeriod& w) {
         EXPECT_FALSE(w.chkWithProf->isVisible());
         EXPECT_TRUE(w.fraRentals->isVisible());
         EXPECT_TRUE(w.optDetailed->isChecked());
     }},
    {"mnuAgingScheduleByMonthDetailed", "QTN", "Schedule - By Month(Detailed)", true, false, false, kNothingMore},
    {"mnuAgingScheduleByMonthSummarized", "QTN", "Schedule - By Month(Summary)", true, false, false, kNothingMore},
    {"mnuDoubtfulAccountPayments", "QTN", "Doubtful Account Payments", true, false, false, kNothingMore},
    {"mnuBadDebtAccountpayments", "QTN", "Bad Debt Account Payments", true, false, false, kNothingMore},
    {"mnuScheduleOfCollections", "QTN", "Schedule of Collection", true, false, false, kNothingMore},
    {"mnuOverallSOAPersonal", "QTN", "Overall Statement of Accounts", true, true, false, kNothingMore},
    {"mnuQTNAging", "QTN", "Aging Report", true, false, false,
     [](frmReportPeriod& w) {
         EXPECT_FALSE(w.Label1[0]->isVisible());
         EXPECT_FALSE(w.dtpPeriod[0]->isVisible());
         EXPECT_EQ(w.Label1[1]->text(), "REPORT DATE");
         EXPECT_TRUE(w.fraRentals->isVisible());
     }},
    {"mnuMonthlyCensus", "RVW", "Monthly Census", true, false, false, kNothingMore},
    {"mnuOPDSOABatchDetailed", "QTN", "Detailed OPD SOA", false, false, false, kNothingMore},
    {"mnuOPDSOABatchSummary", "QTN", "Summarized OPD SOA", false, false, false, kNothingMore},
    {"mnuProoflist", "QTN", "Receivable Discharges - QTN", false, false, false, kNothingMore},
    // Elsewhere the prooflist is the discharges report with the cut-off box hidden but ticked.
    {"mnuProoflist", "TEST", "Receivable Discharges", false, false, false,
     [](frmReportPeriod& w) { EXPECT_TRUE(w.chkCutOff->isChecked()); }},
    {"mnuReceivableDischargesFortheDay", "QTN", "Receivable Discharges", true, true, false, kNothingMore},
    {"mnuReceivableDischargesSummary", "QTN", "Receivable Discharges Summary", false, true, false, kNothingMore},
    {"mnuScheduleofDiscountReport", "QTN", "Schedule of Discount", true, false, true, kDiscountLayout},
    {"mnuSummaryofDiscount", "QTN", "Summary of Discount", false, false, true, kDiscountLayout},
    {"mnuSpecialProcedues", "QTN", "Special Procedures Report", false, false, false, kNothingMore},
    {"mnuMultipleCompany", "QTN", "Multiple Company Patients Report", true, false, false, kNothingMore},
    {"mnuMedicareBalances", "QTN", "Medicare Balances Report", true, true, false, kNothingMore},
    {"mnuLumpsum", "QTN", "UnAllocated Lumpsum Payments", true, false, false, kNothingMore},
    {"mnuFringeBenefit", "QTN", "Fringe Benefit", false, false, false,
     [](frmReportPeriod& w) {
         EXPECT_TRUE(w.fraRentals->isVisible());
         EXPECT_FALSE(w.fraFooter->isVisible());
     }},
    {"mnuPersonalAccountsWithBalances", "QTN", "Personal Accounts With Balances", true, false, false, kNothingMore},
    {"mnuPersonalAccounts5tUp", "QTN", "Personal Accounts ( 5,000.00 Up)", true, true, false,
     [](frmReportPeriod& w) {
         EXPECT_TRUE(w.txtAmount->isVisible());
         EXPECT_TRUE(w.lblAmount->isVisible());
         EXPECT_EQ(w.txtAmount->text(), "5000.00");
         EXPECT_EQ(w.windowTitle(), "INDIVIDUAL ACCOUNTS");
     }},
    {"mnuDoctorCommissionLaboratory", "QTN", "Doctors Commission - Laboratory", true, false, false, kNothingMore},
    {"mnuDoctorCommissionPT", "QTN", "Doctors Commission - Physical Therapy", true, false, false, kNothingMore},
    {"mnuRentals", "QTN", "QTN Rentals", false, false, false,
     [](frmReportPeriod& w) {
         EXPECT_TRUE(w.fraRentals->isVisible());
         EXPECT_TRUE(w.fraFooter->isVisible());
     }},
    {"mnuRentalReport", "QTN", "Rentals", false, false, false,
     [](frmReportPeriod& w) {
         EXPECT_TRUE(w.fraRentals->isVisible());
         EXPECT_FALSE(w.fraFooter->isVisible());
     }},
    {"mnuMonthlyRental", "QTN", "Monthly Rentals", false, false, false,
     [](frmReportPeriod& w) { EXPECT_FALSE(w.fraRentals->isVisible()); }},
};

class PeriodOpenerTest : public frmReportPeriodTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(PeriodOpenerTest, TheCommandSetsTheTypeAndLaysTheWindowOut) {
    const OpenerCase& c = GetParam();
    gClientName = c.site;
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    bool seen = false;
    const auto inspect = [&](frmReportPeriod& w) {
        seen = true;
        EXPECT_EQ(w.ReportType(), c.reportType);
        EXPECT_EQ(w.Label2[0]->text(), c.reportType);
        EXPECT_EQ(w.Label2[1]->text(), c.reportType);
        EXPECT_EQ(w.chkCutOff->isVisible(), c.cutOffShown);
        if (c.cutOffShown) {
            EXPECT_TRUE(w.chkCutOff->isChecked());
        }
        EXPECT_EQ(w.fraRightPanel->isVisible(), c.rightPanel);
        EXPECT_EQ(w.dtpPeriod[0]->date(), kToday);
        EXPECT_EQ(w.dtpPeriod[1]->date(), kToday);
        c.check(w);
    };
    scripted->onModal("frmReportPeriod", [&](QWidget* w) { inspect(*static_cast<frmReportPeriod*>(w)); });
    QAction* item = main.menuItem(c.menu);
    ASSERT_NE(item, nullptr);
    item->trigger();
    if (c.modal) {
        EXPECT_EQ(scripted->modalsShown(), QStringList{"frmReportPeriod"});
    } else {
        EXPECT_EQ(scripted->childrenShown(), QStringList{"frmReportPeriod"});
        ASSERT_NE(frmReportPeriod::existing(), nullptr);
        inspect(*frmReportPeriod::existing());
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, PeriodOpenerTest, ::testing::ValuesIn(kOpeners),
                         [](const auto& info) { return caseName(info.param.menu) + "_" + info.param.site; });

// The rental report open in the main window, the receivable summary asks for the same window
// modally: it is shown once, modally, out of the main window's area, laid out for the
// summary alone (nothing of the rental options stays).
TEST_F(frmReportPeriodTest, AskedForModallyWhileInTheMainWindowItIsShownOnceForTheSecondCaller) {
    gClientName = "QTN";
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    main.menuItem("mnuRentals")->trigger();
    frmReportPeriod* w = frmReportPeriod::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->fraRentals->isVisible());
    bool seen = false;
    scripted->onModal("frmReportPeriod", [&](QWidget* shown) {
        seen = true;
        EXPECT_EQ(shown, w);
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr);
        EXPECT_EQ(w->ReportType(), "Summary Report - Accounts Receivable");
        EXPECT_EQ(w->Label2[0]->text(), "Summary Report - Accounts Receivable");
        EXPECT_FALSE(w->fraRentals->isVisible());
        EXPECT_FALSE(w->fraFooter->isVisible());
        EXPECT_TRUE(w->fraRightPanel->isVisible());
        int framesShown = 0;
        for (QMdiSubWindow* frame : main.mdiArea()->subWindowList())
            if (frame->isVisible() && frame->widget() == w) ++framesShown;
        EXPECT_EQ(framesShown, 0);
    });
    main.menuItem("mnuAccountsReceivableSummary")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmReportPeriod"});
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmReportPeriod"});
}

// Esc in a report window opened beside the others (a child of the main window) does what
// the window's keys say: the period, date and month windows close by Cancel alone and stay;
// the collection summary, whose Esc closes it, leaves that window only. Either way the main
// window stays.
TEST_F(frmReportPeriodTest, EscInAReportWindowDoesWhatItsKeysSay) {
    const struct {
        const char* menu;
        const char* site;
        bool closes;
    } cases[] = {
        {"mnuMonthlyRental", "QTN", false},  {"mnuSummaryofDiscount", "QTN", false}, {"mnuSpecialProcedues", "QTN", false},
        {"mnuRentalReport", "QTN", false},   {"mnuAssess", "QTN", false},            {"mnuDischarges", "TEST", false},
        {"mnuOverCollectionDetail", "TEST", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        gClientName = c.site;
        RegisterReports();
        frmMain& main = frmMain::instance();
        main.show();
        QAction* item = main.menuItem(c.menu);
        ASSERT_NE(item, nullptr);
        item->trigger();
        QMdiSubWindow* frame = main.findChild<QMdiArea*>()->activeSubWindow();
        ASSERT_NE(frame, nullptr);
        QWidget* report = frame->widget();
        ASSERT_TRUE(report->isVisible());
        QWidget* focused = report->focusWidget() ? report->focusWidget() : report->nextInFocusChain();
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_EQ(report->isVisible(), !c.closes) << report->objectName().toStdString();
        EXPECT_TRUE(main.isVisible());
        delete frmMain::existing();
    }
}

TEST_F(frmReportPeriodTest, TheLoadTakesTheWorkstationDateAndTheDiscountTypes) {
    gCurDate = "11/30/2026 08:00:00";
    OpenPeriodReport("Schedule of Discount", nullptr, false);
    frmReportPeriod& w = window();
    EXPECT_EQ(w.dtpPeriod[0]->date(), kToday);
    EXPECT_EQ(w.dtpFooter->date(), kToday);
    QStringList items;
    for (int i = 0; i < w.cmbDiscount->count(); ++i) items << w.cmbDiscount->itemText(i);
    EXPECT_EQ(items, QStringList({"Sc- SCHOLAR", "CF- SENIOR CITIZEN", "EM- EMPLOYEE"}));
    EXPECT_EQ(w.cmbDiscount->currentIndex(), 0);
    EXPECT_TRUE(sent().contains("Billing..sp_Billing_DiscType '3', ''"));

    // Without discount types the list keeps what it holds.
    w.close();
    db.Run("DELETE FROM Build_File..tbCoDiscountType");
    OpenPeriodReport("Schedule of Discount", nullptr, false);
    EXPECT_EQ(w.cmbDiscount->count(), 3);
}

TEST_F(frmReportPeriodTest, EnterGoesFromStartToEndAndOnlyCancelCloses) {
    OpenPeriodReport("Monthly Census", nullptr, false);
    frmReportPeriod& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.dtpPeriod[0]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w.dtpPeriod[1]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

// A report's title keeps to one line and shows whole, however long: the window widens.
TEST_F(frmReportPeriodTest, LongReportTitlesKeepToOneLine) {
    const struct {
        const char* title;
        std::function<QList<QLabel*>()> open;
    } cases[] = {
        {"Summary Report - Accounts Receivable",
         [] {
             OpenPeriodReport("Summary Report - Accounts Receivable", [](frmReportPeriod& w) { w.SetWindowWidth(9315); }, false);
             return frmReportPeriod::instance().Label2;
         }},
        {"Accounts Receivable - By Classification",
         [] {
             OpenPeriodReport("Accounts Receivable - By Classification", nullptr, false);
             return frmReportPeriod::instance().Label2;
         }},
        {"Total Discharges per Company",
         [] {
             OpenMonthReport("Total Discharges per Company", nullptr, false);
             return frmReportMonth::instance().Label2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QList<QLabel*> titles = c.open();
        QCoreApplication::processEvents();
        for (QLabel* title : titles) {
            EXPECT_EQ(title->text(), c.title);
            EXPECT_FALSE(title->wordWrap());
            EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
        }
        titles.first()->window()->close();
    }
}

TEST_F(frmReportPeriodTest, ASecondCommandSetsItsTypeOnTheOpenWindow) {
    OpenPeriodReport("Detailed OPD SOA", nullptr, false);
    frmReportPeriod& w = window();
    setPeriod(w, QDate(2026, 11, 1), QDate(2026, 11, 30));
    EXPECT_FALSE(w.chkCutOff->isVisible());
    OpenPeriodReport("Receivable Discharges Summary", nullptr, false);
    EXPECT_EQ(&window(), &w);
    EXPECT_EQ(w.Label2[0]->text(), "Receivable Discharges Summary");
    EXPECT_TRUE(w.chkCutOff->isVisible());
    EXPECT_TRUE(w.chkCutOff->isChecked());
    EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2026, 11, 1));  // the choices stay as they were
}

struct AccountCase {
    const char* name;
    QRadioButton* frmReportPeriod::*option;  // null: none chosen
    const char* company;
    const char* businessClass;
    const char* accountCode;
    const char* classCode;
    qint16 flag;
};

TEST_F(frmReportPeriodTest, TheAccountTypeGivesTheCodesAndTheFlag) {
    const AccountCase cases[] = {
        {"none", nullptr, "", "", "", "", 1},
        {"all", &frmReportPeriod::optAll, "", "", "", "", 1},
        {"company", &frmReportPeriod::optCompany, "CO0101", "", "CO0101", "", 0},
        {"personal", &frmReportPeriod::optPersonal, "", "", "PERSONAL", "", 1},
        {"class", &frmReportPeriod::optBusinessClass, "", "HMO", "", "HMO", 1},
    };
    for (const AccountCase& c : cases) {
        OpenPeriodReport("Summary Report - Accounts Receivable", [](frmReportPeriod& w) { w.SetWindowWidth(9315); }, false);
        frmReportPeriod& w = window();
        if (c.option) (w.*c.option)->click();
        EXPECT_EQ(w.fraCompany->isVisible(), c.option == &frmReportPeriod::optCompany) << c.name;
        EXPECT_EQ(w.fraBC->isVisible(), c.option == &frmReportPeriod::optBusinessClass) << c.name;
        w.txtAccount[0]->setText(c.company);
        w.txtAccount[3]->setText(c.businessClass);
        EXPECT_EQ(w.AccountCode(), c.accountCode) << c.name;
        EXPECT_EQ(w.ClassCode(), c.classCode) << c.name;
        EXPECT_EQ(w.AccountFlag(), c.flag) << c.name;
        reports.clear();
        w.cmdOK->click();
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(reports[0].values.mid(3), (QVariantList{c.classCode, c.accountCode, QVariant::fromValue<qint16>(c.flag)})) << c.name;
        w.close();
    }
}

TEST_F(frmReportPeriodTest, AnAccountOptionEmptiesTheBoxesAndTheLookUpsFillThem) {
    OpenPeriodReport("Summary Report - Accounts Receivable", [](frmReportPeriod& w) { w.SetWindowWidth(9315); }, false);
    frmReportPeriod& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.optCompany->click();
    w.txtAccount[0]->setFocus();
    w.txtAccount[0]->setText("co0101");
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(w.txtAccount[1]->text(), "BATANGAS POWER CORP.");
    w.optBusinessClass->click();
    EXPECT_EQ(w.txtAccount[0]->text(), "");
    EXPECT_EQ(w.txtAccount[1]->text(), "");
    w.txtAccount[3]->setFocus();
    w.txtAccount[3]->setText("hmo");
    QTest::keyClick(w.txtAccount[3], Qt::Key_Tab);
    EXPECT_EQ(w.txtAccount[3]->text(), "HMO");
    EXPECT_EQ(w.txtAccount[2]->text(), "HEALTH MAINTENANCE ORGANIZATIONS");
}

TEST_F(frmReportPeriodTest, TheScheduleOfDiscountsPassesTheChosenTypeAndAddsUp) {
    OpenPeriodReport("Schedule of Discount", nullptr, false);
    frmReportPeriod& w = window();
    setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 12));
    w.optPatientType[1]->click();
    w.optDiscount[1]->click();
    EXPECT_FALSE(w.fraDiscountType->isHidden());
    w.cmbDiscount->setCurrentIndex(0);  // "Sc- SCHOLAR"
    w.cmdOK->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].file, gReportFolder + "/ScheduleofDiscounts.rpt");
    EXPECT_EQ(reports[0].values.mid(3, 3), (QVariantList{"O", "1", "SC"}));
    EXPECT_EQ(reports[0].caption, "Schedule of Discounts Report");
    EXPECT_TRUE(reports[0].groupTree);
    EXPECT_TRUE(w.isVisible());  // the window stays for another run
}

TEST_F(frmReportPeriodTest, MonthlyCensusClosesBeforeThePreviewAndOtherEntriesStay) {
    writeStub("MonthlyCensus", {"string", "string", "string"});
    writeStub("DoctorsPostedReferralSummary", {"string", "string", "string", "string"});
    OpenPeriodReport("Monthly Census", nullptr, false);
    frmReportPeriod& w = window();
    bool openAtPreview = true;
    scripted->onModal("frmReportViewervbModal", [&](QWidget*) { openAtPreview = w.isVisible(); });
    w.cmdOK->click();
    EXPECT_FALSE(openAtPreview);
    EXPECT_FALSE(w.isVisible());

    RecordShownReports(*scripted, reports);
    OpenPeriodReport("POSTED TRANSACTION SUMMARY", nullptr, false);
    w.cmdOK->click();
    w.cmdOK->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].caption, "Doctors Referral Discount Detailed Report");
    EXPECT_EQ(reports[1].caption, reports[0].caption);
    EXPECT_EQ(reports[1].file, reports[0].file);
    EXPECT_EQ(w.ReportType(), "POSTED TRANSACTION SUMMARY");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(frmReportPeriodTest, AFailedRunIsShownAndTheWindowStaysAsItWas) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_RepCollections @StartDate datetime, @EndDate datetime, @Kind smallint "
                         "AS BEGIN SELECT Missing FROM tbNoSuchCollection END");
    OpenPeriodReport("Doubtful Account Payments", nullptr, false);
    frmReportPeriod& w = window();
    w.cmdOK->click();
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchCollection")) << scripted->lastMessage().text.toStdString();
    EXPECT_FALSE(ui().hourglassOn());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(reports.isEmpty());

    // A type no entry has does nothing.
    scripted->clearMessages();
    w.SetReportType("No Such Report");
    w.cmdOK->click();
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(ui().hourglassOn());
}

TEST_F(frmReportPeriodTest, TheCutOffBoxPicksTheDischargesFile) {
    gClientName = "TEST";
    OpenPeriodReport("Receivable Discharges", [](frmReportPeriod& w) { w.chkCutOff->setVisible(false); }, false);
    frmReportPeriod& w = window();
    setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 3));
    w.cmdOK->click();
    w.chkCutOff->setChecked(false);
    w.cmdOK->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].file, gReportFolder + "/ReceivableDischarges_CutOff.rpt");
    EXPECT_EQ(reports[1].file, gReportFolder + "/ReceivableDischarges.rpt");
    EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/03/2026"}));
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(reports[0].caption, "Receivable Discharges");
}

// ---------------------------------------------------------------------------------------------
// The discharges prooflist of site QTN

class ProoflistTest : public frmReportPeriodTest {
protected:
    frmReportPeriod& openProoflist(const QDate& start, const QDate& end) {
        OpenPeriodReport("Receivable Discharges - QTN", nullptr, false);
        frmReportPeriod& w = window();
        setPeriod(w, start, end);
        db.ClearLog();
        return w;
    }
};

TEST_F(ProoflistTest, EachDayIsPreparedOfferedAndPreviewed) {
    frmReportPeriod& w = openProoflist(QDate(2026, 12, 1), QDate(2026, 12, 3));
    scripted->pushAnswer(vbNo);   // preview
    scripted->pushAnswer(vbYes);  // export the first day
    scripted->pushAnswer(vbOK);   // where it was written
    scripted->pushAnswer(vbNo);
    scripted->pushAnswer(vbNo);
    QList<int> rowsPerDay;
    scripted->onModal("frmReportViewervbModal", [&](QWidget* v) {
        ShownReport shown = OpenReportNow();
        shown.caption = v->windowTitle();
        reports << shown;
        rowsPerDay << gReport->Content().recordCount;
    });
    w.cmdOK->click();

    EXPECT_EQ(sentStarting("Billing..DichargeProoflist_DumpData"),
              QStringList({"Billing..DichargeProoflist_DumpData '12/01/2026', '12/01/2026','E042'",
                           "Billing..DichargeProoflist_DumpData '12/02/2026', '12/02/2026','E042'",
                           "Billing..DichargeProoflist_DumpData '12/03/2026', '12/03/2026','E042'"}));
    const QList<ScriptedUi::Message>& m = scripted->messages();
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[0].text, "Do you want to directly print the detailed receivable discharges?");
    EXPECT_EQ(m[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(m[0].title, "Verification");
    EXPECT_EQ(m[1].text, "Do you want to export the file?");
    EXPECT_TRUE(m[2].text.startsWith("Report was successfully exported to "));
    EXPECT_EQ(m[3].text, "Do you want to export the file?");
    ASSERT_EQ(reports.size(), 3);
    const QStringList days = {"12/01/2026", "12/02/2026", "12/03/2026"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reports[i].file, gReportFolder + "/ReceivableDischarges_QTNProoflist.rpt");
        EXPECT_EQ(reports[i].values, (QVariantList{days[i], days[i], "E042"}));
        EXPECT_EQ(reports[i].subreports.value("SUMMARY"), (QVariantList{days[i], days[i], "E042"}));
        EXPECT_EQ(reports[i].subreports.value("ADJUSTMENT"), (QVariantList{days[i], days[i]}));
        EXPECT_EQ(reports[i].caption, "Receivable Discharges - QTN");
    }
    EXPECT_EQ(rowsPerDay, (QList<int>{1, 1, 1}));  // one discharge a day, each from its own preparation
    EXPECT_FALSE(ui().hourglassOn());
}

TEST_F(ProoflistTest, AnsweredYesEveryDayIsPrinted) {
    frmReportPeriod& w = openProoflist(QDate(2026, 12, 1), QDate(2026, 12, 2));
    scripted->pushAnswer(vbYes);
    scripted->pushAnswer(vbNo);
    scripted->pushAnswer(vbNo);
    w.cmdOK->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].printed);
    EXPECT_TRUE(reports[1].printed);
    EXPECT_EQ(reports[1].values.value(0), "12/02/2026");
    EXPECT_TRUE(scripted->modalsShown().isEmpty());
}

TEST_F(ProoflistTest, AStartAfterTheEndRunsNoDay) {
    frmReportPeriod& w = openProoflist(QDate(2026, 12, 3), QDate(2026, 12, 1));
    w.cmdOK->click();
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(sentStarting("Billing..DichargeProoflist_DumpData").isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ProoflistTest, AFailingDayEndsTheRunAndIsShown) {
    db.Define("Billing", "CREATE PROCEDURE DichargeProoflist_DumpData @DateFrom datetime, @DateTo datetime, @EmployeeCode varchar(20) "
                         "AS BEGIN SELECT Missing FROM tbNoSuchWorkTable END");
    frmReportPeriod& w = openProoflist(QDate(2026, 12, 1), QDate(2026, 12, 3));
    w.cmdOK->click();
    EXPECT_EQ(sentStarting("Billing..DichargeProoflist_DumpData").size(), 1);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_FALSE(ui().hourglassOn());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ProoflistTest, TheEmployeeCodeIsQuotedSafely) {
    db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID) "
           "VALUES ('E''01', 'O''HARA', 'KIM', '', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
    ASSERT_EQ(gCurrentUser->SignIn("E'01", "pw", db.connection()->ConnectionString()), QString());
    frmReportPeriod& w = openProoflist(QDate(2026, 12, 1), QDate(2026, 12, 1));
    w.cmdOK->click();
    EXPECT_EQ(sentStarting("Billing..DichargeProoflist_DumpData"),
              QStringList{"Billing..DichargeProoflist_DumpData '12/01/2026', '12/01/2026','E''01'"});
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkDischargeProoflist WHERE EmployeeCode = 'E''01'"), 1);
}

// ---------------------------------------------------------------------------------------------
// The transfer of old transactions

class TransferTest : public frmReportPeriodTest {
protected:
    frmReportPeriod& openTransfer() {
        OpenPeriodReport("Transfer Old Transactions", nullptr, false);
        frmReportPeriod& w = window();
        setPeriod(w, QDate(2026, 12, 1), QDate(2026, 12, 3));
        db.ClearLog();
        return w;
    }
    int lines() { return db.Count("Billing..tbBillDailyBill") + db.Count("Billing..tbBillOPDailyOut"); }
    int history() { return db.Count("Billing..tbBillDailyBillHistory") + db.Count("Billing..tbBillOPDailyOutHistory"); }
};

TEST_F(TransferTest, AnsweredNoNothingRuns) {
    frmReportPeriod& w = openTransfer();
    scripted->pushAnswer(vbNo);
    w.cmdOK->click();
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Are you sure you want to transfer transactions from 12/01/2026 to 12/03/2026?");
    EXPECT_EQ(scripted->lastMessage().buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(scripted->lastMessage().title, "Verification");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(TransferTest, AnsweredYesTheSettledLinesMoveInOneTransaction) {
    frmReportPeriod& w = openTransfer();
    const int before = lines();
    db.ClearLog();
    scripted->pushAnswer(vbYes);
    w.cmdOK->click();
    EXPECT_EQ(sent(), QStringList({"BEGIN TRANSACTION", "Billing..sp_VELK_TransferTransactions_InPatient '12/01/2026', '12/03/2026'",
                                   "Billing..sp_VELK_TransferTransactions_OutPatient '12/01/2026', '12/03/2026'", "COMMIT TRANSACTION"}));
    EXPECT_EQ(scripted->lastMessage().text, "Transferring of data sucessful!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    // 26001 (three lines) and P0001 (two) were settled; 26002 and 26003 stay open.
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBillHistory WHERE IDNum = '26001'"), 3);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillOPDailyOutHistory WHERE IDNum = 'P0001'"), 2);
    EXPECT_EQ(lines(), before - 5);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = '26001'"), 0);
    EXPECT_FALSE(ui().hourglassOn());
    EXPECT_TRUE(reports.isEmpty());
}

// A bill leaves the daily table only when its lines come to nothing as the ledger counts them:
// a fee ("MD") and a fee payment ("FP") are both payment-type lines, one a charge, the other a
// payment. Admissions discharged 12/02/2026, by hand:
//   - 26101: charges 3,000.00 and a fee of 1,000.00, paid 5,000.00 and 1,000.00 on the fee: it
//     owes -2,000.00, money to give back, and stays (by the marks alone it came to nothing);
//   - 26102: a fee of 1,000.00 paid 1,000.00: settled, it moves (by the marks alone it owed 2,000.00);
//   - 26103: a charge of 800.00 paid 800.00, with the payment's mirror line: settled, it moves.
TEST_F(TransferTest, ABillMovesWhenItsLinesComeToNothingByTheirKinds) {
    db.Run(R"(
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES
    ('26101', '100003', '12/01/2026 09:00', '12/02/2026 11:00', '100003'), ('26102', '100003', '12/01/2026 09:00', '12/02/2026 11:00', '100003'),
    ('26103', '100003', '12/01/2026 09:00', '12/02/2026 11:00', '100003');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES
    ('26101', '100003', 'B5', NULL, 3000, '12/02/2026', 'D'), ('26101', '100003', 'MD', 'D001', 1000, '12/02/2026', 'P'),
    ('26101', '100003', 'PY', NULL, 5000, '12/02/2026', 'C'), ('26101', '100003', 'FP', 'D001', 1000, '12/02/2026', 'P'),
    ('26102', '100003', 'MD', 'D001', 1000, '12/02/2026', 'P'), ('26102', '100003', 'FP', 'D001', 1000, '12/02/2026', 'P'),
    ('26103', '100003', 'B5', NULL, 800, '12/02/2026', 'D'), ('26103', '100003', 'PY', NULL, 800, '12/02/2026', 'C'),
    ('26103', '100003', 'AI', NULL, 800, '12/02/2026', 'P');
)");
    db.Run("Billing..sp_VELK_TransferTransactions_InPatient '12/01/2026', '12/03/2026'");
    const struct {
        const char* bill;
        int kept, moved;
    } cases[] = {{"26101", 4, 0}, {"26102", 0, 2}, {"26103", 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        EXPECT_EQ(db.Count(QString("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = '%1'").arg(c.bill)), c.kept);
        EXPECT_EQ(db.Count(QString("SELECT COUNT(*) FROM Billing..tbBillDailyBillHistory WHERE IDNum = '%1'").arg(c.bill)), c.moved);
    }
}

TEST_F(TransferTest, AFailingOutPatientStepMovesNothing) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_TransferTransactions_OutPatient @StartDate datetime, @EndDate datetime "
                         "AS BEGIN SELECT Missing FROM tbNoSuchHistory END");
    frmReportPeriod& w = openTransfer();
    const int before = lines();
    scripted->pushAnswer(vbYes);
    w.cmdOK->click();
    EXPECT_EQ(scripted->lastMessage().text, "There was an error in transferring data. !");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(history(), 0);
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_FALSE(ui().hourglassOn());
}

// ---------------------------------------------------------------------------------------------
// The maintenance password gate

TEST_F(frmReportPeriodTest, TheGateOpensTheTransferForThePasswordInAnyCase) {
    OpenTransferOldTransactionsGate();
    frmTransferPassword& gate = frmTransferPassword::instance();
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmTransferPassword"});
    EXPECT_EQ(gate.windowTitle(), "Password");
    EXPECT_EQ(gate.txtPassword->echoMode(), QLineEdit::Password);

    // A blank in front is refused; the window stays with the typed text.
    gate.txtPassword->setText(" KOBLAN");
    gate.cmdOption[0]->click();
    EXPECT_EQ(scripted->lastMessage().text, "Invalid Password!");
    EXPECT_EQ(scripted->lastMessage().buttons, vbOKCancel | vbInformation);
    EXPECT_TRUE(gate.isVisible());
    EXPECT_TRUE(scripted->modalsShown().isEmpty());

    QString typeShown;
    scripted->onModal("frmReportPeriod", [&](QWidget* w) { typeShown = static_cast<frmReportPeriod*>(w)->ReportType(); });
    gate.txtPassword->setText("koblan");
    gate.cmdOption[0]->click();
    EXPECT_FALSE(gate.isVisible());
    EXPECT_EQ(gate.txtPassword->text(), "");  // the password is not kept
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmReportPeriod"});
    EXPECT_EQ(typeShown, "Transfer Old Transactions");
    for (const auto& m : scripted->messages()) EXPECT_FALSE(m.text.contains("KOBLAN", Qt::CaseInsensitive));
}

TEST_F(frmReportPeriodTest, TheGatePasswordIsASettingAndAnUnknownRunOpensNothing) {
    QSettings(QSettings::UserScope, QStringLiteral("TarvenAR")).setValue("Maintenance/TransferPassword", "NEWPASS");
    frmTransferPassword& gate = frmTransferPassword::instance();
    gate.FormType = "Transfer Old Transactions";
    ui().showChild(&gate);
    gate.txtPassword->setText("KOBLAN");
    gate.cmdOption[0]->click();
    EXPECT_EQ(scripted->lastMessage().text, "Invalid Password!");

    gate.FormType = "Something Else";
    gate.txtPassword->setText("newpass");
    gate.cmdOption[0]->click();
    EXPECT_FALSE(gate.isVisible());
    EXPECT_TRUE(scripted->modalsShown().isEmpty());

    ui().showChild(&gate);
    gate.txtPassword->setText("typed");
    gate.cmdOption[1]->click();
    EXPECT_FALSE(gate.isVisible());
    EXPECT_EQ(gate.txtPassword->text(), "");
}

}  // namespace
}  // namespace ar::test
