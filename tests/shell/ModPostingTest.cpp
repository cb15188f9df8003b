#include "ModTestFixture.h"
#include "shell/ModPosting.h"
#include "shell/ModText.h"
#include "platform/vb/Conversion.h"

using namespace ar;
using namespace ar::test;

namespace {

class ModPosting : public SignedInTest {};

TEST_F(ModPosting, ManualReceivableOfANewRegistration) {
    ui().setHourglass(true);
    const QStringList values = {" 100001 ", "P0000121", "12/10/2026", "12/10/2026", " HMO001 ", "01/10/2027",
                                "", "", "", "", "", "E042", "12/09/2026", "46", "O"};
    ASSERT_TRUE(PostManualReceivable(values));
    EXPECT_EQ(db.Log().value(0).toStdString(),
              "Billing..sp_Velk_ManualPosting  '100001' , 'P0000121', '12/10/2026', '12/10/2026', 'HMO001',  '01/10/2027', "
              "'', '', '', '', '', 'E042', '12/09/2026', '46', 'O'");
    EXPECT_FALSE(ui().hourglassOn());
    Recordset rs = db.Execute("SELECT HospNum, PatientType, AccountNum, Convert(varchar(10), DueDate, 101) AS Due, "
                              "Convert(varchar(10), AdmDate, 101) AS Adm, Age, UserID FROM Billing..tbVelkMaster WHERE IDNum = 'P0000121'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("HospNum").toStdString(), "100001");
    EXPECT_EQ(rs.Text("PatientType").toStdString(), "O");
    EXPECT_EQ(rs.Text("AccountNum").toStdString(), "HMO001");
    EXPECT_EQ(rs.Text("Due").toStdString(), "01/10/2027");
    EXPECT_EQ(rs.Text("Adm").toStdString(), "12/09/2026");
    EXPECT_EQ(rs.Text("UserID").toStdString(), "E042");
    // The visit the registration made exists for the other programs too.
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbOutPatient Where IDNum = 'P0000121' And HospNum = '100001'"), 1);

    // An in-patient under a temporary admission number, its hospital number with an
    // apostrophe pasted in: the statement still does what it says.
    const QStringList inPatient = {"10'0002", "T000001", "", "", "PERSONAL", "", "", "", "", "", "", "E042", "12/01/2026", "0", "I"};
    ASSERT_TRUE(PostManualReceivable(inPatient));
    EXPECT_TRUE(db.Log().last().startsWith("Billing..sp_Velk_ManualPosting  '10''0002' , 'T000001', '', ''"));
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbVelkMaster Where IDNum = 'T000001' And HospNum = '10''0002' And DcrDate Is Null"), 1);
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbPatient Where IDNum = 'T000001'"), 1);
}

TEST_F(ModPosting, ManualPostingWindowSendsEighteenArguments) {
    db.Execute("Billing..sp_Velk_ManualPosting  '100001' , '26001', '12/05/2026', '12/05/2026', 'HMO001',  '01/04/2027', "
               "'JUAN`S SON', 'LIPA', 'ACME', '555', '', 'E042', '12/01/2026', '46', 150.00, 100.00, 0.00, 50.00");
    Recordset rs = db.Execute("SELECT PatientType, CreditLimit, Card, [Check], LOA, GuarantorName, GuarantorEmployer, GuarantorTelNum "
                              "FROM Billing..tbVelkMaster WHERE IDNum = '26001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("PatientType").toStdString(), "I");
    EXPECT_DOUBLE_EQ(rs.Fields("CreditLimit").toDouble(), 150);
    EXPECT_DOUBLE_EQ(rs.Fields("Card").toDouble(), 100);
    EXPECT_DOUBLE_EQ(rs.Fields("LOA").toDouble(), 50);
    EXPECT_EQ(rs.Text("GuarantorEmployer").toStdString(), "ACME");
    EXPECT_EQ(rs.Text("GuarantorTelNum").toStdString(), "555");
}

TEST_F(ModPosting, MasterFileData) {
    const QStringList values = {"100031", "O'HARA", "CLARA", "PLASENCIA", "9 LUNA ST.", "SAN JOSE", "4217", "F",
                                "09/09/1984", "42", "2", "33-1234567-8"};
    ASSERT_TRUE(UpdateMasterFile(values));
    EXPECT_EQ(db.Log().value(0).toStdString(),
              "Billing..sp_VELK_UpdateMasterFile '100031', 'O''HARA', 'CLARA', 'PLASENCIA', '9 LUNA ST.', 'SAN JOSE', '4217', "
              "'F', '09/09/1984', '42', '2', '33-1234567-8'");
    Recordset rs = db.Execute("SELECT LastName, Sex, Convert(varchar(10), BirthDate, 101) AS Born, Age, CivilStatus "
                              "FROM Patient_Data..tbMaster WHERE HospNum = '100031'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("LastName").toStdString(), "O'HARA");
    EXPECT_EQ(rs.Text("Born").toStdString(), "09/09/1984");
    EXPECT_EQ(rs.Fields("Age").toInt(), 42);
    EXPECT_EQ(rs.Text("CivilStatus").toStdString(), "2");

    // Again for the same patient: the row is rewritten, an empty birth date stored as null.
    QStringList again = values;
    again[8] = "";
    again[9] = "";
    ASSERT_TRUE(UpdateMasterFile(again));
    EXPECT_EQ(db.Count("Patient_Data..tbMaster"), 1);
    EXPECT_FALSE(db.Scalar("SELECT BirthDate FROM Patient_Data..tbMaster WHERE HospNum = '100031'").isValid());
}

TEST_F(ModPosting, AFailedStatementShowsTheServersTextAndAnswersFalse) {
    ui().setHourglass(true);
    const QStringList badDate = {"100031", "A", "B", "", "", "", "", "M", "13/45/1984", "", "1", ""};
    EXPECT_FALSE(UpdateMasterFile(badDate));
    const auto message = scripted->lastMessage();
    EXPECT_EQ(message.title.toStdString(), "Error!");
    EXPECT_EQ(message.icon(), vbCritical);
    EXPECT_FALSE(message.text.isEmpty());
    EXPECT_TRUE(ui().hourglassOn());  // the caller's failure path sets the pointer back
    EXPECT_EQ(db.Count("Patient_Data..tbMaster"), 0);
}

// Inside a caller's save the failures are held, not shown: the save still holds the data, and
// a message left on screen would keep every other copy's save waiting. The caller shows them
// once it has given the save back; outside a save they show at once.
TEST_F(ModPosting, AFailureInsideASaveIsToldOnceTheSaveIsGivenBack) {
    // A refusal of the procedure's own, and a number procedure that issues none: neither ends
    // the caller's save.
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_UpdateMasterFile @HospNum varchar(8), @a varchar(50), @b varchar(50), "
                         "@c varchar(50), @d varchar(50), @e varchar(50), @f varchar(50), @g varchar(50), @h varchar(50), "
                         "@i varchar(50), @j varchar(50), @k varchar(50) AS BEGIN RAISERROR('The record is in use.', 16, 1) END");
    db.Define("Patient_Data", "CREATE PROCEDURE sp_aopd_GetNewOPDID @IdNum varchar(10) OUTPUT AS BEGIN SET @IdNum = '' END");
    const QStringList values = {"100031", "A", "B", "", "", "", "", "M", "09/09/1984", "", "1", ""};
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << db.connection()->TransactionLevel(); });
    db.connection()->BeginTrans();
    EXPECT_FALSE(UpdateMasterFile(values));
    EXPECT_THROW(GetNewOPDNum(), NumberNotIssued);
    EXPECT_EQ(db.connection()->TransactionLevel(), 1);
    EXPECT_TRUE(scripted->messages().isEmpty());
    db.connection()->RollbackTrans();
    ShowHeldMessages();
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages()[0].text.toStdString(), "The record is in use.");
    EXPECT_EQ(scripted->messages()[0].title.toStdString(), "Error!");
    EXPECT_EQ(scripted->messages()[1].text.toStdString(), "Unable to assign a new OPD Number");
    EXPECT_EQ(scripted->messages()[1].title.toStdString(), "Error");
    EXPECT_EQ(openAtMessage, QList<int>({0, 0}));
    // Told once; and at once where no save is open.
    ShowHeldMessages();
    EXPECT_EQ(scripted->messages().size(), 2);
    EXPECT_FALSE(UpdateMasterFile(values));
    EXPECT_EQ(scripted->messages().size(), 3);
    scripted->onMessage({});
}

