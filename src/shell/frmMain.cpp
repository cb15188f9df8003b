/*
 * Builds the program's MDI main window from constant tables that hold the menu tree, the toolbar
 * and the differences between sites. The constructor makes the menus and buttons first, then
 * connects the built-in handlers and those collected through RegisterCommand. The first show or
 * activation runs Form_Load, which fills the user panel and applies the site's differences. Each
 * activation reads the user's menu rights again and copies them to the toolbar buttons that share
 * a command with a menu item. Closing the window or quitting writes the exit to the activity log,
 * and two flags keep the loading and the exit from running twice.
 */
#include "frmMain.h"

#include "Globals.h"
#include "clsPatientList.h"
#include "MainReports.h"
#include "ModAccounts.h"
#include "frmUserSettings.h"
#include "modRights.h"
#include "modStartup.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/StorageFailure.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace ar {

namespace {

// Minus one rather than zero, because zero is a real family index: "mnuPFPatientLedger" has the
// items 0 and 1.
constexpr int kNoIndex = -1;
constexpr bool kShown = true;
constexpr bool kHidden = false;
constexpr bool kDisabled = false;

// One item of the menu tree, in order: its depth (0 on the menu bar), name, caption, index
// within its family (kNoIndex when it has none) and state at design time. An item followed
// by deeper items opens them as its submenu; a caption "-" is a separator.
struct MenuRow {
    int level;
    // Together with the index this forms the key that menuItem looks up, so the pair must be
    // unique in the tree. The name alone may repeat, as "mnuAgingDetailed" does with the indexes
    // 1, 2 and 3.
    const char* name;
    const char* caption;
    int index = kNoIndex;
    // The state before any site difference: applySiteVariants can change it at load. Hiding a row
    // that opens a submenu puts the items below it out of reach in the menus too, whatever their
    // own state.
    bool visible = true;
    bool enabled = true;
};

// The order of the rows is the tree, as buildMenus finds a row's parent from the rows above it. A
// row may therefore be at most one level deeper than the row before it. Moving a row that opens a
// submenu without moving its deeper rows hands those to whatever item then precedes them.
const MenuRow kMenuTree[] = {
    {0, "mnuFile", "&File"},
    {1, "mnuMasterFile", "Masterfile"},
    {2, "mnuCompanyProfileNew", "New"},
    {2, "mnuCompanyProfileSelect", "Edit"},
    {2, "mnuBlocklist", "Blocklist/Revoke Blocklisting"},
    {2, "mnuConsolidatedPatientsAR", "Consolidated Patient's AR"},
    {1, "mnuConfinement", "&Confinement/consultation"},
    {2, "mnuManualPostingNew", "&New"},
    {2, "mnuManualPostingSelect", "&Edit"},
    {2, "mnuSOA", "Statement of Account"},
    {2, "mnuPatientsLedger", "&Patient's Ledger"},
    {2, "mnuUpdateOfAccountNumber", "Update of Account Number"},
    {2, "mnuPartitionAccount", "Partition Account"},
    {1, "mnuSalaryDeduction", "Salary Deduction"},
    {1, "mnuSalaryDeductCancel", "Salary Deduction Adjustment/Cancellation"},
    {1, "mnuUserSettings", "User Settings"},
    {1, "mnuPrinterSetup", "Printer Setup"},
    {1, "mnuExit", "Exit"},
    {0, "mnuVerification", "&Verification"},
    {0, "mnuAllocationOfPayment", "&Payment Allocation"},
    {1, "mnuSubAllocationOfPayment", "Allocation of Payment"},
    {1, "mnuBatchPayment", "Batch (per Invoice) Payment Allocation"},
    {1, "mnuAdjustmentCorrection", "Adjustment/Correction"},
    {1, "mnuDepositToPF", "Apply Deposit to Professional Fees", kNoIndex, kHidden},
    {0, "mnuRental", "&Rental"},
    {1, "mnuAssess", "Batch Assess Doctor Rentals"},
    {1, "mnuElectric", "Charge Electric Bill"},
    {1, "mnuRentals", "Rental Report"},
    {0, "mnuRental2", "Rental"},
    {1, "mnuAssess2", "Batch Assess Doctor Rentals"},
    {1, "mnuElectric2", "Charge Electric Bill"},
    {1, "mnuIndividualAssess", "Individual Assessment"},
    {1, "mnuPayment", "Post Partial Payment"},
    {1, "mnuRevoke", "Revoke Assessment"},
    {1, "mnuRentalReport", "Rental Report"},
    {1, "mnuMonthlyRental", "Monthy Report"},
    {0, "mnuReports", "&Reports"},
    {1, "mnuSummaryofAccts", "Summary of Accounts"},
    {1, "mnuQO", "Quality Objective Report"},
    {2, "mnuPosting", "Post Aging Data"},
    {2, "mnuGenQA", "Generate Report"},
    {3, "mnuQAPart1", "QA Part 1"},
    {3, "mnuQAPart2", "QA Part 2"},
    {3, "mnuCompanyAging", "Company Aging"},
    {1, "mnuAccountsReceivable", "Accounts Receivable"},
    {2, "mnuAccountsReceivableSummary", "Summary"},
    {2, "mnuAccountsReceivableDetail", "Detail"},
    {2, "mnuAccountsReceivableByClassification", "By Classification"},
    {2, "mnuMonthlySummaryOfUnpaidBills", "Monthly Summary"},
    {2, "mnuARVer1", "RVW Ver 01"},
    {3, "mnuARVer1Summary", "Summary"},
    {3, "mnuARVer1Detailed", "Detailed"},
    {2, "mnuARVer02", "RVW Ver 02"},
    {3, "mnuARVer2Summary", "Summary"},
    {3, "mnuARVer2Detailed", "Detailed"},
    {2, "mnuAgingSeparator", "-"},
    {2, "mnuAgingSchedule", "Schedule"},
    {3, "mnuAgingSchedulebyYear", "By Year"},
    {3, "mnuAgingScheduleByMonth", "By Month"},
    {4, "mnuAgingScheduleByMonthDetailed", "Detailed"},
    {4, "mnuAgingScheduleByMonthSummarized", "Summarized"},
    {3, "mnuAgingScheduleByAging", "By Aging"},
    {1, "mnuCollection", "Collection Reports"},
    {2, "mnuDailyColectionReport", "Daily Collection Report", kNoIndex, kHidden},
    {2, "mnuBreakdownOfDailyCollection", "Breakdown of Daily Collection", kNoIndex, kHidden},
    {2, "mnuPaymentSummaryReport", "Payment Allocation Summary"},
    {2, "mnuPaymentAllocationVerification", "Payment Allocation Verification"},
    {2, "mnuUnallocatedCollection", "Unallocated Collection"},
    {2, "mnuDoubtfulAccountPayments", "Doubtful Account Payments"},
    {2, "mnuBadDebtAccountpayments", "Bad Debt Account Payments"},
    {2, "mnuScheduleOfCollections", "Schedule of Collections", kNoIndex, kHidden},
    {2, "mnuMedicalFeeCollectionMain", "Medical Fee Collection"},
    {3, "mnuMedicalFeeCollectionReport", "New"},
    {3, "mnuMedicalFeeCollectionReportReprint", "Reprint"},
    {2, "mnuPerformanceCollectionReport", "Performance Collection Report", kNoIndex, kHidden},
    {2, "mnuBreakdownAnalysis", "Breakdown Analysis", kNoIndex, kHidden},
    {2, "mnuSeparatorCollection", "-"},
    {2, "mnuCompanyPayment", "Company Payment"},
    {3, "mnuCompanyPaymentDetail", "Detail"},
    {3, "mnuCompanyPaymentSummary", "Summary"},
    {2, "mnuOverCollection", "Overall Collection"},
    {3, "mnuOverCollectionDetail", "Detail"},
    {3, "mnuOverCollectionSummary", "Summary"},
    {3, "mnuOverCollectionSeparator", "-"},
    {3, "mnuOverCollectionByYear", "By Year"},
    {3, "mnuOverCollectionByMonth", "By Month"},
    {2, "mnuARCollection", "AR Collection"},
    {3, "mnuARCollectionSummary", "Summary"},
    {3, "mnuARCollectionDetailed", "Detailed"},
    {2, "mnuHospBill", "Hospital Bill Allocated Payments"},
    {3, "mnuHBPayments", "Summary"},
    {3, "mnuHBPaymentsDetailed", "Detailed"},
    {2, "mnuAllocatedPF", "PF Allocated Payments"},
    {1, "mnuStatement", "Statement Of Account"},
    {2, "mnuOpenItems", "Open Items"},
    {3, "mnuInpatientOpenIems", "In Patient"},
    {3, "mnuOutPatientOpenItems", "Out Patient"},
    {3, "mnuAllOpenItems", "All"},
    {2, "mnuStatementOfAccount", "Overall Statement of Accounts"},
    {3, "mnuInPatientSOA", "In Patient"},
    {3, "mnuOutPatientSOA", "Out Patient"},
    {3, "mnuAllSOA", "All"},
    {3, "mnuOverallSOAPersonal", "All Personal"},
    {2, "mnuSummaryOfUnpaidBills", "Summary of Unpaid Bills"},
    {3, "mnuSOAInPatient", "In Patient"},
    {3, "mnuSOAOutPatient", "Out Patient"},
    {3, "mnuSOAAll", "All"},
    {3, "mnuUnpaidNoNegative", "No Negative Amounts"},
    {3, "mnuUnpaidBillsbyPeriod", "by Period"},
    {3, "mnusep", "-"},
    {3, "mnuUnpaidbyInvoice", "by Invoice Number"},
    {2, "mnuAgingbyCompany", "Aging by Company", kNoIndex, kHidden},
    {2, "mnuSummaryReport", "Summary Report", kNoIndex, kHidden},
    {3, "mnuSummaryReportCompany", "Company"},
    {3, "mnuSummaryReportPersonal", "Personal"},
    {2, "mnuOPDCharges", "Daily Charges"},
    {2, "mnuRefund", "Refund"},
    {2, "mnuEmployeesReport", "Employees Report"},
    {3, "mnuEmployees", "Employees"},
    {3, "mnuEmployeesPayments", "Employees Payments"},
    {3, "mnuEmployeesMeds", "Employees Medicines"},
    {2, "mnuSOAVumoFormat", "Statement of Accounts-VUMO format", kNoIndex, kHidden},
    {2, "mnuPLR", "PLR Format"},
    {2, "mnuTransaction", "Transaction Report"},
    {2, "mnuAccountLedger", "Account's Ledger"},
    {2, "mnuSubsidiary", "Subsidiary Ledger", kNoIndex, kHidden},
    {3, "mnuUnpaid", "Unpaid"},
    {3, "mnuFullyPaid", "Fully Paid"},
    {1, "mnuInvoicing", "Transmittal"},
    {2, "mnuInvoicingIn", "In Patient", kNoIndex, kHidden},
    {2, "mnuInvoicingOut", "Out Patient", kNoIndex, kHidden},
    {2, "mnuInvoicingAll", "All", kNoIndex, kHidden},
    {2, "mnuInvoicingNew", "New"},
    {2, "mnuInvoicingReprint", "Reprint"},
    {2, "mnuInvoiceCancellation", "Cancellation"},
    {2, "mnuEndorsementSeparator", "-"},
    {2, "mnuTrans", "Transmittal Report"},
    {3, "mnuEndorsementSummary", "Summary"},
    {3, "mnuTransDetailed", "Detailed"},
    {2, "HMOAR", "HMO AR Report"},
    {3, "HMOARSum", "Summary"},
    {3, "mnuHMOARReport", "Detailed"},
    {2, "mnuUnTransmittedAccount", "UnTransmitted Accounts"},
    {3, "mnuUnTransmittedSummary", "Summary"},
    {3, "mnuUnTransmittedDetailed", "Detailed"},
    {2, "mnuTransSOA", "List of Transmitted SOA", kNoIndex, kHidden},
    {3, "mnuTransSOASummary", "Summary"},
    {3, "mnuTransSOADetailed", "Detailed"},
    {2, "mnuTransAging", "Aging (Transmitted Account)"},
    {3, "mnuAgingTransmittal", "Summary"},
    {3, "mnuTransAgingDetailed", "Detailed"},
    {2, "mnuHMOLedger", "HMO Ledger (Transmitted Accounts)", kNoIndex, kHidden},
    {2, "mnuAgingOld", "Aging (from Old Version)", kNoIndex, kHidden},
    {3, "mnuAgingbyCompanyOPDInvoice", "Aging by Company (OPD Invoice)"},
    {3, "mnuAgingbyCompanyWithInvoice", "Aging by Company w/ Invoice"},
    {1, "mnuAging", "Aging"},
    {2, "mnuAgingDetailed", "Detailed", 1},
    {2, "mnuAgingDetailed", "Summary", 2},
    {2, "mnuAgingDetailed", "Fiscal Year", 3},
    {3, "mnuFiscal", "Summary", 1},
    {3, "mnuFiscal", "Breakdown", 2},
    {2, "mnuAgingEmployees", "Employees"},
    {2, "mnuQTNAging", "QTN Format"},
    {1, "mnuOtherS", "Others"},
    {2, "mnuMonthlyCensus", "Monthly Census"},
    {2, "mnuOPDSOABatch", "OPD SOA ( Batch )"},
    {3, "mnuOPDSOABatchDetailed", "Detailed"},
    {3, "mnuOPDSOABatchSummary", "Summary"},
    {2, "mnuProoflist", "Daily Discharges Prooflist"},
    {2, "mnuReceivableDischargesMain", "Receivable Discharges"},
    {3, "mnuReceivableDischargesFortheDay", "Detailed"},
    {3, "mnuReceivableDischargesSummary", "Summary"},
    {2, "mnuOutPatientAccountStatus", "Out-Patient Account Status"},
    {2, "mnuSeparator", "-"},
    {2, "mnuPaymentReport", "Collection Report"},
    {2, "mnuScheduleofDiscountReport", "Schedule of Discount"},
    {2, "mnuSummaryofDiscount", "Summary of Discount"},
    {2, "mnuPromisoryNote", "Promisory Note"},
    {2, "mnuSpecialProcedues", "Special Procedures"},
    {2, "mnuMultipleCompany", "Multiple Company"},
    {2, "mnuRefundVoucher", "Refund Voucher"},
    {2, "mnuMedicareBalances", "Medicare Balances"},
    {2, "mnuCoMakerReport", "Co-Maker"},
    {2, "mnuLumpsum", "AR Collection List"},
    {2, "mnuDischarges", "Total Discharges per Company"},
    {2, "mnuFringeBenefit", "Fringe Benefit"},
    {2, "mnuOtherSeparator", "-"},
    {2, "mnuListOfPostedTransactions", "List of Posted Transactions"},
    {2, "mnuMedicalStaffBenefits", "List of Medical Staff Benefits"},
    {2, "mnuBlocklistedPatients", "List of Blocklisted Patients"},
    {2, "mnuSummaryOfPatientWDiagnosis", "Summary of Patients w/ Diagnosis"},
    {2, "mnuCollectorsArea", "Collector's Assigned Area", kNoIndex, kHidden},
    {2, "mnuExtensionInPatient", "Monthly Extension - In Patient", kNoIndex, kHidden},
    {2, "mnuExtensionOut", "Monthly Extension - Out Patient", kNoIndex, kHidden},
    {2, "mnuPersonalAccountsWithBalances", "Personal Accounts With Balances"},
    {2, "mnuPersonalAccounts5tUp", "Personal Accounts 5,000 and Up"},
    {2, "mnuWQZHCReport", "Hospital Health Care"},
    {2, "mnusep13", "-"},
    {2, "mnuReportComparative", "Comparative Credit and Collection Report", kNoIndex, kHidden},
    {2, "mnuIncomeComp", "Income of All Companies"},
    {3, "mnuIncomeInDetailed", "[Inpatient] Income All Companies"},
    {3, "mnuIncomeInSummary", "[Inpatient] Income All Companies Summary"},
    {3, "mnuIncomeOutSummary", "[Outpatient]Income All Companies"},
    {1, "mnuDoctorReports", "Doctor Reports"},
    {2, "mnuCharges", "Doctors Charges"},
    {3, "mnuOCDetailed", "Detailed"},
    {3, "mnuDoctorsCharges", "Summary"},
    {2, "mnuOutstandingDoctorCharges", "Outstanding Charges"},
    {2, "mnuOC", "Outstanding Charges", kNoIndex, kHidden},
    {2, "mnuPaymentstoDoctor", "Payments to Doctor"},
    {2, "mnuDoctorCommissionLaboratory", "Laboratory", kNoIndex, kHidden},
    {2, "mnuDoctorCommissionPT", "Physical Therapy", kNoIndex, kHidden},
    {2, "mnuDoctorsCommission", "Commission"},
    {3, "mnuDoctorCommissionOthers", "New"},
    {3, "mnuDoctorCommissionReprint", "Reprint"},
    {2, "mnuDisbursement", "Disbursement"},
    {3, "mnuDetails", "Details"},
    {3, "mnuSummary", "Summary"},
    {3, "mnuBank", "Bank Copy"},
    {4, "mnuSupport", "Supporting Copy"},
    {4, "mnuATM", "ATM Diskette"},
    {3, "mnuPosted", "Posted Transactions", kNoIndex, kHidden},
    {2, "mnuLocalPosting", "Post Local Copy (Per Doctor)"},
    {2, "mnuAcct", "Accounting Report"},
    {2, "mnuWTAX", "WithHolding Tax Report"},
    {3, "mnuConso", "Consolidated PF Disbursement"},
    {3, "mnuForm2307", "FORM 2307"},
    {2, "mnuPFPatientLedger", "PF Patient's Ledger", 0},
    {2, "mnuPFPatientLedger", "PF AR Report", 1, kHidden},
    {1, "mnuChargeInterest", "Charge Interest Rate"},
    {1, "mnuAdditionalReport", "Additional Reports", kNoIndex, kHidden, kDisabled},
    {0, "mnuZKP", "&ZKP Reports", kNoIndex, kHidden},
    {1, "mnuReceivableMovement", "Receivable Movement"},
    {1, "mnusep14", "-"},
    {1, "mnuZKPReceivableAging", "Receivable Aging"},
    {1, "mnusep1", "-"},
    {1, "mnuCommission", "Commission Report"},
    {0, "mnuVelkMaintenanceMenu", "&Maintenance"},
    {1, "mnuCompanyInfo", "Company Info"},
    {1, "mnuInquiryOfGuarantor", "Inquiry of Guarantor"},
    {1, "mnuReprintSlip", "Reprint Charge Slip", kNoIndex, kHidden},
    {1, "mnuORCollectionEntry", "OR Collection Entry", kNoIndex, kHidden},
    {1, "mnuReceivablesWNoAccountNumber", "Receivables W/ no Account #", kNoIndex, kHidden},
    {1, "mnuReturnedMedicines", "Returned Medicines", kNoIndex, kHidden},
    {1, "mnuUpdateLumpsumPayment", "Update Lumpsum Payment", kNoIndex, kHidden},
    {1, "mnuBuildFile", "Build File"},
    {2, "mnuBuildCoMaker", "Co Maker"},
    {2, "mnuARInfo", "AR Info"},
    {2, "mnuSectionHeads", "Section Heads"},
    {2, "mnuCollectors", "Collectors"},
    {2, "mnuDoctor", "Doctor"},
    {2, "mnuEmpDept", "Update Employee's Department"},
    {1, "mnuUnpost", "Unpost Posted Disbursement"},
    {1, "mnuUpdateAccount", "Update Chargeslip Account issued in Pharmacy/CSR"},
};

// The toolbar, button 1 to 18 in order. Buttons are addressed by number or by key.
enum class ButtonStyle { Button, Separator, DropDown };

// The style decides which fields count: a separator uses neither key, tip nor picture, and the
// menu entries are read for a drop-down button alone. The entry list does not own its entries but
// refers to an array that lives as long as the constant table.
struct ToolbarRow {
    const char* key;
    ButtonStyle style;
    const char* toolTip;
    const char* picture;  // key of its picture, or "#n" for the n-th picture of the image list
    bool visible = true;
    bool enabled = true;
    std::initializer_list<std::pair<const char*, const char*>> menu = {};  // caption, key
};

// The main window's image list: each picture key of the toolbar with the icon-theme name
// of a picture that says what its button does. The same pictures ship with the program
// under pictures/, for a desktop whose theme lacks one. "#7" is the seventh picture of the
// list, which has no key.
struct ImageListEntry {
    // Need not equal the button's own key: the button "Registration" uses the picture "Register",
    // and "Blocklist" uses "blocklist".
    const char* key;
    const char* themeName;
};

const ImageListEntry kImageList1[] = {
    {"ORDataCorrection", "accessories-text-editor"},
    {"Verification", "emblem-default"},
    {"ChargeSlip", "document-print"},
    {"ConsolidatedAR", "emblem-documents"},
    {"PatientProfile", "user-info"},
    {"blocklist", "changes-prevent"},
    {"#7", "accessories-calculator"},
    {"ManualPosting", "document-new"},
    {"UpdateAccount", "view-refresh"},
    {"Zoning", "go-home"},
    {"PxLedger", "accessories-dictionary"},
    {"CIFile", "edit-find"},
    {"ER", "emblem-urgent"},
    {"Register", "contact-new"},
    {"Transfer", "go-jump"},
};

// The picture of a picture key: the icon theme's, else the one shipped with the program.
// Keys compare exactly.
QIcon toolbarPicture(const QString& key) {
    for (const ImageListEntry& entry : kImageList1) {
        if (key != QLatin1String(entry.key)) continue;
        const QString name = QString::fromLatin1(entry.themeName);
        // A desktop without a theme of its own (a bare X server) looks in the theme the
        // program's dependencies install before giving up on the theme.
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        // The second argument is what fromTheme returns when the theme has no such name. For
        // "CIFile" the theme is asked for "edit-find", and failing that the icon is read from the
        // resource :/pictures/edit-find.png.
        return QIcon::fromTheme(name, QIcon(QStringLiteral(":/pictures/") + name + QStringLiteral(".png")));
    }
    // A key missing from the list gives an empty icon, which leaves the button without a picture
    // instead of failing. As case counts, "Blocklist" would end here while "blocklist" is found.
    return {};
}

// Separators count in the numbering, so "UpdateAccount" is button 10, after the separators 4 and
// 9. The site table addresses "RevTrans" as 17 and "DocDiscRef" as 18, so inserting or removing a
// row before them means changing those numbers as well.
const ToolbarRow kToolbar[] = {
    {"ORDataCorrection", ButtonStyle::Button, "OR Data Correction", "ORDataCorrection"},
    {"Verification", ButtonStyle::Button, "Verification", "Verification"},
    {"ChargeSlip", ButtonStyle::Button, "Charge Slip Reprinting", "ChargeSlip"},
    {"", ButtonStyle::Separator, "", ""},
    {"ConsolidatedAR", ButtonStyle::Button, "Consolidated AR Patients", "ConsolidatedAR"},
    {"PatientProfile", ButtonStyle::DropDown, "Patient's Profile", "PatientProfile", kHidden, true,
     {{"Select", "PatientProfileSelect"}, {"New", "PatientProfileNew"}}},
    {"Blocklist", ButtonStyle::Button, "Blocklist/Revoke Blocklisting", "blocklist"},
    {"ManualPosting", ButtonStyle::DropDown, "Manual Posting", "ManualPosting", kHidden, true,
     {{"Select", "ManualPostingSelect"}, {"New", "ManualPostingNew"}}},
    {"", ButtonStyle::Separator, "", ""},
    {"UpdateAccount", ButtonStyle::Button, "Update Account Number", "UpdateAccount"},
    {"Zoning", ButtonStyle::Button, "Zoning Entry", "Zoning", kHidden, kDisabled},
    {"PxLedger", ButtonStyle::Button, "Patient's Ledger", "PxLedger"},
    {"CIFile", ButtonStyle::Button, "CI File", "CIFile"},
    {"ER", ButtonStyle::Button, "ER Findings", "ER"},
    {"Registration", ButtonStyle::Button, "Manual Posting of Receivables", "Register"},
    {"Transfer", ButtonStyle::Button, "Transfer to Other Account", "Transfer"},
    {"RevTrans", ButtonStyle::Button, "", "#7", kHidden},
    {"DocDiscRef", ButtonStyle::Button, "Doctors Referral Discount", "#7", kHidden},
};

// The site variants, applied in order at load: each row hides or shows its items at the
// sites it names, or at every site but the one it names. Site codes compare exactly.
struct VariantItem {
    const char* name;  // a menu item, or "Toolbar1" for a toolbar button
    // For "Toolbar1" a number is required: left at kNoIndex it matches no button and the entry has
    // no effect.
    int index = kNoIndex;  // the family index of a menu item; the button number on the toolbar
};

struct SiteVariant {
    std::initializer_list<const char*> sites;
    // With several sites listed the row leaves out all of them, not just the first.
    bool otherThan;  // the row applies at every site but these
    bool show;
    std::initializer_list<VariantItem> items;
};

// The order matters where two rows touch the same item, since the later one decides. At "ZKP" the
// second row, meant for every site but "QTN", shows "mnuRental2", and the later "ZKP" row hides it
// again; swapped, the menu would stay visible there.
const SiteVariant kSiteVariants[] = {
    {{"QTN"}, true, false,
     {{"mnuDisbursement"}, {"mnuAcct"}, {"mnuWTAX"}, {"mnuQO"}, {"mnuRental"}, {"mnuQTNAging"},
      {"mnuSummaryofAccts"}, {"mnuPLR"}, {"mnuARCollection"}, {"mnuLocalPosting"}, {"mnuUnpost"}}},
    {{"QTN"}, true, true, {{"mnuAging"}, {"mnuRental2"}}},
    {{"RVW"}, true, false,
     {{"mnuEmployeesReport"}, {"mnuTransaction"}, {"mnuMonthlyCensus"}, {"mnuARVer1"}, {"mnuARVer02"},
      {"mnuAgingDetailed", 3}}},
    {{"ZKP"}, false, false, {{"mnuRental2"}}},
    {{"ZKP"}, false, true, {{"mnuZKP"}, {"Toolbar1", 18}}},
    {{"JLU"}, false, true,
     {{"mnuHospBill"}, {"mnuTransAging"}, {"mnuAllocatedPF"}, {"mnuTransSOA"}, {"mnuHMOLedger"}}},
    {{"TOBEX"}, false, true, {{"mnuIncomeComp"}, {"mnuAgingOld"}, {"mnuSubsidiary"}, {"Toolbar1", 17}}},
    {{"CALOZ"}, false, false,
     {{"HMOAR"}, {"mnuUnTransmittedAccount"}, {"mnuTransSOA"}, {"mnuTransAging"}, {"mnuHMOLedger"}}},
    {{"NWF", "KXRB"}, false, false, {{"mnuUpdateAccount"}, {"mnuFringeBenefit"}}},
    {{"NWF", "KXRB"}, false, true, {{"Toolbar1", 18}}},
    {{"GOZMC"}, false, false,
     {{"mnuProoflist"}, {"mnuLumpsum"}, {"mnuDischarges"}, {"mnuFringeBenefit"}, {"mnuAgingEmployees"},
      {"mnuHospBill"}, {"mnuAllocatedPF"}}},
};

// Looks for the site among the codes of the row and turns the answer round for an otherThan row.
// At "ZKP", the row {"QTN"} with otherThan finds no match and so applies, while the plain row
// {"TOBEX"} finds none and does not. An empty site code matches no listed code, so just the
// otherThan rows apply to it.
bool variantApplies(const SiteVariant& variant, const QString& site) {
    bool named = false;
    for (const char* code : variant.sites)
        if (site == QLatin1String(code)) named = true;
    return variant.otherThan ? !named : named;
}

// Two hooks into the patient search: dock runs from Form_Load, activate at the start of each
// Form_Activate. Either may be empty, and the callers test for that before calling.
struct PatientSearchDock {
    std::function<void()> dock;
    std::function<void()> activate;
};

// A static inside the function is built at the first call, so code that sets the hooks before the
// main window exists, even during the start-up of another source file's statics, finds it ready.
PatientSearchDock& patientSearchDock() {
    static PatientSearchDock hooks;
    return hooks;
}

// The pointer turns null by itself when the window is destroyed, so neither instance nor existing
// can hand out a window that is gone.
QPointer<frmMain>& theMainWindow() {
    static QPointer<frmMain> window;
    return window;
}

}  // namespace

