/*
 * Declares the write calls for notices, letters, mortgages, patient contacts and bill footers
 * once, so that classes differing only in the target procedure can share them. The public members
 * are not virtual; the single point a deriving class fills in is Procedure, which turns a Record
 * value into a procedure name, as clsInsertProcedures does with a switch. No data is held here, so
 * one call leaves nothing in the object for the next. Every public member returns void, so a
 * caller gets no row count or key back.
 */
#pragma once
// The records that an insert member and its update twin write alike: each member sends the
// same arguments, to the procedure its class names for the record.
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

namespace ar {

// Arguments are nearly all QString and are told apart by position alone, so the compiler accepts
// two of them swapped. Check each call against the parameter order when a signature changes, as it
// differs from member to member: the admission number comes first in Third_Notice, third in
// First_Notice and twenty-ninth in Promissory_Note.
class RecordWriters {
public:
    // The five doctors come as one run and their five fees as a second, so a doctor is matched
    // with a fee by number and not by neighbouring position. The interest end date stands before
    // the start date, an easy pair to swap. TotalAccountDueAsOf is the one QVariant among
    // twenty-two parameters, so it can carry a date value as well as a text.
    void Third_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                      const QString& Confinement, const QString& Doctor1, const QString& Doctor2,
                      const QString& Doctor3, const QString& Doctor4, const QString& Doctor5, const QString& DoctorFee1,
                      const QString& DoctorFee2, const QString& DoctorFee3, const QString& DoctorFee4,
                      const QString& DoctorFee5, const QString& HospitalBill, const QString& HospitalBillAsOf,
                      const QString& Interest, const QString& InterestEndDate, const QString& InterestStartDate,
                      const QVariant& TotalAccountDueAsOf, const QString& NoticeDate, const QString& FullName);
    // All sixteen parameters are texts, amounts and dates included, so their types give no check.
    // Several names are close: TotalOutstanding is fourth, OutstandingAccount eleventh and
    // TotalOutstandingAccount fifteenth. Each is followed directly by its own as-of text.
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
    // The hospital's officials who sign the documents.
    void Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant, const QString& ARHead,
                            const QString& Attorney);
    // A chattel mortgage (a motor vehicle pledged) on an admission's account.
    void Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                 const QString& POAddress, const QString& Make, const QString& MotorNumber,
                 const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                 const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                 const QString& ResCertNumber, const QString& ResCertIssuedIn, const QString& ResCertIssuedOn,
                 const Currency& Amount, const QString& ChattelDate, const QString& Witness);
    // A real-estate mortgage on an admission's account, with its sixteen free-text lines.
    void Mortgage(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1,
                  const QString& Address2, const QString& LandSite, const QString& TaxNumber, const Currency& Amount,
                  short Period, const QString& North, const QString& South, const QString& East, const QString& West,
                  const QString& Kind, const QString& Area, const QString& MortgageDate, const QString& CommTaxNum1,
                  const QString& IssuedIn1, const QString& IssuedOn1, const QString& CommTaxNum2,
                  const QString& IssuedIn2, const QString& IssuedOn2, const QString& Witness, const QString& AckDate,
                  const QString& TitleNumber, const QString& CaseNumber, const QString& CADNumber, const QString& Line1,
                  const QString& Line2, const QString& Line3, const QString& Line4, const QString& Line5,
                  const QString& Line6, const QString& Line7, const QString& Line8, const QString& Line9,
                  const QString& Line10, const QString& Line11, const QString& Line12, const QString& Line13,
                  const QString& Line14, const QString& Line15, const QString& LotNumber, const QString& Line16);
    // Unlike in the second and third notice, the two address lines come before the admission
    // number here, so an argument list copied from either of those calls compiles but puts the
    // number into an address. Amount and Settlement are texts too, not Currency.
    void First_Notice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                      const QString& Amount, const QString& Confinement, const QString& DueDate,
                      const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                      const QString& Settlement);
    // Takes the same four leading values, in the same order, as Demand_Letter_Dorvel and
    // Absconded_Letter of clsInsertProcedures, but no issue date, which those two take as their
    // fifth.
    void Demand_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                       const QString& Address2);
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
    // An admission's bill footer: seven lines of at most 80 characters and seven user IDs.
    void Bill_Footer(const QString& AdmissionNumber, const QString& Footer1, const QString& Footer2,
                     const QString& Footer3, const QString& Footer4, const QString& Footer5, const QString& Footer6,
                     const QString& Footer7, const QString& UserID1, const QString& UserID2, const QString& UserID3,
                     const QString& UserID4, const QString& UserID5, const QString& UserID6, const QString& UserID7);

protected:
    // Names the kind of record only, so that shared code can ask for a procedure without knowing
    // which class it runs in. There are thirteen kinds for twelve public members, because a bill
    // footer has an in-patient and an out-patient kind. A new kind needs its own case in each
    // class that implements Procedure.
    enum class Record {
        ThirdNotice,
        SecondNotice,
        BarangayCaptain,
        PromissoryNote,
        HospitalOfficials,
        Chattel,
        Mortgage,
        FirstNotice,
        DemandLetter,
        MasterFile2,
        Contacts,
        InpatientBillFooter,
        OutpatientBillFooter
    };
    // The procedure, with its database, that the class writes a record to.
    virtual QString Procedure(Record record) const = 0;
    // Protected and not virtual: outside code cannot delete an object through a RecordWriters
    // pointer, which would bypass the derived destructor. Objects are owned by their concrete
    // type, as ProgramWide does when it makes one with make_shared.
    ~RecordWriters() = default;
};

}  // namespace ar
