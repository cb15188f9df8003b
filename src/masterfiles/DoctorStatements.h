#pragma once
// The statements that write a doctor of the doctor build file, built from what the doctor
// window's boxes hold. Every value is escaped for its SQL literal, so typed text reaches
// the server as typed and cannot change the statement.
#include <QString>
#include <QStringList>

namespace ar {

// The boxes of the doctor record, as their texts and states stand.
struct DoctorEntry {
    QString doctorId, commonCode, lastName, firstName, middleName;
    bool female = false;
    QString address, telephone, pmcc, license, taxNum;
    bool active = false;
    QString title;
    bool visiting = false, opdCheckup = false, houseCase = false;
    QString bankAccount;
    QString spCode[3];
    QString clinic, categoryId, clinicInfo, birthday, email, philHealth, pma, tin, cellNum;
    QString schedule[7];  // index 0 Sunday, 1 to 6 Monday to Saturday
    QString withTax, cardCode, doctorInfo;
    QString grossRental, lightBill, telBill, waterBill, cable, roomId, taxPercent, rate, rentalVat;
};

// A figure box read as a number (blanks ignored, the leading number taken, 0 when none)
// written as plain decimal text: "12.5kw" gives "12.5", "15.50" gives "15.5", "abc" "0".
QString NumberText(const QString& text);

// The 48 values of a doctor in the order the procedures take them, unescaped. The insert
// and the update differ in values 9 and 16 (accreditation number and licence crossed)
// and 38 (the card code as typed or trimmed).
QStringList DoctorValues(const DoctorEntry& entry, bool forUpdate);

// "build_file..sp_Bui_Insert_Doctor '...', '...', ..." and
// "build_file..sp_Bui_Update_Doctor_Details '...','...',...".
QString InsertDoctorStatement(const DoctorEntry& entry);
QString UpdateDoctorStatement(const DoctorEntry& entry);

// The resident and courtesy flags of the doctor of `code`.
QString DoctorFlagsStatement(const QString& code, bool resident, bool courtesy);

// The nine clinic rental figures of the doctor of `code` (code and room as given, trimmed
// by the caller; the other seven read as numbers).
struct RentalEntry {
    QString code, grossRental, lightBill, telBill, waterBill, cable, roomId, taxPercent, rate, rentalVat;
};
QString RentalStatement(const RentalEntry& entry);

// The number after the highest doctor code.
QString NextDoctorIdStatement();

}  // namespace ar
