#include "ModTestFixture.h"
#include "shell/ModAccounts.h"

using namespace ar;
using namespace ar::test;

namespace {

const char* kSelectMessage = "Please select patient's record from the grid!\nNote: Be sure you have searched records";

class ModAccounts : public SignedInTest {
protected:
    void TearDown() override {
        SetPatientSearchReader({});
        SignedInTest::TearDown();
    }
};

TEST_F(ModAccounts, SelectedPatientFromTheSearchList) {
    const QStringList admissionRow = {"100001", "26001", "DELA CRUZ, JUAN", "", "", "", "2026-01-09 14:00", "", "HMO001"};
    QStringList undischarged = admissionRow;
    undischarged[6] = "  ";
    struct Case {
        const char* name;
        bool hasReader;
        PatientSearchSelection list;
        bool answer;
        const char* hospNum;
        const char* idNum;
        const char* accountNum;
        const char* dischargeDate;
        bool discharged;
    };
    const Case cases[] = {
        {"no search window yet", false, {}, false, "", "", "", "", true},
        {"list not yet searched", true, {false, false, true, admissionRow}, false, "", "", "", "", true},
        {"no current row", true, {true, false, false, {}}, false, "", "", "", "", true},
        {"row too short", true, {true, false, true, {"100001", "26001"}}, false, "", "", "", "", true},
        {"discharged admission", true, {true, false, true, admissionRow}, true, "100001", "26001", "HMO001", "01/09/2026", true},
        {"admission in the house", true, {true, false, true, undischarged}, true, "100001", "26001", "HMO001", "  ", false},
        {"master file mode", true, {true, true, true, {"100007"}}, true, "100007", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        gSelHospNum = gSelIDNum = gSelAccountNum = gSelDischargeDate = "old";
        gSelIsDischarged = true;
        if (c.hasReader) SetPatientSearchReader([list = c.list] { return list; });
        else SetPatientSearchReader({});
        EXPECT_EQ(GetSelectedPatient(), c.answer);
        EXPECT_EQ(gSelHospNum.toStdString(), c.hospNum);
        EXPECT_EQ(gSelIDNum.toStdString(), c.idNum);
        EXPECT_EQ(gSelAccountNum.toStdString(), c.accountNum);
        EXPECT_EQ(gSelDischargeDate.toStdString(), c.dischargeDate);
        EXPECT_EQ(gSelIsDischarged, c.discharged);
        if (c.answer) {
            EXPECT_TRUE(scripted->messages().isEmpty());
        } else {
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->lastMessage().text.toStdString(), kSelectMessage);
            EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        }
    }
}

TEST_F(ModAccounts, AFailingListReaderShowsTheSelectionMessage) {
    SetPatientSearchReader([]() -> PatientSearchSelection { throw DbError("the list is gone"); });
    EXPECT_FALSE(GetSelectedPatient());
    EXPECT_EQ(scripted->lastMessage().text.toStdString(), kSelectMessage);
}

TEST_F(ModAccounts, AccountTests) {
    db.Run(R"(
        INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, isMultiple) VALUES ('12345', '100001', 1);
        INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, isMultiple) VALUES ('12346', '100001', NULL);
        INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, isMultiple) VALUES ('P12345', '100001', 0);
        INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, isMultiple) VALUES ('T123', '100001', 1);
        INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, Class, isEmployee) VALUES ('HMO001', 'MEDICARD', 'A', 'H', 0);
        INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, Class, isEmployee) VALUES ('HMO003', 'VALUCARE', 'I', NULL, NULL);
        INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, Class, isEmployee) VALUES ('O''NEIL', 'O''NEIL SHIPPING', NULL, 'C', 1);
        INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum) VALUES ('00004711', '12345', 'HMO001');
        INSERT INTO Billing..tbBillPendingRequest (IDNum, RefNum, Status) VALUES ('P12345', 'LB1', 'P');
        INSERT INTO Billing..tbBillPendingRequest (IDNum, RefNum, Status) VALUES ('P12346', 'LB2', 'C');
    )");
    addPatient("100001", "DELA CRUZ", "JUAN");

    EXPECT_TRUE(IsMultipleAccount("12345"));
    EXPECT_FALSE(IsMultipleAccount("12346"));
    EXPECT_FALSE(IsMultipleAccount("P12345"));
    EXPECT_TRUE(IsMultipleAccount("T123"));  // a code-form number is looked up among visits
    EXPECT_FALSE(IsMultipleAccount("99999"));
    EXPECT_EQ(db.Log().value(0).toStdString(), "Select ISNULL( isMultiple, 0) as isMultiple FROM PATIENT_DATA..tbPatient WHERE IDNum = '12345'");
    EXPECT_EQ(db.Log().value(2).toStdString(), "Select ISNULL( isMultiple, 0) as isMultiple FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'P12345'");

    EXPECT_TRUE(IsAccountInvoiced("12345", "HMO001"));
    EXPECT_FALSE(IsAccountInvoiced("12345", "HMO003"));
    EXPECT_FALSE(IsAccountInvoiced("O'BRIEN", "HMO001"));

    EXPECT_TRUE(IsAccountActive("HMO001"));
    EXPECT_FALSE(IsAccountActive("HMO003"));
    EXPECT_FALSE(IsAccountActive("O'NEIL"));   // null status
    EXPECT_FALSE(IsAccountActive("NOSUCH"));
    EXPECT_TRUE(IsAccountActive("100001"));    // the patient's own account

    EXPECT_TRUE(HasPendingRequests("P12345"));
    EXPECT_FALSE(HasPendingRequests("P12346"));  // charged or cancelled
    EXPECT_FALSE(HasPendingRequests("P'1"));

    EXPECT_EQ(GetCompanyClass("HMO001").toStdString(), "H");
    EXPECT_EQ(GetCompanyClass("HMO003").toStdString(), "");
    EXPECT_EQ(GetCompanyClass("O'NEIL").toStdString(), "C");
    EXPECT_TRUE(IsEmployeeAccount("O'NEIL"));
    EXPECT_FALSE(IsEmployeeAccount("HMO003"));
    EXPECT_FALSE(IsEmployeeAccount("NOSUCH"));

    db.ClearLog();
    IsAccountActive("O'NEIL");
    EXPECT_EQ(db.Log().value(0).toStdString(), "Billing..sp_Velk_GetAccountName 'O''NEIL'");
}

