/*
 * Builds each update as one line of SQL text and hands it to OpenWrite. Arguments pass through the
 * sqlarg and records helpers, are joined in the order the stored procedure takes them, and follow
 * its name. The writing methods return nothing, so a caller learns the new state only by reading
 * it back. Where out-patients and in-patients share a procedure, a short flag tells it which case
 * applies, taken either from the method called or from the form of the admission number.
 */
#include "clsUpdateProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/components/PasswordHash.h"

namespace ar {

ProgramWide<clsUpdateProcedures> gUpdateProcedures;

clsUpdateProcedures::clsUpdateProcedures() { gRsWrite.Object(); }

// Answers only the bare procedure name and runs nothing. The names carry no trailing blank, unlike
// the literals in the methods below, so whoever appends arguments must supply the separator. The
// switch has no default, which lets a compiler warn when a new Record value lacks a case; such a
// value would fall through to the empty string.
QString clsUpdateProcedures::Procedure(Record record) const {
    switch (record) {
        case Record::ThirdNotice:
            return "Billing..sp_Velk_Update_ProNote_Third_Notice";
        case Record::SecondNotice:
            return "BILLING..sp_velk_update_pronote_second_notice";
        case Record::BarangayCaptain:
            return "Billing..sp_Velk_Update_Barangay_Captain";
        case Record::PromissoryNote:
            return "Billing..sp_Velk_Update_Promissory_Note";
        case Record::HospitalOfficials:
            return "Billing..sp_Billing_Update_Hospital_Officials";
        case Record::Chattel:
            return "Billing..sp_velk_Update_Chattel";
        case Record::Mortgage:
            return "Billing..sp_Velk_Update_Mortgage";
        case Record::FirstNotice:
            return "Billing..sp_velk_update_pronote_first_notice";
        case Record::DemandLetter:
            return "Billing..sp_velk_update_demand_letter";
        case Record::MasterFile2:
            return "Billing..sp_velk_update_TbMaster2";
        case Record::Contacts:
            return "Billing..sp_Velk_Update_Contacts_At_TbMaster2";
        case Record::InpatientBillFooter:
            return "Billing..sp_billing_update_inpatient_bill_footer_new";
        case Record::OutpatientBillFooter:
            return "Billing..sp_billing_update_outpatient_bill_footer_new";
    }
    return QString();
}

namespace {

// Shared by Charge_Slip_Last_Number and Billing_Charge_Slip_Number. Both run the same procedure,
// so calling both for one slip runs it twice.
const QString kIncrementChargeSlip = QStringLiteral("Billing..sp_billing_increment_lastchargeslipnumber ");

// The two discharges and the three recalls: the admission number and the branch's literal flag.
QString WithFlag(const QString& procedure, const QString& AdmissionNumber, const char* flag) {
    // The flag goes between the quotes unprocessed, so it must stay a literal without a quote in
    // it. For procedure P, number " a12 " and flag "2" the text is P 'A12','2'.
    return procedure + " '" + sqlarg::TrimmedUpper(AdmissionNumber) + "','" + flag + "'";
}

}  // namespace

void clsUpdateProcedures::Auction_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                         const QString& Address1, const QString& Address2, const QString& AuctionDate,
                                         const QString& AuctionTime) {
    // The order of the values is set in records::AuctionLetter. The procedure receives them by
    // position, so a reorder there changes which parameter each one fills.
    OpenWrite("Billing..sp_velk_update_Auction_Letter " +
              sqlarg::Quoted(
                  records::AuctionLetter(AdmissionNumber, PayeeName, Address1, Address2, AuctionDate, AuctionTime)));
}

void clsUpdateProcedures::Admission_Last_Number(double HospitalNumber, double OPDID, const QString& UpdateType) {
    // The two counters go unquoted and the update type quoted. They arrive as doubles, which hold
    // whole numbers exactly only up to 2^53.
    OpenWrite("Billing..sp_Velk_Update_Admission_Last_Number " + sqlarg::Counter(HospitalNumber) + ", " +
              sqlarg::Counter(OPDID) + ", '" + sqlarg::Text(UpdateType) + "'");
}

void clsUpdateProcedures::Charge_Slip_Last_Number() { OpenWrite(kIncrementChargeSlip); }

