/*
 * Runs lookups on billing, patient, doctor and user data and hands back a recordset or, for some
 * members, a single text, number or amount. A search prepares its arguments with sqlarg, joins
 * them to a procedure name or select and passes the statement to OpenRead; single values go
 * through ReadFirstValue or ReadFirstField instead. Results share gRsRead, so a caller has to
 * finish with one before asking for the next. Several transaction searches first look up a linked
 * out-patient number on that same recordset and choose their procedure or mode from the answer, so
 * the lookup must precede OpenRead.
 */
#include "clsSearchProcedures.h"

#include "SqlArguments.h"
#include "platform/components/PasswordHash.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"

namespace ar {

// One instance for the whole program. The transaction searches below make their OPD lookup through
// it, and that lookup works on the same gRsRead as their own statement.
ProgramWide<clsSearchProcedures> gSearchProcedures;

// The returned pointer is dropped: members reach the recordset through gRsRead each time, not
// through a copy kept here.
clsSearchProcedures::clsSearchProcedures() { gRsRead.Object(); }

namespace {

// A search by one key, the procedure's name, one blank and the key trimmed and upper-cased.
SharedRecordsetPtr ByKey(const QString& procedure, const QString& key) {
    // Adds the blank and both quotes itself, so callers pass the bare procedure name. With the key
    // " a1 " the statement ends in 'A1'. It suits procedures called with one quoted argument; the
    // other searches build their own argument list.
    return OpenRead(procedure + " '" + sqlarg::TrimmedUpper(key) + "'");
}

// One field of a user's row, trimmed and upper-cased, gRsRead closed after.
QString PasswordField(const QString& UserId, const QString& field) {
    // Each call runs sp_velk_search_password again for one column, so reading five fields of a
    // user costs five trips to the server. UserID_Details runs the same procedure and leaves the
    // whole row open for a caller that wants several.
    return TrimUpper(
        ReadFirstValue(gRsRead, "Billing..sp_velk_search_password '" + sqlarg::TrimmedUpper(UserId) + "'", field));
}

// Who may use the billing program: the trimmed, upper-cased id of a user of department "2"
// or "00".
QString BillingUserWhere(const QString& UserId) {
    // The parentheses around the two departments matter: CheckedBillingUserWhere appends "and 1 =
    // 0", which would otherwise bind to department '00' alone and leave a row of department '2'
    // selectable. The trailing blank lets that text follow directly. employeeid is trimmed and
    // upper-cased on the server to match the prepared id, while departmentid is compared as
    // stored.
    return "where upper(ltrim(rtrim(employeeid))) = '" + sqlarg::TrimmedUpper(UserId) +
           "' and (departmentid = '2' or departmentid = '00') ";
}

// The user checks compare a password with the stored hash here, by the sign-in's own rule
// (a hash is checked against the password exactly as typed), on a result of their own so
// that gRsRead is untouched; the password never goes to the server. The select that follows
// on gRsRead keeps its columns and matches nothing when the check fails.
QString CheckedBillingUserWhere(const QString& UserId, const QString& Password) {
    // The same condition serves the hash read and the caller's select, so a user outside the two
    // departments has no row to check and ends at the refusing form below.
    const QString where = BillingUserWhere(UserId);
    const Recordset stored = SQLConnection()->Execute("select password from password..tbpasswordmain " + where);
    // One column is selected, so index 0 is the hash. The loop ends at the first row that
    // verifies.
    for (const QVariantList& row : stored.Rows())
        if (VerifyPassword(Password, row.value(0).toString())) return where;
    // Reached alike for an unknown user, a user of another department and a wrong password; the
    // caller sees the same empty result for the three and cannot tell them apart.
    return where + "and 1 = 0 ";
}

// A member whose branch matches none of its cases runs nothing: an earlier search's rows,
// left open by a careless reader, must not pass for its own.
SharedRecordsetPtr NoStatement() {
    // The recordset handed out is closed, not open and empty, so a caller that may land in an
    // unmatched branch has to test IsOpen before it reads rows.
    if (gRsRead->IsOpen()) gRsRead->Close();
    return gRsRead.Object();
}

// A value read as an amount and rounded to two decimals, exactly at any size money holds; a
// null or no row gives 0.
Currency RoundedAmount(const std::optional<QVariant>& value) {
    if (!value || !value->isValid() || value->isNull()) return Currency();
    // The value is passed on as text; turning it into a double here could bring in binary rounding
    // before CentavoAmount does its own.
    return CentavoAmount(vb::CStr(*value));
}

// The three lists of charges by one more key: -1 the procedure as named, 0 its "_All" form.
SharedRecordsetPtr ChargesUnder(const QString& procedure, const QString& AdmissionNumber, const QString& second,
                                short SearchType) {
    // Tested before a statement is built because the suffix choice below knows only 0 and treats
    // the rest as the plain form: a 3 let through would run the plain procedure.
    if (SearchType != -1 && SearchType != 0) return NoStatement();
    // Both alternatives end in the blank that separates name and arguments. The admission number
    // is prepared here, but second arrives already prepared by the caller, as text or as a date,
    // and is only quoted. For the encoder list, type 0 gives a name ending in _Under_Encoder_All.
    return OpenRead(procedure + (SearchType == 0 ? "_All " : " ") +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), second}));
}

