/*
 * Turns the values of one record into the argument text of a stored procedure call. The builders
 * pass each value through a writer from SqlArguments.h that settles its trimming, case or date
 * form, then Quoted joins runs of values, and values sent without apostrophes are spliced in
 * between the runs. Arguments are matched by position alone, so the order of the pieces is the
 * contract with the procedure. AuctionLetter and Letter stop one step earlier and answer the
 * written values as a list, which leaves the caller free to append more before quoting. Nothing is
 * kept between calls.
 */
#include "RecordArguments.h"

#include "SqlArguments.h"

#include <QVariant>

namespace ar::records {

using namespace sqlarg;

namespace {

// Applies one writer to a whole run of values. The answer has as many entries as the input and in
// the same order, so an empty string still holds its place and later arguments do not shift.
QStringList Each(QString (*write)(const QString&), const QStringList& values) {
    QStringList written;
    for (const QString& v : values) written << write(v);
    return written;
}

}  // namespace

QStringList AuctionLetter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                          const QString& Address2, const QString& AuctionDate, const QString& AuctionTime) {
    // Extends the four values of Letter, so a change to that list also moves the date and time
    // here. They land fifth and sixth, and an issue date appended by a caller becomes the seventh.
    return Letter(AdmissionNumber, PayeeName, Address1, Address2) << Date(AuctionDate) << Time(AuctionTime);
}

QString ThirdNotice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                    const QString& Confinement, const QString& Doctor1, const QString& Doctor2, const QString& Doctor3,
                    const QString& Doctor4, const QString& Doctor5, const QString& DoctorFee1,
                    const QString& DoctorFee2, const QString& DoctorFee3, const QString& DoctorFee4,
                    const QString& DoctorFee5, const QString& HospitalBill, const QString& HospitalBillAsOf,
                    const QString& Interest, const QString& InterestEndDate, const QString& InterestStartDate,
                    const QVariant& TotalAccountDueAsOf, const QString& NoticeDate, const QString& FullName) {
    // Writes 22 arguments, all of them quoted, the amounts included: admission number, addresses
    // and confinement are 1 to 4, doctors 5 to 9, fees 10 to 14 and the hospital bill 15. The
    // interest end date goes before its start date, at 18 and 19. TotalAccountDueAsOf arrives as a
    // QVariant and so needs DateValue instead of Date, while NoticeDate is sent as plain text.
    return Quoted({TrimmedUpper(AdmissionNumber), Text(Address1), Text(Address2), Text(Confinement)}) + ",  " +
           Quoted(Each(Text, {Doctor1, Doctor2, Doctor3, Doctor4, Doctor5}) +
                  Each(AmountText, {DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, HospitalBill}) +
                  QStringList{Date(HospitalBillAsOf), AmountText(Interest), Date(InterestEndDate),
                              Date(InterestStartDate), DateValue(TotalAccountDueAsOf), Text(NoticeDate),
                              TrimmedUpper(FullName)});
}

QString SecondNotice(const QString& AdmissionNumber, const QString& Address1, const QString& Address2,
                     const QString& TotalOutstanding, const QString& AsOfDate, const QString& Confinement,
                     const QString& DateRange, const QString& DueDate, const QString& Interest,
                     const QString& NoticeDate, const QString& OutstandingAccount,
                     const QString& OutstandingAccountAsOf, const QString& PatientName, const QString& PayeeName,
                     const QString& TotalOutstandingAccount, const QString& TotalOutstandingAccountAsOf) {
    // TotalOutstanding, the fourth of 16 arguments, stands between two quoted runs because it is
    // sent without apostrophes; the other amounts here are quoted. The dates are passed through
    // Trimmed and not Date, so they reach the procedure in the wording the caller gave. Both names
    // are upper-cased, unlike in FirstNotice.
    return Quoted({TrimmedUpper(AdmissionNumber), Trimmed(Address1), Trimmed(Address2)}) + ", " +
           BareTrimmed(TotalOutstanding) + ", " +
           Quoted(Each(Trimmed, {AsOfDate, Confinement, DateRange, DueDate, Interest, NoticeDate, OutstandingAccount,
                                 OutstandingAccountAsOf}) +
                  QStringList{TrimmedUpper(PatientName), TrimmedUpper(PayeeName), Trimmed(TotalOutstandingAccount)}) +
           ",  " + Quoted({Trimmed(TotalOutstandingAccountAsOf)});
}

