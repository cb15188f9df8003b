#include "payments/AllocationLine.h"

#include "shell/NumberBox.h"

#include "platform/db/Connection.h"
#include "platform/vb/Conversion.h"
#include "shell/ModAmounts.h"

#include <QStringList>

namespace ar {

namespace {

bool isAdjustment(const QString& formType) { return formType == QLatin1String("A"); }


// The revenue codes by transaction code: payment mode, adjustment mode.
struct RevenueCodes {
    const char* code;
    const char* payment;
    const char* adjustment;
};
constexpr RevenueCodes kRevenueCodes[] = {
    {LedgerTransactionCode::HospitalPayment, "HM801", "HA801"},
    {LedgerTransactionCode::FeePayment, "MM506", "MA506"},
    {LedgerTransactionCode::FeeTax, "MM504", "MA500"},
    {LedgerTransactionCode::FeeDiscount, "MM500", "MA500"},
};
// A payment's mirror carries the hospital-bill code of the other mode.
constexpr RevenueCodes kMirrorOfPayment = {LedgerTransactionCode::Mirror, "HA801", "HM801"};

AllocationLine baseLine(const AllocationContext& c, const QString& code, const QString& amountText, const Currency& balance) {
    AllocationLine line;
    line.PatientType = AllocationPatientType(c.AdmissionNumber);
    line.AdmissionNumber = c.AdmissionNumber;
    line.HospNum = c.HospNum;
    line.TransactionCode = code;
    line.Amount = AllocationAmountText(amountText, c.FormType);
    line.UserID = c.UserID;
    line.RevenueCode = AllocationRevenueCode(line.TransactionCode, c.FormType);
    line.RemarkCode = c.RemarkCode;
    line.SecondCode = QStringLiteral("AR");
    line.RefNum = c.RefNum;
    line.Balance = balance;
    line.AccountNum = c.AccountNum;
    return line;
}

AllocationLine hospitalLine(const AllocationContext& c, const QString& code, const QString& amountText, const Currency& balance) {
    AllocationLine line = baseLine(c, code, amountText, balance);
    line.DrCr = QStringLiteral("C");
    line.BillType = QStringLiteral("H");
    return line;
}

AllocationLine feeLine(const AllocationContext& c, const char* code, const QString& doctorCode, const QString& amountText,
                       const Currency& balance) {
    AllocationLine line = baseLine(c, QString::fromLatin1(code), amountText, balance);
    line.DrCr = QStringLiteral("P");
    line.BillType = QStringLiteral("P");
    line.PayeeCode = doctorCode;
    return line;
}

QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

}  // namespace

QString HospitalDiscountCode(const QString& clientName) {
    return QString::fromLatin1(clientName == QLatin1String("GOZMC") ? LedgerTransactionCode::HospitalDiscountGOZMC
                                                                     : LedgerTransactionCode::HospitalDiscount);
}

QString AllocationRevenueCode(const QString& transactionCode, const QString& formType, const QString& mirroredCode) {
    const bool adjustment = isAdjustment(formType);
    if (transactionCode == QLatin1String(LedgerTransactionCode::Mirror)) {
        if (mirroredCode == QLatin1String(LedgerTransactionCode::HospitalPayment) ||
            mirroredCode == QLatin1String(LedgerTransactionCode::FeePayment))
            return QString::fromLatin1(adjustment ? kMirrorOfPayment.adjustment : kMirrorOfPayment.payment);
        return QString();
    }
    for (const RevenueCodes& codes : kRevenueCodes)
        if (transactionCode == QLatin1String(codes.code))
            return QString::fromLatin1(adjustment ? codes.adjustment : codes.payment);
    return QString();
}

QString SignedDecimalText(double value) { return vb::Str(value + 0.0); }

QString SignedDecimalText(const Currency& value) { return vb::Str(value); }

QString BareNumberText(double value) { return vb::CStr(value + 0.0); }

QString BareNumberText(const Currency& value) { return vb::CStr(value); }

QString AllocationAmountText(const QString& text, const QString& formType) {
    // The figure the rule read, never the text as typed: "1,234.50" is 1234.5 to the
    // statement, as it is to the window.
    if (!isAdjustment(formType)) {
        if (vb::Trim(text).isEmpty()) return text;
        return IsTypedNumber(text) ? FigureArgument(text, QStringLiteral("Amount")) : QStringLiteral("0");
    }
    // Negated on the exact amount: through a double, a sixteenth digit would come back
    // changed.
    return SignedDecimalText(-ToCurrency(text));
}

QString AllocationPatientType(const QString& admissionNumber) {
    return vb::IsNumeric(QVariant(admissionNumber)) ? QStringLiteral("I") : QStringLiteral("O");
}

AllocationLine HospitalPaymentLine(const AllocationContext& c, const QString& amountText, const Currency& balance) {
    AllocationLine line = hospitalLine(c, QString::fromLatin1(LedgerTransactionCode::HospitalPayment), amountText, balance);
    line.PayeeCode = c.CompanyID;
    return line;
}

AllocationLine HospitalDiscountLine(const AllocationContext& c, const QString& amountText, const Currency& balance) {
    return hospitalLine(c, HospitalDiscountCode(c.ClientName), amountText, balance);
}

AllocationLine HospitalTaxLine(const AllocationContext& c, const QString& amountText, const Currency& balance) {
    return hospitalLine(c, QString::fromLatin1(LedgerTransactionCode::HospitalTax), amountText, balance);
}

AllocationLine FeePaymentLine(const AllocationContext& c, const QString& doctorCode, const QString& amountText,
                              const Currency& balance, const QString& arFlag, const Currency& tax, double taxPercent, double vatDivisor,
                              const QString& postingDate) {
    AllocationLine line = feeLine(c, LedgerTransactionCode::FeePayment, doctorCode, amountText, balance);
    line.ARFlag = arFlag;
    line.WithholdingTax = tax;
    line.TaxPercent = taxPercent;
    line.VatDivisor = vatDivisor;
    line.PostingDate = postingDate;
    return line;
}

AllocationLine FeeTaxLine(const AllocationContext& c, const QString& doctorCode, const QString& amountText, const Currency& balance) {
    AllocationLine line = feeLine(c, LedgerTransactionCode::FeeTax, doctorCode, amountText, balance);
    line.SecondCode = QStringLiteral("WT");
    return line;
}

AllocationLine FeeDiscountLine(const AllocationContext& c, const QString& doctorCode, const QString& amountText,
                               const Currency& balance) {
    AllocationLine line = feeLine(c, LedgerTransactionCode::FeeDiscount, doctorCode, amountText, balance);
    line.SecondCode = QStringLiteral("DS");
    return line;
}

Currency BalanceAfter(const Currency& balance, const QString& formType, std::initializer_list<QString> amountTexts) {
    // Worked out on the exact amounts, so a balance stepping down to nothing shows 0.
    Currency after = balance;
    for (const QString& text : amountTexts) {
        if (text.trimmed().isEmpty()) continue;
        after -= ToCurrency(AllocationAmountText(text, formType));
    }
    return after;
}

AllocationLine MirrorLine(const AllocationContext& c, const AllocationLine& mirrored, const QString& amountText) {
    AllocationLine line = mirrored;
    line.AdmissionNumber.clear();
    line.TransactionCode = QString::fromLatin1(LedgerTransactionCode::Mirror);
    line.Amount = AllocationAmountText(amountText, c.FormType);
    line.RevenueCode = AllocationRevenueCode(line.TransactionCode, c.FormType, mirrored.TransactionCode);
    line.SecondCode = QStringLiteral("AR");
    line.ARFlag.clear();
    line.WithholdingTax = Currency();
    line.TaxPercent = 0;
    line.VatDivisor = 0;
    line.PostingDate.clear();
    return line;
}

QString AllocatedChargesStatement(const AllocationLine& l) {
    const QStringList values{quoted(l.PatientType),  quoted(l.AdmissionNumber), quoted(l.HospNum),
                             quoted(l.TransactionCode), quoted(l.Amount),     quoted(l.UserID),
                             quoted(l.DrCr),         quoted(l.RevenueCode),     quoted(l.BillType),
                             quoted(l.RemarkCode),   quoted(l.SecondCode),      quoted(l.PayeeCode),
                             quoted(l.RefNum),       quoted(SignedDecimalText(l.Balance)), quoted(l.AccountNum),
                             quoted(l.ARFlag),       BareNumberText(l.WithholdingTax), BareNumberText(l.TaxPercent),
                             BareNumberText(l.VatDivisor), quoted(l.PostingDate)};
    return QStringLiteral("Billing..sp_VELK_SaveAllocatedCharges ") + values.join(QStringLiteral(", "));
}

QString ReceivableUpdateStatement(const QString& admission, const QString& user) {
    return "Billing..spVelk_UpdateReceivableInfo '" + EscapeQuotes(admission) + "', NULL ,'" + EscapeQuotes(user) + "'";
}

}  // namespace ar
