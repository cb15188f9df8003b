// The stored partitions of the demo database worked as a clerk works them: 26004's stored
// whole amounts open in the departmental window and a changed cell saves; 26002's partition
// saved from its Statement of Account shows in the ledger when the statement closes; a charge
// slip moved off 26040, which had no partition, leaves a row that adds up to the bill, opens
// and saves there, and comes back to no partition; moved back off an account whose share is
// smaller than the slip, it is refused.
#include "accounts/frmPatientsLedger.h"
#include "breakdown/RegisterBreakdown.h"
#include "breakdown/frmSOABreakDownPartition.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/components/ConnectionPool.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"
#include "statements/RegisterStatements.h"
#include "statements/frmStatementOfAccountOptions.h"
#include "support/DemoClerk.h"
#include "support/ScriptedUi.h"
#include "BreakdownDemo.h"
#include "transactions/frmUpdateStockcardAccountNum.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ar::test {
namespace {

class PartitionDemoWalk : public BreakdownDemo {
protected:
    QString row(const QString& admission) {
        Recordset rs = SQLConnection()->Execute(
            "SELECT PrimaryAccount, PrimaryAccountAmount, HospBillPrimary, ProfFeePrimary, Account1, Account1Amount, HospBill1, ProfFee1 "
            "FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '" + admission + "'");
        QStringList fields;
        for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i)
            fields << (rs.Fields(i).isNull() ? QStringLiteral("NULL") : vb::Trim(vb::CStr(rs.Fields(i))));
        return fields.join(' ');
    }

    void departmental(const BreakdownRequest& r, const std::function<void(frmSOABreakDownPartition&)>& whileOpen) {
        scripted->onModal("frmSOABreakDownPartition", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakDownPartition*>(w)); });
        RegisteredBreakdownWindows().partition(r);
    }
    static QString boxes(frmSOABreakDownPartition& w) {
        return w.txtPrimaryHB->text() + " / " + w.txtPrimaryPF->text() + " | " + w.txtAccount->text() + " " + w.txtSecondaryHB->text() +
               " / " + w.txtSecondaryPF->text() + " = " + w.txtExcess->text();
    }
    static void typeShare(ctlGrid* grid, int row, int col, const QString& text) {
        grid->SetRow(row);
        grid->SetCol(col);
        grid->SetText(row, col, text);
        emit grid->AfterValidate();
    }
    // The first hospital line of the grid and the primary's share on it.
    static int firstLine(ctlGrid* grid) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (!vb::Trim(grid->GetText(r, 0)).isEmpty()) return r;
        return -1;
    }
    // The first line whose HMO/Comp leaves at least `room` of its Amount: a share is never
    // typed above what its line charges.
    static int lineWithRoom(ctlGrid* grid, const Currency& room) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (!vb::Trim(grid->GetText(r, 0)).isEmpty() &&
                CentavoAmount(grid->GetText(r, 2)) - CentavoAmount(grid->GetText(r, 5)) >= room)
                return r;
        return -1;
    }
};

TEST_F(PartitionDemoWalk, WholeAmountsOpenAndSave) {
    // 6,424.00 of hospital charges and 4,000.00 of fees; PHIC01's whole 1,500.00 (and the four
    // further accounts' 2,924.00) on the hospital bill, CO0101 the rest: 2,000.00 and the fees.
    // The primary's stored 1,500.00 / 500.00 is not the rest and is not read. CO0101 has paid
    // 4,000.00, more than its 2,000.00: its lines are offered nothing more, and 100.00 given to
    // it on a line takes 100.00 off PHIC01.
    EXPECT_EQ(row("26004"), "CO0101 2000 1500 500 PHIC01 1500 NULL NULL");
    departmental({"26004", "100022", "CO0101", "BATANGAS POWER CORP."}, [&](frmSOABreakDownPartition& w) {
        EXPECT_EQ(boxes(w), "2,000.00 / 4,000.00 | PHIC01 1,500.00 / 0.00 = 1,500.00");
        const int line = firstLine(w.grdHospCharges);
        ASSERT_GT(line, 0);
        EXPECT_EQ(w.grdHospCharges->GetText(line, 5), "0.00");
        typeShare(w.grdHospCharges, line, 5, vb::Format(CentavoAmount(w.grdHospCharges->GetText(line, 5)) + Currency(100), "0.00"));
        EXPECT_EQ(boxes(w), "2,100.00 / 4,000.00 | PHIC01 1,400.00 / 0.00 = 1,400.00");
        w.optOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    });
    // Stored with its sides, the further accounts as they were: 10,424.00 in all.
    EXPECT_EQ(row("26004"), "CO0101 6100 2100 4000 PHIC01 1400 1400 0");
    EXPECT_DOUBLE_EQ(SQLConnection()->Execute("SELECT PrimaryAccountAmount + Account1Amount + Account2Amount + Account3Amount + "
                                              "Account4Amount + Account5Amount AS Total FROM Billing..tbVelkMultipleCompanyMaster "
                                              "WHERE IDNum = '26004'").Fields("Total").toDouble(), 10424.0);
}

