#pragma once
// The update side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "RecordWriters.h"
#include "SharedRecordsets.h"

#include <QString>
#include <QVariant>

namespace ar {

class clsUpdateProcedures : public RecordWriters {
public:
    clsUpdateProcedures();

    // The letters and notices rewritten, each as its insert twin less the issue date.
    void Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                        const QString& Address2, const QString& AuctionDate, const QString& AuctionTime);
    // Records the last hospital and out-patient numbers, whole; the update type names what
    // the procedure records. A number of 0 writes nothing in its place, which the server refuses.
    void Admission_Last_Number(double HospitalNumber, double OPDID, const QString& UpdateType);
    // Advances the charge-slip counter on the server; its reader is a separate call, so a
    // caller that reads and advances does both in one transaction.
    void Charge_Slip_Last_Number();
    // A company's details rewritten (its number stays).
    void Company_Details(const QString& AccountNumber, const QString& Company, const QString& Street,
                         const QString& Barangay, const QString& ZipCode, const QString& Status,
                         const QString& BusinessClass, const QString& Phone, const QString& TIN, const QString& VAT,
                         const QString& Fax);
    // Makes the number the last commission number issued.
    void Commission_Last_Number(const QString& CommissionNumber);
    // Stamps the period's commissionable examinations of the revenue centre (search type 1
    // X-ray, 2 ultrasound) whose admissions stand in the work table with the number.
    void Transactions_To_Be_Given_Commission(const QString& StartDate, const QString& EndingDate,
                                             const QString& CommissionNumber, short SearchType);
    // An admission's billing date; the number is sent as given.
    void Billing_Date(const QString& AdmissionNumber, const QString& BillingDate);
    // Moves every receivable row of an admission to one paying account.
    void All_Account_Number_Of_Admission_Receivable(const QString& AdmissionNumber, const QString& AccountNumber);
    void Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                              const QString& Address2);
    void Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, short PayWithin);
    // The refund-voucher and endorsement counters advanced by one on the server.
    void Last_Refund_Voucher_Number();
    // The same advance as Charge_Slip_Last_Number.
    void Billing_Charge_Slip_Number();
    // An admission's watcher rate, room rate and credit limit, in their general number form.
    void Watcher_Rate(const QString& AdmissionNumber, const Currency& WatcherRate);
    // Marks an admission's receivable under an account invoiced or not.
    void Invoice_Status(const QString& AdmissionNumber, const QString& AccountNumber, short Invoiced);
    void Last_Endorsement_Number();
    // Discharges the out-patients of a day, and one out-patient visit.
    void Outpatients_Discharge_Date(const QString& AdmissionDate);
    void Outpatient_Discharge_Date(const QString& AdmissionNumber);
    // Kept for its callers' sake: the server keeps the summary; this sends nothing and answers
    // an empty variant.
    QVariant Recompute_Receivable_Summary(const QString& AdmissionNumber);
    // Discharges the out-patients of a day and closes their accounts.
    void Discharge_And_Close_Account_Outpatients(const QVariant& AdmissionDate);
    // Kept for their callers' sake: the totals are the server's; these send nothing.
    void Total_Professional(const QString& AdmissionNumber);
    void Total_Medicare(const QString& AdmissionNumber);
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
    // A patient's blocklist status.
    void BlockList_Status(const QString& HospitalNumber, const QString& Status);
    void Credit_Limit(const QString& AdmissionNumber, const Currency& CreditLimit);
    // Discharges an out-patient or an in-patient; marking the receivable date sends '1', else '2'.
    void Discharge_OutPatient(const QString& AdmissionNumber, bool MarkARDate);
    void Discharge_InPatient(const QString& AdmissionNumber, bool MarkARDate);
    // An admission's paying account; '2' for an out-patient visit, '1' for an in-patient admission.
    void Account(const QString& AdmissionNumber, const QString& AccountNumber);
    // When the receivable was brought up to date: '3' clears it, else '2' out-patient, '1' in-patient.
    void LastUpdatedAR(const QString& AdmissionNumber, bool Clear);
    // Makes an account cash basis, department by department; the last two flags are sent bare.
    void Make_Cash_Basis(const QString& AdmissionNumber, short OkeyLab, short OkeyXray, short OkeyUltra, short OkeyPT,
                         short OkeyCT, short OkeyHS, short okeyNU, short okeyAU, short okeyRTS, const QString& Remark,
                         const QString& OkeyPH, const QString& OkeyCS);
    // A patient's master record rewritten; the senior-citizen flag goes bare.
    void Master_File(const QString& HospitalNumber, const QString& Street, const QString& Barangay,
                     const QString& ZipCode, const QString& Sex, const QString& BirthDate, const QString& CivilStatus,
                     const QString& Occupation, const QString& TelephoneNumber, const QString& SSSGSISNumber,
                     short SeniorCitizen);
    // Answers a nurse's discharge notice; closing the bill names the billing clerk.
    void Nurse_Discharge_Notice(const QString& AdmissionNumber, const QString& BillingClerk, bool CloseBill);
    // The out-patient visit consolidated into an admission.
    void Outpatient_Number(const QString& AdmissionNumber, const QString& OPDNumber);
    // A user's new password, stored as its hash (the password as given, blanks and case
    // kept), never in clear.
    void Password(const QString& UserName, const QString& Password);
    // Recalls a discharged patient: an in-patient at the receivable office or at billing, an out-patient.
    void Recall_InPatient_At_AR(const QString& AdmissionNumber);
    void Recall_InPatient_At_Billing(const QString& AdmissionNumber);
    void Recall_OutPatient(const QString& AdmissionNumber);
    // Kept for its callers' sake: the server keeps the summary; this sends nothing.
    void Receivable_Summary(const QString& AdmissionNumber, const Currency& Amount, const QString& StartDate,
                            const Currency& TotalHospital, const Currency& TotalMedicare, const Currency& TotalProfessional,
                            const QString& HospitalNumber, const QString& AccountNumber, short PatientRcvNum);
    void RoomRate(const QString& AdmissionNumber, const Currency& RoomRate);

protected:
    QString Procedure(Record record) const override;
};

extern ProgramWide<clsUpdateProcedures> gUpdateProcedures;

}  // namespace ar
