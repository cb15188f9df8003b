#include "LedgerSupport.h"

#include "shell/Globals.h"
#include "platform/db/FailedSave.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"

namespace ar::accounts {

QString AmountText(const QVariant& amount) {
    if (!amount.isValid() || amount.isNull()) return {};
    return vb::FormatNumber(amount);
}

double AmountOf(const QString& text) { return vb::Val(vb::Format(QVariant(text), QStringLiteral("0.00"))); }

bool IsSet(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        bool numeric = false;
        const double number = text.toDouble(&numeric);
        return numeric && number != 0;
    }
    return value.toBool();
}

QString Literal(const QString& value) { return '\'' + EscapeQuotes(value) + '\''; }

void InTransaction(const std::function<void(Connection&)>& work) {
    ConnectionPtr connection = SQLConnection();
    connection->BeginTrans();
    try {
        work(*connection);
    } catch (...) {
        RollbackFailedSave(*connection);
        throw;
    }
    connection->CommitTrans();
}

QString BillStamp(const QString& admissionNumber) {
    Recordset rs = SQLConnection()->Execute("SELECT Billing.dbo.fn_VELK_BillStamp(" + Literal(admissionNumber) + ") AS Stamp");
    return rs.Eof() ? QString() : rs.Text("Stamp");
}

QString BillStampCheckStatement(const QString& admissionNumber, const QString& stamp) {
    return "Billing..sp_VELK_CheckBillStamp " + Literal(admissionNumber) + ", " + Literal(stamp);
}

QString KeptAccountSentence(const QString& account, const Currency& hospital, const Currency& fee) {
    const auto money = [](const Currency& amount) { return vb::Format(amount, QStringLiteral("#,##0.00")); };
    return vb::Trim(account) + " stays in the partition with a share of 0.00: the bill holds money of its own (payments, "
                               "refunds and adjustments in its name: " + money(hospital) + " on the hospital bill, " + money(fee) +
           " on the professional fees).\r\nIts money stays its own, a credit refundable to it; the rest of the bill is the "
           "other accounts'.";
}

}  // namespace ar::accounts
