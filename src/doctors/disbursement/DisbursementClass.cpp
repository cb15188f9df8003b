#include "DisbursementClass.h"

#include "platform/db/Connection.h"

namespace ar::disbursement {

namespace {

// Each argument between apostrophes, joined by the separator.
QString quotedArguments(const QStringList& values, const QString& separator) {
    QStringList quoted;
    for (const QString& v : values) quoted << "'" + v + "'";
    return quoted.join(separator);
}

QString withReportArguments(const QString& procedure, const QString& from, const QString& to, const QString& user, const QString& type,
                            const QString& classLetter) {
    return procedure + " " + quotedArguments({from, to, EscapeQuotes(user), type, classLetter}, QStringLiteral(", "));
}

QString listSql(const QString& procedure, const QString& from, const QString& to, const QString& classLetter) {
    return procedure + " " + quotedArguments({from, to, classLetter}, QStringLiteral(", "));
}

}  // namespace

QString ClassLetter(PatientClass c) {
    switch (c) {
    case PatientClass::OutPatient: return QStringLiteral("O");
    case PatientClass::Cash: return QStringLiteral("C");
    case PatientClass::AR: return QStringLiteral("A");
    case PatientClass::InPatient: break;
    }
    return QStringLiteral("I");
}

QString ClassTitle(PatientClass c) {
    switch (c) {
    case PatientClass::OutPatient: return QStringLiteral("OUT-PATIENT TRANSACTIONS");
    case PatientClass::Cash: return QStringLiteral("CASH TRANSACTIONS");
    case PatientClass::AR: return QStringLiteral("AR TRANSACTIONS");
    case PatientClass::InPatient: break;
    }
    return QStringLiteral("IN-PATIENT TRANSACTIONS (CASH)");
}

QString TransactionType(PatientClass c, bool checkTransaction) {
    if (c == PatientClass::Cash) return QStringLiteral("CA");
    if (c == PatientClass::AR) return QStringLiteral("AR");
    return checkTransaction ? QStringLiteral("CH") : QStringLiteral("CC");
}

int CopyKind(CopyChoice copy) {
    switch (copy) {
    case CopyChoice::Local: return 1;
    case CopyChoice::Bank: return 2;
    case CopyChoice::All: break;
    }
    return 3;
}

QString PageCopyCaption(CopyChoice copy) {
    switch (copy) {
    case CopyChoice::Local: return QStringLiteral("LOCAL COPY");
    case CopyChoice::Bank: return QStringLiteral("BANK COPY");
    case CopyChoice::All: break;
    }
    return QStringLiteral("BOTH BANK & LOCAL");
}

QString DetailedCopyCaption(CopyChoice copy) { return " - " + PageCopyCaption(copy); }

QString TaxLetter(bool withTax) { return withTax ? QStringLiteral("W") : QStringLiteral("O"); }

QString DetailedReportFile(int mode, bool payrollDetail, PatientClass c, GroupChoice group) {
    const bool ar = c == PatientClass::AR;
    if (mode == 1) {
        if (payrollDetail) return QStringLiteral("\\rptDoctorsReportDetailsPayroll.rpt");
        return ar ? QStringLiteral("\\rptDoctorsReportDetailsAR.rpt") : QStringLiteral("\\rptDoctorsReportDetails.rpt");
    }
    if (group == GroupChoice::ByDay) return ar ? QStringLiteral("\\rptDoctorsReportGroupByDayAR.rpt") : QStringLiteral("\\rptDoctorsReportGroupByDay.rpt");
    if (ar) return group == GroupChoice::ByWTax ? QStringLiteral("\\rptDoctorsReportAR_GroupbyWTax.rpt") : QStringLiteral("\\rptDoctorsReportAR.rpt");
    return group == GroupChoice::ByWTax ? QStringLiteral("\\rptDoctorsReport_GroupbyWTax.rpt") : QStringLiteral("\\rptDoctorsReport.rpt");
}

QString CardReportFile(int mode, GroupChoice group) {
    if (group == GroupChoice::ByDay) return QStringLiteral("\\rptDoctorsReportDetails_CardbyDay.rpt");
    if (mode == 2)
        return group == GroupChoice::ByWTax ? QStringLiteral("\\rptDoctorsReport_Card_GroupbyWTax.rpt") : QStringLiteral("\\rptDoctorsReport_Card.rpt");
    return QStringLiteral("\\rptDoctorsReportDetails_Card.rpt");
}

QString CheckReportFile(int mode, GroupChoice group) {
    if (group == GroupChoice::ByDay) return QStringLiteral("\\rptDoctorsReport_CheckGroupbyDay.rpt");
    if (mode == 2)
        return group == GroupChoice::ByWTax ? QStringLiteral("\\rptDoctorsReport_Check_GroupbyWTax.rpt") : QStringLiteral("\\rptDoctorsReport_Check.rpt");
    return QStringLiteral("\\rptDoctorsReportDetails_Check.rpt");
}

QString DisbursementDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

QString CardListSql(const QString& from, const QString& to, const QString& classLetter) {
    return listSql(QStringLiteral("Billing..sp_Bill_DoctorsReport_Card"), from, to, classLetter);
}

QString CheckListSql(const QString& from, const QString& to, const QString& classLetter) {
    return listSql(QStringLiteral("Billing..sp_Bill_DoctorsReport_Check"), from, to, classLetter);
}

QString CheckDocPostedSql(const QString& from, const QString& to, const QString& user, const QString& type, const QString& classLetter) {
    return withReportArguments(QStringLiteral("Billing..sp_Velk_CheckDocPosted"), from, to, user, type, classLetter);
}

QString PostDoctorsReportSql(const QString& from, const QString& to, const QString& user, const QString& type, const QString& classLetter) {
    return withReportArguments(QStringLiteral("Billing..sp_Velk_PostDoctorsReport"), from, to, user, type, classLetter);
}

QString UpdatePostingDateSql(bool card, const QString& doctor, const QString& admission, const QString& postingDate) {
    const QString procedure = card ? QStringLiteral("Billing..sp_VELK_Update_DocPostingDate_Card") : QStringLiteral("Billing..sp_VELK_Update_DocPostingDate");
    return procedure + " " + quotedArguments({EscapeQuotes(doctor), EscapeQuotes(admission), postingDate}, QStringLiteral(","));
}

QString PostDisbursementSql(PatientClass c, const QString& from, const QString& to, const QString& doctor, int copyKind) {
    QString procedure = QStringLiteral("Billing..sp_VELK_PostDisbursement");
    if (c == PatientClass::Cash) procedure += QStringLiteral("_Cash");
    else if (c == PatientClass::AR) procedure += QStringLiteral("_AR");
    else if (c == PatientClass::OutPatient) procedure += QStringLiteral("_OP");
    return procedure + " " + quotedArguments({from, to, EscapeQuotes(doctor)}, QStringLiteral(",")) + ", '" + QString::number(copyKind) + "'";
}

QString AlreadyPostedMessage(const QString& from, const QString& to, const QString& user, const QString& datePosted) {
    return "Transaction for " + from + " to " + to + " has already been posted by " + user + " last " + datePosted + ".";
}

}  // namespace ar::disbursement
