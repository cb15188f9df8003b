// The patient master, users, companies, rates and counters: the exact text of each member,
// run on the embedded server; the user checks against the stored password hashes; the
// value members; the patient master record class.
#include "DataAccessTestSupport.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsMaster.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsUpdateProcedures.h"

using namespace ar;
using namespace ar::test;

namespace {

// The text expected from Billing_User for the id " tester ": the id arrives trimmed and
// upper-cased as 'TESTER', and the password argument leaves no trace. The literals are joined as
// they stand, so the blank that ends each piece keeps two words apart, and the one after the last
// bracket belongs to the compared text.
const char* const kBillingUserSelect =
    "select employeeid, ltrim(rtrim(isnull(lastname,''))) + ', ' + ltrim(rtrim(isnull(firstname,''))) + ' ' + "
    "ltrim(rtrim(isnull(middlename,''))) as patientname, ltrim(rtrim(isnull(lastname,''))) as lastname, "
    "ltrim(rtrim(isnull(firstname,''))) as firstname, ltrim(rtrim(left(isnull(middlename,''),1))) as middlename "
    "from password..tbpasswordmain where upper(ltrim(rtrim(employeeid))) = 'TESTER' and (departmentid = '2' or "
    "departmentid = '00') ";

// One argument list serves both the insert and the update, since the two classes need only have a
// Contacts member that accepts it. The words are sent in lower case and expected in upper case.
// The hospital number goes last and carries blanks, so ' 100001 ' in the statement would show a
// missing trim.
template <class Members>
void contacts(Members& members) {
    members.Contacts("employer", "eaddr", "etel", "contact", "caddr", "ctel", "friend", "captain", "spouse", "saddr",
                     "stel", "father", "faddr", "ftel", "mother", "maddr", "mtel", " 100001 ");
}

// A row holds a label, the call to run and the statement text it must produce. The lambdas read
// the global procedure pointers only when they are called, so the table can be built before those
// objects exist. Arguments are padded or in mixed case to show what happens to each: " xr "
// becomes 'XR', while " Ab " stays ' Ab '. Odd blanks in the expected texts are part of the
// comparison and must not be tidied.
const StatementCase kMasterFile[] = {
    // Searches.
    {"admission counter", [] { gSearchProcedures->Admission_Last_Number(); },
     "Billing..sp_Velk_Search_Admission_Last_Number"},
    {"charge slip counter", [] { gSearchProcedures->Charge_Slip_Last_Number(); },
     "Billing..sp_Billing_Get_LastChargeSlipNumber"},
    {"company counter, trailing blank", [] { gSearchProcedures->Company_Last_Number(); },
     "Build_File..sp_Bui_Find_Company_Last_Number "},
    {"hospital officials", [] { gSearchProcedures->Hospital_Officials(); },
     "Billing..sp_Billing_Search_Hospital_Officials"},
    {"stations, trailing blank", [] { gSearchProcedures->Stations(); }, "Billing..sp_billing_load_stations "},
    {"rates, no blank after the table type", [] { gSearchProcedures->Rates(2, " xr "); },
     "Billing..sp_Load_Rates 2,'XR'"},
    {"rates of the receivables", [] { gSearchProcedures->Rates_AR(" xr "); }, "Billing..sp_Velk_Load_Rates 'XR'"},
    {"server date", [] { gSearchProcedures->Server_Date(); }, "select getdate() as serverdate"},
    {"master file, separators without blanks", [] { gSearchProcedures->Master_File(" 100001 ", "", 1); },
     "Billing..sp_Velk_SearchTbMaster '100001','',1"},
    {"billing user, no password in the statement", [] { gSearchProcedures->Billing_User(" tester ", "pw"); },
     kBillingUserSelect},
    {"revenue centres", [] { gSearchProcedures->Revenue_Centers(); }, "Billing..sp_billing_load_tbcorevenuecode"},
    {"active revenue centres", [] { gSearchProcedures->Revenue_Centers_Active(); },
     "Billing..sp_Billing_Load_Active_Revenue_Centers"},
    {"password field", [] { gSearchProcedures->Password_Position(" tester "); },
     "Billing..sp_velk_search_password 'TESTER'"},
    {"user details", [] { gSearchProcedures->UserID_Details(" tester "); },
     "Billing..sp_velk_search_password 'TESTER'"},
    {"civil status, search type quoted as given", [] { gSearchProcedures->CivilStatus(" s ", " Ab "); },
     "Billing..sp_velk_searchcivilstatus 'S', ' Ab '"},
    {"nationality, search type 0 bare", [] { gSearchProcedures->Nationality(" fil ", 0); },
     "Billing..sp_velk_searchnationality 'FIL', 0"},
    {"religion", [] { gSearchProcedures->Religion("cath", 2); }, "Billing..sp_velk_searchreligion 'CATH', 2"},
    {"user id, no password in the statement", [] { gSearchProcedures->UserId(" tester ", "pw"); },
     "select employeeid from password..tbpasswordmain where upper(ltrim(rtrim(employeeid))) = 'TESTER' and "
     "(departmentid = '2' or departmentid = '00') "},
    {"every doctor", [] { gSearchProcedures->Doctors(); },
     "select '' as dumm, isnull(lastname,'') + ', ' + isnull(firstname,'')  + ' ' + isnull(middlename,'') as "
     "doctorname, doctorid from build_file..tbcodoctor tbcodoctor order by lastname, firstname "},
    {"doctor by number", [] { gSearchProcedures->Doctor(" d01 ", "x", 1); },
     "select isnull(lastname,'') as lastname, isnull(firstname,'') as firstname, isnull(middlename,'') as middlename "
     "from build_file..tbcodoctor tbcodoctor where doctorid = 'D01'"},
    {"doctor by last name, case kept", [] { gSearchProcedures->Doctor("  dela cruz ", "x", 2); },
     "select '' as dumm, isnull(lastname,'') + ', ' + isnull(firstname,'')  + ' ' + isnull(middlename,'') as "
     "doctorname, doctorid from build_file..tbcodoctor tbcodoctor where lastname like 'dela cruz' + '%' order by "
     "lastname, firstname "},
    {"doctor by last and first name", [] { gSearchProcedures->Doctor("Cruz", " jo ", 3); },
     "select '' as dumm, isnull(lastname,'') + ', ' + isnull(firstname,'')  + ' ' + isnull(middlename,'') as "
     "doctorname, doctorid from build_file..tbcodoctor tbcodoctor where lastname like 'Cruz' + '%' and firstname "
     "like 'JO' + '%' order by lastname, firstname "},
    {"rooms", [] { gSearchProcedures->Rooms_Varying_Sort(2); }, "Billing..sp_billing_load_rooms 2"},
    // Inserts.
    {"company, zip code trimmed only and number kept",
     [] {
         // The two padded values at the middle and the end are treated differently: " 42a0 " loses
         // its blanks but keeps its lower case, and " 0007 " keeps even its blanks. The expected
         // text also has two blanks after the company code and none between 'C' and '123'.
         gInsertProcedures->Company(" co0200 ", "acme", "st", "brgy", " 42a0 ", "a", "c", "123", "tin", "vat", "fax",
                                    " 0007 ");
     },
     "Billing..sp_Bui_Insert_Company 'CO0200',  'ACME', 'ST', 'BRGY', '42a0', 'A', 'C','123', 'TIN', 'VAT', 'FAX', "
     "' 0007 '"},
    {"hospital officials insert", [] { gInsertProcedures->Hospital_Officials("own", "oic", "acct", "ar", "atty"); },
     "Billing..sp_Billing_Insert_Hospital_Officials 'OWN', 'OIC', 'ACCT', 'AR', 'ATTY'"},
    {"manual registration, birth date, telephone and age as given",
     [] {
         // The birth date, the telephone and the age pass through untouched, so the blanks around
         // 555-1234 must reappear inside the quotes. The blank after 'M' stands before the comma,
         // not after it.
         gInsertProcedures->Manual_Registration_To_TbMaster(" 100009 ", "cruz", "juan", "santos", "st", "brgy", "4200",
                                                            "m", "01/15/1980", " 555-1234 ", "44", "s", "sss");
     },
     "Billing..sp_Velk_Manual_Register_To_TbMaster '100009','CRUZ',  'JUAN', 'SANTOS', 'ST', 'BRGY', '4200', 'M' "
     ",'01/15/1980', ' 555-1234 ', '44', 'S', 'SSS'"},
    {"out-patient registration",
     [] {
         // The two dates come in different forms and leave in one: "3/5/2024" gains its zeros as
         // '03/05/2024', and "2024-03-06" is turned round to '03/06/2024'.
         gInsertProcedures->Manual_Registration_To_TbOutpatient(" 100009 ", " p0000200 ", "personal", "3/5/2024",
                                                                "2024-03-06");
     },
     "Billing..sp_Velk_Manual_Register_To_tbOutpatient '100009', 'P0000200', 'PERSONAL', '03/05/2024', '03/06/2024'"},
    {"second master table insert", [] { gInsertProcedures->Master_File2(" 100001 ", "fil", "rc", "captain"); },
     "Billing..sp_velk_insert_TbMaster2 '100001', 'FIL', 'RC', 'CAPTAIN'"},
    {"contacts insert, blank before the spouse's comma", [] { contacts(*gInsertProcedures); },
     "Billing..sp_Velk_Insert_Contacts_At_TbMaster2 'EMPLOYER', 'EADDR', 'ETEL', 'CONTACT', 'CADDR', 'CTEL', "
     "'FRIEND', 'CAPTAIN', 'SPOUSE' , 'SADDR', 'STEL', 'FATHER', 'FADDR', 'FTEL', 'MOTHER', 'MADDR', 'MTEL', "
     "'100001'"},
    // Updates.
    {"admission counter, numbers rounded whole",
     [] { gUpdateProcedures->Admission_Last_Number(12.6, 5, " h "); },
     "Billing..sp_Velk_Update_Admission_Last_Number 13, 5, ' h '"},
    {"charge slip advanced", [] { gUpdateProcedures->Charge_Slip_Last_Number(); },
     "Billing..sp_billing_increment_lastchargeslipnumber "},
    {"charge slip advanced by the billing member alike", [] { gUpdateProcedures->Billing_Charge_Slip_Number(); },
     "Billing..sp_billing_increment_lastchargeslipnumber "},
    {"company details, zip code upper-cased",
     [] {
         // These are the values of the company insert without the final number. Here " 42a0 "
         // becomes '42A0', where the insert sends '42a0', so the two rows hold the members to
         // different treatment of the same zip code.
         gUpdateProcedures->Company_Details(" co0200 ", "acme", "st", "brgy", " 42a0 ", "a", "c", "123", "tin", "vat",
                                            "fax");
     },
     "Billing..sp_Bui_Update_Company_Details 'CO0200', 'ACME', 'ST', 'BRGY', '42A0', 'A', 'C', '123', 'TIN', 'VAT', "
     "'FAX'"},
    {"hospital officials update", [] { gUpdateProcedures->Hospital_Officials("own", "oic", "acct", "ar", "atty"); },
     "Billing..sp_Billing_Update_Hospital_Officials 'OWN', 'OIC', 'ACCT', 'AR', 'ATTY'"},
    {"watcher rate, whole number quoted", [] { gUpdateProcedures->Watcher_Rate(" 26001 ", Money("150")); },
     "Billing..sp_Billing_Update_WatcherRate '26001', '150'"},
    {"blocklist status", [] { gUpdateProcedures->BlockList_Status(" 100001 ", " b "); },
     "Billing..sp_Velk_BlockList_Status '100001', 'B'"},
    {"contacts update", [] { contacts(*gUpdateProcedures); },
     "Billing..sp_Velk_Update_Contacts_At_TbMaster2 'EMPLOYER', 'EADDR', 'ETEL', 'CONTACT', 'CADDR', 'CTEL', "
     "'FRIEND', 'CAPTAIN', 'SPOUSE' , 'SADDR', 'STEL', 'FATHER', 'FADDR', 'FTEL', 'MOTHER', 'MADDR', 'MTEL', "
     "'100001'"},
    {"credit limit, one decimal bare", [] { gUpdateProcedures->Credit_Limit("26001", Money("1500.5")); },
     "Billing..sp_billing_update_creditlimit '26001', 1500.5"},
    {"master file, birth date upper-cased and senior flag bare",
     [] {
         // The birth date is only trimmed and upper-cased, not reformatted: " 1/15/1980 " goes out
         // as '1/15/1980' with a one-digit month, unlike the dates of the out-patient
         // registration. The closing 1 is sent as a number, without quotes.
         gUpdateProcedures->Master_File(" 100001 ", "st", "brgy", "4200", "f", " 1/15/1980 ", "m", "clerk", "555",
                                        "sss", 1);
     },
     "Billing..sp_velk_update_tbmaster '100001', 'ST', 'BRGY', '4200', 'F', '1/15/1980', 'M', 'CLERK', '555', 'SSS', 1"},
    {"second master table update", [] { gUpdateProcedures->Master_File2("100001", "fil", "rc", "captain"); },
     "Billing..sp_velk_update_TbMaster2 '100001', 'FIL', 'RC', 'CAPTAIN'"},
    {"room rate", [] { gUpdateProcedures->RoomRate("26001", Money("1250.75")); },
     "Billing..sp_Billing_Update_RoomRate '26001', '1250.75'"},
};

// Each row of the table becomes a test of its own under the prefix MasterFile. GoogleTest refuses
// duplicate names within one instantiation, so a new row needs a label from which
// statementCaseName can make a distinct name.
INSTANTIATE_TEST_SUITE_P(MasterFile, StatementTexts, ::testing::ValuesIn(kMasterFile), statementCaseName);

// Adds to the common fixture what the user tests need: a way to store a user with a hashed
// password, and a way to count a result and close it in one expression.
class MasterFileTest : public DataAccessTest {
protected:
    // Stores the hash rather than the password, so the search members have something to verify
    // against. The last name is stored with blanks around it and the middle name in lower case,
    // which lets the tests see where trimming and upper-casing happen. A null position is written
    // as the bare word NULL; an empty but non-null one would be stored as ''.
    void addUser(const QString& id, const QString& password, const QString& department,
                 const QString& position = QString()) {
        db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, "
               "DepartmentID, Position) VALUES ('" +
               id + "', ' Reyes ', 'Ana', 'santos', '" + HashPassword(password, PasswordHashCost::Minimal) + "', '" +
               department + "', " + (position.isNull() ? QString("NULL") : "'" + position + "'") + ")");
    }

