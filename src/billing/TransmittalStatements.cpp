/*
 * Builds the SQL text and the report values of one transmittal from a snapshot of its window,
 * without running anything itself. Small helpers work out the total, balance, class and key, and
 * TransmittalStatements joins their results into the list of statements in sending order. One
 * function chooses the report; both the value list and the form-3 mark follow its answer, so what
 * is recorded agrees with what is printed. Differences between sites hang on the site name and the
 * patient option.
 */
#include "billing/TransmittalStatements.h"

#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"

namespace ar {

namespace {

const QString kTOBEX = QStringLiteral("TOBEX");


}  // namespace

// Only option 0 gives IPD; "BOTH" (2) falls under OPD with the out-patients.
QString TransmittalSeries(const TransmittalInput& in) {
    return in.patientOption == 0 ? QStringLiteral("IPD") : QStringLiteral("OPD");
}

QString TransmittalClass(const TransmittalInput& in) { return in.site == kTOBEX ? TransmittalSeries(in) : in.patientType; }

QString AccountNameStatement(const QString& accountCode) {
    return "Billing..sp_VELK_GetAccountName '" + EscapeQuotes(accountCode) + "'";
}

// Reads the row the recordset stands on and does not advance it. The braces at the end fill the
// struct by position, so their order must follow its members.
TransmittalAccount AccountOfLookUp(const Recordset& rs) {
    if (rs.Eof()) return {};
    const auto upper = [&rs](const char* column) {
        const QVariant value = rs.Fields(QString::fromLatin1(column));
        return value.isValid() && !value.isNull() ? vb::CStr(value).toUpper() : QString();
    };
    return {upper("Company"), upper("Address"), upper("Officer"), upper("Position")};
}

// The text is left with its last quote open so that either ending can close it. For company ABC it
// ends in 'ABC', 'IPD' for a TOBEX in-patient and in 'ABC' at other sites.
QString LineStatement(const TransmittalInput& in, const TransmittalLine& line, const QString& bsNum) {
    QString sql = "Billing..sp_Velk_UpdateBSNum '" + EscapeQuotes(line.admission) + "', '" + EscapeQuotes(bsNum) + "','" +
                  EscapeQuotes(vb::Trim(line.company));
    if (in.site == kTOBEX) return sql + "', '" + TransmittalSeries(in) + "'";
    return sql + "'";
}

// Adds in Currency rather than double, so centavos stay exact: "1,000.50" and "250.25" give
// 1250.75. The master takes the result unquoted, as a number.
QString TransmittalTotal(const TransmittalInput& in) {
    Currency total;
    for (const TransmittalLine& line : in.lines) total = total + ToCurrency(line.amount);
    return vb::CStr(total);
}

QString BeginningBalance(const TransmittalInput& in) {
    if (!in.begBalanceShown) return QStringLiteral("0");
    const QString text = in.begBalanceText;
    // A number typed with its digit grouping is the whole amount, not the digits before
    // the first separator.
    return vb::CStr(ToCurrency(text));
}

QString InvoiceStatement(const TransmittalInput& in, const QString& bsNum, const TransmittalAccount& account) {
    const QString balance = BeginningBalance(in);
    // A zero balance carries no date: the master then gets an empty date text, whatever date the
    // window holds.
    const QString balanceDate = balance == QLatin1String("0") ? QString() : in.balanceDate.toString(QStringLiteral("MM/dd/yyyy"));
    const QString officer = in.classMode ? QString() : account.officer;
    return "Billing..sp_VELK_UpdateInvoice '" + EscapeQuotes(bsNum) + "', '" + EscapeQuotes(in.sender) + "', '" +
           EscapeQuotes(officer) + "', '" + EscapeQuotes(in.accountCode) + "','" + TransmittalClass(in) + "', " +
           TransmittalTotal(in) + " , '" + EscapeQuotes(in.senderCode) + "', '" + balance + "', '" + balanceDate + "'";
}

// JLU puts the account code in front and TOBEX the series: number 1001 becomes IPD-1001 for
// in-patients, which keeps it apart from OPD-1001.
QString EndorsementKey(const TransmittalInput& in, const QString& bsNum) {
    if (in.site == QLatin1String("JLU")) return in.accountCode + "-" + bsNum;
    if (in.site == kTOBEX) return TransmittalSeries(in) + "-" + bsNum;
    return bsNum;
}

// The order of the tests is the precedence. The HMO format wins over Class mode, and both win over
// form 3, which needs site YQRT and exactly "Out Patient", not "BOTH".
TransmittalReport ChooseTransmittalReport(const TransmittalInput& in) {
    if (in.hmoFormat) return TransmittalReport::Hmo;
    if (in.classMode) return TransmittalReport::ClassStatement;
    if (in.site == QLatin1String("YQRT") && in.patientOption == 1) return TransmittalReport::Form3;
    return TransmittalReport::Statement;
}

QString TransmittalReportFile(TransmittalReport report) {
    switch (report) {
    case TransmittalReport::ClassStatement: return QStringLiteral("\\OriginalBillingStatement_Class.rpt");
    case TransmittalReport::Form3: return QStringLiteral("\\OriginalBillingStatement_Form3.rpt");
    case TransmittalReport::Hmo: return QStringLiteral("\\Transmittal_HMO.rpt");
    case TransmittalReport::Statement: break;
    }
    return QStringLiteral("\\OriginalBillingStatement.rpt");
}

// Three lines at site RVW give six statements: the three lines, the master, the endorsement and
// the remarks.
QStringList TransmittalStatements(const TransmittalInput& in, const QString& bsNum, const TransmittalAccount& account) {
    QStringList statements;
    for (const TransmittalLine& line : in.lines) statements << LineStatement(in, line, bsNum);
    statements << InvoiceStatement(in, bsNum, account);
    statements << "Billing..sp_VELK_EndorsementReprint '" + EscapeQuotes(EndorsementKey(in, bsNum)) + "'";
    if (in.site == QLatin1String("RVW"))
        statements << "Billing..VELK_SaveTransmittalRemarks '" + EscapeQuotes(bsNum) + "', '" + EscapeQuotes(in.remarks) + "'";
    if (ChooseTransmittalReport(in) == TransmittalReport::Form3)
        statements << "Billing..sp_VELK_SaveBillingStatement_Form3 '" + EscapeQuotes(bsNum) + "', '" +
                          (in.includePF ? QStringLiteral("Y") : QStringLiteral("N")) + "'";
    return statements;
}

QVariantList TransmittalReportValues(const TransmittalInput& in, const TransmittalAccount& account, const TransmittalPrint& print) {
    // Class mode is read here apart from the report chosen, so it blanks the address, officer and
    // position of the HMO report as well.
    const QString name = in.classMode ? in.accountName.toUpper() : account.company.toUpper();
    const QString address = in.classMode ? QString() : account.address;
    const QString officer = in.classMode ? QString() : account.officer;
    const QString position = in.classMode ? QString() : account.position;
    switch (ChooseTransmittalReport(in)) {
    case TransmittalReport::Hmo:
        return {in.accountCode, print.hospitalAddress, name, address, officer, position, print.bsNum, in.patientType};
    case TransmittalReport::Form3: {
        // The month has no leading zero: number 1001 in March 2024 gives 2024-3-1001.
        const QString dated = QString::number(print.today.year()) + "-" + QString::number(print.today.month()) + "-" + print.bsNum;
        return {print.hospitalAddress, name, address, officer, position, print.userName, print.collectionHead,
                in.accountCode, dated, in.patientType};
    }
    case TransmittalReport::Statement:
    case TransmittalReport::ClassStatement: break;
    }
    return {print.hospitalAddress, name, address, officer, position, print.userName, print.collectionHead,
            in.patientType, print.bsNum, in.accountCode};
}

}  // namespace ar
