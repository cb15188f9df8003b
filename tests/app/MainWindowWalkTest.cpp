// The main window as a whole, on the demo database with every folder's windows registered:
// every menu item and toolbar button a person can reach is either hidden, disabled, or does
// what its caption says.
#include "platform/components/ConnectionPool.h"
#include "platform/components/CreateObject.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/components/frmLogin.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/vb/Clock.h"
#include "program/RegisterWindows.h"
#include "accounts/frmERFile.h"
#include "accounts/frmPatientsLedger.h"
#include "lookups/frmARSearcher.h"
#include "lookups/frmHelpSearch.h"
#include "lookups/frmLookUp.h"
#include "lookups/frmLookUpNew.h"
#include "lookups/frmLookupDocBill.h"
#include "lookups/frmPatientList.h"
#include "lookups/frmSearcher.h"
#include "lookups/frmSearchCompany.h"
#include "lookups/frmSearchVend.h"
#include "lookups/frmUtilities.h"
#include "payments/frmListOfLumpsumPayments.h"
#include "reports/frmRepPeriod.h"
#include "reports/frmReportMonth.h"
#include "reports/frmReportPeriod.h"
#include "doctors/disbursement/frmPerDoctorPerOR.h"
#include "shell/frmMasterSearch.h"
#include "statements/frmStatementOfAccountViewing.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/frmMain.h"
#include "shell/modStartup.h"
#include "platform/ui/LeavingButton.h"
#include "support/ScriptedUi.h"
#include "support/ShownReports.h"
#include "support/TestServer.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QWindow>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace ar::test {
namespace {

// What one command did when chosen: the windows it showed, its messages and reports.
struct Outcome {
    QStringList windows;
    QStringList messages;
    QStringList reports;
    QStringList titles;  // "window|title" of each window shown
    int dialogs = 0;
    bool mainClosed = false;

