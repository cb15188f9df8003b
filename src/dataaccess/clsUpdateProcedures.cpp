#include "clsUpdateProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/components/PasswordHash.h"

namespace ar {

ProgramWide<clsUpdateProcedures> gUpdateProcedures;

clsUpdateProcedures::clsUpdateProcedures() { gRsWrite.Object(); }

namespace {

const QString kIncrementChargeSlip = QStringLiteral("Billing..sp_billing_increment_lastchargeslipnumber ");

}  // namespace

void clsUpdateProcedures::Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                         const QString& Address1, const QString& Address2, const QString& AuctionDate,
                                         const QString& AuctionTime) {
    OpenWrite("Billing..sp_velk_update_Auction_Letter " +
              sqlarg::Quoted(
                  records::AuctionLetter(AdmissionNumber, PayeeName, Address1, Address2, AuctionDate, AuctionTime)));
}

void clsUpdateProcedures::Third_Notice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                                       const QString& Confinement, const QString& Doctor1, const QString& Doctor2,
                                       const QString& Doctor3, const QString& Doctor4, const QString& Doctor5,
                                       const QString& DoctorFee1, const QString& DoctorFee2, const QString& DoctorFee3,
                                       const QString& DoctorFee4, const QString& DoctorFee5,
                                       const QString& HospitalBill, const QString& HospitalBillAsOf,
                                       const QString& Interest, const QString& InterestEndDate,
                                       const QString& InterestStartDate, const QVariant& TotalAccountDueAsOf,
                                       const QString& NoticeDate, const QString& FullName) {
    OpenWrite("Billing..sp_Velk_Update_ProNote_Third_Notice " +
              records::ThirdNotice(AdmissionNumber, Address1, Address2, Confinement, Doctor1, Doctor2, Doctor3, Doctor4,
                                   Doctor5, DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, HospitalBill,
                                   HospitalBillAsOf, Interest, InterestEndDate, InterestStartDate, TotalAccountDueAsOf,
                                   NoticeDate, FullName));
}

void clsUpdateProcedures::Second_Notice(const QString& AdmissionNumber, const QString& Address1,
                                        const QString& Address2, const QString& TotalOutstanding,
                                        const QString& AsOfDate, const QString& Confinement, const QString& DateRange,
                                        const QString& DueDate, const QString& Interest, const QString& NoticeDate,
                                        const QString& OutstandingAccount, const QString& OutstandingAccountAsOf,
                                        const QString& PatientName, const QString& PayeeName,
                                        const QString& TotalOutstandingAccount,
                                        const QString& TotalOutstandingAccountAsOf) {
    OpenWrite("BILLING..sp_velk_update_pronote_second_notice " +
              records::SecondNotice(AdmissionNumber, Address1, Address2, TotalOutstanding, AsOfDate, Confinement,
                                    DateRange, DueDate, Interest, NoticeDate, OutstandingAccount,
                                    OutstandingAccountAsOf, PatientName, PayeeName, TotalOutstandingAccount,
                                    TotalOutstandingAccountAsOf));
}

void clsUpdateProcedures::Barangay_Captain(const QString& HospitalNumber, const QString& BarangayCaptain) {
    OpenWrite("Billing..sp_Velk_Update_Barangay_Captain " + records::AllUpper({HospitalNumber, BarangayCaptain}));
}

void clsUpdateProcedures::Promissory_Note(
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
    OpenWrite("Billing..sp_Velk_Update_Promissory_Note " +
              records::PromissoryNote(
                  AR, Admitting, Amount, ApprovedBy, Billing, Collateral, CoMaker, CoMakerAddress1, CoMakerAddress2,
                  CoMakerTelNum, {Doctor1, Doctor2, Doctor3, Doctor4, Doctor5, Doctor6, Doctor7, Doctor8},
                  {DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, DoctorFee6, DoctorFee7, DoctorFee8},
                  DueDate, HospitalBill, AdmissionNumber, IssueDate, Remarks, ResponsibleParty, RespAddress1,
                  RespAddress2, RespTelNum, TermOfPayment, TotalBill));
}

void clsUpdateProcedures::Admission_Last_Number(double HospitalNumber, double OPDID, const QString& UpdateType) {
    OpenWrite("Billing..sp_Velk_Update_Admission_Last_Number " + sqlarg::Counter(HospitalNumber) + ", " +
              sqlarg::Counter(OPDID) + ", '" + sqlarg::Text(UpdateType) + "'");
}

