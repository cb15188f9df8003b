// Measures the patient search window's searches on a hospital of realistic size: 200,000
// patients and 500,000 admissions and visits. For each search kind (a last name's
// beginning, a hospital number, an admission number) three figures:
//   Procedure     the search statement as the window sends it, through Connection::Execute
//                 (translation, the stored procedure's script, reading into a Recordset);
//   BareSqlite    the same rows by the same plan, written for SQLite and run on a plain SQLite connection,
//                 read into QVariants as they are stored (dates stay text);
//   TranslatedSelect  the bare query's text through Connection::Execute, without the
//                 procedure: what the connection's reading costs by itself;
//   SearchAndFill the window's whole search: the statement, the list filled and sorted,
//                 and the list painted.
#include "lookups/frmSearcher.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QTreeWidget>
#include "DirectQuery.h"
#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kPatients = 200000;
constexpr int kAdmissions = 500000;  // the first 300,000 in-patient admissions, then visits
constexpr int kInPatients = 300000;

// 40 stems and 50 endings make 2,000 last names, 100 patients each.
const char* const kStems[] = {"SAN", "REY", "CRU", "GAR", "MEN", "TOR", "AQU", "BAU", "VIL", "RAM",
                              "SAL", "NAV", "PAD", "SOR", "QUI", "DEL", "CAS", "FER", "GON", "LOP",
                              "MAR", "PER", "ROD", "DIA", "HER", "JIM", "MOR", "ORT", "RIV", "VAL",
                              "BEN", "CAB", "DOM", "ESP", "FLO", "GUT", "IBA", "LAR", "MAL", "OCA"};
const char* const kEndings[] = {"TOS", "ES", "Z", "CIA", "DOZA", "RES", "INO", "TISTA", "LANUEVA", "OS",
                                "AZAR", "ARRO", "ILLA", "IANO", "NTOS", "ACRUZ", "TILLO", "NANDEZ", "ZALES", "EZ",
                                "TINEZ", "EIRA", "RIGUEZ", "ZON", "RERA", "ENEZ", "ALES", "EGA", "ERA", "DEZ",
                                "ITO", "RAL", "INGO", "INOSA", "ITAS", "IERREZ", "NEZ", "ACO", "ONZO", "MPO",
                                "ADO", "ERO", "ANO", "ETE", "UDO", "ARIO", "ONA", "ENA", "URA", "IDAD"};
constexpr int kEndingCount = int(std::size(kEndings));

QByteArray lastNameOf(int patient) {
    const int name = patient % 2000;
    return QByteArray(kStems[name / kEndingCount]) + kEndings[name % kEndingCount];
}
QByteArray hospNumOf(int patient) { return QByteArray::number(10000000 + patient); }
QByteArray idNumOf(int admission) {
    return admission < kInPatients ? QByteArray::number(2000000000LL + admission)
                                   : "P" + QByteArray::number(admission - kInPatients).rightJustified(7, '0');
}

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