    bool nothing() const { return windows.isEmpty() && messages.isEmpty() && reports.isEmpty() && dialogs == 0 && !mainClosed; }
    QString text() const {
        QStringList parts;
        if (!windows.isEmpty()) parts << "windows " + windows.join(',');
        if (!messages.isEmpty()) parts << "messages \"" + messages.join("\" \"") + '"';
        if (!reports.isEmpty()) parts << "reports " + reports.join(',');
        if (dialogs) parts << QString::number(dialogs) + " dialogs";
        if (mainClosed) parts << "main window closed";
        return parts.isEmpty() ? QStringLiteral("nothing") : parts.join("; ");
    }
};

// What each command does, by its menu item or toolbar key: the window it opens (by name), or
// "message:", "report:" with a piece of the text or file, "dialog" (a common dialog), "nothing"
// (the item has no action of its own), "closes" (the main window). A row with sites applies
// only there; a row with "!" before its sites applies everywhere else.
struct Expectation {
    const char* command;
    const char* does;
    const char* sites = "";
};

const Expectation kExpected[] = {
    {"mnuARCollectionDetailed", "frmAccountsReceivable_byPeriod"},
    {"mnuARCollectionSummary", "frmAccountsReceivable_byPeriod"},
    {"mnuARInfo", "frmARInfo"},
    {"mnuARVer1Detailed", "frmOPDCharges"},
    {"mnuARVer1Summary", "frmReportPeriod"},
    {"mnuARVer2Detailed", "frmReportPeriod"},
    {"mnuARVer2Summary", "frmReportPeriod"},
    {"mnuAccountLedger", "frmAccountsReceivable_byPeriod"},
    {"mnuAccountsReceivableByClassification", "frmReportPeriod"},
    {"mnuAccountsReceivableDetail", "frmAccountsReceivable_byPeriod"},
    {"mnuAccountsReceivableSummary", "frmReportPeriod"},
    {"mnuAcct", "frmPerDoctorPerOR"},
    {"mnuAdditionalReport", "frmAdditionalReports"},
    {"mnuAdjustmentCorrection", "frmShowAllocation"},
    {"mnuAgingEmployees", "frmAging"},
    {"mnuAgingScheduleByAging", "frmAging"},
    {"mnuAgingScheduleByMonthDetailed", "frmReportPeriod"},
    {"mnuAgingScheduleByMonthSummarized", "frmReportPeriod"},
    {"mnuAgingSchedulebyYear", "frmReportPeriod"},
    {"mnuAgingTransmittal", "frmReportDateEntry"},
    {"mnuAgingbyCompany", "frmStatementOfAccounts"},
    {"mnuAgingbyCompanyOPDInvoice", "frmStatementOfAccounts"},
    {"mnuAgingbyCompanyWithInvoice", "frmStatementOfAccounts"},
    {"mnuAllOpenItems", "frmOpenItemsReport"},
    {"mnuAllSOA", "frmStatementOfAccounts"},
    {"mnuAssess", "frmReportDate"},
    {"mnuAssess2", "frmReportDate"},
    {"mnuBadDebtAccountpayments", "frmReportPeriod"},
    {"mnuBatchPayment", "frmBatchAllocation"},
    {"mnuBreakdownAnalysis", "frmReportDate"},
    {"mnuBreakdownOfDailyCollection", "frmReportDate"},
    {"mnuBuildCoMaker", "frmCoMakerEntry"},
    {"mnuChargeInterest", "frmUnpaidBill"},
    {"mnuCollectors", "frmCollectors"},
    {"mnuCollectorsArea", "frmReportCollectorArea"},
    {"mnuCommission", "frmCommission"},
    {"mnuCompanyAging", "frmReportDate"},
    {"mnuCompanyInfo", "frmCompanyBF"},
    {"mnuCompanyPaymentDetail", "frmAccountsReceivable_byPeriod"},
    {"mnuCompanyPaymentSummary", "frmAccountsReceivable_byPeriod"},
    {"mnuCompanyProfileNew", "frmPatientProfile"},
    {"mnuCompanyProfileSelect", "frmPatientProfile"},
    {"mnuConso", "frmAcctConso"},
    {"mnuDailyColectionReport", "frmReportDate"},
    {"mnuDepositToPF", "frmShowAllocationPF"},
    {"mnuDetails", "frmPerDoctorPerOR"},
    {"mnuDischarges", "frmReportMonth"},
    {"mnuDoctor", "frmDoctorBF"},
    {"mnuDoctorCommissionLaboratory", "frmReportPeriod"},
    {"mnuDoctorCommissionOthers", "frmMedicalStaffBenefits"},
    {"mnuDoctorCommissionPT", "frmReportPeriod"},
    {"mnuDoctorCommissionReprint", "frmMedicalStaffBenefits"},
    {"mnuDoctorsCharges", "frmMedicalFeeCollection"},
    {"mnuDoubtfulAccountPayments", "frmReportPeriod"},
    {"mnuElectric", "frmQTNRentals"},
    {"mnuElectric2", "frmRentals"},
    {"mnuEmpDept", "frmUpdateDepartment"},
    {"mnuEmployees", "frmAccountsReceivable"},
    {"mnuEmployeesMeds", "frmEmployeesMeds"},
    {"mnuEmployeesPayments", "frmEmployeesPayments"},
    {"mnuEndorsementSummary", "frmStatementOfAccounts"},
    {"mnuExtensionInPatient", "frmReportMonth"},
    {"mnuExtensionOut", "frmReportMonth"},
    {"mnuFringeBenefit", "frmReportPeriod"},
    {"mnuFullyPaid", "frmSubsidiary"},
    {"mnuHBPayments", "frmReportDateEntry"},
    {"mnuHBPaymentsDetailed", "frmReportDateEntry"},
    {"mnuHMOARReport", "frmAccountsReceivable_byPeriod"},
    {"mnuHMOLedger", "frmReportDateEntry"},
    {"mnuInPatientSOA", "frmStatementOfAccounts"},
    {"mnuIncomeInDetailed", "frmRepPeriod"},
    {"mnuIncomeInSummary", "frmRepPeriod"},
    {"mnuIncomeOutSummary", "frmRepPeriod"},
    {"mnuIndividualAssess", "frmIndividualAssess"},
    {"mnuInpatientOpenIems", "frmOpenItemsReport"},
    {"mnuInvoiceCancellation", "frmInvoiceCancellation"},
    {"mnuInvoicingAll", "frmInvoicing"},
    {"mnuInvoicingIn", "frmInvoicing"},
    {"mnuInvoicingNew", "frmInvoicing"},
    {"mnuInvoicingOut", "frmInvoicing"},
    {"mnuInvoicingReprint", "frmInvoiceReprinting"},
    {"mnuListOfPostedTransactions", "frmListOfPostedTransactions"},
    {"mnuLumpsum", "frmReportPeriod"},
    {"mnuManualPostingNew", "frmARRegistration"},
    {"mnuManualPostingSelect", "frmManualPosting"},
    {"mnuMedicalFeeCollectionReport", "frmMedicalFeeCollection"},
    {"mnuMedicalFeeCollectionReportReprint", "frmMedicalFeeCollection"},
    {"mnuMedicalStaffBenefits", "frmMedicalStaffBenefits"},
    {"mnuMedicareBalances", "frmReportPeriod"},
    {"mnuMonthlyCensus", "frmReportPeriod"},
    {"mnuMonthlyRental", "frmReportPeriod"},
    {"mnuMonthlySummaryOfUnpaidBills", "frmMonthlySummaryOfAR"},
    {"mnuMultipleCompany", "frmReportPeriod"},
    {"mnuOCDetailed", "frmMedicalFeeCollection"},
    {"mnuOPDCharges", "frmOPDCharges"},
    {"mnuOPDSOABatchDetailed", "frmReportPeriod"},
    {"mnuOPDSOABatchSummary", "frmReportPeriod"},
    {"mnuORCollectionEntry", "frmORDataCorrection"},
    {"mnuOutPatientOpenItems", "frmOpenItemsReport"},
    {"mnuOutPatientSOA", "frmStatementOfAccounts"},
    {"mnuOutstandingDoctorCharges", "frmMedicalFeeCollection"},
    {"mnuOverCollectionByMonth", "frmPaymentSummary"},
    {"mnuOverCollectionByYear", "frmPaymentSummary"},
    {"mnuOverCollectionDetail", "frmPaymentSummary"},
    {"mnuOverCollectionSummary", "frmPaymentSummary"},
    {"mnuOverallSOAPersonal", "frmReportPeriod"},
    {"mnuPFPatientLedger(0)", "frmMedicalFeeCollection"},
    {"mnuPFPatientLedger(1)", "frmMedicalFeeCollection"},
    {"mnuPLR", "frmReportDateEntry"},
    {"mnuPartitionAccount", "frmTransferAccount"},
    {"mnuPatientsLedger", "frmPatientsLedger"},
    {"mnuPayment", "frmPayment"},
    {"mnuPaymentAllocationVerification", "frmVerification"},
    {"mnuPaymentReport", "frmPaymentSummary"},
    {"mnuPaymentSummaryReport", "frmReportDate"},
    {"mnuPaymentstoDoctor", "frmMedicalFeeCollection"},
    {"mnuPerformanceCollectionReport", "frmReportMonth"},
    {"mnuPersonalAccounts5tUp", "frmReportPeriod"},
    {"mnuPersonalAccountsWithBalances", "frmReportPeriod"},
    {"mnuPosted", "frmPerDoctorPerOR"},
    {"mnuPosting", "frmQO"},
    {"mnuPromisoryNote", "frmPromisoryNoteReport"},
    {"mnuProoflist", "frmReportPeriod"},
    {"mnuQAPart1", "frmReportDate"},
    {"mnuQAPart2", "frmReportDate"},
    {"mnuQTNAging", "frmReportPeriod"},
    {"mnuReceivableDischargesFortheDay", "frmReportPeriod"},
    {"mnuReceivableDischargesSummary", "frmReportPeriod"},
    {"mnuReceivableMovement", "frmMovementOptions"},
    {"mnuRefund", "frmRefund"},
    {"mnuRefundVoucher", "frmListOfPostedTransactions"},
    {"mnuRentalReport", "frmReportPeriod"},
    {"mnuRentals", "frmReportPeriod"},
    {"mnuReportComparative", "frmReportMonth"},
    {"mnuReprintSlip", "frmReprintSlip"},
    {"mnuRevoke", "frmPayment"},
    {"mnuSOA", "frmStatementOfAccountOptions"},
    {"mnuSOAAll", "frmSummaryOfUnpaidBills"},
    {"mnuSOAInPatient", "frmSummaryOfUnpaidBills"},
    {"mnuSOAOutPatient", "frmSummaryOfUnpaidBills"},
    {"mnuSOAVumoFormat", "frmStatementOfAccountsVumoFormat"},
    {"mnuSalaryDeductCancel", "frmPayrollDeductionCancel"},
    {"mnuScheduleOfCollections", "frmReportPeriod"},
    {"mnuScheduleofDiscountReport", "frmReportPeriod"},
    {"mnuSectionHeads", "frmSectionHeads"},
    {"mnuSpecialProcedues", "frmReportPeriod"},
    {"mnuSubAllocationOfPayment", "frmShowAllocation"},
    {"mnuSummary", "frmPerDoctorPerOR"},
    {"mnuSummaryOfPatientWDiagnosis", "frmAging"},
    {"mnuSummaryofAccts", "frmAging"},
    {"mnuSummaryofDiscount", "frmReportPeriod"},
    {"mnuTransAgingDetailed", "frmReportDateEntry"},
    {"mnuTransDetailed", "frmStatementOfAccounts"},
    {"mnuTransSOADetailed", "frmReportDateEntry"},
    {"mnuTransSOASummary", "frmReportDateEntry"},
    {"mnuTransaction", "frmTransactionReport"},
    {"mnuUnTransmittedDetailed", "frmAccountsReceivable_byPeriod"},
    {"mnuUnTransmittedSummary", "frmAccountsReceivable_byPeriod"},
    {"mnuUnallocatedCollection", "frmAccountsReceivable_byPeriod"},
    {"mnuUnpaid", "frmSubsidiary"},
    {"mnuUnpaidBillsbyPeriod", "frmUnpaidBills_byPeriod"},
    {"mnuUnpaidNoNegative", "frmSummaryOfUnpaidBills"},
    {"mnuUnpaidbyInvoice", "frmUnpaidbyInvoice"},
    {"mnuUpdateAccount", "frmUpdateStockcardAccountNum"},
    {"mnuUpdateLumpsumPayment", "frmUpdateLumpsum"},
    {"mnuVerification", "frmVerification"},
    {"mnuWQZHCReport", "frmAccountsReceivable_byPeriod"},
    {"mnuZKPReceivableAging", "frmAgingOptions"},
    {"mnuSalaryDeduction", "frmSalaryDeduction", "RVW"},
    {"mnuSalaryDeduction", "frmPayrollDeduction", "!RVW"},
    {"mnuAgingDetailed(1)", "frmStatementOfAccounts", "TOBEX"},
    {"mnuAgingDetailed(1)", "frmAging", "!TOBEX"},
    {"mnuAgingDetailed(2)", "frmStatementOfAccounts", "TOBEX"},
    {"mnuAgingDetailed(2)", "frmAging", "!TOBEX"},
    {"mnuAllocatedPF", "frmReportDateEntry", "JLU"},
    {"mnuAllocatedPF", "frmAccountsReceivable_byPeriod", "!JLU"},
    {"mnuFiscal(1)", "frmReportMonth"},
    {"mnuFiscal(2)", "frmReportMonth"},
    {"mnuOutPatientAccountStatus", "frmOPDCharges"},
    {"mnuUpdateOfAccountNumber", "frmUpDateAccountNum"},
    {"mnuSupport", "frmPerDoctorPerOR"},
    {"mnuATM", "frmPerDoctorPerOR"},
    {"mnuLocalPosting", "frmPerDoctorPerOR"},
    {"mnuUnpost", "frmPerDoctorPerOR"},
    {"mnuUserSettings", "frmUserSettings"},
    {"mnuPrinterSetup", "dialog"},
    {"mnuExit", "closes"},
    {"mnuBlocklist", "message:blocklist the patient"},
    {"mnuConsolidatedPatientsAR", "report:ConsolidatedAR"},
    {"mnuCoMakerReport", "frmSearchCoMaker"},
    {"mnuBlocklistedPatients", "report:BlockListedPatients"},
    {"mnuInquiryOfGuarantor", "frmSearchGuarantor"},
    {"mnuReceivablesWNoAccountNumber", "report:"},
    {"mnuForm2307", "frmSelectQuarter"},
    {"mnuSummaryReportCompany", "nothing"},
    {"mnuSummaryReportPersonal", "nothing"},
    {"mnuOC", "nothing"},
    {"mnuReturnedMedicines", "nothing"},
    // The toolbar: buttons and the entries of its drop-down buttons.
    {"ORDataCorrection", "frmORDataCorrection"},
    {"Verification", "frmVerification"},
    {"ChargeSlip", "frmReprintSlip"},
    {"ConsolidatedAR", "report:ConsolidatedAR"},
    {"PatientProfileSelect", "frmPatientProfile"},
    {"PatientProfileNew", "frmPatientProfile"},
    {"Blocklist", "message:blocklist the patient"},
    {"ManualPostingSelect", "frmManualPosting"},
    {"ManualPostingNew", "frmARRegistration"},
    {"UpdateAccount", "frmUpDateAccountNum"},
    {"Zoning", "frmZoningEntry"},
    {"PxLedger", "frmPatientsLedger"},
    {"CIFile", "frmCIFile"},
    {"ER", "message:only allowed for Out-Patients"},  // the selected admission is an in-patient's
    {"Registration", "frmARRegistration"},
    {"Transfer", "frmTransferAccount"},
    {"RevTrans", "frmIncomeReportDate"},
    {"DocDiscRef", "frmReportPeriodDocReferral"},
};

// The ledger's options by number, and the entries of the menus its menu buttons carry.
const Expectation kLedgerExpected[] = {
    {"0", "frmStatementOfAccountOptions"},
    {"1", "frmCertification"},
    {"3", "frmTransactionEntry"},
    {"5", "frmRefundVoucher"},
    {"6", "report:ListOfAREntries"},
    {"7", "frmLookUp"},
    {"8", "frmTransactionEntry"},
    {"9", "closes"},
    {"10", "message:bill has been recomputed"},
    {"11", "frmTransferAccount"},
    {"12", "frmPatientMasterFileInfo"},
    {"13", "message:were updated"},
    {"14", "frmDiscountComputation"},
    {"15", "frmPackageEntry"},
    {"16", "frmSalaryDeductionEntry", "RVW"},
    {"17", "frmSalaryDeductionEntry", "RVW"},
    {"mnuReminder", "frmReminderLetter"},
    {"mnuPromisory", "frmPromisory"},
    {"mnuPromisoryReprint", "frmPromisory"},
    {"mnuHistoryOfRoomAccomodation", "report:HistoryOfRoomAccomodation"},
    {"mnuPatientInformation", "report:PatientInformation"},
    {"mnuUpdateAccountHistory", "report:AccountNumHistory"},
    {"mnuHBPS", "report:HBPSCommunication"},
    {"mnuClearance", "frmClearance"},
    {"mnuExcludingMedicines", "report:ReceivableLedger"},
    {"mnuComplete", "report:ReceivableLedger"},
    {"mnuEmployeesMedicines", "report:ReceivableLedger"},
    {"mnuCompleteWithProfFee", "report:ReceivableLedger"},
    {"mnuConfinementBalances", "frmOpenItemsReport"},
};

class MainWindowWalkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        RegisterProgramWindows();
    }
    static void TearDownTestSuite() { demo.reset(); }

    void SetUp() override {
        scripted = &ScriptedUi::install();
        scripted->answerUnscriptedAsEscape(true);
        RecordShownReports(*scripted, reports);
        adoptConnection(demo);
    }

    void TearDown() override {
        restart();
        scripted->clearModalHooks();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    // Everything a run leaves behind goes, as between two runs of the program.
    void restart() {
        closeOtherWindows();
        delete frmMain::existing();
        ResetGlobals();
        objectFactory<clsPatientSearch>() = nullptr;
        objectFactory<clsBilling>() = nullptr;
        SetPatientSearchReader({});
    }

    // Starts the program at `site` as the demo user, with an admission selected in the
    // patient search list.
    frmMain& startAt(const QString& site) {
        demo->RunScript("Patient_Data", "UPDATE Patient_Data..tbHospitalInfo SET ClientName = '" + site + "'");
        const QString server = demo->ConnectionString();
        scripted->onModal("frmLogin", [server](QWidget* w) {
            auto* dialog = static_cast<frmLogin*>(w);
            dialog->txtUserId->setText("DEMO");
            dialog->txtPassword->setText("demo");
            dialog->txtServer->setText(server);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        EXPECT_TRUE(Main()) << scripted->lastMessage().text.toStdString();
        scripted->clearModalHooks();
        RecordShownReports(*scripted, reports);
        SetPatientSearchReader([] {
            PatientSearchSelection s;
            s.listEnabled = true;
            s.hasCurrentRow = true;
            s.row = {"100029", "26005", "PLASENCIA", "CLARA", "O'HARA", "01/02/2026", "01/09/2026", "01/09/2026", "HMO001"};
            return s;
        });
        return frmMain::instance();
    }

    // Whether a person can reach the item: it and every menu above it are shown.
    static bool reachable(frmMain& window, QAction* a) {
        if (!a->isVisible() || !a->isEnabled()) return false;
        const QList<QObject*> places = a->associatedObjects();
        if (places.isEmpty()) return false;
        for (QObject* place : places) {
            if (qobject_cast<QMenuBar*>(place) || qobject_cast<QToolBar*>(place)) return true;
            if (auto* menu = qobject_cast<QMenu*>(place)) {
                // A submenu of a menu, or the drop-down menu of a toolbar button.
                if (reachable(window, menu->menuAction())) return true;
                for (QAction* button : window.findChildren<QAction*>())
                    if (button->menu() == menu && button != menu->menuAction() && reachable(window, button)) return true;
            }
        }
        return false;
    }

    // The items a person can choose: shown, enabled, not a submenu or separator.
    static QList<QAction*> commands(frmMain& window) {
        QList<QAction*> found;
        for (QAction* a : window.findChildren<QAction*>()) {
            if (a->objectName().isEmpty() || a->isSeparator() || (a->menu() && a->menu()->menuAction() == a)) continue;
            if (reachable(window, a)) found << a;
        }
        return found;
    }

    static QString commandName(QAction* a) {
        const QVariant index = a->property("Index");
        return index.isValid() ? a->objectName() + '(' + index.toString() + ')' : a->objectName();
    }

    Outcome choose(QAction* a) {
        const qsizetype messages = scripted->messages().size();
        const qsizetype modals = scripted->modalsShown().size();
        const qsizetype children = scripted->childrenShown().size();
        const qsizetype dialogs = scripted->dialogs().size();
        const qsizetype shown = reports.size();
        const qsizetype titled = scripted->titlesShown().size();
        QPointer<frmMain> main(frmMain::existing());
        a->trigger();
        QCoreApplication::processEvents();
        Outcome o;
        o.windows = scripted->modalsShown().mid(modals) + scripted->childrenShown().mid(children);
        o.titles = scripted->titlesShown().mid(titled);
        for (qsizetype i = messages; i < scripted->messages().size(); ++i) o.messages << scripted->messages().at(i).text;
        for (qsizetype i = shown; i < reports.size(); ++i) o.reports << reports.at(i).file;
        o.dialogs = int(scripted->dialogs().size() - dialogs);
        o.mainClosed = !main || !main->isVisible();
        closeOtherWindows();
        return o;
    }


    // Opens the selected admission's ledger from the File menu and, while it is open, runs
    // `act` on it: what the ledger opened, showed or printed meanwhile.
    Outcome inLedger(frmMain& window, const std::function<void(frmPatientsLedger&)>& act) {
        Outcome o;
        bool opened = false;
        scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
            opened = true;
            auto& ledger = *static_cast<frmPatientsLedger*>(w);
            const qsizetype messages = scripted->messages().size();
            const qsizetype modals = scripted->modalsShown().size();
            const qsizetype children = scripted->childrenShown().size();
            const qsizetype shown = reports.size();
            const qsizetype titled = scripted->titlesShown().size();
            act(ledger);
            QCoreApplication::processEvents();
            o.windows = scripted->modalsShown().mid(modals) + scripted->childrenShown().mid(children);
            o.titles = scripted->titlesShown().mid(titled);
            for (qsizetype i = messages; i < scripted->messages().size(); ++i) o.messages << scripted->messages().at(i).text;
            for (qsizetype i = shown; i < reports.size(); ++i) o.reports << reports.at(i).file;
            o.mainClosed = !ledger.isVisible();
        });
        window.menuItem("mnuPatientsLedger")->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << scripted->lastMessage().text.toStdString();
        closeOtherWindows();
        return o;
    }

    // Runs a command as the tables name it: a menu item or toolbar button ("menu",
    // "toolbar"), a ledger option by its number or an entry of its menus by name ("ledger"),
    // a choice of the consultation
    // look-up by its FormType ("lookup"), or a command no menu reaches ("call": the income
    // report asked for by the additional reports).
    void run(frmMain& main, const QString& via, const QString& command) {
        if (via == QLatin1String("menu") || via == QLatin1String("toolbar")) {
            QAction* action = via == QLatin1String("menu") ? main.menuItem(command) : main.toolbarButton(command);
            ASSERT_TRUE(action) << command.toStdString();
            action->trigger();
        } else if (via == QLatin1String("ledger") && command.startsWith(QLatin1String("mnu"))) {
            inLedger(main, [command](frmPatientsLedger& ledger) {
                QAction* entry = ledger.findChild<QAction*>(command);
                ASSERT_TRUE(entry) << command.toStdString();
                entry->trigger();
            });
        } else if (via == QLatin1String("ledger")) {
            const int option = command.toInt();
            inLedger(main, [option](frmPatientsLedger& ledger) {
                QTest::mouseClick(ledger.cmdOptions[size_t(option)], Qt::LeftButton);
            });
        } else if (via == QLatin1String("lookup")) {
            frmLookUp& lookUp = frmLookUp::instance();
            scripted->onModal("frmLookUp", [&](QWidget*) {
                for (int r = 0; r < lookUp.grdLookup->rowCount(); ++r)
                    if (lookUp.grdLookup->item(r, 9) && lookUp.grdLookup->item(r, 9)->text() == QLatin1String("26005"))
                        lookUp.grdLookup->setCurrentCell(r, 1);
                QTest::mouseClick(lookUp.cmdSelect, Qt::LeftButton);
            });
            lookUp.FormType(command);
            lookUp.SearchCriteria(QStringLiteral("100029"));
            ui().showModal(&lookUp);
        } else if (command == QLatin1String("incomeReport")) {
            OpenIncomeReport(QStringLiteral("4"), true);
        } else {
            FAIL() << "no command " << via.toStdString() << " " << command.toStdString();
        }
        QCoreApplication::processEvents();
    }

    // Every window but the main window and the docked search list goes, as between walks.
    static void closeOtherWindows() {
        if (frmMain* main = frmMain::existing()) {
            const QList<QMdiSubWindow*> frames = main->mdiArea()->subWindowList();
            for (QMdiSubWindow* f : frames)
                if (f->widget() && f->widget()->objectName() != QLatin1String("frmSearcher") && f->isVisible()) f->widget()->close();
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<frmMain*>(w)) w->close();
        QCoreApplication::processEvents();
    }

    inline static std::shared_ptr<EmbeddedServer> demo;
    ScriptedUi* scripted = nullptr;
    QList<ShownReport> reports;
};

