#pragma once
// What a generated transmittal sends and prints, as functions of the transmittal window's
// state: the statements that write it (lines, master, endorsement, remarks, form-3 mark),
// the report file chosen and its values in order. Every typed or listed value is escaped
// where it enters SQL text.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ar {

// One row of the included list: its admission (as listed, untrimmed), amount as shown and
// paying account.
struct TransmittalLine {
    QString admission;
    QString amount;
    QString company;
};

// The window's state at the press of "&Generate Report".
struct TransmittalInput {
    QString site;                 // gClientName
    bool classMode = false;       // business class rather than company
    int patientOption = 0;        // 0 "In Patient", 1 "Out Patient", 2 "BOTH"
    QString patientType = QStringLiteral("I");
    QString accountCode;          // the code box, trimmed
    QString accountName;          // the name box
    bool hmoFormat = false;       // "Out-Patient Format"
    bool includePF = false;       // "Include PF"
    bool begBalanceShown = false;
    QString begBalanceText;
    QDate balanceDate;
    bool remarksShown = false;
    QString remarks;
    QList<TransmittalLine> lines;
    QString sender;               // the signed-in user's name
    QString senderCode;           // and employee code
};

// The account as the report prints it (upper case), read from the account look-up.
struct TransmittalAccount {
    QString company;
    QString address;
    QString officer;
    QString position;
};

class Recordset;
// The account texts of the account look-up's first row, each upper-cased, a null as empty;
// all empty when it has no row.
TransmittalAccount AccountOfLookUp(const Recordset& rs);

enum class TransmittalReport { Statement, ClassStatement, Form3, Hmo };

// "IPD" when "In Patient" is chosen, else "OPD": the series of the site that numbers the two
// apart.
QString TransmittalSeries(const TransmittalInput& in);
// The patient class written on the master: the series at that site, else PatientType.
QString TransmittalClass(const TransmittalInput& in);

// "Billing..sp_VELK_GetAccountName '<code>'".
QString AccountNameStatement(const QString& accountCode);
// The line of one admission.
QString LineStatement(const TransmittalInput& in, const TransmittalLine& line, const QString& bsNum);
// The sum of the lines' amounts (digit grouping read as such), as a plain number.
QString TransmittalTotal(const TransmittalInput& in);
// The beginning balance as a plain number: the whole amount of a numeric text ("1,250.75"
// gives 1250.75), read as the number rule reads it; 0 for any other, empty or not shown.
QString BeginningBalance(const TransmittalInput& in);
// The master, with the account's officer (empty in Class mode).
QString InvoiceStatement(const TransmittalInput& in, const QString& bsNum, const TransmittalAccount& account);
// The key of the endorsement record.
QString EndorsementKey(const TransmittalInput& in, const QString& bsNum);

// Which report prints the transmittal, and its file name (with its leading "\").
TransmittalReport ChooseTransmittalReport(const TransmittalInput& in);
QString TransmittalReportFile(TransmittalReport report);

// Every statement that writes the transmittal, in order: the lines, the master, the
// endorsement, the remarks (site RVW) and the form-3 mark (when the form-3 report prints).
QStringList TransmittalStatements(const TransmittalInput& in, const QString& bsNum, const TransmittalAccount& account);

// What the report prints besides its lines.
struct TransmittalPrint {
    QString bsNum;
    QString userName;
    QString collectionHead;
    QString hospitalAddress;
    QDate today;  // the workstation's date, for the form-3 statement's dated number
};
// The report's values in order (10 for the statements, 8 for the HMO transmittal). In Class
// mode the name is the class's from the name box and the other account texts are empty.
QVariantList TransmittalReportValues(const TransmittalInput& in, const TransmittalAccount& account, const TransmittalPrint& print);

}  // namespace ar