TEST_F(ModAccounts, ClerksAndZipCodes) {
    db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS')");
    db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4000', NULL, 'LAGUNA')");
    EXPECT_EQ(GetZipCodeDescription("4217").toStdString(), "LIPA CITY, BATANGAS");
    EXPECT_EQ(GetZipCodeDescription("4000").toStdString(), ", LAGUNA");
    EXPECT_EQ(GetZipCodeDescription("9999").toStdString(), "");
    EXPECT_EQ(GetClerkName("E042").toStdString(), "LIZA SANTOS");
    EXPECT_EQ(GetClerkName("NOBODY").toStdString(), "");
    db.Run("DROP TABLE tbPasswordMain", "Password");
    EXPECT_EQ(GetClerkName("E042").toStdString(), "");  // a failure answers empty text
}

TEST_F(ModAccounts, SignatoriesOfTheCollectionOffice) {
    gCollectors = QStringList{"x"};
    LoadCollectors();
    EXPECT_EQ(gCollectors, QStringList(5, QString()));  // no office row yet
    EXPECT_THROW(LoadHeadInfo(), DbError);

    db.Run("INSERT INTO tbVelkARInfo (CollectionHead, Title, HeadName, FirstCollector, SecondCollector, ThirdCollector) "
           "VALUES ('E. MACARAEG', 'HEAD, CREDIT AND COLLECTION', 'ERLINDA MACARAEG', 'R. ANDAYA', NULL, 'N. FAJARDO')");
    LoadCollectors();
    EXPECT_EQ(gCollectors, QStringList({"R. ANDAYA", "", "N. FAJARDO", "", ""}));
    gClientName = "QTN";
    gHeadName = "unchanged";
    LoadHeadInfo();
    EXPECT_EQ(gCollectionHead.toStdString(), "E. MACARAEG");
    EXPECT_EQ(gCollectionHeadTitle.toStdString(), "HEAD, CREDIT AND COLLECTION");
    EXPECT_EQ(gHeadName.toStdString(), "unchanged");
    gClientName = "TOBEX";
    LoadHeadInfo();
    EXPECT_EQ(gHeadName.toStdString(), "ERLINDA MACARAEG");

    db.Run("UPDATE tbVelkARInfo SET Title = NULL");
    EXPECT_ANY_THROW(LoadHeadInfo());
}

