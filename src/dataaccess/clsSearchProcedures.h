#pragma once
// The read side of the receivable procedures: one member per search. A search answers the
// shared read recordset open on its rows (possibly none); its reader closes it on every path
// before anything else opens gRsRead. A value member reads its one value and leaves the
// recordset closed.
#include "SharedRecordsets.h"

#include <QString>

namespace ar {

class clsSearchProcedures {
public:
    clsSearchProcedures();

    // The stored collection letters and notices of an admission, found by the admission
    // number trimmed and upper-cased.
    SharedRecordsetPtr Auction_Letter(const QString& AdmissionNumber);
    SharedRecordsetPtr Third_Notice(const QString& AdmissionNumber);
    SharedRecordsetPtr Second_Notice(const QString& AdmissionNumber);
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
    // The endorsements of an admission.
    SharedRecordsetPtr Endorsement_Numbers(const QString& AdmissionNumber);
    // The hospital's officials who sign the documents (one row).
    SharedRecordsetPtr Hospital_Officials();
    // The chattel mortgage, real-estate mortgage and promissory note of an admission.
    SharedRecordsetPtr Chattel(const QString& AdmissionNumber);
    SharedRecordsetPtr Mortgage(const QString& AdmissionNumber);
    SharedRecordsetPtr Promissory_Note(const QString& AdmissionNumber);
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
    // The last endorsement number; 0 when none is kept. Leaves gRsRead closed.
    double Last_Endorsement_Number();
    // Endorsements by reference number, account and period; the table type is sent as given.
    SharedRecordsetPtr Endorsement(const QString& ReferenceNumber, const QString& AccountNumber,
                                   const QString& StartDate, const QString& EndingDate, const QString& TableType);
    // Business classes (`code`); search type "1" lists them, "2" and "3" resolve an entry.
    SharedRecordsetPtr Business_Class(const QString& SearchCriterion, const QString& SearchType);
    SharedRecordsetPtr Revenue_Centers();
    SharedRecordsetPtr Revenue_Centers_Active();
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
    // The `employeeid` of the billing user whose password is the one given, as Billing_User.
    SharedRecordsetPtr UserId(const QString& UserName, const QString& Password);
    // Every doctor: `dumm`, `doctorname`, `doctorid`, by last name, then first name.
    SharedRecordsetPtr Doctors();
    // Search type 1: one doctor's `lastname`, `firstname`, `middlename` by number; 2: the
    // doctors whose last name begins with the first criterion; 3: and whose first name begins
    // with the second. Any other type runs nothing and answers gRsRead closed.
    SharedRecordsetPtr Doctor(const QString& SearchCriterion1, const QString& SearchCriterion2, short SearchType);
    // The rooms, in the order the sort type picks.
    SharedRecordsetPtr Rooms_Varying_Sort(short SearchType);
    // The out-patient visit recorded on an in-patient admission, trimmed and upper-cased;
    // empty when there is none. Closes an open gRsRead first and leaves it closed.
    QString Matching_OPDNumber_In_Inpatient_Table(const QString& IDNumber);
};

extern ProgramWide<clsSearchProcedures> gSearchProcedures;

}  // namespace ar
