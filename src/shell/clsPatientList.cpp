#include "clsPatientList.h"

#include "Globals.h"
#include "modStartup.h"

namespace ar {

void clsPatientList::Update_LogFile(const QString& employeeCode, const QString& remark) {
    ConnectionPtr connection = SQLConnection();
    QString remarks;
    {
        Recordset rs = connection->Execute(
            "Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = '" + EscapeQuotes(employeeCode) +
            "' and LogOutDate is null;");
        if (!rs.Eof()) remarks = rs.Text("Remarks") + remark;
        rs.Close();
    }
    // The remarks read back hold every earlier remark as stored, apostrophes included:
    // doubled here, none of them is lost when they are written again.
    // The remark only records what the user looked at: where the data folder takes no writes
    // (read-only, full; the sign-in already said so), the window still reads its data.
    try {
        connection->Execute("Billing..sp_Billing_UpdateLogRemarks '" + EscapeQuotes(employeeCode) + "', '" +
                            EscapeQuotes(remarks) + "'");
    } catch (const DbError& e) {
        if (StorageFailureCause(e.Description()).isEmpty()) throw;
    }
}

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
