#pragma once
// What the report option windows share: the code box with its name box and the look-up
// that fills both, the check of a report period, a month's first and last day, the one
// guard around a run, the export offer of the windows that export straight after opening
// their report, and the leading amount of an amount box.
#include "billing/CodePairCheck.h"
#include "shell/DatePicker.h"
#include "shell/ModAmounts.h"
#include "shell/ModErrors.h"
#include "shell/ReportOutput.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ar {

class FocusLeaveChecks;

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

inline const QString kBusinessCodeMissing = QStringLiteral("Business Code does not exist...");

// The check run when the focus leaves the code box: a code taken as typed empties the name
// box (no name found for an earlier code stays beside it); otherwise the look-up runs with
// the trimmed text and fills both boxes, or empties both and fails.
bool CheckCodeNamePair(const CodeNamePair& pair);

// Puts the pair's check on the window's focus-leave checks (which keep the focus in the code
// box when it fails) and lets the find button send the focus through the code box, so that
// the look-up runs at once.
void WireCodeNamePair(FocusLeaveChecks& checks, const CodeNamePair& pair, QPushButton* findButton);

// An option button, a check box and a frame under their object names, with their captions.
QRadioButton* NewOptionButton(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& caption);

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

// The two title labels of a report window, one over the other, bold, added to `layout`
// under the names given.
QList<QLabel*> AddOverlaidTitles(QWidget* parent, QBoxLayout* layout, const QString& firstName, const QString& secondName);

// The name and address of a paying account as "Billing..sp_Velk_GetAccountName" answers them
// for the trimmed code (quotes escaped); each empty when Null or when no row comes back.
void ReadAccountNameAndAddress(const QString& code, QString& name, QString& address);

// The site QTN offer of the date and month windows to export the report just opened to the
// documents folder, before its preview; elsewhere nothing is offered.
void OfferQtnExport(const QString& reportFile);

// The export offer of windows that export the report they just opened (information icon, no
// title, Excel 5.0); answers the file written, or empty text on No.
QString OfferDirectExport(const QString& reportFile);

}  // namespace ar
