// The statement formats on the demo database, as a person prints them: the summary in
// "Tabular Format" and "Block Format", the "PHIC Summary ", a multiple-company summary for the
// second account, and a "Specific Dept" statement for a chosen period.
#include "StatementTestSupport.h"

#include "breakdown/RegisterBreakdown.h"
#include "breakdown/frmSOABreakDownPartition.h"
#include "shell/ctlGrid.h"

#include "platform/components/clsBilling.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "support/DemoClerk.h"
#include "support/GridTyping.h"
#include "reports/frmReportDateEntry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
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

// The departmental statement of 26021 at RVW, as a clerk divides it: hospital bill 20,091.50
// (B5 18,851.00 and PHARMACY 1,240.50), fees 4,500.00 (DR. AQUINO 1,500.00 and 3,000.00
// without a doctor); HMO002 paid 4,000.00 on the bill and 1,500.00 on DR. AQUINO's fee. A
// line's HMO/Comp is what HMO002 is given of what is left on it: the clerk gives it PHARMACY
// 1,240.50, HOSPITAL BILL 6,000.00 and PROFESSIONAL FEE 1,000.00 (DR. AQUINO's fee is paid:
// nothing is left to give), the rest to the patient (100001), and presses Save/Print.
// By hand, each figure one meaning, the accounts' shares of the charges less what each paid:
//   HMO002's share 1,240.50 + 6,000.00 + its 4,000.00 = 11,240.50, and 1,500.00 + 1,000.00
//   = 2,500.00; the patient's 8,851.00 + 2,000.00 = 10,851.00;
//   HMO002 paid 5,500.00 of its own share: it owes 7,240.50 + 1,000.00 = 8,240.50, what it
//   was given;
//   the patient paid nothing: he owes 8,851.00 + 2,000.00 = 10,851.00.
// The secondary boxes, the fee grid's Excess column, the statement's Balance column and its
// paying-accounts list all read the patient's 8,851.00 and 2,000.00; the hospital grid's
// Excess column is what is left on its lines, 12,851.00, before the 4,000.00 HMO002 paid on
// the bill as a whole.
TEST_F(StatementDemo, TheDepartmentalStatementGivesEachFigureOneMeaning) {
    gClientName = "RVW";
    RegisterBreakdown();
    const auto enterShare = [](ctlGrid* grid, int col, const QString& line, const QString& share) {
        int row = 1;
        while (row < grid->Rows() && !grid->GetText(row, 1).contains(line)) ++row;
        ASSERT_LT(row, grid->Rows()) << line.toStdString();
        TypeIntoCell(grid, row, col, share);
    };
    const auto excessSum = [](const ctlGrid* grid, int col) {
        Currency sum;
        for (int row = 1; row < grid->Rows(); ++row)
            if (!grid->GetText(row, 0).trimmed().isEmpty()) sum += ToCurrency(grid->GetText(row, col));
        return vb::Format(sum, "#,##0.00");
    };
    QStringList boxes, excess;
    scripted->onModal("frmSOABreakDownPartition", [&](QWidget* shown) {
        auto& w = *static_cast<frmSOABreakDownPartition*>(shown);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.txtPrimaryAccountNum->text(), "HMO002");
        enterShare(w.grdHospCharges, 5, "PHARMACY", "1240.50");
        enterShare(w.grdHospCharges, 5, "HOSPITAL BILL", "6000");
        enterShare(w.grdProfFee, 6, "PROFESSIONAL FEE", "1000");
        w.chkMultipleCompany->click();
        EXPECT_EQ(w.txtAccount->text(), "100001");
        boxes = {w.txtPrimaryHB->text(), w.txtPrimaryPF->text(), w.txtSecondaryHB->text(), w.txtSecondaryPF->text(), w.txtExcess->text()};
        excess = {excessSum(w.grdHospCharges, 6), excessSum(w.grdProfFee, 7)};
        for (int row = 1; row < w.grdProfFee->Rows(); ++row)
            if (w.grdProfFee->GetText(row, 1).contains("AQUINO")) excess << w.grdProfFee->GetText(row, 7);
        scripted->pushAnswer(vbYes);  // partition directly
        w.optOptions[2]->click();
    });
    Soa& soa = open("100001", "26021");
    const int before = int(statements.size());
    soa.mnuDepartmental->trigger();
    EXPECT_EQ(boxes, (QStringList{"11,240.50", "2,500.00", "8,851.00", "2,000.00", "10,851.00"}));
    // The fee DR. AQUINO's HMO paid in full leaves the patient nothing of it, not -1,500.00.
    EXPECT_EQ(excess, (QStringList{"12,851.00", "2,000.00", "0.00"}));
    ASSERT_EQ(statements.size(), before + 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(statements.last().contentError, QString());

    // The statement's Balance column, section by section.
    QStringList balance;
    for (Recordset rs = demo->Execute("SELECT Section, Sum(Balance) AS Balance FROM Billing..tbBillSOASummary WHERE IDNum = '26021' "
                                      "GROUP BY Section ORDER BY Section");
         !rs.Eof(); rs.MoveNext())
        balance << rs.Text("Section") + " " + vb::Format(rs.Fields("Balance"), "#,##0.00");
    // What the paying accounts together still owe (8,240.50 and 10,851.00 below): one meaning,
    // the ledger's.
    EXPECT_EQ(balance, (QStringList{"HB 16,091.50", "PF 3,000.00"}));
    // Its paying accounts: what each account owes.
    QStringList accounts;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26021'"); !rs.Eof(); rs.MoveNext())
        accounts << rs.Text("AccountNum") + " " + rs.Text("Company") + " " + vb::Format(rs.Fields("Amount"), "#,##0.00");
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_TRUE(accounts[0].startsWith("HMO002 ")) << accounts[0].toStdString();
    EXPECT_TRUE(accounts[0].endsWith(" 8,240.50")) << accounts[0].toStdString();
    EXPECT_EQ(accounts[1], "100001 PERSONAL 10,851.00");
    delete frmSOABreakDownPartition::existing();
    RegisterBreakdownWindows({});
}

}  // namespace
}  // namespace ar::test
