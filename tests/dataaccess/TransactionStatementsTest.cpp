// The statement lines, bill footers and bill totals, and the patient transactions and
// charges: the exact text of each member, run on the embedded server, what the value members
// read back, and a charge line posted, found, counted and removed again.
#include "DataAccessTestSupport.h"
#include "dataaccess/clsDeleteProcedures.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsRetrieveCountProcedures.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsUpdateProcedures.h"

using namespace ar;
using namespace ar::test;

namespace {

#define TEN "0123456789"
#define EIGHTY TEN TEN TEN TEN TEN TEN TEN TEN

template <class Members>
void billFooter(Members& members, const QString& admission) {
    members.Bill_Footer(admission, EIGHTY "cut off", " Thank you ", "", "", "", "", "", " abx ", "u2", "", "", "", "",
                        "");
}

const char* const kFooterArguments = "'" EIGHTY "', ' Thank you ', '', '', '', '', '', 'ABX', 'U2', '', '', '', '', ''";

std::string footer(const char* procedure, const char* admission) {
    return std::string(procedure) + " '" + admission + "', " + kFooterArguments;
}

const std::string kInpatientFooter = footer("Billing..sp_billing_insert_inpatient_bill_footer_new", "123456");
const std::string kOutpatientFooterUpdate = footer("Billing..sp_billing_update_outpatient_bill_footer_new", "T1234");
const std::string kInpatientFooterUpdate = footer("Billing..sp_billing_update_inpatient_bill_footer_new", "");

const StatementCase kTransactions[] = {
    // Statement lines, bill footers and the bill totals.
    {"statement line", [] { gInsertProcedures->SOA_Line("TOTAL DUE", 3, "abx"); },
     "Billing..sp_billing_soa_add_line 'TOTAL DUE', 3, 'abx'"},
    {"statement line, apostrophe as backtick, user as given",
     [] { gInsertProcedures->SOA_Line(" patient's share ", -1, " abx "); },
     "Billing..sp_billing_soa_add_line ' patient`s share ', -1, ' abx '"},
    {"statement lines cleared, user as given", [] { gDeleteProcedures->SOA_Lines("abx"); },
     "Billing..sp_billing_soa_delete_lines 'abx'"},
    {"footer search, code form", [] { gSearchProcedures->Bill_Footer("T1234"); },
     "Billing..sp_billing_search_outpatient_bill_footer 'T1234'"},
    {"footer search, digit and B", [] { gSearchProcedures->Bill_Footer("1234B"); },
     "Billing..sp_billing_search_outpatient_bill_footer '1234B'"},
    {"footer search, lower-case code form is sent and searched as an out-patient",
     [] { gSearchProcedures->Bill_Footer(" t123 "); }, "Billing..sp_billing_search_outpatient_bill_footer 'T123'"},
    {"footer search, numeric", [] { gSearchProcedures->Bill_Footer(" 123456 "); },
     "Billing..sp_billing_search_inpatient_bill_footer '123456'"},
    {"footer search, blank", [] { gSearchProcedures->Bill_Footer(""); },
     "Billing..sp_billing_search_inpatient_bill_footer ''"},
    {"footer insert, lines cut at 80 and kept as typed", [] { billFooter(*gInsertProcedures, "123456"); },
     kInpatientFooter.c_str()},
    {"footer update, out-patient", [] { billFooter(*gUpdateProcedures, "T1234"); }, kOutpatientFooterUpdate.c_str()},
    {"footer update, blank admission", [] { billFooter(*gUpdateProcedures, "  "); }, kInpatientFooterUpdate.c_str()},
    {"bill totals, amounts and plain numbers in their places",
     [] {
         gInsertProcedures->Inpatient_Total_Bill_To_Table(" 123456 ", "dela cruz, juan", "r101", "Dr. Santos", Money("500"),
                                                          Money("12.5"), "personal", Money("100"), Money("0"), "st1", Money("250"), "rem", "3/15/2024",
                                                          "h1", "abx");
     },
     "Billing..sp_Billing_Update_Inpatient_Total_Bill '123456', 'DELA CRUZ, JUAN', 'R101', 'Dr. Santos', '500.00',  "
     "12.5, 'PERSONAL',  100, 0, 'ST1', '250.00', 'REM', '03/15/2024', 'H1', 'ABX'"},
    {"bill totals emptied", [] { gDeleteProcedures->Inpatient_Total_Bill_Table(); },
     "delete billing..tbbillinpatienttotalbill"},
    {"professional total sends nothing", [] { gUpdateProcedures->Total_Professional("123"); }, ""},
    {"Medicare total sends nothing", [] { gUpdateProcedures->Total_Medicare("123"); }, ""},

    // Transaction searches.
    {"Medicare underpayment, search type as given",
     [] { gSearchProcedures->Medicare_UnderPayment_Total(" 123 ", " All "); },
     "Billing..sp_velk_compute_medicare_underpayment '123', ' All '"},
    {"statement lines, sort 1, out-patient", [] { gSearchProcedures->Transactions_For_SOA("T123", "", 1); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority 'T123',2"},
    {"statement lines, sort 1, in-patient without a visit",
     [] { gSearchProcedures->Transactions_For_SOA("123", "", 1); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority '123',1"},
    {"statement lines, sort 5, out-patient", [] { gSearchProcedures->Transactions_For_SOA("t123", "", 5); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority 'T123',4"},
    {"statement lines, sort 5, in-patient", [] { gSearchProcedures->Transactions_For_SOA("123", "", 5); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority '123',3"},
    {"statement lines, sort 4, revenue centre second",
     [] { gSearchProcedures->Transactions_For_SOA("123", " lb ", 4); },
     "Billing..sp_Search_For_Patient_Transactions_Specific_Department '123','LB',1"},
    {"statement lines, sort 4, out-patient", [] { gSearchProcedures->Transactions_For_SOA("T123", "lb", 4); },
     "Billing..sp_Search_For_Patient_Transactions_Specific_Department 'T123','LB',2"},
    {"statement lines, sort 2 runs nothing", [] { gSearchProcedures->Transactions_For_SOA("123", "lb", 2); }, ""},
    {"doctors' lines", [] { gSearchProcedures->Doctor_Transactions(" 123 "); },
     "Billing..sp_Velk_Search_Doctor_Transactions '123'"},
    {"charges by encoder, -1", [] { gSearchProcedures->Charges_Under_Encoder(" 123 ", " Encoder1 ", -1); },
     "Billing..sp_Velk_List_All_Charges_Under_Encoder '123', ' Encoder1 '"},
    {"charges by encoder, 0", [] { gSearchProcedures->Charges_Under_Encoder("123", "enc", 0); },
     "Billing..sp_Velk_List_All_Charges_Under_Encoder_All '123', 'enc'"},
    {"charges by encoder, 1 runs nothing", [] { gSearchProcedures->Charges_Under_Encoder("123", "enc", 1); }, ""},
    {"charges by reference number, 0", [] { gSearchProcedures->Charges_Under_Reference_Number("123", "cs-1", 0); },
     "Billing..sp_Velk_List_All_Charges_Under_Reference_Number_All '123', 'cs-1'"},
    {"charges by reference number, -1", [] { gSearchProcedures->Charges_Under_Reference_Number("123", "cs-1", -1); },
     "Billing..sp_Velk_List_All_Charges_Under_Reference_Number '123', 'cs-1'"},
    {"charges by day", [] { gSearchProcedures->Charges_Under_Transaction_Date("123", "2024-03-15", -1); },
     "Billing..sp_Velk_List_All_Charges_Under_Transaction_Date '123', '03/15/2024'"},
    {"charges by day, all", [] { gSearchProcedures->Charges_Under_Transaction_Date("123", "3/15/2024", 0); },
     "Billing..sp_Velk_List_All_Charges_Under_Transaction_Date_All '123', '03/15/2024'"},
    {"charges by revenue centre, -1 sends the admission alone",
     [] { gSearchProcedures->Charges_Under_Revenue_Center(" 123 ", "lb", -1); },
     "Billing..sp_Velk_List_All_Charges_Revenue_Center '123'"},
    {"charges by revenue centre, 100", [] { gSearchProcedures->Charges_Under_Revenue_Center("123", " lb ", 100); },
     "Billing..sp_Velk_List_All_Charges_Under_Revenue_Center '123', 'LB'"},
    {"charges by revenue centre, 0", [] { gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 0); },
     "Billing..sp_Velk_List_All_Charges_Under_Revenue_Center_All '123', 'LB'"},
    {"charges by revenue centre, 2", [] { gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 2); },
     "Billing..sp_Velk_List_All_Charges_Under_Revenue_Center_Credit '123', 'LB'"},
    {"charges by revenue centre, 4", [] { gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 4); },
     "Billing..sp_Velk_List_All_Charges_Under_Revenue_Center_ProfFee '123', 'LB'"},
    {"charges by revenue centre, 5 runs nothing",
     [] { gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 5); }, ""},
    {"minimum data, t123 as passed is an in-patient number",
     [] { gSearchProcedures->Transactions_Minimum_Data("t123"); },
     "Billing..sp_transactions_with_doctor_related_entries 't123',1"},
    {"minimum data, out-patient", [] { gSearchProcedures->Transactions_Minimum_Data("T123"); },
     "Billing..sp_transactions_with_doctor_related_entries 'T123',2"},
    {"one department, lower-case code form sent and treated as out-patient",
     [] { gSearchProcedures->Transactions_Specific_Department("t123", " lb "); },
     "Billing..sp_Search_For_Patient_Transactions_Specific_Department 'T123','LB',2"},
    {"one department, in-patient without a visit",
     [] { gSearchProcedures->Transactions_Specific_Department("123", "lb"); },
     "Billing..sp_Search_For_Patient_Transactions_Specific_Department '123','LB',1"},
    {"lines of a reference number", [] { gSearchProcedures->Transaction_Given_Reference_Number(" cs-1 "); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Specific_RefNum 'CS-1'"},
    {"duplicate department posting", [] { gSearchProcedures->Duplicate_Department_Posting("t123", "cs-1", "lb"); },
     "Billing..sp_Search_For_Duplicate_Deparment_Posting_In_Billing_Tables 'T123','CS-1','LB',2"},
    {"duplicate department posting, in-patient",
     [] { gSearchProcedures->Duplicate_Department_Posting("123", "cs-1", "lb"); },
     "Billing..sp_Search_For_Duplicate_Deparment_Posting_In_Billing_Tables '123','CS-1','LB',1"},
    {"revenue centre item", [] { gSearchProcedures->Revenue_Center_Items("lb", " i1 ", 2); },
     "Billing..sp_display_revenue_center_item 'LB','I1', 2"},
    {"by department, t123 is an out-patient", [] { gSearchProcedures->Transactions_Order_By_Department("t123"); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Order_By_Department 'T123',2"},
    {"by department, in-patient", [] { gSearchProcedures->Transactions_Order_By_Department("123"); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Order_By_Department '123',1"},
    {"exam status", [] { gSearchProcedures->Item_Status("lb", "i1", 1); },
     "Billing..sp_billing_see_exam_status 'LB','I1',1"},
    {"pending requests", [] { gSearchProcedures->Pending_Request(" 123 "); },
     "Billing..sp_billing_searchpendingrequests_screen_only '123'"},
    {"room-and-board log of a day", [] { gSearchProcedures->Room_And_Board_Logs("3/15/2024"); },
     "select * from billing..tbbillautoroomlog where lastlog = '03/15/2024'"},
    {"in-patients without room charge",
     [] { gSearchProcedures->Patients_With_No_Room_Accomodation_Charges("3/15/2024"); },
     "Billing..sp_Billing_Find_No_Room_and_Board '03/15/2024'"},
    {"varying sort without a visit", [] { gSearchProcedures->Transactions_Varying_Sort(" 123 ", 2); },
     "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables '123',2"},

    // Posting.
    {"Medicare payment, two decimals", [] { gInsertProcedures->Medicare_Payment(" 123 ", Money("150"), " cs-1 "); },
     "Billing..sp_Billing_Insert_Medicare_Payment '123', '150.00', 'CS-1'"},
    {"charge line, in-patient",
     [] { gInsertProcedures->Patient_Transaction("123", "cs-1", "lb", "i1", 2, Money("150"), "d", " r101 ", "abx"); },
     "Billing..sp_Billing_Post_Charges '123', 'CS-1' , 'LB','I1', 2, '150','D', 'R101','ABX'"},
    {"charge line, in-patient, amount with a fraction",
     [] { gInsertProcedures->Patient_Transaction("123", "cs-1", "lb", "i1", 1, Money("150.5"), "d", "r101", "abx"); },
     "Billing..sp_Billing_Post_Charges '123', 'CS-1' , 'LB','I1', 1, '150.5','D', 'R101','ABX'"},
    {"charge line, out-patient: no room, amount bare, side and user as given",
     [] { gInsertProcedures->Patient_Transaction("T123", "cs-1", "lb", "i1", 2, Money("150"), "d", "r101", "abx"); },
     "Billing..sp_Billing_Post_Outpatient_Charges 'T123', 'CS-1','LB', 'I1', 2, 150, 'd', 'abx'"},
    {"dated charge line, out-patient: side and user upper-cased",
     [] {
         gInsertProcedures->Patient_Transaction_Specific_Date("t123", "cs-1", "lb", "i1", 2, Money("150"), "d", "r101", "abx",
                                                              "3/15/2024");
     },
     "Billing..sp_Billing_Post_Outpatient_Charges_Specific_Date 'T123', 'CS-1','LB', 'I1', 2, 150, 'D', 'ABX', "
     "'03/15/2024'"},
    {"dated charge line, in-patient",
     [] {
         gInsertProcedures->Patient_Transaction_Specific_Date("123", "cs-1", "lb", "i1", 2, Money("150"), "d", "r101", "abx",
                                                              "3/15/2024");
     },
     "Billing..sp_Billing_Post_Charges_Specific_Date '123', 'CS-1' , 'LB','I1', 2, '150','D', 'R101','ABX', "
     "'03/15/2024'"},
    {"stockcard line is the in-patient line, also for an out-patient",
     [] {
         gInsertProcedures->Patient_Transaction_To_Stockcard("T123", "cs-1", "ph", "i1", 2, Money("150"), "d", "r101", "abx");
     },
     "Billing..sp_Billing_Post_Charges_To_Stockcard 'T123', 'CS-1' , 'PH','I1', 2, '150','D', 'R101','ABX'"},
    {"room and board, amount plain, number and user as given",
     [] { gInsertProcedures->Room_And_Board("123", "abx", Money("150"), " r101 ", "3/15/2024"); },
     "Billing..sp_Billing_Post_Room_And_Board_Auto '123', 'abx', 150, 'R101', '03/15/2024'"},
    {"room-charging log, date text trimmed only", [] { gInsertProcedures->Room_Charging_Log(" 3/15/2024 "); },
     "insert into billing..tbbillautoroomlog(lastlog) values ('3/15/2024')"},
    {"within-confinement details, table type trimmed",
     [] {
         gInsertProcedures->Within_Confinement_Transactions_At_Receivable_Details("123", "personal", "h1", "3/15/2024",
                                                                                  " Final ");
     },
     "Billing..sp_Velk_Save_Within_Confinement_Transactions_At_Receivable_Details '123', 'PERSONAL', 'H1', "
     "'03/15/2024', 'Final'"},
    {"late details, table type as given",
     [] {
         gInsertProcedures->Late_Transactions_At_Receivable_Details("123", "personal", "h1", "3/15/2024", " Final ");
     },
     "Billing..sp_Velk_Save_Late_Transactions_At_Receivable_Details '123', 'PERSONAL', 'H1', '03/15/2024', ' Final '"},

    // Removing a charge line.
    {"charge line removed, in-patient",
     [] { gDeleteProcedures->Doctor_Transaction("123", "md", "dr1", "3/15/2024", "", Money("100"), "abx"); },
     "delete billing..tbbilldailybill where idnum = '123' and revenueid = 'MD' and itemid = 'DR1' and "
     "convert(datetime,transdate,105) between '03/15/2024' and '03/15/2024' +  ' 23:59:59' and "
     "ltrim(rtrim(isnull(refnum,''))) = '' and amount = 100.00 and userid = 'ABX'"},
    {"charge line removed, t123 from the out-patient lines",
     [] { gDeleteProcedures->Doctor_Transaction("t123", "md", "dr1", "3/15/2024", "cs-1", Money("-0.5"), "abx"); },
     "delete billing..tbbillopdailyout where idnum = 'T123' and revenueid = 'MD' and itemid = 'DR1' and "
     "convert(datetime,transdate,105) between '03/15/2024' and '03/15/2024' +  ' 23:59:59' and "
     "ltrim(rtrim(isnull(refnum,''))) = 'CS-1' and amount = -0.50 and userid = 'ABX'"},
    {"charge line of money's top figure removed by its every digit",
     [] { gDeleteProcedures->Doctor_Transaction("123", "md", "dr1", "3/15/2024", "", Money("922,337,203,685,477.58"), "abx"); },
     "delete billing..tbbilldailybill where idnum = '123' and revenueid = 'MD' and itemid = 'DR1' and "
     "convert(datetime,transdate,105) between '03/15/2024' and '03/15/2024' +  ' 23:59:59' and "
     "ltrim(rtrim(isnull(refnum,''))) = '' and amount = 922337203685477.58 and userid = 'ABX'"},
};

INSTANTIATE_TEST_SUITE_P(Transactions, StatementTexts, ::testing::ValuesIn(kTransactions), statementCaseName);

class TransactionsTest : public DataAccessTest {
protected:
    void consolidate(const QString& visit, const QString& admission) {
        db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmNum) VALUES ('" + visit + "', 'H1', '" +
               admission + "')");
    }
};

TEST_F(TransactionsTest, AnInpatientWithAConsolidatedVisitTakesTheConsolidatedForms) {
    consolidate("T555", "123");
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* sent;
        bool asksForVisit = true;
    };
    const Case cases[] = {
        {"statement lines, sort 1", [] { gSearchProcedures->Transactions_For_SOA(" 123 ", "", 1); },
         "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Detailed_Consolidated ' 123 ','T555'"},
        {"statement lines, sort 5", [] { gSearchProcedures->Transactions_For_SOA("123", "", 5); },
         "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Detailed_Consolidated '123','T555'"},
        {"statement lines, sort 4 asks for no visit", [] { gSearchProcedures->Transactions_For_SOA("123", "lb", 4); },
         "Billing..sp_Search_For_Patient_Transactions_Specific_Department '123','LB',1", false},
        {"minimum data", [] { gSearchProcedures->Transactions_Minimum_Data("123"); },
         "Billing..sp_Transactions_With_Doctor_Related_Entries_Consolidated '123', 'T555'"},
        {"one department sends mode 3, not the visit",
         [] { gSearchProcedures->Transactions_Specific_Department("123", "lb"); },
         "Billing..sp_Search_For_Patient_Transactions_Specific_Department '123','LB',3"},
        {"varying sort", [] { gSearchProcedures->Transactions_Varying_Sort("123", 1); },
         "Billing..sp_Search_For_Patient_Transactions_In_Billing_Tables_Varying_Sort_Consolidated '123', 'T555',1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier reader's open rows do no harm where the visit is asked for: that closes them.
        if (c.asksForVisit) gSearchProcedures->Doctor_Transactions("999");
        db.ClearLog();
        EXPECT_NO_THROW(c.call());
        EXPECT_EQ(lastStatement().toStdString(), c.sent);
        if (gRsRead->IsOpen()) gRsRead->Close();
    }
}

TEST_F(TransactionsTest, ABranchThatMatchesNoCaseAnswersTheReadRecordsetClosed) {
    db.Run("INSERT INTO tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('123', 'LB', 10)");
    const std::function<SharedRecordsetPtr()> calls[] = {
        [] { return gSearchProcedures->Transactions_For_SOA("123", "", 2); },
        [] { return gSearchProcedures->Charges_Under_Encoder("123", "x", 1); },
        [] { return gSearchProcedures->Charges_Under_Reference_Number("123", "x", 2); },
        [] { return gSearchProcedures->Charges_Under_Transaction_Date("123", "3/15/2024", -2); },
        [] { return gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 5); },
    };
    for (const auto& call : calls) {
        // A careless reader left an earlier search's rows open.
        SharedRecordsetPtr earlier = gSearchProcedures->Charges_Under_Revenue_Center("123", "lb", 100);
        ASSERT_EQ(earlier->RecordCount(), 1);
        SharedRecordsetPtr rs = call();
        EXPECT_EQ(rs.get(), gRsRead.Object().get());
        EXPECT_FALSE(rs->IsOpen());
    }
}

TEST_F(TransactionsTest, TheMedicareUnderpaymentIsRoundedAndReadsZeroForNoneOrNull) {
    struct Case {
        const char* amount;  // the Medicare line's amount; nullptr for no line
        const char* expected;
    };
    const Case cases[] = {{nullptr, "0"}, {"12.346", "12.35"}, {"NULL", "0"}, {"-3.004", "-3"},
                          {"-12345678901234.56", "-12345678901234.56"}, {"922337203685477.58", "922337203685477.58"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount ? c.amount : "no line");
        db.Run("DELETE FROM tbBillDailyBill");
        if (c.amount)
            db.Run(QString("INSERT INTO tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('123', 'MC', %1)")
                       .arg(c.amount));
        EXPECT_EQ(gSearchProcedures->Medicare_UnderPayment_Total("123", "1"), Currency::parse(c.expected));
        EXPECT_FALSE(gRsRead->IsOpen());
    }
}

TEST_F(TransactionsTest, APostedLineIsFoundCountedAsADuplicateAndRemoved) {
    gInsertProcedures->Patient_Transaction_Specific_Date("123", "cs-1", "lb", "i1", 1, Money("150"), "d", "r101", "abx",
                                                         "3/15/2024");
    gInsertProcedures->Patient_Transaction_Specific_Date("123", "cs-1", "lb", "i1", 1, Money("75"), "d", "r101", "abx",
                                                         "3/15/2024");
    gInsertProcedures->Patient_Transaction_Specific_Date("T123", "cs-2", "lb", "i1", 1, Money("150"), "d", "", "abx",
                                                         "3/15/2024");

    SharedRecordsetPtr rs = gSearchProcedures->Transaction_Given_Reference_Number("cs-1");
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Text("IDNum"), "123");
    EXPECT_EQ(rs->Text("RoomID"), "R101");
    rs->Close();
    clsRetrieveCountProcedures counts;
    EXPECT_EQ(counts.Duplicate_Exam_Posting_In_Billing_Tables("123", "cs-1", "lb", "I1"), 2);
    EXPECT_EQ(counts.Duplicate_Revenue_Center_Posting_In_Billing_Tables("t123", "lb"), 1);
    EXPECT_FALSE(gRsWrite->IsOpen());

    // Another day, amount or user matches nothing.
    gDeleteProcedures->Doctor_Transaction("123", "lb", "i1", "3/16/2024", "cs-1", Money("150"), "abx");
    gDeleteProcedures->Doctor_Transaction("123", "lb", "i1", "3/15/2024", "cs-1", Money("150.01"), "abx");
    gDeleteProcedures->Doctor_Transaction("123", "lb", "i1", "3/15/2024", "cs-1", Money("150"), "other");
    EXPECT_EQ(counts.Duplicate_Exam_Posting_In_Billing_Tables("123", "cs-1", "lb", "I1"), 2);
    // The line of the day, to its last second, goes; the other amount stays.
    gDeleteProcedures->Doctor_Transaction("123", "lb", "i1", "03/15/2024", "cs-1", Money("150"), "abx");
    EXPECT_EQ(counts.Duplicate_Exam_Posting_In_Billing_Tables("123", "cs-1", "lb", "I1"), 1);
    EXPECT_EQ(first(gSearchProcedures->Transaction_Given_Reference_Number("cs-1"), "Amount").toDouble(), 75);
    // A lower-case visit number removes the out-patient line.
    gDeleteProcedures->Doctor_Transaction("t123", "lb", "i1", "3/15/2024", "cs-2", Money("150"), "abx");
    EXPECT_EQ(db.Count("tbBillOPDailyOut"), 0);
}

// Without a reference every line of the day without one goes, null or blank alike.
TEST_F(TransactionsTest, AnEmptyReferenceRemovesEveryLineOfTheDayWithoutOne) {
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr) VALUES ('123', NULL, 'MD', 'DR1', 1, 100, '03/15/2024 08:00', 'ABX', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr) VALUES ('123', NULL, 'MD', 'DR1', 1, 100, '03/15/2024 14:30', 'ABX', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr) VALUES ('123', '  ', 'MD', 'DR1', 1, 100, '03/15/2024 23:59:59', 'ABX', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr) VALUES ('123', 'CS-9', 'MD', 'DR1', 1, 100, '03/15/2024 09:00', 'ABX', 'D');
)");
    gDeleteProcedures->Doctor_Transaction("123", "md", "dr1", "3/15/2024", "", Money("100"), "abx");
    EXPECT_EQ(db.Count("tbBillDailyBill"), 1);
    EXPECT_EQ(db.Scalar("SELECT RefNum FROM tbBillDailyBill").toString(), "CS-9");
}

TEST_F(TransactionsTest, StatementLinesFootersAndTotalsReachTheirTables) {
    gInsertProcedures->SOA_Line("PATIENT'S SHARE", 1, "abx");
    gInsertProcedures->SOA_Line("TOTAL", 2, "xyz");
    gDeleteProcedures->SOA_Lines("xyz");  // another user's lines stay
    EXPECT_EQ(db.Scalar("SELECT SOALine FROM tbBillSOALine WHERE UserID = 'abx'").toString(), "PATIENT`S SHARE");

    billFooter(*gInsertProcedures, "t123");
    EXPECT_EQ(first(gSearchProcedures->Bill_Footer("T123"), "Footer1"), EIGHTY);
    EXPECT_EQ(first(gSearchProcedures->Bill_Footer("123"), "Footer1"), "(none)");
    gUpdateProcedures->Bill_Footer("t123", "new", "", "", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_EQ(first(gSearchProcedures->Bill_Footer("t123"), "Footer1"), "new");

    gInsertProcedures->Inpatient_Total_Bill_To_Table("1", "a", "r", "d", Money("500"), Money("12.5"), "p", Money("100"), Money("0"), "s", Money("250"), "", "", "h",
                                                     "u1");
    gInsertProcedures->Inpatient_Total_Bill_To_Table("2", "b", "r", "d", Money("0"), Money("0"), "p", Money("0"), Money("0"), "s", Money("0"), "", "", "h", "u2");
    EXPECT_EQ(db.Scalar("SELECT Balance FROM tbBillInpatientTotalBill WHERE IDNum = '1'").toDouble(), 12.5);
    gDeleteProcedures->Inpatient_Total_Bill_Table();
    EXPECT_EQ(db.Count("tbBillInpatientTotalBill"), 0);
}

}  // namespace
