#include "ShellTestSupport.h"
#include "shell/modRights.h"
#include "shell/modStartup.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

using namespace ar;
using namespace ar::test;

namespace {

class frmMainTest : public ShellTest {
protected:
    // The main window of a run at `site`, shown and loaded, without a signed-in user.
    frmMain& shownAt(const QString& site) {
        gClientName = site;
        frmMain& window = frmMain::instance();
        window.show();
        return window;
    }

    // Starts the program as `user` at site QTN and returns its main window.
    frmMain& startAs(const QString& user, const QString& password) {
        addSettingsRow("QTN");
        scriptSignIn(user, password);
        EXPECT_TRUE(Main()) << scripted->lastMessage().text.toStdString();
        return frmMain::instance();
    }

    static void activate(frmMain& window) {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }

    static QAction* item(frmMain& window, const char* name, int index = -1) {
        QAction* found = index < 0 ? window.menuItem(name) : window.menuItem(name, index);
        EXPECT_TRUE(found) << name;
        return found;
    }
};

// The menu tree as a person walks it: the File menu and the Aging menu with its family.
TEST_F(frmMainTest, MenuTreeHoldsItsItemsUnderTheirParents) {
    frmMain& window = shownAt("QTN");
    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"mnuFile", "mnuVerification", "mnuAllocationOfPayment", "mnuRental", "mnuRental2",
                                "mnuReports", "mnuZKP", "mnuVelkMaintenanceMenu"}));

    QStringList file;
    for (QAction* a : item(window, "mnuFile")->menu()->actions()) file << a->objectName() + " " + a->text();
    EXPECT_EQ(file, QStringList({"mnuMasterFile Masterfile", "mnuConfinement &Confinement/consultation",
                                 "mnuSalaryDeduction Salary Deduction",
                                 "mnuSalaryDeductCancel Salary Deduction Adjustment/Cancellation",
                                 "mnuUserSettings User Settings", "mnuPrinterSetup Printer Setup", "mnuExit Exit"}));

    QAction* fiscalYear = item(window, "mnuAgingDetailed", 3);
    EXPECT_EQ(fiscalYear->text(), "Fiscal Year");
    ASSERT_TRUE(fiscalYear->menu());
    EXPECT_EQ(fiscalYear->menu()->actions(),
              QList<QAction*>({item(window, "mnuFiscal", 1), item(window, "mnuFiscal", 2)}));
    EXPECT_EQ(item(window, "mnuAgingDetailed", 1)->property("Index").toInt(), 1);
    EXPECT_EQ(item(window, "mnuPFPatientLedger", 0)->text(), "PF Patient's Ledger");
    EXPECT_TRUE(item(window, "mnuAgingSeparator")->isSeparator());
    EXPECT_FALSE(item(window, "mnuAdditionalReport")->isEnabled());
    EXPECT_FALSE(item(window, "mnuVerification")->menu());  // a command on the menu bar itself
    EXPECT_EQ(window.findChildren<QAction*>("mnuAgingDetailed").size(), 3);
}

// The visible state after load of every item the site variants touch, at every site they
// name and at others: true shown, false hidden. Columns: QTN RVW ZKP JLU TOBEX CALOZ NWF
// KXRB GOZMC, then any other site.
struct VariantExpectation {
    const char* item;
    int index;
    const char* states;  // one letter per site: S shown, h hidden
};

const char* const kSites[] = {"QTN", "RVW", "ZKP", "JLU", "TOBEX", "CALOZ", "NWF", "KXRB", "GOZMC", "OTHER"};

