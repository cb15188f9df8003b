#include "clsInsertProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/vb/Vb.h"

namespace ar {

ProgramWide<clsInsertProcedures> gInsertProcedures;

clsInsertProcedures::clsInsertProcedures() { gRsWrite.Object(); }

void clsInsertProcedures::Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                         const QString& Address1, const QString& Address2, const QString& AuctionDate,
                                         const QString& AuctionTime, const QString& IssueDate) {
    OpenWrite(
        "Billing..sp_velk_insert_Auction_Letter " +
        sqlarg::Quoted(records::AuctionLetter(AdmissionNumber, PayeeName, Address1, Address2, AuctionDate, AuctionTime)
                       << sqlarg::Date(IssueDate)));
}

void clsInsertProcedures::Third_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                                       const QString& Confinement, const QString& Doctor1, const QString& Doctor2,
                                       const QString& Doctor3, const QString& Doctor4, const QString& Doctor5,
                                       const QString& DoctorFee1, const QString& DoctorFee2, const QString& DoctorFee3,
                                       const QString& DoctorFee4, const QString& DoctorFee5,
                                       const QString& HospitalBill, const QString& HospitalBillAsOf,
                                       const QString& Interest, const QString& InterestEndDate,
                                       const QString& InterestStartDate, const QVariant& TotalAccountDueAsOf,
                                       const QString& NoticeDate, const QString& FullName) {
    OpenWrite("Billing..sp_Velk_Insert_ProNote_Third_Notice " +
              records::ThirdNotice(AdmissionNumber, Address1, Address2, Confinement, Doctor1, Doctor2, Doctor3, Doctor4,
                                   Doctor5, DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, HospitalBill,
                                   HospitalBillAsOf, Interest, InterestEndDate, InterestStartDate, TotalAccountDueAsOf,
                                   NoticeDate, FullName));
}

void clsInsertProcedures::Second_Notice(const QString& AdmissionNumber, const QString& Address1,
                                        const QString& Address2, const QString& TotalOutstanding,
                                        const QString& AsOfDate, const QString& Confinement, const QString& DateRange,
                                        const QString& DueDate, const QString& Interest, const QString& NoticeDate,
                                        const QString& OutstandingAccount, const QString& OutstandingAccountAsOf,
                                        const QString& PatientName, const QString& PayeeName,
                                        const QString& TotalOutstandingAccount,
                                        const QString& TotalOutstandingAccountAsOf) {
    OpenWrite("Billing..sp_velk_insert_pronote_second_notice " +
              records::SecondNotice(AdmissionNumber, Address1, Address2, TotalOutstanding, AsOfDate, Confinement,
                                    DateRange, DueDate, Interest, NoticeDate, OutstandingAccount,
                                    OutstandingAccountAsOf, PatientName, PayeeName, TotalOutstandingAccount,
                                    TotalOutstandingAccountAsOf));
}

void clsInsertProcedures::Barangay_Captain(const QString& HospitalNumber, const QString& BarangayCaptain) {
    OpenWrite("Billing..sp_Velk_Insert_Barangay_Captain " + records::AllUpper({HospitalNumber, BarangayCaptain}));
}

void clsInsertProcedures::Promissory_Note(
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
    OpenWrite("Billing..sp_Velk_Insert_Promissory_Note " +
              records::PromissoryNote(
                  AR, Admitting, Amount, ApprovedBy, Billing, Collateral, CoMaker, CoMakerAddress1, CoMakerAddress2,
                  CoMakerTelNum, {Doctor1, Doctor2, Doctor3, Doctor4, Doctor5, Doctor6, Doctor7, Doctor8},
                  {DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, DoctorFee6, DoctorFee7, DoctorFee8},
                  DueDate, HospitalBill, AdmissionNumber, IssueDate, Remarks, ResponsibleParty, RespAddress1,
                  RespAddress2, RespTelNum, TermOfPayment, TotalBill));
}

void clsInsertProcedures::Company(const QString& AccountNumber, const QString& Company, const QString& Street,
                                  const QString& Barangay, const QString& ZipCode, const QString& Status,
                                  const QString& BusinessClass, const QString& Phone, const QString& TIN,
                                  const QString& VAT, const QString& Fax, const QString& CompanyID) {
    OpenWrite("Billing..sp_Bui_Insert_Company '" + sqlarg::TrimmedUpper(AccountNumber) + "',  " +
              records::AllUpper({Company, Street, Barangay}) + ", '" + sqlarg::Trimmed(ZipCode) + "', " +
              records::AllUpper({Status, BusinessClass}) + "," + records::AllUpper({Phone, TIN, VAT, Fax}) + ", '" +
              sqlarg::Text(CompanyID) + "'");
}

