#pragma once
// The insert side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "RecordWriters.h"
#include "SharedRecordsets.h"

#include <QString>
#include <QVariant>

namespace ar {

class clsInsertProcedures : public RecordWriters {
public:
    clsInsertProcedures();

    // The collection letters and notices of an admission, as stored for their printing; each
    // update twin sends the same record, less the insert-only issue date.
    void Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                        const QString& Address2, const QString& AuctionDate, const QString& AuctionTime,
                        const QString& IssueDate);
    // A new company under the number the caller took from Company_Last_Number.
    void Company(const QString& AccountNumber, const QString& Company, const QString& Street, const QString& Barangay,
                 const QString& ZipCode, const QString& Status, const QString& BusinessClass, const QString& Phone,
                 const QString& TIN, const QString& VAT, const QString& Fax, const QString& CompanyID);
    // Adds a fully paid admission to the commission run's work table.
    void TbVelkReceivableVimbel(const QString& AdmissionNumber);
    // Records one commission run: its number, period, run date and time, revenue centre.
    void Commission(const QString& CommissionNumber, const QString& StartDate, const QString& EndingDate,
                    const QString& CurrentDate, const QString& CurrentTime, const QString& RevenueID);
    // A Medicare payment on an admission, the amount with two decimals.
    void Medicare_Payment(const QString& AdmissionNumber, const Currency& Amount, const QString& ReferenceNumber);
    void Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                              const QString& Address2, const QString& IssueDate);
    void Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, const QString& IssueDate, short PayWithin);
    // One numbered line of a user's statement of account; an apostrophe goes as a grave accent.
    void SOA_Line(const QString& SOALine, short SOALineNumber, const QString& UserId);
    // A patient registered by hand in the patient master; birth date, telephone and age go as
    // given.
    void Manual_Registration_To_TbMaster(const QString& HospitalNumber, const QString& LastName,
                                         const QString& FirstName, const QString& MiddleName,
                                         const QString& Housestreet, const QString& Barangay, const QString& ZipCode,
                                         const QString& Sex, const QString& BirthDate, const QString& TelephoneNumber,
                                         const QString& Age, const QString& CivilStatus, const QString& SSSGSISNumber);
    // An out-patient visit registered by hand.
    void Manual_Registration_To_TbOutpatient(const QString& HospitalNumber, const QString& AdmissionNumber,
                                             const QString& AccountNumber, const QString& AdmissionDate,
                                             const QString& DischargeDate);
    // One patient's line of a user's summary of out-patient services, its sixteen amounts plain.
    void Summary_of_OPD_Services(const QString& PatientName, const QString& HospitalNumber,
                                 const QString& AccountNumber, const Currency& Room, const Currency& Nursery, const Currency& Operating,
                                 const Currency& Delivery, const Currency& Recovery, const Currency& Xray, const Currency& Central, const Currency& Laboratory,
                                 const Currency& Pharmacy, const Currency& Rehab, const Currency& Ultra, const Currency& Others, const Currency& Medicare,
                                 const Currency& Discount, const Currency& Payment, const Currency& ProfFee, const QString& UserId);
    // One admission's line of a user's discharge summary; the hospital-bill part "A" or "B".
    void Discharges_Summary(const QString& AdmissionNumber, const QString& HospitalNumber, const QString& PatientName,
                            const QString& AccountNumber, const QString& Company, const QString& ReferenceNumber,
                            const QString& Description, const Currency& HospitalBill, const Currency& MedicalFee, const QString& Remarks,
                            const QString& AdmissionDate, const QString& AdmissionTime, const QString& DischargeDate,
                            const QString& DischargeTime, bool HospitalBillPart, const QString& UserId);
    // An endorsement, dated by the workstation's clock when it runs.
    void Endorsement(const QString& InvoiceNumber, const QString& PatientName, const QString& AdmissionNumber,
                     const QString& AccountNumber, const Currency& Amount, const QString& UserId, const QString& DateRange);
    // Logs the day of an automatic out-patient receivable posting.
    void Automatic_Outpatient_Receivable_Posting_Log(const QVariant& LogDate);
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
    // One receivable detail line of an admission.
    void Receivable_Detail(const QString& AdmissionNumber, const QString& Description, const QString& AccountNumber,
                           double Quantity, const Currency& Amount, const QString& TransactionDate,
                           const QString& HospitalNumber, const QString& ReferenceNumber);
    // Posts a charge line: the out-patient procedure for a code-form number (no room, the
    // amount bare), the in-patient one otherwise; the stockcard form always posts the
    // in-patient line.
    void Patient_Transaction(const QString& AdmissionNumber, const QString& ReferenceNumber, const QString& RevenueCode,
                             const QString& ItemCode, double Quantity, const Currency& Amount, const QString& AccountingSide,
                             const QString& RoomId, const QString& UserId);
    void Patient_Transaction_Specific_Date(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                           const QString& RevenueCode, const QString& ItemCode, double Quantity,
                                           const Currency& Amount, const QString& AccountingSide, const QString& RoomId,
                                           const QString& UserId, const QString& TransactionDate);
    void Patient_Transaction_To_Stockcard(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                          const QString& RevenueCode, const QString& ItemCode, double Quantity,
                                          const Currency& Amount, const QString& AccountingSide, const QString& RoomId,
                                          const QString& UserId);
    // Kept for its callers' sake: the receivable summary is written by the server; this sends nothing.
    void Receivable_Summary(const QString& HospitalNumber, const QString& AdmissionNumber, const QString& AdmissionDate,
                            const QString& DischargeDate, const QString& BillingDate, const QString& RoomId,
                            const QString& AccountNumber, const QString& UserId);
    // Posts a day's room and board of an admission.
    void Room_And_Board(const QString& AdmissionNumber, const QString& UserId, const Currency& Amount, const QString& RoomId,
                        const QString& Rundate);
    // Logs a room-charging run under its date text, trimmed.
    void Room_Charging_Log(const QString& LogDate);
    // One patient's row of the in-patient bill totals.
    void Inpatient_Total_Bill_To_Table(const QString& AdmissionNumber, const QString& PatientName, const QString& Room,
                                       const QString& AttendingDoctor, const Currency& Creditline, const Currency& balance,
                                       const QString& AccountNumber, const Currency& TotalDeposit, const Currency& TotalPayment,
                                       const QString& Station, const Currency& CreditMemoAndDeposit, const QString& Remarks,
                                       const QString& AdmDate, const QString& HospitalNumber, const QString& UserId);
    // Saves an admission's within-confinement and late transactions into its receivable
    // details; the table type trimmed, respectively as given.
    void Within_Confinement_Transactions_At_Receivable_Details(const QString& AdmissionNumber,
                                                               const QString& AccountNumber,
                                                               const QString& HospitalNumber,
                                                               const QString& DischargeDate, const QString& TableType);
    void Late_Transactions_At_Receivable_Details(const QString& AdmissionNumber, const QString& AccountNumber,
                                                 const QString& HospitalNumber, const QString& DischargeDate,
                                                 const QString& TableType);

protected:
    QString Procedure(Record record) const override;
};

extern ProgramWide<clsInsertProcedures> gInsertProcedures;

}  // namespace ar
