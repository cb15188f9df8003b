// The exact SQL text of each member serving the commission run and the company reports,
// run on the embedded server, and what a value with an apostrophe does to it.
#include "DataAccessTestSupport.h"
#include "dataaccess/clsDeleteProcedures.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsUpdateProcedures.h"

using namespace ar;
using namespace ar::test;

namespace {

const StatementCase kStatements[] = {
    {"commission listing, dates and search type",
     [] { gSearchProcedures->Commission_Covered_By_Date_Range("01/05/2024", "01/31/2024", 1); },
     "Billing..sp_Velk_Commission_Covered_By_Date_Range '01/05/2024', '01/31/2024', 1"},
    {"commission listing, dates written again as mm/dd/yyyy",
     [] { gSearchProcedures->Commission_Covered_By_Date_Range("1/5/2024", "2024-01-31", 2); },
     "Billing..sp_Velk_Commission_Covered_By_Date_Range '01/05/2024', '01/31/2024', 2"},
    {"last commission number", [] { gSearchProcedures->Commission_Last_Number(); },
     "Billing..sp_velk_search_lastcommissionnum"},
    {"commission run, number sent unchanged", [] { gSearchProcedures->Commission(" 0000000042"); },
     "Billing..sp_velk_search_commission_information ' 0000000042'"},
    {"business class, criterion upper-cased, type trimmed", [] { gSearchProcedures->Business_Class("a", " 2 "); },
     "Build_File..sp_Bui_Search_BusinessClass 'A', '2'"},
    {"business class list", [] { gSearchProcedures->Business_Class("", "1"); },
     "Build_File..sp_Bui_Search_BusinessClass '', '1'"},
    {"accounts, empty criterion", [] { gSearchProcedures->Accounts("", 3); },
     "Billing..sp_billing_searchcompany '', 3"},
    {"accounts, criterion trimmed and upper-cased", [] { gSearchProcedures->Accounts("  co0101 ", 2); },
     "Billing..sp_billing_searchcompany 'CO0101', 2"},
    {"hospital number, no blank before the type", [] { gSearchProcedures->HospitalNumber(" 123 ", "", "", "99"); },
     "Billing..sp_billing_searchhospnum '123', '', '',99"},
    {"zip code", [] { gSearchProcedures->ZipCode(" 4217 ", "", 3); },
     "Billing..sp_billing_searchzipcode '4217', '', 3"},
    {"matching out-patient number", [] { gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(" 26001 "); },
     "Billing..sp_Billing_Search_Matching_OPDNumber_At_TbPatient '26001'"},
    {"work table insert, admission upper-cased", [] { gInsertProcedures->TbVelkReceivableVimbel(" t123 "); },
     "Billing..sp_velk_insert_to_tbvelkReceivableVimbel 'T123'"},
    {"commission insert, no blank before the revenue centre",
     [] { gInsertProcedures->Commission("0000000042", "01/05/2024", "01/31/2024", "02/01/2024", "10:15 am", "XR"); },
     "Billing..sp_Velk_Insert_Commission '0000000042', '01/05/2024', '01/31/2024', '02/01/2024', '10:15 am','XR'"},
    {"last number update", [] { gUpdateProcedures->Commission_Last_Number("0000000042"); },
     "Billing..sp_Velk_Update_LastCommissionNum '0000000042'"},
    {"tagging",
     [] { gUpdateProcedures->Transactions_To_Be_Given_Commission("01/05/2024", "01/31/2024", "0000000042", 2); },
     "Billing..sp_Velk_Tag_Transactions_To_Be_Given_Commission '01/05/2024', '01/31/2024', '0000000042', 2"},
    {"work table emptied", [] { gDeleteProcedures->TbVelkReceivableVimbel(); },
     "Billing..sp_Velk_Delete_tbVelkReceivableVimbel"},
    // A value with an apostrophe stays inside its literal and reaches the procedure whole.
    {"apostrophe in a trimmed and upper-cased criterion", [] { gSearchProcedures->Accounts("o'neil shipping", 2); },
     "Billing..sp_billing_searchcompany 'O''NEIL SHIPPING', 2"},
    {"apostrophe in an unchanged text", [] { gSearchProcedures->Commission("42'; DELETE tbVelkCommissionRun --"); },
     "Billing..sp_velk_search_commission_information '42''; DELETE tbVelkCommissionRun --'"},
    {"apostrophe in a trimmed type", [] { gSearchProcedures->Business_Class("", "1'"); },
     "Build_File..sp_Bui_Search_BusinessClass '', '1'''"},
    {"apostrophe in a date that is no date",
     [] { gUpdateProcedures->Transactions_To_Be_Given_Commission("01/05/2024", "x'", "0000000042", 1); },
     "Billing..sp_Velk_Tag_Transactions_To_Be_Given_Commission '01/05/2024', 'x''', '0000000042', 1", true},
};

TEST_P(StatementTexts, AreSentExactlyAndRunOnTheServer) {
    const StatementCase& c = GetParam();
    if (c.refusedByServer)
        EXPECT_THROW(c.call(), DbError);
    else
        EXPECT_NO_THROW(c.call());
    EXPECT_EQ(lastStatement().toStdString(), std::string(c.sent));
    if (gRsRead->IsOpen()) gRsRead->Close();
}

INSTANTIATE_TEST_SUITE_P(Members, StatementTexts, ::testing::ValuesIn(kStatements), statementCaseName);

TEST_F(DataAccessTest, AnApostropheNeitherAltersNorBreaksAStatement) {
    db.Run("INSERT INTO tbVelkCommissionRun (CommissionNum, RevenueID) VALUES ('0000000001', 'XR')");
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('CO0103', 'O''NEIL SHIPPING')");

    SharedRecordsetPtr rs = gSearchProcedures->Accounts("o'neil shipping", 2);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Text("AccountNum"), "CO0103");
    rs->Close();

