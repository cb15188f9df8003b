/*
 * Writes new records by building one statement text per call and passing it to OpenWrite, which
 * runs it on the shared write recordset; nothing is read back and errors reach the caller. Values
 * pass through the sqlarg writers or the records helpers, and the literal pieces around them
 * supply the remaining apostrophes and commas. Most statements call a procedure with arguments by
 * position, so their order must be kept. Two charge members first choose an in-patient or
 * out-patient line by the form of the admission number. For the records of RecordWriters,
 * Procedure supplies the name to call.
 */
#include "clsInsertProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/vb/Vb.h"

namespace ar {

ProgramWide<clsInsertProcedures> gInsertProcedures;

namespace {

// An in-patient charge line (also the stockcard's for every patient kind): the amount between
// apostrophes, the room sent; a dated line adds the day.
QString InPatientChargeLine(const QString& AdmissionNumber, const QString& ReferenceNumber, const QString& RevenueCode,
                            const QString& ItemCode, double Quantity, const Currency& Amount, const QString& AccountingSide,
                            const QString& RoomId, const QString& UserId, const QString& TransactionDate = QString()) {
    using namespace sqlarg;
    // Admission 123, reference ab1, revenue ph, item x9, quantity 2, amount 150, side d, room r1
    // and user joe give '123', 'AB1' , 'PH','X9', 2, '150','D', 'R1','JOE'. The last apostrophe is
    // not written yet: the user's literal stays open so that a date can still follow it, and the
    // return closes whichever value came last.
    QString line = Quoted({TrimmedUpper(AdmissionNumber), TrimmedUpper(ReferenceNumber)}) + " , '" +
                   TrimmedUpper(RevenueCode) + "','" + TrimmedUpper(ItemCode) + "', " + Number(Quantity) + ", '" +
                   Number(Amount) + "','" + TrimmedUpper(AccountingSide) + "', '" + TrimmedUpper(RoomId) + "','" +
                   TrimmedUpper(UserId);
    // The test is for a null string, not an empty one: null means an undated line of nine
    // arguments, while an empty date still adds a tenth, written as an empty literal. A caller of
    // a dated procedure must therefore never pass null.
    if (!TransactionDate.isNull()) line += "', '" + sqlarg::Date(TransactionDate);
    return line + "'";
}

// An out-patient charge line: no room, the amount bare. The undated line sends the accounting
// side and the user as given, the dated one trimmed and upper-cased.
QString OutPatientChargeLine(const QString& AdmissionNumber, const QString& ReferenceNumber, const QString& RevenueCode,
                             const QString& ItemCode, double Quantity, const Currency& Amount, const QString& AccountingSide,
                             const QString& UserId, const QString& TransactionDate = QString()) {
    using namespace sqlarg;
    // Null alone means undated, as in the in-patient line. Besides adding the ninth argument, this
    // flag decides how the side and the user are written.
    const bool dated = !TransactionDate.isNull();
    // Picks a function, not a value: both writers take and return a QString, so one expression
    // below serves both forms. A user given as joe goes out as joe undated and as JOE dated;
    // apostrophes are doubled either way.
    const auto side = dated ? TrimmedUpper : Text;
    QString line = "'" + TrimmedUpper(AdmissionNumber) + "', '" + TrimmedUpper(ReferenceNumber) + "','" +
                   TrimmedUpper(RevenueCode) + "', '" + TrimmedUpper(ItemCode) + "', " + Number(Quantity) + ", " +
                   Number(Amount) + ", " + Quoted({side(AccountingSide), side(UserId)});
    // Quoted has already closed the user's literal, so its last apostrophe is cut off and written
    // again in front of the date. Without the cut, two apostrophes would meet, which SQL reads as
    // one escaped apostrophe inside the literal, and the user would run on into the date.
    if (dated) line = line.chopped(1) + "', '" + sqlarg::Date(TransactionDate) + "'";
    return line;
}

// The two savings of receivable details differ in their procedure and how they send the table type.
QString ReceivableDetailsOf(const QString& AdmissionNumber, const QString& AccountNumber, const QString& HospitalNumber,
                            const QString& DischargeDate, const QString& tableType) {
    using namespace sqlarg;
    // The table type must arrive already escaped, because Quoted adds only the outer apostrophes
    // and separators. The other four values are written here.
    return Quoted({TrimmedUpper(AdmissionNumber), TrimmedUpper(AccountNumber), TrimmedUpper(HospitalNumber),
                   sqlarg::Date(DischargeDate), tableType});
}

}  // namespace

// Makes sure the shared write recordset exists once an instance does. If it is released later, the
// next OpenWrite makes a new one.
clsInsertProcedures::clsInsertProcedures() { gRsWrite.Object(); }

// Answers for every Record value with a fixed name, which includes the database, so the call does
// not depend on the connection's current one. The switch has no default, which lets a compiler
// warn when a new Record value has no case here. The in-patient and out-patient footers go to
// different procedures.
QString clsInsertProcedures::Procedure(Record record) const {
    switch (record) {
        case Record::ThirdNotice:
            return "Billing..sp_Velk_Insert_ProNote_Third_Notice";
        case Record::SecondNotice:
            return "Billing..sp_velk_insert_pronote_second_notice";
        case Record::BarangayCaptain:
            return "Billing..sp_Velk_Insert_Barangay_Captain";
        case Record::PromissoryNote:
            return "Billing..sp_Velk_Insert_Promissory_Note";
        case Record::HospitalOfficials:
            return "Billing..sp_Billing_Insert_Hospital_Officials";
        case Record::Chattel:
            return "Billing..sp_velk_Insert_Chattel";
        case Record::Mortgage:
            return "Billing..sp_Velk_Insert_Mortgage";
        case Record::FirstNotice:
            return "Billing..sp_velk_insert_pronote_first_notice";
        case Record::DemandLetter:
            return "Billing..sp_velk_insert_demand_letter";
        case Record::MasterFile2:
            return "Billing..sp_velk_insert_TbMaster2";
        case Record::Contacts:
            return "Billing..sp_Velk_Insert_Contacts_At_TbMaster2";
        case Record::InpatientBillFooter:
            return "Billing..sp_billing_insert_inpatient_bill_footer_new";
        case Record::OutpatientBillFooter:
            return "Billing..sp_billing_insert_outpatient_bill_footer_new";
    }
    // Reached only by a value without a case; the null string then names no procedure.
    return QString();
}

void clsInsertProcedures::Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                         const QString& Address1, const QString& Address2, const QString& AuctionDate,
                                         const QString& AuctionTime, const QString& IssueDate) {
    // The values from the records helper must come escaped, since Quoted adds no escaping of its
    // own. The issue date is appended to that list, so it is sent as the last argument.
    OpenWrite(
        "Billing..sp_velk_insert_Auction_Letter " +
        sqlarg::Quoted(records::AuctionLetter(AdmissionNumber, PayeeName, Address1, Address2, AuctionDate, AuctionTime)
                       << sqlarg::Date(IssueDate)));
}