bool appliesAt(const Expectation& e, const QString& site) {
    const QString sites = QString::fromLatin1(e.sites);
    if (sites.isEmpty()) return true;
    if (sites.startsWith('!')) return !sites.mid(1).split(',').contains(site);
    return sites.split(',').contains(site);
}

// Whether what the command did is what its row says; empty when it is, else what is wrong.
QString mismatch(const QString& does, const Outcome& o) {
    if (does == QLatin1String("nothing")) return o.nothing() ? QString() : "did " + o.text();
    if (o.nothing()) return QStringLiteral("did nothing");
    if (does == QLatin1String("closes")) return o.mainClosed ? QString() : "did " + o.text();
    if (does == QLatin1String("dialog")) return o.dialogs ? QString() : "did " + o.text();
    if (does.startsWith(QLatin1String("message:"))) {
        for (const QString& m : o.messages)
            if (m.contains(does.mid(8))) return {};
        return "did " + o.text();
    }
    if (does.startsWith(QLatin1String("report:"))) {
        for (const QString& r : o.reports)
            if (r.contains(does.mid(7))) return {};
        return "did " + o.text();
    }
    return o.windows.contains(does) ? QString() : "did " + o.text();
}

// Every window a command showed carries a title of its own: not blank, not the program's
// name that a window without a title is given; empty when so, else the windows that do not.
QString untitled(const Outcome& o) {
    QStringList wrong;
    for (const QString& shown : o.titles) {
        const QString title = shown.section('|', 1).trimmed();
        if (title.isEmpty() || title == QCoreApplication::applicationName() || title == ui().appTitle()) wrong << shown;
    }
    return wrong.join(", ");
}

