// Receivables, admissions and discharges, the record counts and the transaction validations:
// the exact text of each member, run on the embedded server, and what the value and count
// members read back.
#include "DataAccessTestSupport.h"
#include "dataaccess/clsDeleteProcedures.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsRetrieveCountProcedures.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsTransactionValidations.h"
#include "dataaccess/clsUpdateProcedures.h"

using namespace ar;
using namespace ar::test;

namespace {

// Shares one long argument list between the two rows that differ only in the last choice: true is
// sent as 'A' and false as 'B'. Amounts are written with two decimals, so 2500.5 becomes 2500.50,
// while the dates and times go out as typed.
template <class Bool>
void dischargeSummary(Bool part) {
    gInsertProcedures->Discharges_Summary("123", "h1", "juan", "personal", "co", "cs-1", "desc", Money("150"), Money("2500.5"), "rem",
                                          "3/1/2024", "10:00 AM", "3/15/2024", "2:00 PM", part, "abx");
}

// Rows are grouped as searches, inserts, updates, deletes, counts and exam locking. An empty
// expected text means the member must send nothing. The one row with a fourth value, true, is the
// cash basis call whose flag "1; x" is refused: it appears quoted, where a numeric flag such as "
// 1 " goes bare. Blanks and missing blanks around commas are compared exactly.
const StatementCase kReceivables[] = {
    // Searches.
    {"other receivable accounts", [] { gSearchProcedures->Other_Receivable_Accounts(" 123 ", "personal"); },
     "Billing..sp_Velk_Search_Other_Receivable_Accounts '123', 'PERSONAL'"},
    {"receivable total", [] { gSearchProcedures->Receivable_Total(" 123 "); },
     "Billing..sp_Velk_Search_Admission_Receivable_Total '123'"},
    {"out-patients of a day, date as given", [] { gSearchProcedures->Outpatient_Admitted_On("3/15/2024"); },
     "Billing..sp_Velk_Load_Outpatients_Specific_Date '3/15/2024'"},
    {"receivables of a company, date values",
     [] {
         // The period can be given as a date or as text inside a QVariant, and both arrive in the
         // same form: QDate(2024, 3, 1) as '03/01/2024' and "3/31/2024" as '03/31/2024'. The last
         // argument keeps its blanks.
         gSearchProcedures->Receivables_Specific_Account_Number(" co01 ", QDate(2024, 3, 1), QVariant("3/31/2024"),
                                                                " 1 ");
     },
     "Billing..sp_Velk_Search_Receivables_Specific_Company 'CO01', '03/01/2024', '03/31/2024', ' 1 '"},
    {"admission receivables, no blank before the third",
     [] { gSearchProcedures->Admission_Receivable("h1", " 123 ", "", " 2 "); },
     "Billing..sp_Velk_Search_Admission_Receivables 'H1', '123','', ' 2 '"},
    {"out-patients discharged on a day, the whole day",
     [] { gSearchProcedures->Outpatients_Discharged_At_Date(QDate(2024, 3, 15)); },
     "Select hospnum, idnum, admdate, dcrdate, billingdate, '' as roomid, accountnum from Patient_Data..tboutpatient "
     "tbOutpatient where convert(datetime, dcrdate, 105) between '03/15/2024' and '03/15/2024' + ' 23:59:59'"},
    {"in-patients discharged on a day",
     [] { gSearchProcedures->Inpatients_Discharged_At_Date(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); },
     "Select idnum from Patient_Data..tbpatient tbpatient where convert(datetime, dcrdate, 105) between '03/15/2024' "
     "and '03/15/2024' + ' 23:59:59'"},
    {"automatic receivable log", [] { gSearchProcedures->Automatic_Outpatient_Receivable_Log(QDate(2024, 6, 1)); },
     "select * from billing..tbvelkautoreceivablelog where lastlog = '06/01/2024'"},
    {"receivable summary, table type trimmed",
     [] { gSearchProcedures->Receivable_Summary("123", "h1", "personal", " Final "); },
     "Billing..sp_Velk_Search_tbVelkReceivable '123', 'H1', 'PERSONAL', 'Final'"},
    {"receivable details", [] { gSearchProcedures->Receivable_Details("123", "personal", " a "); },
     "Billing..sp_Velk_Search_Receivable_Details '123', 'PERSONAL', 'A'"},
    {"in-patients' account status", [] { gSearchProcedures->Inpatients_Account_Status(); },
     "Billing..sp_Billing_Show_Inpatient_Account_Status"},
    {"room transfers", [] { gSearchProcedures->Room_Transfer(" 123 "); },
     "Billing..sp_billing_searchroomtransfer '123'"},
    {"billing admissions, table type as given", [] { gSearchProcedures->Billing_Admissions(" h1 ", "x", " In "); },
     "Billing..sp_Billing_SearchAllAdmissions 'H1', 'X', ' In '"},
    {"receivable admissions", [] { gSearchProcedures->Receivable_Admissions(" h1 ", "x", " In "); },
     "Billing..sp_Velk_SearchAllAdmissions 'H1', 'X', ' In '"},
    {"receivable confinements", [] { gSearchProcedures->List_of_AR_Confinements(" h1 "); },
     "Billing..sp_velk_show_list_of_confinements 'H1'"},
    {"billing confinements", [] { gSearchProcedures->List_of_Billing_Confinements(" h1 "); },
     "Billing..sp_billing_show_list_of_confinements 'H1'"},
    {"billing clerk", [] { gSearchProcedures->Billing_Clerk(" 123 "); },
     "Select billingclerk from Patient_Data..tbpatient where idnum = '123'"},
    {"receivable date", [] { gSearchProcedures->Receivable_Date("t123"); },
     "select ardate from patient_data..tbpatient where idnum = 'T123' union all Select ardate from "
     "patient_data..tboutpatient where idnum = 'T123'"},
    {"last receivable update", [] { gSearchProcedures->Last_Updated_AR("123"); },
     "select lastupdatedar from patient_data..tbpatient where idnum = '123' union all Select lastupdatedar from "
     "patient_data..tboutpatient where idnum = '123'"},
    {"discharge notice", [] { gSearchProcedures->Discharge_Notice_Details(" 123 "); },
     "Billing..sp_billing_searchinpatientdischargenotice '123'"},
    {"discharge notices", [] { gSearchProcedures->Discharge_Notices(); }, "Billing..sp_billing_load_discharge_notices"},
    {"admission of a visit", [] { gSearchProcedures->Matching_IDNumber_In_Inpatient_Table(" t555 "); },
     "Billing..sp_Billing_Search_Matching_IDNumber_At_TbPatient 'T555'"},

    // Inserts.
    {"out-patient services, amounts plain",
     [] {
         // Amounts here are written in their shortest form, 150 and 150.5, unlike the 150.00 of
         // the discharge summary. The twelve zeros hold the places between 0.25 and 1000, so a
         // lost or doubled argument would show as a wrong number of zeros before the 1000.
         gInsertProcedures->Summary_of_OPD_Services(" dela cruz ", "h1", "personal", Money("150"), Money("150.5"), Money("0.25"),
                                                    Money("0"), Money("0"), Money("0"), Money("0"), Money("0"), Money("0"),
                                                    Money("0"), Money("0"), Money("0"), Money("0"), Money("0"), Money("0"),
                                                    Money("1000"), "abx");
     },
     "Billing..sp_Velk_Insert_Summary_of_OPD_Services 'DELA CRUZ', 'H1' , 'PERSONAL' , 150, 150.5, 0.25, 0, 0, 0, 0, "
     "0, 0, 0, 0, 0, 0, 0, 0, 1000, 'ABX'"},
    {"discharge summary, hospital-bill part", [] { dischargeSummary(true); },
     "Billing..sp_Velk_Insert_Discharges_Summary '123', 'H1', 'JUAN', 'PERSONAL', 'CO', 'CS-1', 'DESC', 150.00, "
     "2500.50, 'REM', '3/1/2024' ,'10:00 AM', '3/15/2024', '2:00 PM', 'A', 'ABX'"},
    {"discharge summary, other part", [] { dischargeSummary(false); },
     "Billing..sp_Velk_Insert_Discharges_Summary '123', 'H1', 'JUAN', 'PERSONAL', 'CO', 'CS-1', 'DESC', 150.00, "
     "2500.50, 'REM', '3/1/2024' ,'10:00 AM', '3/15/2024', '2:00 PM', 'B', 'ABX'"},
    {"automatic receivable posting logged",
     [] { gInsertProcedures->Automatic_Outpatient_Receivable_Posting_Log(QDate(2024, 6, 1)); },
     "insert into billing..tbvelkautoreceivablelog(lastlog) values ('06/01/2024')"},
    {"receivable detail",
     [] { gInsertProcedures->Receivable_Detail(" 123 ", "room", "personal", 2, Money("150"), "3/15/2024", "h1", "cs-1"); },
     "Billing..sp_Velk_Insert_Receivable_Detail '123', 'ROOM', 'PERSONAL', 2, 150.00, '03/15/2024', 'H1', 'CS-1'"},
    {"receivable summary insert sends nothing",
     [] { gInsertProcedures->Receivable_Summary("h1", "123", "", "", "", "", "", ""); }, ""},

    // Updates.
    {"billing date, number as given", [] { gUpdateProcedures->Billing_Date(" t123 ", "3/15/2024"); },
     "Billing..sp_Velk_Update_Billing_Date ' t123 ', '03/15/2024'"},
    {"every receivable to one account",
     [] { gUpdateProcedures->All_Account_Number_Of_Admission_Receivable(" 123 ", "co01"); },
     "Billing..sp_Velk_Update_All_Receivable_Accounts '123', 'CO01'"},
    {"invoice status", [] { gUpdateProcedures->Invoice_Status("123", "co01", -1); },
     "Billing..sp_Velk_Update_Invoice_Status '123', 'CO01', -1"},
    {"out-patients of a day discharged", [] { gUpdateProcedures->Outpatients_Discharge_Date("2024-06-01"); },
     "Billing..sp_Velk_Discharge_OutPatients '06/01/2024'"},
    {"one out-patient discharged", [] { gUpdateProcedures->Outpatient_Discharge_Date(" t123 "); },
     "Billing..sp_Velk_Discharge_OutPatient 'T123'"},
    {"receivable summary recomputation sends nothing", [] { gUpdateProcedures->Recompute_Receivable_Summary("123"); },
     ""},
    {"out-patients of a day discharged and closed",
     [] { gUpdateProcedures->Discharge_And_Close_Account_Outpatients(QDate(2024, 6, 1)); },
     "Billing..sp_Velk_Discharge_and_Close_Account_Outpatients '06/01/2024'"},
    {"out-patient discharged, receivable date marked", [] { gUpdateProcedures->Discharge_OutPatient("t123", true); },
     "Billing..sp_billing_discharge_outpatient 'T123','1'"},
    {"out-patient discharged", [] { gUpdateProcedures->Discharge_OutPatient("t123", false); },
     "Billing..sp_billing_discharge_outpatient 'T123','2'"},
    {"in-patient discharged", [] { gUpdateProcedures->Discharge_InPatient(" 123 ", false); },
     "Billing..sp_billing_discharge_Inpatient '123','2'"},
    {"account, T123", [] { gUpdateProcedures->Account("T123", "co01"); },
     "Billing..sp_billing_update_account 'T123', 'CO01', '2'"},
    {"account, 123B", [] { gUpdateProcedures->Account("123B", "co01"); },
     "Billing..sp_billing_update_account '123B', 'CO01', '2'"},
    {"account, 12345", [] { gUpdateProcedures->Account("12345", "co01"); },
     "Billing..sp_billing_update_account '12345', 'CO01', '1'"},
    {"account, blank", [] { gUpdateProcedures->Account("", "co01"); },
     "Billing..sp_billing_update_account '', 'CO01', '1'"},
    {"account, t123 sent and treated as an out-patient", [] { gUpdateProcedures->Account("t123", "co01"); },
     "Billing..sp_billing_update_account 'T123', 'CO01', '2'"},
    {"last update cleared, also for a code form", [] { gUpdateProcedures->LastUpdatedAR("T123", true); },
     "Billing..sp_Velk_Update_LastUpdatedAR 'T123', '3'"},
    {"last update, t123", [] { gUpdateProcedures->LastUpdatedAR("t123", false); },
     "Billing..sp_Velk_Update_LastUpdatedAR 'T123', '2'"},
    {"last update, in-patient", [] { gUpdateProcedures->LastUpdatedAR("123", false); },
     "Billing..sp_Velk_Update_LastUpdatedAR '123', '1'"},
    {"cash basis, -1 in the second place",
     [] { gUpdateProcedures->Make_Cash_Basis(" 123 ", -1, 0, 1, 0, 0, 0, 0, 0, 1, "Rem", " 1 ", "0"); },
     "Billing..sp_Billing_Make_Cash_Basis '123', -1,  0, 1, 0, 0, 0, 0, 0,1, 'Rem',   1 , 0"},
    {"cash basis, a bare flag that is no number is refused",
     [] { gUpdateProcedures->Make_Cash_Basis("123", 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "1; x", "0"); },
     "Billing..sp_Billing_Make_Cash_Basis '123', 0,  0, 0, 0, 0, 0, 0, 0,0, '',  '1; x', 0", true},
    {"nurse's notice, bill closed", [] { gUpdateProcedures->Nurse_Discharge_Notice(" 123 ", " clerk ", true); },
     "Billing..sp_Billing_Update_Nurse_Discharge_Notice '123','CLERK','1'"},
    {"nurse's notice, bill open: no clerk, number trimmed only",
     [] { gUpdateProcedures->Nurse_Discharge_Notice(" t12b ", "clerk", false); },
     "Billing..sp_Billing_Update_Nurse_Discharge_Notice 't12b','','1'"},
    {"out-patient number", [] { gUpdateProcedures->Outpatient_Number("123", " t555 "); },
     "Billing..sp_Billing_Update_Outpatient_Number '123', 'T555'"},
    {"recall at the receivable office", [] { gUpdateProcedures->Recall_InPatient_At_AR(" 123 "); },
     "Billing..sp_billing_recall_patient '123','1'"},
    {"recall at billing", [] { gUpdateProcedures->Recall_InPatient_At_Billing(" 123 "); },
     "Billing..sp_billing_recall_patient '123','3'"},
    {"recall of an out-patient", [] { gUpdateProcedures->Recall_OutPatient(" 123 "); },
     "Billing..sp_billing_recall_patient '123','2'"},
    {"receivable summary update sends nothing",
     [] { gUpdateProcedures->Receivable_Summary("123", Money("1"), "", Money("1"), Money("1"), Money("1"), "h1", "co01", 1); }, ""},

    // Deletes.
    {"receivable discharges cleared", [] { gDeleteProcedures->Receivable_Discharges(" abx "); },
     "Billing..sp_velk_delete_receivable_discharges 'ABX'"},
    {"out-patient services cleared", [] { gDeleteProcedures->Summary_of_OPD_Services(" abx "); },
     "Billing..sp_Velk_Delete_Summary_of_OPD_Services 'ABX'"},
    {"discharge summary cleared", [] { gDeleteProcedures->Discharges_Summary(" abx "); },
     "Billing..sp_Velk_Delete_tbVelkDischargesSummary 'ABX'"},
    {"discharge notice revoked", [] { gDeleteProcedures->Revoke_Discharge_Notice(" 123 "); },
     "delete Station..tbNurseDischargeNotice where idnum = '123'"},
    {"admission receivable delete sends nothing", [] { gDeleteProcedures->Admission_Receivable("h1", "123"); }, ""},
    {"receivable details removed", [] { gDeleteProcedures->Admission_Receivable_Details(" 123 "); },
     "Billing..sp_Velk_Delete_Admission_Receivable_Details '123'"},

    // Counts.
    {"count of pending requests", [] { clsRetrieveCountProcedures().Pending_Request(" 123 "); },
     "Billing..sp_billing_searchpendingrequests_screen_only '123'"},
    {"count of admissions with closed bills", [] { clsRetrieveCountProcedures().Admission_With_Closed_Bills(); },
     "Billing..sp_Billing_Admissions_With_Closed_Bills"},
    {"count of discharges with open bills", [] { clsRetrieveCountProcedures().Discharges_With_Open_Bills(); },
     "Billing..sp_Billing_Discharges_With_Open_Bills"},
    {"count of the day's discharges", [] { clsRetrieveCountProcedures().Billing_Discharges_For_The_Day("3/15/2024"); },
     "Billing..sp_Billing_Discharges_For_The_Day_Count '03/15/2024'"},
    {"count of revenue-centre postings, t123",
     [] { clsRetrieveCountProcedures().Duplicate_Revenue_Center_Posting_In_Billing_Tables("t123", "lb"); },
     "Billing..sp_Search_For_Duplicate_Revenue_Center_Posting_In_Billing_Tables 'T123','LB',2"},
    {"count of revenue-centre postings, in-patient",
     [] { clsRetrieveCountProcedures().Duplicate_Revenue_Center_Posting_In_Billing_Tables("123", "lb"); },
     "Billing..sp_Search_For_Duplicate_Revenue_Center_Posting_In_Billing_Tables '123','LB',1"},
    {"count of exam postings, item as given",
     [] { clsRetrieveCountProcedures().Duplicate_Exam_Posting_In_Billing_Tables("123", "cs-1", "lb", " i1 "); },
     "Billing..sp_Search_For_Duplicate_Exam_Posting_In_Billing_Tables '123', 'CS-1', 'LB', ' i1 ','1'"},
    {"count of exam postings, out-patient",
     [] { clsRetrieveCountProcedures().Duplicate_Exam_Posting_In_Billing_Tables("T123", "cs-1", "lb", "i1"); },
     "Billing..sp_Search_For_Duplicate_Exam_Posting_In_Billing_Tables 'T123', 'CS-1', 'LB', 'i1','2'"},
    {"count of receivables", [] { clsRetrieveCountProcedures().Receivable(" h1 ", "123"); },
     "Billing..sp_Velk_Search_Admission_Receivables 'H1', '123','','99'"},
    {"second master row", [] { clsRetrieveCountProcedures().Hospital_Number(" h1 "); },
     "select hospnum from patient_data..tbmaster2 where hospnum = 'H1'"},

    // Exam locking: the mode by revenue centre.
    {"exam locking, us", [] { clsTransactionValidations().ReturnExamLocking("us", "123"); },
     "sp_billing_see_exam_status 'US','123',4"},
    {"exam locking, CS", [] { clsTransactionValidations().ReturnExamLocking("CS", "1"); },
     "sp_billing_see_exam_status 'CS','1',14"},
    {"exam locking, CC", [] { clsTransactionValidations().ReturnExamLocking("CC", "1"); },
     "sp_billing_see_exam_status 'CC','1',20"},
    {"exam locking, ZZ", [] { clsTransactionValidations().ReturnExamLocking("ZZ", "1"); },
     "sp_billing_see_exam_status 'ZZ','1',11"},
    {"exam locking, blank code", [] { clsTransactionValidations().ReturnExamLocking("", " i1 "); },
     "sp_billing_see_exam_status '','I1',11"},
    {"exam locking, a doctor's code", [] { clsTransactionValidations().ReturnExamLocking(" fs ", "1"); },
     "sp_billing_see_exam_status 'FS','1',10"},
};

// Runs the same StatementTexts suite as the master file table. The prefix Receivables keeps the
// two sets of test names apart, and a filter on it selects only these rows.
INSTANTIATE_TEST_SUITE_P(Receivables, StatementTexts, ::testing::ValuesIn(kReceivables), statementCaseName);

using ReceivablesTest = DataAccessTest;

// Sums the rows of admission 123 and compares the result as Currency, with no tolerance. No rows
// at all and a single null amount must both answer zero rather than fail.
TEST_F(ReceivablesTest, TheReceivableTotalIsRoundedExactlyAndReadsZeroForNoneOrNull) {
    struct Case {
        const char* amounts;  // the admission's receivable rows; nullptr for none
        const char* expected;
    };
    // A correction of -12,345,678,901,234.56 against the account's balance: the total is the
    // account's figure to the centavo, not the nearest double's.
    const Case cases[] = {{nullptr, "0"},
                          {"('123', 'P', 123.456)", "123.46"},
                          {"('123', 'P', NULL)", "0"},
                          {"('123', 'P', 1), ('123', 'C', 2.5)", "3.5"},
                          {"('123', 'P', 24691357802469.62), ('123', 'C', -12345678901234.56)", "12345678901235.06"},
                          {"('123', 'P', 922337203685477.58)", "922337203685477.58"},
                          {"('123', 'P', -922337203685477.58)", "-922337203685477.58"}};
    for (const Case& c : cases) {
        // The case without rows has a null pointer as its text, so a word stands in for it in the
        // failure message.
        SCOPED_TRACE(c.amounts ? c.amounts : "none");
        // The total covers every row of the admission, so the rows of the previous case must go
        // before the next are added.
        db.Run("DELETE FROM tbVelkReceivable");
        // With no amounts nothing is inserted and the table stays empty, which is the case of an
        // admission without receivables.
        if (c.amounts)
            db.Run(QString("INSERT INTO tbVelkReceivable (IDNum, AccountNum, Amount) VALUES %1").arg(c.amounts));
        // The expected figure is parsed from text straight into Currency, so it never takes the
        // form of a floating-point literal.
        EXPECT_EQ(gSearchProcedures->Receivable_Total("123"), Currency::parse(c.expected));
        // The member answers a value and not a recordset, so it must have closed gRsRead itself in
        // each case, including the one without rows.
        EXPECT_FALSE(gRsRead->IsOpen());
    }
}

// Checks the members that answer one text from one row. Whether the row is there, holds null or is
// missing altogether, the answer is a text and the shared recordset ends up closed.
TEST_F(ReceivablesTest, TheTextValueMembersReadTrimUpperCaseOrFormatAndLeaveTheRecordsetClosed) {
    // The two admissions complement each other: 123 has a clerk and a receivable date but no last
    // update, and 124 has only the last update. Every column is thus seen both filled and null.
    db.Run(
        "INSERT INTO Patient_Data..tbPatient (IDNum, BillingClerk, ARDate, LastUpdatedAR) VALUES "
        "('123', ' abx ', '2024-03-15 10:20:30', NULL), ('124', NULL, NULL, '2024-01-02 03:04:05')");
    // Number 123 is stored here as well, with dates in 2023, so a reading from the wrong half of
    // the union would be noticed. T555 points to its admission through ' 123 ', whose blanks have
    // to be trimmed.
    db.Run(
        "INSERT INTO Patient_Data..tbOutPatient (IDNum, ARDate, LastUpdatedAR, AdmNum) VALUES "
        "('123', '2023-01-01', '2023-01-01', NULL), ('T555', '2024-02-29 23:59:59', NULL, ' 123 ')");
    // The call is held as a function that answers QString, so members with different names and
    // arguments can share one loop.
    struct Case {
        const char* name;
        std::function<QString()> call;
        const char* expected;
    };
    // Only the first row of the union counts. For 123 that is the in-patient row, so the
    // receivable date is the one of 2024. Its last update is null and the answer is empty,
    // although the out-patient row further on has a date. Dates are written month first with a
    // 24-hour time, as in "02/29/2024 23:59:59".
    const Case cases[] = {
        {"billing clerk trimmed and upper-cased", [] { return gSearchProcedures->Billing_Clerk("123"); }, "ABX"},
        {"billing clerk null", [] { return gSearchProcedures->Billing_Clerk("124"); }, ""},
        {"billing clerk, no admission", [] { return gSearchProcedures->Billing_Clerk("999"); }, ""},
        {"receivable date, in-patient row first", [] { return gSearchProcedures->Receivable_Date("123"); },
         "03/15/2024 10:20:30"},
        {"receivable date null", [] { return gSearchProcedures->Receivable_Date("124"); }, ""},
        {"receivable date of a visit", [] { return gSearchProcedures->Receivable_Date("t555"); },
         "02/29/2024 23:59:59"},
        {"receivable date, no admission", [] { return gSearchProcedures->Receivable_Date("999"); }, ""},
        {"last update, null in-patient row first", [] { return gSearchProcedures->Last_Updated_AR("123"); }, ""},
        {"last update", [] { return gSearchProcedures->Last_Updated_AR("124"); }, "01/02/2024 03:04:05"},
        {"admission of a visit", [] { return gSearchProcedures->Matching_IDNumber_In_Inpatient_Table("t555"); }, "123"},
        {"admission of a visit, none", [] { return gSearchProcedures->Matching_IDNumber_In_Inpatient_Table("123"); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turning the answer into a std::string makes the comparison with the expected characters
        // one of content, and gives a readable failure message.
        EXPECT_EQ(c.call().toStdString(), c.expected);
        // Checked after each call, so a member that leaves the recordset open is reported under
        // its own case name.
        EXPECT_FALSE(gRsRead->IsOpen());
    }
}

// Places discharges on both sides of each limit. T1 is one second before the day and T4 is at the
// midnight that ends it, so both stay out; T2 at 00:00 and T3 at 23:59:59 are in, because between
// includes its two ends.
TEST_F(ReceivablesTest, TheDischargeDayRunsFromMidnightTo235959) {
    db.Run(
        "INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, DcrDate) VALUES "
        "('T1', 'H1', '2024-03-14 23:59:59'), ('T2', 'H2', '2024-03-15 00:00'), ('T3', 'H3', '2024-03-15 23:59:59'), "
        "('T4', 'H4', '2024-03-16 00:00')");
    // Patient 2 has not been discharged. A null date is never between two others, so only patient
    // 1 can be found.
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, DcrDate) VALUES ('1', '2024-03-15 12:00'), ('2', NULL)");
    SharedRecordsetPtr rs = gSearchProcedures->Outpatients_Discharged_At_Date(QDate(2024, 3, 15));
    QStringList found;
    // The select lists hospnum first and idnum second, so index 1 is the visit number. A change in
    // the column order of the statement would have to be followed here.
    for (const auto& row : rs->Rows()) found << row.value(1).toString();
    EXPECT_EQ(found, QStringList({"T2", "T3"}));
    // The out-patient select has no room to give and supplies an empty roomid column, so that
    // field can still be read by name.
    EXPECT_EQ(rs->Text("roomid"), "");
    rs->Close();
    // The day is given as text this time and must select the same range as a QDate would. The
    // discharge at noon shows that the time of day does not keep a patient out.
    EXPECT_EQ(first(gSearchProcedures->Inpatients_Discharged_At_Date(QVariant("3/15/2024")), "idnum"), "1");
}

// The patient kind is taken from the form of the number. In the statement table T123 and 123B send
// '2', while 12345 and a blank send '1'. This test follows that digit to its effect: the first
// kind changes the out-patient table, the second the in-patient table.
TEST_F(ReceivablesTest, AccountChangesReachTheTableOfThePatientKind) {
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, AccountNum) VALUES ('123', 'PERSONAL')");
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, AccountNum) VALUES ('T123', 'PERSONAL')");
    // The lower-case t still counts as an out-patient's number. It is sent as T123, which is how
    // the row was stored.
    gUpdateProcedures->Account("t123", "co01");
    // The blanks around the number must not make it look like anything but a plain in-patient
    // number.
    gUpdateProcedures->Account(" 123 ", "co02");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = 'T123'").toString(), "CO01");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = '123'").toString(), "CO02");
}

