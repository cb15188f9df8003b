// The statement formats on the demo database, as a person prints them: the summary in
// "Tabular Format" and "Block Format", the "PHIC Summary ", a multiple-company summary for the
// second account, and a "Specific Dept" statement for a chosen period.
#include "StatementTestSupport.h"

#include "platform/components/clsBilling.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "support/DemoClerk.h"
#include "reports/frmReportDateEntry.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ar::test {
namespace {

using Soa = frmStatementOfAccountOptions;

class StatementDemo : public ::testing::Test {
protected:
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    QList<ShownStatement> statements;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        ASSERT_NO_FATAL_FAILURE(SignInDemoClerk(demo));
        gEmployeeCode = "DEMOCLERK";
        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(demo->ConnectionString(), "MTS"));
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        gClientName = "QTN";
        gIsHMOTabular = true;
        gReportViewerSize = "100";
        QDir(dir.path()).mkpath("REPORTS_QTN");
        gReportFolder = dir.filePath("REPORTS_QTN");
        RegisterReportDateEntry();
        RecordShownStatements(*scripted, statements);
    }

    void TearDown() override {
        scripted->clearModalHooks();
        if (auto* soa = Soa::existing()) {
            soa->close();
            delete soa;
        }
        delete frmReportDateEntry::existing();
        Soa::RegisterPeriodDialog({});
        ResetGlobals();
        setUi(nullptr);
    }

    Soa& open(const QString& hospNum, const QString& admission) {
        Soa& soa = Soa::instance();
        soa.HospNum(hospNum);
        soa.AdmissionNumber(admission);
        soa.AccountNum(hospNum);
        soa.ShowChild();
        return soa;
    }

    const ShownStatement& view(Soa& soa, int option) {
        const int before = int(statements.size());
        soa.optOptions[size_t(option)]->setChecked(true);
        soa.cmdOptions[2]->click();
        EXPECT_EQ(statements.size(), before + 1) << scripted->lastMessage().text.toStdString();
        if (statements.size() == before) statements << ShownStatement{};
        EXPECT_EQ(statements.last().contentError, QString()) << statements.last().file.toStdString();
        return statements.last();
    }
};

TEST_F(StatementDemo, APersonPrintsTheSummarizedAndDepartmentStatements) {
    Soa& soa = open("100022", "26019");
    soa.mnuFormat1->trigger();
    EXPECT_TRUE(view(soa, 5).file.endsWith("\\SOA_Summarized_Columns.rpt"));
    soa.mnuFormat2->trigger();
    EXPECT_TRUE(view(soa, 5).file.endsWith("\\SOA_Summarized_Block.rpt"));

    // "Specific Dept": the laboratory for the first day of the stay.
    scripted->onModal("frmSearchRevenueCenter", [](QWidget* w) {
        auto* list = w->findChild<QTableWidget*>("grdList");
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0)->text() == "LB") list->selectRow(r);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    scripted->onModal("frmReportDateEntry", [](QWidget* w) {
        auto& dialog = *static_cast<frmReportDateEntry*>(w);
        dialog.dtStartDate->setDate(QDate(2026, 8, 27));
        dialog.dtEndDate->setDate(QDate(2026, 8, 27));
        dialog.cmdOptions[0]->click();
    });
    const int before = int(statements.size());
    soa.mnuSOAByDeptSpecific->trigger();
    ASSERT_EQ(statements.size(), before + 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(statements.last().contentError, QString());
    EXPECT_TRUE(statements.last().caption.startsWith("Statement of Account By Department "));
    soa.close();

    // The PHIC summary shows the member's address.
    Soa& phic = open("100008", "26017");
    EXPECT_EQ(view(phic, 16).values[3], "45 RIZAL ST. POBLACION LIPA CITY, BATANGAS 4217");
    phic.close();

    // The multiple-company summary for the second account, as the ledger hands it over.
    Soa& multiple = Soa::instance();
    Recordset companies = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26004'");
    ASSERT_GE(companies.RecordCount(), 2);
    int slot = 0;
    for (; !companies.Eof(); companies.MoveNext()) {
        const QString name = companies.Text("Company");
        const Currency amount = ToCurrency(vb::CStr(companies.Fields("Amount")));
        if (companies.Fields("IsPrimary").toInt() == 1) {
            multiple.PrimaryCompany(name);
            multiple.PrimaryAmount(amount);
            continue;
        }
        switch (++slot) {
        case 1: multiple.Company1(name); multiple.Amount1(amount); break;
        case 2: multiple.Company2(name); multiple.Amount2(amount); break;
        case 3: multiple.Company3(name); multiple.Amount3(amount); break;
        case 4: multiple.Company4(name); multiple.Amount4(amount); break;
        default: multiple.Company5(name); multiple.Amount5(amount); break;
        }
    }
    open("100022", "26004");
    ASSERT_TRUE(multiple.optOptions[10]->isEnabled());
    multiple.cboAccount->setCurrentIndex(1);
    const ShownStatement& s = view(multiple, 10);
    EXPECT_EQ(s.values[5], multiple.cboAccount->itemText(1));
    EXPECT_EQ(s.subreports.value("MedicalFee").value(9).toDouble(), 0) << "the second account's own share";
}

// The running balance names each examination and charge item (an item no master file names
// keeps its code), each doctor's fee by its doctor and a fee charged without a doctor by its
// revenue's name; an admission shared by two paying accounts offers the multiple-company
// layouts.
TEST_F(StatementDemo, TheRunningBalanceNamesItsItemsAndASharedAdmissionOffersTheMultipleLayouts) {
    const QString running = QStringLiteral("Billing..sp_VELK_RepSOALines '%1', 1");
    const QString viewing = QStringLiteral("Billing..sp_VELK_RepStatementOfAccountViewing '%1', ''");
    const struct {
        const QString& statement;
        const char* admission;
        const char* revenue;
        QStringList descriptions;
    } cases[] = {
        {running, "26090", "LB", {"COMPLETE BLOOD COUNT"}},
        {running, "26281", "LB", {"COMPLETE BLOOD COUNT", "FASTING BLOOD SUGAR"}},
        {running, "26281", "PH", {"PARACETAMOL 500MG TAB"}},
        {running, "26281", "CS", {"CS001"}},
        {running, "26001", "MD", {"AQUINO, TERESA"}},
        {running, "26201", "MD", {"PROFESSIONAL FEE"}},
        {viewing, "26001", "MD", {"AQUINO, TERESA"}},
        {viewing, "26201", "MD", {"PROFESSIONAL FEE"}},
    };
    for (const auto& c : cases) {
        Recordset lines = demo->Execute(c.statement.arg(c.admission));
        QStringList descriptions;
        for (; !lines.Eof(); lines.MoveNext())
            if (lines.Text("RevenueID") == c.revenue) descriptions << lines.Text("Description");
        EXPECT_EQ(descriptions, c.descriptions) << c.statement.toStdString() << " " << c.admission << " " << c.revenue;
    }

    Soa& soa = open("100008", "26002");
    for (int option : {10, 14, 15}) EXPECT_TRUE(soa.optOptions[size_t(option)]->isEnabled()) << option;
    EXPECT_FALSE(soa.optOptions[5]->isEnabled());
}

}  // namespace
}  // namespace ar::test
