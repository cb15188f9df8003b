/*
 * Loads one patient's master row into the object as a single all-or-nothing step. OpenMasterFile
 * queries through the program-wide search instance, fills a working record from the row, closes
 * the recordset and then puts that record in place of the old one. Plain text columns go through
 * TrimUpper, while the flag and the birth date have their own converters, which settle what a null
 * becomes.
 */
#include "clsMaster.h"

#include "clsSearchProcedures.h"
#include "platform/vb/Vb.h"
#include "shell/ModText.h"

namespace ar {

namespace {

// A flag column read as the record keeps it: true only for a value that holds true.
bool IsTrue(const QVariant& value) { return !value.isNull() && value.toBool(); }

// The birth date as stored, or "0" when none is recorded (null, or the 01/01/1900 that
// stands for none).
QString BirthDateText(const QVariant& value) {
    const QString text = vb::Trim(value.isNull() ? QString() : vb::CStr(value));
    // Null is tested again because text is by then an empty string, which would otherwise be
    // returned as it is. The text "01/01/1900" gives "0", while "05/17/1962" comes back unchanged.
    return value.isNull() || text == "01/01/1900" ? QStringLiteral("0") : text;
}

}  // namespace

bool clsMaster::OpenMasterFile(const QString& ParamHospitalNumber, bool BasicInformationOnly) {
    const SharedRecordsetPtr rs = gSearchProcedures->Master_File(ParamHospitalNumber, QString(), 1);
    // The record is read whole into a copy first, so a failed read changes no property.
    Record r = m_record;
    try {
        if (rs->RecordCount() < 1) {
            rs->Close();
            return false;
        }
        // The number is taken from the row, not from the parameter, so the property ends up in the
        // stored form, trimmed and upper-cased.
        r.HospitalNumber = TrimUpper(rs->Text("HospNum"));
        r.LastName = TrimUpper(rs->Text("LastName"));
        r.FirstName = TrimUpper(rs->Text("FirstName"));
        r.MiddleName = TrimUpper(rs->Text("MiddleName"));
        r.Housestreet = TrimUpper(rs->Text("Housestreet"));
        r.Barangay = TrimUpper(rs->Text("Barangay"));
        r.Town = TrimUpper(rs->Text("Province"));
        // When this block is skipped, r still carries the values copied from m_record, so the
        // personal details stay as they were before the call, even if the row belongs to another
        // patient.
        if (!BasicInformationOnly) {
            r.Sex = TrimUpper(rs->Text("Sex"));
            r.Telephone = TrimUpper(rs->Text("TelNum"));
            r.SeniorCitizen = IsTrue(rs->Fields("SeniorCitizen"));
            r.Nationality = TrimUpper(rs->Text("Nationality"));
            r.Religion = TrimUpper(rs->Text("Religion"));
            r.Spouse = TrimUpper(rs->Text("Spouse"));
            r.EmployerName = TrimUpper(rs->Text("Employer"));
            r.EmployerAddress = TrimUpper(rs->Text("EmployerAddress"));
            r.EmployerTelNum = TrimUpper(rs->Text("EmployerTelNum"));
            r.ContactName = TrimUpper(rs->Text("ContactName"));
            r.ContactAddress = TrimUpper(rs->Text("ContactAddress"));
            r.ContactTelNum = TrimUpper(rs->Text("ContactTelNum"));
            r.ContactRelation = TrimUpper(rs->Text("ContactRelation"));
            r.BarangayCaptain = TrimUpper(rs->Text("BarangayCaptain"));
            r.SpouseName = TrimUpper(rs->Text("Spouse"));
            r.SpouseAddress = TrimUpper(rs->Text("SpouseAddress"));
            r.SpouseTelNum = TrimUpper(rs->Text("SpouseTelNum"));
            r.FatherName = TrimUpper(rs->Text("Father"));
            r.FatherAddress = TrimUpper(rs->Text("FatherAddress"));
            r.FatherTelNum = TrimUpper(rs->Text("FatherTelNum"));
            r.MotherName = TrimUpper(rs->Text("Mother"));
            r.MotherAddress = TrimUpper(rs->Text("MotherAddress"));
            r.MotherTelNum = TrimUpper(rs->Text("MotherTelNum"));
            r.SSSGSISNum = TrimUpper(rs->Text("SSSGSISNum"));
            r.CivilStatus = TrimUpper(rs->Text("CivilStatus"));
            r.PatientStatus = TrimUpper(rs->Text("PatientStatus"));
            r.BirthDate = BirthDateText(rs->Fields("BirthDate"));
            r.Occupation = TrimUpper(rs->Text("Occupation"));
        }
    } catch (...) {
        // The recordset is shared, so it is closed before the same exception goes on to the
        // caller.
        rs->Close();
        throw;
    }
    rs->Close();
    // Assigned after the close, so an exception from Close also leaves the old record in place.
    m_record = r;
    return true;
}

}  // namespace ar
