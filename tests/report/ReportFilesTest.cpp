/*
 * Runs report files against the embedded demo database and compares what they produce with known
 * rows, texts and subtitles. Each report is opened by its system path, given the shared connection
 * and its parameter values, and only then asked for its content, because the content is built from
 * both. One case table checks record counts and laid-out text, and two further tests read just the
 * subtitle lines and a count. The last test leaves reports aside and runs a stored procedure on
 * rows it inserts through its own fixture.
 */
#include "ReportTestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "support/ReportLayoutCheck.h"
#include "support/TestServer.h"

#include <QPrinter>

#include <algorithm>

using namespace ar;
using namespace ar::test;

namespace {

// Each report file of the program, opened by the name the system gives it, over the demo
// database: it opens, takes its values and lists what the demo holds for them.
struct FileCase {
    const char* name;
    // Matched to the report's parameters by position, so the order here has to follow the order in
    // the report file.
    QVariantList values;
    int records;
    // Each text may appear anywhere in the laid-out report, so a fragment such as an account
    // number is enough.
    QStringList shows;
    // Texts that must be absent, mostly neighbouring demo records that the report's filter has to
    // leave out; an empty list checks nothing.
    QStringList omits;
};

// One server serves the whole suite, so whatever a test changes in the database stays visible to
// the tests that run after it.
class ReportFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    // Drops the fixture's reference at the end of the suite instead of leaving it to static
    // destruction after main returns.
    static void TearDownTestSuite() { demo.reset(); }

    static std::shared_ptr<EmbeddedServer> demo;
};

std::shared_ptr<EmbeddedServer> ReportFilesTest::demo;