void clsInsertProcedures::Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant,
                                             const QString& ARHead, const QString& Attorney) {
    OpenWrite("Billing..sp_Billing_Insert_Hospital_Officials " +
              records::AllUpper({Owner, OIC, Accountant, ARHead, Attorney}));
}

void clsInsertProcedures::Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                                  const QString& POAddress, const QString& Make, const QString& MotorNumber,
                                  const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                                  const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                                  const QString& ResCertNumber, const QString& ResCertIssuedIn,
                                  const QString& ResCertIssuedOn, double Amount, const QString& ChattelDate,
                                  const QString& Witness) {
    OpenWrite("Billing..sp_velk_Insert_Chattel " +
              records::Chattel(AdmissionNumber, Mortgagor, Residence, POAddress, Make, MotorNumber, ChassisNumber,
                               PlateNumber, Color, DocumentNumber, PageNumber, BookNumber, ResCertNumber,
                               ResCertIssuedIn, ResCertIssuedOn, Amount, ChattelDate, Witness));
}

void clsInsertProcedures::Mortgage(
    const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1, const QString& Address2,
    const QString& LandSite, const QString& TaxNumber, double Amount, short Period, const QString& North,
    const QString& South, const QString& East, const QString& West, const QString& Kind, const QString& Area,
    const QString& MortgageDate, const QString& CommTaxNum1, const QString& IssuedIn1, const QString& IssuedOn1,
    const QString& CommTaxNum2, const QString& IssuedIn2, const QString& IssuedOn2, const QString& Witness,
    const QString& AckDate, const QString& TitleNumber, const QString& CaseNumber, const QString& CADNumber,
    const QString& Line1, const QString& Line2, const QString& Line3, const QString& Line4, const QString& Line5,
    const QString& Line6, const QString& Line7, const QString& Line8, const QString& Line9, const QString& Line10,
    const QString& Line11, const QString& Line12, const QString& Line13, const QString& Line14, const QString& Line15,
    const QString& LotNumber, const QString& Line16) {
    OpenWrite("Billing..sp_Velk_Insert_Mortgage " +
              records::Mortgage(AdmissionNumber, Mortgagor, Address1, Address2, LandSite, TaxNumber, Amount, Period,
                                North, South, East, West, Kind, Area, MortgageDate, CommTaxNum1, IssuedIn1, IssuedOn1,
                                CommTaxNum2, IssuedIn2, IssuedOn2, Witness, AckDate, TitleNumber, CaseNumber, CADNumber,
                                {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12,
                                 Line13, Line14, Line15, Line16},
                                LotNumber));
}

void clsInsertProcedures::First_Notice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                                       const QString& Amount, const QString& Confinement, const QString& DueDate,
                                       const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                                       const QString& Settlement) {
    OpenWrite("Billing..sp_velk_insert_pronote_first_notice " +
              records::FirstNotice(Address1, Address2, AdmissionNumber, Amount, Confinement, DueDate, NoticeDate,
                                   PatientName, PayeeName, Settlement));
}

void clsInsertProcedures::Demand_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                        const QString& Address1, const QString& Address2) {
    OpenWrite("Billing..sp_velk_insert_demand_letter " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)));
}

void clsInsertProcedures::Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName,
                                               const QString& Address1, const QString& Address2,
                                               const QString& IssueDate) {
    OpenWrite(
        "Billing..sp_velk_insert_demand_letter_dorvel " +
        sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2) << sqlarg::Date(IssueDate)));
}

void clsInsertProcedures::Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                           const QString& Address1, const QString& Address2, const QString& IssueDate,
                                           short PayWithin) {
    OpenWrite("Billing..sp_velk_insert_absconded_letter " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)
                             << sqlarg::Date(IssueDate) << sqlarg::Integer(PayWithin)));
}

void clsInsertProcedures::Manual_Registration_To_TbMaster(const QString& HospitalNumber, const QString& LastName,
                                                          const QString& FirstName, const QString& MiddleName,
                                                          const QString& Housestreet, const QString& Barangay,
                                                          const QString& ZipCode, const QString& Sex,
                                                          const QString& BirthDate, const QString& TelephoneNumber,
                                                          const QString& Age, const QString& CivilStatus,
                                                          const QString& SSSGSISNumber) {
    OpenWrite("Billing..sp_Velk_Manual_Register_To_TbMaster '" + sqlarg::TrimmedUpper(HospitalNumber) + "','" +
              sqlarg::TrimmedUpper(LastName) + "',  " +
              records::AllUpper({FirstName, MiddleName, Housestreet, Barangay, ZipCode, Sex}) + " ," +
              sqlarg::Quoted({sqlarg::Text(BirthDate), sqlarg::Text(TelephoneNumber), sqlarg::Text(Age),
                              sqlarg::TrimmedUpper(CivilStatus), sqlarg::TrimmedUpper(SSSGSISNumber)}));
}