frmMain& frmMain::instance() {
    QPointer<frmMain>& window = theMainWindow();
    // The pointer is set after the constructor has returned. Code that the constructor runs must
    // therefore not call instance, which would start building another window; existing still gives
    // null at that point.
    if (!window) window = new frmMain;
    return *window;
}

// Builds nothing, unlike instance: the result is null before the first call of instance and after
// the window is destroyed, so callers have to check it.
frmMain* frmMain::existing() { return theMainWindow().data(); }

frmMain::frmMain() {
    setObjectName("frmMain");
    setWindowTitle("Patient Accounts Receivable");
    resize(1200, 800);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName("MDIClient");
    setCentralWidget(m_mdiArea);

    // The order is fixed: wireCommands looks up the actions that buildMenus and buildToolbar
    // create, and passes over a name it does not find. Wiring first would leave the commands dead
    // without any error.
    buildMenus();
    buildToolbar();
    wireCommands();
    buildStatusBar();

    // Handed over once the menus, buttons and panels exist, so whoever reaches the window through
    // ui() finds it complete.
    ui().setMainWindow(this);
    ui().setMdiArea(m_mdiArea);

    // A run that ends without the window being closed still writes the exit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A window that was not shown wrote nothing that needs closing, and one already closed has
        // written its exit in closeEvent. This covers the remaining case, a quit while the window
        // is still open.
        if (m_loaded && !m_unloaded) {
            // Set before the call, so that a close arriving while Form_Unload is still running
            // does not write the exit a second time.
            m_unloaded = true;
            Form_Unload();
        }
    });
}

