#pragma once
// Which report file the aging window opens for its mode, site and option boxes, and the
// values it passes in the order of the file's parameter fields.
#include <QDate>
#include <QString>
#include <QVariantList>

namespace ar {

// The modes of the aging window, as the window compares its report type (upper-cased).
inline const QString kAgingDetail = QStringLiteral("AGING - DETAIL REPORT");
inline const QString kAgingSummary = QStringLiteral("AGING - SUMMARY REPORT");
inline const QString kAgingEmployees = QStringLiteral("AGING - EMPLOYEES");
inline const QString kScheduleByAge = QStringLiteral("RECEIVABLE SCHEDULE BY AGE");
inline const QString kPatientsWithDiagnosis = QStringLiteral("SUMMARY OF PATIENTS WITH DIAGNOSIS");
inline const QString kSummaryOfAccounts = QStringLiteral("SUMMARY OF ACCOUNTS");

// What the window holds when it runs an aging mode.
struct AgingChoices {
    QString reportType;  // as given; the mode is its upper-cased text
    QString site;        // gClientName
    bool newFormat = true;
    bool withAddress = false;
    bool withCutOff = false;
    bool withPF = false;
    QDate start;
    QDate end;
    QString account;    // trimmed, empty unless "Company" is chosen
    QString classCode;  // trimmed, empty unless "Class" is chosen
    QString className;  // trimmed
    double balance = 0;  // the minimum balance of the diagnosis report
    QString address;     // gAddress1
    QString employeeCode;
    QString employeeName;
};

struct AgingRequest {
    QString file;  // the report file's name without folder, "AgingWAdd_Ver2.rpt"
    QVariantList values;
    QString caption;
    bool groupTree = false;
};

// The request of an aging mode; false for a mode the catalogue does not hold (the summary
// of accounts has a run of its own).
bool BuildAgingRequest(const AgingChoices& choices, AgingRequest& request);

// What the summary of accounts holds when it runs.
enum class CutOffType { Transaction, Payment, None };

struct SummaryOfAccountsChoices {
    CutOffType cutOff = CutOffType::None;
    bool company = false;  // the scope "Company" (else "All")
    QDate reportDate;
    QString account;  // trimmed, empty with "All"
    QString hospital;  // gCompany
    QString address;   // gAddress1
    QString employeeCode;
    QString employeeName;
};

struct SummaryOfAccountsRequest {
    QString file;
    QVariantList values;
    QVariantList balanceValues;  // of the subreport "Balance"
};

SummaryOfAccountsRequest BuildSummaryOfAccountsRequest(const SummaryOfAccountsChoices& choices);

// The end of a day as the aging reports take it: "mm/dd/yyyy 23:59:59.99".
QString AgingDayEndText(const QDate& date);

}  // namespace ar