void clsUpdateProcedures::Charge_Slip_Last_Number() { OpenWrite(kIncrementChargeSlip); }

void clsUpdateProcedures::Company_Details(const QString& AccountNumber, const QString& Company, const QString& Street,
                                          const QString& Barangay, const QString& ZipCode, const QString& Status,
                                          const QString& BusinessClass, const QString& Phone, const QString& TIN,
                                          const QString& VAT, const QString& Fax) {
    OpenWrite("Billing..sp_Bui_Update_Company_Details " +
              records::AllUpper(
                  {AccountNumber, Company, Street, Barangay, ZipCode, Status, BusinessClass, Phone, TIN, VAT, Fax}));
}

void clsUpdateProcedures::Hospital_Officials(const QString& Owner, const QString& OIC, const QString& Accountant,
                                             const QString& ARHead, const QString& Attorney) {
    OpenWrite("Billing..sp_Billing_Update_Hospital_Officials " +
              records::AllUpper({Owner, OIC, Accountant, ARHead, Attorney}));
}

void clsUpdateProcedures::Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                                  const QString& POAddress, const QString& Make, const QString& MotorNumber,
                                  const QString& ChassisNumber, const QString& PlateNumber, const QString& Color,
                                  const QString& DocumentNumber, const QString& PageNumber, const QString& BookNumber,
                                  const QString& ResCertNumber, const QString& ResCertIssuedIn,
                                  const QString& ResCertIssuedOn, double Amount, const QString& ChattelDate,
                                  const QString& Witness) {
    OpenWrite("Billing..sp_velk_Update_Chattel " +
              records::Chattel(AdmissionNumber, Mortgagor, Residence, POAddress, Make, MotorNumber, ChassisNumber,
                               PlateNumber, Color, DocumentNumber, PageNumber, BookNumber, ResCertNumber,
                               ResCertIssuedIn, ResCertIssuedOn, Amount, ChattelDate, Witness));
}

void clsUpdateProcedures::Mortgage(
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
    OpenWrite("Billing..sp_Velk_Update_Mortgage " +
              records::Mortgage(AdmissionNumber, Mortgagor, Address1, Address2, LandSite, TaxNumber, Amount, Period,
                                North, South, East, West, Kind, Area, MortgageDate, CommTaxNum1, IssuedIn1, IssuedOn1,
                                CommTaxNum2, IssuedIn2, IssuedOn2, Witness, AckDate, TitleNumber, CaseNumber, CADNumber,
                                {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12,
                                 Line13, Line14, Line15, Line16},
                                LotNumber));
}

void clsUpdateProcedures::First_Notice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                                       const QString& Amount, const QString& Confinement, const QString& DueDate,
                                       const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                                       const QString& Settlement) {
    OpenWrite("Billing..sp_velk_update_pronote_first_notice " +
              records::FirstNotice(Address1, Address2, AdmissionNumber, Amount, Confinement, DueDate, NoticeDate,
                                   PatientName, PayeeName, Settlement));
}

void clsUpdateProcedures::Demand_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                        const QString& Address1, const QString& Address2) {
    OpenWrite("Billing..sp_velk_update_demand_letter " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)));
}

void clsUpdateProcedures::Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName,
                                               const QString& Address1, const QString& Address2) {
    OpenWrite("Billing..sp_velk_update_demand_letter_Dorvel " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)));
}

void clsUpdateProcedures::Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                           const QString& Address1, const QString& Address2, short PayWithin) {
    OpenWrite(
        "Billing..sp_velk_update_absconded_letter " +
        sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2) << sqlarg::Integer(PayWithin)));
}

void clsUpdateProcedures::Last_Refund_Voucher_Number() {
    OpenWrite("update billing..tbbillrefundvouchernumber set lastrvnum = lastrvnum + 1");
}

void clsUpdateProcedures::Billing_Charge_Slip_Number() { OpenWrite(kIncrementChargeSlip); }

void clsUpdateProcedures::Watcher_Rate(const QString& AdmissionNumber, double WatcherRate) {
    OpenWrite("Billing..sp_Billing_Update_WatcherRate '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', '" +
              sqlarg::Number(WatcherRate) + "'");
}

