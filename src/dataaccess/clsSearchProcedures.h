#pragma once
// The read side of the receivable procedures: one member per search. A search answers the
// shared read recordset open on its rows (possibly none); its reader closes it on every path
// before anything else opens gRsRead. A value member reads its one value and leaves the
// recordset closed.
#include "SharedRecordsets.h"
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

namespace ar {

class clsSearchProcedures {
public:
    clsSearchProcedures();

    // The stored collection letters and notices of an admission, found by the admission
    // number trimmed and upper-cased.
    SharedRecordsetPtr Auction_Letter(const QString& AdmissionNumber);
    // An admission's Medicare underpayment, rounded to two decimals (exact at any size); 0 for no row or a null.
    // Leaves gRsRead closed.
    Currency Medicare_UnderPayment_Total(const QString& AdmissionNumber, const QString& SearchType);
    SharedRecordsetPtr Third_Notice(const QString& AdmissionNumber);
    SharedRecordsetPtr Second_Notice(const QString& AdmissionNumber);
    // The transaction lines of a statement of account. Sort type 1 and 5 list them with room
    // and doctor last (an in-patient admission with a consolidated visit: both together), 4
    // one revenue centre's; any other type runs nothing and answers gRsRead closed.
    SharedRecordsetPtr Transactions_For_SOA(const QString& AdmissionNumber, const QString& RevenueID, short SortType);
    // The barangay captain recorded for a person, by hospital number.
    SharedRecordsetPtr Barangay_Captain(const QString& HospitalNumber);
    // The document counters as their procedures give them: the last hospital and out-patient
    // numbers, the last charge slip, the last company number.
    SharedRecordsetPtr Admission_Last_Number();
    SharedRecordsetPtr Charge_Slip_Last_Number();
    SharedRecordsetPtr Company_Last_Number();
    // The examinations of a period due a commission; search type 1 X-ray, 2 ultrasound.
    // The first column is the admission number.
    SharedRecordsetPtr Commission_Covered_By_Date_Range(const QString& StartDate, const QString& EndingDate,
                                                        short SearchType);
    // The last commission number issued (`LastCommissionNum`); no row when none is kept.
    SharedRecordsetPtr Commission_Last_Number();
    // A commission run by its number: `StartDate`, `EndingDate`, `Rundate`, `runtime`, `RevenueID`.
    SharedRecordsetPtr Commission(const QString& CommissionNumber);
    // The doctors' lines of an admission.
    SharedRecordsetPtr Doctor_Transactions(const QString& AdmissionNumber);
    // An admission's charges by encoder, reference number or transaction day: search type -1
    // the charges alone, 0 all lines; any other type runs nothing and answers gRsRead closed.
    SharedRecordsetPtr Charges_Under_Encoder(const QString& AdmissionNumber, const QString& Encoder, short SearchType);
    SharedRecordsetPtr Charges_Under_Reference_Number(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                                      short SearchType);
    SharedRecordsetPtr Charges_Under_Transaction_Date(const QString& AdmissionNumber, const QString& TransactionDate,
                                                      short SearchType);
    // An admission's lines by revenue centre: -1 every centre, 0 all lines of one, 1 charges,
    // 2 credits, 3 Medicare, 4 professional fees, 100 the centre's lines; any other type runs
    // nothing and answers gRsRead closed.
    SharedRecordsetPtr Charges_Under_Revenue_Center(const QString& AdmissionNumber, const QString& RevenueID,
                                                    short SearchType);
    // The endorsements of an admission.
    SharedRecordsetPtr Endorsement_Numbers(const QString& AdmissionNumber);
    // The hospital's officials who sign the documents (one row).
    SharedRecordsetPtr Hospital_Officials();
    // The chattel mortgage, real-estate mortgage and promissory note of an admission.
    SharedRecordsetPtr Chattel(const QString& AdmissionNumber);
    SharedRecordsetPtr Mortgage(const QString& AdmissionNumber);
    SharedRecordsetPtr Promissory_Note(const QString& AdmissionNumber);
    // The admission's receivable rows under accounts other than the current one.
    SharedRecordsetPtr Other_Receivable_Accounts(const QString& AdmissionNumber, const QString& CurrentAccount);
    // The admission's receivable total rounded to two decimals (exact at any size); 0 for no row or a null total.
    // Leaves gRsRead closed.
    Currency Receivable_Total(const QString& AdmissionNumber);
    // The refund vouchers of an admission.
    SharedRecordsetPtr Refund_Vouchers_All(const QString& AdmissionNumber);
    SharedRecordsetPtr First_Notice(const QString& AdmissionNumber);
    SharedRecordsetPtr Demand_Letter(const QString& AdmissionNumber);
    SharedRecordsetPtr Absconded_Letter(const QString& AdmissionNumber);
    // One refund voucher by its number.
    SharedRecordsetPtr Refund_Voucher(const QString& RefundVoucherNumber);
    // The refund-voucher counter row, open (`lastrvnum`).
    SharedRecordsetPtr Last_Refund_Voucher_Number();
    SharedRecordsetPtr Stations();
    // The rates of a revenue centre; the table type picks the procedure's rate table.
    SharedRecordsetPtr Rates(short TableType, const QString& RevenueCenter);
    SharedRecordsetPtr Rates_AR(const QString& RevenueCenter);
    // One row: the server's date and time, `serverdate`.
    SharedRecordsetPtr Server_Date();
    // The patient master rows of a hospital number (table type 1: the whole master record).
    SharedRecordsetPtr Master_File(const QString& SearchCriterion1, const QString& SearchCriterion2, short TableType);
    // The billing user whose password is the one given: `employeeid`, `patientname`, `lastname`,
    // `firstname`, `middlename`; no row when the id, the password or the department does not
    // match. The password is checked here against its stored hash and never sent.
    SharedRecordsetPtr Billing_User(const QString& UserId, const QString& Password);
    // An admission's lines with the doctors' entries; a code-form number (as passed) is an
    // out-patient visit, an in-patient admission with a consolidated visit lists both.
    SharedRecordsetPtr Transactions_Minimum_Data(const QString& AdmissionNumber);
    // The out-patient visits of a day (the date text as given).
    SharedRecordsetPtr Outpatient_Admitted_On(const QString& DischargeDate);
    // The last endorsement number; 0 when none is kept. Leaves gRsRead closed.
    double Last_Endorsement_Number();
    // Endorsements by reference number, account and period; the table type is sent as given.
    SharedRecordsetPtr Endorsement(const QString& ReferenceNumber, const QString& AccountNumber,
                                   const QString& StartDate, const QString& EndingDate, const QString& TableType);
    // A company's receivables of a period (the dates are date values).
    SharedRecordsetPtr Receivables_Specific_Account_Number(const QString& AccountNumber, const QVariant& StartDate,
                                                           const QVariant& EndingDate, const QString& TableType);
    // Receivable rows by up to three criteria and a search type ("99": an admission of a
    // hospital number, its count in `RecCount`).
    SharedRecordsetPtr Admission_Receivable(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                            const QString& SearchCriterion3, const QString& SearchType);
    // The out-patients and in-patients discharged on a day, the whole day to 23:59:59.
    SharedRecordsetPtr Outpatients_Discharged_At_Date(const QVariant& DischargeDate);
    SharedRecordsetPtr Inpatients_Discharged_At_Date(const QVariant& DischargeDate);
    // The automatic out-patient receivable posting's log row of a day.
    SharedRecordsetPtr Automatic_Outpatient_Receivable_Log(const QVariant& LastLog);
    // Business classes (`code`); search type "1" lists them, "2" and "3" resolve an entry.
    SharedRecordsetPtr Business_Class(const QString& SearchCriterion, const QString& SearchType);
    // An admission's receivable summary rows; the table type is sent trimmed.
    SharedRecordsetPtr Receivable_Summary(const QString& AdmissionNumber, const QString& HospitalNumber,
                                          const QString& AccountNumber, const QString& TableType);
    // An admission's receivable detail lines under one account.
    SharedRecordsetPtr Receivable_Details(const QString& AdmissionNumber, const QString& AccountCode,
                                          const QString& TableType);
    // Every in-patient's account status.
    SharedRecordsetPtr Inpatients_Account_Status();
    // An admission's room transfers.
    SharedRecordsetPtr Room_Transfer(const QString& AdmissionNumber);
    // One revenue centre's lines of an admission: mode 2 for an out-patient visit, 1 for an
    // in-patient admission, 3 for one with a consolidated visit.
    SharedRecordsetPtr Transactions_Specific_Department(const QString& AdmissionNumber, const QString& RevenueID);
    // The lines posted under a reference number.
    SharedRecordsetPtr Transaction_Given_Reference_Number(const QString& ReferenceNumber);
    // The lines of an admission already posted under a reference number and revenue centre.
    SharedRecordsetPtr Duplicate_Department_Posting(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                                    const QString& RevenueID);
    // One item of a revenue centre.
    SharedRecordsetPtr Revenue_Center_Items(const QString& RevenueID, const QString& ItemID, short TableType);
    // An admission's lines in the order of their departments.
    SharedRecordsetPtr Transactions_Order_By_Department(const QString& AdmissionNumber);
    SharedRecordsetPtr Revenue_Centers();
    SharedRecordsetPtr Revenue_Centers_Active();
    // An item's exam status (`Fixed`).
    SharedRecordsetPtr Item_Status(const QString& RevenueID, const QString& ItemID, short TableType);
    // Admissions by two criteria, at billing and at the receivable office; the table type as given.
    SharedRecordsetPtr Billing_Admissions(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                          const QString& TableType);
    SharedRecordsetPtr Receivable_Admissions(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                             const QString& TableType);
    // A person's confinements, at the receivable office and at billing.
    SharedRecordsetPtr List_of_AR_Confinements(const QString& HospitalNumber);
    SharedRecordsetPtr List_of_Billing_Confinements(const QString& HospitalNumber);
    // An in-patient admission's billing clerk, trimmed and upper-cased; empty for none.
    // Leaves gRsRead closed.
    QString Billing_Clerk(const QString& AdmissionNumber);
    // One field of a user's row, trimmed and upper-cased; empty for no user or a null field.
    // Each leaves gRsRead closed.
    QString Password_Last_Name(const QString& UserId);
    QString Password_First_Name(const QString& UserId);
    QString Password_Middle_Name(const QString& UserId);
    QString Password_Position(const QString& UserId);
    QString Password_Department(const QString& UserId);
    // A user's row: names, position and department (never the password).
    SharedRecordsetPtr UserID_Details(const QString& UserId);
    // Company accounts (`AccountNum`, `Company`, `Housestreet`, `Barangay`, `ZipCode`).
    SharedRecordsetPtr Accounts(const QString& SearchCriterion, short SearchType);
    // A patient by hospital number (`PatientName`, `Housestreet`, `Barangay`, `ZipCode`).
    SharedRecordsetPtr HospitalNumber(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                      const QString& SearchCriterion3, const QString& SearchType);
    // The civil status, nationality and religion look-ups.
    SharedRecordsetPtr CivilStatus(const QString& SearchCriterion, const QString& SearchType);
    SharedRecordsetPtr Nationality(const QString& SearchCriterion, short SearchType);
    SharedRecordsetPtr Religion(const QString& SearchCriterion, short SearchType);
    // A zip code's `Town` and `Province`.
    SharedRecordsetPtr ZipCode(const QString& SearchCriterion1, const QString& SearchCriterion2, short SearchType);
    // An admission's pending requests.
    SharedRecordsetPtr Pending_Request(const QString& AdmissionNumber);
    // When an admission became a receivable and when its receivable was last brought up to
    // date, "mm/dd/yyyy hh:mm:ss" (the in-patient row first); empty for no row or a null.
    // Each leaves gRsRead closed.
    QString Receivable_Date(const QString& AdmissionNumber);
    QString Last_Updated_AR(const QString& AdmissionNumber);
    // An in-patient's discharge notice, and every discharge notice.
    SharedRecordsetPtr Discharge_Notice_Details(const QString& AdmissionNumber);
    SharedRecordsetPtr Discharge_Notices();
    // The `employeeid` of the billing user whose password is the one given, as Billing_User.
    SharedRecordsetPtr UserId(const QString& UserName, const QString& Password);
    // The automatic room-and-board run's log row of a day, and the in-patients that day's run
    // left without a room charge.
    SharedRecordsetPtr Room_And_Board_Logs(const QString& SearchDate);
    SharedRecordsetPtr Patients_With_No_Room_Accomodation_Charges(const QString& SearchDate);
    // Every doctor: `dumm`, `doctorname`, `doctorid`, by last name, then first name.
    SharedRecordsetPtr Doctors();
    // Search type 1: one doctor's `lastname`, `firstname`, `middlename` by number; 2: the
    // doctors whose last name begins with the first criterion; 3: and whose first name begins
    // with the second. Any other type runs nothing and answers gRsRead closed.
    SharedRecordsetPtr Doctor(const QString& SearchCriterion1, const QString& SearchCriterion2, short SearchType);
    // An admission's bill footer, out-patient or in-patient by the number's form.
    SharedRecordsetPtr Bill_Footer(const QString& AdmissionNumber);
    // The rooms, in the order the sort type picks.
    SharedRecordsetPtr Rooms_Varying_Sort(short SearchType);
    // The in-patient admission an out-patient visit was consolidated into, trimmed and
    // upper-cased; empty for none. Leaves gRsRead closed.
    QString Matching_IDNumber_In_Inpatient_Table(const QString& OPDNumber);
    // The out-patient visit recorded on an in-patient admission, trimmed and upper-cased;
    // empty when there is none. Closes an open gRsRead first and leaves it closed.
    QString Matching_OPDNumber_In_Inpatient_Table(const QString& IDNumber);
    // An admission's lines in the sort the type picks, with its consolidated visit's if any.
    SharedRecordsetPtr Transactions_Varying_Sort(const QString& AdmissionNumber, short SortingType);
};

extern ProgramWide<clsSearchProcedures> gSearchProcedures;

}  // namespace ar