frmMain::~frmMain() = default;

// An item without a family index is keyed by its bare name, an indexed one by the name with the
// number in parentheses: "mnuFiscal" with index 2 becomes "mnuFiscal(2)". Looking up "mnuFiscal"
// alone therefore finds nothing.
QString frmMain::itemKey(const QString& name, int index) {
    return index == kNoIndex ? name : name + '(' + QString::number(index) + ')';
}

void frmMain::buildMenus() {
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a bar
    // shared by the whole desktop.
    menuBar()->setNativeMenuBar(false);
    const int count = int(std::size(kMenuTree));
    std::vector<QMenu*> parents;  // the submenu open at each depth
    for (int i = 0; i < count; ++i) {
        const MenuRow& row = kMenuTree[i];
        // A row has items when the next row lies deeper. "mnuVerification" at level 0 is followed
        // by another level 0 row, so it becomes a plain command on the menu bar; the last row of
        // the table has no successor and is a plain item too.
        const bool hasItems = i + 1 < count && kMenuTree[i + 1].level > row.level;
        // Cutting the list to the row's level drops the submenus that ended above it, so the last
        // one left is the parent. After "mnuFile" and "mnuMasterFile" the list holds both;
        // "mnuConfinement" at level 1 cuts it to "mnuFile" and is added there, then is pushed as
        // the parent of the level 2 rows that follow.
        parents.resize(size_t(row.level));
        QMenu* parent = row.level == 0 ? nullptr : parents.back();

        QAction* item = nullptr;
        if (QLatin1String(row.caption) == QLatin1String("-")) {
            item = new QAction(this);
            item->setSeparator(true);
        } else if (hasItems) {
            auto* submenu = new QMenu(QString::fromUtf8(row.caption), this);
            // A submenu is represented by its menu action, so hiding, disabling and looking up
            // work the same for submenus and plain items.
            item = submenu->menuAction();
            parents.push_back(submenu);
        } else {
            item = new QAction(QString::fromUtf8(row.caption), this);
        }
        item->setObjectName(row.name);
        if (row.index != kNoIndex) item->setProperty("Index", row.index);
        item->setVisible(row.visible);
        item->setEnabled(row.enabled);
        if (parent) parent->addAction(item);
        else menuBar()->addAction(item);
        // A second row with the same name and index would take the place of the first in this map,
        // leaving the first visible in the menu but beyond the reach of wiring and site
        // differences.
        m_menuItems.insert(itemKey(row.name, row.index), item);
    }
    // Exit closes the window, which writes the exit on its way.
    connect(menuItem("mnuExit"), &QAction::triggered, this, &QWidget::close);
    connect(menuItem("mnuUserSettings"), &QAction::triggered, this, [] { ShowUserSettingsEditor(); });
}

