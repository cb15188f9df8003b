#include "RegisterReports.h"

#include "frmReportDateEntry.h"
#include "frmReportPeriod.h"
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

}  // namespace

void RegisterReports() {
    for (const PeriodCommand& command : periodCommands()) {
        frmMain::RegisterCommand(command.menu, [command] { OpenPeriodReport(command.reportType(), command.layout, command.modal); });
    }
    RegisterReportDateEntry();
}

}  // namespace ar
