#pragma once
// The delete side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "SharedRecordsets.h"
#include "platform/vb/Currency.h"

#include <QString>

namespace ar {

class clsDeleteProcedures {
public:
    clsDeleteProcedures();

    // Empties the commission run's work table of fully paid admissions.
    void TbVelkReceivableVimbel();
    // Clears a user's statement-of-account lines (the user ID as given).
    void SOA_Lines(const QString& UserId);
    // Clears a user's receivable discharges, out-patient service summary and discharge summary.
    void Receivable_Discharges(const QString& UserId);
    void Summary_of_OPD_Services(const QString& UserId);
    void Discharges_Summary(const QString& UserId);
    // Removes an endorsement.
    void Endorsement(const QString& ReferenceNumber, const QString& AdmissionNumber, const QString& AccountNumber);
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
    // Removes the nurses' discharge notice of an admission.
    void Revoke_Discharge_Notice(const QString& AdmissionNumber);
    // Kept for its callers' sake: sends nothing.
    void Admission_Receivable(const QString& HospitalNumber, const QString& AdmissionNumber);
    // Removes an admission's receivable detail lines.
    void Admission_Receivable_Details(const QString& AdmissionNumber);
    // Removes every charge line of an admission that matches the revenue code, item, day (to
    // 23:59:59), reference number (null or blank for an empty one), amount (to the centavo,
    // at any size money holds) and user.
    void Doctor_Transaction(const QString& AdmissionNumber, const QString& RevenueID, const QString& ItemID,
                            const QString& TransactionDate, const QString& ReferenceNumber, const Currency& Amount,
                            const QString& UserId);
    // Empties the in-patient bill totals, whoever wrote them.
    void Inpatient_Total_Bill_Table();
};

extern ProgramWide<clsDeleteProcedures> gDeleteProcedures;

}  // namespace ar
