#include "payments/RefundVoucher.h"

#include "payments/AllocationLine.h"
#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ar {

namespace {

QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

}  // namespace

QString RefundVoucherNumberText(double counter) {
    return vb::Format(QVariant(vb::RoundHalfEven(counter)), QStringLiteral("00000000")) + u'R';
}

QString RefundVoucherStatement(const RefundVoucherValues& v) {
    const QStringList values = {quoted(v.VoucherNum),        quoted(v.IDNum),        quoted(v.HospNum),
                                BareNumberText(v.RefundAmount), quoted(v.RefundType),   quoted(v.DoctorID),
                                quoted(v.AccountNum),        BareNumberText(v.WithholdingTax), quoted(v.Recipient),
                                quoted(v.Relationship),      quoted(v.UserID)};
    return "Billing..sp_Billing_Save_Refund_Voucher " + values.join(QStringLiteral(", ")) + u' ';
}

QString SpecialRefundCode(const QString& refundType) {
    if (refundType == QLatin1String("E")) return QString::fromLatin1(RefundLedgerCode::Lithotripter);
    if (refundType == QLatin1String("F")) return QString::fromLatin1(RefundLedgerCode::Materials);
    if (refundType == QLatin1String("G")) return QString::fromLatin1(RefundLedgerCode::Medicines);
    if (refundType == QLatin1String("H")) return QString::fromLatin1(RefundLedgerCode::SpecialProcedure);
    return {};
}

QList<RefundLedgerLine> RefundLedgerLines(const QString& refundType, const Currency& netAmount, const Currency& payment,
                                         const Currency& tax) {
    static const QStringList kTypes = {"A", "B", "C", "D", "E", "F", "G", "H"};
    if (!kTypes.contains(refundType)) return {};
    const QString debit = QStringLiteral("D");
    const QString fee = QStringLiteral("P");
    QList<RefundLedgerLine> lines;
    if (refundType == QLatin1String("B")) {
        lines.append({QString::fromLatin1(RefundLedgerCode::Medicare), netAmount, false, debit});
        return lines;
    }
    lines.append({QString::fromLatin1(RefundLedgerCode::Refund), netAmount, false, debit});
    if (refundType == QLatin1String("C") || refundType == QLatin1String("D"))
        lines.append({QString::fromLatin1(RefundLedgerCode::FeePayment), payment, true, fee});
    if (refundType == QLatin1String("D")) lines.append({QString::fromLatin1(RefundLedgerCode::FeeTax), tax, true, fee});
    const QString special = SpecialRefundCode(refundType);
    if (!special.isEmpty()) lines.append({special, -netAmount, false, debit});
    return lines;
}

QString RefundChargeStatement(const RefundLineContext& c, const RefundLedgerLine& line) {
    const QStringList values = {quoted(AllocationPatientType(c.IDNum)),
                                quoted(c.IDNum),
                                quoted(c.HospNum),
                                quoted(c.VoucherNum),
                                quoted(line.Code),
                                quoted(line.WithDoctor ? c.DoctorCode : QString()),
                                quoted(QStringLiteral("1")),
                                BareNumberText(line.Amount),
                                quoted(c.UserID),
                                quoted(QString()),
                                quoted(line.LineClass),
                                quoted(QString()),
                                quoted(QString()),
                                quoted(c.AccountNum)};
    return "BILLING..sp_VELK_SaveCharges " + values.join(QStringLiteral(", "));
}

QString RefundDescriptionStatement(const RefundLineContext& c, const QString& description, const QString& code,
                                   const Currency& amount) {
    const QStringList values = {quoted(c.IDNum), quoted(c.VoucherNum), quoted(description.toUpper()), quoted(code),
                                BareNumberText(amount), quoted(QString())};
    return "Billing..spVelk_SaveSpecialProcedureSpecification " + values.join(QStringLiteral(","));
}

QString RefusalAboveCredit(const QString& refundType, const Currency& amount, const Currency& accountBalance,
                           const QString& account) {
    if (!SpecialRefundCode(refundType).isEmpty()) return {};
    const qint64 credit = std::max<qint64>(0, -Centavos(accountBalance));
    const qint64 refund = Centavos(amount);
    if (refund <= credit) return {};
    const auto money = [](qint64 cents) { return vb::Format(CentavosMoney(cents), QStringLiteral("#,##0.00")); };
    const QString whose = account.isEmpty() ? QStringLiteral("the account's") : account + QStringLiteral("'s");
    return "The Amount to Refund of " + money(refund) + " is greater than " + whose + " credit balance of " + money(credit) +
           " by " + money(refund - credit) + ".\r\nPlease edit the Amount to Refund.";
}

}  // namespace ar
