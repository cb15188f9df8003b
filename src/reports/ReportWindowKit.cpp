/*
 * Gives report option windows their shared parts: code boxes with a look-up, period checks, small
 * widget builders, the account query and export offers. A window fills a CodeNamePair and hands it
 * to WireCodeNamePair; from then on, leaving the code box or pressing the find button leads to
 * CheckCodeNamePair, which accepts the text as typed or asks the billing component's search
 * object. That object answers through its own fields, so they are read right after the call that
 * set them.
 */
#include "ReportWindowKit.h"

#include <QDateEdit>

#include "accounts/AccountCommands2.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/modStartup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ar {

namespace {

// Runs the pair's look-up; on success answers the code and the name it found.
bool lookUp(const CodeNamePair& pair, const QString& text, QString& code, QString& name) {
    // Thrown rather than answered as false, so that a missing component is not mistaken for a code
    // that does not exist.
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsSearch& search = *gBilling->clsSearch;
    switch (pair.lookUp) {
    case CodeLookUp::Company:
        if (!search.SearchCompany(text)) return false;
        code = search.CompanyCode;
        name = search.CompanyName;
        return true;
    case CodeLookUp::BusinessClass:
        if (!search.SearchBusinessClass(text)) return false;
        code = search.BusinessClassCode;
        name = search.BusinessClass;
        return true;
    case CodeLookUp::SectionHead:
        if (!search.SearchSectionHead(text)) return false;
        code = search.ResultCode;
        name = search.SectionHead;
        if (pair.title) *pair.title = search.SectionHeadTitle;
        return true;
    }
    return false;
}

}  // namespace

bool CheckCodeNamePair(const CodeNamePair& pair) {
    if (IsCodeAsTyped(pair.code->text(), pair.numeric)) {
        // A code taken as typed has no name of its own here: one found for an earlier
        // code must not stay beside it and be printed for this one.
        pair.name->clear();
        if (pair.title) pair.title->clear();
        return true;
    }
    const bool found = CheckCodePair(
        pair.code, pair.name, NumericCode::None,
        [&pair](const QString& text, QString& code, QString& name) { return lookUp(pair, text, code, name); },
        pair.notFoundMessage);
    // CheckCodePair is given the two boxes but not the title, so the title of an earlier code has
    // to be dropped here.
    if (!found && pair.title) pair.title->clear();
    return found;
}

// The pair is copied into both lambdas, so the caller's own may go out of scope, but its widgets
// and title string must outlive the wiring. `checks` is held by reference and must last as long as
// the button can be clicked. With the code box as context, the button's connection ends when that
// box is destroyed.
void WireCodeNamePair(FocusLeaveChecks& checks, const CodeNamePair& pair, QPushButton* findButton) {
    checks.add(pair.code, [pair] { return CheckCodeNamePair(pair); });
    if (findButton) {
        QObject::connect(findButton, &QPushButton::clicked, pair.code, [&checks, pair] { checks.find(pair.code, pair.findRaisesRequest); });
    }
}

QString PeriodText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

// Compares the dates as text, which works because year, month and day stand in that order and are
// zero-padded: "2024/02/29" sorts before "2024/03/01". Equal dates count as in order, so a one-day
// period passes, and so does one that ends today.
bool PeriodInOrder(const QDate& start, const QDate& end, bool endNotAfterToday) {
    if (PeriodText(start) > PeriodText(end)) return false;
    return !endNotAfterToday || PeriodText(end) <= PeriodText(vb::Date());
}

bool CheckReportPeriod(const QDate& start, const QDate& end, bool endNotAfterToday) {
    if (PeriodInOrder(start, end, endNotAfterToday)) return true;
    ui().MsgBox(QStringLiteral("Invalid Report Period..."));
    return false;
}

QDate MonthFirstDay(const QDate& date) { return QDate(date.year(), date.month(), 1); }
// The day count follows leap years: 10 February 2024 gives the 29th, the same day in 2023 the
// 28th.
QDate MonthLastDay(const QDate& date) { return QDate(date.year(), date.month(), date.daysInMonth()); }

QRadioButton* NewOptionButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QList<QLabel*> AddOverlaidTitles(QWidget* parent, QBoxLayout* layout, const QString& firstName, const QString& secondName) {
    QList<QLabel*> titles;
    auto* grid = new QGridLayout;
    for (const QString& name : {firstName, secondName}) {
        auto* title = new QLabel(parent);
        title->setObjectName(name);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        // One line, however long the report's name: the window is as wide as its title.
        title->setWordWrap(false);
        grid->addWidget(title, 0, 0);
        titles << title;
    }
    layout->addLayout(grid);
    return titles;
}

void ReadAccountNameAndAddress(const QString& code, QString& name, QString& address) {
    Recordset account = SQLConnection()->Execute("Billing..sp_Velk_GetAccountName '" + EscapeQuotes(code.trimmed()) + "'");
    // Emptied after the query and before the row test: no row leaves both empty, while a query
    // that throws leaves the caller's texts as they were.
    name.clear();
    address.clear();
    if (account.Eof()) return;
    name = account.Fields(QStringLiteral("Company")).toString();
    address = account.Fields(QStringLiteral("Address")).toString();
}

void OfferQtnExport(const QString& reportFile) {
    if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(reportFile);
}

QString OfferDirectExport(const QString& reportFile) { return OfferDocumentsFolderExport(reportFile, DirectExportOffer()); }

}  // namespace ar