void clsUpdateProcedures::Last_Endorsement_Number() {
    OpenWrite("update billing..tbvelklastendorsementnumber set lastinvoicenum = lastinvoicenum + 1");
}

void clsUpdateProcedures::BlockList_Status(const QString& HospitalNumber, const QString& Status) {
    OpenWrite("Billing..sp_Velk_BlockList_Status " + records::AllUpper({HospitalNumber, Status}));
}

void clsUpdateProcedures::Contacts(const QString& EmployerName, const QString& EmployerAddress,
                                   const QString& EmployerTelephoneNumber, const QString& ContactName,
                                   const QString& ContactAddress, const QString& ContactTelephoneNumber,
                                   const QString& ContactRelation, const QString& BarangayCaptain,
                                   const QString& SpouseName, const QString& SpouseAddress,
                                   const QString& SpouseTelephoneNumber, const QString& FatherName,
                                   const QString& FatherAddress, const QString& FatherTelephoneNumber,
                                   const QString& MotherName, const QString& MotherAddress,
                                   const QString& MotherTelephoneNumber, const QString& HospitalNumber) {
    OpenWrite("Billing..sp_Velk_Update_Contacts_At_TbMaster2 " +
              records::Contacts({EmployerName, EmployerAddress, EmployerTelephoneNumber, ContactName, ContactAddress,
                                 ContactTelephoneNumber, ContactRelation, BarangayCaptain, SpouseName, SpouseAddress,
                                 SpouseTelephoneNumber, FatherName, FatherAddress, FatherTelephoneNumber, MotherName,
                                 MotherAddress, MotherTelephoneNumber, HospitalNumber}));
}

void clsUpdateProcedures::Credit_Limit(const QString& AdmissionNumber, double CreditLimit) {
    OpenWrite("Billing..sp_billing_update_creditlimit '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', " +
              sqlarg::Number(CreditLimit));
}

void clsUpdateProcedures::Master_File(const QString& HospitalNumber, const QString& Street, const QString& Barangay,
                                      const QString& ZipCode, const QString& Sex, const QString& BirthDate,
                                      const QString& CivilStatus, const QString& Occupation,
                                      const QString& TelephoneNumber, const QString& SSSGSISNumber,
                                      short SeniorCitizen) {
    OpenWrite("Billing..sp_velk_update_tbmaster " +
              records::AllUpper({HospitalNumber, Street, Barangay, ZipCode, Sex, BirthDate, CivilStatus, Occupation,
                                 TelephoneNumber, SSSGSISNumber}) +
              ", " + sqlarg::Integer(SeniorCitizen));
}

void clsUpdateProcedures::Master_File2(const QString& HospitalNumber, const QString& Nationality,
                                       const QString& Religion, const QString& BarangayCaptain) {
    OpenWrite("Billing..sp_velk_update_TbMaster2 " +
              records::AllUpper({HospitalNumber, Nationality, Religion, BarangayCaptain}));
}

void clsUpdateProcedures::Password(const QString& UserName, const QString& Password) {
    OpenWrite("update password..tbpasswordmain set password = '" + sqlarg::Text(HashPassword(Password)) +
              "'where employeeid = '" + sqlarg::TrimmedUpper(UserName) + "'");
}

void clsUpdateProcedures::RoomRate(const QString& AdmissionNumber, double RoomRate) {
    OpenWrite("Billing..sp_Billing_Update_RoomRate '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', '" +
              sqlarg::Number(RoomRate) + "'");
}

void clsUpdateProcedures::Commission_Last_Number(const QString& CommissionNumber) {
    OpenWrite("Billing..sp_Velk_Update_LastCommissionNum '" + sqlarg::Text(CommissionNumber) + "'");
}

void clsUpdateProcedures::Transactions_To_Be_Given_Commission(const QString& StartDate, const QString& EndingDate,
                                                              const QString& CommissionNumber, short SearchType) {
    OpenWrite("Billing..sp_Velk_Tag_Transactions_To_Be_Given_Commission '" + sqlarg::Date(StartDate) + "', '" +
              sqlarg::Date(EndingDate) + "', '" + sqlarg::Text(CommissionNumber) + "', " + sqlarg::Integer(SearchType));
}

bool clsUpdateProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

}  // namespace ar