const VariantExpectation kVariantTable[] = {
    {"mnuRental", -1, "Shhhhhhhhh"},          {"mnuRental2", -1, "SShSSSSSSS"},
    {"mnuSummaryofAccts", -1, "Shhhhhhhhh"},  {"mnuQO", -1, "Shhhhhhhhh"},
    {"mnuARVer1", -1, "hShhhhhhhh"},          {"mnuARVer02", -1, "hShhhhhhhh"},
    {"mnuARCollection", -1, "Shhhhhhhhh"},    {"mnuHospBill", -1, "SSSSSSSShS"},
    {"mnuAllocatedPF", -1, "SSSSSSSShS"},     {"mnuEmployeesReport", -1, "hShhhhhhhh"},
    {"mnuPLR", -1, "Shhhhhhhhh"},             {"mnuTransaction", -1, "hShhhhhhhh"},
    {"mnuSubsidiary", -1, "hhhhShhhhh"},      {"HMOAR", -1, "SSSSShSSSS"},
    {"mnuUnTransmittedAccount", -1, "SSSSShSSSS"}, {"mnuTransSOA", -1, "hhhShhhhhh"},
    {"mnuTransAging", -1, "SSSSShSSSS"},      {"mnuHMOLedger", -1, "hhhShhhhhh"},
    {"mnuAgingOld", -1, "hhhhShhhhh"},        {"mnuAging", -1, "SSSSSSSSSS"},
    {"mnuAgingDetailed", 3, "hShhhhhhhh"},    {"mnuAgingEmployees", -1, "SSSSSSSShS"},
    {"mnuQTNAging", -1, "Shhhhhhhhh"},        {"mnuMonthlyCensus", -1, "hShhhhhhhh"},
    {"mnuProoflist", -1, "SSSSSSSShS"},       {"mnuLumpsum", -1, "SSSSSSSShS"},
    {"mnuDischarges", -1, "SSSSSSSShS"},      {"mnuFringeBenefit", -1, "SSSSSShhhS"},
    {"mnuIncomeComp", -1, "SSSSSSSSSS"},      {"mnuDisbursement", -1, "Shhhhhhhhh"},
    {"mnuLocalPosting", -1, "Shhhhhhhhh"},    {"mnuAcct", -1, "Shhhhhhhhh"},
    {"mnuWTAX", -1, "Shhhhhhhhh"},            {"mnuZKP", -1, "hhShhhhhhh"},
    {"mnuUnpost", -1, "Shhhhhhhhh"},          {"mnuUpdateAccount", -1, "SSSSSShhSS"},
    {"Toolbar1", 17, "hhhhShhhhh"},           {"Toolbar1", 18, "hhShhhSShh"},
};

// Hidden at design time and shown at no site.
const std::pair<const char*, int> kAlwaysHidden[] = {
    {"mnuDepositToPF", -1}, {"mnuDailyColectionReport", -1}, {"mnuBreakdownOfDailyCollection", -1},
    {"mnuScheduleOfCollections", -1}, {"mnuPerformanceCollectionReport", -1}, {"mnuBreakdownAnalysis", -1},
    {"mnuAgingbyCompany", -1}, {"mnuSummaryReport", -1}, {"mnuSOAVumoFormat", -1}, {"mnuInvoicingIn", -1},
    {"mnuInvoicingOut", -1}, {"mnuInvoicingAll", -1}, {"mnuCollectorsArea", -1}, {"mnuExtensionInPatient", -1},
    {"mnuExtensionOut", -1}, {"mnuReportComparative", -1}, {"mnuOC", -1}, {"mnuDoctorCommissionLaboratory", -1},
    {"mnuDoctorCommissionPT", -1}, {"mnuPosted", -1}, {"mnuPFPatientLedger", 1}, {"mnuAdditionalReport", -1},
    {"mnuReprintSlip", -1}, {"mnuORCollectionEntry", -1}, {"mnuReceivablesWNoAccountNumber", -1},
    {"mnuReturnedMedicines", -1}, {"mnuUpdateLumpsumPayment", -1},
};

class SiteVariants : public frmMainTest, public ::testing::WithParamInterface<int> {};

TEST_P(SiteVariants, ShowAndHideTheirItemsAtLoad) {
    const int column = GetParam();
    frmMain& window = shownAt(kSites[column]);
    for (const VariantExpectation& row : kVariantTable) {
        QAction* target = QLatin1String(row.item) == QLatin1String("Toolbar1")
                              ? window.toolbarButton(row.index)
                              : (row.index < 0 ? window.menuItem(row.item) : window.menuItem(row.item, row.index));
        ASSERT_TRUE(target) << row.item;
        EXPECT_EQ(target->isVisible(), row.states[column] == 'S') << row.item << " " << row.index << " at " << kSites[column];
    }
    for (const auto& [name, index] : kAlwaysHidden) {
        QAction* target = index < 0 ? window.menuItem(name) : window.menuItem(name, index);
        ASSERT_TRUE(target) << name;
        EXPECT_FALSE(target->isVisible()) << name;
    }
}

