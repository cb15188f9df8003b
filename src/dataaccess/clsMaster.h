/*
 * Holds a patient's details in memory behind plain setters and getters, all of which work on one
 * private record. OpenMasterFile replaces that record in one assignment once the row has been
 * read, so callers see either the old values or the new ones, not a mixture left by a failed read.
 * Setters change this object alone and send nothing to the server. A caller normally opens a
 * patient, checks the returned bool and then reads the properties.
 */
#pragma once
// One patient's master record (name, address, personal data, relatives, employer and
// contact person), filled from the server by OpenMasterFile through the program-wide search
// instance. Each property keeps the value last set or read.
#include <QString>

namespace ar {

// An object can be reused for several patients. A new one starts with empty texts and a false
// senior citizen flag, and nothing here resets it between loads, so use a fresh object where
// leftovers from a previous patient would matter.
class clsMaster {
public:
    // The setters store the text exactly as given, without the trimming and upper-casing done on
    // loading: " single " set by hand keeps its blanks and case, while the same text read from the
    // server becomes "SINGLE". Getters return by value, so a text already fetched doesn't change
    // with a later load.
    void SetPatientStatus(const QString& value) { m_record.PatientStatus = value; }
    QString PatientStatus() const { return m_record.PatientStatus; }
    void SetOccupation(const QString& value) { m_record.Occupation = value; }
    QString Occupation() const { return m_record.Occupation; }
    void SetSSSGSISNum(const QString& value) { m_record.SSSGSISNum = value; }
    QString SSSGSISNum() const { return m_record.SSSGSISNum; }
    void SetMotherTelNum(const QString& value) { m_record.MotherTelNum = value; }
    QString MotherTelNum() const { return m_record.MotherTelNum; }
    void SetMotherAddress(const QString& value) { m_record.MotherAddress = value; }
    QString MotherAddress() const { return m_record.MotherAddress; }
    void SetMotherName(const QString& value) { m_record.MotherName = value; }
    QString MotherName() const { return m_record.MotherName; }
    void SetFatherTelNum(const QString& value) { m_record.FatherTelNum = value; }
    QString FatherTelNum() const { return m_record.FatherTelNum; }
    void SetFatherAddress(const QString& value) { m_record.FatherAddress = value; }
    QString FatherAddress() const { return m_record.FatherAddress; }
    void SetFatherName(const QString& value) { m_record.FatherName = value; }
    QString FatherName() const { return m_record.FatherName; }
    void SetSpouseTelNum(const QString& value) { m_record.SpouseTelNum = value; }
    QString SpouseTelNum() const { return m_record.SpouseTelNum; }
    void SetSpouseAddress(const QString& value) { m_record.SpouseAddress = value; }
    QString SpouseAddress() const { return m_record.SpouseAddress; }
    // Kept apart from Spouse, although a full load fills both from the same column. Setting one
    // doesn't change the other, so after an edit by hand the two can differ.
    void SetSpouseName(const QString& value) { m_record.SpouseName = value; }
    QString SpouseName() const { return m_record.SpouseName; }
    void SetBarangayCaptain(const QString& value) { m_record.BarangayCaptain = value; }
    QString BarangayCaptain() const { return m_record.BarangayCaptain; }
    void SetContactRelation(const QString& value) { m_record.ContactRelation = value; }
    QString ContactRelation() const { return m_record.ContactRelation; }
    void SetContactTelNum(const QString& value) { m_record.ContactTelNum = value; }
    QString ContactTelNum() const { return m_record.ContactTelNum; }
    void SetContactAddress(const QString& value) { m_record.ContactAddress = value; }
    QString ContactAddress() const { return m_record.ContactAddress; }
    void SetContactName(const QString& value) { m_record.ContactName = value; }
    QString ContactName() const { return m_record.ContactName; }
    void SetEmployerTelNum(const QString& value) { m_record.EmployerTelNum = value; }
    QString EmployerTelNum() const { return m_record.EmployerTelNum; }
    void SetEmployerAddress(const QString& value) { m_record.EmployerAddress = value; }
    QString EmployerAddress() const { return m_record.EmployerAddress; }
    void SetEmployerName(const QString& value) { m_record.EmployerName = value; }
    QString EmployerName() const { return m_record.EmployerName; }
    void SetLastName(const QString& value) { m_record.LastName = value; }
    QString LastName() const { return m_record.LastName; }
    void SetFirstName(const QString& value) { m_record.FirstName = value; }
    QString FirstName() const { return m_record.FirstName; }
    void SetMiddleName(const QString& value) { m_record.MiddleName = value; }
    QString MiddleName() const { return m_record.MiddleName; }
    // False covers a patient not flagged, a null column and a record whose full details were never
    // loaded; the property alone can't tell them apart.
    void SetSeniorCitizen(bool value) { m_record.SeniorCitizen = value; }
    bool SeniorCitizen() const { return m_record.SeniorCitizen; }
    void SetSpouse(const QString& value) { m_record.Spouse = value; }
    QString Spouse() const { return m_record.Spouse; }
    void SetReligion(const QString& value) { m_record.Religion = value; }
    QString Religion() const { return m_record.Religion; }
    void SetNationality(const QString& value) { m_record.Nationality = value; }
    QString Nationality() const { return m_record.Nationality; }
    void SetTelephone(const QString& value) { m_record.Telephone = value; }
    QString Telephone() const { return m_record.Telephone; }
    // Held as text, not as a date. After a full load "0" means that no birth date is recorded,
    // whereas an empty text is what a new object holds, so test for "0" before parsing it. The
    // setter doesn't check the format.
    void SetBirthDate(const QString& value) { m_record.BirthDate = value; }
    QString BirthDate() const { return m_record.BirthDate; }
    // A load fills this from the Province column, in the basic form as well as the full one.
    void SetTown(const QString& value) { m_record.Town = value; }
    QString Town() const { return m_record.Town; }
    void SetBarangay(const QString& value) { m_record.Barangay = value; }
    QString Barangay() const { return m_record.Barangay; }
    void SetHousestreet(const QString& value) { m_record.Housestreet = value; }
    QString Housestreet() const { return m_record.Housestreet; }
    void SetCivilStatus(const QString& value) { m_record.CivilStatus = value; }
    QString CivilStatus() const { return m_record.CivilStatus; }
    void SetSex(const QString& value) { m_record.Sex = value; }
    QString Sex() const { return m_record.Sex; }
    // Setting the number loads nothing, and OpenMasterFile searches by its own parameter, not by
    // this property.
    void SetHospitalNumber(const QString& value) { m_record.HospitalNumber = value; }
    QString HospitalNumber() const { return m_record.HospitalNumber; }