TEST_F(ModPosting, ChargeLines) {
    ui().setHourglass(true);
    ASSERT_TRUE(SaveCharges({"I", "T000001", "100001", "", "B5", "", "1", "12500.50", "E042", "OPD", "D", ""}));
    ASSERT_TRUE(SaveCharges({"O", "P0000121", "100001", "", "MD", "D003", "1", "1,500.00", "E042", "OPD", "P", ""}));
    ASSERT_TRUE(SaveCharges({"O", "P0000121", "", "", "SD", "", "1", "0", "E042", "", "C", ""}));
    EXPECT_EQ(db.Log().value(1).toStdString(),
              "BILLING..sp_VELK_SaveCharges 'O', 'P0000121', '100001', '', 'MD', 'D003', '1', '1,500.00', 'E042', 'OPD', 'P', ''");
    EXPECT_TRUE(ui().hourglassOn());  // charge lines leave the pointer alone
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillDailyBill Where IDNum = 'T000001' And RevenueID = 'B5' And Amount = 12500.5 And DrCr = 'D' And RoomID = 'OPD'"), 1);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillOPDailyOut Where IDNum = 'P0000121' And ItemID = 'D003' And Amount = 1500"), 1);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillOPDailyOut Where IDNum = 'P0000121' And RevenueID = 'SD' And HospNum Is Null"), 1);
}

