#pragma once
// The statements of the clinic-rental windows, as functions of what the windows hold: the
// assessment, re-assessment and light-bill lines, the tenant's numbers and reference of an
// individual assessment, and the payment and revocation of an assessment's lines.
// Amounts are written bare in plain decimal form, exactly as money holds them; texts between
// apostrophes, escaped.
#include "platform/vb/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ar {

// One tenant's row of a charges list, as the list holds it.
struct RentalChargeRow {
    QString hospNum;
    QString idNum;
    QString occupant;
    QString refNum;
    Currency light;
    double watts = 0;
    Currency misc;
    Currency balance;
    Currency goodWill;
};

// One row of the balances of partly paid assessments.
struct RentalBalanceRow {
    QString hospNum;
    QString idNum;
    QString occupant;
    QString refNum;
    Currency rental;
    Currency electricity;
    Currency other;
};

// The lines a charges row records with the general assessment: "13" (with the consumption),
// "MC", "BB", each only when its amount is not zero; none without a reference.
QStringList AssessmentStatements(const RentalChargeRow& row, const QDate& to, const QString& user);
// The lines a balances row re-assesses: "13", "MC", "28", each only when not zero.
QStringList ReAssessmentStatements(const RentalBalanceRow& row, const QDate& to, const QString& user);
// The lines of site QTN's light bill: "13" (nine values) and good will "MH" (eight).
QStringList LightBillStatements(const RentalChargeRow& row, const QDate& to, const QString& user);

// The tenant of a doctor renting a clinic: "0" + code + "R" and "0" + code + "B".
QString TenantHospNum(const QString& doctorId);
QString TenantIDNum(const QString& doctorId);
// The assessment's reference: the doctor's code, the start's month without a leading
// zero, the end's two-digit year, "R".
QString RentalReference(const QString& doctorId, const QDate& start, const QDate& end);

// What an individual assessment records.
struct IndividualAssessment {
    QString doctorId;
    QString occupant;
    QString revenueId;
    QDate start;
    QDate end;
    Currency amount;
    double quantity = 0;
    QString kwh;
};
QString IndividualAssessmentStatement(const IndividualAssessment& entry, const QString& user);

// The lines of one revenue of an assessment: rental ("28") takes its withholding tax
// ("WT") with it.
QString RentalRevenueCondition(const QString& revenue);
// The marking of an assessment's lines of one revenue as paid by a receipt; only lines
// still open are touched.
QString RentalPaymentStatement(const QString& assessment, const QString& revenue, const QString& receipt);
// The revocation of the open lines of one revenue of an assessment, unless a receipt paid
// part of them.
QString RentalRevocationStatement(const QString& assessment, const QString& revenue);

}  // namespace ar