// The sites whose menus differ, and one that matches no site code.
const char* const kSites[] = {"QTN", "JLU", "RVW", "ZKP", "TOBEX", "CALOZ", "NWF", "KXRB", "GOZMC", "WERIQA"};

TEST_F(MainWindowWalkTest, EveryReachableCommandDoesWhatItSays) {
    for (const char* code : kSites) {
        const QString site = QString::fromLatin1(code);
        SCOPED_TRACE(code);
        frmMain& window = startAt(site);
        for (QAction* a : commands(window)) {
            const QString name = commandName(a);
            if (name == QLatin1String("mnuExit")) continue;  // chosen last: the walk needs the window
            const Outcome o = choose(a);
            EXPECT_EQ(untitled(o), QString()) << name.toStdString() << " shows windows without a title of their own";
            bool described = false;
            for (const Expectation& e : kExpected) {
                if (name != QLatin1String(e.command) || !appliesAt(e, site)) continue;
                described = true;
                const QString wrong = mismatch(QString::fromLatin1(e.does), o);
                EXPECT_TRUE(wrong.isEmpty()) << name.toStdString() << " should give " << e.does << ": " << wrong.toStdString();
            }
            if (!described) EXPECT_FALSE(o.nothing()) << name.toStdString() << " does nothing";
        }
        QAction* exit = window.menuItem("mnuExit");
        ASSERT_TRUE(exit && reachable(window, exit));
        EXPECT_TRUE(choose(exit).mainClosed);
        restart();
    }
}


// The ledger of a discharged admission: each option it enables and each entry of the menus
// its menu buttons carry.
TEST_F(MainWindowWalkTest, EveryLedgerOptionAndMenuEntryDoesWhatItSays) {
    for (const char* code : {"QTN", "RVW"}) {
        const QString site = QString::fromLatin1(code);
        SCOPED_TRACE(code);
        frmMain& window = startAt(site);
        // What the ledger offers at this site: its options, and its menus' entries.
        QList<int> options;
        QStringList entries;
        inLedger(window, [&](frmPatientsLedger& ledger) {
            for (int i = 0; i < int(ledger.cmdOptions.size()); ++i) {
                QPushButton* button = ledger.cmdOptions[size_t(i)];
                if (!button || !button->isVisible() || !button->isEnabled()) continue;
                if (QMenu* menu = button->menu()) {
                    for (QAction* a : menu->actions())
                        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) entries << a->objectName();
                } else {
                    options << i;
                }
            }
        });
        // A discharged admission's ledger, opened by a user with every right, offers them all.
        EXPECT_EQ(options.size(), site == QLatin1String("RVW") ? 16 : 14);
        EXPECT_EQ(entries.size(), 15);
        for (int option : options) {
            const QString name = QString::number(option);
            const Outcome o = inLedger(window, [option](frmPatientsLedger& ledger) {
                QTest::mouseClick(ledger.cmdOptions[size_t(option)], Qt::LeftButton);
            });
            EXPECT_EQ(untitled(o), QString()) << "option " << option << " shows windows without a title of their own";
            bool described = false;
            for (const Expectation& e : kLedgerExpected) {
                if (name != QLatin1String(e.command) || !appliesAt(e, site)) continue;
                described = true;
                const QString wrong = mismatch(QString::fromLatin1(e.does), o);
                EXPECT_TRUE(wrong.isEmpty()) << "option " << option << " should give " << e.does << ": " << wrong.toStdString();
            }
            EXPECT_TRUE(described) << "option " << option << " is enabled here; it did " << o.text().toStdString();
        }
        for (const QString& entry : entries) {
            const Outcome o = inLedger(window, [entry](frmPatientsLedger& ledger) {
                QAction* a = ledger.findChild<QAction*>(entry);
                ASSERT_TRUE(a) << entry.toStdString();
                a->trigger();
            });
            EXPECT_EQ(untitled(o), QString()) << entry.toStdString() << " shows windows without a title of their own";
            bool described = false;
            for (const Expectation& e : kLedgerExpected) {
                if (entry != QLatin1String(e.command) || !appliesAt(e, site)) continue;
                described = true;
                const QString wrong = mismatch(QString::fromLatin1(e.does), o);
                EXPECT_TRUE(wrong.isEmpty()) << entry.toStdString() << " should give " << e.does << ": " << wrong.toStdString();
            }
            if (!described) EXPECT_FALSE(o.nothing()) << entry.toStdString() << " does nothing";
        }
        restart();
    }
}