// The other callers of the charge procedure build their own statements with 13, 14, 16 and
// 19 values; the one procedure serves them all.
TEST_F(ModPosting, TheChargeProcedureTakesEveryArgumentCount) {
    const char* statements[] = {
        "BILLING..sp_VELK_SaveCharges 'I','26001','100001','','DL','CARD1','1','120.00','E042','101','C','',''",
        "BILLING..sp_VELK_SaveCharges 'O', 'P0000101', '', 'RV01', 'FP', 'D003', '1', 250.5, 'E042', '', 'P', '', '', 'HMO002'",
        "BILLING..sp_VELK_SaveCharges 'I','26001','100001','RV02','AF','','1','10','E042','','D','','','','',''",
        "BILLING..sp_VELK_SaveCharges 'I','26001','100001','DOC9','LB','CBC','2','-300','E042','101','D','ARADJ','','HMO001','','','AR','12/01/2026','12/02/2026'",
    };
    for (const char* sql : statements) EXPECT_NO_THROW(db.Execute(sql)) << sql;
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), 3);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillOPDailyOut Where AccountNum = 'HMO002' And Amount = 250.5"), 1);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillDailyBill Where ItemID = 'CBC' And Quantity = 2 And Amount = -300 "
                       "And ARDisbursement = 'AR' And ManualReceiptDate = '12/02/2026'"), 1);
}

// A line of an admission stands in the admission's room when the window sends none or
// "OPD"; a room the window names is kept, and so is what was sent when the admission has
// no room of its own. An out-patient's line keeps what was sent.
TEST_F(ModPosting, AnAdmissionsLineStandsInItsRoom) {
    db.Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('T100001', '100001', ' WARD1 ')");
    db.Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('T100002', '100001', '  ')");
    db.Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('26001', '100001', 'PRIV2')");
    struct Case {
        const char* type;
        const char* admission;
        const char* sent;
        const char* stored;  // nullptr: no room
    };
    const Case cases[] = {
        {"I", "T100001", "OPD", "WARD1"},  {"I", "T100001", "", "WARD1"},     {"I", "T100001", "R2", "R2"},
        {"I", "T100002", "OPD", "OPD"},    {"I", "T100003", "", nullptr},      {"I", "T100003", "OPD", "OPD"},
        {"O", "T100001", "OPD", "OPD"},    {"", "26001", "OPD", "PRIV2"},  // no type: a numeric number is an admission's
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString ref = "RM" + QString::number(++n);
        SCOPED_TRACE(ref.toStdString());
        ASSERT_TRUE(SaveCharges({c.type, c.admission, "100001", ref, "B5", "", "1", "10.00", "E042", c.sent, "D", ""}));
        const QString table = QString(c.type) == "O" ? "Billing..tbBillOPDailyOut" : "Billing..tbBillDailyBill";
        const QVariant room = db.Scalar("SELECT RoomID FROM " + table + " WHERE RefNum = '" + ref + "'");
        if (c.stored) EXPECT_EQ(room.toString().toStdString(), c.stored);
        else EXPECT_TRUE(room.isNull());
    }
}

