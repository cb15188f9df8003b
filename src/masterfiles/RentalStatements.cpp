#include "RentalStatements.h"

#include "platform/db/Connection.h"
#include "platform/vb/Conversion.h"

namespace ar {

namespace {

QString q(const QString& text) { return "'" + EscapeQuotes(text) + "'"; }
// Every digit the amount holds: through a double a large amount's last digits would change.
QString money(const Currency& amount) { return amount.toString(); }
QString day(const QDate& date) { return q(date.toString(QStringLiteral("MM/dd/yyyy"))); }

// The first eight values every assessment line shares.
QString lineHead(const QString& procedure, const QString& hospNum, const QString& idNum, const QString& occupant,
                 const QString& refNum, const QString& code, const QDate& to, const QString& user, const Currency& amount) {
    return procedure + " " + q(hospNum) + ", " + q(idNum) + ", " + q(occupant) + ", " + q(refNum) + ", " + q(code) + ", " +
           day(to) + ", " + q(user) + ", " + money(amount);
}

}  // namespace

QString RentalRevenueCondition(const QString& revenue) {
    return revenue == QLatin1String("28") ? QStringLiteral("RevenueID in ('28','WT')") : "RevenueID = " + q(revenue);
}

QStringList AssessmentStatements(const RentalChargeRow& row, const QDate& to, const QString& user) {
    QStringList out;
    if (row.refNum.isEmpty()) return out;
    auto head = [&](const QString& code, const Currency& amount) {
        return lineHead(QStringLiteral("BILLING..sp_Velk_SaveBill"), row.hospNum, row.idNum, row.occupant, row.refNum, code, to,
                        user, amount);
    };
    if (row.light != Currency()) out << head(QStringLiteral("13"), row.light) + ", " + vb::CStr(row.watts) + ",'',''";
    if (row.misc != Currency()) out << head(QStringLiteral("MC"), row.misc) + ",'',''";
    if (row.balance != Currency()) out << head(QStringLiteral("BB"), row.balance) + ",'',''";
    return out;
}

QStringList ReAssessmentStatements(const RentalBalanceRow& row, const QDate& to, const QString& user) {
    QStringList out;
    if (row.refNum.isEmpty()) return out;
    const struct {
        const char* code;
        Currency amount;
    } lines[] = {{"13", row.electricity}, {"MC", row.other}, {"28", row.rental}};
    for (const auto& line : lines)
        if (line.amount != Currency())
            out << lineHead(QStringLiteral("BILLING..sp_Velk_SaveReAssessBill"), row.hospNum, row.idNum, row.occupant, row.refNum,
                            QString::fromLatin1(line.code), to, user, line.amount);
    return out;
}

QStringList LightBillStatements(const RentalChargeRow& row, const QDate& to, const QString& user) {
    QStringList out;
    if (row.refNum.isEmpty()) return out;
    auto head = [&](const QString& code, const Currency& amount) {
        return lineHead(QStringLiteral("BILLING..sp_Velk_SaveLightBill"), row.hospNum, row.idNum, row.occupant, row.refNum, code,
                        to, user, amount);
    };
    if (row.light != Currency()) out << head(QStringLiteral("13"), row.light) + ", " + vb::CStr(row.watts);
    if (row.goodWill != Currency()) out << head(QStringLiteral("MH"), row.goodWill);
    return out;
}

QString TenantHospNum(const QString& doctorId) { return "0" + doctorId.trimmed() + "R"; }
QString TenantIDNum(const QString& doctorId) { return "0" + doctorId.trimmed() + "B"; }

QString RentalReference(const QString& doctorId, const QDate& start, const QDate& end) {
    return doctorId.trimmed() + QString::number(start.month()) + end.toString(QStringLiteral("yy")) + "R";
}

QString IndividualAssessmentStatement(const IndividualAssessment& entry, const QString& user) {
    QString occupant = entry.occupant;
    while (occupant.startsWith(QLatin1Char(' '))) occupant.remove(0, 1);
    return lineHead(QStringLiteral("Billing..sp_Velk_SaveBill"), TenantHospNum(entry.doctorId), TenantIDNum(entry.doctorId), occupant,
                    RentalReference(entry.doctorId, entry.start, entry.end), entry.revenueId.trimmed(), entry.start, user,
                    entry.amount) +
           ", " + vb::CStr(entry.quantity) + "," + day(entry.end) + "," + q(entry.kwh.trimmed());
}

QString RentalPaymentStatement(const QString& assessment, const QString& revenue, const QString& receipt) {
    return "Update Billing..tbCashassessment set ORNumber = " + q(receipt) +
           ", RecordStatus = '1', isPartial = 1 where Refnum = " + q(assessment) + " and " + RentalRevenueCondition(revenue) +
           " and isnull(ORNumber,'') = '' and isnull(RecordStatus,'') not in ('R','C')";
}

QString RentalRevocationStatement(const QString& assessment, const QString& revenue) {
    // What a receipt paid in part stays on record: such lines are not revoked, nor the tax
    // withheld on a rental paid in part.
    const QString paid = revenue == QLatin1String("WT") ? QStringLiteral("28") : revenue;
    return "Update Billing..tbCashassessment set ORNumber = 'REVOKED', RecordStatus = 'R' where Refnum = " + q(assessment) +
           " and " + RentalRevenueCondition(revenue) + " and isnull(ORNumber,'') = ''" +
           " and not exists (select 1 from Billing..tbCashAssessPayment p where p.Refnum = " + q(assessment) + " and p." +
           RentalRevenueCondition(paid) + ")";
}

}  // namespace ar