void clsInsertProcedures::Company(const QString& AccountNumber, const QString& Company, const QString& Street,
                                  const QString& Barangay, const QString& ZipCode, const QString& Status,
                                  const QString& BusinessClass, const QString& Phone, const QString& TIN,
                                  const QString& VAT, const QString& Fax, const QString& CompanyID) {
    // Twelve arguments in the order of the parameters. The ZIP code is trimmed but keeps its case,
    // and the company ID goes exactly as given apart from doubled apostrophes. The separators
    // between the groups are written here, so moving a field from one group to another means
    // checking the commas on both sides.
    OpenWrite("Billing..sp_Bui_Insert_Company '" + sqlarg::TrimmedUpper(AccountNumber) + "',  " +
              records::AllUpper({Company, Street, Barangay}) + ", '" + sqlarg::Trimmed(ZipCode) + "', " +
              records::AllUpper({Status, BusinessClass}) + "," + records::AllUpper({Phone, TIN, VAT, Fax}) + ", '" +
              sqlarg::Text(CompanyID) + "'");
}

void clsInsertProcedures::Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName,
                                               const QString& Address1, const QString& Address2,
                                               const QString& IssueDate) {
    // Shares its first four values with Absconded_Letter through the same helper, so a change to
    // records::Letter alters both statements.
    OpenWrite(
        "Billing..sp_velk_insert_demand_letter_dorvel " +
        sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2) << sqlarg::Date(IssueDate)));
}

