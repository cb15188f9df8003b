#pragma once
// The statement of account's nineteen layouts as one table, the keys that choose them, and
// the ordered value lists that the detail layouts give their report files by position.
#include "platform/vb/Currency.h"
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
    // What the summarized, multiple-company, PHIC and HMO formats add.
    QString attendingDoctor;
    QString creditLineText;     // the credit line as the print command read it; empty when none
    QString admissionRemarks;
    QString preparerName;
    QString employeeCode;       // the signed-in user's
    QString controlNum;
    QString firstCompany;       // the first paying company the ledger handed over
    QString medicareType;
    QString discountName;
};

// The 35-entry list of the confinement-period detail layouts, or the 36-entry list of the
// complete ones (the letter-head flag at 30). Entry 26 is the credit line as a number, every
// other entry text.
QVariantList StatementParameterList(const StatementValues& values, bool complete);
// The two values of the "HospitalBill" and "MedicalFee" subreports: the admission and its
// paying account (never the account box's choice).
QVariantList StatementSubreportList(const StatementValues& values);

// ---------------------------------------------------------------------------------------
// Several paying accounts

// The primary company and companies 1 to 5 with what each covers; a company not given has
// an empty name and an empty amount.
struct StatementCompanies {
    QString primaryName;
    Currency primaryAmount;
    std::array<QString, 5> names;
    std::array<QString, 5> amounts;  // the text of the number each was given
};
struct StatementShares {
    Currency primary;
    std::array<Currency, 5> companies{};
};
// Every account's share with the chosen account's own set to 0. The choice (the account box's
// text) and the names are compared trimmed, so that a name stored with trailing blanks is still
// the one chosen. An HMO charges total above 0 sets the primary share to 0 whatever is chosen
// when `hmoCounts`; `breakdownAccount` stands for an empty choice in the primary's comparison.
StatementShares CompanyShares(const StatementCompanies& companies, const QString& accountChoice, double hmoCharges,
                              bool hmoCounts, const QString& breakdownAccount = {});

// "&Multiple Company Summary": 36 entries, its "HospitalBill" and "MedicalFee" subreports.
QVariantList MultipleCompanySummaryList(const StatementValues& values);
QVariantList MultipleCompanyHospitalBillList(const StatementValues& values);
QVariantList MultipleCompanyMedicalFeeList(const StatementValues& values, const StatementCompanies& companies,
                                           const StatementShares& shares);
// "Multiple Company (by Departmental)": 48 entries.
QVariantList MultipleCompanyDepartmentalList(const StatementValues& values, const StatementCompanies& companies,
                                             const StatementShares& shares);
// "Multiple Company Summary (Tabular)": 38 entries.
QVariantList MultipleCompanyTabularList(const StatementValues& values, const StatementCompanies& companies,
                                        const StatementShares& shares);
// "PHIC Summary ": 26 entries, with the member's address and the footer flag.
QVariantList PHICSummaryList(const StatementValues& values, const QString& memberAddress, const QString& footerFlag);
// "HMO - Detailed": 31 entries, with the account last chosen in the per-item breakdown.
QVariantList HMODetailedList(const StatementValues& values, const StatementCompanies& companies, const StatementShares& shares,
                             const QString& breakdownAccountNum, const QString& breakdownAccountName);

// ---------------------------------------------------------------------------------------
// Summarized formats

enum class SummaryColumnsForm { Summary, Partition, ExecutivePlan };
// The columns statements: 35 entries for the summary and the partition summary, 27 for the
// executive plan. `complete` gives "Y" or "N"; the partition summary is always complete.
QVariantList SummaryColumnsList(const StatementValues& values, SummaryColumnsForm form, bool complete);
// The second HMO's columns statement: 32 entries.
QVariantList SecondHMOColumnsList(const StatementValues& values, const QString& hmoAccountNum, const QString& hmoCompany,
                                  bool complete);
// The block statements: 24 entries; and the four entries of their bill subreports.
QVariantList SummaryBlockList(const StatementValues& values);
QVariantList SummaryBlockBillList(const StatementValues& values);
// The block file for the two check boxes "Hospital Bill" and "Prof. Fee".
QString SummaryBlockFile(bool hospitalBill, bool profFee);

// ---------------------------------------------------------------------------------------
// Statements by department

// "Specific Dept" and "All Dept": 37 entries, the department code (empty for all) and the period.
QVariantList DepartmentStatementList(const StatementValues& values, const QString& departmentCode, const QString& startDate,
                                     const QString& endDate);
// The executive plan by department: 21 entries.
QVariantList DepartmentExecutivePlanList(const StatementValues& values);

}  // namespace ar
