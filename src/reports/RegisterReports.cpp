#include "RegisterReports.h"

#include "frmAdditionalReports.h"
#include "frmIncomeReportDate.h"
#include "frmMonthlySummaryOfAR.h"
#include "frmOPDCharges.h"
#include "frmRepPeriod.h"
#include "frmPaymentSummary.h"
#include "frmReportDate.h"
#include "frmReportDateEntry.h"
#include "frmReportMonth.h"
#include "frmReportPeriod.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ar {

namespace {

using Layout = std::function<void(frmReportPeriod&)>;

// The window widened so that the right-hand panel shows.
const Layout kWide = [](frmReportPeriod& w) { w.SetWindowWidth(9315); };
const Layout kDiscounts = [](frmReportPeriod& w) {
    w.SetWindowWidth(9210);
    w.chkWithProf->setVisible(false);
    w.Frame1->setVisible(false);
    w.fraBC->setVisible(false);
    w.fraPatientType->setVisible(true);
    w.FraDiscount->setVisible(true);
};

struct PeriodCommand {
    QString menu;
    std::function<QString()> reportType;
    Layout layout;
    bool modal;
};

std::function<QString()> type(const char* text) {
    return [t = QString::fromLatin1(text)] { return t; };
}

const QList<PeriodCommand>& periodCommands() {
    static const QList<PeriodCommand> commands = {
        {"mnuAccountsReceivableSummary", type("Summary Report - Accounts Receivable"), kWide, true},
        {"mnuAccountsReceivableByClassification", type("Accounts Receivable - By Classification"), nullptr, true},
        {"mnuARVer1Summary", type("Account Receivable Report - Summary"), [](frmReportPeriod& w) { w.chkBC->setVisible(true); }, true},
        {"mnuARVer2Summary", type("Account Receivable Report - Summary (Version 2)"), nullptr, true},
        {"mnuARVer2Detailed", type("Account Receivable Report - Detailed (Version 2)"), nullptr, true},
        {"mnuAgingSchedulebyYear", type("Schedule - By Year"),
         [](frmReportPeriod& w) {
             w.SetWindowWidth(9210);
             w.chkWithProf->setVisible(false);
             w.fraRentals->setVisible(true);
         },
         true},
        {"mnuAgingScheduleByMonthDetailed", type("Schedule - By Month(Detailed)"), nullptr, true},
        {"mnuAgingScheduleByMonthSummarized", type("Schedule - By Month(Summary)"), nullptr, true},
        {"mnuDoubtfulAccountPayments", type("Doubtful Account Payments"), nullptr, true},
        {"mnuBadDebtAccountpayments", type("Bad Debt Account Payments"), nullptr, true},
        {"mnuScheduleOfCollections", type("Schedule of Collection"), nullptr, true},
        {"mnuOverallSOAPersonal", type("Overall Statement of Accounts"), nullptr, true},
        {"mnuQTNAging", type("Aging Report"),
         [](frmReportPeriod& w) {
             w.Label1[0]->setVisible(false);
             w.dtpPeriod[0]->setVisible(false);
             w.Label1[1]->setText(QStringLiteral("REPORT DATE"));
             w.fraRentals->setVisible(true);
         },
         true},
        {"mnuMonthlyCensus", type("Monthly Census"), nullptr, true},
        {"mnuOPDSOABatchDetailed", type("Detailed OPD SOA"), nullptr, false},
        {"mnuOPDSOABatchSummary", type("Summarized OPD SOA"), nullptr, false},
        {"mnuProoflist",
         [] { return gClientName == QLatin1String("QTN") ? QStringLiteral("Receivable Discharges - QTN") : QStringLiteral("Receivable Discharges"); },
         [](frmReportPeriod& w) { w.chkCutOff->setVisible(false); }, false},
        {"mnuReceivableDischargesFortheDay", type("Receivable Discharges"), nullptr, true},
        {"mnuReceivableDischargesSummary", type("Receivable Discharges Summary"), nullptr, false},
        {"mnuScheduleofDiscountReport", type("Schedule of Discount"), kDiscounts, true},
        {"mnuSummaryofDiscount", type("Summary of Discount"), kDiscounts, false},
        {"mnuSpecialProcedues", type("Special Procedures Report"), nullptr, false},
        {"mnuMultipleCompany", type("Multiple Company Patients Report"), nullptr, true},
        {"mnuMedicareBalances", type("Medicare Balances Report"), nullptr, true},
        {"mnuLumpsum", type("UnAllocated Lumpsum Payments"), nullptr, true},
        {"mnuFringeBenefit", type("Fringe Benefit"),
         [](frmReportPeriod& w) {
             w.fraRentals->setVisible(true);
             w.fraFooter->setVisible(false);
         },
         false},
        {"mnuPersonalAccountsWithBalances", type("Personal Accounts With Balances"), nullptr, true},
        {"mnuPersonalAccounts5tUp", type("Personal Accounts ( 5,000.00 Up)"),
         [](frmReportPeriod& w) {
             w.lblAmount->setVisible(true);
             w.txtAmount->setVisible(true);
             w.setWindowTitle(QStringLiteral("INDIVIDUAL ACCOUNTS"));
         },
         true},
        {"mnuDoctorCommissionLaboratory", type("Doctors Commission - Laboratory"), nullptr, true},
        {"mnuDoctorCommissionPT", type("Doctors Commission - Physical Therapy"), nullptr, true},
        {"mnuRentals", type("QTN Rentals"),
         [](frmReportPeriod& w) {
             w.fraRentals->setVisible(true);
             w.fraFooter->setVisible(true);
         },
         false},
        {"mnuRentalReport", type("Rentals"), [](frmReportPeriod& w) { w.fraRentals->setVisible(true); }, false},
        {"mnuMonthlyRental", type("Monthly Rentals"), [](frmReportPeriod& w) { w.fraRentals->setVisible(false); }, false},
    };
    return commands;
}

// The commands of the date window: the report type, the caption of its date label (empty:
// as designed) and whether the command waits for the window.
struct DateCommand {
    QString menu;
    QString reportType;
    QString dateCaption;
    bool modal;
};

const QList<DateCommand>& dateCommands() {
    static const QList<DateCommand> commands = {
        {"mnuAssess", "Assess Rentals", "Report Date", false},
        {"mnuAssess2", "Assess Rentals", "Report Date", false},
        {"mnuQAPart1", "QA PART 1", "Report Period", true},
        {"mnuQAPart2", "QA PART 2", "Report Period", true},
        {"mnuCompanyAging", "QA AGING", "Report Period", true},
        {"mnuPaymentSummaryReport", "Payment Summary Report", "", true},
        {"mnuDailyColectionReport", "Daily Collection Report", "", true},
        {"mnuBreakdownOfDailyCollection", "Breakdown of Daily Collection", "", true},
        {"mnuBreakdownAnalysis", "Breakdown Analysis", "", true},
    };
    return commands;
}

struct MonthCommand {
    QString menu;
    QString reportType;
    bool modal;
};

const QList<MonthCommand>& monthCommands() {
    static const QList<MonthCommand> commands = {
        {"mnuDischarges", "Total Discharges per Company", false},
        {"mnuExtensionInPatient", "Summary of Monthly Extension - In Patient", false},
        {"mnuExtensionOut", "Summary of Monthly Extension - Out Patient", false},
        {"mnuPerformanceCollectionReport", "Monthly Performance Collection Report", true},
    };
    return commands;
}

const QList<MonthCommand>& collectionCommands() {
    static const QList<MonthCommand> commands = {
        {"mnuOverCollectionDetail", "Over All Collection Report", false},
        {"mnuOverCollectionSummary", "Over All Collection Summary Report", false},
        {"mnuOverCollectionByYear", "Over All Collection By Year", false},
        {"mnuOverCollectionByMonth", "Over All Collection By Month", false},
        {"mnuPaymentReport", "Payment Summary Report", true},
    };
    return commands;
}

// The fiscal-year reports: the month window showing a full date, the workstation's.
void openFiscal(const QString& reportType, bool withPF) {
    OpenMonthReport(reportType,
                    [withPF](frmReportMonth& w) {
                        w.Label1->setText(QStringLiteral("Ending Date"));
                        w.dtpReportDate->setDate(vb::Date());
                        w.dtpReportDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
                        w.chkCutOff->setVisible(true);
                        if (withPF) w.chkPF->setVisible(true);
                    },
                    true);
}

// The commands of the date-range entry window: its report type and form type; the two
// transmittal aging commands show the cut-off box.
struct DateEntryCommand {
    QString menu;
    QString reportType;
    qint16 formType;
    bool withCutOff;
};

const QList<DateEntryCommand>& dateEntryCommands() {
    static const QList<DateEntryCommand> commands = {
        {"mnuAgingTransmittal", "TRANSMITTAL AGING", 1, true},
        {"mnuTransAgingDetailed", "TRANSMITTAL AGING - DETAILED", 1, true},
        {"mnuTransSOASummary", "TRANSMITTED SOA - SUMMARY", 1, false},
        {"mnuTransSOADetailed", "TRANSMITTED SOA - DETAILED", 1, false},
        {"mnuHMOLedger", "HMO LEDGER", 1, false},
        {"mnuHBPayments", "ALLOCATED HOSPITAL BILL PAYMENTS", 1, false},
        {"mnuHBPaymentsDetailed", "ALLOCATED HOSPITAL BILL PAYMENTS - DETAILED", 1, false},
        {"mnuPLR", "PLR REPORT", 6, false},
    };
    return commands;
}

const QList<std::pair<QString, QString>>& incomeCommands() {
    static const QList<std::pair<QString, QString>> commands = {
        {"mnuIncomeInDetailed", "1"},
        {"mnuIncomeInSummary", "2"},
        {"mnuIncomeOutSummary", "3"},
    };
    return commands;
}

void titled(frmOPDCharges& w, const QString& title) {
    w.lblTitle->setText(title);
    w.lblSTitle->setText(title);
}

}  // namespace

