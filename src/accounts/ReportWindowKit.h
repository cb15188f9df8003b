#pragma once
// What the report option windows share: the code box with its name box and the look-up
// that fills both, the check of a report period, a month's first and last day, the one
// guard around a run, the export offer of the windows that export straight after opening
// their report, and the leading amount of an amount box.
#include "shell/ReportOutput.h"

#include <QDate>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace ar {

class FocusLeaveChecks;

// When a typed code is taken as it stands, without a look-up.
enum class NumericCode {
    WholeText,      // the whole text reads as a number
    None,           // never: every code is looked up
    LeadingDigits,  // five characters or more whose first six read as a number
};

// Which look-up of the billing component's search object fills the pair.
enum class CodeLookUp { Company, BusinessClass, SectionHead };

// A code box, the locked box of its name, the look-up and its rules. A look-up that finds
// nothing empties both boxes and shows `notFoundMessage` (critical icon) unless it is empty.
struct CodeNamePair {
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    CodeLookUp lookUp = CodeLookUp::Company;
    NumericCode numeric = NumericCode::WholeText;
    QString notFoundMessage;
    // The section head's title of the last section-head look-up, for windows that print it.
    QString* title = nullptr;
    // Whether the find button raises the program-wide find request (gSearchRequested).
    bool findRaisesRequest = false;
};

inline const QString kAccountCodeMissing = QStringLiteral("Account Code does not exist...");
inline const QString kBusinessCodeMissing = QStringLiteral("Business Code does not exist...");

// Whether the text is taken as a code without a look-up under the rule.
bool IsCodeAsTyped(const QString& text, NumericCode rule);

// The check run when the focus leaves the code box: a code taken as typed empties the name
// box (no name found for an earlier code stays beside it); otherwise the look-up runs with
// the trimmed text and fills both boxes, or empties both and fails.
bool CheckCodeNamePair(const CodeNamePair& pair);

// Puts the pair's check on the window's focus-leave checks (which keep the focus in the code
// box when it fails) and lets the find button send the focus through the code box, so that
// the look-up runs at once.
void WireCodeNamePair(FocusLeaveChecks& checks, const CodeNamePair& pair, QPushButton* findButton);

// A date as the "yyyy/mm/dd" text the windows compare periods by.
QString PeriodText(const QDate& date);
// Whether a period is in order: start not after end and, when asked, end not after today
// (the workstation's date).
bool PeriodInOrder(const QDate& start, const QDate& end, bool endNotAfterToday);
// The same, saying "Invalid Report Period..." (no icon, the application's title) when not.
bool CheckReportPeriod(const QDate& start, const QDate& end, bool endNotAfterToday = true);

// The first and the last day of the month of `date`.
QDate MonthFirstDay(const QDate& date);
QDate MonthLastDay(const QDate& date);

// Runs a report window's run under the hourglass. A failure the run does not handle ends
// it: the pointer comes back as it was, the failure's text is shown with the critical icon,
// and the window is left as the run found it. Answers whether the run completed.
bool RunGuarded(const std::function<void()>& run);

// The export offer of windows that export the report they just opened (information icon, no
// title, Excel 5.0); answers the file written, or empty text on No.
QString OfferDirectExport(const QString& reportFile);

// The amount an amount box holds: the number its text begins with (blanks before it
// skipped, thousands separators read as such: "5,000.00" gives 5000), 0 when it begins
// with none.
double LeadingAmount(const QString& text);

}  // namespace ar
