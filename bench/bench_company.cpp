// Measures the company viewer over an accounts file of 30,000 companies: the activation
// (the list read and bound, the columns set) and one character typed into the search box
// (the search over the loaded list and the record's read).
#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"

#include "lookups/ListSearch.h"
#include "masterfiles/frmCompanyBF.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using namespace ar;

namespace {

constexpr int kCompanies = 30000;

// Account numbers run from 100000 to 129999. For example, i = 27 gives account 100027, name
// "COMPANY B 00027", address "27 MAIN ST" and TIN "000-100027".
void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS')");
    // One transaction spans the 30,000 inserts, so they are committed together rather than row by
    // row.
    srv->BeginTrans();
    for (int i = 0; i < kCompanies; ++i)
        srv->Execute(QString("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, BusinessClassID, Housestreet, TIN) "
                             "VALUES ('%1', 'COMPANY %2 %3', 'A', 'CORP', '%4 MAIN ST', '000-%1')")
                         .arg(100000 + i)
                         .arg(QChar('A' + i % 26))
                         .arg(i, 5, 10, QChar('0'))
                         .arg(i % 500));
    srv->CommitTrans();
}

// The order matters: the sign-in takes its connection string from the server opened first.
void buildServer() {
    auto srv = bench::OpenBenchServer("company", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    setUi(std::make_unique<bench::BenchUi>());
}

// The window is fetched before the loop, so creating it is not part of the figure.
void BM_Activation(benchmark::State& state) {
    frmCompanyBF& w = frmCompanyBF::instance();
    for (auto _ : state) w.Form_Activate();
    state.counters["rows"] = w.Grid1->rowCount();
}

void BM_TypedCharacter(benchmark::State& state) {
    frmCompanyBF& w = frmCompanyBF::instance();
    // Loads the list outside the timed loop, so the search has rows to work on.
    w.Form_Activate();
    w.show();
    for (auto _ : state) {
        // Puts the same prefix back on each pass, so the text cannot grow; this reset is inside
        // the measured time.
        w.txtSearch->setText(QStringLiteral("COMPANY "));
        // Completes "COMPANY T", a prefix first found at i = 19. sendEvent delivers synchronously,
        // so a local event object is enough.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("T"));
        QApplication::sendEvent(w.txtSearch, &key);
    }
    state.counters["row"] = w.list().CurrentRow();
    w.hide();
}

BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        buildServer();
    });
}