namespace {
// A command waiting for the window: RegisterCommand stores it and wireCommands connects it while
// the window is being built. An entry with an index belongs to one item of a menu family and
// carries no toolbar keys.
struct RegisteredCommand {
    QString menuName;
    std::function<void()> handler;
    QStringList toolbarKeys;
    int index = kNoIndex;  // the item of an indexed family, else kNoIndex
};
// A command's handler whose unhandled failure is shown in a message box.
std::function<void()> guardedCommand(std::function<void()> handler) {
    // The wrapper owns its handler, so the connection stays valid after the registered entry
    // changes. Failures derived from std::exception are stopped here, because an exception must
    // not travel out through Qt's signal delivery. That includes the bad_function_call thrown when
    // an empty handler is run.
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
    };
}

// Lives apart from the window, so commands can be registered before it is built. Being built at
// the first call, the list is also there for code that runs during static initialisation.
std::vector<RegisteredCommand>& registeredCommands() {
    static std::vector<RegisteredCommand> commands;
    return commands;
}
}  // namespace

// The commands whose windows and reports exist, on their menu items and toolbar buttons.
void frmMain::wireCommands() {
    wireCommand("mnuBlocklist", mnuBlocklist_Click, "Blocklist");
    wireCommand("mnuConsolidatedPatientsAR", mnuConsolidatedPatientsAR_Click, "ConsolidatedAR");
    wireCommand("mnuCoMakerReport", mnuCoMakerReport_Click);
    wireCommand("mnuBlocklistedPatients", mnuBlocklistedPatients_Click);
    wireCommand("mnuInquiryOfGuarantor", mnuInquiryOfGuarantor_Click);
    wireCommand("mnuReceivablesWNoAccountNumber", mnuReceivablesWNoAccountNumber_Click);
    wireCommand("mnuForm2307", mnuForm2307_Click);
    wireCommand("mnuPatientsLedger", OpenLedgerOfSelectedPatient, "PxLedger");
    wireCommand("mnuPrinterSetup", mnuPrinterSetup_Click);
    SetOpenLedgerHandler(OpenLedgerOfSelectedPatient);
    // The list is read once per window, during construction, and the handlers are copied into the
    // connections. A command registered or replaced after that has no effect on the window already
    // built.
    for (const RegisteredCommand& c : registeredCommands()) {
        // Tested first because the lookup by bare name cannot find an item of a family.
        if (c.index != kNoIndex) {
            wireCommand(c.menuName, c.index, c.handler);
            continue;
        }
        wireCommand(c.menuName, c.handler);
        for (const QString& key : c.toolbarKeys) {
            // The menu name is left empty here since the item was connected just above; passing it
            // again for each key would run the handler once more per key when the item is chosen.
            wireCommand(QString(), c.handler, key);
            // With an empty menu name wireCommand records no pair, so the link that
            // FollowMenuRights needs is added by hand. A toolbar command without a menu item gets
            // none and is left alone by the rights.
            if (!c.menuName.isEmpty()) m_menuTwins.append({key, c.menuName});
        }
    }
}