// Covers the members that are kept callable but have no statement to run. Callers may use them at
// any time, even when nobody is signed on.
TEST_F(ReceivablesTest, MembersWithoutAStatementSendNothingAndNeedNoConnection) {
    // Emptied before the calls, so a member that depended on the current user could not get
    // through unnoticed.
    gCurrentUser.reset();
    // The whole block is a single macro argument. Its commas are harmless because they stand
    // inside the brackets of the calls; a declaration with a bare comma between the braces would
    // be split by the preprocessor.
    EXPECT_NO_THROW({
        gInsertProcedures->Receivable_Summary("h1", "123", "", "", "", "", "", "");
        gUpdateProcedures->Receivable_Summary("123", Money("1"), "", Money("1"), Money("1"), Money("1"), "h1", "co01", 1);
        gDeleteProcedures->Admission_Receivable("h1", "123");
        gUpdateProcedures->Total_Professional("123");
        gUpdateProcedures->Total_Medicare("123");
        EXPECT_FALSE(gUpdateProcedures->Recompute_Receivable_Summary("123").isValid());
    });
    // Nothing else in this test runs a statement, so an empty log speaks for all six calls at
    // once.
    EXPECT_TRUE(db.Log().isEmpty());
}

// The count members answer a number and share one more duty, which is to close the recordset they
// used. Each figure is checked against rows that must be counted and others that must not.
TEST_F(ReceivablesTest, CountsAnswerRowsOrTheFirstReportedCountAndCloseTheRecordset) {
    // Of the four requests of 123 only the three with status P are pending. The one of 124 shows
    // that the count is kept to a single admission.
    db.Run(
        "INSERT INTO tbBillPendingRequest (IDNum, Status) VALUES ('123', 'P'), ('123', 'P'), ('123', 'P'), "
        "('123', 'C'), ('124', 'P')");
    db.Run("INSERT INTO Patient_Data..tbMaster2 (HospNum) VALUES ('H1')");
    // The discharges at 08:00 and 23:00 belong to 15 March. The third falls on the midnight that
    // begins the 16th and must be left out, which gives the expected 2.
    db.Run(
        "INSERT INTO Patient_Data..tbPatient (IDNum, DcrDate) VALUES ('1', '2024-03-15 08:00'), "
        "('2', '2024-03-15 23:00'), ('3', '2024-03-16 00:00')");
    // Two accounts of one admission, so the count of receivables is 2 and not the number of
    // admissions.
    db.Run("INSERT INTO tbVelkReceivable (IDNum, HospNum, AccountNum) VALUES ('123', 'H1', 'P'), ('123', 'H1', 'C')");
    // The lambdas below hold this object by reference, so it has to be declared before them and
    // stay alive through the loop.
    clsRetrieveCountProcedures counts;
    // The result type is double, as that is what the calls are compared in. The figures are small
    // whole numbers, which a double holds exactly.
    struct Case {
        const char* name;
        std::function<double()> call;
        double expected;
    };
    // The hospital number is trimmed and upper-cased, so " h1 " finds H1. In the last two cases
    // the admission is the same and only the person differs: both numbers have to match, and the
    // wrong person gives 0.
    const Case cases[] = {
        {"three pending requests", [&] { return counts.Pending_Request("123"); }, 3},
        {"no pending request", [&] { return counts.Pending_Request("999"); }, 0},
        {"a second master row", [&] { return counts.Hospital_Number(" h1 "); }, 1},
        {"no second master row", [&] { return counts.Hospital_Number("h2"); }, 0},
        {"discharges of the day", [&] { return counts.Billing_Discharges_For_The_Day("3/15/2024"); }, 2},
        {"receivables of an admission", [&] { return counts.Receivable("h1", "123"); }, 2},
        {"receivables of another person's admission", [&] { return counts.Receivable("h2", "123"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
        // The counts work on gRsWrite, whereas the text members of the searches use gRsRead, so
        // this is the one that has to be closed here.
        EXPECT_FALSE(gRsWrite->IsOpen());
    }
}

// Covers the two found flags, the names of the revenue centres and the locking answer. The mode
// number sent with an exam query is checked in the statement table, where US gives 4, CS 14, CC 20
// and FS 10, and an unknown or blank code gives 11.
TEST_F(ReceivablesTest, RevenueCentreNamesAndExamLocking) {
    clsTransactionValidations validations;
    // Both flags start as false. Setting one must leave the other alone, which is why the second
    // is read again afterwards.
    EXPECT_FALSE(validations.ActiveItemsFound());
    EXPECT_FALSE(validations.ItemsFound());
    validations.SetActiveItemsFound(true);
    EXPECT_TRUE(validations.ActiveItemsFound());
    EXPECT_FALSE(validations.ItemsFound());

    // The code is trimmed and upper-cased before it is looked up, so " xr " and "lb" are found. A
    // code without a name, like EL, and a blank one both give an empty text instead of an error.
    const std::pair<const char*, const char*> names[] = {
        {" xr ", "XRAY DEPARTMENT"},
        {"lb", "LABORATORY DEPARTMENT"},
        {"AU", "AUDIOMETRY DEPARTMENT"},
        {"EL", ""},
        {"", ""},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(validations.ReturnRevenueCenterName(code).toStdString(), name);

    // The Fixed column decides the lock. The 'y ' of US has a small letter and a blank at the end
    // and must still count as yes, while 'N' and NULL both mean not locked.
    db.Run(
        "INSERT INTO tbBillExamStatus (RevenueID, ItemID, Fixed) VALUES ('US', '123', 'y '), ('XR', '1', 'N'), "
        "('CT', '1', NULL), ('LB', '1', 'Y')");
    // The last entry asks for an item that has no row, which reads as not locked. The item is
    // trimmed like the code, so " 1 " finds the row of LB.
    const std::tuple<const char*, const char*, bool> locks[] = {
        {"us", "123", true}, {"xr", "1", false}, {"ct", "1", false}, {"LB", " 1 ", true}, {"US", "999", false}};
    for (const auto& [revenue, item, locked] : locks) {
        // The first part is made a std::string because two plain character pointers cannot be
        // joined with a plus sign.
        SCOPED_TRACE(std::string(revenue) + "/" + item);
        EXPECT_EQ(validations.ReturnExamLocking(revenue, item), locked);
        // The answer is a plain bool, so the member has to close gRsRead itself, also when no row
        // was found.
        EXPECT_FALSE(gRsRead->IsOpen());
    }
}

}  // namespace