void clsUpdateProcedures::Company_Details(const QString& AccountNumber, const QString& Company, const QString& Street,
                                          const QString& Barangay, const QString& ZipCode, const QString& Status,
                                          const QString& BusinessClass, const QString& Phone, const QString& TIN,
                                          const QString& VAT, const QString& Fax) {
    // Eleven strings are matched to the procedure by position alone. Swapping two of them still
    // compiles and would store values in the wrong fields.
    OpenWrite("Billing..sp_Bui_Update_Company_Details " +
              records::AllUpper(
                  {AccountNumber, Company, Street, Barangay, ZipCode, Status, BusinessClass, Phone, TIN, VAT, Fax}));
}

void clsUpdateProcedures::Demand_Letter_Dorvel(const QString& AdmissionNumber, const QString& PayeeName,
                                               const QString& Address1, const QString& Address2) {
    OpenWrite("Billing..sp_velk_update_demand_letter_Dorvel " +
              sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2)));
}

void clsUpdateProcedures::Absconded_Letter(const QString& AdmissionNumber, const QString& PayeeName,
                                           const QString& Address1, const QString& Address2, short PayWithin) {
    // PayWithin is appended to the letter's own values before Quoted runs, so it is sent last and
    // in the same form as the text arguments.
    OpenWrite(
        "Billing..sp_velk_update_absconded_letter " +
        sqlarg::Quoted(records::Letter(AdmissionNumber, PayeeName, Address1, Address2) << sqlarg::Integer(PayWithin)));
}

void clsUpdateProcedures::Last_Refund_Voucher_Number() {
    // The server adds one to its own value in a single statement, so 41 becomes 42 without the
    // program reading it first, and two stations cannot overwrite each other's step. There is no
    // where clause: every row of the table advances, and an empty table stays empty. The new
    // number is not returned.
    OpenWrite("update billing..tbbillrefundvouchernumber set lastrvnum = lastrvnum + 1");
}

void clsUpdateProcedures::Billing_Charge_Slip_Number() { OpenWrite(kIncrementChargeSlip); }

void clsUpdateProcedures::Watcher_Rate(const QString& AdmissionNumber, const Currency& WatcherRate) {
    // The rate is sent inside quotes, as in RoomRate, whereas Credit_Limit sends its amount bare.
    OpenWrite("Billing..sp_Billing_Update_WatcherRate '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', '" +
              sqlarg::Number(WatcherRate) + "'");
}

void clsUpdateProcedures::Last_Endorsement_Number() {
    // Same server-side step as the refund voucher counter; here the endorsement counter is kept in
    // the column lastinvoicenum.
    OpenWrite("update billing..tbvelklastendorsementnumber set lastinvoicenum = lastinvoicenum + 1");
}

void clsUpdateProcedures::BlockList_Status(const QString& HospitalNumber, const QString& Status) {
    OpenWrite("Billing..sp_Velk_BlockList_Status " + records::AllUpper({HospitalNumber, Status}));
}

void clsUpdateProcedures::Credit_Limit(const QString& AdmissionNumber, const Currency& CreditLimit) {
    OpenWrite("Billing..sp_billing_update_creditlimit '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', " +
              sqlarg::Number(CreditLimit));
}

void clsUpdateProcedures::Master_File(const QString& HospitalNumber, const QString& Street, const QString& Barangay,
                                      const QString& ZipCode, const QString& Sex, const QString& BirthDate,
                                      const QString& CivilStatus, const QString& Occupation,
                                      const QString& TelephoneNumber, const QString& SSSGSISNumber,
                                      short SeniorCitizen) {
    // BirthDate travels with the other strings through AllUpper and not through sqlarg::Date, so
    // the caller's date format is what reaches the server. SeniorCitizen is a number and is added
    // after the list with its own separator, as the last argument.
    OpenWrite("Billing..sp_velk_update_tbmaster " +
              records::AllUpper({HospitalNumber, Street, Barangay, ZipCode, Sex, BirthDate, CivilStatus, Occupation,
                                 TelephoneNumber, SSSGSISNumber}) +
              ", " + sqlarg::Integer(SeniorCitizen));
}

void clsUpdateProcedures::Password(const QString& UserName, const QString& Password) {
    // The password is hashed before the statement is built, so the plain text never appears in the
    // SQL. It is hashed exactly as given, without trimming or a change of case, while the employee
    // id is trimmed and upper-cased. An id that matches no row changes nothing, and the caller is
    // not told. The where may follow the closing quote directly, because the quote already ends
    // the literal.
    OpenWrite("update password..tbpasswordmain set password = '" + sqlarg::Text(HashPassword(Password)) +
              "'where employeeid = '" + sqlarg::TrimmedUpper(UserName) + "'");
}

