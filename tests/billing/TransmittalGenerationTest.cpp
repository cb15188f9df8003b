// Generating a transmittal through the window on the embedded server: the statements it
// sends, the report file and values it prints, per site and mode; the refusals before a
// number is taken; a failing line that leaves nothing behind; the export offer; and what
// the window and the server hold afterwards.
#include "BillingTestSupport.h"

#include "platform/components/clsCurrentUser.h"
#include "platform/report/ReportContent.h"

#include <QFile>

namespace ar::test {
namespace {

const QStringList kWritePrefixes = {"Billing..sp_Velk_UpdateBSNum", "Billing..sp_VELK_UpdateInvoice", "Billing..sp_VELK_EndorsementReprint",
                                    "Billing..VELK_SaveTransmittalRemarks", "Billing..sp_VELK_SaveBillingStatement_Form3"};

struct GenerationCase {
    const char* name;
    const char* site;
    const char* account;
    std::function<void(frmInvoicing&)> before;  // options chosen before the search
    std::function<void(frmInvoicing&)> after;   // boxes filled before generating
    QStringList statements;                     // "{user}" stands for the clerk's name
    const char* file;
    QVariantList values;                        // "{user}" likewise
};

void PrintTo(const GenerationCase& c, std::ostream* os) { *os << c.name; }

const auto kNothing = [](frmInvoicing&) {};

const GenerationCase kCases[] = {
    {"QtnCompanyInPatients", "QTN", "HMO001", kNothing, kNothing,
     {"Billing..sp_Velk_UpdateBSNum '26001', '00000123','HMO001'", "Billing..sp_Velk_UpdateBSNum '26003', '00000123','HMO001'",
      "Billing..sp_Velk_UpdateBSNum '26002', '00000123','HMO001'",
      "Billing..sp_VELK_UpdateInvoice '00000123', '{user}', 'JUAN P. REYES', 'HMO001','I', 2750.75 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint '00000123'"},
     "OriginalBillingStatement",
     {"12 Main St.", "MEDICARD", "MAKATI CITY", "JUAN P. REYES", "CLAIMS MANAGER", "{user}", "ERLINDA MACARAEG", "I", "00000123", "HMO001"}},
    {"TobexOutPatientSeries", "TOBEX", "HMO001", [](frmInvoicing& w) { w.optPatientType[1]->click(); }, kNothing,
     {"Billing..sp_Velk_UpdateBSNum 'P0001', '00003401','HMO001', 'OPD'",
      "Billing..sp_VELK_UpdateInvoice '00003401', '{user}', 'JUAN P. REYES', 'HMO001','OPD', 300 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint 'OPD-00003401'"},
     "OriginalBillingStatement",
     {"12 Main St.", "MEDICARD", "MAKATI CITY", "JUAN P. REYES", "CLAIMS MANAGER", "{user}", "ERLINDA MACARAEG", "O", "00003401", "HMO001"}},
    {"YqrtCompanyOutPatientsWithFees", "YQRT", "HMO001", [](frmInvoicing& w) { w.optPatientType[1]->click(); },
     [](frmInvoicing& w) { w.chkDoctor->setChecked(true); },
     {"Billing..sp_Velk_UpdateBSNum 'P0001', '000123','HMO001'",
      "Billing..sp_VELK_UpdateInvoice '000123', '{user}', 'JUAN P. REYES', 'HMO001','O', 300 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint '000123'", "Billing..sp_VELK_SaveBillingStatement_Form3 '000123', 'Y'"},
     "OriginalBillingStatement_Form3",
     {"12 Main St.", "MEDICARD", "MAKATI CITY", "JUAN P. REYES", "CLAIMS MANAGER", "{user}", "ERLINDA MACARAEG", "HMO001", "2024-5-000123", "O"}},
    {"YqrtClassOutPatients", "YQRT", "HMO",
     [](frmInvoicing& w) {
         w.optClass->setChecked(true);
         w.optPatientType[1]->click();
     },
     kNothing,
     {"Billing..sp_Velk_UpdateBSNum 'P0001', '000123','HMO001'",
      "Billing..sp_VELK_UpdateInvoice '000123', '{user}', '', 'HMO','O', 300 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint '000123'"},
     "OriginalBillingStatement_Class",
     {"12 Main St.", "HEALTH MAINTENANCE ORGANIZATIONS", "", "", "", "{user}", "ERLINDA MACARAEG", "O", "000123", "HMO"}},
    {"JluBeginningBalanceWithGrouping", "JLU", "CO0101", kNothing,
     [](frmInvoicing& w) {
         w.txtBegBalance->setText("1,250.75");
         w.dtpBalDate->setDate(QDate(2024, 5, 31));
     },
     {"Billing..sp_Velk_UpdateBSNum '26004', '00000123','CO0101'",
      "Billing..sp_VELK_UpdateInvoice '00000123', '{user}', '', 'CO0101','I', 800 , 'E042', '1250.75', '05/31/2024'",
      "Billing..sp_VELK_EndorsementReprint 'CO0101-00000123'"},
     "OriginalBillingStatement",
     {"12 Main St.", "BATANGAS POWER CORP.", "BATANGAS CITY", "", "", "{user}", "ERLINDA MACARAEG", "I", "00000123", "CO0101"}},
    {"RvwRemarksWithApostrophe", "RVW", "CO0101", kNothing, [](frmInvoicing& w) { w.txtRemarks->setText("O'NEIL TO COUNTERSIGN"); },
     {"Billing..sp_Velk_UpdateBSNum '26004', '00000123','CO0101'",
      "Billing..sp_VELK_UpdateInvoice '00000123', '{user}', '', 'CO0101','I', 800 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint '00000123'", "Billing..VELK_SaveTransmittalRemarks '00000123', 'O''NEIL TO COUNTERSIGN'"},
     "OriginalBillingStatement",
     {"12 Main St.", "BATANGAS POWER CORP.", "BATANGAS CITY", "", "", "{user}", "ERLINDA MACARAEG", "I", "00000123", "CO0101"}},
    {"ZeptOutPatientFormatKeptInClassMode", "ZEPT", "HMO",
     [](frmInvoicing& w) {
         w.optPatientType[2]->click();
         w.chkHMOFormat->click();
         w.optClass->setChecked(true);
     },
     kNothing,
     {"Billing..sp_Velk_UpdateBSNum 'P0001', '00000123','HMO001'",
      "Billing..sp_VELK_UpdateInvoice '00000123', '{user}', '', 'HMO','O', 300 , 'E042', '0', ''",
      "Billing..sp_VELK_EndorsementReprint '00000123'"},
     "Transmittal_HMO",
     {"HMO", "12 Main St.", "HEALTH MAINTENANCE ORGANIZATIONS", "", "", "", "00000123", "O"}},
};

class TransmittalGeneration : public BillingTest, public ::testing::WithParamInterface<GenerationCase> {};

TEST_P(TransmittalGeneration, SendsItsStatementsAndPrintsItsReport) {
    const GenerationCase& c = GetParam();
    gClientName = c.site;
    if (gClientName == "QTN") scripted->pushAnswer(vbNo);
    const QString user = gCurrentUser->employeename();
    inWindow([&](frmInvoicing& w) {
        c.before(w);
        search(w, c.account);
        w.cmdOptions[1]->click();
        c.after(w);
        db.ClearLog();
        w.cmdSave->click();
    });
    QStringList writes;
    for (const QString& s : db.Log())
        for (const QString& prefix : kWritePrefixes)
            if (s.startsWith(prefix + " ")) writes << s;
    QStringList expected = c.statements;
    expected.replaceInStrings("{user}", user);
    EXPECT_EQ(writes, expected);
    ASSERT_EQ(reports.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "\\" + c.file + ".rpt");
    EXPECT_EQ(reports[0].caption, "Billing Statement");
    EXPECT_FALSE(reports[0].groupTree);
    QVariantList values = c.values;
    for (QVariant& v : values)
        if (v == "{user}") v = user;
    EXPECT_EQ(reports[0].values, values);
}

INSTANTIATE_TEST_SUITE_P(Sites, TransmittalGeneration, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BillingTest, AGeneratedTransmittalIsStoredAndTheWindowIsReadyForTheNext) {
    scripted->pushAnswer(vbNo);
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
        EXPECT_EQ(admissions(w.grdPatients), QStringList{""});
        EXPECT_FALSE(w.grdPatients->isEnabled());
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
        EXPECT_TRUE(w.txtAccount[0]->text().isEmpty());
        EXPECT_TRUE(w.txtAccount[1]->text().isEmpty());
        EXPECT_EQ(w.dtpStartDate->date(), QDate(2024, 5, 1)) << "the period keeps its value";
    });
    EXPECT_EQ(db.Scalar("SELECT BSNum FROM Billing..tbVelkBSNum").toInt(), 123);
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00000123' AND AccountNum = 'HMO001'"), 3);
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00000123'").toDouble(), 2750.75);
    EXPECT_EQ(db.Scalar("SELECT Status FROM Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00000123'").toString(), "A");
    EXPECT_EQ(db.Scalar("SELECT InvoiceNumber FROM Billing..tbEndorsementReprint WHERE EndorsementKey = '00000123'").toString(), "00000123");
    // The ledger reads the number the admission was billed under.
    EXPECT_TRUE(IsAccountInvoiced("26002", "HMO001"));
    EXPECT_EQ(db.Scalar("SELECT Billing.dbo.fn_GetInvoiceNumber('26002')").toString(), "00000123");
    // Billed patients are not listed again for the account.
    scripted->clearMessages();
    inWindow([&](frmInvoicing& w) { search(w, "HMO001"); });
    EXPECT_EQ(messageTexts(), QStringList{"No patient found!"});
}