    // The count is taken before the recordset is closed, and the closing lets an expectation use a
    // search directly without leaving its result open for the next call.
    static int rows(const SharedRecordsetPtr& rs) {
        const int n = rs->RecordCount();
        rs->Close();
        return n;
    }
};

// Both users have the same password and differ in department, '2' against '47'. When CASH1 is
// turned away with the right password, the department condition of the select is therefore the
// only cause.
TEST_F(MasterFileTest, AUserIsFoundOnlyWithTheRightPasswordAndDepartment) {
    addUser("BILL1", "Secret 1", "2");
    addUser("CASH1", "Secret 1", "47");
    SharedRecordsetPtr rs = gSearchProcedures->Billing_User(" bill1 ", "Secret 1");
    // ASSERT stops the test here if no row came back, because the field reads that follow need
    // one.
    ASSERT_EQ(rs->RecordCount(), 1);
    // The stored ' Reyes ' loses its blanks in the select, but its case is kept. The full name
    // carries the whole middle name, while the middlename column is cut to its first letter, so
    // 'santos' gives "s".
    EXPECT_EQ(rs->Text("patientname"), "Reyes, Ana santos");
    EXPECT_EQ(rs->Text("middlename"), "s");
    rs->Close();
    EXPECT_EQ(rows(gSearchProcedures->UserId("bill1", "Secret 1")), 1);

    // A hash is checked against the password as typed: no upper-casing, no trimming.
    for (const QString& wrong : {QString("SECRET 1"), QString("Secret 1 "), QString(""), QString("x")}) {
        // Both members are tried with each password, as each has to do its own check. An SQL
        // comparison would overlook the blank at the end of "Secret 1 ", which the hash check must
        // not. The streamed text names the failing password.
        EXPECT_EQ(rows(gSearchProcedures->Billing_User("bill1", wrong)), 0) << wrong.toStdString();
        EXPECT_EQ(rows(gSearchProcedures->UserId("bill1", wrong)), 0) << wrong.toStdString();
    }
    EXPECT_EQ(rows(gSearchProcedures->Billing_User("nobody", "Secret 1")), 0);
    EXPECT_EQ(rows(gSearchProcedures->Billing_User("cash1", "Secret 1")), 0);  // another program's user
    // Looks through the whole log, not just the last statement. Ignoring case matters because
    // "SECRET 1" was among the passwords tried, and an upper-cased copy in a statement has to
    // count as well.
    for (const QString& sent : db.Log()) EXPECT_FALSE(sent.contains("Secret", Qt::CaseInsensitive));
}