// QTN shows both rental menus, each with its own commands as they are captioned.
TEST_F(frmMainTest, QtnShowsBothRentalMenusEachWithItsOwnCommands) {
    frmMain& window = shownAt("QTN");
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        if (a->isVisible() && a->text().remove('&') == QLatin1String("Rental")) menus << a->objectName();
    EXPECT_EQ(menus, QStringList({"mnuRental", "mnuRental2"}));
    const auto itemsOf = [&](const char* menu) {
        QStringList items;
        for (QAction* a : item(window, menu)->menu()->actions())
            if (a->isVisible() && !a->isSeparator()) items << a->text();
        return items;
    };
    EXPECT_EQ(itemsOf("mnuRental"), QStringList({"Batch Assess Doctor Rentals", "Charge Electric Bill", "Rental Report"}));
    EXPECT_EQ(itemsOf("mnuRental2"), QStringList({"Batch Assess Doctor Rentals", "Charge Electric Bill", "Individual Assessment",
                                                  "Post Partial Payment", "Revoke Assessment", "Rental Report", "Monthy Report"}));
}

INSTANTIATE_TEST_SUITE_P(EachSite, SiteVariants, ::testing::Range(0, int(std::size(kSites))),
                         [](const auto& info) { return std::string(kSites[info.param]); });

// The code compares exactly: another letter case, or no code at all, is another site.
TEST_F(frmMainTest, SiteCodeInOtherCaseOrEmptyIsAnotherSite) {
    for (const char* site : {"qtn", "", "QTN "}) {
        frmMain& window = shownAt(site);
        EXPECT_FALSE(window.menuItem("mnuRental")->isVisible()) << site;
        EXPECT_TRUE(window.menuItem("mnuRental2")->isVisible()) << site;
        EXPECT_FALSE(window.menuItem("mnuZKP")->isVisible()) << site;
        EXPECT_FALSE(window.toolbarButton("DocDiscRef")->isVisible()) << site;
        delete &window;
    }
}

