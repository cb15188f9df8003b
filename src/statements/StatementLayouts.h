#pragma once
// The statement of account's nineteen layouts as one table, the keys that choose them, and
// the ordered value lists that the detail layouts give their report files by position.
#include <QString>
#include <QVariantList>

#include <array>

namespace ar {

enum class StatementGroup { Confinement, Complete };

// How a layout is produced: the detail layouts open one report file with a value list of
// their own; the others hand their work to the summarized, multiple-company, PHIC and HMO
// formats.
enum class StatementLayoutKind {
    Detail,
    Summary,
    ExecutivePlan,
    PHICPackage,
    MultipleCompanySummary,
    MultipleCompanyDepartmental,
    MultipleCompanyTabular,
    PHICSummary,
    HMODetailed,
};

struct StatementLayout {
    int index;
    const char* buttonCaption;  // the option button's text, key label included
    StatementGroup group;
    StatementLayoutKind kind;
    bool complete;              // from confinement to the receivable
    const char* reportFile;     // "\Name.rpt" after the report folder; empty when the format builds its own
    const char* visitReportFile;  // the out-patient visit's file; empty: the same as reportFile
    int listSize;               // 35 or 36 for a detail layout, 0 otherwise
    bool detailSubreports;      // "HospitalBill" and "MedicalFee" with the detail subreport list
    bool groupTree;             // the viewer shows its group tree
};

inline constexpr int kStatementLayoutCount = 19;
extern const std::array<StatementLayout, kStatementLayoutCount> kStatementLayouts;

// The report file of a layout for the admission number: the report folder followed by the
// layout's file, its out-patient twin for a number that is not numeric when it has one.
QString StatementReportFile(const StatementLayout& layout, const QString& reportFolder, const QString& admissionNumber);

// A key of the window that chooses a layout: a function key alone, or one of the shortcuts of
// the hidden "SOA Options" menu.
struct StatementKey {
    int key;                // Qt::Key
    bool control;           // with Ctrl
    int option;             // the layout chosen
    const char* menuItem;   // the hidden menu's item; null for a plain function key
    const char* menuCaption;
};
extern const std::array<StatementKey, 24> kStatementKeys;
// The layout a key chooses, or -1.
int StatementKeyOption(int key, bool control);

// What the window gives the statement's value list.
struct StatementValues {
    QString admissionNumber;
    QString hospNum;
    QString accountChoice;      // the text of the account box
    QString payingAccountNum;
    QString payingAccountName;
    QString hospitalAddress;
    QString patientName;
    QString patientAddress;
    QString admissionDate, dischargeDate, billingDate;
    QString admissionTime, dischargeTime, billingTime;
    QString room;
    QString roomRate;
    QString userName;           // the signed-in user
    QString tinNo;
    QString contactNo;
    double creditLine = 0;
    QString patientAge;
    QString letterHead;         // "Y" or "N"
    std::array<QString, 15> footers;  // untrimmed
};

// The 35-entry list of the confinement-period detail layouts, or the 36-entry list of the
// complete ones (the letter-head flag at 30). Entry 26 is the credit line as a number, every
// other entry text.
QVariantList StatementParameterList(const StatementValues& values, bool complete);
// The two values of the "HospitalBill" and "MedicalFee" subreports: the admission and its
// paying account (never the account box's choice).
QVariantList StatementSubreportList(const StatementValues& values);

}  // namespace ar
