#pragma once
// The insert side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "SharedRecordsets.h"

#include <QString>

namespace ar {

class clsInsertProcedures {
public:
    clsInsertProcedures();

    // The collection letters and notices of an admission, as stored for their printing; each
    // update twin sends the same record, less the insert-only issue date.
    void Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                        const QString& Address2, const QString& AuctionDate, const QString& AuctionTime,
                        const QString& IssueDate);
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
    // The barangay captain recorded for a person.
    void Barangay_Captain(const QString& HospitalNumber, const QString& BarangayCaptain);
    // A promissory note of an admission (37 fields; the doctors' fees are texts, the amounts
    // written with two decimals).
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
    // A new company under the number the caller took from Company_Last_Number.
    void Company(const QString& AccountNumber, const QString& Company, const QString& Street, const QString& Barangay,
                 const QString& ZipCode, const QString& Status, const QString& BusinessClass, const QString& Phone,
                 const QString& TIN, const QString& VAT, const QString& Fax, const QString& CompanyID);
    // Adds a fully paid admission to the commission run's work table.
    void TbVelkReceivableVimbel(const QString& AdmissionNumber);
    // Records one commission run: its number, period, run date and time, revenue centre.
    void Commission(const QString& CommissionNumber, const QString& StartDate, const QString& EndingDate,
                    const QString& CurrentDate, const QString& CurrentTime, const QString& RevenueID);
    // The hospital's officials who sign the documents.
    void Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant, const QString& ARHead,
                            const QString& Attorney);
    // A chattel mortgage (a motor vehicle pledged) on an admission's account.
    void Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                 const QString& POAddress, const QString& Make, const QString& MotorNumber,
                 const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                 const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                 const QString& ResCertNumber, const QString& ResCertIssuedIn, const QString& ResCertIssuedOn,
                 double Amount, const QString& ChattelDate, const QString& Witness);
    // A real-estate mortgage on an admission's account, with its sixteen free-text lines.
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
                              const QString& Address2, const QString& IssueDate);
    void Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, const QString& IssueDate, short PayWithin);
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
    // An endorsement, dated by the workstation's clock when it runs.
    void Endorsement(const QString& InvoiceNumber, const QString& PatientName, const QString& AdmissionNumber,
                     const QString& AccountNumber, double Amount, const QString& UserId, const QString& DateRange);
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
    // The second master table's nationality, religion and barangay captain of a patient.
    void Master_File2(const QString& HospitalNumber, const QString& Nationality, const QString& Religion,
                      const QString& BarangayCaptain);
    // A patient's employer, contact person, spouse, father and mother; the hospital number
    // comes last.
    void Contacts(const QString& EmployerName, const QString& EmployerAddress, const QString& EmployerTelephoneNumber,
                  const QString& ContactName, const QString& ContactAddress, const QString& ContactTelephoneNumber,
                  const QString& ContactRelation, const QString& BarangayCaptain, const QString& SpouseName,
                  const QString& SpouseAddress, const QString& SpouseTelephoneNumber, const QString& FatherName,
                  const QString& FatherAddress, const QString& FatherTelephoneNumber, const QString& MotherName,
                  const QString& MotherAddress, const QString& MotherTelephoneNumber, const QString& HospitalNumber);
};

extern ProgramWide<clsInsertProcedures> gInsertProcedures;

}  // namespace ar