// Follows a password change from the statement, through the stored value, to the login searches.
// The user id is trimmed and upper-cased on the way, but the blanks around " New Pw " are part of
// the password.
TEST_F(MasterFileTest, ANewPasswordIsStoredAsItsHashAndVerifies) {
    addUser("BILL1", "Secret 1", "2");
    gUpdateProcedures->Password(" bill1 ", " New Pw ");
    // Taken before the searches further down, which send statements of their own and would replace
    // it as the last one.
    const QString sent = lastStatement();
    // The encoded Argon2id text includes a salt, so the middle of the statement cannot be known
    // beforehand. Only the beginning up to the algorithm name and the end with the condition are
    // compared.
    EXPECT_TRUE(sent.startsWith("update password..tbpasswordmain set password = '$argon2id$"));
    // There is no blank between the quote that closes the hash and the word where. The server
    // accepts this because the quote already ends the literal.
    EXPECT_TRUE(sent.endsWith("'where employeeid = 'BILL1'"));
    EXPECT_FALSE(sent.contains("New Pw"));
    EXPECT_TRUE(VerifyPassword(" New Pw ", db.Scalar("Select Password From Password..tbPasswordMain Where EmployeeID "
                                                     "= 'BILL1'")
                                               .toString()));
    // The new password must be accepted and the old one refused. The second half shows that the
    // stored hash was replaced for this user.
    EXPECT_EQ(rows(gSearchProcedures->Billing_User("bill1", " New Pw ")), 1);
    EXPECT_EQ(rows(gSearchProcedures->Billing_User("bill1", "Secret 1")), 0);
}