void clsInsertProcedures::Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                           const QString& Address1, const QString& Address2, const QString& IssueDate,
                                           short PayWithin) {
    // The two appended values keep their order: issue date fifth, PayWithin last. Quoted wraps
    // every element, so a PayWithin of 30 is sent as '30' and not as a bare number.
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
    // Birth date, telephone number and age go as the caller typed them. The birth date in
    // particular is not rewritten as mm/dd/yyyy, so its format is the caller's responsibility,
    // unlike the dates of Manual_Registration_To_TbOutpatient.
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
    // Both dates are rewritten as mm/dd/yyyy, but a text that is no date passes through unchanged.
    // An empty discharge date is therefore sent as an empty literal, not as a null.
    OpenWrite("Billing..sp_Velk_Manual_Register_To_tbOutpatient " +
              sqlarg::Quoted({sqlarg::TrimmedUpper(HospitalNumber), sqlarg::TrimmedUpper(AdmissionNumber),
                              sqlarg::TrimmedUpper(AccountNumber), sqlarg::Date(AdmissionDate),
                              sqlarg::Date(DischargeDate)}));
}

void clsInsertProcedures::Endorsement(const QString& InvoiceNumber, const QString& PatientName,
                                      const QString& AdmissionNumber, const QString& AccountNumber, const Currency& Amount,
                                      const QString& UserId, const QString& DateRange) {
    // The amount stands bare with two decimals, so 1500.5 becomes 1500.50. The seventh argument is
    // the current day from vb::Date, read when the member runs, so a caller cannot choose it.
    // DateRange is free text and is not checked or formatted as a date.
    OpenWrite("Billing..sp_Velk_Insert_Endorsement '" + sqlarg::TrimmedUpper(InvoiceNumber) + "','" +
              sqlarg::TrimmedUpper(PatientName) + "',  '" + sqlarg::TrimmedUpper(AdmissionNumber) + "','" +
              sqlarg::TrimmedUpper(AccountNumber) + "',  " + sqlarg::Amount(Amount) + ", '" +
              sqlarg::TrimmedUpper(UserId) + "','" + sqlarg::DateValue(vb::Date()) + "', '" + sqlarg::Text(DateRange) +
              "'");
}

void clsInsertProcedures::TbVelkReceivableVimbel(const QString& AdmissionNumber) {
    // Sends one admission per call and does not check for repeats, so calling twice with the same
    // number runs the procedure twice.
    OpenWrite("Billing..sp_velk_insert_to_tbvelkReceivableVimbel '" + sqlarg::TrimmedUpper(AdmissionNumber) + "'");
}

void clsInsertProcedures::Commission(const QString& CommissionNumber, const QString& StartDate,
                                     const QString& EndingDate, const QString& CurrentDate, const QString& CurrentTime,
                                     const QString& RevenueID) {
    // Only the start and ending dates are rewritten as mm/dd/yyyy. The commission number, current
    // date, current time and revenue ID go as given, blanks and case included, so the caller must
    // pass them in their final form.
    OpenWrite("Billing..sp_Velk_Insert_Commission '" + sqlarg::Text(CommissionNumber) + "', '" +
              sqlarg::Date(StartDate) + "', '" + sqlarg::Date(EndingDate) + "', '" + sqlarg::Text(CurrentDate) +
              "', '" + sqlarg::Text(CurrentTime) + "','" + sqlarg::Text(RevenueID) + "'");
}

bool clsInsertProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

// Transactions and charges.

void clsInsertProcedures::Medicare_Payment(const QString& AdmissionNumber, const Currency& Amount,
                                           const QString& ReferenceNumber) {
    // The amount is quoted here, unlike in Endorsement: 250 is sent as '250.00'.
    OpenWrite("Billing..sp_Billing_Insert_Medicare_Payment " +
              sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::Amount(Amount),
                              sqlarg::TrimmedUpper(ReferenceNumber)}));
}

