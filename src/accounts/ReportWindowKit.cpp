#include "ReportWindowKit.h"

#include "AccountCommands2.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/modStartup.h"

#include <QLineEdit>
#include <QPushButton>

namespace ar {

bool IsCodeAsTyped(const QString& text, NumericCode rule) {
    switch (rule) {
    case NumericCode::WholeText: return vb::IsNumeric(text);
    case NumericCode::None: return false;
    case NumericCode::LeadingDigits: return text.size() > 4 && vb::IsNumeric(vb::Left(text, 6));
    }
    return false;
}

namespace {

// Runs the pair's look-up; on success writes the code and the name it found.
bool lookUp(const CodeNamePair& pair, const QString& text) {
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsSearch& search = *gBilling->clsSearch;
    switch (pair.lookUp) {
    case CodeLookUp::Company:
        if (!search.SearchCompany(text)) return false;
        pair.code->setText(search.CompanyCode);
        pair.name->setText(search.CompanyName);
        return true;
    case CodeLookUp::BusinessClass:
        if (!search.SearchBusinessClass(text)) return false;
        pair.code->setText(search.BusinessClassCode);
        pair.name->setText(search.BusinessClass);
        return true;
    case CodeLookUp::SectionHead:
        if (!search.SearchSectionHead(text)) return false;
        pair.code->setText(search.ResultCode);
        pair.name->setText(search.SectionHead);
        if (pair.title) *pair.title = search.SectionHeadTitle;
        return true;
    }
    return false;
}

}  // namespace

bool CheckCodeNamePair(const CodeNamePair& pair) {
    const QString text = pair.code->text();
    if (IsCodeAsTyped(text, pair.numeric)) {
        // A code taken as typed has no name of its own here: one found for an earlier
        // code must not stay beside it and be printed for this one.
        pair.name->clear();
        if (pair.title) pair.title->clear();
        return true;
    }
    if (lookUp(pair, vb::Trim(text))) return true;
    pair.code->clear();
    pair.name->clear();
    if (pair.title) pair.title->clear();
    if (!pair.notFoundMessage.isEmpty()) ui().MsgBox(pair.notFoundMessage, vbCritical);
    return false;
}

void WireCodeNamePair(FocusLeaveChecks& checks, const CodeNamePair& pair, QPushButton* findButton) {
    checks.add(pair.code, [pair] { return CheckCodeNamePair(pair); });
    if (findButton) {
        QObject::connect(findButton, &QPushButton::clicked, pair.code, [&checks, pair] { checks.find(pair.code, pair.findRaisesRequest); });
    }
}

QString PeriodText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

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
QDate MonthLastDay(const QDate& date) { return QDate(date.year(), date.month(), date.daysInMonth()); }

bool RunGuarded(const std::function<void()>& run) {
    const bool hourglassWas = ui().hourglassOn();
    try {
        ui().setHourglass(true);
        run();
        ui().setHourglass(hourglassWas);
        return true;
    } catch (const std::exception& e) {
        ui().setHourglass(hourglassWas);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return false;
    }
}

QString OfferDirectExport(const QString& reportFile) { return OfferDocumentsFolderExport(reportFile, DirectExportOffer()); }

double LeadingAmount(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    QString number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == ',' && digits && !point) {
            // a thousands separator between digits: read past it
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    return number.toDouble();
}

}  // namespace ar
