// Measures the company batch-allocation window over one invoice of 500 patients: 400
// in-patient admissions and 100 out-patient visits of CO0101, each with 30 charge lines, a
// partial payment and two doctors' fees (the first partly paid already), among 10,000 other
// admissions and visits of the hospital (20 charge lines each). Figures:
//   InvoiceLoad   "Load Patient's List" as the window runs it: the invoice checked, the
//                 dump procedure (the user's work rows replaced: every patient's hospital
//                 bill, every doctor's fee balance), the list read and the grid filled, the
//                 totals shown;
//   Dump          the dump procedure alone, through Connection::Execute;
//   List          the list procedure alone, its 500 rows read;
//   GetTotal      the totals over the filled grid after "Apply" of 10 % and 2 %, as every
//                 cell entered runs them;
//   EnterCell     a payment cell of the grid entered: the row's check and the totals.
#include "payments/BatchAllocation.h"
#include "payments/frmBatchAllocation.h"
#include "platform/db/Connection.h"
#include "shell/Globals.h"
#include "shell/SignedInUser.h"
#include "shell/ctlGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kInPatients = 400;
constexpr int kOutPatients = 100;
constexpr int kPatients = kInPatients + kOutPatients;
constexpr int kChargeLines = 30;
constexpr int kOtherAdmissions = 10000;
constexpr int kOtherLines = 20;
constexpr int kDoctors = 60;
const QString kInvoice = QStringLiteral("00009100");

std::string num(int value) { return std::to_string(value); }

// Counts 1 to `last` as k(i).
std::string upTo(int last) {
    return "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + num(last) + ") ";
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    ExecDirect(h, "BEGIN");
    ExecDirect(h, "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('B5', 'ROOM AND BOARD', 'H'), "
              "('PH', 'PHARMACY', 'H'), ('LB', 'LABORATORY', 'H'), ('MD', 'DOCTORS', 'F'), ('FP', 'PAYMENT - PROFESSIONAL FEE', 'F')");
    ExecDirect(h, "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, CompanyID, Status) VALUES "
              "('CO0101', 'BATANGAS POWER CORP.', 'BPC-01', 'A'), ('CO0102', 'LAGUNA STEEL INC.', 'LSI-01', 'A')");
    ExecDirect(h, upTo(kDoctors) + "INSERT INTO Build_File.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) "
                               "SELECT 'D' || printf('%03d', i), 'DOCTOR' || i, 'FIRST' || i, 'M' FROM k");
    // The admissions: the invoice's in-patients (27001..) and out-patients (P0270401..), then
    // the hospital's others of another company, one in five an out-patient visit.
    ExecDirect(h, "CREATE TEMP TABLE adm (i INTEGER PRIMARY KEY, IDNum TEXT, HospNum TEXT, Outpatient INTEGER)");
    ExecDirect(h, upTo(kPatients + kOtherAdmissions) +
                  "INSERT INTO adm SELECT i, CASE WHEN i <= " + num(kInPatients) + " THEN CAST(27000 + i AS TEXT) "
                  "WHEN i <= " + num(kPatients) + " THEN 'P' || printf('%07d', 270000 + i) "
                  "WHEN i % 5 <> 0 THEN CAST(30000 + i AS TEXT) ELSE 'P' || printf('%07d', 300000 + i) END, "
                  "printf('%06d', 200000 + i), 0 FROM k");
    ExecDirect(h, "UPDATE adm SET Outpatient = 1 WHERE IDNum GLOB 'P*'");
    ExecDirect(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
              "SELECT HospNum, 'LAST' || (i % 997), 'FIRST' || (i % 113), 'M' FROM adm");
    ExecDirect(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) "
              "SELECT IDNum, HospNum, CASE WHEN Outpatient = 1 THEN 'O' ELSE 'I' END, "
              "CASE WHEN i <= " + num(kPatients) + " THEN 'CO0101' ELSE 'CO0102' END FROM adm");
    // Every admission's lines: charges of three revenue codes; for the invoiced ones also a
    // partial payment and two doctors' fees, the first partly paid.
    for (const char* table : {"Billing.tbBillDailyBill", "Billing.tbBillOPDailyOut"}) {
        const std::string which = std::string(" AND Outpatient = ") + (std::string(table) == "Billing.tbBillDailyBill" ? "0" : "1");
        const std::string into = std::string("INSERT INTO ") + table + " (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr) ";
        ExecDirect(h, "WITH RECURSIVE l(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM l WHERE j < " + num(kChargeLines) + ") " + into +
                      "SELECT IDNum, HospNum, CASE j % 3 WHEN 0 THEN 'B5' WHEN 1 THEN 'PH' ELSE 'LB' END, NULL, 1, "
                      "100 + (i * 7 + j) % 400, 'D' FROM adm JOIN l "
                      "WHERE (i <= " + num(kPatients) + " OR j <= " + num(kOtherLines) + ")" + which);
        const std::string invoiced = " FROM adm WHERE i <= " + num(kPatients) + which;
        ExecDirect(h, into + "SELECT IDNum, HospNum, 'CP', NULL, 1, 500, 'C'" + invoiced);
        ExecDirect(h, into + "SELECT IDNum, HospNum, 'MD', 'D' || printf('%03d', i % " + num(kDoctors) + " + 1), 1, "
                         "3000 + i % 7 * 250, 'P'" + invoiced);
        ExecDirect(h, into + "SELECT IDNum, HospNum, 'MD', 'D' || printf('%03d', (i + 17) % " + num(kDoctors) + " + 1), 1, 1500, 'P'" +
                      invoiced);
        ExecDirect(h, into + "SELECT IDNum, HospNum, 'FP', 'D' || printf('%03d', i % " + num(kDoctors) + " + 1), 1, 1000, 'C'" +
                      invoiced);
    }
    ExecDirect(h, "INSERT INTO Billing.tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('" + kInvoice.toStdString() +
                  "', 'CO0101', 'A')");
    ExecDirect(h, "INSERT INTO Billing.tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) "
              "SELECT '" + kInvoice.toStdString() + "', IDNum, 'CO0101', 10000 FROM adm WHERE i <= " + num(kPatients));
    ExecDirect(h, "DROP TABLE adm");
    ExecDirect(h, "COMMIT");
    ExecDirect(h, "ANALYZE");
}