void bindText(sqlite3_stmt* st, int i, const QByteArray& text) { sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT); }

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* m = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?)", -1, &m, nullptr);
    static const char* first[] = {"JUAN", "MARIA", "JOSE", "ANA", "PEDRO", "ROSA", "CARLOS", "LUZ", "MIGUEL", "ELENA"};
    for (int i = 0; i < kPatients; ++i) {
        bindText(m, 1, hospNumOf(i));
        bindText(m, 2, lastNameOf(i));
        sqlite3_bind_text(m, 3, first[(i / 2000) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(m, 4, first[(i / 20000) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(m, 5, "1970-05-01 00:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_text(m, 6, "PERSONAL", -1, SQLITE_STATIC);
        sqlite3_step(m);
        sqlite3_reset(m);
    }
    sqlite3_finalize(m);
    sqlite3_stmt* in = nullptr;
    sqlite3_stmt* out = nullptr;
    const char* columns = "(IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum) VALUES (?, ?, ?, ?, ?, ?)";
    sqlite3_prepare_v2(h, QByteArray("INSERT INTO Patient_Data.tbPatient ") + columns, -1, &in, nullptr);
    sqlite3_prepare_v2(h, QByteArray("INSERT INTO Patient_Data.tbOutPatient ") + columns, -1, &out, nullptr);
    for (int j = 0; j < kAdmissions; ++j) {
        sqlite3_stmt* st = j < kInPatients ? in : out;
        bindText(st, 1, idNumOf(j));
        bindText(st, 2, hospNumOf(j % kPatients));
        sqlite3_bind_text(st, 3, "2025-03-01 08:30:00.000", -1, SQLITE_STATIC);
        if (j % 5 == 0) sqlite3_bind_null(st, 4);
        else sqlite3_bind_text(st, 4, "2025-03-04 14:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, "2025-03-04 00:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, j % 3 ? "PERSONAL" : "HMO001", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(in);
    sqlite3_finalize(out);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);

    // A signed-in user whose connection is this server, as the window works on it.
}

void buildServer() {
    auto srv = bench::OpenBenchServer("search", 1, fill);
    bench::BareHandle() = bench::OpenBareCopy("search", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    server() = srv;
}

// The search texts of each kind, cycled through so that no single row stays in a cache.
struct Search {
    QString name, hospNum, admissionNumber;
};

// Last names: whole names (about 250 rows each) and beginnings that two names share
// (about 500 rows).
const QStringList kNames = {"SANTOS", "GARNANDEZ", "VILEZ", "DELITO", "OCAURA"};
const QStringList kBeginnings = {"FERIT", "MARIT", "LOPIT"};

// A three-letter beginning shared by fifty names (about 12,500 rows): what an impatient
// search costs, since nothing limits the rows.
const QStringList kWide = {"SAN", "MAR", "DEL"};

enum Kind { LastName, LastNameBeginning, HospNum, AdmissionNum, WideBeginning };
const char* const kKindNames[] = {"LastName", "LastNameBeginning", "HospNum", "AdmissionNum", "WideBeginning"};

Search searchOf(int kind, int i) {
    switch (kind) {
    case LastName: return {kNames[i % kNames.size()], {}, {}};
    case LastNameBeginning: return {kBeginnings[i % 3], {}, {}};
    case HospNum: return {{}, QString::fromLatin1(hospNumOf((i * 7919) % kPatients)), {}};
    case WideBeginning: return {kWide[i % kWide.size()], {}, {}};
    default: return {{}, {}, QString::fromLatin1(idNumOf((i * 104729) % kAdmissions))};
    }
}

// The bare query: the procedure's select for one kind, its values written in.
QByteArray bareQuery(int kind, const Search& s) {
    const char* cols = "P.HospNum, P.IDNum, M.LastName, M.FirstName, M.MiddleName, P.AdmDate, P.DcrDate AS dcrDate, "
                       "P.BillingDate, P.AccountNum";
    QString where;
    QString from = "Patient_Data.tbMaster M JOIN Patient_Data.%1 P ON P.HospNum = M.HospNum";
    if (kind == LastName || kind == LastNameBeginning || kind == WideBeginning) {
        QString high = s.name.toLower();
        high.back() = QChar(high.back().unicode() + 1);
        where = QStringLiteral("M.LastName >= '%1' AND M.LastName < '%2' AND M.LastName LIKE '%1%'").arg(s.name, high);
    } else if (kind == HospNum) {
        where = "P.HospNum = '" + s.hospNum + "'";
        from = "Patient_Data.%1 P LEFT JOIN Patient_Data.tbMaster M ON M.HospNum = P.HospNum";
    } else {
        where = "P.IDNum = '" + s.admissionNumber + "'";
        from = "Patient_Data.%1 P LEFT JOIN Patient_Data.tbMaster M ON M.HospNum = P.HospNum";
    }
    const QString sql = QStringLiteral("SELECT %1, 'IN' AS PatientType FROM %2 WHERE %4 UNION ALL "
                                       "SELECT %1, 'OUT' AS PatientType FROM %3 WHERE %4 ORDER BY 3, 4, 5, 2")
                            .arg(QString::fromLatin1(cols), from.arg("tbPatient"), from.arg("tbOutPatient"), where);
    return sql.toUtf8();
}

int runBare(const QByteArray& sql) { return ar::bench::runDirect(ar::bench::BareHandle(), sql); }

// Each kind's first search against its bare query, once, before anything is measured.
void compareWithBare() {
    for (int kind = LastName; kind <= WideBeginning; ++kind) {
        const Search s = searchOf(kind, 0);
        ar::bench::RequireSameAnswer(QString::fromLatin1(kKindNames[kind]) + QStringLiteral(" against its bare query"),
                                     server()->Execute(frmSearcher::SearchStatement(frmSearcher::Both, s.name, s.hospNum, s.admissionNumber)),
                                     ar::bench::BareHandle(), bareQuery(kind, s));
    }
}

void BM_Procedure(benchmark::State& state) {
    const int kind = int(state.range(0));
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const Search s = searchOf(kind, i++);
        Recordset rs = server()->Execute(frmSearcher::SearchStatement(frmSearcher::Both, s.name, s.hospNum, s.admissionNumber));
        rows += rs.RecordCount();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.SetLabel(kKindNames[kind]);
}

void BM_BareSqlite(benchmark::State& state) {
    const int kind = int(state.range(0));
    int i = 0;
    long long rows = 0;
    for (auto _ : state) rows += runBare(bareQuery(kind, searchOf(kind, i++)));
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.SetLabel(kKindNames[kind]);
}

// The bare query's text sent through Connection::Execute: what the connection itself costs.
void BM_TranslatedSelect(benchmark::State& state) {
    const int kind = int(state.range(0));
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        QString sql = QString::fromUtf8(bareQuery(kind, searchOf(kind, i++)));
        sql.replace("Patient_Data.", "Patient_Data..");
        Recordset rs = server()->Execute(sql);
        rows += rs.RecordCount();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.SetLabel(kKindNames[kind]);
}

void BM_SearchAndFill(benchmark::State& state) {
    const int kind = int(state.range(0));
    frmSearcher& window = frmSearcher::instance();
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const Search s = searchOf(kind, i++);
        window.RunPatientSearch(s.name, s.hospNum, s.admissionNumber);
        QApplication::processEvents();  // the list painted
        rows += window.lvwLookUp->topLevelItemCount();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.SetLabel(kKindNames[kind]);
}

BENCHMARK(BM_Procedure)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqlite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslatedSelect)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAndFill)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        buildServer();  // outside the timings
        compareWithBare();
    }, [] {
        delete frmSearcher::existing();
        gCurrentUser.reset();
        server().reset();
    });
}