void clsInsertProcedures::Patient_Transaction(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                              const QString& RevenueCode, const QString& ItemCode, double Quantity,
                                              const Currency& Amount, const QString& AccountingSide, const QString& RoomId,
                                              const QString& UserId) {
    // The test trims and upper-cases the number just as the line writers do, so the procedure
    // chosen fits the number sent: t123 counts as T123, an out-patient. RoomId is used only in the
    // in-patient branch; for an out-patient it is dropped without notice.
    if (sqlarg::OutPatient(AdmissionNumber))
        OpenWrite("Billing..sp_Billing_Post_Outpatient_Charges " +
                  OutPatientChargeLine(AdmissionNumber, ReferenceNumber, RevenueCode, ItemCode, Quantity, Amount,
                                       AccountingSide, UserId));
    else
        OpenWrite("Billing..sp_Billing_Post_Charges " + InPatientChargeLine(AdmissionNumber, ReferenceNumber,
                                                                            RevenueCode, ItemCode, Quantity, Amount,
                                                                            AccountingSide, RoomId, UserId));
}

void clsInsertProcedures::Patient_Transaction_Specific_Date(const QString& AdmissionNumber,
                                                            const QString& ReferenceNumber, const QString& RevenueCode,
                                                            const QString& ItemCode, double Quantity, const Currency& Amount,
                                                            const QString& AccountingSide, const QString& RoomId,
                                                            const QString& UserId, const QString& TransactionDate) {
    // Turns a null date into an empty one that is not null. The line builders take null to mean
    // undated, so without this step the statement would lack its last argument, and an out-patient
    // line would also send the side and the user untrimmed and in their own case.
    const QString day = TransactionDate.isNull() ? QString("") : TransactionDate;
    if (sqlarg::OutPatient(AdmissionNumber))
        OpenWrite("Billing..sp_Billing_Post_Outpatient_Charges_Specific_Date " +
                  OutPatientChargeLine(AdmissionNumber, ReferenceNumber, RevenueCode, ItemCode, Quantity, Amount,
                                       AccountingSide, UserId, day));
    else
        OpenWrite("Billing..sp_Billing_Post_Charges_Specific_Date " +
                  InPatientChargeLine(AdmissionNumber, ReferenceNumber, RevenueCode, ItemCode, Quantity, Amount,
                                      AccountingSide, RoomId, UserId, day));
}

void clsInsertProcedures::Patient_Transaction_To_Stockcard(const QString& AdmissionNumber,
                                                           const QString& ReferenceNumber, const QString& RevenueCode,
                                                           const QString& ItemCode, double Quantity, const Currency& Amount,
                                                           const QString& AccountingSide, const QString& RoomId,
                                                           const QString& UserId) {
    // There is no branch on the patient kind here: an out-patient number such as T123 also gets
    // the line with the room and the quoted amount.
    OpenWrite("Billing..sp_Billing_Post_Charges_To_Stockcard " +
              InPatientChargeLine(AdmissionNumber, ReferenceNumber, RevenueCode, ItemCode, Quantity, Amount,
                                  AccountingSide, RoomId, UserId));
}

void clsInsertProcedures::Room_And_Board(const QString& AdmissionNumber, const QString& UserId, const Currency& Amount,
                                         const QString& RoomId, const QString& Rundate) {
    // The admission number and user go as given, while the room is trimmed and upper-cased, so the
    // caller must pass the first two in their final form. The amount is bare and in general form:
    // 1500.50 is sent as 1500.5.
    OpenWrite("Billing..sp_Billing_Post_Room_And_Board_Auto " +
              sqlarg::Quoted({sqlarg::Text(AdmissionNumber), sqlarg::Text(UserId)}) + ", " + sqlarg::Number(Amount) +
              ", " + sqlarg::Quoted({sqlarg::TrimmedUpper(RoomId), sqlarg::Date(Rundate)}));
}

void clsInsertProcedures::Room_Charging_Log(const QString& LogDate) {
    // A direct insert, not a procedure call. The log date is only trimmed, so it reaches the
    // server in whatever format the caller used.
    OpenWrite("insert into billing..tbbillautoroomlog(lastlog) values ('" + sqlarg::Trimmed(LogDate) + "')");
}