void clsInsertProcedures::Manual_Registration_To_TbOutpatient(const QString& HospitalNumber,
                                                              const QString& AdmissionNumber,
                                                              const QString& AccountNumber,
                                                              const QString& AdmissionDate,
                                                              const QString& DischargeDate) {
    OpenWrite("Billing..sp_Velk_Manual_Register_To_tbOutpatient " +
              sqlarg::Quoted({sqlarg::TrimmedUpper(HospitalNumber), sqlarg::TrimmedUpper(AdmissionNumber),
                              sqlarg::TrimmedUpper(AccountNumber), sqlarg::Date(AdmissionDate),
                              sqlarg::Date(DischargeDate)}));
}

void clsInsertProcedures::Endorsement(const QString& InvoiceNumber, const QString& PatientName,
                                      const QString& AdmissionNumber, const QString& AccountNumber, double Amount,
                                      const QString& UserId, const QString& DateRange) {
    OpenWrite("Billing..sp_Velk_Insert_Endorsement '" + sqlarg::TrimmedUpper(InvoiceNumber) + "','" +
              sqlarg::TrimmedUpper(PatientName) + "',  '" + sqlarg::TrimmedUpper(AdmissionNumber) + "','" +
              sqlarg::TrimmedUpper(AccountNumber) + "',  " + sqlarg::Amount(Amount) + ", '" +
              sqlarg::TrimmedUpper(UserId) + "','" + sqlarg::DateValue(vb::Date()) + "', '" + sqlarg::Text(DateRange) +
              "'");
}

void clsInsertProcedures::Master_File2(const QString& HospitalNumber, const QString& Nationality,
                                       const QString& Religion, const QString& BarangayCaptain) {
    OpenWrite("Billing..sp_velk_insert_TbMaster2 " +
              records::AllUpper({HospitalNumber, Nationality, Religion, BarangayCaptain}));
}

void clsInsertProcedures::Contacts(const QString& EmployerName, const QString& EmployerAddress,
                                   const QString& EmployerTelephoneNumber, const QString& ContactName,
                                   const QString& ContactAddress, const QString& ContactTelephoneNumber,
                                   const QString& ContactRelation, const QString& BarangayCaptain,
                                   const QString& SpouseName, const QString& SpouseAddress,
                                   const QString& SpouseTelephoneNumber, const QString& FatherName,
                                   const QString& FatherAddress, const QString& FatherTelephoneNumber,
                                   const QString& MotherName, const QString& MotherAddress,
                                   const QString& MotherTelephoneNumber, const QString& HospitalNumber) {
    OpenWrite("Billing..sp_Velk_Insert_Contacts_At_TbMaster2 " +
              records::Contacts({EmployerName, EmployerAddress, EmployerTelephoneNumber, ContactName, ContactAddress,
                                 ContactTelephoneNumber, ContactRelation, BarangayCaptain, SpouseName, SpouseAddress,
                                 SpouseTelephoneNumber, FatherName, FatherAddress, FatherTelephoneNumber, MotherName,
                                 MotherAddress, MotherTelephoneNumber, HospitalNumber}));
}

void clsInsertProcedures::TbVelkReceivableVimbel(const QString& AdmissionNumber) {
    OpenWrite("Billing..sp_velk_insert_to_tbvelkReceivableVimbel '" + sqlarg::TrimmedUpper(AdmissionNumber) + "'");
}

void clsInsertProcedures::Commission(const QString& CommissionNumber, const QString& StartDate,
                                     const QString& EndingDate, const QString& CurrentDate, const QString& CurrentTime,
                                     const QString& RevenueID) {
    OpenWrite("Billing..sp_Velk_Insert_Commission '" + sqlarg::Text(CommissionNumber) + "', '" +
              sqlarg::Date(StartDate) + "', '" + sqlarg::Date(EndingDate) + "', '" + sqlarg::Text(CurrentDate) +
              "', '" + sqlarg::Text(CurrentTime) + "','" + sqlarg::Text(RevenueID) + "'");
}

bool clsInsertProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

}  // namespace ar