TEST_F(frmMainTest, ToolbarButtonsAreNumberedAndKeyedInOrder) {
    frmMain& window = shownAt("QTN");
    const char* keys[] = {"ORDataCorrection", "Verification", "ChargeSlip", "", "ConsolidatedAR", "PatientProfile",
                          "Blocklist", "ManualPosting", "", "UpdateAccount", "Zoning", "PxLedger", "CIFile", "ER",
                          "Registration", "Transfer", "RevTrans", "DocDiscRef"};
    for (int n = 1; n <= 18; ++n) {
        QAction* button = window.toolbarButton(n);
        ASSERT_TRUE(button) << n;
        EXPECT_EQ(button->objectName(), keys[n - 1]) << n;
        EXPECT_EQ(button->isSeparator(), *keys[n - 1] == 0) << n;
    }
    EXPECT_EQ(window.toolbarButton("Blocklist"), window.toolbarButton(7));
    EXPECT_FALSE(window.toolbarButton("blocklist"));  // keys compare exactly
    // Every button shows a picture and no caption, and says what it does in its tool tip;
    // buttons that do different things show different pictures.
    QSet<QByteArray> pictures;
    for (QAction* button : window.Toolbar1->actions()) {
        if (button->isSeparator() || button->objectName() == "RevTrans" || button->objectName() == "DocDiscRef") continue;
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->toolTip().isEmpty());
        auto* face = qobject_cast<QToolButton*>(window.Toolbar1->widgetForAction(button));
        ASSERT_TRUE(face);
        EXPECT_EQ(face->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QImage picture = button->icon().pixmap(24, 24).toImage();
        pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(window.toolbarButton("PxLedger")->toolTip(), "Patient's Ledger");
    EXPECT_EQ(window.toolbarButton("Registration")->toolTip(), "Manual Posting of Receivables");
    EXPECT_EQ(pictures.size(), 14);
    ASSERT_TRUE(window.toolbarButton("ManualPosting")->menu());
    EXPECT_TRUE(window.toolbarButton("ManualPosting")->menu()->findChild<QAction*>("ManualPostingNew"));
}

TEST_F(frmMainTest, LoadWritesTheUserAndServerLine) {
    frmMain& window = startAs("DEMO", "demo");
    EXPECT_EQ(window.statusPanel(1)->text(),
              "User: DEMO USER           SERVER NAME: " + db.connection()->ServerName());
}

// A data folder's path longer than the panel shows with its middle left out, its start and
// its folder's own name showing; hovering over the panel shows the whole line.
TEST_F(frmMainTest, TheServerLineShowsTheWholeFolderElidedAndOnHover) {
    frmMain& window = startAs("DEMO", "demo");
    QLabel* panel = window.statusPanel(1);
    const QString folder = "/home/clerk/.local/share/TarvenAR/" + QString(120, 'x') + "/hospital-2026";
    const QString line = frmMain::userServerLine("DEMO USER", "(embedded) " + folder);
    panel->setText(line);
    const QFontMetrics metrics = panel->fontMetrics();
    const struct {
        const char* name;
        int width;
        bool whole;
    } cases[] = {
        {"a panel wide enough", metrics.horizontalAdvance(line) + 10, true},
        {"the panel as the window makes it", panel->contentsRect().width(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = frmMain::shownUserServerLine(metrics, line, c.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width);
        if (c.whole) {
            EXPECT_EQ(shown, line);
            continue;
        }
        EXPECT_TRUE(shown.startsWith("User: DEMO USER           SERVER NAME: (embedded) /home")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("/hospital-2026")) << shown.toStdString();
    }
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &hover);
    EXPECT_EQ(panel->toolTip(), line);
}

// The governed items of the main window, with the right that governs each.
const std::pair<const char*, const char*> kGoverned[] = {
    {"mnuVerification", "Verify"}, {"mnuReports", "Reports"}, {"mnuBuildFile", "BuildFile"},
    {"mnuPartitionAccount", "PartitionAccount"}, {"mnuUpdateOfAccountNumber", "UpdateAccount"},
    {"mnuSOA", "SOA"}, {"mnuCompanyProfileNew", "MasterFile"}, {"mnuCompanyProfileSelect", "MasterFile"},
    {"mnuPatientsLedger", "PatientLedger"}, {"mnuSubAllocationOfPayment", "Allocation"},
    {"mnuAdjustmentCorrection", "Allocation"}, {"mnuBlocklist", "Blocklist"}, {"mnuManualPostingNew", "ManualAR"},
    {"mnuManualPostingSelect", "ManualAR"}, {"Transfer", "PartitionAccount"}, {"UpdateAccount", "UpdateAccount"},
    {"PxLedger", "PatientLedger"}, {"Blocklist", "Blocklist"}, {"ManualPosting", "ManualAR"},
    {"Registration", "ManualAR"}, {"CIFile", "CIFile"},
};

QAction* governed(frmMain& window, const char* name) {
    return QByteArray(name).startsWith("mnu") ? window.menuItem(name) : window.toolbarButton(name);
}

TEST_F(frmMainTest, ActivationAppliesTheSignedInUsersRights) {
    frmMain& window = startAs("CLERK", "clerk");
    db.ClearLog();
    activate(window);
    EXPECT_EQ(db.Log().value(0),
              "Select * From BILLING..tbFinancialUserSettings WHERE UserID = 'CLERK' and FormType = '3'");
    const QStringList granted{"Reports", "SOA", "PatientLedger"};
    for (const auto& [name, right] : kGoverned)
        EXPECT_EQ(governed(window, name)->isEnabled(), granted.contains(right)) << name;
    EXPECT_TRUE(window.menuItem("mnuExit")->isEnabled());
    EXPECT_TRUE(window.toolbarButton("ER")->isEnabled());  // not governed

    // A rights change shows at the next activation, not before.
    db.Run("UPDATE tbFinancialUserSettings SET Verify = 1, CIFile = 1 WHERE UserID = 'CLERK'");
    EXPECT_FALSE(window.menuItem("mnuVerification")->isEnabled());
    activate(window);
    EXPECT_TRUE(window.menuItem("mnuVerification")->isEnabled());
    EXPECT_TRUE(window.toolbarButton("CIFile")->isEnabled());
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// A toolbar button that runs a menu item's command follows that item: its right, and the
// rights of the menus above it.
TEST_F(frmMainTest, AToolbarButtonFollowsTheMenuItemOfItsCommand) {
    frmMain::RegisterCommand("mnuVerification", [] {}, {"Verification"});
    frmMain::RegisterCommand("mnuChargeInterest", [] {}, {"ChargeSlip"});  // under Reports
    frmMain::RegisterCommand("mnuORCollectionEntry", [] {}, {"ORDataCorrection"});  // hidden by design
    frmMain& window = startAs("CLERK", "clerk");
    activate(window);
    EXPECT_FALSE(window.menuItem("mnuVerification")->isEnabled());
    EXPECT_FALSE(window.toolbarButton("Verification")->isEnabled());
    EXPECT_TRUE(window.toolbarButton("ChargeSlip")->isEnabled());
    EXPECT_FALSE(window.menuItem("mnuORCollectionEntry")->isVisible());
    EXPECT_TRUE(window.toolbarButton("ORDataCorrection")->isEnabled());  // no right takes it away

    db.Run("UPDATE tbFinancialUserSettings SET Verify = 1, Reports = 0 WHERE UserID = 'CLERK'");
    activate(window);
    EXPECT_TRUE(window.toolbarButton("Verification")->isEnabled());
    EXPECT_TRUE(window.menuItem("mnuChargeInterest")->isEnabled());  // its menu is what is taken away
    EXPECT_FALSE(window.toolbarButton("ChargeSlip")->isEnabled());
    EXPECT_TRUE(window.toolbarButton("ER")->isEnabled());  // no menu item runs its command
}

TEST_F(frmMainTest, UserWithoutARowForThisProgramHasEveryGovernedItemDisabled) {
    frmMain& window = startAs("DEMO", "demo");
    activate(window);
    EXPECT_TRUE(window.menuItem("mnuVerification")->isEnabled());
    db.Run("UPDATE tbFinancialUserSettings SET FormType = '2' WHERE UserID = 'DEMO'");
    activate(window);
    for (const auto& [name, right] : kGoverned) EXPECT_FALSE(governed(window, name)->isEnabled()) << name;
}

TEST_F(frmMainTest, RightsNeverShowAnItemTheSiteHides) {
    addSettingsRow("ZKP");
    scriptSignIn("DEMO", "demo");
    ASSERT_TRUE(Main());
    frmMain& window = frmMain::instance();
    activate(window);
    EXPECT_FALSE(window.menuItem("mnuRental2")->isVisible());
    EXPECT_TRUE(window.menuItem("mnuReports")->isEnabled());
}

// Rights that cannot be read grant nothing; the failure is told once, not at every
// activation that follows its own message box.
TEST_F(frmMainTest, RightsThatCannotBeReadDisableTheGovernedItemsAndAreToldOnce) {
    frmMain& window = startAs("DEMO", "demo");
    activate(window);
    db.Run("DROP TABLE tbFinancialUserSettings");
    activate(window);
    activate(window);
    EXPECT_FALSE(window.menuItem("mnuReports")->isEnabled());
    EXPECT_FALSE(window.toolbarButton("PxLedger")->isEnabled());
    EXPECT_EQ(scripted->messages().size(), 1);
}

TEST_F(frmMainTest, ExitAppendsTheRemarkAndClosesTheLoginRow) {
    frmMain& window = startAs("DEMO", "demo");
    db.ClearLog();
    item(window, "mnuExit")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(db.Log(),
              QStringList({"Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = 'DEMO' and LogOutDate is null;",
                           "Billing..sp_Billing_UpdateLogRemarks 'DEMO', 'Exit program;'",
                           "Billing..SP_Billing_UserLogin_Update 'DEMO'"}));
    Recordset row = db.Execute("Select * From tbBilling_UserLogin Where EmployeeID = 'DEMO'");
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.Text("Remarks"), "Exit program;");
    EXPECT_TRUE(row["LogOutDate"].isValid());
}

// At the exit no window holds anything entered: a log that cannot be written is told as
// what it is, not as a save whose entries are still in a window.
TEST_F(frmMainTest, AnExitThatCannotBeWrittenSaysWhatWasNotWritten) {
    frmMain& window = startAs("DEMO", "demo");
    db.FillDiskOnUpdate("Billing", "tbBilling_UserLogin");
    scripted->clearMessages();
    window.close();
    db.FreeDisk("Billing");
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text,
              "The program's exit could not be written in the activity log: the disk that holds the data folder is full.");
}

TEST_F(frmMainTest, ClosingTheWindowExitsExactlyOnce) {
    frmMain& window = startAs("DEMO", "demo");
    db.ClearLog();
    EXPECT_TRUE(window.close());
    window.close();
    EXPECT_EQ(db.Log().filter("SP_Billing_UserLogin_Update").size(), 1);
    EXPECT_EQ(db.Scalar("Select Count(*) From tbBilling_UserLogin Where LogOutDate is null").toInt(), 0);
}

// After a stand-by sign-in as another user the exit closes that user's open row, as it
// always did, and also the row start-up opened, which would otherwise stay open for good.
TEST_F(frmMainTest, ExitAfterAStandBySignInClosesTheFirstUsersRowToo) {
    frmMain& window = startAs("DEMO", "demo");
    db.Run("INSERT INTO tbBilling_UserLogin (LogSequence, EmployeeID, Module) VALUES (50, 'CLERK', 'LogIn (VELK):')");
    gCurrentUser = signedIn("CLERK", "clerk", db.connection()->ConnectionString());
    gEmployeeCode = gCurrentUser->employeecode();
    db.ClearLog();

    window.close();

    EXPECT_EQ(db.Log().filter("SP_Billing_UserLogin_Update"),
              QStringList({"Billing..SP_Billing_UserLogin_Update 'CLERK'", "Billing..SP_Billing_UserLogin_Update 'DEMO'"}));
    EXPECT_EQ(db.Scalar("Select Count(*) From tbBilling_UserLogin Where LogOutDate is null").toInt(), 0);
    EXPECT_EQ(db.Scalar("Select Remarks From tbBilling_UserLogin Where EmployeeID = 'DEMO'").toString(), "Exit program;");
}

}  // namespace

