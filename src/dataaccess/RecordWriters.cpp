/*
 * Sends one record per call to its stored procedure. Each member asks Procedure for the name that
 * belongs to its Record value, adds one blank and the argument text built in RecordArguments, and
 * hands the whole statement to OpenWrite. The members return nothing and touch no fields of their
 * own here. Since nearly every parameter is a QString, two swapped arguments still compile and
 * would be stored in each other's place, so the order has to be checked by eye against the
 * builder's.
 */
#include "RecordWriters.h"

#include "RecordArguments.h"
#include "SharedRecordsets.h"
#include "SqlArguments.h"

namespace ar {

// Passes its 22 values on in the order received; the builder takes the same order and quotes them
// all. The balance date is a QVariant, unlike the other dates, which come as text.
void RecordWriters::Third_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                                 const QString& Confinement, const QString& Doctor1, const QString& Doctor2,
                                 const QString& Doctor3, const QString& Doctor4, const QString& Doctor5,
                                 const QString& DoctorFee1, const QString& DoctorFee2, const QString& DoctorFee3,
                                 const QString& DoctorFee4, const QString& DoctorFee5, const QString& HospitalBill,
                                 const QString& HospitalBillAsOf, const QString& Interest,
                                 const QString& InterestEndDate, const QString& InterestStartDate,
                                 const QVariant& TotalAccountDueAsOf, const QString& NoticeDate,
                                 const QString& FullName) {
    // The blank after the procedure's name is added here because the builders start directly with
    // the first argument; without it the name and the first apostrophe would run together.
    OpenWrite(Procedure(Record::ThirdNotice) + " " +
              records::ThirdNotice(AdmissionNumber, Address1, Address2, Confinement, Doctor1, Doctor2, Doctor3, Doctor4,
                                   Doctor5, DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, HospitalBill,
                                   HospitalBillAsOf, Interest, InterestEndDate, InterestStartDate, TotalAccountDueAsOf,
                                   NoticeDate, FullName));
}

void RecordWriters::Second_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                                  const QString& TotalOutstanding, const QString& AsOfDate, const QString& Confinement,
                                  const QString& DateRange, const QString& DueDate, const QString& Interest,
                                  const QString& NoticeDate, const QString& OutstandingAccount,
                                  const QString& OutstandingAccountAsOf, const QString& PatientName,
                                  const QString& PayeeName, const QString& TotalOutstandingAccount,
                                  const QString& TotalOutstandingAccountAsOf) {
    // TotalOutstanding and TotalOutstandingAccount are separate arguments, the fourth and the
    // fifteenth. The first is written bare and the second quoted, so they cannot be exchanged.
    OpenWrite(Procedure(Record::SecondNotice) + " " +
              records::SecondNotice(AdmissionNumber, Address1, Address2, TotalOutstanding, AsOfDate, Confinement,
                                    DateRange, DueDate, Interest, NoticeDate, OutstandingAccount,
                                    OutstandingAccountAsOf, PatientName, PayeeName, TotalOutstandingAccount,
                                    TotalOutstandingAccountAsOf));
}

void RecordWriters::Barangay_Captain(const QString& HospitalNumber, const QString& BarangayCaptain) {
    // Sends two arguments, the hospital number first, both trimmed and upper-cased. Master_File2
    // carries the captain's name too, but as its fourth value.
    OpenWrite(Procedure(Record::BarangayCaptain) + " " + records::AllUpper({HospitalNumber, BarangayCaptain}));
}

