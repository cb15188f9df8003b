// The collection letters, the promissory notes, mortgages, endorsements and refund vouchers:
// the exact text of each member, run on the embedded server, and the round trips of a letter,
// an endorsement and the document counters.
#include "DataAccessTestSupport.h"
#include "dataaccess/clsDeleteProcedures.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsUpdateProcedures.h"
#include "platform/vb/Vb.h"

using namespace ar;
using namespace ar::test;

namespace {

// The insert and update twins take the same record.
template <class Members>
void promissoryNote(Members& members) {
    members.Promissory_Note("ar", "adm", "12.5", "appr", "bill", "coll", "comaker", "ca1", "ca2", "ctel", "dr1", "dr2",
                            "dr3", "dr4", "dr5", "dr6", "dr7", "dr8", "12.5", "", "", "", "", "", "", "", "2024-01-31",
                            "1000", " a17 ", "1/2/2024", "rem", "resp", "ra1", "ra2", "rtel", "monthly", "1012.5");
}

template <class Members>
void mortgage(Members& members) {
    members.Mortgage(" a17 ", "mort", "ad1", "ad2", "site", "tax", Money("250000"), 12, "n", "s", "e", "w", "kind", "area",
                     "3/5/2024", "ct1", "in1", "1/5/2024", "ct2", "in2", "1/6/2024", "wit", "3/6/2024", "title", "case",
                     "cad", " abc ", "", "", "", "", "", "", "", "", "", "", "", "", "", "", " abc ", "end");
}

template <class Members>
void thirdNotice(Members& members) {
    members.Third_Notice(" a1 ", "ad1", "ad2", "conf", "d1", "d2", "d3", "d4", "d5", "12.5", "100", "0", "5", "7",
                         "20000", "3/1/2024", "150.456", "3/31/2024", "3/1/2024", QVariant(QDate(2024, 4, 1)),
                         " April 1, 2024", " juan cruz ");
}

template <class Members>
void secondNotice(Members& members) {
    members.Second_Notice("a1", " a1 ", " a2 ", " 1000 ", "asof", "conf", "range", "due", "int", "notice", "out",
                          "outasof", "pat", "payee", "tot", " totasof ");
}

const StatementCase kDocuments[] = {
    // Letters and notices: searches by the admission (or hospital) number.
    {"demand letter search", [] { gSearchProcedures->Demand_Letter(" a12345 "); },
     "Billing..sp_velk_search_demand_letter 'A12345'"},
    {"auction letter search, empty key", [] { gSearchProcedures->Auction_Letter(""); },
     "Billing..sp_velk_search_auction_letter ''"},
    {"third notice search", [] { gSearchProcedures->Third_Notice("t1"); },
     "Billing..sp_Velk_Search_ProNote_Third_Notice 'T1'"},
    {"second notice search", [] { gSearchProcedures->Second_Notice("t1"); },
     "Billing..sp_velk_search_pronote_second_notice 'T1'"},
    {"first notice search", [] { gSearchProcedures->First_Notice("t1"); },
     "Billing..sp_velk_search_pronote_first_notice 'T1'"},
    {"absconded letter search", [] { gSearchProcedures->Absconded_Letter("t1"); },
     "Billing..sp_velk_search_Absconded_letter 'T1'"},
    {"barangay captain search", [] { gSearchProcedures->Barangay_Captain(" 100001 "); },
     "Billing..sp_Velk_Search_Barangay_Captain '100001'"},
    // Letters and notices: inserts and their update twins.
    {"absconded letter insert",
     [] {
         gInsertProcedures->Absconded_Letter(" a123 ", "ANA B. LOPEZ", "12 MAIN ST.", "RIVERSIDE", "2024-03-05", 15);
     },
     "Billing..sp_velk_insert_absconded_letter 'A123', 'ANA B. LOPEZ', '12 MAIN ST.', 'RIVERSIDE', '03/05/2024', '15'"},
    {"absconded letter update, no issue date",
     [] { gUpdateProcedures->Absconded_Letter(" a123 ", "ANA B. LOPEZ", "12 MAIN ST.", "RIVERSIDE", 15); },
     "Billing..sp_velk_update_absconded_letter 'A123', 'ANA B. LOPEZ', '12 MAIN ST.', 'RIVERSIDE', '15'"},
    {"auction letter insert, time of day",
     [] { gInsertProcedures->Auction_Letter("a1", " Payee ", "Addr 1", "Addr 2", "3/5/2024", "2:30 PM", "3/1/2024"); },
     "Billing..sp_velk_insert_Auction_Letter 'A1', ' Payee ', 'Addr 1', 'Addr 2', '03/05/2024', '14:30:00', "
     "'03/01/2024'"},
    {"auction letter update",
     [] { gUpdateProcedures->Auction_Letter("a1", "Payee", "Addr 1", "Addr 2", "3/5/2024", "09:05"); },
     "Billing..sp_velk_update_Auction_Letter 'A1', 'Payee', 'Addr 1', 'Addr 2', '03/05/2024', '09:05:00'"},
    {"first notice, admission third and amount bare",
     [] {
         gInsertProcedures->First_Notice(" addr1 ", "addr2", "a1", " 1500.5 ", "conf", " due ", " notice ", " Pat ",
                                         " Payee ", " settle ");
     },
     "Billing..sp_velk_insert_pronote_first_notice 'ADDR1', 'ADDR2', 'A1', 1500.5, 'CONF', 'due', 'notice', 'Pat', "
     "'Payee', ' settle '"},
    {"first notice, an amount that is no number is refused",
     [] { gUpdateProcedures->First_Notice("a", "b", "a1", "1500; x", "c", "d", "e", "f", "g", "h"); },
     "Billing..sp_velk_update_pronote_first_notice 'A', 'B', 'A1', '1500; x', 'C', 'd', 'e', 'f', 'g', 'h'", true},
    {"second notice insert", [] { secondNotice(*gInsertProcedures); },
     "Billing..sp_velk_insert_pronote_second_notice 'A1', 'a1', 'a2', 1000, 'asof', 'conf', 'range', 'due', 'int', "
     "'notice', 'out', 'outasof', 'PAT', 'PAYEE', 'tot',  'totasof'"},
    {"second notice update, database in capitals", [] { secondNotice(*gUpdateProcedures); },
     "BILLING..sp_velk_update_pronote_second_notice 'A1', 'a1', 'a2', 1000, 'asof', 'conf', 'range', 'due', 'int', "
     "'notice', 'out', 'outasof', 'PAT', 'PAYEE', 'tot',  'totasof'"},
    {"third notice insert, two blanks before the doctors", [] { thirdNotice(*gInsertProcedures); },
     "Billing..sp_Velk_Insert_ProNote_Third_Notice 'A1', 'ad1', 'ad2', 'conf',  'd1', 'd2', 'd3', 'd4', 'd5', "
     "'12.50', '100.00', '0.00', '5.00', '7.00', '20000.00', '03/01/2024', '150.46', '03/31/2024', '03/01/2024', "
     "'04/01/2024', ' April 1, 2024', 'JUAN CRUZ'"},
    {"third notice update", [] { thirdNotice(*gUpdateProcedures); },
     "Billing..sp_Velk_Update_ProNote_Third_Notice 'A1', 'ad1', 'ad2', 'conf',  'd1', 'd2', 'd3', 'd4', 'd5', "
     "'12.50', '100.00', '0.00', '5.00', '7.00', '20000.00', '03/01/2024', '150.46', '03/31/2024', '03/01/2024', "
     "'04/01/2024', ' April 1, 2024', 'JUAN CRUZ'"},
    {"demand letter insert, apostrophe kept in its value",
     [] { gInsertProcedures->Demand_Letter("a1", "O'NEIL", " 12 Main ", "Town"); },
     "Billing..sp_velk_insert_demand_letter 'A1', 'O''NEIL', ' 12 Main ', 'Town'"},
    {"demand letter update", [] { gUpdateProcedures->Demand_Letter("a1", "P", "A", "B"); },
     "Billing..sp_velk_update_demand_letter 'A1', 'P', 'A', 'B'"},
    {"Dorvel demand letter insert", [] { gInsertProcedures->Demand_Letter_Dorvel("a1", "P", "A", "B", "3/5/2024"); },
     "Billing..sp_velk_insert_demand_letter_dorvel 'A1', 'P', 'A', 'B', '03/05/2024'"},
    {"Dorvel demand letter update", [] { gUpdateProcedures->Demand_Letter_Dorvel("a1", "P", "A", "B"); },
     "Billing..sp_velk_update_demand_letter_Dorvel 'A1', 'P', 'A', 'B'"},
    {"barangay captain insert", [] { gInsertProcedures->Barangay_Captain(" 100001 ", " jose rizal "); },
     "Billing..sp_Velk_Insert_Barangay_Captain '100001', 'JOSE RIZAL'"},
    {"barangay captain update", [] { gUpdateProcedures->Barangay_Captain("100001", "andres"); },
     "Billing..sp_Velk_Update_Barangay_Captain '100001', 'ANDRES'"},
    // Promissory notes, mortgages, endorsements and refund vouchers.
    {"endorsements of an admission", [] { gSearchProcedures->Endorsement_Numbers(" a17 "); },
     "Billing..sp_Velk_Search_Patient_Endorsement 'A17'"},
    {"chattel search", [] { gSearchProcedures->Chattel(" a17 "); }, "Billing..sp_Velk_Search_Chattel 'A17'"},
    {"mortgage search", [] { gSearchProcedures->Mortgage(" a17 "); }, "Billing..sp_Velk_Search_Mortgage 'A17'"},
    {"promissory note search", [] { gSearchProcedures->Promissory_Note(" a17 "); },
     "Billing..sp_velk_search_promissory_note 'A17'"},
    {"refund vouchers of an admission", [] { gSearchProcedures->Refund_Vouchers_All(" a17 "); },
     "Billing..sp_billing_search_refund_voucher_all 'A17'"},
    {"refund voucher by number", [] { gSearchProcedures->Refund_Voucher(" rv-0001 "); },
     "Billing..sp_billing_search_refund_voucher 'RV-0001'"},
    {"refund voucher counter row", [] { gSearchProcedures->Last_Refund_Voucher_Number(); },
     "select * from Billing..tbbillrefundvouchernumber"},
    {"last endorsement number", [] { gSearchProcedures->Last_Endorsement_Number(); },
     "select lastinvoicenum from billing..tbvelklastendorsementnumber"},
    {"endorsement search, table type kept",
     [] { gSearchProcedures->Endorsement(" e-77 ", " personal ", "3/1/2024", "3/5/2024", " All Tables "); },
     "Billing..sp_velk_search_endorsement 'E-77', 'PERSONAL', '03/01/2024', '03/05/2024', ' All Tables '"},
    {"promissory note insert", [] { promissoryNote(*gInsertProcedures); },
     "Billing..sp_Velk_Insert_Promissory_Note 'AR', 'ADM', 12.50, 'APPR', 'BILL', 'COLL', 'COMAKER',  'CA1', 'CA2', "
     "'CTEL', 'DR1', 'DR2', 'DR3', 'DR4', 'DR5', 'DR6', 'DR7', 'DR8', '12.5', '', '', '', '', '', '', '', "
     "'01/31/2024', 1000.00, 'A17', '01/02/2024', 'REM', 'RESP', 'RA1', 'RA2', 'RTEL', 'MONTHLY', 1012.50"},
    {"promissory note update", [] { promissoryNote(*gUpdateProcedures); },
     "Billing..sp_Velk_Update_Promissory_Note 'AR', 'ADM', 12.50, 'APPR', 'BILL', 'COLL', 'COMAKER',  'CA1', 'CA2', "
     "'CTEL', 'DR1', 'DR2', 'DR3', 'DR4', 'DR5', 'DR6', 'DR7', 'DR8', '12.5', '', '', '', '', '', '', '', "
     "'01/31/2024', 1000.00, 'A17', '01/02/2024', 'REM', 'RESP', 'RA1', 'RA2', 'RTEL', 'MONTHLY', 1012.50"},
    {"chattel insert, amount with two decimals",
     [] {
         gInsertProcedures->Chattel(" a17 ", "mort", "res", "po", "make", "motor", "chassis", "plate", "red", "doc",
                                    "page", "book", "cert", "manila", "2/1/2024", Money("15"), "3/5/2024", "wit");
     },
     "Billing..sp_velk_Insert_Chattel 'A17', 'MORT', 'RES', 'PO', 'MAKE', 'MOTOR', 'CHASSIS', 'PLATE', 'RED', 'DOC', "
     "'PAGE', 'BOOK', 'CERT', 'MANILA', '02/01/2024', 15.00, '03/05/2024', 'WIT'"},
    {"chattel update",
     [] {
         gUpdateProcedures->Chattel("a17", "m", "r", "p", "k", "mo", "c", "pl", "co", "d", "pa", "b", "rc", "in",
                                    "2/1/2024", Money("-2.5"), "3/5/2024", "w");
     },
     "Billing..sp_velk_Update_Chattel 'A17', 'M', 'R', 'P', 'K', 'MO', 'C', 'PL', 'CO', 'D', 'PA', 'B', 'RC', 'IN', "
     "'02/01/2024', -2.50, '03/05/2024', 'W'"},
    {"mortgage insert, lines as typed", [] { mortgage(*gInsertProcedures); },
     "Billing..sp_Velk_Insert_Mortgage 'A17', 'MORT', 'AD1', 'AD2', 'SITE', 'TAX', 250000.00, 12, 'N', 'S', 'E', 'W', "
     "'KIND', 'AREA', '03/05/2024', 'CT1', 'IN1', '01/05/2024', 'CT2', 'IN2', '01/06/2024', 'WIT', '03/06/2024', "
     "'TITLE', 'CASE', 'CAD', ' abc ', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'ABC', 'end'"},
    {"mortgage update", [] { mortgage(*gUpdateProcedures); },
     "Billing..sp_Velk_Update_Mortgage 'A17', 'MORT', 'AD1', 'AD2', 'SITE', 'TAX', 250000.00, 12, 'N', 'S', 'E', 'W', "
     "'KIND', 'AREA', '03/05/2024', 'CT1', 'IN1', '01/05/2024', 'CT2', 'IN2', '01/06/2024', 'WIT', '03/06/2024', "
     "'TITLE', 'CASE', 'CAD', ' abc ', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'ABC', 'end'"},
    {"endorsement insert, dated by the workstation",
     [] {
         vb::setClockOverride(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
         gInsertProcedures->Endorsement("e-77", "test patient", " a17 ", "personal", Money("150.5"), "emp1", "March 1 to 5");
         vb::clearClockOverride();
     },
     "Billing..sp_Velk_Insert_Endorsement 'E-77','TEST PATIENT',  'A17','PERSONAL',  150.50, 'EMP1','03/05/2024', "
     "'March 1 to 5'"},
    {"refund voucher counter advanced", [] { gUpdateProcedures->Last_Refund_Voucher_Number(); },
     "update billing..tbbillrefundvouchernumber set lastrvnum = lastrvnum + 1"},
    {"endorsement counter advanced", [] { gUpdateProcedures->Last_Endorsement_Number(); },
     "update billing..tbvelklastendorsementnumber set lastinvoicenum = lastinvoicenum + 1"},
    {"endorsement delete", [] { gDeleteProcedures->Endorsement(" e-77 ", "a17", "personal"); },
     "Billing..sp_Velk_Delete_Endorsement 'E-77', 'A17', 'PERSONAL'"},
};

INSTANTIATE_TEST_SUITE_P(Documents, StatementTexts, ::testing::ValuesIn(kDocuments), statementCaseName);

class DocumentsTest : public DataAccessTest {
protected:
    void TearDown() override {
        vb::clearClockOverride();
        DataAccessTest::TearDown();
    }
};

TEST_F(DocumentsTest, ALetterIsStoredRewrittenAndFound) {
    gInsertProcedures->Absconded_Letter(" a123 ", "ANA B. LOPEZ", "12 MAIN ST.", "RIVERSIDE", "2024-03-05", 15);
    gUpdateProcedures->Absconded_Letter("A123", "ANA B. LOPEZ", "14 MAIN ST.", "RIVERSIDE", 30);
    SharedRecordsetPtr rs = gSearchProcedures->Absconded_Letter("a123");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Text("Address1"), "14 MAIN ST.");
    EXPECT_EQ(rs->Fields("PayWithin").toInt(), 30);
    EXPECT_EQ(rs->Fields("IssueDate").toDate(), QDate(2024, 3, 5));  // kept by the update
    rs->Close();
    EXPECT_EQ(first(gSearchProcedures->Absconded_Letter("a124"), "Address1"), "(none)");
}

TEST_F(DocumentsTest, AnEndorsementIsFoundByAdmissionAndPeriodAndDeleted) {
    vb::setClockOverride(QDateTime(QDate(2024, 3, 5), QTime(17, 30)));
    gInsertProcedures->Endorsement("e-77", "test patient", "a17", "personal", Money("150.5"), "emp1", "March 1 to 5");
    gInsertProcedures->Endorsement("e-78", "test patient", "a17", "hmo01", Money("20"), "emp1", "March");
    EXPECT_EQ(first(gSearchProcedures->Endorsement_Numbers("A17"), "InvoiceNum"), "E-77");
    SharedRecordsetPtr rs = gSearchProcedures->Endorsement("e-77", "personal", "03/05/2024", "03/05/2024", "1");
    ASSERT_EQ(rs->RecordCount(), 1);  // the period's last day is whole
    EXPECT_DOUBLE_EQ(rs->Fields("Amount").toDouble(), 150.5);
    EXPECT_EQ(rs->Text("DateRange"), "March 1 to 5");
    rs->Close();
    EXPECT_EQ(first(gSearchProcedures->Endorsement("e-77", "personal", "03/06/2024", "03/31/2024", "1"), "InvoiceNum"),
              "(none)");

    gDeleteProcedures->Endorsement("e-77", "a17", "hmo01");  // another account's: nothing goes
    EXPECT_EQ(db.Count("tbVelkEndorsement"), 2);
    gDeleteProcedures->Endorsement("e-77", "a17", "personal");
    EXPECT_EQ(db.Count("tbVelkEndorsement"), 1);
    EXPECT_EQ(first(gSearchProcedures->Endorsement_Numbers("A17"), "InvoiceNum"), "E-78");
}

TEST_F(DocumentsTest, TheCountersAreAdvancedOnTheServerAndReadBack) {
    db.Run("INSERT INTO tbBillRefundVoucherNumber (LastRVNum) VALUES (41)");
    db.Run("INSERT INTO tbVelkLastEndorsementNumber (LastInvoiceNum) VALUES ('56')");
    gUpdateProcedures->Last_Refund_Voucher_Number();
    gUpdateProcedures->Last_Endorsement_Number();
    EXPECT_EQ(first(gSearchProcedures->Last_Refund_Voucher_Number(), "lastrvnum"), "42");
    EXPECT_EQ(gSearchProcedures->Last_Endorsement_Number(), 57);
    EXPECT_FALSE(gRsRead->IsOpen());
}

TEST_F(DocumentsTest, TheLastEndorsementNumberReadsZeroForNoneAndClosesOnEveryPath) {
    EXPECT_EQ(gSearchProcedures->Last_Endorsement_Number(), 0);  // no row
    EXPECT_FALSE(gRsRead->IsOpen());
    db.Run("INSERT INTO tbVelkLastEndorsementNumber (LastInvoiceNum) VALUES (NULL)");
    EXPECT_EQ(gSearchProcedures->Last_Endorsement_Number(), 0);
    EXPECT_FALSE(gRsRead->IsOpen());
    db.Run("UPDATE tbVelkLastEndorsementNumber SET LastInvoiceNum = ''");
    EXPECT_EQ(gSearchProcedures->Last_Endorsement_Number(), 0);

    // A counter that is no number is an error for the caller, and the next search still runs.
    db.Run("UPDATE tbVelkLastEndorsementNumber SET LastInvoiceNum = 'abc'");
    EXPECT_THROW(gSearchProcedures->Last_Endorsement_Number(), VbError);
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_EQ(first(gSearchProcedures->Chattel("a17"), "IDNum"), "(none)");
}

}  // namespace