// The consultation look-up: what choosing a visit opens, for each kind of caller.
TEST_F(MainWindowWalkTest, EveryLookUpChoiceOpensItsWindow) {
    startAt("QTN");
    const Expectation choices[] = {
        {"MANUAL POSTING", "frmManualPosting"},
        {"TRANSACTION ENTRY", "frmTransactionEntry"},
        {"TRANSACTION CORRECTION ENTRY", "frmTransactionEntry"},
        {"LIST OF AR ENTRIES", "report:ListOfAREntries"},
        {"ZONING ENTRY", "frmZoningEntry"},
        {"UPDATE ACCOUNT NUMBER", "frmUpDateAccountNum"},
        {"PATIENT'S LEDGER", "frmPatientsLedger"},
    };
    for (const Expectation& c : choices) {
        SCOPED_TRACE(c.command);
        Outcome o;
        scripted->onModal("frmLookUp", [&](QWidget* w) {
            auto& lookUp = *static_cast<frmLookUp*>(w);
            const qsizetype modals = scripted->modalsShown().size();
            const qsizetype children = scripted->childrenShown().size();
            const qsizetype shown = reports.size();
            int row = -1;
            for (int r = 0; r < lookUp.grdLookup->rowCount(); ++r)
                if (lookUp.grdLookup->item(r, 9) && lookUp.grdLookup->item(r, 9)->text() == QLatin1String("26005")) row = r;
            ASSERT_GE(row, 0);
            lookUp.grdLookup->setCurrentCell(row, 1);
            QTest::mouseClick(lookUp.cmdSelect, Qt::LeftButton);
            o.windows = scripted->modalsShown().mid(modals) + scripted->childrenShown().mid(children);
            for (qsizetype i = shown; i < reports.size(); ++i) o.reports << reports.at(i).file;
        });
        frmLookUp& lookUp = frmLookUp::instance();
        lookUp.FormType(QString::fromLatin1(c.command));
        lookUp.SearchCriteria(QStringLiteral("100029"));
        ui().showModal(&lookUp);
        const QString wrong = mismatch(QString::fromLatin1(c.does), o);
        EXPECT_TRUE(wrong.isEmpty()) << c.command << " should give " << c.does << ": " << wrong.toStdString();
        closeOtherWindows();
    }
}

// What each window's keys do, by the way it is shown, the key and what happens: Esc and the
// window's leaving button for every window that gives Esc a meaning of its own (where Close
// or Cancel asks "Are you sure you want to exit w/o saving?", Esc closes at once, nothing
// saved, and the button asks first; the report, option and list windows close on Esc without
// a word; a window whose way out is its buttons only stays), and the function keys of a
// window that has them, in the main window's area and modally alike. How each window is
// opened: a menu command or toolbar button (in the area when the command shows it there), a
// ledger option, a choice of the consultation look-up, or (a picker, or a window no command
// opens) shown by itself.
struct LeavingCase {
    const char* site;
    const char* via;      // "menu", "toolbar", "ledger" (an option's number or an entry of
                          // its menus), "lookup" (its
                          // FormType) or "shown" (the window shown modally by itself)
    const char* command;
    const char* window;
    const char* key;      // "Esc", "button" (the window's Close or Cancel), "close box" (the
                          // title bar's, or its frame's in the main window's area) or another key
                          // ("F4", "Ctrl+F3")
    const char* does;     // "closes" (no question), "asks" (the question; No keeps it open),
                          // "stays" (the key leaves the window open and does nothing seen),
                          // "prints <report file>" (printed at once, the window still open)
    const char* focus = "";  // the control that has the focus for Esc; empty: where it is,
                             // the key sent to the window; "typed": where the application's
                             // focus is, as the clerk's key goes (the window must have taken it)
};