void frmMain::RegisterCommand(const QString& menuName, std::function<void()> handler, const QStringList& toolbarKeys) {
    // Registering the same menu name with the same keys replaces the handler, so the command does
    // not run twice. The same name with a different list of keys makes a second entry, and
    // choosing the menu item then runs both handlers.
    for (auto& c : registeredCommands())
        if (c.menuName == menuName && c.toolbarKeys == toolbarKeys) {
            c.handler = std::move(handler);
            return;
        }
    registeredCommands().push_back({menuName, std::move(handler), toolbarKeys});
}

void frmMain::RegisterCommand(const QString& menuName, int index, std::function<void()> handler) {
    // Items of one family share their name, so the index is part of the comparison: registering
    // item 2 leaves the handler of item 1 in place.
    for (auto& c : registeredCommands())
        if (c.menuName == menuName && c.index == index) {
            c.handler = std::move(handler);
            return;
        }
    registeredCommands().push_back({menuName, std::move(handler), {}, index});
}

namespace {
// Holds the routine that lays out the aging window, kept as a hook so that this code does not
// depend on that window. It stays empty until SetAgingLayout gives one.
std::function<void()>& agingLayout() {
    static std::function<void()> layout;
    return layout;
}
}  // namespace

void frmMain::SetAgingLayout(std::function<void()> layout) { agingLayout() = std::move(layout); }

