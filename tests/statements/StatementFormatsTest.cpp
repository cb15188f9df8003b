// The statement layouts with lists of their own: the share rule of several paying accounts,
// the value lists, the multiple-company, PHIC and HMO statements, and the summarized formats
// at the sites that vary them.
#include "StatementTestSupport.h"

#include "platform/vb/Vb.h"
#include "statements/StatementLayouts.h"

namespace ar::test {
namespace {

using Soa = frmStatementOfAccountOptions;

// ---------------------------------------------------------------------------------------
// The share rule

StatementCompanies sampleCompanies() {
    StatementCompanies c;
    c.primaryName = "BATANGAS POWER CORP.";
    c.primaryAmount = Currency(5000.0);
    c.names = {"MEDICARD", "INTELLICARE  ", "", "", ""};
    c.amounts = {"3000", "2000.5", "", "", ""};
    return c;
}

struct ShareCase {
    const char* name;
    const char* choice;
    double hmo;
    bool hmoCounts;
    const char* breakdown;
    double primary;
    double first, second;
};

class Shares : public ::testing::TestWithParam<ShareCase> {};

TEST_P(Shares, TheChosenAccountsShareIsZero) {
    const ShareCase& c = GetParam();
    const StatementShares s = CompanyShares(sampleCompanies(), c.choice, c.hmo, c.hmoCounts, c.breakdown);
    EXPECT_EQ(s.primary, Currency(c.primary));
    EXPECT_EQ(s.companies[0], Currency(c.first));
    EXPECT_EQ(s.companies[1], Currency(c.second));
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(s.companies[i], Currency()) << "a company not given";
}

const ShareCase kShares[] = {
    {"PrimaryChosen", "BATANGAS POWER CORP.", 0, true, "", 0, 3000, 2000.5},
    {"CompanyChosen", "MEDICARD", 0, true, "", 5000, 0, 2000.5},
    {"ChoiceWithBlanks", "  MEDICARD ", 0, true, "", 5000, 0, 2000.5},
    {"NameWithTrailingBlanksIsStillChosen", "INTELLICARE", 0, true, "", 5000, 3000, 0},
    {"HMOChargesClearThePrimary", "MEDICARD", 450, true, "", 0, 0, 2000.5},
    {"HMOChargesIgnoredByDepartmental", "MEDICARD", 450, false, "", 5000, 0, 2000.5},
    {"EmptyBoxComparesTheBreakdownAccount", "", 0, true, "BATANGAS POWER CORP.", 0, 3000, 2000.5},
    {"EmptyBoxOtherBreakdownAccount", "", 0, true, "MEDICARD", 5000, 3000, 2000.5},
    {"EmptyBoxWithHMOCharges", "", 10, true, "MEDICARD", 0, 3000, 2000.5},
};

INSTANTIATE_TEST_SUITE_P(Cases, Shares, ::testing::ValuesIn(kShares), [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The value lists: sizes and the entries in which they differ

StatementValues listValues(const QString& choice) {
    StatementValues v;
    v.admissionNumber = "26001";
    v.hospNum = "100001";
    v.accountChoice = choice;
    v.payingAccountNum = "CO0101";
    v.payingAccountName = "BATANGAS POWER CORP.";
    v.patientAddress = "LIPA";
    v.userName = "REYES, ANA";
    v.preparerName = "B. LUNA";
    v.employeeCode = "CLERK1";
    v.billingDate = "01/07/2026";
    v.creditLine = 2500;
    v.creditLineText = "2,500.00";
    v.patientAge = "46";
    v.letterHead = "Y";
    v.firstCompany = "MEDICARD";
    v.medicareType = "NHIP";
    v.discountName = "SENIOR";
    v.controlNum = "C1";
    v.attendingDoctor = "DR. SANTOS";
    v.admissionRemarks = "REMARK";
    for (int i = 0; i < 15; ++i) v.footers[size_t(i)] = QString("F%1").arg(i + 1);
    return v;
}

QVariant z16() { return QVariant::fromValue<qint16>(0); }

struct ListCase {
    const char* name;
    std::function<QVariantList(const StatementValues&)> build;
    int size;
    // entry, value with an empty account box, value with "MEDICARD" chosen
    QList<std::tuple<int, QVariant, QVariant>> entries;
};

// A share as the lists carry it: exact money.
QVariant money(double value) { return QVariant::fromValue(Currency(value)); }

const StatementShares kSampleShares{Currency(), {Currency(3000.0), Currency(2000.5), Currency(), Currency(), Currency()}};

const ListCase kLists[] = {
    {"MultipleCompanySummary", MultipleCompanySummaryList, 36,
     {{1, "", ""}, {5, "", "MEDICARD"}, {28, "F10", "F10"}, {29, "Y", "Y"}, {30, "26001", "26001"}, {35, "F15", "F15"}}},
    {"MultipleCompanyMedicalFee", [](const StatementValues& v) { return MultipleCompanyMedicalFeeList(v, sampleCompanies(), kSampleShares); }, 14,
     {{1, "", "MEDICARD"}, {2, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {4, "INTELLICARE  ", "INTELLICARE  "}, {8, money(0), money(0)}, {10, money(2000.5), money(2000.5)}}},
    {"MultipleCompanyDepartmental", [](const StatementValues& v) { return MultipleCompanyDepartmentalList(v, sampleCompanies(), kSampleShares); }, 48,
     {{1, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "MEDICARD"}, {29, "46", "46"}, {30, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."},
      {37, money(3000), money(3000)}, {42, "Y", "Y"}, {47, "F15", "F15"}}},
    {"MultipleCompanyTabular", [](const StatementValues& v) { return MultipleCompanyTabularList(v, sampleCompanies(), kSampleShares); }, 38,
     {{4, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "MEDICARD"}, {13, z16(), z16()}, {14, "B. LUNA", "B. LUNA"}, {15, "CO0101", ""},
      {17, "Y", "Y"}, {19, "2,500.00", "2,500.00"}, {21, "CLERK1", "CLERK1"}, {24, "", ""}, {31, money(0), money(0)}, {37, "Y", "Y"}}},
    {"PHICSummary", [](const StatementValues& v) { return PHICSummaryList(v, "MEMBER ST.", "N"); }, 26,
     {{3, "MEMBER ST.", "MEMBER ST."}, {4, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {14, "REYES, ANA", "REYES, ANA"},
      {15, "CO0101", ""}, {17, "N", "N"}, {25, "N", "N"}}},
    {"HMODetailed", [](const StatementValues& v) { return HMODetailedList(v, sampleCompanies(), kSampleShares, "HMO001", "MEDICARD"); }, 31,
     {{1, "HMO001", "HMO001"}, {5, "CO0101", ""}, {6, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {11, "", ""}, {14, "46", "46"},
      {18, "MEDICARD", "MEDICARD"}, {19, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {26, money(3000), money(3000)}}},
    {"SummaryColumns", [](const StatementValues& v) { return SummaryColumnsList(v, SummaryColumnsForm::Summary, false); }, 35,
     {{4, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {6, "MEDICARD", "MEDICARD"}, {14, z16(), z16()},
      {15, "B. LUNA", "B. LUNA"}, {16, "CO0101", ""}, {18, "N", "N"}, {22, "CLERK1", "CLERK1"}, {26, "", ""}, {27, z16(), z16()},
      {28, "Y", "Y"}, {29, "", ""}, {31, "NHIP", "NHIP"}, {33, "C1", "C1"}, {34, "SENIOR", "SENIOR"}}},
    {"PartitionSummary", [](const StatementValues& v) { return SummaryColumnsList(v, SummaryColumnsForm::Partition, false); }, 35,
     {{4, "CO0101", ""}, {15, "REYES, ANA", "REYES, ANA"}, {18, "Y", "Y"}, {28, "Y", "Y"}, {29, "01/07/2026", "01/07/2026"}, {31, "", ""},
      {34, "SENIOR", "SENIOR"}}},
    {"ExecutivePlanColumns", [](const StatementValues& v) { return SummaryColumnsList(v, SummaryColumnsForm::ExecutivePlan, true); }, 27,
     {{4, "CO0101", "CO0101"}, {15, "REYES, ANA", "REYES, ANA"}, {16, "CO0101", "CO0101"}, {18, "Y", "Y"}, {25, "", ""}, {26, "Y", "Y"}}},
    {"SecondHMOColumns", [](const StatementValues& v) { return SecondHMOColumnsList(v, "HMO002", "INTELLICARE", true); }, 32,
     {{4, "HMO002", ""}, {5, "INTELLICARE", "INTELLICARE"}, {13, z16(), z16()}, {15, "HMO002", ""}, {17, "Y", "Y"}, {26, z16(), z16()},
      {27, "Y", "Y"}, {30, "NHIP", "NHIP"}, {31, "", ""}}},
    {"SummaryBlock", SummaryBlockList, 24,
     {{4, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "BATANGAS POWER CORP."}, {13, z16(), z16()}, {14, "REYES, ANA", "REYES, ANA"},
      {15, "46", "46"}, {18, "REMARK", "REMARK"}, {23, "A", "A"}}},
    {"SummaryBlockBill", SummaryBlockBillList, 4, {{1, "CO0101", ""}, {2, "N", "N"}, {3, "CLERK1", "CLERK1"}}},
    {"DepartmentStatement", [](const StatementValues& v) { return DepartmentStatementList(v, "LB", "01/01/2026", "01/31/2026"); }, 37,
     {{1, "LB", "LB"}, {2, "01/01/2026", "01/01/2026"}, {3, "01/31/2026", "01/31/2026"}, {4, "", ""}, {7, "BATANGAS POWER CORP.", "MEDICARD"},
      {28, 2500.0, 2500.0}, {31, "46", "46"}, {36, "F15", "F15"}}},
    {"DepartmentExecutivePlan", DepartmentExecutivePlanList, 21,
     {{1, "CO0101", ""}, {5, "BATANGAS POWER CORP.", "MEDICARD"}, {16, 2500.0, 2500.0}, {19, "", ""}, {20, "", ""}}},
};

class Lists : public ::testing::TestWithParam<ListCase> {};

TEST_P(Lists, SizeAndTheEntriesThatDiffer) {
    const ListCase& c = GetParam();
    for (const bool chosen : {false, true}) {
        const QVariantList list = c.build(listValues(chosen ? "MEDICARD" : ""));
        ASSERT_EQ(list.size(), c.size);
        EXPECT_EQ(list[0], "26001");
        for (const auto& [entry, empty, withChoice] : c.entries) {
            const QVariant& expected = chosen ? withChoice : empty;
            EXPECT_EQ(list[entry], expected) << c.name << " entry " << entry << (chosen ? " with a choice" : "");
            EXPECT_EQ(list[entry].typeId(), expected.typeId()) << c.name << " entry " << entry;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Lists, ::testing::ValuesIn(kLists), [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryBlockFile, TheTwoBoxesChooseTheFile) {
    EXPECT_EQ(SummaryBlockFile(true, false), "\\SOA_Summarized_Block_HB.rpt");
    EXPECT_EQ(SummaryBlockFile(false, true), "\\SOA_Summarized_Block_PF.rpt");
    EXPECT_EQ(SummaryBlockFile(true, true), "\\SOA_Summarized_Block.rpt");
    EXPECT_EQ(SummaryBlockFile(false, false), "\\SOA_Summarized_Block.rpt");
}

// ---------------------------------------------------------------------------------------
// The window

class FormatTest : public StatementTest {
public:
    void runSql(const QString& sql) { db.Run(sql); }

protected:
    // Views the layout and answers what the viewer showed (an empty statement when none).
    ShownStatement view(Soa& soa, int option) {
        const int before = int(statements.size());
        soa.optOptions[size_t(option)]->setChecked(true);
        soa.cmdOptions[2]->click();
        if (statements.size() == before) return {};
        EXPECT_EQ(statements.last().contentError, QString()) << statements.last().file.toStdString();
        return statements.last();
    }

    QStringList loads() {
        QStringList found;
        for (const QString& s : sent())
            if (s.contains("sp_VELK_LoadSOA", Qt::CaseInsensitive)) found << s;
        return found;
    }

    // Admission 26001 paid by three accounts, the second chosen.
    Soa& openMultiple() {
        db.Run("UPDATE Patient_Data..tbPatient SET isMultiple = 1 WHERE IDNum = '26001'");
        Soa& soa = Soa::instance();
        soa.PrimaryCompany("BATANGAS POWER CORP.");
        soa.PrimaryAmount(Currency(6000.0));
        soa.Company1("MEDICARD");
        soa.Amount1(Currency(2500.0));
        soa.Company2("INTELLICARE ");
        soa.Amount2(Currency(1000.0));
        openStatement("100001", "26001");
        soa.cboAccount->setCurrentIndex(1);
        return soa;
    }
};

TEST_F(FormatTest, MultipleCompanySummaryGivesEveryShareButTheChosen) {
    Soa& soa = openMultiple();
    ShownStatement s = view(soa, 10);
    EXPECT_TRUE(s.file.endsWith("\\SOACompleteSummarized_Multiple.rpt")) << s.file.toStdString();
    ASSERT_EQ(s.values.size(), 36);
    EXPECT_EQ(s.values[5], "MEDICARD");
    EXPECT_EQ(s.subreports.value("HospitalBill"), QVariantList({"26001", ""}));
    const QVariantList fee = s.subreports.value("MedicalFee");
    ASSERT_EQ(fee.size(), 14);
    EXPECT_EQ(fee[8].toDouble(), 6000);
    EXPECT_EQ(fee[9].toDouble(), 0) << "the chosen account";
    EXPECT_EQ(fee[10].toDouble(), 1000);

    // The admission's HMO charges take the primary's share; lines adding up to 0 do not.
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, Amount) VALUES ('26001', 300), ('26001', -300)");
    EXPECT_EQ(view(soa, 10).subreports.value("MedicalFee")[8].toDouble(), 6000);
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, Amount) VALUES ('26001', 450)");
    EXPECT_EQ(view(soa, 10).subreports.value("MedicalFee")[8].toDouble(), 0);

    // The departmental one ignores them and carries no subreport.
    s = view(soa, 14);
    EXPECT_TRUE(s.file.endsWith("\\SOA_CompleteDepartmental_MultipleNew.rpt"));
    ASSERT_EQ(s.values.size(), 48);
    EXPECT_EQ(s.values[36].toDouble(), 6000);
    EXPECT_EQ(s.values[37].toDouble(), 0);
    EXPECT_TRUE(s.subreports.isEmpty());

    // The blanks the ledger left on a company's name do not keep its share.
    soa.cboAccount->setCurrentIndex(2);
    EXPECT_EQ(view(soa, 14).values[38].toDouble(), 0);
}

// The summary's shares of the paying accounts are the ones the ledger shows, each account
// once with what it owes, and no line for a company slot left empty.
TEST_F(FormatTest, MultipleCompanySummaryListsTheSharesTheLedgerShows) {
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) "
           "VALUES ('26001', '100001', 'CO0101', 1000, 500)");
    Soa& soa = openMultiple();
    const ShownStatement s = view(soa, 10);
    OpenReportFile(s.file, s.values);
    SetSubreportParameters("HospitalBill", s.subreports.value("HospitalBill"));
    SetSubreportParameters("MedicalFee", s.subreports.value("MedicalFee"));
    QStringList expected;
    for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"); !rs.Eof(); rs.MoveNext())
        expected << rs.Text("Company") + " " + vb::Format(rs.Fields("Amount"), "#,##0.00");
    ASSERT_EQ(expected.size(), 2);
    const report::Content content = gReport->Content();
    QStringList shown;
    for (const report::Content& sub : content.subreports)
        if (sub.name == "MedicalFee")
            for (const report::Line& line : sub.lines)
                if (line.kind == report::LineKind::Detail) shown << line.cells.at(0).text.trimmed() + " " + line.cells.at(1).text.trimmed();
    EXPECT_EQ(shown, expected);
}

TEST_F(FormatTest, MultipleCompanyTabularLoadsFirstAndAddsTheSitesSubreports) {
    for (const char* site : {"QTN", "KWO"}) {
        gClientName = site;
        Soa& soa = openMultiple();
        sent();
        const ShownStatement s = view(soa, 15);
        EXPECT_EQ(loads(), QStringList{"BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'"});
        EXPECT_TRUE(s.file.endsWith("\\SOA_Summarized_Columns_Multiple.rpt"));
        ASSERT_EQ(s.values.size(), 38);
        EXPECT_EQ(s.values[4], QString());
        EXPECT_EQ(s.values[5], "MEDICARD");
        EXPECT_EQ(s.subreports.value("ReportFooter"), QVariantList{"26001"});
        EXPECT_EQ(s.subreports.contains("CashAssessment"), QString(site) == "KWO") << site;
        // The account it is addressed to prints its share as 0.00, as the summary gives it.
        OpenReportFile(s.file, s.values);
        QStringList shares;
        for (const QString& line : gReport->Content().subtitle)
            if (line.startsWith("Shares:")) shares << line.simplified();
        EXPECT_EQ(shares, QStringList{"Shares: BATANGAS POWER CORP. 6,000.00 MEDICARD 0.00 INTELLICARE 1,000.00 0.00 0.00 0.00"});
        soa.close();
    }
}

TEST_F(FormatTest, PHICSummaryBySite) {
    db.Run("INSERT INTO Billing..tbBillPHICMember (IDNum, MemAddress) VALUES ('26001', 'MEMBER''S HOUSE, LIPA')");
    struct Case {
        const char* site;
        bool memberRow;
        const char* load;
        const char* address;
        int answer;  // to the footer question at RVW; -1 none asked
        const char* flag;
    };
    const Case cases[] = {
        {"QTN", true, "BILLING..sp_VELK_LoadSOA ", "MEMBER'S HOUSE, LIPA", -1, "N"},
        {"QTN", false, "BILLING..sp_VELK_LoadSOA ", nullptr, -1, "N"},
        {"BRUX", true, "BILLING..sp_VELK_LoadSOA_PHIC ", nullptr, -1, "N"},
        {"RVW", true, "BILLING..sp_VELK_LoadSOA ", nullptr, vbYes, "Y"},
        {"RVW", true, "BILLING..sp_VELK_LoadSOA ", nullptr, vbNo, "N"},
    };
    for (const Case& c : cases) {
        gClientName = c.site;
        if (!c.memberRow) db.Run("DELETE FROM Billing..tbBillPHICMember");
        Soa& soa = openStatement("100001", "26001");
        const QString patientAddress = soa.Values().patientAddress;
        if (c.answer >= 0) scripted->pushAnswer(c.answer);
        scripted->clearMessages();
        sent();
        const ShownStatement s = view(soa, 16);
        EXPECT_EQ(loads(), QStringList{QString(c.load) + "'26001','','Y','CLERK1'"}) << c.site;
        EXPECT_TRUE(s.file.endsWith("\\SOA_Summarized_Columns_PHIC.rpt"));
        ASSERT_EQ(s.values.size(), 26);
        EXPECT_EQ(s.values[3], c.address ? QString(c.address) : patientAddress) << c.site;
        EXPECT_EQ(s.values[25], c.flag);
        EXPECT_EQ(s.subreports.value("ReportFooter"), QVariantList{"26001"});
        if (c.answer >= 0) {
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->messages()[0].text, "Do you want to include the FOOTER (Remarks) in the Print-out?");
            EXPECT_EQ(scripted->messages()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        } else {
            EXPECT_TRUE(scripted->messages().isEmpty());
        }
        soa.close();
    }
}

TEST_F(FormatTest, HMODetailedPrintsOnlyWhatTheBreakdownAsksFor) {
    Soa& soa = openStatement("100001", "26001");
    // Without the per-item breakdown nothing can be asked for.
    EXPECT_TRUE(view(soa, 17).file.isEmpty());

    bool printRequest = false;
    QList<BreakdownRequest> requests;
    RegisterBreakdownWindows({{}, {}, [&](const BreakdownRequest& r) {
                                  requests << r;
                                  gBreakdownAccountNum = "CO0101";
                                  gBreakdownAccountName = "BATANGAS POWER CORP.";
                                  return printRequest;
                              }});
    soa.PrimaryCompany("BATANGAS POWER CORP.");
    soa.PrimaryAmount(Currency(4000.0));
    forgetPrinted();
    EXPECT_TRUE(view(soa, 17).file.isEmpty());
    EXPECT_FALSE(printed());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].AccountName, "BATANGAS POWER CORP.");

    printRequest = true;
    const ShownStatement s = view(soa, 17);
    EXPECT_TRUE(s.file.endsWith("\\SOA_Detailed_HMO_TEMP.rpt"));
    EXPECT_EQ(s.caption, "Statement Of Account Patients Ledger");
    ASSERT_EQ(s.values.size(), 31);
    EXPECT_EQ(s.values[1], "CO0101");
    EXPECT_EQ(s.values[18], "BATANGAS POWER CORP.");
    EXPECT_EQ(s.values[25].toDouble(), 0) << "one account: the breakdown's account is the one chosen";
    EXPECT_EQ(s.subreports.value("PartitionCharges"), QVariantList{"26001"}) << "every paying account prints with its share";

    // Print: once to the printer, no viewer.
    soa.optOptions[17]->setChecked(true);
    soa.cmdOptions[0]->click();
    EXPECT_TRUE(printed());
    EXPECT_EQ(statements.size(), 1);
}

// The summarized layouts: the format chosen in the menu, the load, the file and the
// subreports, at the sites that vary them.
struct SummaryCase {
    const char* name;
    const char* site;
    int option;
    bool tabular;
    bool hmoTabular;
    const char* load;
    const char* file;
    int listSize;
    QStringList subreports;
    std::function<void(FormatTest&, Soa&)> setUp;
    std::function<void(const ShownStatement&)> check;
};

class Summaries : public FormatTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(Summaries, LoadFileValuesAndSubreports) {
    const SummaryCase& c = GetParam();
    gClientName = c.site;
    gIsHMOTabular = c.hmoTabular;
    db.Run("UPDATE Patient_Data..tbPatient SET Age = 46, ControlNum = 'CN-7' WHERE IDNum = '26001'");
    Soa& soa = openStatement("100001", "26001");
    (c.tabular ? soa.mnuFormat1 : soa.mnuFormat2)->trigger();
    if (c.setUp) c.setUp(*this, soa);
    sent();
    const ShownStatement s = view(soa, c.option);
    EXPECT_EQ(loads(), QStringList{c.load});
    EXPECT_EQ(s.file, gReportFolder + c.file);
    EXPECT_EQ(s.caption, "Statement Of Account Patients Ledger");
    ASSERT_EQ(s.values.size(), c.listSize) << scripted->lastMessage().text.toStdString();
    QStringList subreports = s.subreports.keys();
    subreports.sort();
    EXPECT_EQ(subreports, c.subreports);
    if (c.check) c.check(s);
}

const QStringList kBlockSubreports{"HospitalBill", "MedicalFee", "PHIC_getdiagnosis", "ReportFooter"};

const SummaryCase kSummaries[] = {
    {"CompleteTabular", "QTN", 5, true, true, "BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'", "\\SOA_Summarized_Columns.rpt", 35,
     {"ReportFooter"}, nullptr,
     [](const ShownStatement& s) {
         EXPECT_EQ(s.values[4], "CO0101");
         EXPECT_EQ(s.values[15], gCurrentUser->employeename()) << "the preparer";
         EXPECT_EQ(s.values[17], "46");
         EXPECT_EQ(s.values[18], "Y");
         EXPECT_EQ(s.values[21], "FOR FOLLOW-UP");
         EXPECT_EQ(s.values[28], "N");
         EXPECT_EQ(s.values[33], "") << "the control number is YQRT's";
     }},
    {"ConfinementTabularWithoutHMOTabular", "QTN", 4, true, false, "BILLING..sp_VELK_LoadSOA_NoHMO '26001','','N','CLERK1'",
     "\\SOA_Summarized_Columns_NoHMO.rpt", 35, {"ReportFooter"}, nullptr,
     [](const ShownStatement& s) { EXPECT_EQ(s.values[18], "N"); }},
    {"CompleteBlock", "QTN", 5, false, true, "BILLING..sp_VELK_LoadSOA_Ver2 '26001','','Y','CLERK1'", "\\SOA_Summarized_Block.rpt", 24,
     kBlockSubreports, nullptr,
     [](const ShownStatement& s) {
         EXPECT_EQ(s.values[18], "") << "remarks replaced";
         EXPECT_EQ(s.subreports.value("HospitalBill"), QVariantList({"26001", "CO0101", "N", "CLERK1"}));
         EXPECT_EQ(s.subreports.value("PHIC_getdiagnosis"), QVariantList{"26001"});
     }},
    {"ExecutivePlanTabular", "QTN", 7, true, false, "BILLING..sp_VELK_LoadSOA '26001','','N','CLERK1','Y'", "\\SOA_Summarized_Columns.rpt",
     35, {"ReportFooter"}, nullptr,
     [](const ShownStatement& s) {
         // 27 values given; the file's later fields keep their defaults.
         EXPECT_EQ(s.values[26], "N");
         EXPECT_EQ(s.values[28].toString(), "");
         EXPECT_EQ(s.values[34].toString(), "");
     }},
    {"ExecutivePlanBlockIgnoresTheBoxes", "GOZMC", 1, false, false, "BILLING..sp_VELK_LoadSOA_Ver2 '26001','','Y','CLERK1'",
     "\\SOA_Summarized_Block.rpt", 24, kBlockSubreports, [](FormatTest&, Soa& soa) { soa.chkSOA[1]->setChecked(false); }, nullptr},
    {"GOZMCHospitalBillOnly", "GOZMC", 5, false, false, "BILLING..sp_VELK_LoadSOA_Ver2 '26001','','Y','CLERK1'",
     "\\SOA_Summarized_Block_HB.rpt", 24, {"HospitalBill", "PHIC_getdiagnosis", "ReportFooter"},
     [](FormatTest&, Soa& soa) { soa.chkSOA[1]->setChecked(false); }, nullptr},
    {"GOZMCProfFeeOnly", "GOZMC", 5, false, false, "BILLING..sp_VELK_LoadSOA_Ver2 '26001','','Y','CLERK1'",
     "\\SOA_Summarized_Block_PF.rpt", 24, {"MedicalFee", "PHIC_getdiagnosis", "ReportFooter"},
     [](FormatTest&, Soa& soa) { soa.chkSOA[0]->setChecked(false); }, nullptr},
    {"WERIQAPackageInTheRemarks", "WERIQA", 4, false, false, "BILLING..sp_VELK_LoadSOA_Ver2 '26001','','N','CLERK1'",
     "\\SOA_Summarized_Block.rpt", 24, kBlockSubreports,
     [](FormatTest& t, Soa&) {
         t.runSql("INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Amount) VALUES ('PK9', 'O''NEIL CHECK-UP', 1000)");
         t.runSql("UPDATE Patient_Data..tbPatient2 SET PackageID = 'PK9' WHERE IDNum = '26001'");
     },
     [](const ShownStatement& s) { EXPECT_EQ(s.values[18], "O'NEIL CHECK-UP"); }},
    {"JLUPartitionCharges", "JLU", 5, true, true, "BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'", "\\SOA_Summarized_Columns.rpt", 35,
     {"PartitionCharges", "ReportFooter"}, nullptr, nullptr},
    {"KWOCashAssessment", "KWO", 5, true, true, "BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'", "\\SOA_Summarized_Columns.rpt", 35,
     {"CashAssessment", "ReportFooter"}, nullptr, nullptr},
    {"YQRTMedicareTypeAndControlNumber", "YQRT", 5, true, true, "BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'",
     "\\SOA_Summarized_Columns.rpt", 35, {"ReportFooter"},
     [](FormatTest& t, Soa&) { t.runSql("INSERT INTO Billing..tbBillPHICMember (IDNum, MedicareType) VALUES ('26001', 'NHIP')"); },
     [](const ShownStatement& s) {
         EXPECT_EQ(s.values[31], "NHIP");
         EXPECT_EQ(s.values[33], "CN-7");
     }},
    {"HUNEDiscountName", "HUNE", 5, true, true, "BILLING..sp_VELK_LoadSOA '26001','','Y','CLERK1'", "\\SOA_Summarized_Columns.rpt", 35,
     {"ReportFooter"},
     [](FormatTest& t, Soa&) {
         t.runSql("INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName) VALUES ('SC', 'SENIOR CITIZEN')");
         t.runSql("INSERT INTO Billing..tbBillDiscountDetails (IDNum, DiscountCode, Description) VALUES ('26001', 'SC', 'SC')");
     },
     [](const ShownStatement& s) {
         EXPECT_EQ(s.values[34], "SENIOR CITIZEN");
         EXPECT_EQ(s.values[31], "") << "the Medicare type is YQRT's";
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, Summaries, ::testing::ValuesIn(kSummaries), [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatTest, LetterHeadIsAskedByTheColumnsStatementsOnlyAtRVW) {
    gClientName = "RVW";
    gIsHMOTabular = true;
    Soa& soa = openStatement("100001", "26001");
    soa.mnuFormat1->trigger();
    scripted->pushAnswer(vbYes);
    ShownStatement s = view(soa, 5);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "Are you using paper with letter head?");
    EXPECT_EQ(s.values[28], "Y");
    s = view(soa, 7);  // No, the default
    EXPECT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(s.values[26], "N");
    soa.mnuFormat2->trigger();
    view(soa, 5);
    EXPECT_EQ(scripted->messages().size(), 2) << "the blocks ask nothing";
}

TEST_F(FormatTest, PHICPackageServesOneStatementAndIsClearedOnFailure) {
    gClientName = "RVW";
    gIsHMOTabular = true;
    Soa& soa = openStatement("100001", "26001");
    soa.mnuFormat2->trigger();  // the package form whatever the format
    EXPECT_TRUE(view(soa, 18).file.endsWith("\\SOA_Summarized_Columns_PHICPackage.rpt"));
    EXPECT_FALSE(gUsePHICPackageSOA);
    soa.mnuFormat1->trigger();
    EXPECT_TRUE(view(soa, 5).file.endsWith("\\SOA_Summarized_Columns.rpt"));

    // A load that fails leaves the flag cleared: the next summary is the plain one.
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trNoSummary BEFORE INSERT ON tbBillSOASummary "
                           "BEGIN SELECT RAISE(ABORT, 'summary refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    const int shown = int(statements.size());
    view(soa, 18);
    EXPECT_EQ(statements.size(), shown);
    EXPECT_TRUE(scripted->lastMessage().text.contains("summary refused")) << scripted->lastMessage().text.toStdString();
    EXPECT_FALSE(gUsePHICPackageSOA);
}

TEST_F(FormatTest, TheSummaryReportsShowTheLoadedLines) {
    gIsHMOTabular = true;
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, Amount) VALUES ('26001', 'B5', 4000)");
    Soa& soa = openStatement("100001", "26001");
    soa.mnuFormat1->trigger();
    scripted->onModal("frmReportViewervbModal", [&](QWidget*) {
        const report::Content& content = gReport->Content();
        EXPECT_GT(content.recordCount, 0);
    });
    view(soa, 5);
    EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillSOASummary WHERE IDNum = '26001' AND RevenueID = 'B5' AND UserID = 'CLERK1'").toDouble(), 4000);
    EXPECT_EQ(db.Scalar("SELECT Balance FROM Billing..tbBillSOASummary WHERE IDNum = '26001' AND RevenueID = 'B5'").toDouble(), 6000);
    EXPECT_EQ(db.Scalar("SELECT Section FROM Billing..tbBillSOASummary WHERE IDNum = '26001' AND RevenueID = 'MD'").toString(), "PF");
    soa.mnuFormat2->trigger();
    view(soa, 4);
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

// ---------------------------------------------------------------------------------------
// "HMO Allocation" > "Departmental"

TEST_F(FormatTest, DepartmentalPrintsThePartitionSummaryWhenTheBreakdownAsks) {
    gIsHMOTabular = true;
    bool printRequest = false;
    RegisterBreakdownWindows({[&](const BreakdownRequest&) { return printRequest; }, {}, {}});
    Soa& soa = openMultiple();
    soa.mnuDepartmental->trigger();
    EXPECT_TRUE(statements.isEmpty());

    printRequest = true;
    soa.mnuDepartmental->trigger();
    ASSERT_EQ(statements.size(), 1) << scripted->lastMessage().text.toStdString();
    const ShownStatement& s = statements[0];
    EXPECT_TRUE(s.file.endsWith("\\SOA_Summarized_ColumnsHMO.rpt"));
    EXPECT_EQ(s.caption, "Summarized Statement Of Accounts");
    ASSERT_EQ(s.values.size(), 35);
    EXPECT_EQ(s.values[6], "MEDICARD") << "the first company the ledger handed over";
    EXPECT_EQ(s.values[29], soa.Values().billingDate) << "the statement's own billing date";
    EXPECT_EQ(s.values[18], "Y");
    EXPECT_EQ(s.subreports.value("PartitionCharges"), QVariantList{"26001"}) << "the paying accounts print at any site";
    EXPECT_EQ(s.contentError, QString());
    EXPECT_EQ(scripted->modalsShown().count("frmPatientsLedger"), 0) << "no ledger made to read it";
}

TEST_F(FormatTest, DepartmentalAtYQRTPreviewsTheSummaryThenTheSecondHMO) {
    gClientName = "YQRT";
    gIsHMOTabular = true;
    int breakdowns = 0;
    RegisterBreakdownWindows({{}, [&](const BreakdownRequest&) { ++breakdowns; }, {}});
    Soa& soa = openStatement("100001", "26001");
    soa.mnuDepartmental->trigger();
    EXPECT_EQ(breakdowns, 1);
    ASSERT_EQ(statements.size(), 1) << "no second HMO: the summary alone";
    EXPECT_TRUE(statements[0].file.endsWith("\\SOA_Summarized_Columns.rpt"));
    EXPECT_EQ(statements[0].caption, "Summarized Statement Of Accounts");
    EXPECT_EQ(statements[0].subreports.value("PartitionCharges"), QVariantList{"26001"}) << "the paying accounts print after the breakdown";

    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, Amount, SecondaryAccount) VALUES ('26001', 'CO0101', 100, 'HMO001')");
    soa.mnuDepartmental->trigger();
    ASSERT_EQ(statements.size(), 3);
    const ShownStatement& s = statements[2];
    EXPECT_TRUE(s.file.endsWith("\\SOA_Summarized_Columns_HMO2.rpt"));
    ASSERT_EQ(s.values.size(), 32);
    EXPECT_EQ(s.values[4], "HMO001");
    EXPECT_EQ(s.values[5], "MEDICARD");
    EXPECT_EQ(s.values[27], "N");
    for (const ShownStatement& shown : statements) EXPECT_EQ(shown.contentError, QString()) << shown.file.toStdString();
}

}  // namespace
}  // namespace ar::test