const LeavingCase kLeaving[] = {
    {"QTN", "menu", "mnuSalaryDeduction", "frmPayrollDeduction", "Esc", "closes"},
    {"QTN", "menu", "mnuSalaryDeduction", "frmPayrollDeduction", "button", "asks"},
    {"QTN", "menu", "mnuSalaryDeductCancel", "frmPayrollDeductionCancel", "Esc", "closes"},
    {"QTN", "menu", "mnuSalaryDeductCancel", "frmPayrollDeductionCancel", "button", "asks"},
    {"QTN", "menu", "mnuORCollectionEntry", "frmORDataCorrection", "Esc", "closes"},
    {"QTN", "menu", "mnuORCollectionEntry", "frmORDataCorrection", "button", "asks"},
    {"QTN", "menu", "mnuCompanyProfileNew", "frmPatientProfile", "Esc", "closes"},
    {"QTN", "menu", "mnuCompanyProfileNew", "frmPatientProfile", "button", "asks"},
    {"RVW", "ledger", "3", "frmTransactionEntry", "Esc", "closes"},
    {"RVW", "ledger", "3", "frmTransactionEntry", "button", "asks"},
    {"RVW", "ledger", "16", "frmSalaryDeductionEntry", "Esc", "closes"},
    {"RVW", "ledger", "16", "frmSalaryDeductionEntry", "button", "asks"},
    {"RVW", "ledger", "17", "frmSalaryDeductionEntry", "Esc", "closes"},
    {"RVW", "lookup", "MANUAL POSTING", "frmManualPosting", "Esc", "closes"},
    {"RVW", "lookup", "MANUAL POSTING", "frmManualPosting", "button", "asks"},
    {"RVW", "lookup", "ZONING ENTRY", "frmZoningEntry", "Esc", "closes"},
    {"RVW", "lookup", "ZONING ENTRY", "frmZoningEntry", "button", "asks"},
    {"RVW", "lookup", "UPDATE ACCOUNT NUMBER", "frmUpDateAccountNum", "Esc", "closes"},
    {"RVW", "lookup", "UPDATE ACCOUNT NUMBER", "frmUpDateAccountNum", "button", "asks"},
    {"RVW", "lookup", "UPDATE ACCOUNT NUMBER", "frmUpDateAccountNum", "Esc", "closes", "typed"},
    {"RVW", "menu", "mnuUpdateOfAccountNumber", "frmUpDateAccountNum", "Esc", "closes", "typed"},
    {"RVW", "toolbar", "UpdateAccount", "frmUpDateAccountNum", "Esc", "closes", "typed"},
    {"RVW", "lookup", "TRANSACTION CORRECTION ENTRY", "frmTransactionEntry", "Esc", "closes"},
    // Windows whose Cancel or Close asks nothing: Esc closes them too, without a word.
    {"QTN", "menu", "mnuPatientsLedger", "frmPatientsLedger", "Esc", "closes"},
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "Esc", "closes"},
    // The statement's function keys print their layout at once; a key chooses its layout even
    // where its option is disabled (Executive Plan always, Multiple Company Summary for an
    // admission of one paying account).
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "F1", "prints SOADetailed.rpt", "txtFooter_0"},
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "Ctrl+F3", "prints SOA_ConfinementByUser.rpt", "txtFooter_0"},
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "F11", "prints SOA_Summarized_Block.rpt", "txtFooter_0"},
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "Ctrl+F12", "prints SOACompleteSummarized_Multiple.rpt", "txtFooter_0"},
    {"QTN", "ledger", "0", "frmStatementOfAccountOptions", "Ctrl+F10", "stays", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "Esc", "closes", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "F1", "prints SOADetailed.rpt", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "Ctrl+F3", "prints SOA_ConfinementByUser.rpt", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "Ctrl+F11", "prints SOA_Summarized_Block.rpt", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "F12", "prints SOACompleteSummarized_Multiple.rpt", "txtFooter_0"},
    {"QTN", "menu", "mnuSOA", "frmStatementOfAccountOptions", "Ctrl+F10", "stays", "txtFooter_0"},
    {"QTN", "ledger", "7", "frmLookUp", "Esc", "closes"},
    {"QTN", "ledger", "11", "frmTransferAccount", "Esc", "closes"},
    {"QTN", "ledger", "12", "frmPatientMasterFileInfo", "Esc", "closes"},
    {"QTN", "ledger", "12", "frmPatientMasterFileInfo", "button", "closes"},
    {"QTN", "toolbar", "CIFile", "frmCIFile", "Esc", "closes"},
    {"QTN", "toolbar", "CIFile", "frmCIFile", "button", "closes"},
    {"QTN", "menu", "mnuPartitionAccount", "frmTransferAccount", "Esc", "closes"},
    {"QTN", "menu", "mnuVerification", "frmVerification", "Esc", "closes"},
    {"QTN", "menu", "mnuReprintSlip", "frmReprintSlip", "Esc", "closes"},
    {"QTN", "menu", "mnuUpdateAccount", "frmUpdateStockcardAccountNum", "Esc", "closes"},
    {"QTN", "menu", "mnuSubAllocationOfPayment", "frmShowAllocation", "Esc", "closes"},
    {"QTN", "menu", "mnuUpdateLumpsumPayment", "frmUpdateLumpsum", "Esc", "closes"},
    {"QTN", "menu", "mnuUpdateLumpsumPayment", "frmUpdateLumpsum", "button", "closes"},
    {"QTN", "menu", "mnuRefund", "frmRefund", "Esc", "closes"},
    {"QTN", "menu", "mnuDepositToPF", "frmShowAllocationPF", "Esc", "closes"},
    {"QTN", "menu", "mnuInvoicingNew", "frmInvoicing", "Esc", "closes"},
    {"QTN", "menu", "mnuInvoicingReprint", "frmInvoiceReprinting", "Esc", "closes"},
    {"QTN", "menu", "mnuAllSOA", "frmStatementOfAccounts", "Esc", "closes"},
    {"QTN", "menu", "mnuSOAVumoFormat", "frmStatementOfAccountsVumoFormat", "Esc", "closes"},
    {"QTN", "menu", "mnuEmployees", "frmAccountsReceivable", "Esc", "closes"},
    {"QTN", "menu", "mnuEmployeesMeds", "frmEmployeesMeds", "Esc", "closes"},
    {"QTN", "menu", "mnuEmployeesPayments", "frmEmployeesPayments", "Esc", "closes"},
    {"QTN", "menu", "mnuCompanyInfo", "frmCompanyBF", "Esc", "closes", "Grid1"},
    {"QTN", "menu", "mnuCompanyInfo", "frmCompanyBF", "Esc", "closes", "txtSearch"},
    {"QTN", "menu", "mnuCompanyInfo", "frmCompanyBF", "Esc", "stays", "ChkCode"},
    {"QTN", "menu", "mnuCompanyInfo", "frmCompanyBF", "button", "closes"},
    {"QTN", "menu", "mnuDoctor", "frmDoctorBF", "Esc", "closes"},
    {"QTN", "menu", "mnuDoctorsCharges", "frmMedicalFeeCollection", "Esc", "closes"},
    {"QTN", "menu", "mnuPaymentReport", "frmPaymentSummary", "Esc", "closes"},
    {"QTN", "menu", "mnuOPDCharges", "frmOPDCharges", "Esc", "closes"},
    {"QTN", "menu", "mnuMonthlySummaryOfUnpaidBills", "frmMonthlySummaryOfAR", "Esc", "stays"},
    {"QTN", "menu", "mnuSOAAll", "frmSummaryOfUnpaidBills", "Esc", "closes"},
    {"ZKP", "menu", "mnuZKPReceivableAging", "frmAgingOptions", "Esc", "closes"},
    {"QTN", "menu", "mnuUnpaid", "frmSubsidiary", "Esc", "closes"},
    {"QTN", "menu", "mnuReceivableMovement", "frmMovementOptions", "Esc", "closes"},
    {"QTN", "menu", "mnuAccountLedger", "frmAccountsReceivable_byPeriod", "Esc", "closes"},
    {"QTN", "menu", "mnuUnpaidBillsbyPeriod", "frmUnpaidBills_byPeriod", "Esc", "closes"},
    {"QTN", "menu", "mnuAllOpenItems", "frmOpenItemsReport", "Esc", "closes"},
    {"QTN", "menu", "mnuListOfPostedTransactions", "frmListOfPostedTransactions", "Esc", "closes"},
    {"QTN", "menu", "mnuTransaction", "frmTransactionReport", "Esc", "closes"},
    // Windows closed by their buttons only: Esc does nothing in them.
    {"QTN", "menu", "mnuARInfo", "frmARInfo", "Esc", "stays"},
    {"QTN", "menu", "mnuARInfo", "frmARInfo", "button", "closes"},
    {"QTN", "shown", "", "frmERFile", "Esc", "stays"},
    {"QTN", "shown", "", "frmERFile", "button", "closes"},
    {"QTN", "menu", "mnuEmpDept", "frmUpdateDepartment", "Esc", "stays", "txtAccount_0"},
    {"QTN", "menu", "mnuEmpDept", "frmUpdateDepartment", "button", "closes"},
    {"QTN", "menu", "mnuBatchPayment", "frmBatchAllocation", "Esc", "stays"},
    {"QTN", "menu", "mnuBatchPayment", "frmBatchAllocation", "button", "stays"},  // Cancel only empties it
    {"QTN", "menu", "mnuInvoiceCancellation", "frmInvoiceCancellation", "Esc", "stays"},
    {"QTN", "menu", "mnuInvoiceCancellation", "frmInvoiceCancellation", "button", "closes"},
    {"QTN", "menu", "mnuSectionHeads", "frmSectionHeads", "Esc", "stays"},
    {"QTN", "menu", "mnuCollectors", "frmCollectors", "Esc", "stays"},
    {"QTN", "menu", "mnuElectric", "frmQTNRentals", "Esc", "stays"},
    {"QTN", "menu", "mnuUserSettings", "frmUserSettings", "Esc", "stays"},
    {"QTN", "menu", "mnuUserSettings", "frmUserSettings", "button", "closes"},
    {"ZKP", "menu", "mnuCommission", "frmCommission", "Esc", "stays"},
    {"ZKP", "menu", "mnuCommission", "frmCommission", "button", "closes"},
    {"QTN", "ledger", "14", "frmDiscountComputation", "Esc", "stays"},
    {"QTN", "ledger", "14", "frmDiscountComputation", "button", "closes"},
    {"QTN", "ledger", "15", "frmPackageEntry", "Esc", "stays"},
    {"QTN", "ledger", "1", "frmCertification", "Esc", "stays"},
    {"QTN", "ledger", "1", "frmCertification", "button", "closes"},
    {"QTN", "ledger", "mnuClearance", "frmClearance", "Esc", "stays"},
    {"QTN", "ledger", "mnuClearance", "frmClearance", "button", "closes"},
    {"QTN", "ledger", "mnuClearance", "frmClearance", "close box", "closes"},
    // The rental windows and the co-maker file, whose ways out are their buttons and close box.
    {"QTN", "menu", "mnuElectric2", "frmRentals", "Esc", "stays"},
    {"QTN", "menu", "mnuElectric2", "frmRentals", "close box", "closes"},  // it has no button that leaves
    {"QTN", "menu", "mnuIndividualAssess", "frmIndividualAssess", "Esc", "stays"},
    {"QTN", "menu", "mnuIndividualAssess", "frmIndividualAssess", "button", "closes"},
    {"QTN", "menu", "mnuPayment", "frmPayment", "Esc", "stays"},
    {"QTN", "menu", "mnuPayment", "frmPayment", "button", "closes"},
    {"QTN", "menu", "mnuRevoke", "frmPayment", "Esc", "stays"},
    {"QTN", "menu", "mnuBuildCoMaker", "frmCoMakerEntry", "Esc", "stays"},
    {"QTN", "menu", "mnuBuildCoMaker", "frmCoMakerEntry", "close box", "closes"},
    {"QTN", "shown", "", "frmListOfLumpsumPayments", "Esc", "closes"},
    {"QTN", "shown", "", "frmStatementOfAccountViewing", "Esc", "closes"},
    // The pickers: Esc leaves without a choice, as their Cancel does; the company picker has
    // no cancel key (OK and Cancel are its only ways out).
    {"QTN", "shown", "", "frmPatientList", "Esc", "closes"},
    {"QTN", "shown", "", "frmUtilities", "Esc", "closes"},
    {"QTN", "shown", "", "frmMasterSearch", "Esc", "closes"},
    {"QTN", "shown", "", "frmSearchCompany", "Esc", "stays", "txtSearchStr"},
    {"QTN", "shown", "", "frmSearchCompany", "Esc", "stays", "lvwDispWindow"},
    {"QTN", "shown", "", "frmSearchCompany", "button", "closes"},
    {"QTN", "shown", "", "frmLookUpNew", "Esc", "closes"},
    {"QTN", "shown", "", "frmLookupDocBill", "Esc", "closes"},
    {"QTN", "shown", "", "frmHelpSearch", "Esc", "closes"},
    {"QTN", "shown", "", "frmSearchVend", "Esc", "closes"},
    {"QTN", "shown", "", "frmARSearcher", "Esc", "closes"},
};

// The one instance of a window shown by itself in the table above.
QWidget* windowNamed(const QString& name) {
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"frmListOfLumpsumPayments", [] { return static_cast<QWidget*>(&frmListOfLumpsumPayments::instance()); }},
        {"frmStatementOfAccountViewing", [] { return static_cast<QWidget*>(&frmStatementOfAccountViewing::instance()); }},
        {"frmERFile", [] { return static_cast<QWidget*>(&frmERFile::instance()); }},
        {"frmPatientList", [] { return static_cast<QWidget*>(&frmPatientList::instance()); }},
        {"frmUtilities", [] { return static_cast<QWidget*>(&frmUtilities::instance()); }},
        {"frmMasterSearch", [] { return static_cast<QWidget*>(&frmMasterSearch::instance()); }},
        {"frmSearchCompany",
         [] {
             frmSearchCompany& picker = frmSearchCompany::instance();
             picker.SearchCaption(QStringLiteral("Companies"));
             picker.Query(QStringLiteral("Select Company, AccountNum as code From Build_File..tbCoCompany"));
             return static_cast<QWidget*>(&picker);
         }},
        {"frmLookUpNew", [] { return static_cast<QWidget*>(&frmLookUpNew::instance()); }},
        {"frmLookupDocBill", [] { return static_cast<QWidget*>(&frmLookupDocBill::instance()); }},
        {"frmHelpSearch", [] { return static_cast<QWidget*>(&frmHelpSearch::instance()); }},
        {"frmSearchVend", [] { return static_cast<QWidget*>(&frmSearchVend::instance()); }},
        {"frmARSearcher", [] { return static_cast<QWidget*>(&frmARSearcher::instance()); }},
    };
    for (const auto& [named, make] : windows)
        if (name == QLatin1String(named)) return make();
    return nullptr;
}

