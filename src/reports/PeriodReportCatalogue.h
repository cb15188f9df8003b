#pragma once
// What OK of the period report window produces for each report type: the report file (or two
// files and the choice of the window that picks one), the values passed in order with their
// kinds, the viewer caption, the group tree, and whether the window closes before the
// preview. One table; the window looks the upper-cased report type up in it, in order.
#include <QDate>
#include <QString>
#include <QVariantList>

#include <vector>

namespace ar {

// The choice of the window that picks between an entry's two files: ticked or selected takes
// the first file, otherwise the second.
enum class FilePick { None, WithProf, CutOff, Detailed, ByBusinessClass };

// A value an entry passes.
enum class PeriodValue {
    Start,           // start date, "mm/dd/yyyy" text
    End,             // end date, "mm/dd/yyyy" text
    ReportDate,      // the end picker's date as text: the single date of the aging report
    ReportDateEnd,   // the same followed by " 23:59:59.99"
    Company,         // gCompany
    Address,         // gAddress1
    TinNo,           // gTinNo
    ContactNo,       // gContactNo
    FinanceOfficer,  // gFinanceOfficer
    UserName,        // the signed-in user's name
    ClassCode,       // text
    AccountCode,     // text
    AccountFlag,     // 16-bit number
    Empty,           // an empty text
    All,             // "[ALL]"
    LetterJ,         // "J"
    PatientType,     // "I" for in-patients, else "O"
    DiscountScope,   // "0" for all discounts, else "1"
    DiscountCode,    // the discount type's first two characters, upper-cased
    MinimumBalance,  // the amount box's leading number (double)
    FooterDate,      // the footer picker's date as a date value
};

struct PeriodReportEntry {
    QString key;        // the upper-cased report type
    QString file;       // "<Name>.rpt", the first file when two
    QString otherFile;  // the second file, or empty
    FilePick pick;
    std::vector<PeriodValue> values;
    QString caption;    // empty: the report type as the command passed it
    bool groupTree;
    bool closesWindow;
};

// The thirty-seven report entries, in the order the window compares them.
const std::vector<PeriodReportEntry>& PeriodReportCatalogue();
// The first entry whose key equals the upper-cased report type (not trimmed), or null.
const PeriodReportEntry* FindPeriodReport(const QString& reportType);

// The two report types that are runs of their own rather than entries.
inline const QString kQtnProoflistType = QStringLiteral("RECEIVABLE DISCHARGES - QTN");
inline const QString kTransferType = QStringLiteral("TRANSFER OLD TRANSACTIONS");

// What the window holds when OK is pressed.
struct PeriodChoices {
    QString reportType;
    QDate start, end, footer;
    bool withProf = false, cutOff = false, detailed = false, byBusinessClass = false;
    bool inPatient = true, allDiscounts = true;
    QString discountText;
    QString amountText;
    QString accountCode, classCode;
    qint16 accountFlag = 1;
    QString userName;
};

// One report request: the file (without the report folder), the values, how it is shown.
struct PeriodReportRequest {
    QString file;
    QVariantList values;
    QString caption;
    bool groupTree = false;
    bool closesWindow = false;
};

PeriodReportRequest BuildPeriodReportRequest(const PeriodReportEntry& entry, const PeriodChoices& choices);

// A date as the report windows pass it: "mm/dd/yyyy".
QString ReportDateText(const QDate& date);

}  // namespace ar