TEST_F(PartitionDemoWalk, TheLedgerShowsAPartitionSavedFromItsStatement) {
    RegisterStatementCommands();
    scripted->onModal("frmStatementOfAccountOptions", [&](QWidget* shown) {
        auto& soa = *static_cast<frmStatementOfAccountOptions*>(shown);
        departmental(BreakdownRequest{"26002", "100008", "HMO001", "MEDICARD"}, [&](frmSOABreakDownPartition& w) {
            EXPECT_EQ(boxes(w), "4,000.00 / 2,000.00 | CO0101 962.00 / 2,500.00 = 3,462.00");
            const int line = firstLine(w.grdHospCharges);
            const Currency share = CentavoAmount(w.grdHospCharges->GetText(line, 5));
            // HMO001's 5,000.00 receipt is more than its 4,000.00: its lines are offered
            // nothing more, and 500.00 given to it takes 500.00 off CO0101.
            EXPECT_EQ(share, Currency());
            typeShare(w.grdHospCharges, line, 5, vb::Format(share + Currency(500), "0.00"));
            w.optOptions[0]->click();
            EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
        });
        soa.close();
    });
    scripted->onModal("frmPatientsLedger", [&](QWidget* shown) {
        auto& l = *static_cast<frmPatientsLedger*>(shown);
        const auto shares = [&] {
            QStringList out;
            for (int i : {3, 0, 1, 2, 4, 5})
                if (!l.txtAccountTransfer[size_t(i)]->text().isEmpty())
                    out << l.txtAccountTransfer[size_t(i)]->text() + " " + l.txtTransferAmount[size_t(i)]->text();
            return out.join(", ");
        };
        // HMO001's 5,000.00 receipt off its 6,000.00.
        EXPECT_EQ(shares(), "HMO001 1,000.00, CO0101 3,462.00");
        l.cmdOptions_Click(0);
        EXPECT_EQ(shares(), "HMO001 1,500.00, CO0101 2,962.00");
        l.close();
    });
    frmPatientsLedger& ledger = frmPatientsLedger::instance();
    ledger.HospNum("100008");
    ledger.AdmissionNumber("26002");
    ledger.AccountNum("HMO001");
    ledger.Open();
    EXPECT_EQ(row("26002"), "HMO001 6500 4500 2000 CO0101 2962 462 2500");
}

TEST_F(PartitionDemoWalk, ASlipMovedOffABillWithoutPartitionAndBack) {
    const auto move = [&](const char* account) {
        frmUpdateStockcardAccountNum& w = frmUpdateStockcardAccountNum::instance();
        w.ClearAll();
        w.txtRefNum->setText("C4001AR");
        w.LoadChargeslipAccount();
        w.txtAccount[0]->setText(account);
        scripted->pushAnswer(vbYes);
        w.cmdOK_Click();
        return scripted->lastMessage().text;
    };
    const auto slipLines = [] {
        return SQLConnection()->Execute("SELECT Min(AccountNum) AS A FROM Billing..tbBillDailyBill WHERE RefNum = 'C4001AR'").Text("A");
    };
    const BreakdownRequest bill{"26040", "", "HMO002", "INTELLICARE HMO"};
    // 26040 charges 19,375.00 of hospital bill and 11,500.00 of fees: the slip's 1,380.00 goes
    // to CO0101, HMO002 keeps the rest, 17,995.00 and the fees.
    EXPECT_EQ(move("CO0101"), "Account has been successfully changed.");
    EXPECT_EQ(row("26040"), "HMO002 29495 17995 11500 CO0101 1380 1380 0");
    departmental(bill, [&](frmSOABreakDownPartition& w) {
        EXPECT_EQ(boxes(w), "17,995.00 / 11,500.00 | CO0101 1,380.00 / 0.00 = 1,380.00");
        w.optOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    });
    EXPECT_EQ(row("26040"), "HMO002 29495 17995 11500 CO0101 1380 1380 0");
    EXPECT_EQ(move("HMO002"), "Account has been successfully changed.");
    EXPECT_EQ(row("26040"), "");
    EXPECT_EQ(slipLines(), "HMO002");

    // CO0101 given only 920.00 of the slip's 1,380.00: the way back is refused, naming it.
    move("CO0101");
    departmental(bill, [&](frmSOABreakDownPartition& w) {
        const int line = lineWithRoom(w.grdHospCharges, Currency(460));
        ASSERT_GT(line, 0);
        typeShare(w.grdHospCharges, line, 5, vb::Format(CentavoAmount(w.grdHospCharges->GetText(line, 5)) + Currency(460), "0.00"));
        w.optOptions[0]->click();
    });
    EXPECT_EQ(row("26040"), "HMO002 29955 18455 11500 CO0101 920 920 0");
    EXPECT_TRUE(move("HMO002").startsWith("Charge slip C4001AR was not moved: its charges on 26040 (1,380.00) are more than CO0101's "
                                          "share of the hospital bill (920.00)"));
    EXPECT_EQ(row("26040"), "HMO002 29955 18455 11500 CO0101 920 920 0");
    EXPECT_EQ(slipLines(), "CO0101");
}

}  // namespace
}  // namespace ar::test