// A counter left behind the transmittals on file (restored, or seeded by hand) must not hand
// out a number already used: the lines of the new transmittal would join the old one's.
TEST_F(BillingTest, AStaleCounterNeverIssuesANumberTwice) {
    db.Run(R"(
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Amount, Status) VALUES ('00000123', 'CO0101', 'I', 800, 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000123', '26004', 'CO0101', 800);
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Amount, Status) VALUES ('00000124', 'CO0101', 'O', 50, 'C');
)");
    scripted->pushAnswer(vbNo);
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
    });
    ASSERT_EQ(reports.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(reports[0].values.value(8), "00000125");
    EXPECT_EQ(db.Scalar("SELECT BSNum FROM Billing..tbVelkBSNum").toInt(), 125);
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00000125' AND AccountNum = 'HMO001'"), 3);
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00000123'"), 1) << "the old transmittal keeps its one line";
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00000123'"), 1);
}

// The numbering procedure on its own: each series passes over its own numbers in use and
// only those; and a master number that is taken is refused at the save.
TEST_F(BillingTest, EachSeriesPassesOverItsOwnNumbersInUse) {
    db.Run(R"(
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Status) VALUES ('00000123', 'CO0101', 'I', 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000124', '26004', 'CO0101', 800);
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Status) VALUES ('000125', 'HMO001', 'O', 'A');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Status) VALUES ('00001201', 'HMO001', 'IPD', 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount, Series) VALUES ('00001202', '26001', 'HMO001', 1, 'IPD');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, PatientType, Status) VALUES ('00003401', 'HMO001', 'IPD', 'A');
)");
    struct Case {
        const char* call;
        const char* column;
        int number;
    };
    const Case cases[] = {
        {"Billing..sp_VELK_GetNewBSNum", "BSNum", 126},           // 123 master, 124 line, 125 six digits
        {"Billing..sp_VELK_GetNewBSNum", "BSNum", 127},           // the next one straight on
        {"Billing..sp_VELK_GetNewBSNum 'IPD'", "BSIPDNum", 1203},  // 1201 master, 1202 line of the series
        {"Billing..sp_VELK_GetNewBSNum 'OPD'", "BSOPDNum", 3401},  // 3401 is the in-patient series'
    };
    for (const Case& c : cases) {
        db.connection()->Execute(c.call);
        EXPECT_EQ(db.Scalar(QString("SELECT %1 FROM Billing..tbVelkBSNum").arg(c.column)).toInt(), c.number) << c.call;
    }
    const auto master = [](const char* number, const char* type) {
        return QString("Billing..sp_VELK_UpdateInvoice '%1', 'LIZA', '', 'HMO001','%2', 1 , 'E042', '0', ''").arg(number, type);
    };
    EXPECT_THROW(db.connection()->Execute(master("00000123", "O")), DbError);
    EXPECT_THROW(db.connection()->Execute(master("00001201", "IPD")), DbError);
    db.connection()->Execute(master("00001201", "OPD"));  // the other series of the two-series site
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00000123'"), 1);
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00001201'"), 2);
}