// Takes the doctors and their fees as sixteen separate parameters, all eight doctors before the
// first fee, so Doctor3 belongs with DoctorFee3 eight places later. Unused places still need a
// value, normally an empty string, to keep the later arguments in position.
void RecordWriters::Promissory_Note(
    const QString& AR, const QString& Admitting, const QString& Amount, const QString& ApprovedBy,
    const QString& Billing, const QString& Collateral, const QString& CoMaker, const QString& CoMakerAddress1,
    const QString& CoMakerAddress2, const QString& CoMakerTelNum, const QString& Doctor1, const QString& Doctor2,
    const QString& Doctor3, const QString& Doctor4, const QString& Doctor5, const QString& Doctor6,
    const QString& Doctor7, const QString& Doctor8, const QString& DoctorFee1, const QString& DoctorFee2,
    const QString& DoctorFee3, const QString& DoctorFee4, const QString& DoctorFee5, const QString& DoctorFee6,
    const QString& DoctorFee7, const QString& DoctorFee8, const QString& DueDate, const QString& HospitalBill,
    const QString& AdmissionNumber, const QString& IssueDate, const QString& Remarks, const QString& ResponsibleParty,
    const QString& RespAddress1, const QString& RespAddress2, const QString& RespTelNum, const QString& TermOfPayment,
    const QString& TotalBill) {
    // Gathers the doctors and the fees into two lists of exactly eight. The builder lays the lists
    // out without checking their length, so this fixed size is what keeps the due date at argument
    // 27 and the total bill at 37.
    OpenWrite(Procedure(Record::PromissoryNote) + " " +
              records::PromissoryNote(
                  AR, Admitting, Amount, ApprovedBy, Billing, Collateral, CoMaker, CoMakerAddress1, CoMakerAddress2,
                  CoMakerTelNum, {Doctor1, Doctor2, Doctor3, Doctor4, Doctor5, Doctor6, Doctor7, Doctor8},
                  {DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, DoctorFee6, DoctorFee7, DoctorFee8},
                  DueDate, HospitalBill, AdmissionNumber, IssueDate, Remarks, ResponsibleParty, RespAddress1,
                  RespAddress2, RespTelNum, TermOfPayment, TotalBill));
}

void RecordWriters::Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant,
                                       const QString& ARHead, const QString& Attorney) {
    // No admission or hospital number is among the five values, so the call itself names no
    // patient. The builder upper-cases them all, and the names therefore do not keep the case they
    // were typed in.
    OpenWrite(Procedure(Record::HospitalOfficials) + " " +
              records::AllUpper({Owner, OIC, Accountant, ARHead, Attorney}));
}

void RecordWriters::Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                            const QString& POAddress, const QString& Make, const QString& MotorNumber,
                            const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                            const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                            const QString& ResCertNumber, const QString& ResCertIssuedIn,
                            const QString& ResCertIssuedOn, const Currency& Amount, const QString& ChattelDate,
                            const QString& Witness) {
    // The names inside the call need the records:: prefix, because within this class a plain
    // Chattel means the member itself. Amount stays a Currency up to the builder, which writes it
    // unquoted as the sixteenth of 18 arguments.
    OpenWrite(Procedure(Record::Chattel) + " " +
              records::Chattel(AdmissionNumber, Mortgagor, Residence, POAddress, Make, MotorNumber, ChassisNumber,
                               PlateNumber, Color, DocumentNumber, PageNumber, BookNumber, ResCertNumber,
                               ResCertIssuedIn, ResCertIssuedOn, Amount, ChattelDate, Witness));
}

// LotNumber stands between Line15 and Line16 in the parameter list, matching the order in which
// the arguments are finally written. A caller that lists all sixteen lines in a row would store
// Line16 as the lot number and the lot number as Line16.
void RecordWriters::Mortgage(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1,
                             const QString& Address2, const QString& LandSite, const QString& TaxNumber, const Currency& Amount,
                             short Period, const QString& North, const QString& South, const QString& East,
                             const QString& West, const QString& Kind, const QString& Area, const QString& MortgageDate,
                             const QString& CommTaxNum1, const QString& IssuedIn1, const QString& IssuedOn1,
                             const QString& CommTaxNum2, const QString& IssuedIn2, const QString& IssuedOn2,
                             const QString& Witness, const QString& AckDate, const QString& TitleNumber,
                             const QString& CaseNumber, const QString& CADNumber, const QString& Line1,
                             const QString& Line2, const QString& Line3, const QString& Line4, const QString& Line5,
                             const QString& Line6, const QString& Line7, const QString& Line8, const QString& Line9,
                             const QString& Line10, const QString& Line11, const QString& Line12, const QString& Line13,
                             const QString& Line14, const QString& Line15, const QString& LotNumber,
                             const QString& Line16) {
    // Line16 is brought back next to Line15 here to make one list of sixteen, and LotNumber is
    // handed over after it. The builder separates them again: it sends entries 0 to 14, then the
    // lot number, then entry 15. All sixteen must be in the list for that to come out right, as
    // the builder takes the last one by its index.
    OpenWrite(Procedure(Record::Mortgage) + " " +
              records::Mortgage(AdmissionNumber, Mortgagor, Address1, Address2, LandSite, TaxNumber, Amount, Period,
                                North, South, East, West, Kind, Area, MortgageDate, CommTaxNum1, IssuedIn1, IssuedOn1,
                                CommTaxNum2, IssuedIn2, IssuedOn2, Witness, AckDate, TitleNumber, CaseNumber, CADNumber,
                                {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12,
                                 Line13, Line14, Line15, Line16},
                                LotNumber));
}