    rs = gSearchProcedures->Commission("1'; DELETE tbVelkCommissionRun --");
    EXPECT_EQ(rs->RecordCount(), 0);
    rs->Close();
    EXPECT_EQ(db.Count("Billing..tbVelkCommissionRun"), 1);

    gInsertProcedures->TbVelkReceivableVimbel("26'01");
    EXPECT_EQ(db.Scalar("Select IDNum From Billing..tbVelkReceivableVimbel").toString(), "26'01");
}

TEST_F(DataAccessTest, ASearchTypeSentBareCannotCarryAStatement) {
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('123', 'CRUZ')");
    // A number goes bare as it is; anything else only as a quoted value the server refuses.
    SharedRecordsetPtr rs = gSearchProcedures->HospitalNumber("123", "", "", " 99");
    EXPECT_EQ(lastStatement(), "Billing..sp_billing_searchhospnum '123', '', '', 99");
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->Close();

    EXPECT_THROW(gSearchProcedures->HospitalNumber("123", "", "", "99 DELETE Patient_Data..tbMaster"), DbError);
    EXPECT_EQ(lastStatement(), "Billing..sp_billing_searchhospnum '123', '', '','99 DELETE Patient_Data..tbMaster'");
    EXPECT_EQ(db.Count("Patient_Data..tbMaster"), 1);
    EXPECT_FALSE(gRsRead->IsOpen());
}

TEST_F(DataAccessTest, EstablishedConnectionSendsNothingAndAnswersFalse) {
    EXPECT_FALSE(gInsertProcedures->EstablishedConnection("SERVER", "Billing"));
    EXPECT_FALSE(gUpdateProcedures->EstablishedConnection("", ""));
    EXPECT_FALSE(gDeleteProcedures->EstablishedConnection("SERVER", "Billing"));
    EXPECT_TRUE(db.Log().isEmpty());
}

}  // namespace