QString FirstNotice(const QString& Address1, const QString& Address2, const QString& AdmissionNumber,
                    const QString& Amount, const QString& Confinement, const QString& DueDate,
                    const QString& NoticeDate, const QString& PatientName, const QString& PayeeName,
                    const QString& Settlement) {
    // The addresses come before the admission number here, the reverse of the other notices.
    // Amount is the fourth of ten arguments and the one left unquoted. Confinement is upper-cased,
    // but the patient and payee names keep their case.
    return Quoted(Each(TrimmedUpper, {Address1, Address2, AdmissionNumber})) + ", " + BareTrimmed(Amount) + ", " +
           Quoted({TrimmedUpper(Confinement), Trimmed(DueDate), Trimmed(NoticeDate), Trimmed(PatientName),
                   Trimmed(PayeeName), Text(Settlement)});
}

QStringList Letter(const QString& AdmissionNumber, const QString& PayeeName, const QString& Address1,
                   const QString& Address2) {
    // Answered unquoted so that more values can be added; the caller has to pass the finished list
    // to Quoted before it goes into a statement.
    return {TrimmedUpper(AdmissionNumber), Text(PayeeName), Text(Address1), Text(Address2)};
}

QString PromissoryNote(const QString& AR, const QString& Admitting, const QString& Amount, const QString& ApprovedBy,
                       const QString& Billing, const QString& Collateral, const QString& CoMaker,
                       const QString& CoMakerAddress1, const QString& CoMakerAddress2, const QString& CoMakerTelNum,
                       const QStringList& Doctors, const QStringList& DoctorFees, const QString& DueDate,
                       const QString& HospitalBill, const QString& AdmissionNumber, const QString& IssueDate,
                       const QString& Remarks, const QString& ResponsibleParty, const QString& RespAddress1,
                       const QString& RespAddress2, const QString& RespTelNum, const QString& TermOfPayment,
                       const QString& TotalBill) {
    // Three amounts go bare, which splits the quoted values into three runs after the first pair.
    // With eight doctors and eight fees the doctors are arguments 11 to 18, the fees 19 to 26,
    // DueDate 27, HospitalBill 28 and TotalBill 37. Both lists must have the length the procedure
    // expects, since one entry fewer would move DueDate and all that follows up by one. The fees
    // are quoted text, unlike the bare amounts.
    return Quoted(Each(TrimmedUpper, {AR, Admitting})) + ", " + BareAmountText(Amount) + ", " +
           Quoted(Each(TrimmedUpper, {ApprovedBy, Billing, Collateral, CoMaker})) + ",  " +
           Quoted(
               Each(TrimmedUpper, QStringList{CoMakerAddress1, CoMakerAddress2, CoMakerTelNum} + Doctors + DoctorFees) +
               QStringList{Date(DueDate)}) +
           ", " + BareAmountText(HospitalBill) + ", " +
           Quoted(
               QStringList{TrimmedUpper(AdmissionNumber), Date(IssueDate)} +
               Each(TrimmedUpper, {Remarks, ResponsibleParty, RespAddress1, RespAddress2, RespTelNum, TermOfPayment})) +
           ", " + BareAmountText(TotalBill);
}

