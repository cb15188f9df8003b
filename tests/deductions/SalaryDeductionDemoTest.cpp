// The demo database as the program ships it, at site RVW: a clerk opens employee DELA
// CRUZ's ledger, posts a salary deduction through "Salary Deduction", sees the balance drop
// when the ledger is opened again, and reverses the line through "Salary Deduction
// Cancellation".
#include "SalaryDeductionWalk.h"
#include "accounts/LedgerDemoSupport.h"

#include "accounts/LedgerSupport.h"
#include "deductions/RegisterDeductions.h"
#include "deductions/frmSalaryDeductionEntry.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace ar::test {
namespace {

class SalaryDeductionDemo : public LedgerDemoTestBase {
protected:
    void SetUp() override {
        LedgerDemoTestBase::SetUp();
        gCurDate = QStringLiteral("12/12/2026 10:00:00 AM");
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = demo;
        gCodeSearch->Initialize_Classes();
        gClientName = "RVW";
        RegisterDeductions();
    }

    void TearDown() override {
        if (auto* w = frmSalaryDeductionEntry::existing()) delete w;
        LedgerDemoTestBase::TearDown();
    }

    // The ledger of the employee's admission opened, `work` done in it.
    void inLedger(const std::function<void(frmPatientsLedger&)>& work) {
        scripted->onModal("frmPatientsLedger", [&](QWidget* shown) { work(*static_cast<frmPatientsLedger*>(shown)); });
        OpenLedger("100001", "26016", "");
    }
};

TEST_F(SalaryDeductionDemo, PostASalaryDeductionThenReverseIt) {
    QStringList balances;
    const auto balance = [&] { inLedger([&](frmPatientsLedger& ledger) { balances << ledger.txtTotalBill->text(); }); };
    balance();

    inLedger([&](frmPatientsLedger& ledger) {
        scripted->onModal("frmSalaryDeductionEntry", [&](QWidget* w) {
            auto& entry = *static_cast<frmSalaryDeductionEntry*>(w);
            EXPECT_EQ(entry.HospNum(), "100001");
            EXPECT_EQ(entry.AdmissionNumber(), "26016");
            EXPECT_EQ(entry.Label2[0]->text(), "Salary Deduction Entry");
            EXPECT_FALSE(entry.IsCancellation());
            SalaryDeductionLines& lines = entry.Lines();
            WalkLines(lines, {"SD", "PAY-1215", "1250", kKeep, kKeep});
            EXPECT_EQ(lines.Text(1, colAmount), "1250.00");
            entry.ShowLines();
            entry.cmdOptions_Click(0);
        });
        ledger.cmdOptions_Click(17);
        // The ledger shows what it showed before.
        EXPECT_EQ(ledger.txtTotalBill->text(), balances.last());
        EXPECT_FALSE(scripted->hourglassOn());
    });
    balance();

    scripted->onModal("frmSearchPostedTransaction", [](QWidget* list) {
        auto* grid = list->findChild<QTableWidget*>();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0) && grid->item(r, 0)->text() == "PAY-1215") grid->setCurrentCell(r, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    inLedger([&](frmPatientsLedger& ledger) {
        scripted->onModal("frmSalaryDeductionEntry", [&](QWidget* w) {
            auto& cancellation = *static_cast<frmSalaryDeductionEntry*>(w);
            EXPECT_TRUE(cancellation.IsCancellation());
            EXPECT_EQ(cancellation.Label2[1]->text(), "Salary Deduction Cancellation");
            SalaryDeductionLines& lines = cancellation.Lines();
            WalkLines(lines, {"SD", kKeep});
            EXPECT_EQ(lines.Text(1, colDocNum), "PAY-1215");
            EXPECT_EQ(lines.Text(1, colAmount), "1250.00");
            cancellation.cmdOptions_Click(0);
        });
        ledger.cmdOptions_Click(16);
    });
    balance();

    ASSERT_EQ(balances.size(), 3);
    EXPECT_EQ(accounts::AmountOf(balances[0]) - accounts::AmountOf(balances[1]), 1250.0);
    EXPECT_EQ(balances[2], balances[0]);
    QStringList saved;
    for (const auto& m : scripted->messages())
        if (m.text == "Data has been successfully saved!") saved << m.text;
    EXPECT_EQ(saved.size(), 2);
}

// Two clerks cancel one posted deduction: the copy whose posted line was read before the other
// copy's cancellation is refused with nothing written, and the line stays taken back once.
TEST_F(SalaryDeductionDemo, ACancellationOverAnotherCopysIsRefused) {
    const auto scalar = [&](const QString& sql) { return demo->Execute(sql).Fields(0).toDouble(); };
    inLedger([&](frmPatientsLedger& ledger) {
        scripted->onModal("frmSalaryDeductionEntry", [&](QWidget* w) {
            auto& entry = *static_cast<frmSalaryDeductionEntry*>(w);
            WalkLines(entry.Lines(), {"SD", "PAY-1216", "700", kKeep, kKeep});
            entry.ShowLines();
            entry.cmdOptions_Click(0);
        });
        ledger.cmdOptions_Click(17);
    });
    const QString lines = "FROM Billing..tbBillDailyBill WHERE IDNum = '26016' AND RefNum = 'PAY-1216'";
    ASSERT_EQ(scalar("SELECT Sum(Amount) " + lines), 700);

    scripted->onModal("frmSearchPostedTransaction", [](QWidget* list) {
        auto* grid = list->findChild<QTableWidget*>();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0) && grid->item(r, 0)->text() == "PAY-1216") grid->setCurrentCell(r, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    scripted->clearMessages();
    inLedger([&](frmPatientsLedger& ledger) {
        scripted->onModal("frmSalaryDeductionEntry", [&](QWidget* w) {
            auto& cancellation = *static_cast<frmSalaryDeductionEntry*>(w);
            WalkLines(cancellation.Lines(), {"SD", kKeep});
            ASSERT_EQ(cancellation.Lines().Text(1, colAmount), "700.00");
            // The other copy's cancellation of the same line, saved meanwhile.
            demo->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) "
                          "SELECT IDNum, HospNum, RefNum, RevenueID, -Quantity, -Amount, 'OTHER', TransDate, DrCr " + lines +
                          " EXEC Billing..sp_VELK_MoveBillVersion '26016'")
                .Close();
            cancellation.cmdOptions_Click(0);
            if (cancellation.isVisible()) cancellation.close();
        });
        ledger.cmdOptions_Click(16);
    });
    bool stale = false;
    for (const auto& m : scripted->messages())
        stale = stale || m.text.startsWith("Another user has changed this bill since this window "
                                           "was opened: nothing was saved.");
    EXPECT_TRUE(stale) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(scalar("SELECT Sum(Amount) " + lines), 0) << "taken back once";
    EXPECT_EQ(scalar("SELECT Count(*) " + lines), 2);
}

}  // namespace
}  // namespace ar::test