TEST_F(ModAccounts, BillingStatementNumbersAdvanceAndReadInOneTransaction) {
    db.Run("INSERT INTO tbVelkBSNum (BSNum, BSIPDNum, BSOPDNum) VALUES (4710, 1200, 3400)");
    EXPECT_EQ(GetNewBSNum().toStdString(), "00004711");
    EXPECT_EQ(db.Log(), QStringList({"BEGIN TRANSACTION", "Billing..sp_VELK_GetNewBSNum",
                                     "Select top 1 cast(isnull(BSNum,0) as varchar) as BSNum from Billing..tbVelkBSNum",
                                     "COMMIT TRANSACTION"}));
    gClientName = "YQRT";
    EXPECT_EQ(GetNewBSNum().toStdString(), "004712");
    gClientName = "QTN";
    EXPECT_EQ(GetNewBSNumByType("IPD").toStdString(), "00001201");
    EXPECT_EQ(GetNewBSNumByType("OPD").toStdString(), "00003401");
    // Any spelling the server's collation equates with "IPD" advances and reads the in-patient
    // series, never the out-patient number already given.
    EXPECT_EQ(GetNewBSNumByType("ipd").toStdString(), "00001202");
    EXPECT_EQ(GetNewBSNumByType("IPD ").toStdString(), "00001203");
    EXPECT_EQ(GetNewBSNumByType("OPD").toStdString(), "00003402");

    db.Run("UPDATE tbVelkBSNum SET BSNum = 123456788");
    EXPECT_EQ(GetNewBSNum().toStdString(), "123456789");

    // Inside a caller's transaction the caller's one serves, and its rollback takes the
    // number back.
    db.connection()->BeginTrans();
    db.ClearLog();
    EXPECT_EQ(GetNewBSNum().toStdString(), "123456790");
    EXPECT_FALSE(db.Log().contains("BEGIN TRANSACTION"));
    db.connection()->RollbackTrans();
    EXPECT_EQ(GetNewBSNum().toStdString(), "123456790");
}

TEST_F(ModAccounts, ChargeSlipNumbers) {
    struct Case { const char* site; bool package; const char* expected; };
    const Case cases[] = {
        {"QTN", false, "C1AR"}, {"QTN", true, "C2AR"}, {"WERIQA", false, "B3"}, {"WERIQA", true, "PK4"}, {"weriqa", false, "C5AR"},
    };
    for (const Case& c : cases) {
        gClientName = c.site;
        const bool package = c.package;
        EXPECT_EQ(GetNextChargeSlipNum(package).toStdString(), c.expected) << c.site;
    }
    EXPECT_EQ(db.Count("BILLING..tbBillChargeSlip"), 1);
    EXPECT_EQ(db.Scalar("SELECT LastChargeSlipNumber FROM BILLING..tbBillChargeSlip").toInt(), 5);

    db.Run("UPDATE BILLING..tbBillChargeSlip SET LastChargeSlipNumber = NULL");
    gClientName = "QTN";
    db.ClearLog();
    EXPECT_EQ(GetNextChargeSlipNum(false).toStdString(), "C1AR");
    // The counter is advanced first and read afterwards, inside one transaction, so that
    // no other user reads the same number between the two.
    EXPECT_EQ(db.Log(), QStringList({"BEGIN TRANSACTION",
                                     "UPDATE BILLING..tbBillChargeSlip SET LastChargeSlipNumber = IsNull(LastChargeSlipNumber, 0) + 1 ",
                                     "select * from BILLING..tbBillChargeSlip", "COMMIT TRANSACTION"}));
}

}  // namespace