// What `key` does in the open `window`: "asks" when the question comes first, "says ..."
// with any other message shown meanwhile, "prints ..." with a report printed at once, else
// "closes" or "stays".
QString leave(ScriptedUi& scripted, const QList<ShownReport>& reports, QWidget* window, const QString& key,
              const QString& focusOn = {}) {
    const qsizetype before = scripted.messages().size();
    const qsizetype reportsBefore = reports.size();
    window->activateWindow();
    QCoreApplication::processEvents();
    const bool typed = focusOn == QLatin1String("typed");
    if (!focusOn.isEmpty() && !typed) {
        auto* control = window->findChild<QWidget*>(focusOn);
        if (!control) return "has no " + focusOn;
        control->setFocus();
        QCoreApplication::processEvents();
        if (!control->hasFocus()) return focusOn + " takes no focus";
    }
    if (key == QLatin1String("close box")) {
        // The title bar's close box: the desktop closes the window, or its frame in the area.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) frame->close();
        else if (QWindow* handle = window->windowHandle()) handle->close();
        else return QStringLiteral("has no close box");
    } else if (key != QLatin1String("button")) {
        QWidget* focus = QApplication::focusWidget();
        const QKeyCombination pressed = QKeySequence::fromString(key)[0];
        QWidget* target = focus && window->isAncestorOf(focus) ? focus : window;
        if (typed) {
            if (!focus) return QStringLiteral("takes no key: nothing has the focus");
            target = focus;
        }
        QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    } else {
        QPushButton* button = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (!button && b->isVisibleTo(window) && b->isEnabled() && (IsLeavingButton(b) || (b->text().isEmpty() && b->toolTip() == "Close")))
                button = b;
        if (!button) return QStringLiteral("has no leaving button");
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    for (qsizetype i = before; i < scripted.messages().size(); ++i)
        if (scripted.messages().at(i).text == QLatin1String("Are you sure you want to exit w/o saving?"))
            return window->isVisible() ? QStringLiteral("asks") : QStringLiteral("asks and closes");
    if (scripted.messages().size() > before) return "says \"" + scripted.messages().at(before).text + '"';
    if (reports.size() > reportsBefore) {
        const ShownReport& report = reports.at(reportsBefore);
        const QString file = report.file.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
        return (report.printed ? "prints " : "previews ") + (file.isEmpty() ? report.caption : file) +
               (window->isVisible() ? QString() : QStringLiteral(" and closes"));
    }
    return window->isVisible() ? QStringLiteral("stays") : QStringLiteral("closes");
}

// The window of that name standing open in the main window's area, if any.
QWidget* openInTheArea(const char* name) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible() && !w->isWindow()) return w;
    return nullptr;
}

TEST_F(MainWindowWalkTest, EscAndTheLeavingButtonDoWhatEachWindowsKeysSay) {
    for (const LeavingCase& c : kLeaving) {
        SCOPED_TRACE(std::string(c.window) + " " + c.key + " " + c.focus + " (" + c.via + " " + c.command + ")");
        frmMain& main = startAt(QString::fromLatin1(c.site));
        const QString key = QString::fromLatin1(c.key);
        const QString focus = QString::fromLatin1(c.focus);
        QString does = QStringLiteral("was not shown");
        scripted->onModal(QString::fromLatin1(c.window), [&](QWidget* w) { does = leave(*scripted, reports, w, key, focus); });
        const QString via = QString::fromLatin1(c.via);
        if (via == QLatin1String("shown")) {
            QWidget* window = windowNamed(QString::fromLatin1(c.window));
            ASSERT_TRUE(window);
            ui().showModal(window);
        } else {
            run(main, via, QString::fromLatin1(c.command));
            // A window shown in the main window's area rather than modally.
            if (QWidget* w = openInTheArea(c.window)) does = leave(*scripted, reports, w, key, focus);
        }
        EXPECT_EQ(does.toStdString(), c.does);
        scripted->clearModalHooks();
        restart();
    }
}

// The clearance window leaves only by its Cancel, which writes its remark to the activity
// log: its title bar's close box is that Cancel, remark and all.
TEST_F(MainWindowWalkTest, TheClearancesCloseBoxWritesItsCancelRemark) {
    frmMain& main = startAt(QStringLiteral("QTN"));
    const auto remarks = [&] {
        return demo->Execute("SELECT Remarks FROM Billing..tbBilling_UserLogin WHERE EmployeeID = '" + EscapeQuotes(gEmployeeCode) +
                             "' AND LogOutDate IS NULL").Text("Remarks");
    };
    const QString before = remarks();
    QString does = QStringLiteral("was not shown");
    scripted->onModal("frmClearance", [&](QWidget* w) { does = leave(*scripted, reports, w, QStringLiteral("close box")); });
    run(main, QStringLiteral("ledger"), QStringLiteral("mnuClearance"));
    EXPECT_EQ(does.toStdString(), "closes");
    EXPECT_TRUE(remarks().startsWith(before)) << remarks().toStdString();
    // The ledger's own remark of its opening, then the clearance's Cancel, once.
    EXPECT_EQ(remarks().mid(before.size()).toStdString(), "Open Patient Info 26005;Click Cancel (Clearance Tab);");
}

// Each loading starts as the window's first: shown again from the menu or the toolbar after
// the clerk worked in it and closed it, its focus stands where a fresh loading puts it, and
// nothing of the last loading acts by itself (the account-number update's code box, left
// with a code the first time, brings up no company look-up when the window comes back).
struct FreshCase {
    const char* site;
    const char* via;
    const char* command;
    const char* window;
    std::function<void(QWidget*)> work;  // the clerk's work in the first loading, then its leaving
    const char* focus;                   // the control that has the focus in the next loading
};

QLineEdit* boxNamed(QWidget* w, const char* name) {
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_TRUE(box) << name;
    return box;
}