void RecordWriters::First_Notice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                                 const QString& Amount, const QString& Confinement, const QString& DueDate,
                                 const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                                 const QString& Settlement) {
    // The two addresses lead and the admission number is third, unlike the second and third
    // notices, where it is first. Copying a call from one of those members would put the admission
    // number in an address.
    OpenWrite(Procedure(Record::FirstNotice) + " " +
              records::FirstNotice(Address1, Address2, AdmissionNumber, Amount, Confinement, DueDate, NoticeDate,
                                   PatientName, PayeeName, Settlement));
}

// Sends the four values that the letters share and no issue date, so nothing in this call says
// when the letter was issued.
void RecordWriters::Demand_Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                                  const QString& Address2) {
    // records::Letter answers a list and not finished text, so the quoting is done here. The other
    // members get text that is already quoted and must not be wrapped a second time.
    OpenWrite(Procedure(Record::DemandLetter) + " " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)));
}

void RecordWriters::Master_File2(const QString& HospitalNumber, const QString& Nationality, const QString& Religion,
                                 const QString& BarangayCaptain) {
    // Every value goes through the same trimming and upper-casing, so the list order is all that
    // tells them apart: hospital number, nationality, religion, captain.
    OpenWrite(Procedure(Record::MasterFile2) + " " +
              records::AllUpper({HospitalNumber, Nationality, Religion, BarangayCaptain}));
}

// The hospital number comes last here, while Barangay_Captain and Master_File2 take it first.
void RecordWriters::Contacts(const QString& EmployerName, const QString& EmployerAddress,
                             const QString& EmployerTelephoneNumber, const QString& ContactName,
                             const QString& ContactAddress, const QString& ContactTelephoneNumber,
                             const QString& ContactRelation, const QString& BarangayCaptain, const QString& SpouseName,
                             const QString& SpouseAddress, const QString& SpouseTelephoneNumber,
                             const QString& FatherName, const QString& FatherAddress,
                             const QString& FatherTelephoneNumber, const QString& MotherName,
                             const QString& MotherAddress, const QString& MotherTelephoneNumber,
                             const QString& HospitalNumber) {
    // The list must hold these 18 values in this order, because records::Contacts cuts it by
    // position after the ninth, SpouseName. A value added before that point would push SpouseName
    // into the second half, and the wider separator would then fall in front of it.
    OpenWrite(Procedure(Record::Contacts) + " " +
              records::Contacts({EmployerName, EmployerAddress, EmployerTelephoneNumber, ContactName, ContactAddress,
                                 ContactTelephoneNumber, ContactRelation, BarangayCaptain, SpouseName, SpouseAddress,
                                 SpouseTelephoneNumber, FatherName, FatherAddress, FatherTelephoneNumber, MotherName,
                                 MotherAddress, MotherTelephoneNumber, HospitalNumber}));
}

// Serves both kinds of patient: the admission number decides where the footer goes, and it is also
// sent as the first argument.
void RecordWriters::Bill_Footer(const QString& AdmissionNumber, const QString& Footer1, const QString& Footer2,
                                const QString& Footer3, const QString& Footer4, const QString& Footer5,
                                const QString& Footer6, const QString& Footer7, const QString& UserID1,
                                const QString& UserID2, const QString& UserID3, const QString& UserID4,
                                const QString& UserID5, const QString& UserID6, const QString& UserID7) {
    // OutPatient judges the admission number as received, before the builder trims and upper-cases
    // it. Both procedures get the same 15 arguments, so a change to the footer's layout has to
    // suit the inpatient and the outpatient one alike. The footers and the user IDs go as separate
    // lists since they are written differently: footers are cut to 80 characters, IDs are trimmed
    // and upper-cased. Footer1 is argument 2 and its UserID1 argument 9, seven places on, as for
    // each later pair.
    OpenWrite(
        Procedure(sqlarg::OutPatient(AdmissionNumber) ? Record::OutpatientBillFooter : Record::InpatientBillFooter) +
        " " +
        records::BillFooter(AdmissionNumber, {Footer1, Footer2, Footer3, Footer4, Footer5, Footer6, Footer7},
                            {UserID1, UserID2, UserID3, UserID4, UserID5, UserID6, UserID7}));
}

}  // namespace ar