// These members answer plain text, so the caller never receives the recordset and could not close
// it. They must close gRsRead themselves, both when a user is found and when none is.
TEST_F(MasterFileTest, PasswordFieldsAreReadTrimmedAndUpperCasedAndLeaveTheRecordsetClosed) {
    // The padded " clerk ii " shows that only the outer blanks go, leaving "CLERK II". BILL2 gets
    // no position, which stores NULL.
    addUser("BILL1", "Secret 1", "2", " clerk ii ");
    addUser("BILL2", "Secret 1", "2");
    EXPECT_EQ(gSearchProcedures->Password_Position("bill1"), "CLERK II");
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_EQ(gSearchProcedures->Password_Last_Name("bill1"), "REYES");
    EXPECT_EQ(gSearchProcedures->Password_First_Name("bill1"), "ANA");
    EXPECT_EQ(gSearchProcedures->Password_Middle_Name("bill1"), "SANTOS");
    EXPECT_EQ(gSearchProcedures->Password_Department("bill2"), "");  // null
    // An unknown user gives the same empty text as a null field, so a caller cannot tell the two
    // apart from the answer.
    EXPECT_EQ(gSearchProcedures->Password_Position("nobody"), "");
    EXPECT_FALSE(gRsRead->IsOpen());
    // The user's row never carries the hash.
    SharedRecordsetPtr rs = gSearchProcedures->UserID_Details("bill1");
    // UserID_Details runs the same procedure as the single-field members but hands over the open
    // row, so the absence of the hash is checked on the row itself. The caller closes it.
    EXPECT_FALSE(rs->HasField("Password"));
    rs->Close();
}