QString Chattel(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Residence,
                const QString& POAddress, const QString& Make, const QString& MotorNumber, const QString& ChassisNumber,
                const QString& PlateNumber, const QString& Color, const QString& DocumentNumber,
                const QString& PageNumber, const QString& BookNumber, const QString& ResCertNumber,
                const QString& ResCertIssuedIn, const QString& ResCertIssuedOn, const Currency& Amount,
                const QString& ChattelDate, const QString& Witness) {
    // The parameter Amount hides the function of the same name, hence the sqlarg:: prefix. The
    // amount is argument 16 of 18, after the fourteen upper-cased values and the certificate's
    // date.
    return Quoted(Each(TrimmedUpper,
                       {AdmissionNumber, Mortgagor, Residence, POAddress, Make, MotorNumber, ChassisNumber, PlateNumber,
                        Color, DocumentNumber, PageNumber, BookNumber, ResCertNumber, ResCertIssuedIn}) +
                  QStringList{Date(ResCertIssuedOn)}) +
           ", " + sqlarg::Amount(Amount) + ", " + Quoted({Date(ChattelDate), TrimmedUpper(Witness)});
}

QString Mortgage(const QString& AdmissionNumber, const QString& Mortgagor, const QString& Address1,
                 const QString& Address2, const QString& LandSite, const QString& TaxNumber, const Currency& Amount,
                 short Period, const QString& North, const QString& South, const QString& East, const QString& West,
                 const QString& Kind, const QString& Area, const QString& MortgageDate, const QString& CommTaxNum1,
                 const QString& IssuedIn1, const QString& IssuedOn1, const QString& CommTaxNum2,
                 const QString& IssuedIn2, const QString& IssuedOn2, const QString& Witness, const QString& AckDate,
                 const QString& TitleNumber, const QString& CaseNumber, const QString& CADNumber,
                 const QStringList& Lines, const QString& LotNumber) {
    // Amount and Period are arguments 7 and 8 and stay outside the quotes. The sixteen lines are
    // not sent together: mid(0, 15) puts Line1 to Line15 at 27 to 41, LotNumber follows at 42, and
    // value(15), the zero-based index of Line16, closes the list at 43. value answers an empty
    // string if the list is shorter, so the last argument is still written, but a short list would
    // already have moved LotNumber forward.
    return Quoted(Each(TrimmedUpper, {AdmissionNumber, Mortgagor, Address1, Address2, LandSite, TaxNumber})) + ", " +
           sqlarg::Amount(Amount) + ", " + Integer(Period) + ", " +
           Quoted(Each(TrimmedUpper, {North, South, East, West, Kind, Area}) +
                  QStringList{Date(MortgageDate), TrimmedUpper(CommTaxNum1), TrimmedUpper(IssuedIn1), Date(IssuedOn1),
                              TrimmedUpper(CommTaxNum2), TrimmedUpper(IssuedIn2), Date(IssuedOn2),
                              TrimmedUpper(Witness), Date(AckDate)} +
                  Each(TrimmedUpper, {TitleNumber, CaseNumber, CADNumber}) + Each(Text, Lines.mid(0, 15)) +
                  QStringList{TrimmedUpper(LotNumber), Text(Lines.value(15))});
}

QString BillFooter(const QString& AdmissionNumber, const QStringList& Footers, const QStringList& UserIDs) {
    // With seven footers and seven user IDs this makes 15 arguments, the IDs starting at the
    // ninth. A footer of 100 characters is sent as its first 80.
    return Quoted(QStringList{TrimmedUpper(AdmissionNumber)} + Each(Line, Footers) + Each(TrimmedUpper, UserIDs));
}

QString AllUpper(const QStringList& values) { return Quoted(Each(TrimmedUpper, values)); }

// The list is cut after its ninth value because the separator there is " , " and not the one
// Quoted puts between values. For the 18 values of a contact record, the first half ends with the
// spouse's name and the second runs from the spouse's address to the hospital number.
QString Contacts(const QStringList& values) { return AllUpper(values.mid(0, 9)) + " , " + AllUpper(values.mid(9)); }

}  // namespace ar::records