// The admissions at billing and at the receivable office, by two criteria and a table type.
SharedRecordsetPtr AdmissionsBy(const QString& procedure, const QString& SearchCriterion1,
                                const QString& SearchCriterion2, const QString& TableType) {
    // The separating blank is added here, so callers pass a bare procedure name. Both criteria are
    // trimmed and upper-cased; the table type goes through Text instead.
    return OpenRead(procedure + " " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(SearchCriterion1), sqlarg::TrimmedUpper(SearchCriterion2),
                                    sqlarg::Text(TableType)}));
}

// The two selects of the receivable dates: the in-patient row first, then the out-patient's.
QString BothPatientTables(const QString& column, const QString& AdmissionNumber) {
    // The column is joined in as bare SQL, so only a fixed column name belongs there; the callers
    // pass ardate and lastupdatedar. Union all does not merge rows, so a number present in both
    // tables gives two, and the callers read just the first.
    const QString n = sqlarg::TrimmedUpper(AdmissionNumber);
    return "select " + column + " from patient_data..tbpatient where idnum = '" + n + "' union all Select " + column +
           " from patient_data..tboutpatient where idnum = '" + n + "'";
}

// The day a date value names, from midnight to 23:59:59 (the server joins the upper bound).
QString WholeDay(const QVariant& day) {
    // Both bounds come from one text, so d has to be a date without a time: the lower bound then
    // means midnight and the upper one gets its time joined on. Between includes both ends. Style
    // 105 (dd-mm-yyyy) governs the conversion when dcrdate is stored as text and has no effect on
    // a datetime column.
    const QString d = sqlarg::DateValue(day);
    return "convert(datetime, dcrdate, 105) between '" + d + "' and '" + d + "' + ' 23:59:59'";
}

// Each name part is wrapped in isnull because a null joined to text makes the whole result null
// under SQL Server's default settings; a doctor without a middle name would lose the entire
// doctorname. The text ends in a blank so that a where or an order by can follow directly.
const QString kDoctorList = QStringLiteral(
    "select '' as dumm, isnull(lastname,'') + ', ' + isnull(firstname,'')  + ' ' + isnull(middlename,'') as "
    "doctorname, doctorid from build_file..tbcodoctor tbcodoctor ");
// Sorts by the stored columns, not by the composed doctorname, and has to come after any where
// clause.
const QString kDoctorOrder = QStringLiteral("order by lastname, firstname ");

}  // namespace