// Doctor takes 1 for a number, 2 for a last name and 3 for last and first name. The value 4 lies
// just outside that range.
TEST_F(MasterFileTest, ADoctorSearchTypeOutOfRangeRunsNothingAndAnswersAClosedRecordset) {
    // The three rows separate the conditions: the prefix Cruz matches D01 and D02, and the added
    // prefix jo leaves only D01. Jon Abad would match on the first name but fails on the last.
    db.Run("INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D01', 'Cruz', 'Jose')", "Build_File");
    db.Run("INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D02', 'Cruzado', 'Ana')", "Build_File");
    db.Run("INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D03', 'Abad', 'Jon')", "Build_File");
    SharedRecordsetPtr rs = gSearchProcedures->Doctor("Cruz", "jo", 3);
    ASSERT_EQ(rs->RecordCount(), 1);
    // The blank at the end is expected. The select puts a blank before the middle name even when
    // that is null, so the name ends with it.
    EXPECT_EQ(rs->Text("doctorname"), "Cruz, Jose ");
    EXPECT_EQ(rs->Text("dumm"), "");
    // Counted after the successful search, so any growth in the log can come only from the call
    // with type 4.
    const int sent = db.Log().size();
    // The rows found before are still open at this point. The member has to answer a closed
    // recordset, or a caller could take the earlier doctor for the result of this search.
    rs = gSearchProcedures->Doctor("Cruz", "jo", 4);  // the earlier result was left open
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_EQ(db.Log().size(), sent);
    // The last name is sent in the case it was typed, so finding both Cruz and Cruzado with "cruz"
    // depends on the server comparing without regard to case.
    EXPECT_EQ(rows(gSearchProcedures->Doctor("cruz", "", 2)), 2);
    EXPECT_EQ(rows(gSearchProcedures->Doctors()), 3);
}