void frmMain::InitializefrmAging() {
    // Without a layout the call does nothing. The first pair of parentheses fetches the stored
    // function and the second runs it.
    if (agingLayout()) agingLayout()();
}

void frmMain::wireCommand(const QString& menuName, int index, std::function<void()> handler) {
    // An item missing from the tree is passed over without a message, so a misspelt name shows up
    // as a menu item that does nothing.
    if (QAction* item = menuItem(menuName, index)) connect(item, &QAction::triggered, this, guardedCommand(std::move(handler)));
}

// Either name may be empty, which connects just the other side. The menu item and the button each
// get a copy of the same guarded handler, so a failure is reported the same way from both.
void frmMain::wireCommand(const QString& menuName, std::function<void()> handler, const QString& toolbarKey) {
    const auto guarded = guardedCommand(std::move(handler));
    // Remembers that the button stands for the menu item. FollowMenuRights walks these pairs to
    // give the button the enabled state of its item, and a button without a pair keeps the state
    // it was built with.
    if (!menuName.isEmpty() && !toolbarKey.isEmpty()) m_menuTwins.append({toolbarKey, menuName});
    if (!menuName.isEmpty())
        if (QAction* item = menuItem(menuName)) connect(item, &QAction::triggered, this, guarded);
    if (!toolbarKey.isEmpty()) {
        // A button, or an entry of a button's drop-down menu.
        QAction* button = toolbarButton(toolbarKey);
        // Entries of a drop-down menu are not in the list of buttons but carry their key as object
        // name, so "ManualPostingNew" is found here among the window's children.
        if (!button) button = findChild<QAction*>(toolbarKey);
        if (button) connect(button, &QAction::triggered, this, guarded);
    }
}

void frmMain::mnuPrinterSetup_Click() {
    // Whatever goes wrong with the dialog (no printer, the person cancelling) changes
    // nothing and is not told.
    try {
        ui().printerSetup(nullptr, QStringLiteral("Page Setup"));
    } catch (...) {
    }
}

void frmMain::buildToolbar() {
    Toolbar1 = addToolBar("Toolbar1");
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setIconSize(QSize(24, 24));
    for (const ToolbarRow& row : kToolbar) {
        QAction* button = nullptr;
        if (row.style == ButtonStyle::Separator) {
            // The toolbar creates and adds the separator itself, so it must not go through
            // addAction like the buttons below.
            button = Toolbar1->addSeparator();
        } else {
            // Pictures only: the text is what the button stands for where a text is read
            // out (menus of an overflowing toolbar, accessibility), never shown beside it.
            const QString face = *row.toolTip ? QString::fromUtf8(row.toolTip) : QString::fromUtf8(row.key);
            button = new QAction(toolbarPicture(QString::fromUtf8(row.picture)), face, this);
            button->setObjectName(row.key);
            button->setToolTip(QString::fromUtf8(row.toolTip));
            button->setProperty("Picture", QString::fromUtf8(row.picture));
            if (row.style == ButtonStyle::DropDown) {
                auto* menu = new QMenu(this);
                for (const auto& [caption, key] : row.menu) {
                    QAction* entry = menu->addAction(QString::fromUtf8(caption));
                    // The key as object name is what lets wireCommand and FollowMenuRights find
                    // the entry later through findChild.
                    entry->setObjectName(key);
                }
                button->setMenu(menu);
            }
            Toolbar1->addAction(button);
            // The tool button for an action exists once the action has been added, so this has to
            // follow addAction; earlier, widgetForAction would return null. In this mode the arrow
            // opens the menu while a click on the face triggers the button's own action.
            if (row.style == ButtonStyle::DropDown)
                if (auto* tool = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(button)))
                    tool->setPopupMode(QToolButton::MenuButtonPopup);
        }
        button->setVisible(row.visible);
        button->setEnabled(row.enabled);
        // Separators are appended as well, which keeps the position in this list in step with the
        // button numbers of the table.
        m_toolbarButtons.append(button);
    }
}