void clsInsertProcedures::Within_Confinement_Transactions_At_Receivable_Details(const QString& AdmissionNumber,
                                                                                const QString& AccountNumber,
                                                                                const QString& HospitalNumber,
                                                                                const QString& DischargeDate,
                                                                                const QString& TableType) {
    // The table type loses its outer blanks but keeps its case, so a blank-padded a is sent as
    // 'a'.
    OpenWrite(
        "Billing..sp_Velk_Save_Within_Confinement_Transactions_At_Receivable_Details " +
        ReceivableDetailsOf(AdmissionNumber, AccountNumber, HospitalNumber, DischargeDate, sqlarg::Trimmed(TableType)));
}

void clsInsertProcedures::Late_Transactions_At_Receivable_Details(const QString& AdmissionNumber,
                                                                  const QString& AccountNumber,
                                                                  const QString& HospitalNumber,
                                                                  const QString& DischargeDate,
                                                                  const QString& TableType) {
    // Here the table type keeps its blanks as well, so a padded value reaches the server padded.
    OpenWrite(
        "Billing..sp_Velk_Save_Late_Transactions_At_Receivable_Details " +
        ReceivableDetailsOf(AdmissionNumber, AccountNumber, HospitalNumber, DischargeDate, sqlarg::Text(TableType)));
}

// Receivables and discharges.

void clsInsertProcedures::Summary_of_OPD_Services(const QString& PatientName, const QString& HospitalNumber,
                                                  const QString& AccountNumber, const Currency& Room, const Currency& Nursery,
                                                  const Currency& Operating, const Currency& Delivery, const Currency& Recovery, const Currency& Xray,
                                                  const Currency& Central, const Currency& Laboratory, const Currency& Pharmacy, const Currency& Rehab,
                                                  const Currency& Ultra, const Currency& Others, const Currency& Medicare, const Currency& Discount,
                                                  const Currency& Payment, const Currency& ProfFee, const QString& UserId) {
    // Collects the sixteen amounts as bare numbers, so 150 and 0 become 150, 0 once joined. The
    // order in the braces is the order the procedure receives: swapping two names still compiles
    // but files the amounts under each other's parameter. A new amount has to be added to this
    // list as well as to the signature.
    QStringList amounts;
    for (const Currency& a : {Room, Nursery, Operating, Delivery, Recovery, Xray, Central, Laboratory, Pharmacy, Rehab, Ultra,
                     Others, Medicare, Discount, Payment, ProfFee})
        amounts << sqlarg::Number(a);
    // The user ID comes last and marks whose rows these are: Summary_of_OPD_Services of
    // clsDeleteProcedures passes that ID alone to clear them.
    OpenWrite("Billing..sp_Velk_Insert_Summary_of_OPD_Services '" + sqlarg::TrimmedUpper(PatientName) + "', '" +
              sqlarg::TrimmedUpper(HospitalNumber) + "' , '" + sqlarg::TrimmedUpper(AccountNumber) + "' , " +
              amounts.join(", ") + ", '" + sqlarg::TrimmedUpper(UserId) + "'");
}

void clsInsertProcedures::Discharges_Summary(const QString& AdmissionNumber, const QString& HospitalNumber,
                                             const QString& PatientName, const QString& AccountNumber,
                                             const QString& Company, const QString& ReferenceNumber,
                                             const QString& Description, const Currency& HospitalBill, const Currency& MedicalFee,
                                             const QString& Remarks, const QString& AdmissionDate,
                                             const QString& AdmissionTime, const QString& DischargeDate,
                                             const QString& DischargeTime, bool HospitalBillPart,
                                             const QString& UserId) {
    using namespace sqlarg;
    // Both amounts are bare with two decimals. The admission and discharge dates and times go as
    // typed, with no formatting, so the caller settles their form. HospitalBillPart is sent as a
    // letter, 'A' for true and 'B' for false, just before the user ID.
    OpenWrite("Billing..sp_Velk_Insert_Discharges_Summary " +
              records::AllUpper({AdmissionNumber, HospitalNumber, PatientName, AccountNumber, Company, ReferenceNumber,
                                 Description}) +
              ", " + sqlarg::Amount(HospitalBill) + ", " + sqlarg::Amount(MedicalFee) + ", " +
              Quoted({TrimmedUpper(Remarks), Text(AdmissionDate)}) + " ," +
              Quoted({Text(AdmissionTime), Text(DischargeDate), Text(DischargeTime), HospitalBillPart ? "A" : "B",
                      TrimmedUpper(UserId)}));
}