SharedRecordsetPtr clsSearchProcedures::Auction_Letter(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_auction_letter", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Third_Notice(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_Velk_Search_ProNote_Third_Notice", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Second_Notice(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_pronote_second_notice", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Barangay_Captain(const QString& HospitalNumber) {
    return ByKey("Billing..sp_Velk_Search_Barangay_Captain", HospitalNumber);
}

SharedRecordsetPtr clsSearchProcedures::Admission_Last_Number() {
    return OpenRead("Billing..sp_Velk_Search_Admission_Last_Number");
}

SharedRecordsetPtr clsSearchProcedures::Charge_Slip_Last_Number() {
    return OpenRead("Billing..sp_Billing_Get_LastChargeSlipNumber");
}

SharedRecordsetPtr clsSearchProcedures::Company_Last_Number() {
    return OpenRead("Build_File..sp_Bui_Find_Company_Last_Number ");
}

SharedRecordsetPtr clsSearchProcedures::Commission_Covered_By_Date_Range(const QString& StartDate,
                                                                         const QString& EndingDate, short SearchType) {
    return OpenRead("Billing..sp_Velk_Commission_Covered_By_Date_Range '" + sqlarg::Date(StartDate) + "', '" +
                    sqlarg::Date(EndingDate) + "', " + sqlarg::Integer(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::Commission_Last_Number() {
    return OpenRead("Billing..sp_velk_search_lastcommissionnum");
}

SharedRecordsetPtr clsSearchProcedures::Commission(const QString& CommissionNumber) {
    return OpenRead("Billing..sp_velk_search_commission_information '" + sqlarg::Text(CommissionNumber) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Business_Class(const QString& SearchCriterion, const QString& SearchType) {
    return OpenRead("Build_File..sp_Bui_Search_BusinessClass '" + sqlarg::TrimmedUpper(SearchCriterion) + "', '" +
                    sqlarg::Trimmed(SearchType) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Accounts(const QString& SearchCriterion, short SearchType) {
    return OpenRead("Billing..sp_billing_searchcompany '" + sqlarg::TrimmedUpper(SearchCriterion) + "', " +
                    sqlarg::Integer(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::HospitalNumber(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                                       const QString& SearchCriterion3, const QString& SearchType) {
    // The three criteria are quoted but SearchType is not: it arrives as a QString and goes in
    // through BareText, so the procedure sees a bare value, as it does where other searches send a
    // short through Integer.
    return OpenRead("Billing..sp_billing_searchhospnum '" + sqlarg::TrimmedUpper(SearchCriterion1) + "', '" +
                    sqlarg::TrimmedUpper(SearchCriterion2) + "', '" + sqlarg::TrimmedUpper(SearchCriterion3) + "'," +
                    sqlarg::BareText(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::ZipCode(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                                short SearchType) {
    return OpenRead("Billing..sp_billing_searchzipcode '" + sqlarg::TrimmedUpper(SearchCriterion1) + "', '" +
                    sqlarg::TrimmedUpper(SearchCriterion2) + "', " + sqlarg::Integer(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::Endorsement_Numbers(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_Velk_Search_Patient_Endorsement", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Hospital_Officials() {
    return OpenRead("Billing..sp_Billing_Search_Hospital_Officials");
}

SharedRecordsetPtr clsSearchProcedures::Chattel(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_Velk_Search_Chattel", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Mortgage(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_Velk_Search_Mortgage", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Promissory_Note(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_promissory_note", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Refund_Vouchers_All(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_billing_search_refund_voucher_all", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::First_Notice(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_pronote_first_notice", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Demand_Letter(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_demand_letter", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Absconded_Letter(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_velk_search_Absconded_letter", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Refund_Voucher(const QString& RefundVoucherNumber) {
    return ByKey("Billing..sp_billing_search_refund_voucher", RefundVoucherNumber);
}

SharedRecordsetPtr clsSearchProcedures::Last_Refund_Voucher_Number() {
    return OpenRead("select * from Billing..tbbillrefundvouchernumber");
}

SharedRecordsetPtr clsSearchProcedures::Stations() { return OpenRead("Billing..sp_billing_load_stations "); }

SharedRecordsetPtr clsSearchProcedures::Rates(short TableType, const QString& RevenueCenter) {
    return OpenRead("Billing..sp_Load_Rates " + sqlarg::Integer(TableType) + ",'" +
                    sqlarg::TrimmedUpper(RevenueCenter) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Rates_AR(const QString& RevenueCenter) {
    return ByKey("Billing..sp_Velk_Load_Rates", RevenueCenter);
}

// The date comes from the database server's clock, so the answer does not depend on the clock of
// this machine.
SharedRecordsetPtr clsSearchProcedures::Server_Date() { return OpenRead("select getdate() as serverdate"); }

SharedRecordsetPtr clsSearchProcedures::Master_File(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                                    short TableType) {
    return OpenRead("Billing..sp_Velk_SearchTbMaster '" + sqlarg::TrimmedUpper(SearchCriterion1) + "','" +
                    sqlarg::TrimmedUpper(SearchCriterion2) + "'," + sqlarg::Integer(TableType));
}

SharedRecordsetPtr clsSearchProcedures::Billing_User(const QString& UserId, const QString& Password) {
    const QString where = CheckedBillingUserWhere(UserId, Password);
    // patientname joins the full parts as "last, first middle", but the separate middlename column
    // is cut to its first character. A failed check still opens the recordset, with these columns
    // and no row, so the caller has to test for a row before reading fields.
    return OpenRead(
        "select employeeid, ltrim(rtrim(isnull(lastname,''))) + ', ' + ltrim(rtrim(isnull(firstname,''))) + ' ' + "
        "ltrim(rtrim(isnull(middlename,''))) as patientname, ltrim(rtrim(isnull(lastname,''))) as lastname, "
        "ltrim(rtrim(isnull(firstname,''))) as firstname, ltrim(rtrim(left(isnull(middlename,''),1))) as middlename "
        "from password..tbpasswordmain " +
        where);
}

// Returns the stored number as it stands; nothing here advances it or writes it back, so taking
// the next one is up to the caller.
double clsSearchProcedures::Last_Endorsement_Number() {
    const QString stored =
        ReadFirstValue(gRsRead, "select lastinvoicenum from billing..tbvelklastendorsementnumber", "lastinvoicenum");
    // CDbl converts the text that FormatAmountText returns, not the raw column, so a change to
    // that formatting changes what is parsed here.
    return vb::CDbl(FormatAmountText(stored, 1));
}

SharedRecordsetPtr clsSearchProcedures::Endorsement(const QString& ReferenceNumber, const QString& AccountNumber,
                                                    const QString& StartDate, const QString& EndingDate,
                                                    const QString& TableType) {
    // The procedure takes its arguments by position, so a criterion that does not apply still has
    // to be sent to keep those after it in place.
    return OpenRead("Billing..sp_velk_search_endorsement " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(ReferenceNumber), sqlarg::TrimmedUpper(AccountNumber),
                                    sqlarg::Date(StartDate), sqlarg::Date(EndingDate), sqlarg::Text(TableType)}));
}

SharedRecordsetPtr clsSearchProcedures::Revenue_Centers() {
    return OpenRead("Billing..sp_billing_load_tbcorevenuecode");
}

SharedRecordsetPtr clsSearchProcedures::Revenue_Centers_Active() {
    return OpenRead("Billing..sp_Billing_Load_Active_Revenue_Centers");
}

QString clsSearchProcedures::Password_Last_Name(const QString& UserId) { return PasswordField(UserId, "LastName"); }

QString clsSearchProcedures::Password_First_Name(const QString& UserId) { return PasswordField(UserId, "FirstName"); }

QString clsSearchProcedures::Password_Middle_Name(const QString& UserId) { return PasswordField(UserId, "MiddleName"); }

QString clsSearchProcedures::Password_Position(const QString& UserId) { return PasswordField(UserId, "Position"); }

QString clsSearchProcedures::Password_Department(const QString& UserId) { return PasswordField(UserId, "Department"); }

SharedRecordsetPtr clsSearchProcedures::UserID_Details(const QString& UserId) {
    // Leaves the row open on gRsRead, whereas the Password_ members close the recordset after
    // their one field. Calling one of them while this row is still being read takes the row away.
    return ByKey("Billing..sp_velk_search_password", UserId);
}

SharedRecordsetPtr clsSearchProcedures::CivilStatus(const QString& SearchCriterion, const QString& SearchType) {
    return OpenRead("Billing..sp_velk_searchcivilstatus " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(SearchCriterion), sqlarg::Text(SearchType)}));
}

SharedRecordsetPtr clsSearchProcedures::Nationality(const QString& SearchCriterion, short SearchType) {
    return OpenRead("Billing..sp_velk_searchnationality '" + sqlarg::TrimmedUpper(SearchCriterion) + "', " +
                    sqlarg::Integer(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::Religion(const QString& SearchCriterion, short SearchType) {
    return OpenRead("Billing..sp_velk_searchreligion '" + sqlarg::TrimmedUpper(SearchCriterion) + "', " +
                    sqlarg::Integer(SearchType));
}

SharedRecordsetPtr clsSearchProcedures::UserId(const QString& UserName, const QString& Password) {
    // The whole argument is evaluated before OpenRead is entered, so the hash read is over by the
    // time this select opens. A row in the result is the sign that the id and password were
    // accepted; an empty result is the refusal.
    return OpenRead("select employeeid from password..tbpasswordmain " + CheckedBillingUserWhere(UserName, Password));
}

SharedRecordsetPtr clsSearchProcedures::Doctors() { return OpenRead(kDoctorList + kDoctorOrder); }

SharedRecordsetPtr clsSearchProcedures::Doctor(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                               short SearchType) {
    // The type also decides the columns: 1 returns the three name parts of one id, while 2 and 3
    // return the list columns dumm, doctorname and doctorid. A reader has to know which type it
    // asked for before it names a field.
    switch (SearchType) {
        case 1:
            return OpenRead(
                "select isnull(lastname,'') as lastname, isnull(firstname,'') as firstname, isnull(middlename,'') as "
                "middlename from build_file..tbcodoctor tbcodoctor where doctorid = '" +
                sqlarg::TrimmedUpper(SearchCriterion1) + "'");
        case 2:
            // A prefix match: the server joins '%' to the criterion, so "san" finds last names
            // that start with those letters, and an empty criterion matches every doctor whose
            // last name is not null. The blank after '%' keeps it apart from the order by.
            return OpenRead(kDoctorList + "where lastname like '" + sqlarg::Trimmed(SearchCriterion1) + "' + '%' " +
                            kDoctorOrder);
        case 3:
            // Both prefixes have to match. The first name is upper-cased and the last name only
            // trimmed, so whether case counts is left to the server's collation.
            return OpenRead(kDoctorList + "where lastname like '" + sqlarg::Trimmed(SearchCriterion1) + "' + '%'" +
                            " and firstname like '" + sqlarg::TrimmedUpper(SearchCriterion2) + "' + '%' " +
                            kDoctorOrder);
        default:
            // Other types, 0 included, run no select and give back the closed recordset.
            return NoStatement();
    }
}

SharedRecordsetPtr clsSearchProcedures::Rooms_Varying_Sort(short SearchType) {
    return OpenRead("Billing..sp_billing_load_rooms " + sqlarg::Integer(SearchType));
}

// Callers take a blank answer to mean that the number has no linked out-patient visit and then use
// their plain, unconsolidated statement. The call ends whatever result is still open on gRsRead,
// so that result has to be read first.
QString clsSearchProcedures::Matching_OPDNumber_In_Inpatient_Table(const QString& IDNumber) {
    // The account-status class opens its own statement on gRsRead right after this answer,
    // so an earlier result is closed first and the recordset is left closed.
    if (gRsRead.Exists() && gRsRead->IsOpen()) gRsRead->Close();
    return TrimUpper(ReadFirstValue(
        gRsRead, "Billing..sp_Billing_Search_Matching_OPDNumber_At_TbPatient '" + sqlarg::TrimmedUpper(IDNumber) + "'",
        "OPDIdnum"));
}

// Transactions and charges.

Currency clsSearchProcedures::Medicare_UnderPayment_Total(const QString& AdmissionNumber, const QString& SearchType) {
    // A missing row and a null total both come out as 0, so the caller cannot tell them from a
    // computed zero.
    return RoundedAmount(
        ReadFirstField(gRsRead,
                       "Billing..sp_velk_compute_medicare_underpayment " +
                           sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::Text(SearchType)}),
                       "medicareunderpayment"));
}

SharedRecordsetPtr clsSearchProcedures::Transactions_For_SOA(const QString& AdmissionNumber, const QString& RevenueID,
                                                             short SortType) {
    // The kind is read from the number as passed, before trimming and upper-casing. It decides
    // both whether the OPD lookup runs and which mode is sent.
    const bool outPatient = sqlarg::OutPatient(AdmissionNumber);
    const QString number = sqlarg::TrimmedUpper(AdmissionNumber);
    // Handled before the lookup, so this type costs one statement and does not take the
    // consolidated route. RevenueID is used in this branch alone.
    if (SortType == 4)
        return OpenRead("Billing..sp_Search_For_Patient_Transactions_Specific_Department '" + number + "','" +
                        sqlarg::TrimmedUpper(RevenueID) + "'," + (outPatient ? "2" : "1"));
    // Turned away before the lookup as well, so an unknown type sends nothing to the server.
    if (SortType != 1 && SortType != 5) return NoStatement();
    if (!outPatient) {
        // Only in-patient numbers are looked up. When a linked visit exists, the consolidated
        // procedure gets both numbers and no mode, so types 1 and 5 send the same statement. The
        // lookup closes and reuses gRsRead, which is why it cannot come after OpenRead.
        const QString visit = gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(AdmissionNumber);
        if (!IsBlank(visit))
            return OpenRead("Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Detailed_Consolidated '" +
                            sqlarg::Text(AdmissionNumber) + "','" + sqlarg::Text(visit) + "'");
    }
    // Packs sort and patient kind into one number: type 1 gives 1 for an in-patient and 2 for an
    // out-patient, type 5 gives 3 and 4. Type 5 with an out-patient number is 3 + 1 = 4.
    // In-patients get this far only when no linked visit was found.
    const int mode = (SortType == 1 ? 1 : 3) + (outPatient ? 1 : 0);
    return OpenRead(
        "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority '" +
        number + "'," + QString::number(mode));
}

SharedRecordsetPtr clsSearchProcedures::Doctor_Transactions(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_Velk_Search_Doctor_Transactions", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Charges_Under_Encoder(const QString& AdmissionNumber, const QString& Encoder,
                                                              short SearchType) {
    return ChargesUnder("Billing..sp_Velk_List_All_Charges_Under_Encoder", AdmissionNumber, sqlarg::Text(Encoder),
                        SearchType);
}

SharedRecordsetPtr clsSearchProcedures::Charges_Under_Reference_Number(const QString& AdmissionNumber,
                                                                       const QString& ReferenceNumber,
                                                                       short SearchType) {
    return ChargesUnder("Billing..sp_Velk_List_All_Charges_Under_Reference_Number", AdmissionNumber,
                        sqlarg::Text(ReferenceNumber), SearchType);
}

SharedRecordsetPtr clsSearchProcedures::Charges_Under_Transaction_Date(const QString& AdmissionNumber,
                                                                       const QString& TransactionDate,
                                                                       short SearchType) {
    // The date is prepared here because ChargesUnder quotes its second value without knowing what
    // kind it is; the encoder and reference searches prepare theirs with Text.
    return ChargesUnder("Billing..sp_Velk_List_All_Charges_Under_Transaction_Date", AdmissionNumber,
                        sqlarg::Date(TransactionDate), SearchType);
}

SharedRecordsetPtr clsSearchProcedures::Charges_Under_Revenue_Center(const QString& AdmissionNumber,
                                                                     const QString& RevenueID, short SearchType) {
    // Indexed directly by SearchType, so the order of the entries is part of what callers rely on,
    // and the 0 to 4 test below has to change with the length of the table. Type 3, for example,
    // gives a name ending in _Under_Revenue_Center_Medicare.
    static const char* const kKinds[] = {"_All", "_Charges", "_Credit", "_Medicare", "_ProfFee"};
    QString kind;
    // This procedure is a different one, without "Under" in its name, and it takes the admission
    // number only: RevenueID is ignored for -1.
    if (SearchType == -1) return ByKey("Billing..sp_Velk_List_All_Charges_Revenue_Center", AdmissionNumber);
    if (SearchType >= 0 && SearchType <= 4)
        kind = kKinds[SearchType];
    else if (SearchType != 100)
        return NoStatement();
    // For type 100 kind is still empty, so the procedure without a suffix runs. The blank is added
    // after the suffix, which is why the table entries carry none.
    return OpenRead("Billing..sp_Velk_List_All_Charges_Under_Revenue_Center" + kind + " " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(RevenueID)}));
}

SharedRecordsetPtr clsSearchProcedures::Transactions_Minimum_Data(const QString& AdmissionNumber) {
    // This one sends the number as passed, so its kind is read from that same text.
    static const QString lines = QStringLiteral("Billing..sp_transactions_with_doctor_related_entries '");
    // There are three outcomes: a number in the admission-code form is sent with mode 2 and skips
    // the lookup, another number without a linked visit is sent with mode 1, and one with a linked
    // visit goes to the consolidated procedure.
    if (IsAdmissionCodeForm(AdmissionNumber)) return OpenRead(lines + sqlarg::Text(AdmissionNumber) + "',2");
    const QString visit = gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(AdmissionNumber);
    if (IsBlank(visit)) return OpenRead(lines + sqlarg::Text(AdmissionNumber) + "',1");
    // Here both numbers are trimmed and upper-cased, unlike the single number in the branches
    // above, and no mode is sent.
    return OpenRead("Billing..sp_Transactions_With_Doctor_Related_Entries_Consolidated " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(visit)}));
}

SharedRecordsetPtr clsSearchProcedures::Transactions_Specific_Department(const QString& AdmissionNumber,
                                                                         const QString& RevenueID) {
    // The mode starts at the out-patient value and changes only for in-patients: 1 without a
    // linked visit, 3 with one. The visit number itself is not sent, just the fact that it exists.
    // Transactions_For_SOA calls the same procedure for its type 4 without a lookup and so sends
    // only 1 or 2.
    QString mode = "2";
    if (!sqlarg::OutPatient(AdmissionNumber))
        mode = IsBlank(gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(AdmissionNumber)) ? "1" : "3";
    return OpenRead("Billing..sp_Search_For_Patient_Transactions_Specific_Department '" +
                    sqlarg::TrimmedUpper(AdmissionNumber) + "','" + sqlarg::TrimmedUpper(RevenueID) + "'," + mode);
}

SharedRecordsetPtr clsSearchProcedures::Transaction_Given_Reference_Number(const QString& ReferenceNumber) {
    return ByKey("Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Specific_RefNum", ReferenceNumber);
}

SharedRecordsetPtr clsSearchProcedures::Duplicate_Department_Posting(const QString& AdmissionNumber,
                                                                     const QString& ReferenceNumber,
                                                                     const QString& RevenueID) {
    // The procedure name reaches the server as plain text, so its spelling, "Deparment" included,
    // has to stay as the database knows it; the compiler cannot notice a change.
    return OpenRead("Billing..sp_Search_For_Duplicate_Deparment_Posting_In_Billing_Tables '" +
                    sqlarg::TrimmedUpper(AdmissionNumber) + "','" + sqlarg::TrimmedUpper(ReferenceNumber) + "','" +
                    sqlarg::TrimmedUpper(RevenueID) + "'," + (sqlarg::OutPatient(AdmissionNumber) ? "2" : "1"));
}

SharedRecordsetPtr clsSearchProcedures::Revenue_Center_Items(const QString& RevenueID, const QString& ItemID,
                                                             short TableType) {
    return OpenRead("Billing..sp_display_revenue_center_item '" + sqlarg::TrimmedUpper(RevenueID) + "','" +
                    sqlarg::TrimmedUpper(ItemID) + "', " + sqlarg::Integer(TableType));
}

SharedRecordsetPtr clsSearchProcedures::Transactions_Order_By_Department(const QString& AdmissionNumber) {
    return OpenRead("Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Order_By_Department '" +
                    sqlarg::TrimmedUpper(AdmissionNumber) + "'," + (sqlarg::OutPatient(AdmissionNumber) ? "2" : "1"));
}

SharedRecordsetPtr clsSearchProcedures::Item_Status(const QString& RevenueID, const QString& ItemID, short TableType) {
    return OpenRead("Billing..sp_billing_see_exam_status '" + sqlarg::TrimmedUpper(RevenueID) + "','" +
                    sqlarg::TrimmedUpper(ItemID) + "'," + sqlarg::Integer(TableType));
}

SharedRecordsetPtr clsSearchProcedures::Pending_Request(const QString& AdmissionNumber) {
    // Gives the rows that clsRetrieveCountProcedures::Pending_Request counts with the same
    // procedure. The count runs on gRsWrite, so asking for it does not replace this result on
    // gRsRead.
    return ByKey("Billing..sp_billing_searchpendingrequests_screen_only", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Room_And_Board_Logs(const QString& SearchDate) {
    // Compares by equality, not by a range as WholeDay does, so it finds rows whose lastlog equals
    // exactly the value sent. Automatic_Outpatient_Receivable_Log matches its own log table in the
    // same way.
    return OpenRead("select * from billing..tbbillautoroomlog where lastlog = '" + sqlarg::Date(SearchDate) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Patients_With_No_Room_Accomodation_Charges(const QString& SearchDate) {
    return OpenRead("Billing..sp_Billing_Find_No_Room_and_Board '" + sqlarg::Date(SearchDate) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Transactions_Varying_Sort(const QString& AdmissionNumber, short SortingType) {
    // The lookup runs for any number, without the out-patient test that Transactions_For_SOA makes
    // first. SortingType goes last in both statements, so the caller's sort is sent with or
    // without a linked visit.
    const QString visit = gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(AdmissionNumber);
    if (IsBlank(visit))
        return OpenRead("Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables '" +
                        sqlarg::TrimmedUpper(AdmissionNumber) + "'," + sqlarg::Integer(SortingType));
    return OpenRead("Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Varying_Sort_Consolidated " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(visit)}) + "," +
                    sqlarg::Integer(SortingType));
}

// Receivables, admissions and discharges.

SharedRecordsetPtr clsSearchProcedures::Other_Receivable_Accounts(const QString& AdmissionNumber,
                                                                  const QString& CurrentAccount) {
    return OpenRead("Billing..sp_Velk_Search_Other_Receivable_Accounts " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(CurrentAccount)}));
}

Currency clsSearchProcedures::Receivable_Total(const QString& AdmissionNumber) {
    return RoundedAmount(ReadFirstField(
        gRsRead, "Billing..sp_Velk_Search_Admission_Receivable_Total '" + sqlarg::TrimmedUpper(AdmissionNumber) + "'",
        "receivabletotal"));
}

SharedRecordsetPtr clsSearchProcedures::Outpatient_Admitted_On(const QString& DischargeDate) {
    // The date goes through Text, not Date as in the room and board searches, so the caller is
    // responsible for a format the procedure can read.
    return OpenRead("Billing..sp_Velk_Load_Outpatients_Specific_Date '" + sqlarg::Text(DischargeDate) + "'");
}

SharedRecordsetPtr clsSearchProcedures::Receivables_Specific_Account_Number(const QString& AccountNumber,
                                                                            const QVariant& StartDate,
                                                                            const QVariant& EndingDate,
                                                                            const QString& TableType) {
    // The dates arrive as QVariant, hence DateValue in place of the Date helper that the searches
    // with text dates use.
    return OpenRead("Billing..sp_Velk_Search_Receivables_Specific_Company " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AccountNumber), sqlarg::DateValue(StartDate),
                                    sqlarg::DateValue(EndingDate), sqlarg::Text(TableType)}));
}

SharedRecordsetPtr clsSearchProcedures::Admission_Receivable(const QString& SearchCriterion1,
                                                             const QString& SearchCriterion2,
                                                             const QString& SearchCriterion3,
                                                             const QString& SearchType) {
    // Two quoted groups joined by a comma form one list of four arguments; a criterion that does
    // not apply still needs its place, because the search type is read from the fourth.
    // clsRetrieveCountProcedures::Receivable leaves only the first two to its caller.
    return OpenRead("Billing..sp_Velk_Search_Admission_Receivables " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(SearchCriterion1), sqlarg::TrimmedUpper(SearchCriterion2)}) +
                    "," + sqlarg::Quoted({sqlarg::TrimmedUpper(SearchCriterion3), sqlarg::Text(SearchType)}));
}

SharedRecordsetPtr clsSearchProcedures::Outpatients_Discharged_At_Date(const QVariant& DischargeDate) {
    // roomid is selected as an empty constant, so the result has a column of that name although no
    // room is read from the table. A reader that asks for the field finds it blank.
    return OpenRead(
        "Select hospnum, idnum, admdate, dcrdate, billingdate, '' as roomid, accountnum from "
        "Patient_Data..tboutpatient tbOutpatient where " +
        WholeDay(DischargeDate));
}

SharedRecordsetPtr clsSearchProcedures::Inpatients_Discharged_At_Date(const QVariant& DischargeDate) {
    // Uses the same day range as the out-patient search but returns idnum alone, so code that
    // reads the other columns cannot take the two results interchangeably.
    return OpenRead("Select idnum from Patient_Data..tbpatient tbpatient where " + WholeDay(DischargeDate));
}

SharedRecordsetPtr clsSearchProcedures::Automatic_Outpatient_Receivable_Log(const QVariant& LastLog) {
    return OpenRead("select * from billing..tbvelkautoreceivablelog where lastlog = '" + sqlarg::DateValue(LastLog) +
                    "'");
}

SharedRecordsetPtr clsSearchProcedures::Receivable_Summary(const QString& AdmissionNumber,
                                                           const QString& HospitalNumber, const QString& AccountNumber,
                                                           const QString& TableType) {
    // The three keys are trimmed and upper-cased, but the table type is only trimmed;
    // Receivable_Details upper-cases its type as well.
    return OpenRead("Billing..sp_Velk_Search_tbVelkReceivable " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(HospitalNumber),
                                    sqlarg::TrimmedUpper(AccountNumber), sqlarg::Trimmed(TableType)}));
}

SharedRecordsetPtr clsSearchProcedures::Receivable_Details(const QString& AdmissionNumber, const QString& AccountCode,
                                                           const QString& TableType) {
    return OpenRead("Billing..sp_Velk_Search_Receivable_Details " +
                    sqlarg::Quoted({sqlarg::TrimmedUpper(AdmissionNumber), sqlarg::TrimmedUpper(AccountCode),
                                    sqlarg::TrimmedUpper(TableType)}));
}

SharedRecordsetPtr clsSearchProcedures::Inpatients_Account_Status() {
    return OpenRead("Billing..sp_Billing_Show_Inpatient_Account_Status");
}

SharedRecordsetPtr clsSearchProcedures::Room_Transfer(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_billing_searchroomtransfer", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Billing_Admissions(const QString& SearchCriterion1,
                                                           const QString& SearchCriterion2, const QString& TableType) {
    return AdmissionsBy("Billing..sp_Billing_SearchAllAdmissions", SearchCriterion1, SearchCriterion2, TableType);
}

SharedRecordsetPtr clsSearchProcedures::Receivable_Admissions(const QString& SearchCriterion1,
                                                              const QString& SearchCriterion2,
                                                              const QString& TableType) {
    // Sends the same three arguments as Billing_Admissions through the same helper, and only the
    // procedure differs. A change to AdmissionsBy therefore reaches both offices' searches.
    return AdmissionsBy("Billing..sp_Velk_SearchAllAdmissions", SearchCriterion1, SearchCriterion2, TableType);
}

SharedRecordsetPtr clsSearchProcedures::List_of_AR_Confinements(const QString& HospitalNumber) {
    return ByKey("Billing..sp_velk_show_list_of_confinements", HospitalNumber);
}

SharedRecordsetPtr clsSearchProcedures::List_of_Billing_Confinements(const QString& HospitalNumber) {
    return ByKey("Billing..sp_billing_show_list_of_confinements", HospitalNumber);
}

QString clsSearchProcedures::Billing_Clerk(const QString& AdmissionNumber) {
    // Looks in tbpatient alone, unlike Receivable_Date, which also searches tboutpatient, so a
    // number held only in the out-patient table finds no clerk.
    return TrimUpper(ReadFirstValue(gRsRead,
                                    "Select billingclerk from Patient_Data..tbpatient where idnum = '" +
                                        sqlarg::TrimmedUpper(AdmissionNumber) + "'",
                                    "BillingClerk"));
}

QString clsSearchProcedures::Receivable_Date(const QString& AdmissionNumber) {
    // ReadFirstField returns an empty optional when there is no row; value_or turns it into an
    // invalid QVariant, so DateTimeText has to cope with that as well as with a null column.
    // Last_Updated_AR follows the same path with its own column.
    return sqlarg::DateTimeText(
        ReadFirstField(gRsRead, BothPatientTables("ardate", AdmissionNumber), "ardate").value_or(QVariant()));
}

QString clsSearchProcedures::Last_Updated_AR(const QString& AdmissionNumber) {
    return sqlarg::DateTimeText(
        ReadFirstField(gRsRead, BothPatientTables("lastupdatedar", AdmissionNumber), "LastUpdatedAR")
            .value_or(QVariant()));
}

SharedRecordsetPtr clsSearchProcedures::Discharge_Notice_Details(const QString& AdmissionNumber) {
    return ByKey("Billing..sp_billing_searchinpatientdischargenotice", AdmissionNumber);
}

SharedRecordsetPtr clsSearchProcedures::Discharge_Notices() {
    return OpenRead("Billing..sp_billing_load_discharge_notices");
}

QString clsSearchProcedures::Matching_IDNumber_In_Inpatient_Table(const QString& OPDNumber) {
    // The reverse of Matching_OPDNumber_In_Inpatient_Table: it takes the OPD number and answers
    // the in-patient IDNum, trimmed and upper-cased so that it compares equal to other prepared
    // numbers.
    return TrimUpper(ReadFirstValue(
        gRsRead, "Billing..sp_Billing_Search_Matching_IDNumber_At_TbPatient '" + sqlarg::TrimmedUpper(OPDNumber) + "'",
        "IDNum"));
}

// Statement lines and bill footers.

SharedRecordsetPtr clsSearchProcedures::Bill_Footer(const QString& AdmissionNumber) {
    // ByPatientKind is given the in-patient name first and the out-patient name second, so their
    // order matters. It picks the bare procedure name from the number as passed, and ByKey then
    // adds the same number, trimmed and upper-cased, as the argument.
    return ByKey(sqlarg::ByPatientKind(AdmissionNumber, "Billing..sp_billing_search_inpatient_bill_footer",
                                       "Billing..sp_billing_search_outpatient_bill_footer"),
                 AdmissionNumber);
}

}  // namespace ar
