/*
 * Runs a picker window over a stored-procedure search, then reads the chosen record back by its
 * number before handing it on as a pick. Both picks take the same path: load the picker, show it,
 * give up if nothing valid was chosen, query the database again, and give up if no row comes back.
 * For a caller, a cancelled picker and a vanished record therefore look the same: an empty
 * optional.
 */
#include "deductions/DeductionLookUps.h"

#include "lookups/frmSearchCompany.h"
#include "lookups/frmSearchPatient.h"
#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"

namespace ar {

// The search text goes only into the procedure call; the picker's own criteria are blanked.
// Caption, criteria and query must all be in place before Show, and Valid and ResultCode are read
// after it.
std::optional<EmployeePick> PickEmployee(const QString& search) {
    frmSearchCompany& picker = frmSearchCompany::instance();
    picker.SearchCaption(QStringLiteral("Employees"));
    picker.Criteria(QString());
    picker.Query("billing..sp_Velk_SearchEmployee '" + EscapeQuotes(search) + "'");
    picker.Show();
    if (!picker.Valid()) return std::nullopt;
    Recordset rs = SQLConnection()->Execute("select * from BUILD_FILE..tbCoCompany where AccountNum = '" +
                                            EscapeQuotes(picker.ResultCode()) + "'");
    if (rs.Eof()) return std::nullopt;
    EmployeePick pick{rs.Text(QStringLiteral("AccountNum")), rs.Text(QStringLiteral("Company")),
                      rs.Text(QStringLiteral("EmployeeID"))};
    rs.Close();
    return pick;
}

// One statement serves both kinds of admission, with the outer alias A standing for whichever
// table was chosen. A number such as 20451 reads tbpatient, while 20451B is not numeric and reads
// tboutpatient.
QString PatientPickStatement(const QString& idNum) {
    const QString n = EscapeQuotes(idNum);
    const QString tables = vb::IsNumeric(idNum) ? QStringLiteral(" from Patient_data..tbpatient A left join Patient_Data..tbmaster B  ")
                                                : QStringLiteral(" from Patient_data..tboutpatient A left join Patient_Data..tbmaster B  ");
    // The left join keeps an admission that has no master record, and each ISNULL stops one
    // missing name part from turning the whole name null. The last condition drops an admission
    // whose computed bill is zero or less.
    return QStringLiteral("select A.IdNum as IDNum, ISNULL(B.LastName,'') + ', ' + ISNULL(B.FirstName,'') + ' ' + "
                          "isnull(left(B.MiddleName,1),'') as [Patient Name]  ") +
           tables + " On A.Hospnum = B.HospNum where Idnum = '" + n + "' " +
           " and Billing.dbo.fn_ComputeHospitalBillForDeduction('" + n + "') > 0 ";
}

// An account that is absent leaves the third procedure argument out altogether, whereas an account
// that is present but empty is still sent as ''.
std::optional<PatientPick> PickPatient(const QString& name, const QString& patientType,
                                       const std::optional<QString>& accountNum) {
    frmSearchPatient& picker = frmSearchPatient::instance();
    picker.SearchCaption(QStringLiteral("Patient's List"));
    picker.Criteria(name);
    picker.Criteria1(patientType);
    QString query = "billing..sp_Velk_SearchPatient '" + EscapeQuotes(name) + "', '" + EscapeQuotes(patientType) + "'";
    if (accountNum) query += ", '" + EscapeQuotes(*accountNum) + "'";
    picker.Query(query);
    picker.Show();
    if (!picker.Valid()) return std::nullopt;
    Recordset rs = SQLConnection()->Execute(PatientPickStatement(picker.ResultCode()));
    if (rs.Eof()) return std::nullopt;
    // Number and name come from the row read back, but the bill is the figure the picker holds;
    // the second read only requires that the bill is still above zero.
    PatientPick pick{rs.Text(QStringLiteral("IDNum")), rs.Text(QStringLiteral("Patient Name")), picker.Amount()};
    rs.Close();
    return pick;
}

}  // namespace ar