namespace {

// The first panel: the user and the server, the server's name elided in its middle when the
// line is wider than the panel, and the whole line on hover.
class UserServerPanel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Draws the frame and the shortened line itself in place of the label's own painting. The
    // label's text stays whole, which keeps the full line available for the tool tip and lets the
    // shortening follow the width at each repaint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect().adjusted(margin() + indent(), margin(), -margin(), -margin());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, frmMain::shownUserServerLine(fontMetrics(), text(), area.width()));
    }
    bool event(QEvent* e) override {
        // Set at the moment the tip is asked for, so it matches the text even after Form_Load has
        // replaced it.
        if (e->type() == QEvent::ToolTip) setToolTip(text());
        return QLabel::event(e);
    }
};

}  // namespace

// Returns the line unchanged when it fits, and otherwise shortens the server's name alone so the
// user stays readable. With a 600 pixel panel, a line of 700 and a head of 250 up to and including
// the label, the name is elided to 350.
QString frmMain::shownUserServerLine(const QFontMetrics& metrics, const QString& line, int width) {
    if (metrics.horizontalAdvance(line) <= width) return line;
    // Must match the label that userServerLine writes, letter for letter and with its trailing
    // space. If the two differ, the search fails and the whole line is elided in the middle, which
    // can cut the user's name.
    static const QString server = QStringLiteral("SERVER NAME: ");
    const qsizetype at = line.indexOf(server);
    if (at < 0) return metrics.elidedText(line, Qt::ElideMiddle, width);
    const QString head = line.left(at + server.size());
    // When the head alone is wider than the panel the remaining width would be negative, so it is
    // held at zero.
    return head + metrics.elidedText(line.mid(head.size()), Qt::ElideMiddle, std::max(0, width - metrics.horizontalAdvance(head)));
}

void frmMain::buildStatusBar() {
    sbStatusBar = statusBar();
    sbStatusBar->setObjectName("sbStatusBar");
    sbStatusBar->setSizeGripEnabled(true);
    const int inch = logicalDpiX();
    // Multiplying before dividing keeps the quarter inch in whole-number arithmetic: at 96 dots
    // per inch, 96 * 25 / 4 is 600, while 25 / 4 worked out first would give 6 and a panel of 576.
    const int widths[3] = {inch * 25 / 4, inch, inch};  // 6.25, 1 and 1 inches
    for (int i = 0; i < 3; ++i) {
        auto* panel = i == 0 ? new UserServerPanel(this) : new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(widths[i]);
        if (i > 0) panel->setAlignment(Qt::AlignCenter);
        sbStatusBar->addWidget(panel);
        m_panels[i] = panel;
    }
    // The date and time panels keep the workstation's clock, as the status bar's own panels do.
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &frmMain::updateClock);
    // The panels show minutes, but ticking every second keeps a change of minute or date from
    // appearing more than about a second late.
    m_clock->start(1000);
    // Fills the panels at once instead of leaving them blank until the first tick. It writes to
    // panels 2 and 3, so it has to come after the loop that creates them.
    updateClock();
}

void frmMain::updateClock() {
    const QDateTime now = vb::Now();
    // No leading zeros, and a twelve-hour clock because of the AP marker: five past two in the
    // afternoon on the seventh of March reads 3/7 with the year, and 2:05 PM.
    m_panels[1]->setText(now.toString("M/d/yyyy"));
    m_panels[2]->setText(now.toString("h:mm AP"));
}

// Finds items without a family index; an unknown name, or the bare name of a family, gives null.
QAction* frmMain::menuItem(const QString& name) const { return m_menuItems.value(name); }

QAction* frmMain::menuItem(const QString& name, int index) const { return m_menuItems.value(itemKey(name, index)); }

QAction* frmMain::toolbarButton(int number) const {
    // Numbers start at 1 and include the separators; anything outside the range, kNoIndex among
    // it, gives null instead of reading past the list.
    return number >= 1 && number <= m_toolbarButtons.size() ? m_toolbarButtons[number - 1] : nullptr;
}

QAction* frmMain::toolbarButton(const QString& key) const {
    // Separators have an empty object name, so without this test an empty key would return the
    // first separator.
    if (key.isEmpty()) return nullptr;
    for (QAction* button : m_toolbarButtons)
        if (button->objectName() == key) return button;
    return nullptr;
}

void frmMain::SetPatientSearchDock(std::function<void()> dock, std::function<void()> activate) {
    // Replaces both hooks together. For dock to run they must be set before the window is first
    // shown or activated, as Form_Load is not repeated; activate is picked up at the next
    // activation even when set later.
    patientSearchDock() = {std::move(dock), std::move(activate)};
}

QLabel* frmMain::statusPanel(int number) const { return number >= 1 && number <= 3 ? m_panels[number - 1] : nullptr; }

// shownUserServerLine searches for the label written here, so the wording of the two has to change
// together.
QString frmMain::userServerLine(const QString& employeeName, const QString& serverName) {
    return "User: " + employeeName + "           SERVER NAME: " + serverName;
}

void frmMain::applySiteVariants() {
    for (const SiteVariant& variant : kSiteVariants) {
        // Site differences build on the state the tables gave at construction, so a row that does
        // not apply leaves its items as they were.
        if (!variantApplies(variant, gClientName)) continue;
        for (const VariantItem& item : variant.items) {
            // The index has two meanings: the button number for "Toolbar1" and the family index
            // for a menu item. {"mnuAgingDetailed", 3} thus reaches the "Fiscal Year" submenu
            // alone, leaving items 1 and 2 untouched.
            QAction* target = QLatin1String(item.name) == QLatin1String("Toolbar1") ? toolbarButton(item.index)
                                                                                     : menuItem(item.name, item.index);
            // A name found in neither place is passed over without a message. Visibility is the
            // only thing changed here; whether an item is enabled is left to the rights.
            if (target) target->setVisible(variant.show);
        }
    }
}

void frmMain::Form_Load() {
    // Set first, so that a show or activation set off by the dock hook below does not start the
    // loading again.
    m_loaded = true;
    // Loading can happen with nobody signed in; the line then shows its labels with empty names.
    statusPanel(1)->setText(gCurrentUser ? userServerLine(gCurrentUser->employeename(), gCurrentUser->ServerName())
                                         : userServerLine(QString(), QString()));
    if (patientSearchDock().dock) patientSearchDock().dock();
    applySiteVariants();
}

