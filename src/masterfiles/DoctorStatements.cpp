#include "DoctorStatements.h"

#include "platform/db/Connection.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"

namespace ar {

namespace {

QString yesOr(bool checked, const QString& otherwise) { return checked ? QStringLiteral("Y") : otherwise; }

// The birthday box's text as a date "mm/dd/yyyy"; any other text, the empty mask
// included, unchanged.
QString birthdayText(const QString& text) {
    if (!vb::IsDate(text)) return text;
    return vb::Format(QVariant(vb::CDate(text)), QStringLiteral("mm/dd/yyyy"));
}

QString quotedList(const QStringList& values, const QString& separator) {
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString& v : values) escaped << EscapeQuotes(v);
    return "'" + escaped.join(separator) + "'";
}

}  // namespace

QString NumberText(const QString& text) {
    // The figure as typed, every digit ("1,234.56" is 1234.56, not the 1 its leading digits
    // read); a text that is no number is refused before any save, and is 0 here.
    return TypedNumberText(text).value_or(QStringLiteral("0"));
}

QStringList DoctorValues(const DoctorEntry& e, bool forUpdate) {
    QStringList v;
    v << TrimUpper(e.doctorId) << TrimUpper(e.commonCode) << TrimUpper(e.lastName) << TrimUpper(e.firstName)
      << TrimUpper(e.middleName) << (e.female ? QStringLiteral("F") : QStringLiteral("M")) << TrimUpper(e.address)
      << TrimUpper(e.telephone) << (forUpdate ? TrimUpper(e.license) : TrimUpper(e.pmcc)) << TrimUpper(e.taxNum)
      << (e.active ? QStringLiteral("A") : QStringLiteral("I")) << TrimUpper(e.title) << yesOr(e.visiting, QString())
      << yesOr(e.opdCheckup, QStringLiteral("N")) << yesOr(e.houseCase, QStringLiteral("N"))
      << (forUpdate ? e.pmcc : e.license) << e.bankAccount.trimmed() << e.spCode[0].trimmed() << e.spCode[1].trimmed()
      << e.spCode[2].trimmed() << e.clinic.trimmed() << e.categoryId.trimmed() << e.clinicInfo.trimmed()
      << birthdayText(e.birthday) << e.email.trimmed() << e.philHealth.trimmed() << e.pma.trimmed() << e.tin.trimmed()
      << e.cellNum.trimmed();
    for (int day = 1; day <= 6; ++day) v << e.schedule[day];
    v << e.schedule[0] << NumberText(e.withTax) << (forUpdate ? e.cardCode.trimmed() : e.cardCode)
      << e.doctorInfo.trimmed() << NumberText(e.grossRental) << NumberText(e.lightBill) << NumberText(e.telBill)
      << NumberText(e.waterBill) << NumberText(e.cable) << e.roomId.trimmed() << NumberText(e.taxPercent)
      << NumberText(e.rate) << NumberText(e.rentalVat);
    return v;
}

QString InsertDoctorStatement(const DoctorEntry& entry) {
    return "build_file..sp_Bui_Insert_Doctor " + quotedList(DoctorValues(entry, false), QStringLiteral("', '"));
}

QString UpdateDoctorStatement(const DoctorEntry& entry) {
    return "build_file..sp_Bui_Update_Doctor_Details " + quotedList(DoctorValues(entry, true), QStringLiteral("','"));
}

QString DoctorFlagsStatement(const QString& code, bool resident, bool courtesy) {
    return "Update Build_file..tbCoDoctor Set isResident = '" + QString(resident ? "1" : "0") + "', isCourtesy = '" +
           QString(courtesy ? "1" : "0") + "' Where DoctorID = '" + EscapeQuotes(code) + "'";
}

QString RentalStatement(const RentalEntry& e) {
    const QStringList values{e.code,
                             NumberText(e.grossRental),
                             NumberText(e.lightBill),
                             NumberText(e.telBill),
                             NumberText(e.waterBill),
                             NumberText(e.cable),
                             e.roomId,
                             NumberText(e.taxPercent),
                             NumberText(e.rate),
                             NumberText(e.rentalVat)};
    return "Billing..VELK_Update_Doctor " + quotedList(values, QStringLiteral("', '"));
}

QString NextDoctorIdStatement() {
    return QStringLiteral(
        "Select Convert(VarChar(10),Max( Convert(Float,Replace(doctorid,'','')) ) + 1) as DoctorID from Build_File..tbcodoctor");
}

}  // namespace ar