// The two charge slip members run the same procedure, so calling each once moves the counter
// twice, from 0 to 2.
TEST_F(MasterFileTest, TheCountersAreAdvancedAndReadBack) {
    gUpdateProcedures->Charge_Slip_Last_Number();
    gUpdateProcedures->Billing_Charge_Slip_Number();
    SharedRecordsetPtr rs = gSearchProcedures->Charge_Slip_Last_Number();
    EXPECT_EQ(rs->Fields("LastChargeSlipNumber").toInt(), 2);
    rs->Close();

    // 100009.4 is stored as 100009. Together with the 12.6 that becomes 13 in the statement table,
    // this shows rounding to the nearest whole number rather than cutting off.
    gUpdateProcedures->Admission_Last_Number(100009.4, 200, "B");
    rs = gSearchProcedures->Admission_Last_Number();
    EXPECT_EQ(rs->Fields("LastHospNum").toInt(), 100009);
    EXPECT_EQ(rs->Fields("LastOPDNum").toInt(), 200);
    rs->Close();

    // The last argument of the company insert is what the company counter reads back. It is
    // compared as text, because the leading zeros of "0007" belong to it.
    gInsertProcedures->Company("co0200", "acme", "st", "brgy", "4200", "a", "c", "123", "tin", "vat", "fax", "0007");
    rs = gSearchProcedures->Company_Last_Number();
    EXPECT_EQ(rs->Text("LastCompanyID"), "0007");
    rs->Close();
}

// Prepares three patients for the record class: a complete one, one born on 1900-01-01 and one
// without a birth date.
class MasterRecordTest : public MasterFileTest {
protected:
    void SetUp() override {
        // The base must be set up first, since the inserts below need its db ready.
        MasterFileTest::SetUp();
        // Town and province differ, so a test can tell which of the two the record's Town() takes.
        db.Run("INSERT INTO tbcoAddress (ZipCode, Town, Province) VALUES ('4200', 'BATANGAS CITY', 'batangas')",
               "Build_File");
        db.Run("INSERT INTO tbCoNationality (NationalityID, Nationality) VALUES ('1', 'FILIPINO')", "Build_File");
        // Values are stored in lower case, the last name with blanks and the middle name as NULL,
        // so that trimming, upper-casing and null handling each show in the properties.
        db.Run(
            "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Sex, "
            "BirthDate, TelNum, NationalityID, SpouseName, FatherName, CivilStatus, SeniorCitizen) VALUES ('100001', "
            "' dela cruz ', 'juan', NULL, '12 mabini st.', 'poblacion', '4200', 'm', '1950-03-15', '555', '1', "
            "'maria', 'pedro', 'M', 1)",
            "Patient_Data");
        // Employer and occupation are kept in the second master table. Only 100001 gets a row
        // there, which makes the other two patients the case of a missing second row.
        db.Run("INSERT INTO tbMaster2 (HospNum, Employer, Occupation) VALUES ('100001', 'acme', 'clerk')",
               "Patient_Data");
        // 1900-01-01 is the zero date of SQL Server's datetime, which an empty date text also
        // converts to. The record class has to treat it like no date.
        db.Run("INSERT INTO tbMaster (HospNum, LastName, BirthDate) VALUES ('100002', 'reyes', '1900-01-01')",
               "Patient_Data");
        db.Run("INSERT INTO tbMaster (HospNum, LastName) VALUES ('100003', 'santos')", "Patient_Data");
    }
};