void frmMain::Form_Activate() {
    if (patientSearchDock().activate) patientSearchDock().activate();
    // With nobody signed in the menus are disabled rather than left with the rights of an earlier
    // user. The toolbar is brought in line afterwards, because its buttons copy the state of the
    // menu items.
    if (!gCurrentUser) {
        DisableMainMenuRights();
        FollowMenuRights();
        return;
    }
    const QString user = gCurrentUser->employeecode();
    try {
        ApplyMainMenuRights(user, "3");
        // Cleared on success, so that a new failure after a good reading is told again.
        m_rightsFailed = false;
        // Noted after ApplyMainMenuRights has returned without an exception, so it names the user
        // whose rights the menus really carry.
        m_rightsOf = user;
        FollowMenuRights();
    } catch (const std::exception& e) {
        // Another copy holding the data changes no right: the menus keep the rights this user
        // was last read with, and they are read again at the next activation. The clerk
        // learns of the hold from what the action asked, not from this reading again.
        const auto* db = dynamic_cast<const DbError*>(&e);
        // The user has to be the one last read: after a change of user the menus still carry the
        // previous person's rights, and keeping those would give them to the new one. In that case
        // the code goes on and disables the menus.
        if (db && m_rightsOf == user && LockedByAnotherCopy(db->Description())) return;
        // Rights that cannot be read grant nothing. The failure is told once: telling it
        // again at the activation that follows the message would never end.
        m_rightsOf.clear();
        DisableMainMenuRights();
        FollowMenuRights();
        if (!m_rightsFailed) {
            // Set before the box opens, because closing the box activates the window again and
            // brings control back here.
            m_rightsFailed = true;
            ui().MsgBox(ErrorDescription(e));
        }
    }
}

namespace {

// Whether a menu item can be chosen as far as enabling goes: it and every menu above it.
// A hidden item or menu reads as disabled whatever the rights gave it, so only a shown one
// is asked: the toolbar keeps the commands of items hidden at the site or by design.
bool enabledThroughItsMenus(const QAction* item) {
    if (item->isVisible() && !item->isEnabled()) return false;
    // Climbs from the item through each menu that contains it and stops at the menu bar, which is
    // no QMenu. For "mnuPatientsLedger" it asks the item, then "mnuConfinement", then "mnuFile";
    // if any of them is shown but disabled the answer is false. A menu's own action is skipped so
    // that the climb cannot circle back to the same item.
    for (QObject* place : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(place))
            if (menu->menuAction() != item && !enabledThroughItsMenus(menu->menuAction())) return false;
    return true;
}

}  // namespace

// Has to run after each change of the menu rights, since the buttons hold a copy of the state and
// do not follow by themselves. Where a key has several pairs, the last one decides.
void frmMain::FollowMenuRights() {
    for (const auto& [key, menuName] : m_menuTwins) {
        QAction* button = toolbarButton(key);
        if (!button) button = findChild<QAction*>(key);
        const QAction* item = menuItem(menuName);
        // A pair whose button or item does not exist is skipped. Just the enabled state is copied:
        // an item hidden at a site can leave its button visible and usable.
        if (button && item) button->setEnabled(enabledThroughItsMenus(item));
    }
}

namespace {

// At the exit no window holds anything entered: a failure of the data folder's storage says
// what was not written, without the sentence of a window's save.
QString exitFailure(const std::exception& failure) {
    // The shorter sentence is used when the failure comes from the database and a storage cause
    // can be read from its description; everything else falls through to the general description.
    if (const auto* db = dynamic_cast<const DbError*>(&failure))
        if (const QString cause = StorageFailureCause(db->Description()); !cause.isEmpty())
            return QStringLiteral("The program's exit could not be written in the activity log: %1.").arg(cause);
    return ErrorDescription(failure);
}

}  // namespace

void frmMain::Form_Unload() {
    // With nobody signed in there is no name to write the exit under.
    if (!gCurrentUser) return;
    // The user signed in now, then the user of the row written at start-up when a stand-by
    // sign-in has replaced that one: neither row is left open.
    QStringList employees{gEmployeeCode};
    // If A signed in at start-up and B took over later, the list is B, A and both are written.
    // When the codes are equal or the start-up code is empty, one name remains and nothing is
    // written twice.
    if (!gLoginEmployeeCode.isEmpty() && gLoginEmployeeCode != gEmployeeCode) employees << gLoginEmployeeCode;
    QString failure;
    for (const QString& employee : employees) {
        // Each step on its own: a remark that cannot be written must not keep the row open.
        try {
            // The remark goes in before the login row is updated below, and its failure is kept
            // rather than thrown, so that the update and the next employee still get their turn.
            PatientList().Update_LogFile(employee, "Exit program;");
        } catch (const std::exception& e) {
            // The first failure is kept and later ones are dropped, so the clerk gets one message
            // at the exit instead of one per step.
            if (failure.isEmpty()) failure = exitFailure(e);
        }
        // The last chance for remarks another copy's hold kept out: the clerk is told them.
        if (const QString unwritten = PatientList().UnwrittenRemarks(employee); !unwritten.isEmpty() && failure.isEmpty())
            failure = QStringLiteral("The activity log of %1 could not be written: the data is locked by another copy of the "
                                     "program. These remarks are not in it: %2")
                          .arg(employee, unwritten);
        try {
            // The code stands between single quotes in the statement, so a quote within it has to
            // be escaped or it would end the text early.
            SQLConnection()->Execute("Billing..SP_Billing_UserLogin_Update '" + EscapeQuotes(employee) + "'");
        } catch (const std::exception& e) {
            if (failure.isEmpty()) failure = exitFailure(e);
        }
    }
    // Shown after the loop, so that a message waiting for an answer does not hold back the writing
    // for the second employee.
    if (!failure.isEmpty()) ui().MsgBox(failure);
}

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // An activation can arrive before the show has loaded the window, so both places test the
        // flag and whichever comes first does the loading. Form_Activate depends on it having been
        // done.
        if (!m_loaded) Form_Load();
        // Qt handles the activation first and its answer is kept, because Form_Activate may open a
        // message box and should find the activation already dealt with.
        const bool handled = QMainWindow::event(event);
        Form_Activate();
        return handled;
    }
    return QMainWindow::event(event);
}

void frmMain::showEvent(QShowEvent* event) {
    // Loaded before the base class handles the show, so the site's menus and the user line are in
    // place when the window appears.
    if (!m_loaded) Form_Load();
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The same test as in the aboutToQuit handler: whichever of the two comes first writes the
    // exit and the other finds the flag set. Closing a window that was not loaded writes nothing.
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    // Closing cannot be cancelled.
    event->accept();
}

}  // namespace ar