TEST_F(ReportFilesTest, EveryReportListsTheDemoRowsItIsAbout) {
    // Patient 100001 is named here and not in the values of ConsolidatedARPatients, which passes
    // only an address, so this call has to come before that report is read.
    demo->Execute("Billing..sp_Velk_RepConsolidatedPatientsAR '100001'");
    // In listcompany the empty text holds the third place so that "9" reaches the fourth
    // parameter. WTaxQuarter passes its year and quarter as 16-bit integers, where the other rows
    // pass text.
    const FileCase cases[] = {
        {"ConsolidatedARPatients", {"123 Demo Avenue"}, 5, {"Patient: 100001  DELA CRUZ, JUAN SANTOS", "26021", "IN-PATIENT ACCOUNTS"}, {"26002"}},
        {"CoMakerReport", {"CM0001", "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue", "BAUTISTA, RICARDO SANTOS"}, 2,
         {"00000001", "00000002", "MAKER", "Co-Maker: CM0001 - BAUTISTA, RICARDO SANTOS"}, {"00000003"}},
        {"BlockListedPatients", {}, 2, {"100007", "O'BRIEN, PATRICK MERCADO", "100013"}, {"100020"}},
        {"InquiryByGuarantor", {"G0001", "123 Demo Avenue"}, 3, {"26006", "26011", "26016", "Total for DELA CRUZ, TERESITA L."}, {"26010"}},
        {"ReceivableWithNoAccountNumber", {"123 Demo Avenue"}, 1, {"P0000118", "1,250.00"}, {"26001", "26023"}},
        {"WTaxQuarter", {QVariant(qint16(2026)), QVariant(qint16(3)), "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue"}, 6,
         {"Quarter 3 of 2026", "118,300.00", "13,892.50", "SANTIAGO, RAMON L"}, {"DB2026-1001"}},
        {"listcompany", {"123 Demo Avenue", "TARVEN DEMO MEDICAL CENTER", "", "9"}, 1, {"VALUCARE HEALTH SYSTEMS", "INACTIVE"}, {"INTELLICARE"}},
        {"ListOfAREntries", {"26001", "123 Demo Avenue"}, 3, {"OR100231", "7,231.00", "Admission # 26001"}, {"26002"}},
        // The HMOs' parts only: CO0101's 3,462.00 of 26002 and 5,000.00 of 26042 are no HMO's;
        // of 26002 HMO001 owes 1,000.00 (the payment of 5,000.00 in no name is its own).
        {"agingspecification", {"HMO", "01/01/1996", "12/12/2026", "3"}, 17, {"HMO002 - INTELLICARE HMO", "274,378.00"}, {"BATANGAS POWER"}},
        {"agingspecification_summary", {"HMO", "01/01/1996", "12/12/2026", "3", ""}, 2, {"MEDICARD HEALTH PLANS INC.", "274,378.00"}, {}},
        {"ListOfZeroAccounts", {"12/12/2026", "123 Demo Avenue"}, 3, {"26001", "P0000101", "27004", "As of 12/12/2026"}, {"26002"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An exception from one report becomes a failure of that case alone, and the remaining
        // cases still run.
        try {
            auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(c.name), 1);
            report->SetConnection(demo);
            report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
            for (int i = 0; i < c.values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(c.values[i]);
            const report::Content& content = report->Content();
            EXPECT_EQ(content.recordCount, c.records);
            // Comparing laid-out text checks the formatting too: an amount has to read "1,250.00",
            // not merely equal 1250.
            const QString text = report::Layout(content, QSizeF(1000, 700)).plainText();
            for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
            for (const QString& s : c.omits) EXPECT_FALSE(text.contains(s)) << s.toStdString();
            // On letter paper, as printed: nothing overlaps and nothing fixed wraps.
            QPrinter printer(QPrinter::HighResolution);
            // The page size is set before LayoutFor receives the printer, so that the pages are
            // laid out for Letter.
            printer.setPageSize(QPageSize(QPageSize::Letter));
            ExpectCleanPages(*report->LayoutFor(&printer), c.name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The statements print the patients they cover by the type's name, never by its code.
TEST_F(ReportFilesTest, StatementsNameThePatientsTheyCover) {
    // The same choice goes by two parameter names: seven files call it StatementType and five
    // PatientType. With three codes each, that makes 36 reports.
    const struct {
        const char* parameter;
        QStringList files;
    } statements[] = {
        {"StatementType",
         {"OverAllStatementOfAccount", "OverAllStatementOfAccount_CutOff", "StatementOfAccount", "StatementOfAccountII",
          "TalbinFoundation", "TalbinFoundation_withCutOff", "TalbinFoundation_withCutOff_Details"}},
        {"PatientType",
         {"OriginalBillingStatement", "OriginalBillingStatementReprint", "OriginalBillingStatement_Class",
          "OriginalBillingStatement_ClassReprint", "OriginalBillingStatement_Form3"}},
    };
    const std::pair<const char*, const char*> kinds[] = {{"I", "Patients: IN-PATIENT"}, {"O", "Patients: OUT-PATIENT"}, {"A", "Patients: ALL"}};
    for (const auto& statement : statements)
        for (const QString& file : statement.files)
            for (const auto& [code, line] : kinds) {
                SCOPED_TRACE(file.toStdString() + " " + code);
                auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(file), 1);
                report->SetConnection(demo);
                // The parameter is looked up by name because its position may differ between
                // files; the others keep the values they opened with.
                for (size_t i = 0; i < report->ParameterFields().size(); ++i)
                    if (report->ParameterFields().at(i).Name() == statement.parameter) report->ParameterFields().at(i).SetCurrentValue(code);
                const QStringList lines = report->Content().subtitle;
                // The text must end the line or be followed by a space, so "Patients: ALL" would
                // not be satisfied by a longer word such as "Patients: ALLIED".
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(QString(line) + " ") || l.endsWith(line); }))
                    << lines.join(" | ").toStdString();
            }
}

// Every layout of a transmittal prints the date it was made on beside its number, read with
// its lines (the window passes no date): 00004730 of 11/25/2026 10:00.
TEST_F(ReportFilesTest, TransmittalsPrintTheirDate) {
    // Form3 is the one layout expected to print the long statement number; the others print the
    // plain 00004730.
    const std::pair<const char*, const char*> layouts[] = {
        {"OriginalBillingStatement", "Billing Statement No. 00004730   Date: 11/25/2026"},
        {"OriginalBillingStatementReprint", "Billing Statement No. 00004730   Date: 11/25/2026"},
        {"OriginalBillingStatement_Class", "Billing Statement No. 00004730   Date: 11/25/2026"},
        {"OriginalBillingStatement_ClassReprint", "Billing Statement No. 00004730   Date: 11/25/2026"},
        {"OriginalBillingStatement_Form3", "Billing Statement No. 2026-11-00004730   Date: 11/25/2026"},
        {"Transmittal_HMO", "Transmittal No. 00004730   Date: 11/25/2026"},
    };
    for (const auto& [file, line] : layouts) {
        SCOPED_TRACE(file);
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(file), 1);
        report->SetConnection(demo);
        // Both number parameters are filled whichever one a layout declares, and every other
        // parameter gets an empty text.
        for (ParameterField& p : report->ParameterFields())
            p.SetCurrentValue(p.Name() == "BSNum" ? "00004730" : p.Name() == "StatementNumber" ? "2026-11-00004730" : "");
        const QStringList lines = report->Content().subtitle;
        EXPECT_EQ(report->Content().recordCount, 3);
        // This matches a whole subtitle entry, not a part of one, so the spacing between number
        // and date counts as well.
        EXPECT_TRUE(lines.contains(line)) << lines.join(" | ").toStdString();
    }
}

TEST_F(DbTest, BlocklistingTogglesOnlyTheUpperCaseMark) {
    // The three starting marks are an upper-case B, a lower-case b and NULL; only the first counts
    // as blocklisted.
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100013', 'TAN', 'B');"
           "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100020', 'LIM', 'b');"
           "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100021', 'GO', NULL);");
    // A NULL mark also turns into an empty text here, so an expected "" does not tell NULL from a
    // blank.
    auto status = [&](const QString& hospNum) {
        return db.Scalar("Select PatientStatus From Patient_Data..tbMaster Where HospNum = '" + hospNum + "'").toString();
    };
    // The order matters, since each call starts from the mark the previous one left: 100013 goes
    // from B to empty and back to B, while 100020 goes from b to B and then to empty. No row is
    // inserted for 999999, so its status has to stay empty.
    const std::pair<const char*, const char*> toggles[] = {
        {"100013", ""}, {"100020", "B"}, {"100021", "B"}, {"100013", "B"}, {"100020", ""}, {"999999", ""}};
    for (const auto& [hospNum, after] : toggles) {
        db.Execute(QString("Billing..sp_Velk_BlockListOrRevokeBlocklisting '%1'").arg(hospNum));
        EXPECT_EQ(status(hospNum), after) << hospNum;
    }
}

}  // namespace