// Passing false asks for the whole record, so fields from both master tables and the joined
// nationality and address must arrive. The padded number is trimmed in the statement and in the
// property.
TEST_F(MasterRecordTest, APatientFillsEveryPropertyTrimmedAndUpperCased) {
    clsMaster master;
    EXPECT_TRUE(master.OpenMasterFile(" 100001 ", false));
    EXPECT_EQ(lastStatement(), "Billing..sp_Velk_SearchTbMaster '100001','',1");
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_EQ(master.HospitalNumber(), "100001");
    EXPECT_EQ(master.LastName(), "DELA CRUZ");
    EXPECT_EQ(master.MiddleName(), "");
    EXPECT_EQ(master.Housestreet(), "12 MABINI ST.");
    EXPECT_EQ(master.Town(), "BATANGAS");  // the province
    EXPECT_EQ(master.Sex(), "M");
    EXPECT_EQ(master.Telephone(), "555");
    EXPECT_TRUE(master.SeniorCitizen());
    EXPECT_EQ(master.Nationality(), "FILIPINO");
    // Spouse and SpouseName are two ways to the same stored value, so both must change together.
    EXPECT_EQ(master.Spouse(), "MARIA");
    EXPECT_EQ(master.SpouseName(), "MARIA");
    EXPECT_EQ(master.FatherName(), "PEDRO");
    EXPECT_EQ(master.EmployerName(), "ACME");
    EXPECT_EQ(master.Occupation(), "CLERK");
    EXPECT_EQ(master.BirthDate(), "03/15/1950");
}

// Sets two properties before the failed search and expects them afterwards. A caller must go by
// the returned false, because the object may still describe whoever was there before.
TEST_F(MasterRecordTest, NoPatientAnswersFalseAndKeepsTheProperties) {
    clsMaster master;
    master.SetLastName("KEPT");
    master.SetSeniorCitizen(true);
    EXPECT_FALSE(master.OpenMasterFile("999999", false));
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_EQ(master.LastName(), "KEPT");
    EXPECT_TRUE(master.SeniorCitizen());
    // The number that was asked for is not taken over when no patient has it.
    EXPECT_EQ(master.HospitalNumber(), "");
}

// Passing true limits the reading to name and address. The other properties are filled with values
// unlike the stored ones, so an unwanted overwrite would show: the sex stays F although the row
// has 'm'.
TEST_F(MasterRecordTest, BasicInformationOnlyChangesTheNameAndAddressAlone) {
    clsMaster master;
    master.SetSex("F");
    master.SetBirthDate("KEPT");
    master.SetEmployerName("KEPT");
    EXPECT_TRUE(master.OpenMasterFile("100001", true));
    EXPECT_EQ(master.LastName(), "DELA CRUZ");
    EXPECT_EQ(master.Barangay(), "POBLACION");
    EXPECT_EQ(master.Sex(), "F");
    EXPECT_EQ(master.BirthDate(), "KEPT");
    EXPECT_EQ(master.EmployerName(), "KEPT");
    // The row has the senior flag set to 1, so false here means that the flag was not read.
    EXPECT_FALSE(master.SeniorCitizen());
}

// Uses one object for two patients in turn. The stored 1900-01-01 and a null date both read as
// "0", and the last name must change to that of the second patient.
TEST_F(MasterRecordTest, ABirthDateOfNoneReadsZero) {
    clsMaster master;
    EXPECT_TRUE(master.OpenMasterFile("100002", false));  // 01/01/1900
    EXPECT_EQ(master.BirthDate(), "0");
    EXPECT_FALSE(master.SeniorCitizen());
    EXPECT_TRUE(master.OpenMasterFile("100003", false));  // null
    EXPECT_EQ(master.BirthDate(), "0");
    EXPECT_EQ(master.LastName(), "SANTOS");
    // Without a row in the second master table the patient is still found, and the employer is
    // empty.
    EXPECT_EQ(master.EmployerName(), "");
}

}  // namespace