TEST_F(BillingTest, TheReportListsTheTransmittalsPatients) {
    scripted->pushAnswer(vbNo);
    int records = -1;
    scripted->onModal("frmReportViewervbModal", [&](QWidget*) {
        const report::Content& content = gReport->Content();
        records = content.recordCount;
    });
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
    });
    EXPECT_EQ(records, 3);
}

TEST_F(BillingTest, AnEmptyListIsRefusedBeforeANumberIsTaken) {
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        db.ClearLog();
        w.cmdSave->click();
    });
    EXPECT_EQ(messageTexts(), QStringList{"Please add the patients to be included first."});
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_GetNewBSNum").isEmpty());
    EXPECT_EQ(db.Scalar("SELECT BSNum FROM Billing..tbVelkBSNum").toInt(), 122);
    EXPECT_TRUE(reports.isEmpty());
}

// A transmittal bills what is owed: a list whose total is in credit or at zero is refused
// before a number is taken, and the server refuses such a master too.
TEST_F(BillingTest, ATotalNotAboveZeroIsRefusedBeforeANumberIsTaken) {
    // 26004, the account's one patient, is in credit: 800.00 charged, 2,300.00 paid.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) "
           "VALUES ('26004', 'PY', 2300, '05/16/2024', 'C', '05/16/2024')");
    inWindow([&](frmInvoicing& w) {
        search(w, "CO0101");
        w.cmdOptions[1]->click();
        db.ClearLog();
        w.cmdSave->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients).first(), "26004") << "the list stays";
    });
    EXPECT_EQ(messageTexts(), QStringList{"The total of the included patients is -1,500.00. A transmittal bills what is owed: its total "
                                          "must be above zero."});
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_GetNewBSNum").isEmpty());
    EXPECT_EQ(db.Scalar("SELECT BSNum FROM Billing..tbVelkBSNum").toInt(), 122);
    EXPECT_TRUE(reports.isEmpty());
    for (const char* amount : {"-1500", "0"})
        EXPECT_THROW(db.connection()->Execute(
                         QStringLiteral("Billing..sp_VELK_UpdateInvoice '00000999', 'LIZA', '', 'CO0101','I', %1 , 'E042', '0', ''").arg(amount)),
                     DbError)
            << amount;
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster"), 0);
}

