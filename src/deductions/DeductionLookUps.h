#pragma once
// The employee and patient picks of the payroll-deduction windows: the picker, then the
// chosen record read back. A pick counts only when the record is still there: an account
// or an admission gone (or an admission whose bill dropped to nothing) since the picker
// listed it is no pick.
#include <QString>

#include <optional>

namespace ar {

struct EmployeePick {
    QString accountNum;
    QString company;     // the employee's name
    QString employeeId;
};

// The employee picker ("Employees") over the employees' accounts matching `search`.
std::optional<EmployeePick> PickEmployee(const QString& search);

struct PatientPick {
    QString idNum;
    QString patientName;  // "LAST, FIRST M"
    double bill = 0;      // the hospital bill the picker listed for it
};

// The patient picker ("Patient's List") over the admissions (patient type "1") or visits
// ("2") matching `name`, of the employee's account when one is given.
std::optional<PatientPick> PickPatient(const QString& name, const QString& patientType,
                                       const std::optional<QString>& accountNum);

// The statement that reads a chosen admission back: the in-patient tables for a numeric
// number, the out-patient ones for any other.
QString PatientPickStatement(const QString& idNum);

}  // namespace ar
