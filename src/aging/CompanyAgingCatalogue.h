#pragma once
// The company receivable aging and the receivable movement of site ZKP: which report file,
// code and caption a set of choices prints, the values each file takes, and the checks both
// option windows run before a report (the cut-off dates against today, the account box
// resolved to an account code).
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class QDateEdit;
class QLineEdit;
class QWidget;

namespace ar {

class SharedRecordset;

// Whose receivables the company aging ages.
enum class AgingAccounts { SpecificAccount, SpecificClassification, PersonalOnly };
// Which sides of the accounts a report prints.
enum class AgingSides { Both, DebitOnly, CreditOnly };

struct CompanyAgingChoices {
    bool summary = false;
    bool withPF = false;
    AgingAccounts accounts = AgingAccounts::SpecificAccount;
    AgingSides sides = AgingSides::Both;
};

struct CompanyAgingRow {
    QString file;     // "\agingcompanysummaryWithPF_ZKP.rpt"
    QString code;     // the aging code, the report's fourth value
    QString caption;  // the viewer's caption, spacing as written
    bool groupTree = false;
};

// The catalogue row of the choices: the file by the naming rule, the code and the caption
// from the table.
CompanyAgingRow CompanyAgingReport(const CompanyAgingChoices& choices);

// The four values of every aging file: the account or class code (empty for the personal
// accounts), the start and end dates "mm/dd/yyyy" and the aging code.
QVariantList CompanyAgingValues(const QString& code, const QDate& start, const QDate& end, const CompanyAgingRow& row);

// The sides chosen by the two check boxes: both, else the debit side, else the credit side.
AgingSides SidesOf(bool debit, bool credit);

struct MovementChoices {
    bool summary = true;
    bool withPF = true;
    bool debit = true;
    bool credit = true;
    bool underPayment = false;
};

struct MovementRow {
    QString title;  // the report's last value
    QString code;   // the movement code
    QString file;   // "\receivablemovementsummaryall.rpt"
};

// The first catalogue row that the choices match; the underpayment tick decides before all
// others. With neither side ticked (which the run refuses first) the credit row is answered.
MovementRow MovementReport(const MovementChoices& choices);

// What a movement run passes besides the row.
struct MovementAccount {
    QString code;
    QString name;
    QString address;
    QString town;
};

// The thirteen values of a summary file or the nine of the detailed file. `today` is the
// workstation's date: the summaries print the date one month after it.
QVariantList MovementValues(const MovementRow& row, bool summary, const MovementAccount& account, const QDate& start,
                            const QDate& end, const QDate& today);

// The checks of the cut-off dates that the aging and the movement windows share, against
// the workstation's date: the start before today, the end before today, the start not after
// the end. A failure says why ("Notification") and puts the focus on the picker at fault.
bool CheckCutOffDates(QDateEdit* start, QDateEdit* end);

// The account the box names: blank is refused; otherwise its text is searched as an
// account name (search type 2), then as an account code (type 1), and the first row's
// AccountNum, trimmed and upper-cased, goes into `code`. Failures say why ("Notification")
// and put the focus into the box.
bool ResolveAccountBox(QLineEdit* box, QString& code);

// Shows the rows of a search in the list window (frmUtilities) as list type `listType`;
// the list writes the pick into the calling window's box. The recordset is closed either
// way; false, with nothing shown, when it holds no row.
bool ShowPickList(const std::shared_ptr<SharedRecordset>& rs, qint16 listType);

// The keys of the two windows: Esc closes the window; in the start picker Enter and Down
// move to the end picker, in the end picker Enter, Down and Up move to the start picker;
// the pickers take digits, "/" and the control keys; the boxes upper-case typed letters,
// turn an apostrophe into a backtick and select their whole text when entered.
void InstallCutOffKeys(QWidget* window, QDateEdit* start, QDateEdit* end, const QList<QLineEdit*>& boxes);

// The shown "Notification" message of the two windows: no icon, an OK button.
void Notify(const QString& text);

// The first and the last day of the previous month of the workstation's clock, as the two
// windows open on them.
QDate PreviousMonthFirstDay();
QDate PreviousMonthLastDay();

}  // namespace ar
