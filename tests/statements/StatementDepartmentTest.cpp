// The statements of the "SOA By Dept" popup: the department asked of the billing component,
// the period asked of the report date dialog, the age rule, and the files and lists.
#include "StatementTestSupport.h"

#include "platform/components/clsBilling.h"
#include "reports/frmReportDateEntry.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ar::test {
namespace {

using Soa = frmStatementOfAccountOptions;

class DepartmentTest : public StatementTest {
protected:
    QStringList dialogOpenedWith;  // the dates the date dialog showed when it opened

    void SetUp() override {
        StatementTest::SetUp();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY')");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES "
               "('26001', '100001', 'LB', 'CBC', 350, '01/06/2026', 'D')");
        RegisterReportDateEntry();
    }

    void TearDown() override {
        Soa::RegisterPeriodDialog({});
        if (auto* dialog = frmReportDateEntry::existing()) delete dialog;
        StatementTest::TearDown();
    }

    // The department pick list chooses `code`, or nothing when it is empty.
    void pickDepartment(const QString& code) {
        scripted->onModal("frmSearchRevenueCenter", [code](QWidget* w) {
            if (code.isEmpty()) return;
            auto* list = w->findChild<QTableWidget*>("grdList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == code) list->selectRow(r);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    }

    // The date dialog confirms the period, or is cancelled when `start` is invalid.
    void answerPeriod(const QDate& start, const QDate& end) {
        scripted->onModal("frmReportDateEntry", [this, start, end](QWidget* w) {
            auto& dialog = *static_cast<frmReportDateEntry*>(w);
            dialogOpenedWith << dialog.dtStartDate->date().toString("MM/dd/yyyy") + "-" + dialog.dtEndDate->date().toString("MM/dd/yyyy");
            if (!start.isValid()) {
                dialog.cmdOptions[1]->click();
                return;
            }
            dialog.dtStartDate->setDate(start);
            dialog.dtEndDate->setDate(end);
            dialog.cmdOptions[0]->click();
        });
    }
};

TEST_F(DepartmentTest, SpecificDeptAsksTheDepartmentThenThePeriod) {
    Soa& soa = openStatement("100001", "26001");
    ASSERT_EQ(soa.mnuSOAByDept->actions().size(), 4);
    EXPECT_EQ(soa.mnuSOAByDept->actions()[0]->text(), "Specific Dept");
    EXPECT_EQ(soa.mnuSOAByDept->actions()[3]->text(), "All Dept");

    // No department: the message, and neither the dialog nor a report.
    pickDepartment({});
    answerPeriod(QDate(2026, 1, 1), QDate(2026, 1, 31));
    soa.mnuSOAByDeptSpecific->trigger();
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "Please select a Department to View / Print.");
    EXPECT_EQ(scripted->messages()[0].buttons, vbInformation);
    EXPECT_EQ(scripted->messages()[0].title, "Information");
    EXPECT_FALSE(scripted->modalsShown().contains("frmReportDateEntry"));
    EXPECT_TRUE(statements.isEmpty());

    pickDepartment("LB");
    soa.mnuSOAByDeptSpecific->trigger();
    ASSERT_EQ(statements.size(), 1) << scripted->lastMessage().text.toStdString();
    ShownStatement s = statements[0];
    EXPECT_EQ(dialogOpenedWith, QStringList{"12/12/2026-12/12/2026"});
    EXPECT_EQ(s.file, gReportFolder + "\\SOA_CompleteDepartmental_Specific.rpt");
    EXPECT_EQ(s.caption, "Statement of Account By Department LABORATORY");
    EXPECT_FALSE(s.groupTree);
    ASSERT_EQ(s.values.size(), 37);
    EXPECT_EQ(s.values[1], "LB");
    EXPECT_EQ(s.values[2].toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(s.values[3].toDate(), QDate(2026, 1, 31));
    EXPECT_EQ(s.values[7], "BATANGAS POWER CORP.");
    EXPECT_EQ(soa.StartDate(), "01/01/2026");
    EXPECT_EQ(soa.EndDate(), "01/31/2026");

    // The next one opens the dialog at today again and reads the period afresh.
    answerPeriod(QDate(2026, 1, 6), QDate(2026, 1, 6));
    soa.mnuSOAByDeptSpecific->trigger();
    ASSERT_EQ(statements.size(), 2);
    EXPECT_EQ(dialogOpenedWith.last(), "12/12/2026-12/12/2026");
    EXPECT_EQ(statements[1].values[2].toDate(), QDate(2026, 1, 6));
}

TEST_F(DepartmentTest, ACancelledPeriodEndsTheCommand) {
    Soa& soa = openStatement("100001", "26001");
    soa.StartDate("01/01/2026");
    soa.EndDate("01/31/2026");
    pickDepartment("LB");
    answerPeriod(QDate(), QDate());
    soa.mnuSOAByDeptSpecific->trigger();
    soa.mnuSOAByDeptAll->trigger();
    EXPECT_EQ(dialogOpenedWith.size(), 2);
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_EQ(soa.StartDate(), "01/01/2026");
    EXPECT_TRUE(frmReportDateEntry::instance().CloseForm());

    // Without the dialog no period can be chosen either.
    Soa::RegisterPeriodDialog({});
    soa.mnuSOAByDeptAll->trigger();
    EXPECT_TRUE(statements.isEmpty());
}

// The age each command passes, and the files of an admission and of a visit.
struct AgeCase {
    const char* name;
    const char* age;     // the stored Age; null for NULL
    const char* passed;
};

class DepartmentAges : public DepartmentTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(DepartmentAges, AllDeptAndByORDatePassTheAgeOrNothing) {
    const AgeCase& c = GetParam();
    const QString age = c.age ? QString("'%1'").arg(c.age) : QString("NULL");
    db.Run("UPDATE Patient_Data..tbPatient SET Age = " + age + " WHERE IDNum = '26001'");
    db.Run("UPDATE Patient_Data..tbMaster SET Age = " + age + " WHERE HospNum = '100001'");
    answerPeriod(QDate(2026, 1, 1), QDate(2026, 12, 31));
    for (const char* admission : {"26001", "P0000101"}) {
        const bool visit = QString(admission).startsWith('P');
        Soa& soa = openStatement("100001", admission);
        statements.clear();
        soa.mnuSOAByDeptAll->trigger();
        soa.mnuORDate->trigger();
        soa.mnuSOAByDeptPackage->trigger();
        ASSERT_EQ(statements.size(), 3) << scripted->lastMessage().text.toStdString();
        for (const ShownStatement& s : statements) EXPECT_EQ(s.contentError, QString()) << s.file.toStdString();
        const QString prefix = gReportFolder + (visit ? "\\OPD_" : "\\");

        EXPECT_EQ(statements[0].file, prefix + "SOA_CompleteDepartmental_Specific.rpt");
        EXPECT_EQ(statements[0].caption, "Statement of Account By Department ");
        EXPECT_EQ(statements[0].values[1], "");
        EXPECT_EQ(statements[0].values[31], c.passed) << admission;

        EXPECT_EQ(statements[1].file, prefix + "SOA_CompleteDepartmental_ByORDate.rpt");
        EXPECT_EQ(statements[1].caption, "Statement of Account By Date of Company Payment ");
        ASSERT_EQ(statements[1].values.size(), 35);
        EXPECT_EQ(statements[1].values[29], c.passed) << admission;

        EXPECT_EQ(statements[2].file, gReportFolder + "\\StatementOfAccountPatientsLedgerByDepartmentPackage.rpt");
        EXPECT_EQ(statements[2].caption, "Statement of Account By Department");
        EXPECT_TRUE(statements[2].groupTree);
        ASSERT_EQ(statements[2].values.size(), 21);
        soa.close();
    }
}

const AgeCase kAges[] = {
    {"Age", "46", "46"},
    {"Zero", "0", ""},
    {"Null", nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, DepartmentAges, ::testing::ValuesIn(kAges), [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepartmentTest, TheDepartmentReportListsTheDepartmentsLinesOfThePeriod) {
    Soa& soa = openStatement("100001", "26001");
    pickDepartment("LB");
    answerPeriod(QDate(2026, 1, 6), QDate(2026, 1, 6));
    scripted->onModal("frmReportViewervbModal", [](QWidget*) {
        const report::Content& content = gReport->Content();
        EXPECT_EQ(content.recordCount, 1);
    });
    soa.mnuSOAByDeptSpecific->trigger();
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

}  // namespace
}  // namespace ar::test
