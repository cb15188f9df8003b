#include "clsPatientList.h"

#include "Globals.h"
#include "modStartup.h"

namespace ar {

void clsPatientList::Update_LogFile(const QString& employeeCode, const QString& remark) {
    // Remarks that another copy's hold kept out of the row go in first, in their order.
    QString& unwritten = m_unwritten[employeeCode];
    const QString owed = unwritten + remark;
    ConnectionPtr connection = SQLConnection();
    bool reading = true;  // a failure of the read reaches the caller, as the window's own reads do
    try {
        QString remarks;
        {
            Recordset rs = connection->Execute(
                "Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = '" + EscapeQuotes(employeeCode) +
                "' and LogOutDate is null;");
            if (!rs.Eof()) remarks = rs.Text("Remarks") + owed;
            rs.Close();
        }
        // The remarks read back hold every earlier remark as stored, apostrophes included:
        // doubled here, none of them is lost when they are written again.
        reading = false;
        connection->Execute("Billing..sp_Billing_UpdateLogRemarks '" + EscapeQuotes(employeeCode) + "', '" +
                            EscapeQuotes(remarks) + "'");
        unwritten.clear();
    } catch (const DbError& e) {
        // The remark only records what the user looked at: the window goes on with its data.
        // Held by another copy, the remarks are kept for the next remark (at the latest, the
        // exit's); where the data folder takes no writes (read-only, full; the sign-in already
        // said so) they cannot be written at all.
        if (LockedByAnotherCopy(e.Description())) {
            unwritten = owed;
            return;
        }
        if (reading || StorageFailureCause(e.Description()).isEmpty()) throw;
        unwritten.clear();
    }
}

QString clsPatientList::UnwrittenRemarks(const QString& employeeCode) const { return m_unwritten.value(employeeCode); }

namespace {
std::function<PatientNameChoice(const QString&)>& patientNameList() {
    static std::function<PatientNameChoice(const QString&)> show;
    return show;
}
}  // namespace

void SetPatientNameList(std::function<PatientNameChoice(const QString& lastName)> show) {
    patientNameList() = std::move(show);
}

bool clsPatientList::SearchPatient(const QString& lastName) {
    const PatientNameChoice chosen = patientNameList() ? patientNameList()(lastName) : PatientNameChoice();
    HospNum = chosen.HospNum;
    LastName = chosen.LastName;
    FirstName = chosen.FirstName;
    MiddleName = chosen.MiddleName;
    return !HospNum.isEmpty();
}

clsPatientList& PatientList() {
    if (!gPatientList) gPatientList = std::make_shared<clsPatientList>();
    return *gPatientList;
}

}  // namespace ar
