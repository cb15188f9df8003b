/*
 * Chooses the report file, code, title and values for the company aging and receivable movement
 * reports, and holds the input helpers their windows share. For aging, CompanyAgingReport builds a
 * row from the choices and CompanyAgingValues puts that row's code behind the dates;
 * MovementReport and MovementValues split the work the same way. The helpers install the key
 * rules, check the dates, resolve an account code and fill the pick list. Those that refuse an
 * input show a message, put the focus on the box at fault and return false.
 */
#include "CompanyAgingCatalogue.h"

#include "dataaccess/clsSearchProcedures.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/ModDates.h"
#include "shell/ModText.h"

#include "lookups/GridDataSource.h"
#include "lookups/frmUtilities.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ar {

namespace {

// One row for a combination of the four choices, which together form the key. The table holds 2 x
// 2 x 3 x 3 = 36 rows, so a new value in either enum needs rows of its own or its reports will
// have no code and caption.
struct AgingEntry {
    bool summary;
    bool withPF;
    AgingAccounts accounts;
    AgingSides sides;
    // Passed to the report as its last value. It is not unique: the three sides share a code and
    // differ by file, and the classification reports use 12 or 6 for both summary and detailed. Do
    // not look a row up by it.
    const char* code;
    const char* caption;
};

using A = AgingAccounts;
using S = AgingSides;

// The codes and captions of the thirty-six reports; the captions keep their own spacing.
const AgingEntry kAgingEntries[] = {
    {true, true, A::SpecificAccount, S::Both, "10", "Aging Summary [Specific Company]"},
    {true, true, A::SpecificAccount, S::DebitOnly, "10", "Aging Summary Debit Only [Specific Company]"},
    {true, true, A::SpecificAccount, S::CreditOnly, "10", "Aging Summary Credit Only [Specific Company]"},
    {true, true, A::SpecificClassification, S::Both, "12", "Aging Summary [Specific Company Business Class]"},
    {true, true, A::SpecificClassification, S::DebitOnly, "12", "Aging Summary Debit Only [Specific Company Business Class]"},
    {true, true, A::SpecificClassification, S::CreditOnly, "12", "Aging Summary Credit Only [Specific Company Business Class]"},
    {true, true, A::PersonalOnly, S::Both, "11", "Aging Summary [Personal Accounts]"},
    {true, true, A::PersonalOnly, S::DebitOnly, "11", "Aging Summary Debit Only[Personal Accounts]"},
    {true, true, A::PersonalOnly, S::CreditOnly, "11", "Aging Summary Credit Only [Personal Accounts]"},
    {true, false, A::SpecificAccount, S::Both, "4", "Aging Summary [Specific Company]"},
    {true, false, A::SpecificAccount, S::DebitOnly, "4", "Aging Summary Debit Only[Specific Company]"},
    {true, false, A::SpecificAccount, S::CreditOnly, "4", "Aging Summary Credit Only[Specific Company ]"},
    {true, false, A::SpecificClassification, S::Both, "6", "Aging Summary [Specific Company Business Class]"},
    {true, false, A::SpecificClassification, S::DebitOnly, "6", "Aging Summary Debit Only [Specific Company Business Class]"},
    {true, false, A::SpecificClassification, S::CreditOnly, "6", "Aging Summary Credit Only [Specific Company Business Class]"},
    {true, false, A::PersonalOnly, S::Both, "5", "Aging Summary [Personal Accounts]"},
    {true, false, A::PersonalOnly, S::DebitOnly, "5", "Aging Summary Debit Only [Personal Accounts]"},
    {true, false, A::PersonalOnly, S::CreditOnly, "5", "Aging Summary Credit Only [Personal Accounts]"},
    {false, true, A::SpecificAccount, S::Both, "7", "Aging Detailed [Specific Company]"},
    {false, true, A::SpecificAccount, S::DebitOnly, "7", "Aging Detailed Debit Only [Specific Company]"},
    {false, true, A::SpecificAccount, S::CreditOnly, "7", "Aging Detailed Credit Only [Specific Company ]"},
    {false, true, A::SpecificClassification, S::Both, "12", "Aging Detailed [Specific Company Business Class]"},
    {false, true, A::SpecificClassification, S::DebitOnly, "12", "Aging Detailed Debit Only [Specific Company Business Class]"},
    {false, true, A::SpecificClassification, S::CreditOnly, "12", "Aging Detailed Credit Only [Specific Company Business Class]"},
    {false, true, A::PersonalOnly, S::Both, "8", "Aging Detailed [Personal Accounts]"},
    {false, true, A::PersonalOnly, S::DebitOnly, "8", "Aging Detailed Debit Only [Personal Accounts]"},
    {false, true, A::PersonalOnly, S::CreditOnly, "8", "Aging Detailed Credit Only [Personal Accounts]"},
    {false, false, A::SpecificAccount, S::Both, "1", "Aging Detailed [Specific Company]"},
    {false, false, A::SpecificAccount, S::DebitOnly, "1", "Aging Detailed Debit Only [Specific Company]"},
    {false, false, A::SpecificAccount, S::CreditOnly, "1", "Aging Detailed Credit Only [Specific Company ]"},
    {false, false, A::SpecificClassification, S::Both, "6", "Aging Detailed [Specific Company Business Class]"},
    {false, false, A::SpecificClassification, S::DebitOnly, "6", "Aging Detailed Debit Only [Specific Company Business Class]"},
    {false, false, A::SpecificClassification, S::CreditOnly, "6", "Aging Detailed Credit Only [Specific Company Business Class]"},
    {false, false, A::PersonalOnly, S::Both, "2", "Aging Detailed [Personal Accounts]"},
    {false, false, A::PersonalOnly, S::DebitOnly, "2", "Aging Detailed Debit Only [Personal Accounts]"},
    {false, false, A::PersonalOnly, S::CreditOnly, "2", "Aging Detailed Credit Only [Personal Accounts]"},
};

// Joins the name from parts in a fixed order: accounts, summary, side, fee, suffix. A company
// summary of debits with the fee gives agingcompanysummarydebitonlyWithPF_ZKP.rpt after the
// leading backslash. Detailed reports and both sides add no part, so the order and spelling must
// stay in step with the files on disk.
QString agingFileName(const CompanyAgingChoices& c) {
    QString name = QStringLiteral("\\aging");
    switch (c.accounts) {
    case A::SpecificAccount: name += QStringLiteral("company"); break;
    case A::SpecificClassification: name += QStringLiteral("specification"); break;
    case A::PersonalOnly: name += QStringLiteral("personal"); break;
    }
    if (c.summary) name += QStringLiteral("summary");
    if (c.sides == S::DebitOnly) name += QStringLiteral("debitonly");
    if (c.sides == S::CreditOnly) name += QStringLiteral("creditonly");
    if (c.withPF) name += QStringLiteral("WithPF");
    return name + QStringLiteral("_ZKP.rpt");
}

// The picker keys that move between the two pickers, and the boxes' whole text selected
// when they are entered.
class CutOffKeys : public QObject {
public:
    // The window is the parent, so Qt deletes this object with it and nobody else has to keep the
    // pointer. The pickers and boxes must be valid widgets, as they are used here at once.
    CutOffKeys(QWidget* window, QDateEdit* start, QDateEdit* end, const QList<QLineEdit*>& boxes)
        : QObject(window), m_start(start), m_end(end), m_boxes(boxes) {
        for (QObject* o : std::initializer_list<QObject*>{start, end}) o->installEventFilter(this);
        for (QLineEdit* box : boxes) box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            for (QLineEdit* box : m_boxes)
                if (watched == box) SelectAllText(box);
            // The event is passed on, because the box still has to handle getting the focus
            // itself.
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Up is not taken in the start picker and keeps its usual effect there, while in the end
        // picker both arrows lead back to the start. Returning true swallows the key, so the
        // picker does not also change its date.
        if (watched == m_start && (enter || key == Qt::Key_Down)) {
            m_end->setFocus();
            return true;
        }
        if (watched == m_end && (enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
            m_start->setFocus();
            return true;
        }
        return false;
    }

private:
    QDateEdit* m_start;
    QDateEdit* m_end;
    QList<QLineEdit*> m_boxes;
};

// These titles serve the summary both with and without the fee, where only the code and the file
// differ. The title is also sent to the report as its last value.
const QString kOverall = QStringLiteral("Over-all Statement of Accounts (Summary)");
const QString kUnpaid = QStringLiteral("Summary of Unpaid Bills");
const QString kOverpaid = QStringLiteral("Summary Of Overpayments (PHIC/Company)");
const QString kSummaryAll = QStringLiteral("\\receivablemovementsummaryall.rpt");
const QString kSummaryCredit = QStringLiteral("\\receivablemovementsummarycredit.rpt");
const QString kSummaryWithoutPF = QStringLiteral("\\receivablemovementsummaryallwithoutpf.rpt");
const QString kDetailed = QStringLiteral("\\receivablemovementdetailedall.rpt");

}  // namespace

CompanyAgingRow CompanyAgingReport(const CompanyAgingChoices& choices) {
    CompanyAgingRow row;
    row.file = agingFileName(choices);
    // The group tree is shown only for the business class reports.
    row.groupTree = choices.accounts == A::SpecificClassification;
    // The first matching row ends the search. Without a match the code and caption keep their
    // defaults, while the file name is still set, because it is built from the choices and not
    // from the table.
    for (const AgingEntry& e : kAgingEntries) {
        if (e.summary != choices.summary || e.withPF != choices.withPF || e.accounts != choices.accounts || e.sides != choices.sides)
            continue;
        row.code = QString::fromLatin1(e.code);
        row.caption = QString::fromLatin1(e.caption);
        break;
    }
    return row;
}

// The parameter code comes first and the row's own code last; the two are different values and
// must not be exchanged.
QVariantList CompanyAgingValues(const QString& code, const QDate& start, const QDate& end, const CompanyAgingRow& row) {
    return {code, ReportDateText(start), ReportDateText(end), row.code};
}

// With neither box ticked the answer is CreditOnly, so a caller that needs a real choice has to
// check for that beforehand.
AgingSides SidesOf(bool debit, bool credit) {
    if (debit && credit) return S::Both;
    return debit ? S::DebitOnly : S::CreditOnly;
}

// Tests the choices from the most to the least decisive: underpayment ignores the sides and the
// fee, and the detailed reports ignore the fee. In the summaries the codes with the fee are 1
// debit, 2 both and 3 credit, and without it 4, 5 and 6. Neither side ticked ends as credit, as in
// SidesOf.
MovementRow MovementReport(const MovementChoices& c) {
    if (c.underPayment) {
        if (c.summary) return {QStringLiteral("Summary of Underpayments (PHIC)"), QStringLiteral("7"), kSummaryAll};
        return {QStringLiteral("Medicare Underpayment (Detailed)"), QStringLiteral("7"), kDetailed};
    }
    if (!c.summary) {
        if (c.debit && c.credit) return {QStringLiteral("Over-all Statement of Accounts (Detailed)"), QStringLiteral("2"), kDetailed};
        if (c.debit) return {QStringLiteral("Unpaid Bills (Detailed)"), QStringLiteral("1"), kDetailed};
        return {QStringLiteral("Overpayments (PHIC/Company) (Detailed"), QStringLiteral("3"), kDetailed};
    }
    if (c.withPF) {
        if (c.debit && c.credit) return {kOverall, QStringLiteral("2"), kSummaryAll};
        if (c.debit) return {kUnpaid, QStringLiteral("1"), kSummaryAll};
        // Credit with the fee has a summary file of its own; without the fee one file serves all
        // three sides.
        return {kOverpaid, QStringLiteral("3"), kSummaryCredit};
    }
    if (c.debit && c.credit) return {kOverall, QStringLiteral("5"), kSummaryWithoutPF};
    if (c.debit) return {kUnpaid, QStringLiteral("4"), kSummaryWithoutPF};
    return {kOverpaid, QStringLiteral("6"), kSummaryWithoutPF};
}

// Builds the values by position. Both kinds share the first eight; a detailed report adds only the
// title, nine in all, while a summary adds the date ahead, three empty texts and the title,
// thirteen in all.
QVariantList MovementValues(const MovementRow& row, bool summary, const MovementAccount& account, const QDate& start,
                            const QDate& end, const QDate& today) {
    const QString from = ReportDateText(start);
    const QString to = ReportDateText(end);
    QVariantList values{account.code, from, to, row.code, QStringLiteral("From: ") + from + QStringLiteral(" - ") + to,
                        account.name, account.address, account.town};
    if (!summary) {
        values << row.title;
        return values;
    }
    // The date one month ahead as the month procedure writes it, then spelled out.
    const QStringList parts = NextMonthDateText(ReportDateText(today)).split(QLatin1Char('/'));
    // The parts are month, day and year, so 04/15/2024 becomes QDate(2024, 4, 15) and prints as
    // April 15, 2024. A missing part reads as 0 and gives an invalid date, whose text is empty,
    // instead of an index error.
    const QDate ahead(parts.value(2).toInt(), parts.value(0).toInt(), parts.value(1).toInt());
    // The three empty texts hold the places between the date and the title. Removing one would
    // move the title into the wrong parameter.
    values << ahead.toString(QStringLiteral("MMMM dd, yyyy")) << QString() << QString() << QString() << row.title;
    return values;
}

// Returns false without opening the list when there are no rows, so the caller can tell the user.
// The recordset is closed on both paths, and the caller must not read from it afterwards.
bool ShowPickList(const std::shared_ptr<SharedRecordset>& rs, qint16 listType) {
    if (rs->Eof()) {
        rs->Close();
        return false;
    }
    frmUtilities& list = frmUtilities::instance();
    // The grid keeps the rows, so the shared recordset is free again before the list opens.
    SetDataSource(list.Grid1, *rs);
    rs->Close();
    // Set before Show so that the list already has its type when it opens.
    gUtilityListType = listType;
    list.Show();
    return true;
}

// Sets three groups of rules: Esc for the window, digits and the slash for the pickers, upper case
// and backticks for the boxes. Call it once for a window, since each call adds another CutOffKeys.
void InstallCutOffKeys(QWidget* window, QDateEdit* start, QDateEdit* end, const QList<QLineEdit*>& boxes) {
    KeyRules windowKeys;
    windowKeys.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(window, windowKeys);
    KeyRules dateKeys;
    dateKeys.allowedChars = DigitChars() + QStringLiteral("/");
    for (QDateEdit* picker : {start, end}) InstallKeyFilter(picker, dateKeys);
    KeyRules boxKeys;
    boxKeys.upperCase = true;
    boxKeys.apostropheToBacktick = true;
    for (QLineEdit* box : boxes) InstallKeyFilter(box, boxKeys);
    // Created last on purpose to keep: Qt runs the newest event filter on an object first, so
    // Enter and the arrows are handled here before any filter installed on the pickers earlier.
    // The parent window owns the object.
    new CutOffKeys(window, start, end, boxes);
}

void Notify(const QString& text) { ui().MsgBox(text, vbOKOnly, QStringLiteral("Notification")); }

// Reports one fault at a time, in the order start, end, then their relation. If today is
// 2024/03/15, a range ending that day is refused and one from 2024/03/10 to 2024/03/14 passes.
// Start and end may be the same day.
bool CheckCutOffDates(QDateEdit* start, QDateEdit* end) {
    // Compared by calendar day, as "yyyy/mm/dd" texts order them.
    const QString today = PeriodText(vb::Date());
    const QString from = PeriodText(start->date());
    const QString to = PeriodText(end->date());
    QDateEdit* fault = nullptr;
    if (from >= today) {
        Notify(QStringLiteral("Start date cannot be greater than or equal to today's date."));
        fault = start;
    } else if (to >= today) {
        Notify(QStringLiteral("Ending date cannot be greater than or equal to today's date."));
        fault = end;
    } else if (from > to) {
        Notify(QStringLiteral("Start date cannot be greater than the ending date."));
        fault = start;
    }
    if (!fault) return true;
    fault->setFocus();
    return false;
}

// Returns the stored account number in code, not the text as typed. On false, code is left
// unchanged, so the caller must test the result before using it.
bool ResolveAccountBox(QLineEdit* box, QString& code) {
    const QString text = box->text();
    if (IsBlank(text)) {
        Notify(QStringLiteral("You must specify the account code."));
        box->setFocus();
        return false;
    }
    SharedRecordsetPtr rs = gSearchProcedures->Accounts(text, 2);
    // The lookup with 2 has priority, and the one with 1 runs only if that finds nothing. The
    // first recordset is closed before the second request. If several rows come back, the current
    // one is used.
    if (rs->Eof()) {
        rs->Close();
        rs = gSearchProcedures->Accounts(text, 1);
        if (rs->Eof()) {
            rs->Close();
            Notify(QStringLiteral("Account code does not exist."));
            box->setFocus();
            return false;
        }
    }
    // The field has to be read before Close, which ends access to the row.
    code = TrimUpper(rs->Fields(QStringLiteral("AccountNum")).toString());
    rs->Close();
    return true;
}

// Month and year are worked out separately so that January steps back a year: in January 2024 the
// parts are 12 and 2023, giving 12/01/2023. The pattern wants a two-digit month, and text that
// does not fit it yields an invalid date.
QDate PreviousMonthFirstDay() {
    const QDate today = vb::Date();
    const qint16 month = qint16(today.month());
    return QDate::fromString(PreviousMonthText(month) + QStringLiteral("/01/") + PreviousMonthYearText(month), QStringLiteral("MM/dd/yyyy"));
}

// Follows PreviousMonthFirstDay but takes the day from DaysInMonth. In March 2024 the previous
// month is 02 with 29 days, giving 02/29/2024.
QDate PreviousMonthLastDay() {
    const QDate today = vb::Date();
    const qint16 month = qint16(today.month());
    const QString previous = PreviousMonthText(month);
    // The days of the previous month counted in the current year, as the window has it
    // (January's previous month is December, 31 days in any year).
    return QDate::fromString(previous + "/" + DaysInMonth(qint16(previous.toInt()), qint16(today.year())) + "/" +
                                 PreviousMonthYearText(month),
                             QStringLiteral("MM/dd/yyyy"));
}

}  // namespace ar
