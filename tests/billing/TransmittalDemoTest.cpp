// The transmittal road on the demo database at site QTN, as a person takes it: PHILCARE's
// November discharges, the patient with late charges refused, the others generated, the
// export declined, the statement previewed, and the number read back for an included
// patient as the ledger reads it.
#include "BillingTestSupport.h"

#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"

namespace ar::test {
namespace {

class TransmittalDemo : public ::testing::Test {
protected:
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    QList<ShownReport> reports;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        demo->Execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) "
                      "VALUES ('DEMOCLERK', 'CLERK', 'DEMO', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("DEMOCLERK", "pw", demo->ConnectionString()), QString());
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        gCurDate = QStringLiteral("12/12/2026 10:00:00 AM");
        gClientName = QStringLiteral("QTN");
        gReportViewerSize = QStringLiteral("100");
        QDir(dir.path()).mkpath(QStringLiteral("REPORTS_QTN"));
        gReportFolder = dir.filePath(QStringLiteral("REPORTS_QTN"));
        RecordShownReports(*scripted, reports);
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmInvoicing::existing();
        gReport.reset();
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    static QStringList admissions(const QTableWidget* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << (grid->item(r, 2) ? grid->item(r, 2)->text() : QString());
        return out;
    }
};

TEST_F(TransmittalDemo, APersonBillsPhilcaresNovemberDischarges) {
    scripted->onModal("frmInvoicing", [&](QWidget* window) {
        auto& w = *static_cast<frmInvoicing*>(window);
        w.txtAccount[0]->setText("hmo004");
        ASSERT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[0]->text(), "HMO004");
        w.dtpStartDate->setDate(QDate(2026, 11, 1));
        w.dtpEndDate->setDate(QDate(2026, 11, 30));
        w.cmdSearchPatients->click();
        ASSERT_EQ(admissions(w.grdPatients).size(), 4);
        w.cmdOptions[1]->click();  // refused: one of them waits for a recompute
        EXPECT_EQ(admissions(w.grdAdjustment), QStringList{"26103"});
        while (admissions(w.grdPatients).size() > 1) {
            for (int r = 0; r < w.grdPatients->rowCount(); ++r)
                if (w.grdPatients->item(r, 2)->text() != "26103") w.grdPatients->setCurrentCell(r, 1);
            w.cmdOptions[0]->click();
        }
        EXPECT_EQ(admissions(w.grdPatients), QStringList{"26103"});
        EXPECT_EQ(admissions(w.grdIncludedPatients).size(), 3);
        scripted->pushAnswer(vbNo);  // "Do you wish to export the report?"
        w.cmdSave->click();
    });
    mnuInvoicingNew_Click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(1), "PHILCARE HEALTH PLANS");
    EXPECT_EQ(reports[0].values.value(8), "00004721");
    Recordset rs = demo->Execute("SELECT Billing.dbo.fn_GetInvoiceNumber('26101') AS n");
    EXPECT_EQ(rs.Fields(0).toString(), "00004721");
    EXPECT_TRUE(IsAccountInvoiced("26104", "HMO004"));
    EXPECT_FALSE(IsAccountInvoiced("26103", "HMO004"));
}

}  // namespace
}  // namespace ar::test