void buildServer() {
    auto srv = OpenBenchServer("batchallocation", 1, fill);
    SignInToBenchServer(srv, "DEFAULT");
}

frmBatchAllocation& window() {
    frmBatchAllocation& w = frmBatchAllocation::instance();
    if (!w.isVisible()) w.show();
    return w;
}

void loadInvoice(frmBatchAllocation& w) {
    w.txtInvoiceNumber->setText(kInvoice);
    w.cmdLoad_Click();
}

// The grid's listed rows.
int listedRows(frmBatchAllocation& w) {
    int rows = 0;
    for (int r = 1; r < w.grdPatient->Rows(); ++r)
        if (!w.grdPatient->GetText(r, BatchCol::IDNum).isEmpty()) ++rows;
    return rows;
}

void BM_InvoiceLoad(benchmark::State& state) {
    frmBatchAllocation& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdCancel_Click();
        state.ResumeTiming();
        loadInvoice(w);
        benchmark::DoNotOptimize(w.txtHB->text());
    }
    if (listedRows(w) != kPatients) state.SkipWithError("the invoice's patients were not all listed");
    state.counters["rows"] = listedRows(w);
}

void BM_Dump(benchmark::State& state) {
    const QString sql = BatchSql::DumpInvoice(kInvoice, QStringLiteral("CO0101"), SignedInEmployeeCode());
    for (auto _ : state) SQLConnection()->Execute(sql);
}

void BM_List(benchmark::State& state) {
    const QString sql = BatchSql::LoadList(SignedInEmployeeCode(), QStringLiteral("A"));
    int rows = 0;
    for (auto _ : state) {
        Recordset rs = SQLConnection()->Execute(sql);
        rows = 0;
        for (; !rs.Eof(); rs.MoveNext()) ++rows;
    }
    state.counters["rows"] = rows;
}

// The invoice listed and 10 % and 2 % applied.
frmBatchAllocation& applied() {
    frmBatchAllocation& w = window();
    w.cmdCancel_Click();
    loadInvoice(w);
    w.txtDiscount->setText(QStringLiteral("10"));
    w.txtWtax->setText(QStringLiteral("2"));
    w.cmdApply_Click();
    return w;
}

void BM_GetTotal(benchmark::State& state) {
    frmBatchAllocation& w = applied();
    for (auto _ : state) {
        w.GetTotal();
        benchmark::DoNotOptimize(w.txtHBBal->text());
    }
    state.counters["rows"] = listedRows(w);
}

void BM_EnterCell(benchmark::State& state) {
    frmBatchAllocation& w = applied();
    w.grdPatient->SetRow(kPatients / 2);
    w.grdPatient->SetCol(BatchCol::Payment);
    for (auto _ : state) {
        w.grdPatient_EnterCell();
        benchmark::DoNotOptimize(w.txtHBBal->text());
    }
}

BENCHMARK(BM_InvoiceLoad)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Dump)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GetTotal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterCell)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<BenchUi>());
        buildServer();
    });
}
