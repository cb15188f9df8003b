#pragma once
// The activity log: short remarks appended to the user's open login row. One shared
// instance, gPatientList, serves every window. The class also carries a search of the
// master file by last name through the patient name list.
#include <QHash>
#include <QString>

#include <functional>

namespace ar {

class clsPatientList {
public:
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString HospNum;

    // Appends `remark` (a short text ending in ";") to the remarks of the employee's open
    // login row. A failed statement reaches the caller, except a failure of the storage: while
    // another copy holds the data the remark is kept and written before the next one.
    void Update_LogFile(const QString& employeeCode, const QString& remark);
    // The employee's remarks kept out of the row by another copy's hold, not yet written.
    QString UnwrittenRemarks(const QString& employeeCode) const;

    // Shows the patient name list for `lastName` and takes the person chosen there into
    // the four texts (all of them, also when nothing was chosen); true when a hospital
    // number was chosen.
    bool SearchPatient(const QString& lastName);

private:
    QHash<QString, QString> m_unwritten;  // by employee code
};

// What the patient name list hands back: the chosen person, or an empty hospital number.
struct PatientNameChoice {
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

// The name list lives in the look-ups, which build on the shell: they register how it is
// shown for a last name. Without it SearchPatient finds nobody.
void SetPatientNameList(std::function<PatientNameChoice(const QString& lastName)> show);

// The shared instance, created on first use.
clsPatientList& PatientList();

}  // namespace ar