void clsUpdateProcedures::RoomRate(const QString& AdmissionNumber, const Currency& RoomRate) {
    OpenWrite("Billing..sp_Billing_Update_RoomRate '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', '" +
              sqlarg::Number(RoomRate) + "'");
}

void clsUpdateProcedures::Commission_Last_Number(const QString& CommissionNumber) {
    OpenWrite("Billing..sp_Velk_Update_LastCommissionNum '" + sqlarg::Text(CommissionNumber) + "'");
}

void clsUpdateProcedures::Transactions_To_Be_Given_Commission(const QString& StartDate, const QString& EndingDate,
                                                              const QString& CommissionNumber, short SearchType) {
    // The dates pass through sqlarg::Date and the commission number stays text, as in
    // Commission_Last_Number, while the search type goes last and unquoted.
    OpenWrite("Billing..sp_Velk_Tag_Transactions_To_Be_Given_Commission '" + sqlarg::Date(StartDate) + "', '" +
              sqlarg::Date(EndingDate) + "', '" + sqlarg::Text(CommissionNumber) + "', " + sqlarg::Integer(SearchType));
}

bool clsUpdateProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

// Receivables, admissions and discharges.

void clsUpdateProcedures::Billing_Date(const QString& AdmissionNumber, const QString& BillingDate) {
    // Each value is prepared by its own helper before quoting, since AllUpper would treat the date
    // as ordinary text. The admission number therefore goes through sqlarg::Text here.
    OpenWrite("Billing..sp_Velk_Update_Billing_Date " +
              sqlarg::Quoted({sqlarg::Text(AdmissionNumber), sqlarg::Date(BillingDate)}));
}

void clsUpdateProcedures::All_Account_Number_Of_Admission_Receivable(const QString& AdmissionNumber,
                                                                     const QString& AccountNumber) {
    OpenWrite("Billing..sp_Velk_Update_All_Receivable_Accounts " + records::AllUpper({AdmissionNumber, AccountNumber}));
}

void clsUpdateProcedures::Invoice_Status(const QString& AdmissionNumber, const QString& AccountNumber, short Invoiced) {
    // Invoiced stays outside AllUpper so that it is sent as an unquoted number after the two
    // strings.
    OpenWrite("Billing..sp_Velk_Update_Invoice_Status " + records::AllUpper({AdmissionNumber, AccountNumber}) + ", " +
              sqlarg::Integer(Invoiced));
}

void clsUpdateProcedures::Outpatients_Discharge_Date(const QString& AdmissionDate) {
    OpenWrite("Billing..sp_Velk_Discharge_OutPatients '" + sqlarg::Date(AdmissionDate) + "'");
}

void clsUpdateProcedures::Outpatient_Discharge_Date(const QString& AdmissionNumber) {
    OpenWrite("Billing..sp_Velk_Discharge_OutPatient " + records::AllUpper({AdmissionNumber}));
}

QVariant clsUpdateProcedures::Recompute_Receivable_Summary(const QString&) { return QVariant(); }

void clsUpdateProcedures::Discharge_And_Close_Account_Outpatients(const QVariant& AdmissionDate) {
    // The date comes as a QVariant and so needs DateValue; Outpatients_Discharge_Date takes date
    // text and uses Date.
    OpenWrite("Billing..sp_Velk_Discharge_and_Close_Account_Outpatients '" + sqlarg::DateValue(AdmissionDate) + "'");
}

void clsUpdateProcedures::Total_Professional(const QString&) {}

void clsUpdateProcedures::Total_Medicare(const QString&) {}

void clsUpdateProcedures::Discharge_OutPatient(const QString& AdmissionNumber, bool MarkARDate) {
    // MarkARDate true sends "1" and false sends "2". Here the flag does not tell the patient type,
    // as it does in Account; the procedure name does.
    OpenWrite(WithFlag("Billing..sp_billing_discharge_outpatient", AdmissionNumber, MarkARDate ? "1" : "2"));
}

void clsUpdateProcedures::Discharge_InPatient(const QString& AdmissionNumber, bool MarkARDate) {
    OpenWrite(WithFlag("Billing..sp_billing_discharge_Inpatient", AdmissionNumber, MarkARDate ? "1" : "2"));
}