void typeCodeThenEsc(QWidget* w) {
    QLineEdit* code = boxNamed(w, "txtAccount_0");
    if (!code) return;
    code->setFocus();
    QTest::keyClicks(code, "100029");  // the patient's own number: a personal account, no look-up
    QTest::keyClick(code, Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

void companyThenCancel(QWidget* w) {
    QLineEdit* company = boxNamed(w, "txtAccount_0");
    if (!company) return;
    company->setFocus();
    QCoreApplication::processEvents();
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->objectName() == QLatin1String("cmdOptions_1")) QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

TEST_F(MainWindowWalkTest, AWindowShownAgainStartsAsItsFirstLoading) {
    const FreshCase cases[] = {
        {"RVW", "toolbar", "UpdateAccount", "frmUpDateAccountNum", typeCodeThenEsc, "txtAccount_0"},
        {"RVW", "menu", "mnuUpdateOfAccountNumber", "frmUpDateAccountNum", typeCodeThenEsc, "txtAccount_0"},
        {"QTN", "menu", "mnuManualPostingNew", "frmARRegistration", companyThenCancel, "txtPatientName_0"},
    };
    for (const FreshCase& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " (" + c.via + " " + c.command + ")");
        frmMain& main = startAt(QString::fromLatin1(c.site));
        // Shown in the main window's area, or modally: the window as it stands.
        QString focusAgain = QStringLiteral("was not shown again");
        int showing = 0;
        const auto open = [&](const std::function<void(QWidget*)>& then) {
            scripted->onModal(QString::fromLatin1(c.window), [&](QWidget* w) { then(w); });
            run(main, QString::fromLatin1(c.via), QString::fromLatin1(c.command));
            if (QWidget* w = openInTheArea(c.window)) then(w);
            ++showing;
        };
        open(c.work);
        const qsizetype modalsBefore = scripted->modalsShown().size();
        scripted->clearMessages();
        open([&](QWidget* w) {
            QCoreApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            focusAgain = focus && w->isAncestorOf(focus) ? focus->objectName() : QStringLiteral("outside the window");
            if (!w->isWindow()) w->close();
        });
        EXPECT_EQ(focusAgain.toStdString(), c.focus);
        const QStringList modals = scripted->modalsShown().mid(modalsBefore);
        EXPECT_FALSE(modals.contains(QStringLiteral("frmSearchCompany"))) << modals.join(", ").toStdString();
        EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
        scripted->clearModalHooks();
        restart();
    }
}

// A window that one command shows in the main window and another shows modally, shown in
// the main window, then modally, then in the main window again: its Esc and its leaving
// button do what they did the first time (a modal showing leaves nothing behind that keeps
// them from closing it).
struct BothWaysCase {
    const char* site;
    const char* window;
    const char* childVia;  // the command that shows it in the main window (as run() takes it)
    const char* child;
    const char* modalVia;  // the command that shows it modally
    const char* modal;
    const char* esc;       // what Esc does, either way it is shown: "closes" or "stays"
    const char* button;    // what its Cancel or Close does: "closes" or "asks"
};

const BothWaysCase kBothWays[] = {
    {"QTN", "frmReportPeriod", "menu", "mnuRentals", "menu", "mnuAccountsReceivableSummary", "stays", "closes"},
    {"QTN", "frmReportDate", "menu", "mnuAssess", "menu", "mnuPaymentSummaryReport", "stays", "closes"},
    {"QTN", "frmAging", "menu", "mnuAgingScheduleByAging", "menu", "mnuSummaryofAccts", "closes", "closes"},
    {"QTN", "frmPaymentSummary", "menu", "mnuOverCollectionDetail", "menu", "mnuPaymentReport", "closes", "closes"},
    {"QTN", "frmReportMonth", "menu", "mnuDischarges", "menu", "mnuPerformanceCollectionReport", "stays", "closes"},
    {"QTN", "frmRepPeriod", "menu", "mnuIncomeInDetailed", "call", "incomeReport", "stays", "closes"},
    {"QTN", "frmPerDoctorPerOR", "menu", "mnuDetails", "menu", "mnuPosted", "stays", "closes"},
    {"QTN", "frmStatementOfAccountOptions", "menu", "mnuSOA", "ledger", "0", "closes", "closes"},
    {"RVW", "frmUpDateAccountNum", "menu", "mnuUpdateOfAccountNumber", "lookup", "UPDATE ACCOUNT NUMBER", "closes", "asks"},
    {"RVW", "frmZoningEntry", "toolbar", "Zoning", "lookup", "ZONING ENTRY", "closes", "asks"},
};

TEST_F(MainWindowWalkTest, AWindowShownBothWaysClosesByItsKeysAfterAModalShowing) {
    for (const BothWaysCase& c : kBothWays) {
        SCOPED_TRACE(std::string(c.window) + " (" + c.child + ", then " + c.modal + ")");
        frmMain& main = startAt(QString::fromLatin1(c.site));
        const auto inTheArea = [&](const char* step) -> QWidget* {
            run(main, QString::fromLatin1(c.childVia), QString::fromLatin1(c.child));
            QWidget* w = openInTheArea(c.window);
            EXPECT_TRUE(w) << "not shown in the main window " << step;
            return w;
        };
        if (!inTheArea("at first")) {
            restart();
            continue;
        }
        // Asked for modally while it stands in the main window: Esc and its button there.
        QString modally = QStringLiteral("was not shown");
        scripted->onModal(QString::fromLatin1(c.window), [&](QWidget* w) {
            modally = leave(*scripted, reports, w, QStringLiteral("Esc"));
            if (w->isVisible()) modally += " then " + leave(*scripted, reports, w, QStringLiteral("button"));
        });
        run(main, QString::fromLatin1(c.modalVia), QString::fromLatin1(c.modal));
        const std::string esc = c.esc;
        EXPECT_EQ(modally.toStdString(), esc == "closes" ? esc : esc + " then " + c.button);
        scripted->clearModalHooks();

        // In the main window again: Esc, then its button.
        if (QWidget* w = inTheArea("after the modal showing")) {
            EXPECT_EQ(leave(*scripted, reports, w, QStringLiteral("Esc")).toStdString(), esc);
            if (!w->isVisible()) w = inTheArea("a third time");
            if (w) EXPECT_EQ(leave(*scripted, reports, w, QStringLiteral("button")).toStdString(), c.button);
        }
        restart();
    }
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// Windows standing in the main window stay in front of the patient search list when the
// list is clicked: the list becomes the active window beneath them, none is hidden.
TEST_F(MainWindowWalkTest, AClickInTheSearchListLeavesTheWindowsOverItInFront) {
    frmMain& main = startAt(QStringLiteral("QTN"));
    QMdiArea* area = main.mdiArea();
    main.resize(1400, 900);
    main.show();
    for (const char* command : {"mnuRentals", "mnuDischarges", "mnuAssess"}) run(main, QStringLiteral("menu"), QString::fromLatin1(command));
    QList<QMdiSubWindow*> over;
    QMdiSubWindow* search = nullptr;
    for (QMdiSubWindow* frame : area->subWindowList())
        if (!frame->isVisible()) continue;
        else if (frame->widget()->objectName() == QLatin1String("frmSearcher")) search = frame;
        else over << frame;
    ASSERT_TRUE(search);
    ASSERT_EQ(over.size(), 3);

    frmSearcher& searcher = frmSearcher::instance();
    searcher.lvwLookUp->setEnabled(true);
    QTest::mouseClick(searcher.lvwLookUp->viewport(), Qt::LeftButton, {}, {5, 5});
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), search);
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* frame : over) {
        SCOPED_TRACE(frame->widget()->objectName().toStdString());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_GT(stacked.indexOf(frame), stacked.indexOf(search));
    }
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// An option window standing beside the main window is taken by the next command that opens
// it: the clerk's dates and choices stay, the new report shows, and the new command's
// settings go on top of the first one's (what the first disabled stays disabled).
TEST_F(MainWindowWalkTest, AnOptionWindowOpenBesideTheMainWindowKeepsTheClerksChoicesForTheNextCommand) {
    const QDate chosen(2026, 3, 16);
    const QDate end(2026, 3, 31);
    const struct {
        const char* first;
        const char* second;
        std::function<void()> choose;
        std::function<void()> check;
    } pairs[] = {
        {"mnuSpecialProcedues", "mnuSummaryofDiscount",
         [&] {
             frmReportPeriod& w = frmReportPeriod::instance();
             w.dtpPeriod[0]->setDate(chosen);
             w.dtpPeriod[1]->setDate(end);
         },
         [&] {
             frmReportPeriod& w = frmReportPeriod::instance();
             EXPECT_EQ(w.Label2[0]->text(), "Summary of Discount");
             EXPECT_EQ(w.dtpPeriod[0]->date(), chosen);
             EXPECT_EQ(w.dtpPeriod[1]->date(), end);
             EXPECT_TRUE(w.FraDiscount->isVisible());
         }},
        {"mnuSummaryofDiscount", "mnuSpecialProcedues",
         [&] {
             frmReportPeriod& w = frmReportPeriod::instance();
             w.dtpPeriod[0]->setDate(chosen);
             w.optPatientType[1]->click();
             w.optDiscount[1]->click();
         },
         [&] {
             frmReportPeriod& w = frmReportPeriod::instance();
             EXPECT_EQ(w.Label2[0]->text(), "Special Procedures Report");
             EXPECT_EQ(w.dtpPeriod[0]->date(), chosen);
             EXPECT_TRUE(w.optPatientType[1]->isChecked());
             EXPECT_TRUE(w.optDiscount[1]->isChecked());
             EXPECT_TRUE(w.fraDiscountType->isVisible());
         }},
        {"mnuDetails", "mnuSummary",
         [&] { frmPerDoctorPerOR::instance().dtpReportDate[0]->setDate(chosen); },
         [&] {
             frmPerDoctorPerOR& w = frmPerDoctorPerOR::instance();
             EXPECT_FALSE(w.optGroupWTax->isEnabled());
             EXPECT_FALSE(w.fraCheck->isHidden());  // on its tab
             EXPECT_EQ(w.dtpReportDate[0]->date(), chosen);
         }},
        {"mnuIncomeInDetailed", "mnuIncomeInSummary",
         [&] { frmRepPeriod::instance().dtpPeriod[0]->setDate(chosen); },
         [&] {
             EXPECT_EQ(gIncomeReportType, "2");
             EXPECT_EQ(frmRepPeriod::instance().dtpPeriod[0]->date(), chosen);
         }},
        {"mnuDischarges", "mnuExtensionInPatient",
         [&] { frmReportMonth::instance().dtpReportDate->setDate(chosen); },
         [&] {
             frmReportMonth& w = frmReportMonth::instance();
             EXPECT_EQ(w.Label2[0]->text(), "Summary of Monthly Extension - In Patient");
             EXPECT_EQ(w.dtpReportDate->date(), chosen);
         }},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " then " + p.second);
        frmMain& main = startAt(QStringLiteral("QTN"));
        main.resize(1400, 900);
        main.show();
        run(main, QStringLiteral("menu"), QString::fromLatin1(p.first));
        QCoreApplication::processEvents();
        p.choose();
        run(main, QStringLiteral("menu"), QString::fromLatin1(p.second));
        QCoreApplication::processEvents();
        p.check();
        restart();
    }
}

}  // namespace
}  // namespace ar::test