TEST_F(ModPosting, NewNumbersFromTheServer) {
    addPatient("100001", "DELA CRUZ", "JUAN");
    addPatient("100002", "SANTOS", "MARIA");
    db.Run("INSERT INTO Patient_Data..tbAdmLastNumber (LastHospNum, LastOPDNum, LastTempIDNum) VALUES (100000, 120, 0)");
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('P0000121', '100001')");
    EXPECT_EQ(GetNewHospNum().toStdString(), "100003");  // past the numbers in use
    EXPECT_EQ(GetNewHospNum().toStdString(), "100004");
    EXPECT_EQ(GetNewOPDNum().toStdString(), "P0000122");
    // A temporary admission number is a number, read as an in-patient admission by the
    // numeric test and by the code-form test alike, past the numbers already in use.
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum) VALUES ('9000002', '100001')");
    EXPECT_EQ(GetNewTempAdmissionNum().toStdString(), "9000001");
    const QString temporary = GetNewTempAdmissionNum();
    EXPECT_EQ(temporary.toStdString(), "9000003");
    EXPECT_TRUE(vb::IsNumeric(QVariant(temporary)));
    EXPECT_FALSE(IsAdmissionCodeForm(temporary));
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(ModPosting, ANumberThatCannotBeIssuedStopsTheCaller) {
    db.Run("DROP TABLE tbAdmLastNumber", "Patient_Data");
    struct Case { QString (*issue)(); const char* message; };
    const Case cases[] = {
        {&GetNewHospNum, "Unable to assign a new hospnum"},
        {&GetNewOPDNum, "Unable to assign a new OPD Number"},
        {&GetNewTempAdmissionNum, "Unable to assign a new Admission Number"},
    };
    for (const Case& c : cases) {
        scripted->clearMessages();
        EXPECT_THROW(c.issue(), NumberNotIssued) << c.message;
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), c.message);
        EXPECT_EQ(scripted->lastMessage().title.toStdString(), "Error");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    }
}

TEST_F(ModPosting, NameCheck) {
    addPatient("100001", "DELA CRUZ", "JUAN", "SANTOS");
    addPatient("100002", "O'BRIEN", "IVAN", "IVORY");
    const char* labels = "Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname...";
    struct Case {
        const char* name;
        bool blankAllowed;
        bool isLast;
        int answer;          // the scripted answer to the spelling question, 0 when none is asked
        bool expected;
        const char* message;  // the box shown, "" for none
    };
    const Case cases[] = {
        {"   ", false, true, 0, false, ""},
        {"", true, false, 0, true, ""},
        {"DELA CRUZ", false, true, 0, true, ""},
        {"DELA CRUZ JR", false, true, 0, false, labels},
        {"DELA CRUZ Jr", false, true, vbYes, true, "The last name ' DELA CRUZ Jr ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not..."},
        {"JUAN SR", false, true, 0, false, labels},
        {"JUAN II", true, false, 0, false, labels},
        {"JUAN IV", true, false, 0, false, labels},
        {"IVAN", true, false, 0, true, ""},      // a name that begins with IV is a name
        {"IVORY", true, false, 0, true, ""},
        {"IIGO", true, false, vbNo, false, "The middle name ' IIGO ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not..."},
        {"O'BRIEN", false, true, 0, true, ""},
        {"SANTOSS", false, true, vbNo, false, "The last name ' SANTOSS ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        if (c.answer) scripted->pushAnswer(c.answer);
        QString name = c.name;
        EXPECT_EQ(ValidatePatientName(name, c.blankAllowed, c.isLast), c.expected);
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(scripted->messages().isEmpty());
        } else {
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->lastMessage().text.toStdString(), c.message);
            EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        }
        if (!QString(c.name).trimmed().isEmpty()) {
            EXPECT_EQ(name.toStdString(), " " + std::string(c.name) + " ");
        }
    }
    EXPECT_TRUE(db.Log().contains("Patient_Data..sp_Adm_ValidateLastName 'O''BRIEN'"));
}

TEST_F(ModPosting, AgeInYears) {
    struct Case { const char* from; const char* to; qint16 expected; };
    const Case cases[] = {
        {"12/12/2025", "12/12/2026", 1}, {"12/13/2025", "12/12/2026", 0}, {"12/12/2024", "12/12/2026", 2},
        {"12/13/2026", "12/12/2026", -1}, {"03/15/1980", "12/12/2026", 46}, {"  /  /    ", "12/12/2026", 0},
        {"ABC", "12/12/2026", 0}, {"12/12/2025", "", 0}, {"02/30/2000", "12/12/2026", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AgeInYears(c.from, c.to), c.expected) << c.from << " to " << c.to;
}

}  // namespace
