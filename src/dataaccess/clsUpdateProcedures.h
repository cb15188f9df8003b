#pragma once
// The update side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "SharedRecordsets.h"

#include <QString>

namespace ar {

class clsUpdateProcedures {
public:
    clsUpdateProcedures();

    // The letters and notices rewritten, each as its insert twin less the issue date.
    void Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                        const QString& Address2, const QString& AuctionDate, const QString& AuctionTime);
    void Third_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                      const QString& Confinement, const QString& Doctor1, const QString& Doctor2,
                      const QString& Doctor3, const QString& Doctor4, const QString& Doctor5, const QString& DoctorFee1,
                      const QString& DoctorFee2, const QString& DoctorFee3, const QString& DoctorFee4,
                      const QString& DoctorFee5, const QString& HospitalBill, const QString& HospitalBillAsOf,
                      const QString& Interest, const QString& InterestEndDate, const QString& InterestStartDate,
                      const QVariant& TotalAccountDueAsOf, const QString& NoticeDate, const QString& FullName);
    void Second_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                       const QString& TotalOutstanding, const QString& AsOfDate, const QString& Confinement,
                       const QString& DateRange, const QString& DueDate, const QString& Interest,
                       const QString& NoticeDate, const QString& OutstandingAccount,
                       const QString& OutstandingAccountAsOf, const QString& PatientName, const QString& PayeeName,
                       const QString& TotalOutstandingAccount, const QString& TotalOutstandingAccountAsOf);
    void Barangay_Captain(const QString& HospitalNumber, const QString& BarangayCaptain);
    void Promissory_Note(const QString& AR, const QString& Admitting, const QString& Amount, const QString& ApprovedBy,
                         const QString& Billing, const QString& Collateral, const QString& CoMaker,
                         const QString& CoMakerAddress1, const QString& CoMakerAddress2, const QString& CoMakerTelNum,
                         const QString& Doctor1, const QString& Doctor2, const QString& Doctor3, const QString& Doctor4,
                         const QString& Doctor5, const QString& Doctor6, const QString& Doctor7, const QString& Doctor8,
                         const QString& DoctorFee1, const QString& DoctorFee2, const QString& DoctorFee3,
                         const QString& DoctorFee4, const QString& DoctorFee5, const QString& DoctorFee6,
                         const QString& DoctorFee7, const QString& DoctorFee8, const QString& DueDate,
                         const QString& HospitalBill, const QString& AdmissionNumber, const QString& IssueDate,
                         const QString& Remarks, const QString& ResponsibleParty, const QString& RespAddress1,
                         const QString& RespAddress2, const QString& RespTelNum, const QString& TermOfPayment,
                         const QString& TotalBill);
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
    void Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant, const QString& ARHead,
                            const QString& Attorney);
    void Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                 const QString& POAddress, const QString& Make, const QString& MotorNumber,
                 const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                 const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                 const QString& ResCertNumber, const QString& ResCertIssuedIn, const QString& ResCertIssuedOn,
                 double Amount, const QString& ChattelDate, const QString& Witness);
    void Mortgage(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1,
                  const QString& Address2, const QString& LandSite, const QString& TaxNumber, double Amount,
                  short Period, const QString& North, const QString& South, const QString& East, const QString& West,
                  const QString& Kind, const QString& Area, const QString& MortgageDate, const QString& CommTaxNum1,
                  const QString& IssuedIn1, const QString& IssuedOn1, const QString& CommTaxNum2,
                  const QString& IssuedIn2, const QString& IssuedOn2, const QString& Witness, const QString& AckDate,
                  const QString& TitleNumber, const QString& CaseNumber, const QString& CADNumber, const QString& Line1,
                  const QString& Line2, const QString& Line3, const QString& Line4, const QString& Line5,
                  const QString& Line6, const QString& Line7, const QString& Line8, const QString& Line9,
                  const QString& Line10, const QString& Line11, const QString& Line12, const QString& Line13,
                  const QString& Line14, const QString& Line15, const QString& LotNumber, const QString& Line16);
    void First_Notice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                      const QString& Amount, const QString& Confinement, const QString& DueDate,
                      const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                      const QString& Settlement);
    void Demand_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                       const QString& Address2);
    void Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                              const QString& Address2);
    void Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, short PayWithin);
    // The refund-voucher and endorsement counters advanced by one on the server.
    void Last_Refund_Voucher_Number();
    // The same advance as Charge_Slip_Last_Number.
    void Billing_Charge_Slip_Number();
    // An admission's watcher rate, room rate and credit limit, in their general number form.
    void Watcher_Rate(const QString& AdmissionNumber, double WatcherRate);
    void Last_Endorsement_Number();
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
    // A patient's blocklist status.
    void BlockList_Status(const QString& HospitalNumber, const QString& Status);
    void Contacts(const QString& EmployerName, const QString& EmployerAddress, const QString& EmployerTelephoneNumber,
                  const QString& ContactName, const QString& ContactAddress, const QString& ContactTelephoneNumber,
                  const QString& ContactRelation, const QString& BarangayCaptain, const QString& SpouseName,
                  const QString& SpouseAddress, const QString& SpouseTelephoneNumber, const QString& FatherName,
                  const QString& FatherAddress, const QString& FatherTelephoneNumber, const QString& MotherName,
                  const QString& MotherAddress, const QString& MotherTelephoneNumber, const QString& HospitalNumber);
    void Credit_Limit(const QString& AdmissionNumber, double CreditLimit);
    // A patient's master record rewritten; the senior-citizen flag goes bare.
    void Master_File(const QString& HospitalNumber, const QString& Street, const QString& Barangay,
                     const QString& ZipCode, const QString& Sex, const QString& BirthDate, const QString& CivilStatus,
                     const QString& Occupation, const QString& TelephoneNumber, const QString& SSSGSISNumber,
                     short SeniorCitizen);
    void Master_File2(const QString& HospitalNumber, const QString& Nationality, const QString& Religion,
                      const QString& BarangayCaptain);
    // A user's new password, stored as its hash (the password as given, blanks and case
    // kept), never in clear.
    void Password(const QString& UserName, const QString& Password);
    void RoomRate(const QString& AdmissionNumber, double RoomRate);
};

extern ProgramWide<clsUpdateProcedures> gUpdateProcedures;

}  // namespace ar