    // Reads the patient of the hospital number through Master_File (table type 1) and fills
    // the properties from its first row, each trimmed and upper-cased; with
    // BasicInformationOnly only the number, the name and the address. False, with every
    // property as it was, when no patient has the number; gRsRead is closed on every path.
    bool OpenMasterFile(const QString& ParamHospitalNumber, bool BasicInformationOnly);

private:
    // Gathering the values in one copyable struct is what lets OpenMasterFile work on a copy and
    // commit it with one assignment. A new field belongs here rather than beside m_record, or it
    // would fall outside that guarantee; it also needs its read placed in the basic or the full
    // part of the load.
    struct Record {
        QString PatientStatus;
        QString Occupation;
        QString SSSGSISNum;
        QString MotherTelNum;
        QString MotherAddress;
        QString MotherName;
        QString FatherTelNum;
        QString FatherAddress;
        QString FatherName;
        QString SpouseTelNum;
        QString SpouseAddress;
        QString SpouseName;
        QString BarangayCaptain;
        QString ContactRelation;
        QString ContactTelNum;
        QString ContactAddress;
        QString ContactName;
        QString EmployerTelNum;
        QString EmployerAddress;
        QString EmployerName;
        QString LastName;
        QString FirstName;
        QString MiddleName;
        // Initialised here because a bool, unlike QString, has no default value of its own.
        bool SeniorCitizen = false;
        QString Spouse;
        QString Religion;
        QString Nationality;
        QString Telephone;
        QString BirthDate;
        QString Town;
        QString Barangay;
        QString Housestreet;
        QString CivilStatus;
        QString Sex;
        QString HospitalNumber;
    };
    // The object's whole state. Setters write to it directly, and a load replaces it only after
    // the row has been read and the recordset closed.
    Record m_record;
};

}  // namespace ar