void clsUpdateProcedures::Account(const QString& AdmissionNumber, const QString& AccountNumber) {
    // The third argument is derived from the form of the number: "2" for an out-patient visit, "1"
    // for an in-patient admission. The caller does not state the patient type, so the number must
    // be passed in its real form.
    OpenWrite("Billing..sp_billing_update_account " +
              records::AllUpper({AdmissionNumber, AccountNumber, sqlarg::OutPatient(AdmissionNumber) ? "2" : "1"}));
}

void clsUpdateProcedures::LastUpdatedAR(const QString& AdmissionNumber, bool Clear) {
    // Clear is tested first and wins over the patient type: clearing an out-patient visit sends
    // "3", not "2". The procedure then has only the number itself to tell the two types apart.
    // Without Clear, the form of the number picks "2" or "1".
    const char* flag = Clear ? "3" : sqlarg::OutPatient(AdmissionNumber) ? "2" : "1";
    OpenWrite("Billing..sp_Velk_Update_LastUpdatedAR " + records::AllUpper({AdmissionNumber, flag}));
}

void clsUpdateProcedures::Make_Cash_Basis(const QString& AdmissionNumber, short OkeyLab, short OkeyXray,
                                          short OkeyUltra, short OkeyPT, short OkeyCT, short OkeyHS, short okeyNU,
                                          short okeyAU, short okeyRTS, const QString& Remark, const QString& OkeyPH,
                                          const QString& OkeyCS) {
    using sqlarg::Integer;
    // Fifteen-odd values would be easy to misplace, so keep the sequence: the number, nine
    // integers from OkeyLab to okeyRTS, the quoted remark, then OkeyPH and OkeyCS. Those last two
    // are strings but get no quotes here, which is why they pass through BareText and not Text.
    OpenWrite("Billing..sp_Billing_Make_Cash_Basis '" + sqlarg::TrimmedUpper(AdmissionNumber) + "', " +
              Integer(OkeyLab) + ",  " + Integer(OkeyXray) + ", " + Integer(OkeyUltra) + ", " + Integer(OkeyPT) + ", " +
              Integer(OkeyCT) + ", " + Integer(OkeyHS) + ", " + Integer(okeyNU) + ", " + Integer(okeyAU) + "," +
              Integer(okeyRTS) + ", '" + sqlarg::Text(Remark) + "',  " + sqlarg::BareText(OkeyPH) + ", " +
              sqlarg::BareText(OkeyCS));
}

void clsUpdateProcedures::Nurse_Discharge_Notice(const QString& AdmissionNumber, const QString& BillingClerk,
                                                 bool CloseBill) {
    // The clerk's name is sent only when the bill is being closed. Otherwise the null QString adds
    // nothing, the second argument becomes '' and the BillingClerk passed in is ignored. The last
    // argument is '1' in both cases. The admission number is trimmed but keeps its case.
    OpenWrite("Billing..sp_Billing_Update_Nurse_Discharge_Notice '" + sqlarg::Trimmed(AdmissionNumber) + "','" +
              (CloseBill ? sqlarg::TrimmedUpper(BillingClerk) : QString()) + "','1'");
}

void clsUpdateProcedures::Outpatient_Number(const QString& AdmissionNumber, const QString& OPDNumber) {
    OpenWrite("Billing..sp_Billing_Update_Outpatient_Number " + records::AllUpper({AdmissionNumber, OPDNumber}));
}

void clsUpdateProcedures::Recall_InPatient_At_AR(const QString& AdmissionNumber) {
    // The three recalls run one procedure and differ only in the flag: "1" for an in-patient at
    // the receivable office, "3" for an in-patient at billing, "2" for an out-patient. The form of
    // the number is not checked against the flag, so the caller must pick the method that fits the
    // admission.
    OpenWrite(WithFlag("Billing..sp_billing_recall_patient", AdmissionNumber, "1"));
}

void clsUpdateProcedures::Recall_InPatient_At_Billing(const QString& AdmissionNumber) {
    OpenWrite(WithFlag("Billing..sp_billing_recall_patient", AdmissionNumber, "3"));
}

void clsUpdateProcedures::Recall_OutPatient(const QString& AdmissionNumber) {
    OpenWrite(WithFlag("Billing..sp_billing_recall_patient", AdmissionNumber, "2"));
}

void clsUpdateProcedures::Receivable_Summary(const QString&, const Currency&, const QString&, const Currency&, const Currency&, const Currency&,
                                             const QString&, const QString&, short) {}

}  // namespace ar