void OpenDailyCharges() {
    OpenOPDCharges(QStringLiteral("CHARGES"), [](frmOPDCharges& w) {
        w.fraPatientType->setVisible(true);
        titled(w, QStringLiteral("Daily Charges"));
    });
}

void OpenOutPatientAccountStatus() {
    OpenOPDCharges(QStringLiteral("Out-Patient Account Status"), [](frmOPDCharges& w) {
        w.LayOutForAccountStatus();
        titled(w, QStringLiteral("Out-Patient Account Status"));
    });
}

void OpenReceivableReportDetailed() {
    OpenOPDCharges(QStringLiteral("ACCOUNT RECEIVABLE REPORT - DETAILED"), [](frmOPDCharges& w) {
        w.fraPatientType->setVisible(false);
        titled(w, QStringLiteral("Account Receivable Report - Detailed"));
        // Ticked as a click, so that the window turns to the business-class mode.
        w.chkBC->click();
        w.chkBC->setEnabled(false);
        w.chkNewFormat->setVisible(false);
    });
}

void OpenDateReport(const QString& reportType, const QString& dateCaption, bool modal) {
    frmReportDate& window = frmReportDate::instance();
    if (!ui().PrepareShared(&window, modal)) return;
    if (!dateCaption.isEmpty()) window.Label1[0]->setText(dateCaption);
    window.ReportType = reportType;
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

void OpenComparativeReport() {
    OpenMonthReport(QStringLiteral("Comparative Credit and Collection Report"), nullptr, true);
    const QString start = frmReportMonth::instance().StartDate();
    if (!vb::IsDate(start)) ui().MsgBox(start, vbOKOnly);
}

void OpenMonthlySummaryOfAR() {
    frmMonthlySummaryOfAR& window = frmMonthlySummaryOfAR::instance();
    window.Load();
    window.Label1[2]->setVisible(true);
    window.Label1[3]->setVisible(true);
    window.dtpPeriod[0]->setVisible(true);
    window.dtpPeriod[1]->setVisible(true);
    window.SetReportType(QStringLiteral("Monthly Summary of AR"));
    ui().showModal(&window);
}

void OpenListOfZeroAccounts() { OpenDateReport(QStringLiteral("List of Zero Accounts (For Purging)"), QString(), true); }

void RegisterReports() {
    for (const PeriodCommand& command : periodCommands()) {
        frmMain::RegisterCommand(command.menu, [command] { OpenPeriodReport(command.reportType(), command.layout, command.modal); });
    }
    for (const DateCommand& command : dateCommands())
        frmMain::RegisterCommand(command.menu, [command] { OpenDateReport(command.reportType, command.dateCaption, command.modal); });
    for (const MonthCommand& command : monthCommands())
        frmMain::RegisterCommand(command.menu, [command] { OpenMonthReport(command.reportType, nullptr, command.modal); });
    for (const MonthCommand& command : collectionCommands())
        frmMain::RegisterCommand(command.menu, [command] { OpenPaymentSummary(command.reportType, command.modal); });
    frmMain::RegisterCommand(QStringLiteral("mnuFiscal"), 1, [] { openFiscal(QStringLiteral("YEAR-END COMPARATIVE REPORT"), true); });
    frmMain::RegisterCommand(QStringLiteral("mnuFiscal"), 2, [] { openFiscal(QStringLiteral("FISCAL AGING REPORT - BREAKDOWN"), false); });
    frmMain::RegisterCommand(QStringLiteral("mnuReportComparative"), [] { OpenComparativeReport(); });
    frmMain::RegisterCommand(QStringLiteral("mnuMonthlySummaryOfUnpaidBills"), [] { OpenMonthlySummaryOfAR(); });
    for (const DateEntryCommand& command : dateEntryCommands())
        frmMain::RegisterCommand(command.menu, [command] { OpenDateEntryReport(command.reportType, command.formType, command.withCutOff); });
    for (const auto& [menu, type] : incomeCommands())
        frmMain::RegisterCommand(menu, [type] { OpenIncomeReport(type, false); });
    frmMain::RegisterCommand(QString(), [] { OpenRevenueTransactions(); }, {QStringLiteral("RevTrans")});
    frmMain::RegisterCommand(QStringLiteral("mnuOPDCharges"), [] { OpenDailyCharges(); });
    frmMain::RegisterCommand(QStringLiteral("mnuOutPatientAccountStatus"), [] { OpenOutPatientAccountStatus(); });
    frmMain::RegisterCommand(QStringLiteral("mnuARVer1Detailed"), [] { OpenReceivableReportDetailed(); });
    frmMain::RegisterCommand(QStringLiteral("mnuAdditionalReport"), [] { OpenAdditionalReports(); });
    RegisterReportDateEntry();
}

}  // namespace ar
