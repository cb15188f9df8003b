#pragma once
// The collection letters as data: which report file, list of values, viewer caption and
// reminder stamp each letter takes at a site, and the lists of values themselves, built
// from what the letter window shows.
#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>

namespace ar {

// What the letter window shows, as its boxes hold it (amount boxes as typed or loaded).
struct ReminderLetterValues {
    QString AdmissionNumber;
    QString PatientName;
    QDate NoticeDate;
    QDate DueDate;
    QDate AccountAsOf;
    QDate TotalAmountAsOf;
    QDate InterestFrom;
    QDate InterestTo;
    QString Amount;
    QString Interest;
    QString TotalAmount;
    QString HBPF;
    QString PayeeName;
    QString Address1;
    QString Address2;
    QString Confinement;
    QString Settlement;
    QString EmployeeName;
    // The doctors' fee rows 1 to 20: the doctor's name and the fee as the boxes hold them.
    std::array<QString, 20> DoctorNames;
    std::array<QString, 20> DoctorAmounts;
};

// The lists of values a letter's report takes.
enum class LetterList {
    Short,              // 11 values
    Interest,           // 16 values
    Doctors10,          // 36 values: doctors' rows 1 to 10
    Doctors20,          // 56 values: doctors' rows 1 to 20
    DemandFromTotal,    // 11 values, the amount the hospital bill and fees together
    DemandFromAmount,   // 11 values, the amount the amount due
};

// How one letter is printed.
struct LetterPrint {
    QString file;     // the report file's name with its leading "\"
    LetterList list = LetterList::Short;
    QString caption;  // of the waiting viewer
    QString stamp;    // "A", "B" or empty for none
};

// The option buttons of the letters, by index.
enum LetterOption { FirstNotice = 0, SecondNotice = 1, ThirdNotice = 2, DemandLetter = 3, FinalNotice = 4, ReminderLetter = 5 };

// The letter of an option (0 to 5) at a site (compared case-sensitively).
LetterPrint LetterFor(int option, const QString& site);

// The values of a list, in the report's order.
QVariantList LetterValues(LetterList list, const ReminderLetterValues& v);

// The forms in which the window's values reach a report: a date "MM/dd/yyyy"; an amount
// box's text formatted "#,##0.00" (empty for an empty box); an amount box's text as a
// number (0 for an empty box; grouping separators read as such).
QString LetterDate(const QDate& date);
QString LetterAmountText(const QString& text);
double LetterAmountNumber(const QString& text);

}  // namespace ar
