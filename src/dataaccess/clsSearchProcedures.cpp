#include "clsSearchProcedures.h"

#include "SqlArguments.h"
#include "platform/components/PasswordHash.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"

namespace ar {

ProgramWide<clsSearchProcedures> gSearchProcedures;

clsSearchProcedures::clsSearchProcedures() { gRsRead.Object(); }

namespace {

// A search by one key, the procedure's name, one blank and the key trimmed and upper-cased.
SharedRecordsetPtr ByKey(const QString& procedure, const QString& key) {
    return OpenRead(procedure + " '" + sqlarg::TrimmedUpper(key) + "'");
}

// One field of a user's row, trimmed and upper-cased, gRsRead closed after.
QString PasswordField(const QString& UserId, const QString& field) {
    return TrimUpper(
        ReadFirstValue(gRsRead, "Billing..sp_velk_search_password '" + sqlarg::TrimmedUpper(UserId) + "'", field));
}

// Who may use the billing program: the trimmed, upper-cased id of a user of department "2"
// or "00".
QString BillingUserWhere(const QString& UserId) {
    return "where upper(ltrim(rtrim(employeeid))) = '" + sqlarg::TrimmedUpper(UserId) +
           "' and (departmentid = '2' or departmentid = '00') ";
}

// The user checks compare a password with the stored hash here, by the sign-in's own rule
// (a hash is checked against the password exactly as typed), on a result of their own so
// that gRsRead is untouched; the password never goes to the server. The select that follows
// on gRsRead keeps its columns and matches nothing when the check fails.
QString CheckedBillingUserWhere(const QString& UserId, const QString& Password) {
    const QString where = BillingUserWhere(UserId);
    const Recordset stored = SQLConnection()->Execute("select password from password..tbpasswordmain " + where);
    for (const QVariantList& row : stored.Rows())
        if (VerifyPassword(Password, row.value(0).toString())) return where;
    return where + "and 1 = 0 ";
}

const QString kDoctorList = QStringLiteral(
    "select '' as dumm, isnull(lastname,'') + ', ' + isnull(firstname,'')  + ' ' + isnull(middlename,'') as "
    "doctorname, doctorid from build_file..tbcodoctor tbcodoctor ");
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

SharedRecordsetPtr clsSearchProcedures::Server_Date() { return OpenRead("select getdate() as serverdate"); }

SharedRecordsetPtr clsSearchProcedures::Master_File(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                                    short TableType) {
    return OpenRead("Billing..sp_Velk_SearchTbMaster '" + sqlarg::TrimmedUpper(SearchCriterion1) + "','" +
                    sqlarg::TrimmedUpper(SearchCriterion2) + "'," + sqlarg::Integer(TableType));
}

SharedRecordsetPtr clsSearchProcedures::Billing_User(const QString& UserId, const QString& Password) {
    const QString where = CheckedBillingUserWhere(UserId, Password);
    return OpenRead(
        "select employeeid, ltrim(rtrim(isnull(lastname,''))) + ', ' + ltrim(rtrim(isnull(firstname,''))) + ' ' + "
        "ltrim(rtrim(isnull(middlename,''))) as patientname, ltrim(rtrim(isnull(lastname,''))) as lastname, "
        "ltrim(rtrim(isnull(firstname,''))) as firstname, ltrim(rtrim(left(isnull(middlename,''),1))) as middlename "
        "from password..tbpasswordmain " +
        where);
}

double clsSearchProcedures::Last_Endorsement_Number() {
    const QString stored =
        ReadFirstValue(gRsRead, "select lastinvoicenum from billing..tbvelklastendorsementnumber", "lastinvoicenum");
    return vb::CDbl(FormatAmountText(stored, 1));
}

SharedRecordsetPtr clsSearchProcedures::Endorsement(const QString& ReferenceNumber, const QString& AccountNumber,
                                                    const QString& StartDate, const QString& EndingDate,
                                                    const QString& TableType) {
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
    return OpenRead("select employeeid from password..tbpasswordmain " + CheckedBillingUserWhere(UserName, Password));
}

SharedRecordsetPtr clsSearchProcedures::Doctors() { return OpenRead(kDoctorList + kDoctorOrder); }

SharedRecordsetPtr clsSearchProcedures::Doctor(const QString& SearchCriterion1, const QString& SearchCriterion2,
                                               short SearchType) {
    switch (SearchType) {
        case 1:
            return OpenRead(
                "select isnull(lastname,'') as lastname, isnull(firstname,'') as firstname, isnull(middlename,'') as "
                "middlename from build_file..tbcodoctor tbcodoctor where doctorid = '" +
                sqlarg::TrimmedUpper(SearchCriterion1) + "'");
        case 2:
            return OpenRead(kDoctorList + "where lastname like '" + sqlarg::Trimmed(SearchCriterion1) + "' + '%' " +
                            kDoctorOrder);
        case 3:
            return OpenRead(kDoctorList + "where lastname like '" + sqlarg::Trimmed(SearchCriterion1) + "' + '%'" +
                            " and firstname like '" + sqlarg::TrimmedUpper(SearchCriterion2) + "' + '%' " +
                            kDoctorOrder);
        default:
            // No statement: an earlier search's rows must not pass for this one's.
            if (gRsRead->IsOpen()) gRsRead->Close();
            return gRsRead.Object();
    }
}

SharedRecordsetPtr clsSearchProcedures::Rooms_Varying_Sort(short SearchType) {
    return OpenRead("Billing..sp_billing_load_rooms " + sqlarg::Integer(SearchType));
}

QString clsSearchProcedures::Matching_OPDNumber_In_Inpatient_Table(const QString& IDNumber) {
    // The account-status class opens its own statement on gRsRead right after this answer,
    // so an earlier result is closed first and the recordset is left closed.
    if (gRsRead.Exists() && gRsRead->IsOpen()) gRsRead->Close();
    return TrimUpper(ReadFirstValue(
        gRsRead, "Billing..sp_Billing_Search_Matching_OPDNumber_At_TbPatient '" + sqlarg::TrimmedUpper(IDNumber) + "'",
        "OPDIdnum"));
}

}  // namespace ar