namespace {

// Commands of later folders reach their menu item, a toolbar button and a toolbar
// drop-down entry; a failure they raise is shown, not thrown out of the event loop.
TEST_F(frmMainTest, RegisteredCommandsRunFromMenuButtonAndDropDownEntry) {
    int runs = 0;
    frmMain::RegisterCommand("mnuCompanyProfileNew", [&] { ++runs; }, {"PatientProfileNew", "CIFile"});
    frmMain::RegisterCommand("mnuARInfo", [] { throw std::runtime_error("no office information"); });
    frmMain& window = shownAt("QTN");
    item(window, "mnuCompanyProfileNew")->trigger();
    window.toolbarButton("CIFile")->trigger();
    QAction* entry = window.findChild<QAction*>("PatientProfileNew");
    ASSERT_TRUE(entry);
    entry->trigger();
    EXPECT_EQ(runs, 3);
    item(window, "mnuARInfo")->trigger();
    EXPECT_EQ(scripted->lastMessage().text, "no office information");
    frmMain::RegisterCommand("mnuCompanyProfileNew", [] {}, {"PatientProfileNew", "CIFile"});
    frmMain::RegisterCommand("mnuARInfo", [] {});
}

}  // namespace

namespace {

// File > "Printer Setup" shows the printer dialog titled "Page Setup"; a cancelled dialog
// or one that cannot be shown changes nothing and tells nothing.
TEST_F(frmMainTest, PrinterSetupShowsThePrinterDialogAndIgnoresItsFailures) {
    frmMain& window = shownAt("QTN");
    scripted->pushPrinterSetup(false);
    item(window, "mnuPrinterSetup")->trigger();
    ASSERT_EQ(scripted->dialogs().size(), 1);
    EXPECT_EQ(scripted->dialogs()[0].kind, ScriptedUi::Dialog::PrinterSetup);
    EXPECT_EQ(scripted->dialogs()[0].title, "Page Setup");
    EXPECT_TRUE(scripted->messages().isEmpty());

    class FailingPrinterUi : public ScriptedUi {
    public:
        bool printerSetup(QPrinter*, const QString&) override { throw std::runtime_error("no printer installed"); }
    };
    setUi(std::make_unique<FailingPrinterUi>());
    item(window, "mnuPrinterSetup")->trigger();
    EXPECT_TRUE(static_cast<ScriptedUi&>(ui()).messages().isEmpty());
}

}  // namespace
