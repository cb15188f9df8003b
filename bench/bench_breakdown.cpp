// Measures the per-item breakdown window over a long confinement: one admission of 2,000
// charge items and 20 doctors' fees, partitioned between an HMO and a company that already
// took part of every item. Figures:
//   PerItemLoad   the window's opening: the payers, the items and fees read into the two
//                 grids, the totals and the balance shown;
//   PerItemSave   "&Save" with a share on every line: the checks of every line against the
//                 company's allocations, the lines, the summary, in one transaction (the
//                 HMO's rows are removed after each run, outside the measure).
#include "accounts/frmPatientsLedger.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "shell/Globals.h"
#include "shell/ctlGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kItems = 2000;
constexpr int kFees = 20;
constexpr double kItemAmount = 100;
constexpr double kCompanyShare = 40;  // the company's share of every item
constexpr double kFeeAmount = 5000;

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(h,
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP) VALUES ('PH', 'PHARMACY', 'Y', 'H');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP) VALUES ('MD', 'DOCTORS', 'Y', 'F');"
                 "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Status) VALUES ('HMO001', 'MEDICARD', 'A');"
                 "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Status) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'A');"
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum) VALUES ('26500', '100001', 'HMO001');"
                 "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26500', '100001', 'I', 'HMO001');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* bill = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LGRP) "
                       "VALUES ('26500', '100001', ?, ?, 1, ?, '2026-11-20 08:00:00', ?, ?)",
                       -1, &bill, nullptr);
    sqlite3_stmt* taken = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Billing.tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, Amount, HMO, Excess, Accountnum, "
                       "ExcessHMO, TransDate) VALUES ('26500', 'PH', ?, 100, ?, ?, 'CO0101', ?, '2026-11-21 08:00:00')",
                       -1, &taken, nullptr);
    auto addLine = [bill](const char* revenue, const QByteArray& item, double amount, const char* drCr, const char* lgrp) {
        sqlite3_bind_text(bill, 1, revenue, -1, SQLITE_STATIC);
        sqlite3_bind_text(bill, 2, item.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(bill, 3, amount);
        sqlite3_bind_text(bill, 4, drCr, -1, SQLITE_STATIC);
        sqlite3_bind_text(bill, 5, lgrp, -1, SQLITE_STATIC);
        StepAndReset(bill);
    };
    for (int i = 0; i < kItems; ++i) {
        const QByteArray item = "ITEM" + QByteArray::number(10000 + i);
        addLine("PH", item, kItemAmount, "D", "H");
        sqlite3_bind_text(taken, 1, item.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(taken, 2, kCompanyShare);
        sqlite3_bind_double(taken, 3, kItemAmount - kCompanyShare);
        sqlite3_bind_double(taken, 4, kItemAmount - kCompanyShare);
        StepAndReset(taken);
    }
    for (int d = 0; d < kFees; ++d) addLine("MD", "D" + QByteArray::number(100 + d), kFeeAmount, "P", "F");
    sqlite3_finalize(bill);
    sqlite3_finalize(taken);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void buildServer() {
    auto srv = OpenBenchServer("breakdown", 1, fill);
    SignInToBenchServer(srv, "DEFAULT");
}

// The ledger of the admission on show: the HMO takes what the company left of every item
// and the whole of every fee.
void showLedger() {
    frmPatientsLedger& ledger = frmPatientsLedger::instance();
    const double hmoShare = kItems * (kItemAmount - kCompanyShare) + kFees * kFeeAmount;
    ledger.txtCompany[3]->setText("MEDICARD");
    ledger.txtAccountTransfer[3]->setText("HMO001");
    ledger.txtTransferAmount[3]->setText(QString::number(hmoShare, 'f', 2));
    ledger.txtCompany[0]->setText("BATANGAS POWER CORP.");
    ledger.txtAccountTransfer[0]->setText("CO0101");
    ledger.txtTransferAmount[0]->setText(QString::number(kItems * kCompanyShare, 'f', 2));
    ledger.show();
}

frmSOABreakdownPerItem& window() {
    frmSOABreakdownPerItem& w = frmSOABreakdownPerItem::instance();
    w.AdmissionNumber("26500");
    w.HospNumber("100001");
    w.AccountNum("HMO001");
    w.AccountName("MEDICARD");
    return w;
}

void BM_PerItemLoad(benchmark::State& state) {
    frmSOABreakdownPerItem& w = window();
    for (auto _ : state) {
        w.show();
        benchmark::DoNotOptimize(w.HMOBalance->text());
        state.PauseTiming();
        w.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = w.grdHospCharges->Rows() + w.grdProfFee->Rows() - 2;
}

void BM_PerItemSave(benchmark::State& state) {
    frmSOABreakdownPerItem& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.show();
        // What the company left of every item, and every fee whole.
        for (int r = 1; r < w.grdHospCharges->Rows() - 1; ++r) w.grdHospCharges->SetText(r, 7, "60.00");
        for (int r = 1; r < w.grdProfFee->Rows(); ++r) w.grdProfFee->SetText(r, 8, "5000.00");
        w.ComputeTotal();
        state.ResumeTiming();
        w.optOptions->click();
        state.PauseTiming();
        if (w.isVisible()) state.SkipWithError("the save did not go through");
        BenchServer()->Execute("DELETE FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE Accountnum = 'HMO001'");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PerItemLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PerItemSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<YesUi>());
        buildServer();
        showLedger();
    });
}