TEST_F(BillingTest, LateChargesFoundAtGeneratingRefuseItAndTakeNoNumber) {
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        // Issued after the patients were moved: the press checks them again.
        db.Run("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26003', 'MED1', 50, '05/17/2024')");
        db.ClearLog();
        w.cmdSave->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList({"26001", "26003", "26002"})) << "the lists stay";
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text,
              "There's an adjustment that has been processed. Please recompute bill before proceeding.\n\n"
              "Admission 26003 has charges posted after its bill was cut off: Recompute Bill in the patient's ledger takes "
              "them into the bill.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(scripted->lastMessage().title, "Important!");
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_GetNewBSNum").isEmpty());
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail"), 0);
}

TEST_F(BillingTest, ALineThatFailsLeavesNothingWrittenAndTheListsAsTheyWere) {
    db.Define("Billing", R"(CREATE PROCEDURE sp_Velk_UpdateBSNum
    @IDNum varchar(10), @BSNum varchar(20), @AccountNum varchar(20), @Series varchar(3) = NULL
AS
BEGIN
    SET NOCOUNT ON
    IF @IDNum = '26003'
    BEGIN
        RAISERROR('The line of %s cannot be written.', 16, 1, @IDNum)
        RETURN
    END
    INSERT INTO tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES (@BSNum, @IDNum, @AccountNum, 0)
END)");
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList({"26001", "26003", "26002"}));
        EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
    });
    EXPECT_EQ(messageTexts(), QStringList{"The line of 26003 cannot be written."});
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(db.Scalar("SELECT BSNum FROM Billing..tbVelkBSNum").toInt(), 122) << "the number was not taken";
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail"), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster"), 0);
    EXPECT_EQ(db.Count("Billing..tbEndorsementReprint"), 0);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(scripted->hourglassOn());
}

TEST_F(BillingTest, AMissingReportFileIsShownAfterTheTransmittalWasKept) {
    gClientName = "JLU";  // no export question
    db.Run("DELETE FROM Billing..tbVelkARInfo");  // no signatory: the report cannot be prepared
    inWindow([&](frmInvoicing& w) {
        search(w, "CO0101");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
        EXPECT_TRUE(w.txtAccount[0]->text().isEmpty()) << "the window is cleared for the next";
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.contains("Transmittal 00000123 was saved")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00000123'"), 1);
    EXPECT_TRUE(reports.isEmpty());
}

// At site QTN the export is offered before the report shows, whatever the answer.
struct ExportCase {
    int answer;
    bool written;
};

class TransmittalExport : public BillingTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(TransmittalExport, IsOfferedBeforeTheReportShows) {
    scripted->pushAnswer(GetParam().answer);
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
    });
    // The engine writes the workbook in its own format, under the name offered.
    const QString file = home.filePath("My Documents/OriginalBillingStatement.2024.05.17.14.03.22.xlsx");
    ASSERT_GE(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "Do you wish to export the report?");
    EXPECT_EQ(scripted->messages()[0].title, "Export Report to Disk");
    EXPECT_EQ(QFile::exists(file), GetParam().written);
    if (GetParam().written) EXPECT_EQ(scripted->lastMessage().text, "Report was successfully exported to " + QDir::toNativeSeparators(file));
    EXPECT_EQ(reports.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, TransmittalExport, ::testing::Values(ExportCase{vbYes, true}, ExportCase{vbNo, false}),
                         [](const auto& info) { return std::string(info.param.answer == vbYes ? "Yes" : "No"); });

TEST_F(BillingTest, TheExportIsNotOfferedElsewhere) {
    gClientName = "LUP";
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        w.cmdSave->click();
    });
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(reports.size(), 1);
}

}  // namespace
}  // namespace ar::test
