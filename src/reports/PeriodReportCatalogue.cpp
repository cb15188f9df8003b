#include "PeriodReportCatalogue.h"

#include "ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"

namespace ar {

namespace {

using V = PeriodValue;
using P = FilePick;

const std::vector<V> kDiscountValues = {V::Start, V::End, V::All, V::PatientType, V::DiscountScope, V::DiscountCode, V::Company, V::Address};
const std::vector<V> kAccountValues = {V::Start, V::End, V::Address, V::ClassCode, V::AccountCode, V::AccountFlag};
const std::vector<V> kOpdValues = {V::Address, V::TinNo, V::ContactNo, V::Start, V::End};
const std::vector<V> kHospitalValues = {V::Start, V::End, V::Company, V::Address};
const std::vector<V> kDoctorValues = {V::Start, V::End, V::Company, V::Address, V::UserName};

}  // namespace

const std::vector<PeriodReportEntry>& PeriodReportCatalogue() {
    static const std::vector<PeriodReportEntry> entries = {
        {"SCHEDULE OF COLLECTION", "ScheduleOfCollection.rpt", {}, P::None, {V::Start, V::End, V::Address}, "Schedule of Collection", true, false},
        {"SCHEDULE OF DISCOUNT", "ScheduleofDiscounts.rpt", {}, P::None, kDiscountValues, "Schedule of Discounts Report", true, false},
        {"SUMMARY OF DISCOUNT", "SummaryofDiscounts.rpt", {}, P::None, kDiscountValues, "Summary of Discounts Report", false, false},
        {"SUMMARY REPORT - ACCOUNTS RECEIVABLE", "AccountsReceivable_WithPF.rpt", "AccountsReceivable.rpt", P::WithProf, kAccountValues,
         "Summary Report - Accounts Receivable Discharged Patients", true, false},
        {"SUMMARY REPORT - DAILY CHARGES", "Velk_DailyCharges_Summary.rpt", {}, P::None, {V::Start, V::End}, "Summary Report - Accounts Receivable", true, false},
        {"ACCOUNTS RECEIVABLE - BY CLASSIFICATION", "AccountsReceivableByClassification.rpt", {}, P::None, kAccountValues, {}, true, false},
        {"DETAILED OPD SOA", "OPDSOA_BatchDetailed.rpt", {}, P::None, kOpdValues, {}, true, false},
        {"SUMMARIZED OPD SOA", "OPDSOA_BatchSummary.rpt", {}, P::None, kOpdValues, {}, true, false},
        {"RECEIVABLE DISCHARGES", "ReceivableDischarges_CutOff.rpt", "ReceivableDischarges.rpt", P::CutOff, {V::Start, V::End}, {}, false, false},
        {"RECEIVABLE DISCHARGES SUMMARY", "ReceivableDischargesSummaryrpt_CutOff.rpt", "ReceivableDischargesSummaryrpt.rpt", P::CutOff,
         {V::Start, V::End, V::UserName, V::FinanceOfficer}, {}, false, false},
        {"SPECIAL PROCEDURES REPORT", "SpecialProcedures.rpt", {}, P::None, {V::Start, V::End, V::UserName}, {}, false, false},
        {"MULTIPLE COMPANY PATIENTS REPORT", "MultipleCompany.rpt", {}, P::None, {V::Start, V::End, V::UserName}, {}, false, false},
        {"MEDICARE BALANCES REPORT", "MedicareBalances_CutOff.rpt", "MedicareBalances.rpt", P::CutOff, {V::Start, V::End, V::UserName}, {}, false, false},
        {"DOUBTFUL ACCOUNT PAYMENTS", "DoubtfulPayments.rpt", {}, P::None, {V::Start, V::End}, {}, false, false},
        {"BAD DEBT ACCOUNT PAYMENTS", "BadDebtPayments.rpt", {}, P::None, {V::Start, V::End}, {}, false, false},
        {"DOCTORS COMMISSION - LABORATORY", "LabDoctorsCommisionPaid.rpt", {}, P::None, kDoctorValues, {}, false, false},
        {"DOCTORS COMMISSION - PHYSICAL THERAPY", "PTDoctorsCommisionPaid.rpt", {}, P::None, kDoctorValues, {}, false, false},
        {"SCHEDULE - BY YEAR", "ReceivableScheduleDetailed.rpt", "ReceivableSchedule.rpt", P::Detailed,
         {V::Start, V::End, V::Company, V::Address, V::ClassCode, V::AccountCode, V::AccountFlag}, "Schedule of Accounts Receivable - By Year", false, false},
        {"SCHEDULE - BY MONTH(DETAILED)", "ReceivableSchedule_MonthlyDetailed.rpt", {}, P::None, kHospitalValues,
         "Schedule of Accounts Receivable - By Month ( Detailed )", false, false},
        {"SCHEDULE - BY MONTH(SUMMARY)", "ReceivableSchedule_Monthly.rpt", {}, P::None, kHospitalValues,
         "Schedule of Accounts Receivable - By Month ( Summary )", false, false},
        {"PERSONAL ACCOUNTS WITH BALANCES", "MonthlyPersonalAccountsWithBalances.rpt", {}, P::None, {V::Start, V::End, V::Address},
         "Personal Accounts With Balances", true, false},
        {"PERSONAL ACCOUNTS ( 5,000.00 UP)", "MonthlyPersonalAccounts5TUp_CutOff.rpt", "MonthlyPersonalAccounts5TUp.rpt", P::CutOff,
         {V::Start, V::End, V::Address, V::MinimumBalance}, "Individual Accounts With Balances", false, false},
        {"OVERALL STATEMENT OF ACCOUNTS", "OverAllStatementOfAccountAll_CutOff.rpt", "OverAllStatementOfAccountAll.rpt", P::CutOff,
         {V::Empty, V::Start, V::End, V::LetterJ, V::Address, V::UserName}, {}, false, false},
        {"QTN RENTALS", "OPDSOA_AssessDetailedRentals.rpt", "OPDSOA_AssessSummaryRentals.rpt", P::Detailed,
         {V::Address, V::TinNo, V::ContactNo, V::Start, V::End, V::Company, V::FooterDate}, {}, true, false},
        {"FRINGE BENEFIT", "FringeBenefitDetails.rpt", "FringeBenefitSummary.rpt", P::Detailed, kHospitalValues, {}, false, false},
        {"UNALLOCATED LUMPSUM PAYMENTS", "UnAllocatedCashLumpSum.rpt", {}, P::None, kHospitalValues, {}, false, false},
        {"AGING REPORT", "SummaryOfAccountsAgingDetails.rpt", "SummaryOfAccountsAgingSummary.rpt", P::Detailed,
         {V::ReportDate, V::ReportDateEnd, V::Empty, V::Company, V::Address}, {}, true, false},
        {"MONTHLY CENSUS", "MonthlyCensus.rpt", {}, P::None, {V::Start, V::End, V::Address}, "Monthly Census", false, true},
        {"RENTALS", "RentalDetailed.rpt", "RentalSummary.rpt", P::Detailed, kHospitalValues, {}, false, false},
        {"MONTHLY RENTALS", "RentalMonthlyReport.rpt", {}, P::None, kHospitalValues, {}, false, false},
        {"ACCOUNT RECEIVABLE REPORT - SUMMARY", "AccountReceivableReportByBC.rpt", "AccountReceivableReport.rpt", P::ByBusinessClass,
         {V::Start, V::End, V::Company, V::Address, V::Empty}, {}, true, false},
        {"ACCOUNT RECEIVABLE REPORT - SUMMARY (VERSION 2)", "AccountReceivableSummaryVer2.rpt", {}, P::None, kHospitalValues, {}, true, false},
        {"ACCOUNT RECEIVABLE REPORT - DETAILED (VERSION 2)", "AccountReceivableDetailVer2.rpt", {}, P::None, kHospitalValues, {}, true, false},
        {"POSTED TRANSACTION SUMMARY", "DoctorsPostedReferralSummary.rpt", {}, P::None, kHospitalValues, "Doctors Referral Discount Detailed Report", true, false},
        {"POSTED TRANSACTION DETAILED", "DoctorsPostedReferralDetailed.rpt", {}, P::None, kHospitalValues, "Doctors Referral Discount Detailed Report", true, false},
        {"EMPLOYEE DISCOUNT", "Report_EmployeeDiscount.rpt", {}, P::None, kHospitalValues, "Employee Discount", true, false},
        {"SALARY DEDUCTION", "Report_SalaryDeduction.rpt", {}, P::None, kHospitalValues, "Salary Deduction", false, false},
    };
    return entries;
}

const PeriodReportEntry* FindPeriodReport(const QString& reportType) {
    const QString key = reportType.toUpper();
    for (const PeriodReportEntry& entry : PeriodReportCatalogue())
        if (entry.key == key) return &entry;
    return nullptr;
}

QString ReportDateText(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

namespace {

bool picksFirst(FilePick pick, const PeriodChoices& c) {
    switch (pick) {
    case FilePick::None: return true;
    case FilePick::WithProf: return c.withProf;
    case FilePick::CutOff: return c.cutOff;
    case FilePick::Detailed: return c.detailed;
    case FilePick::ByBusinessClass: return c.byBusinessClass;
    }
    return true;
}

QVariant valueOf(PeriodValue value, const PeriodChoices& c) {
    switch (value) {
    case V::Start: return ReportDateText(c.start);
    case V::End: return ReportDateText(c.end);
    case V::ReportDate: return ReportDateText(c.end);
    case V::ReportDateEnd: return ReportDateText(c.end) + " 23:59:59.99";
    case V::Company: return gCompany;
    case V::Address: return gAddress1;
    case V::TinNo: return gTinNo;
    case V::ContactNo: return gContactNo;
    case V::FinanceOfficer: return gFinanceOfficer;
    case V::UserName: return c.userName;
    case V::ClassCode: return c.classCode;
    case V::AccountCode: return c.accountCode;
    case V::AccountFlag: return QVariant::fromValue<qint16>(c.accountFlag);
    case V::Empty: return QString();
    case V::All: return QStringLiteral("[ALL]");
    case V::LetterJ: return QStringLiteral("J");
    case V::PatientType: return c.inPatient ? QStringLiteral("I") : QStringLiteral("O");
    case V::DiscountScope: return c.allDiscounts ? QStringLiteral("0") : QStringLiteral("1");
    case V::DiscountCode: return c.discountText.left(2).toUpper();
    case V::MinimumBalance: return TypedFigure(c.amountText);
    case V::FooterDate: return QDateTime(c.footer, QTime(0, 0));
    }
    return {};
}

}  // namespace

PeriodReportRequest BuildPeriodReportRequest(const PeriodReportEntry& entry, const PeriodChoices& choices) {
    PeriodReportRequest request;
    request.file = entry.otherFile.isEmpty() || picksFirst(entry.pick, choices) ? entry.file : entry.otherFile;
    for (PeriodValue value : entry.values) request.values << valueOf(value, choices);
    request.caption = entry.caption.isEmpty() ? choices.reportType : entry.caption;
    request.groupTree = entry.groupTree;
    request.closesWindow = entry.closesWindow;
    return request;
}

}  // namespace ar
