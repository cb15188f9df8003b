#pragma once
// The argument lists that an insert member and its update twin send alike: each answers the
// record's values written in the record's order with the record's own separators, for the
// member to put after its procedure's name and one blank.
#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace ar::records {

// Auction letter without its issue date: admission, payee, two address lines, auction date
// and time. The insert adds the issue date as one more quoted value.
QStringList AuctionLetter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, const QString& AuctionDate, const QString& AuctionTime);

QString ThirdNotice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                    const QString& Confinement, const QString& Doctor1, const QString& Doctor2, const QString& Doctor3,
                    const QString& Doctor4, const QString& Doctor5, const QString& DoctorFee1,
                    const QString& DoctorFee2, const QString& DoctorFee3, const QString& DoctorFee4,
                    const QString& DoctorFee5, const QString& HospitalBill, const QString& HospitalBillAsOf,
                    const QString& Interest, const QString& InterestEndDate, const QString& InterestStartDate,
                    const QVariant& TotalAccountDueAsOf, const QString& NoticeDate, const QString& FullName);

QString SecondNotice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                     const QString& TotalOutstanding, const QString& AsOfDate, const QString& Confinement,
                     const QString& DateRange, const QString& DueDate, const QString& Interest,
                     const QString& NoticeDate, const QString& OutstandingAccount,
                     const QString& OutstandingAccountAsOf, const QString& PatientName, const QString& PayeeName,
                     const QString& TotalOutstandingAccount, const QString& TotalOutstandingAccountAsOf);

QString FirstNotice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                    const QString& Amount, const QString& Confinement, const QString& DueDate,
                    const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                    const QString& Settlement);

// Demand letter (both branches) and absconded letter without the issue date: admission,
// payee and two address lines.
QStringList Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                   const QString& Address2);

QString PromissoryNote(const QString& AR, const QString& Admitting, const QString& Amount, const QString& ApprovedBy,
                       const QString& Billing, const QString& Collateral, const QString& CoMaker,
                       const QString& CoMakerAddress1, const QString& CoMakerAddress2, const QString& CoMakerTelNum,
                       const QStringList& Doctors, const QStringList& DoctorFees, const QString& DueDate,
                       const QString& HospitalBill, const QString& AdmissionNumber, const QString& IssueDate,
                       const QString& Remarks, const QString& ResponsibleParty, const QString& RespAddress1,
                       const QString& RespAddress2, const QString& RespTelNum, const QString& TermOfPayment,
                       const QString& TotalBill);

QString Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                const QString& POAddress, const QString& Make, const QString& MotorNumber, const QString& ChassisNumber,
                const QString& PlateNumber, const QString& Color, const QString& DocumentNumber,
                const QString& PageNumber, const QString& BookNumber, const QString& ResCertNumber,
                const QString& ResCertIssuedIn, const QString& ResCertIssuedOn, const Currency& Amount,
                const QString& ChattelDate, const QString& Witness);

// The real-estate mortgage; `Lines` holds Line1 to Line16.
QString Mortgage(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1,
                 const QString& Address2, const QString& LandSite, const QString& TaxNumber, const Currency& Amount,
                 short Period, const QString& North, const QString& South, const QString& East, const QString& West,
                 const QString& Kind, const QString& Area, const QString& MortgageDate, const QString& CommTaxNum1,
                 const QString& IssuedIn1, const QString& IssuedOn1, const QString& CommTaxNum2,
                 const QString& IssuedIn2, const QString& IssuedOn2, const QString& Witness, const QString& AckDate,
                 const QString& TitleNumber, const QString& CaseNumber, const QString& CADNumber,
                 const QStringList& Lines, const QString& LotNumber);

// A bill footer: the admission number, the seven lines cut to 80 characters and the seven
// user IDs, joined by "', '".
QString BillFooter(const QString& AdmissionNumber, const QStringList& Footers, const QStringList& UserIDs);

// Every value trimmed and upper-cased, between apostrophes, joined by "', '": the hospital
// officials, the second master table.
QString AllUpper(const QStringList& values);

QString Contacts(const QStringList& values);

}  // namespace ar::records
