#include "ReminderLetterLists.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"

namespace ar {

namespace {

struct LetterRow {
    int option;
    const char* site;  // null: every site without a row of its own
    LetterPrint print;
};

const LetterRow kLetters[] = {
    {FirstNotice, nullptr, {"\\FirstNotice.rpt", LetterList::Short, "First Collection Notice", "A"}},
    {SecondNotice, "CALOZ", {"\\SecondNotice.rpt", LetterList::Short, "Second Collection Notice", "B"}},
    {SecondNotice, nullptr, {"\\SecondNotice.rpt", LetterList::Interest, "Second Collection Notice", "B"}},
    {ThirdNotice, "CALOZ", {"\\ThirdNotice.rpt", LetterList::Short, "Third Collection Notice", ""}},
    {ThirdNotice, "KXRB", {"\\ThirdNotice.rpt", LetterList::Doctors20, "Third Collection Notice", ""}},
    {ThirdNotice, nullptr, {"\\ThirdNotice.rpt", LetterList::Doctors10, "Third Collection Notice", ""}},
    {FinalNotice, nullptr, {"\\FinalNotice.rpt", LetterList::Doctors10, "Third Collection Notice", ""}},
    {ReminderLetter, nullptr, {"\\Reminder.rpt", LetterList::Short, "First Collection Notice", "A"}},
    {DemandLetter, "KXRB", {"\\DemandLetter.rpt", LetterList::DemandFromAmount, "Demand Letter", ""}},
    {DemandLetter, nullptr, {"\\DemandLetter.rpt", LetterList::DemandFromTotal, "Demand Letter", ""}},
};

// Doctors' rows first to last (counted from 1): names, then amounts.
void AddDoctorRows(QVariantList& values, const ReminderLetterValues& v, int first, int last) {
    for (int r = first; r <= last; ++r) values << v.DoctorNames[size_t(r - 1)];
    for (int r = first; r <= last; ++r) values << LetterAmountNumber(v.DoctorAmounts[size_t(r - 1)]);
}

}  // namespace

LetterPrint LetterFor(int option, const QString& site) {
    const LetterRow* fallback = nullptr;
    for (const LetterRow& row : kLetters) {
        if (row.option != option) continue;
        if (row.site && site == QLatin1String(row.site)) return row.print;
        if (!row.site && !fallback) fallback = &row;
    }
    return fallback ? fallback->print : LetterPrint{};
}

QString LetterDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

QString LetterAmountText(const QString& text) {
    if (text.isEmpty()) return {};
    return vb::Format(QVariant(text), QStringLiteral("#,##0.00"));
}

double LetterAmountNumber(const QString& text) { return TypedFigure(text); }

QVariantList LetterValues(LetterList list, const ReminderLetterValues& v) {
    QVariantList values;
    switch (list) {
    case LetterList::Short:
        values << v.AdmissionNumber << v.PatientName << LetterDate(v.NoticeDate) << LetterDate(v.DueDate)
               << LetterAmountText(v.Amount) << v.PayeeName << v.Address1 << v.Address2 << v.Confinement << v.Settlement
               << v.EmployeeName;
        break;
    case LetterList::Interest:
        values << v.AdmissionNumber << v.PatientName << LetterDate(v.NoticeDate) << LetterDate(v.DueDate)
               << LetterAmountNumber(v.Amount) << v.PayeeName << v.Address1 << v.Address2 << v.Confinement
               << LetterDate(v.AccountAsOf) << LetterAmountNumber(v.Interest) << LetterAmountNumber(v.TotalAmount)
               << LetterDate(v.TotalAmountAsOf) << LetterDate(v.InterestFrom) << LetterDate(v.InterestTo) << v.EmployeeName;
        break;
    case LetterList::Doctors10:
    case LetterList::Doctors20:
        values << v.AdmissionNumber << v.PatientName << LetterDate(v.NoticeDate) << LetterAmountNumber(v.Amount)
               << v.PayeeName << v.Address1 << v.Address2 << v.Confinement << LetterDate(v.AccountAsOf)
               << LetterAmountNumber(v.Interest) << LetterDate(v.TotalAmountAsOf) << LetterDate(v.InterestFrom)
               << LetterDate(v.InterestTo);
        AddDoctorRows(values, v, 1, 10);
        values << LetterDate(v.DueDate) << v.EmployeeName << v.AdmissionNumber;
        if (list == LetterList::Doctors20) AddDoctorRows(values, v, 11, 20);
        break;
    case LetterList::DemandFromTotal:
    case LetterList::DemandFromAmount:
        values << v.AdmissionNumber << v.PatientName << LetterDate(v.NoticeDate)
               << LetterAmountText(list == LetterList::DemandFromAmount ? v.Amount : v.HBPF) << v.PayeeName << v.Address1
               << v.Address2 << v.Confinement << vb::Trim(v.Settlement) << LetterDate(v.DueDate) << v.EmployeeName;
        break;
    }
    return values;
}

}  // namespace ar
