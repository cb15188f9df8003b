// Measures the report engine on a report of about a thousand pages: 50,000 receivable rows
// of 500 companies on the embedded server, grouped by company with totals per company and
// for all. Three figures: the time until the viewer has its first page on the screen, the
// time to write the whole report as a PDF, and the peak memory of the process (run each
// benchmark alone, with --benchmark_filter, for the peak of that one).
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace ar;

namespace {

constexpr int kRows = 50000;
constexpr int kCompanies = 500;

const QByteArray kReport = R"({
  "title": "ACCOUNTS RECEIVABLE BY COMPANY",
  "header": ["{ReportTitle}", "{ReportComments}"],
  "tables": [ {"name": "tbBenchAR", "location": "Billing.dbo.tbBenchAR"} ],
  "query": "SELECT Company, CompanyName, IDNum, HospNum, PatientName, AdmDate, DcrDate, Balance FROM {table:tbBenchAR} ORDER BY Company, IDNum",
  "columns": [
    {"heading": "Adm. #", "field": "IDNum", "width": 10},
    {"heading": "Hosp. #", "field": "HospNum", "width": 8},
    {"heading": "Patient", "field": "PatientName", "width": 30},
    {"heading": "Admitted", "field": "AdmDate", "format": "mm/dd/yyyy", "width": 10},
    {"heading": "Discharged", "field": "DcrDate", "format": "mm/dd/yyyy", "width": 10},
    {"heading": "Balance", "field": "Balance", "format": "#,##0.00", "width": 13}
  ],
  "groups": [ {"field": "Company", "heading": "{Company} {CompanyName}", "footer": "Total {CompanyName}", "totals": ["Balance"]} ],
  "totals": ["Balance"]
})";

void fill(EmbeddedServer& server) {
    server.RunScript("Billing", "CREATE TABLE tbBenchAR (Company varchar(20), CompanyName varchar(60), IDNum varchar(15), "
                                "HospNum varchar(10), PatientName varchar(80), AdmDate datetime, DcrDate datetime, Balance money)");
    static const char* last[] = {"SANTOS", "REYES", "DELA CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "VILLANUEVA", "AQUINO"};
    static const char* first[] = {"JUAN", "MARIA TERESA", "JOSE", "ANA", "RICARDO", "LIZA", "PEDRO", "CARMELITA"};
    sqlite3* h = server.Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBenchAR VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const int company = i % kCompanies;
        const QByteArray code = "C" + QByteArray::number(10000 + company);
        const QByteArray name = "COMPANY NUMBER " + QByteArray::number(company) + " HEALTH PLANS INC.";
        const QByteArray idnum = QByteArray::number(260000 + i);
        const QByteArray hosp = QByteArray::number(100000 + i * 7 % 90000);
        const QByteArray patient = QByteArray(last[i % 10]) + ", " + first[i % 8] + " " + last[(i / 10) % 10];
        const QByteArray adm = QString("2026-%1-%2 08:00:00.000").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')).toLatin1();
        const QByteArray dcr = QString("2026-%1-%2 10:30:00.000").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + (i + 3) % 28, 2, 10, QChar('0')).toLatin1();
        sqlite3_bind_text(st, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, idnum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, patient.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, adm.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, dcr.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 8, 125.5 + (i * 37) % 90000 / 4.0);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

struct Fixture {
    std::shared_ptr<EmbeddedServer> server;
    QTemporaryDir dir;
    QString reportFile;

    Fixture() {
        server = bench::OpenBenchServer("report", 1, [](const std::shared_ptr<EmbeddedServer>& made) { fill(*made); });

        QDir(dir.path()).mkpath("REPORTS_BENCH");
        QFile f(dir.filePath("REPORTS_BENCH/BenchReceivables.json"));
        f.open(QIODevice::WriteOnly);
        f.write(kReport);
        reportFile = dir.filePath("REPORTS_BENCH/BenchReceivables.rpt");
    }

    std::shared_ptr<Report> open() {
        auto report = ReportApplication().OpenReport(reportFile, 1);
        report->SetConnection(server);
        report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
        report->ReportComments = "123 Demo Avenue";
        return report;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void peakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// The rows alone: the query on the embedded server, read into the report's lines with their
// group and grand totals. The part of the first page's wait that no layout can shorten.
void BM_ReadRowsAndTotals(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        auto report = f.open();
        benchmark::DoNotOptimize(report->Content().recordCount);
    }
    peakMemory(state);
}
BENCHMARK(BM_ReadRowsAndTotals)->Unit(benchmark::kMillisecond)->Iterations(2);

// From the report's opening to its first page painted in the viewer, as a person waits for it.
void BM_FirstPageInTheViewer(benchmark::State& state) {
    Fixture& f = fixture();
    int pages = 0;
    for (auto _ : state) {
        auto report = f.open();
        ReportViewer viewer;
        viewer.resize(1000, 800);
        viewer.SetReportSource(report);
        viewer.Zoom(1);
        viewer.ViewReport();
        const QPixmap shown = viewer.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
        state.PauseTiming();
        pages = viewer.PageCount();
        state.ResumeTiming();
    }
    state.counters["pages_known"] = pages;
    peakMemory(state);
}
BENCHMARK(BM_FirstPageInTheViewer)->Unit(benchmark::kMillisecond)->Iterations(2);

// The whole report written as a PDF, page by page.
void BM_WholeReportAsPdf(benchmark::State& state) {
    Fixture& f = fixture();
    QTemporaryDir out;
    int pages = 0;
    for (auto _ : state) {
        auto report = f.open();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath("report.pdf"));
        report->PaintPages(&printer);
        state.PauseTiming();
        pages = report->LayoutFor(&printer)->pageCount();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = double(QFileInfo(out.filePath("report.pdf")).size()) / (1024.0 * 1024.0);
    peakMemory(state);
}
BENCHMARK(BM_WholeReportAsPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        fixture();  // the rows are made once, outside every measurement
    });
}
