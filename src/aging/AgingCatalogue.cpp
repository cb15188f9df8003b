/*
 * Turns the aging window's choices into a report file name and a list of values, without opening a
 * report or touching the database. BuildAgingRequest picks the branch by mode and takes the file
 * from detailFile, summaryFile or a fixed name, while BuildSummaryOfAccountsRequest does the same
 * for the summary of accounts and its subreport. The values carry no names, so their order is the
 * contract with each report file.
 */
#include "AgingCatalogue.h"

#include "reports/PeriodReportCatalogue.h"

namespace ar {

namespace {

// The reports receive tick boxes as the texts 1 and 0, not as booleans.
QString flag(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

// The detailed aging's file: RVW keeps one layout whatever the boxes say; the newer layouts
// differ by site and by the fee box; the older ones only by the fee box.
QString detailFile(const AgingChoices& c) {
    // This test must come first, since it overrides both the layout and the fee box. The match is
    // exact, including case.
    if (c.site == QLatin1String("RVW")) return QStringLiteral("AgingWAdd_Ver2.rpt");
    if (c.newFormat) {
        if (c.site == QLatin1String("GOZMC")) return c.withPF ? QStringLiteral("Aging_PF_Ver2.rpt") : QStringLiteral("Aging_Ver2.rpt");
        return c.withPF ? QStringLiteral("Aging_WAdd_Ver2_PFNew.rpt") : QStringLiteral("AgingWAdd_Ver2.rpt");
    }
    return c.withPF ? QStringLiteral("Aging_PF_Transmit.rpt") : QStringLiteral("Aging_Transmit.rpt");
}

// The older summary has one file for both states of the fee box; the state still reaches that
// report through its values.
QString summaryFile(const AgingChoices& c) {
    if (c.site == QLatin1String("RVW")) return QStringLiteral("AgingSummary_Ver2.rpt");
    if (c.newFormat) return c.withPF ? QStringLiteral("AgingSummary_PF_Ver2.rpt") : QStringLiteral("AgingSummary_Ver2.rpt");
    return QStringLiteral("AgingSummary_Transmit.rpt");
}

}  // namespace

QString AgingDayEndText(const QDate& date) { return ReportDateText(date) + QStringLiteral(" 23:59:59.99"); }

// The mode is matched without regard to case. On false the request has already been reset, so the
// caller is left with an empty one, not the previous report.
bool BuildAgingRequest(const AgingChoices& c, AgingRequest& r) {
    const QString mode = c.reportType.toUpper();
    const QString start = ReportDateText(c.start);
    const QString end = ReportDateText(c.end);
    const QString endWithTime = AgingDayEndText(c.end);
    const QString pfBox = flag(c.withPF);
    // The same digit means different things: with the fee box ticked the older layouts get 2 and
    // the newer ones 1, and unticked they get 1 and 0.
    const QString pfCode = c.withPF ? QStringLiteral("2") : QStringLiteral("1");
    // The newer layouts read the box as it is; the older ones their own code.
    const QString pfFlag = c.newFormat ? pfBox : pfCode;
    r = AgingRequest();
    if (mode == kAgingDetail) {
        r.file = detailFile(c);
        r.values = {start, endWithTime, c.address, c.account, c.classCode, pfFlag, flag(c.withCutOff), flag(c.withAddress)};
        r.caption = QStringLiteral("Aging - Detail Report");
        r.groupTree = true;
    } else if (mode == kAgingSummary) {
        r.file = summaryFile(c);
        r.values = {start, endWithTime, c.address, c.account, c.classCode, pfFlag, flag(c.withCutOff), c.employeeCode};
        r.caption = QStringLiteral("Aging - Summary Report");
        r.groupTree = true;
    } else if (mode == kAgingEmployees) {
        // This mode has no older layout, so it passes the box itself and ignores newFormat.
        r.file = c.withPF ? QStringLiteral("Aging_PF_Employee.rpt") : QStringLiteral("Aging_Employee_Ver2.rpt");
        r.values = {start, endWithTime, c.address, c.account, c.classCode, pfBox, flag(c.withCutOff)};
        r.caption = QStringLiteral("Aging - Detail Report");
        r.groupTree = true;
    } else if (mode == kPatientsWithDiagnosis) {
        r.file = QStringLiteral("SummaryOfPatientWithDiagnosis.rpt");
        // This mode and the schedule by age take the plain end date, without the time of day. The
        // balance stays a number while the other values are texts.
        r.values = {start, end, c.address, c.classCode, c.className, c.balance};
        r.caption = c.reportType;
        r.groupTree = false;
    } else if (mode == kScheduleByAge) {
        r.file = QStringLiteral("AgingByYear.rpt");
        r.values = {start, end, c.account, c.classCode, c.address, c.employeeName};
        r.caption = QStringLiteral("Accounts Receivable Schedule - By Aging");
        r.groupTree = true;
    } else {
        return false;
    }
    return true;
}

SummaryOfAccountsRequest BuildSummaryOfAccountsRequest(const SummaryOfAccountsChoices& c) {
    const QString date = ReportDateText(c.reportDate);
    const QString dateWithTime = AgingDayEndText(c.reportDate);
    SummaryOfAccountsRequest r;
    // The payment cut-off is decided first and ignores the company scope and the account.
    if (c.cutOff == CutOffType::Payment) {
        r.file = QStringLiteral("SummaryOfAccountsCompanyBeginBal_withDumpTable.rpt");
        r.values = {c.hospital, c.address, date, c.employeeName, c.employeeCode, dateWithTime};
        r.balanceValues = {date, c.employeeCode, dateWithTime};
        return r;
    }
    if (!c.company) r.file = QStringLiteral("SummaryOfAccounts.rpt");
    else if (c.cutOff == CutOffType::Transaction) r.file = QStringLiteral("SummaryOfAccountsCompany.rpt");
    else r.file = QStringLiteral("SummaryOfAccountsCompanyPFPayment.rpt");
    // With the scope All the account is blanked here, whatever the caller left in it.
    const QString account = c.company ? c.account : QString();
    // The date goes in twice, first and sixth, and again first and last for the subreport.
    // Dropping a repeat would shift the values after it.
    r.values = {date, dateWithTime, account, c.hospital, c.address, date, c.employeeName};
    r.balanceValues = {date, dateWithTime, account, date};
    return r;
}

}  // namespace ar