void clsInsertProcedures::Automatic_Outpatient_Receivable_Posting_Log(const QVariant& LogDate) {
    // Only the day is logged: DateValue writes mm/dd/yyyy and drops a time the value may carry. A
    // value that is no date is sent as its text.
    OpenWrite("insert into billing..tbvelkautoreceivablelog(lastlog) values ('" + sqlarg::DateValue(LogDate) + "')");
}

void clsInsertProcedures::Receivable_Detail(const QString& AdmissionNumber, const QString& Description,
                                            const QString& AccountNumber, double Quantity, const Currency& Amount,
                                            const QString& TransactionDate, const QString& HospitalNumber,
                                            const QString& ReferenceNumber) {
    using namespace sqlarg;
    // The parameter Amount hides the writer of the same name, so the call needs its sqlarg prefix
    // in spite of the using directive. The two numbers are written differently: a quantity of 2
    // stays 2, while an amount of 150 becomes 150.00, both bare.
    OpenWrite("Billing..sp_Velk_Insert_Receivable_Detail " +
              records::AllUpper({AdmissionNumber, Description, AccountNumber}) + ", " + Number(Quantity) + ", " +
              sqlarg::Amount(Amount) + ", " +
              Quoted({sqlarg::Date(TransactionDate), TrimmedUpper(HospitalNumber), TrimmedUpper(ReferenceNumber)}));
}

void clsInsertProcedures::Receivable_Summary(const QString&, const QString&, const QString&, const QString&,
                                             const QString&, const QString&, const QString&, const QString&) {}

// Statement lines, bill footers and bill totals.

void clsInsertProcedures::SOA_Line(const QString& SOALine, short SOALineNumber, const QString& UserId) {
    // Apostrophes in the line become grave accents instead of being doubled, so DOCTOR'S FEE is
    // kept as DOCTOR`S FEE and does not read back as it was passed. The user ID is sent as given,
    // the form in which SOA_Lines of clsDeleteProcedures clears the lines again.
    OpenWrite("Billing..sp_billing_soa_add_line '" + sqlarg::Backticked(SOALine) + "', " +
              sqlarg::Integer(SOALineNumber) + ", '" + sqlarg::Text(UserId) + "'");
}

void clsInsertProcedures::Inpatient_Total_Bill_To_Table(const QString& AdmissionNumber, const QString& PatientName,
                                                        const QString& Room, const QString& AttendingDoctor,
                                                        const Currency& Creditline, const Currency& balance, const QString& AccountNumber,
                                                        const Currency& TotalDeposit, const Currency& TotalPayment,
                                                        const QString& Station, const Currency& CreditMemoAndDeposit,
                                                        const QString& Remarks, const QString& AdmDate,
                                                        const QString& HospitalNumber, const QString& UserId) {
    using namespace sqlarg;
    // Fifteen arguments with the amounts in two forms: the credit line and CreditMemoAndDeposit
    // are quoted with two decimals, while the balance, total deposit and total payment are bare in
    // general form. So 1500.5 goes as '1500.50' in the first pair and as 1500.5 in the other
    // three. The attending doctor keeps its blanks and case, unlike the other names, and the
    // admission date is rewritten as mm/dd/yyyy.
    OpenWrite("Billing..sp_Billing_Update_Inpatient_Total_Bill " +
              Quoted({TrimmedUpper(AdmissionNumber), TrimmedUpper(PatientName), TrimmedUpper(Room),
                      Text(AttendingDoctor), sqlarg::Amount(Creditline)}) +
              ",  " + Number(balance) + ", " + Quoted({TrimmedUpper(AccountNumber)}) + ",  " + Number(TotalDeposit) +
              ", " + Number(TotalPayment) + ", " +
              Quoted({TrimmedUpper(Station), sqlarg::Amount(CreditMemoAndDeposit), TrimmedUpper(Remarks),
                      sqlarg::Date(AdmDate), TrimmedUpper(HospitalNumber), TrimmedUpper(UserId)}));
}

}  // namespace ar
