// Measures the agings by paying account on a ledger of 300,000 lines: 10,000 admissions of 200
// companies discharged over 2026, 30 lines each (charges, two doctors' fees, payments of the
// company and of the patient, a fee payment, a discount). One admission in four is partitioned:
// the company, the patient's own account and, for one in eight, a second company share it.
//   AgingAll       the detailed aging with fees of every account (the QTN layout's procedure);
//   AgingSummary   the same summed per account;
//   AgingAccount   the detailed aging with fees of one company;
//   ZkpAccount     the receivable aging of a specific account, with fees, both sides;
//   ZkpPersonal    the receivable aging of the personal accounts, with fees, both sides;
//   Recompute      the aging recompute by account, every account;
//   Receivables    the receivables with fees of one company.
// Beside each aging by account, its bare query (BareAll, BareSummary, BareAccount): the same
// rows written for SQLite from the share rule itself (a bill's charges shared among its
// places in their order, each account's own credits and refunds its own) and run on a plain
// SQLite connection of its own. Before the measures, each is compared once with its
// procedure's rows (account, admission, balance): the mismatches are printed, and a bench
// whose sides differ stops there.
// Each is measured on two servers made alike (argument 0 and 1); when AR_BASE_PROCEDURES names
// a folder of procedure scripts (another checkout's server/procedures/Billing), the second
// server runs those scripts of the measured procedures instead of its own, so that an older
// head's procedures are measured side by side with these in one run (with
// --benchmark_enable_random_interleaving, alternately).
#include "platform/db/embedded/EmbeddedServer.h"

#include "BenchMain.h"
#include "BenchServer.h"
#include "DirectQuery.h"
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kAdmissions = 10000;
constexpr int kLinesPerAdmission = 30;
constexpr int kCompanies = 200;

QByteArray companyCode(int c) { return "C" + QByteArray::number(10000 + c % kCompanies); }

std::map<int, std::shared_ptr<EmbeddedServer>>& servers() {
    static std::map<int, std::shared_ptr<EmbeddedServer>> s;
    return s;
}

// The procedures the benches call, directly or through one another.
const char* const kMeasured[] = {"sp_VELK_RepPatientAging", "sp_VELK_RepAgingZKP", "sp_BILLING_RepAgingRecompute_ByAccount",
                                 "sp_VELK_RepReceivables", "sp_VELK_FillAdmissionShares", "sp_VELK_FillAdmissionSharesOfLines"};

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    bench::AddLedgerCodes(*srv);
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS')");
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS')");
    sqlite3_stmt* company = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Class, BusinessClassID, Status) VALUES (?, ?, 'H', ?, 'A')", -1,
                       &company, nullptr);
    for (int c = 0; c < kCompanies; ++c)
        bench::InsertValues(company, {companyCode(c), "COMPANY NUMBER " + QByteArray::number(c), c % 4 == 0 ? "HMO" : "CORP"});
    sqlite3_finalize(company);

    sqlite3_stmt* patient = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)", -1, &patient, nullptr);
    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'I', ?, ?, ?)", -1,
                       &master, nullptr);
    sqlite3_stmt* partition = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, Account2, HospBill2, "
                          "ProfFee2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &partition, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &line, nullptr);
    struct Kind { const char* revenue; const char* item; const char* drcr; bool patients; };
    const Kind kinds[] = {{"LB", "LBO01", "D", false}, {"XR", "XR002", "D", false}, {"PH", "PH001", "D", false}, {"RM", "301", "D", false},
                          {"MD", "D001", "D", false},  {"LB", "LBO02", "D", false}, {"MD", "D002", "D", false}, {"PY", "", "C", false},
                          {"PY", "", "C", true},       {"FP", "D001", "C", true},   {"DR", "", "C", false},     {"PH", "PH002", "D", false},
                          {"XR", "XR001", "D", false}, {"LB", "LBO03", "D", false}, {"RM", "301", "D", false}};
    const QDate firstDischarge(2026, 1, 2);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray id = QByteArray::number(2600000 + a);
        const QByteArray hosp = QByteArray::number(100000 + a);
        const QByteArray account = companyCode(a);
        const QDate discharged = firstDischarge.addDays(a * 340 / kAdmissions);
        const QByteArray dcr = (discharged.toString("yyyy-MM-dd") + " 10:00:00.000").toLatin1();
        const QByteArray adm = (discharged.addDays(-3).toString("yyyy-MM-dd") + " 08:00:00.000").toLatin1();
        bench::InsertValues(patient, {hosp, bench::kLastNames[a % 10], bench::kFirstNames[a % 8], bench::kLastNames[(a / 10) % 10]});
        bench::InsertValues(master, {id, hosp, account, adm, dcr});
        if (a % 4 == 0) {
            const bool second = a % 8 == 0;
            bench::InsertValues(partition, {id, account, hosp, 1500.0 + a % 400, 300.0, second ? companyCode(a + 7) : QByteArray(),
                                            second ? 2000.0 : 0.0, second ? 250.0 : 0.0});
        }
        for (int k = 0; k < kLinesPerAdmission; ++k) {
            const Kind& kind = kinds[k % 15];
            const QByteArray ref = "OR" + QByteArray::number(a * 2 + k / 15);
            const QByteArray date = (discharged.addDays(kind.drcr[0] == 'C' ? 10 + k : -(k % 3)).toString("yyyy-MM-dd") + " 10:00:00.000").toLatin1();
            bench::InsertValues(line, {id, hosp, ref, kind.revenue, kind.item, 100.0 + (a * 7 + k * 13) % 900, date, kind.drcr,
                                       kind.patients ? hosp : account});
        }
    }
    for (sqlite3_stmt* st : {patient, master, partition, line}) sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

std::shared_ptr<EmbeddedServer> buildServer() { return bench::OpenBenchServer("agingbyaccount", 1, fill); }

// The agings by account written for SQLite from the share rule, for the period of the
// procedure calls below (discharged 01/01/2026 to the end of 12/12/2026, the lines posted
// before 12/13/2026, fees with the hospital bill). Dates are written in the shape they are
// stored in, so that they compare as plain text.
//   A line's kind, from its revenue code, mark, item and ledger group: a hospital charge
// (1), money of the account the line names put back on the hospital bill (a refund, a
// deposit moved to the fees: 3), a doctor's fee (5), a hospital-bill credit (6), a fee
// credit (12). 1 and 5 are the bill's charges; 3, 6 and 12 are some account's own money.
//   A bill never partitioned is owed whole by its paying account. A partitioned bill's
// charges go to places 1 to 5 in order, each taking what it stores (a share stored whole:
// the hospital bill first, then the fees) up to what is left, so place k takes
// min(wanted up to k, charges) - min(wanted before k, charges); the primary account takes
// the rest. A line of own money is the account's it names when that account stands in a
// place of the bill, else the primary's.
QByteArray bareAging(const QByteArray& account, bool summary) {
    const QByteArray byAccount = account.isEmpty() ? QByteArray() :
        " AND (v.AccountNum = '" + account + "' OR v.IDNum IN (SELECT m.IDNum FROM Billing.tbVelkMultipleCompanyMaster m WHERE '" + account +
            "' IN (m.PrimaryAccount, m.Account1, m.Account2, m.Account3, m.Account4, m.Account5)))";
    const QByteArray lineKind =
        "CASE WHEN l.RevenueID = 'AI' THEN 0 "
        "WHEN l.RevenueID = 'MD' OR l.LGRP = 'F' OR r.LGRP = 'F' THEN CASE WHEN l.DrCr = 'C' THEN 12 ELSE 5 END "
        "WHEN l.DrCr = 'D' THEN CASE WHEN l.RevenueID IN ('RV', '99', 'AF') THEN 3 ELSE 1 END "
        "WHEN l.DrCr IN ('C', 'P') THEN CASE WHEN l.RevenueID IN ('PY', 'CP', 'PP', 'DP', 'SD') THEN 6 "
        "WHEN l.RevenueID IN ('FP', 'SF', 'FD', 'PD', '66', 'WD') THEN 12 WHEN l.DrCr = 'P' AND l.ItemID <> '' THEN 12 ELSE 6 END "
        "ELSE 0 END";
    const auto linesOf = [&](const char* table) {
        return "SELECT l.IDNum, l.AccountNum, IfNull(l.Amount, 0) AS Amount, " + lineKind + " AS Kind FROM Billing." + QByteArray(table) +
               " l LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
               "WHERE l.IDNum IN (SELECT IDNum FROM adm) AND l.TransDate < '2026-12-13 00:00:00.000'";
    };
    const QByteArray slot = "CASE s.n WHEN 1 THEN p.%1 WHEN 2 THEN p.%2 WHEN 3 THEN p.%3 WHEN 4 THEN p.%4 ELSE p.%5 END";
    const auto slotted = [&](const char* prefix, const char* suffix) {
        QByteArray out = slot;
        for (int n = 1; n <= 5; ++n) out.replace("%" + QByteArray::number(n), prefix + QByteArray::number(n) + suffix);
        return out;
    };
    const QByteArray with =
        "WITH adm AS (SELECT v.IDNum, v.HospNum, v.DcrDate, IfNull(NullIf(trim(v.AccountNum), ''), v.HospNum) AS Payer "
        "FROM Billing.tbVelkMaster v WHERE v.DcrDate >= '2026-01-01 00:00:00.000' AND v.DcrDate < '2026-12-13 00:00:00.000'" + byAccount + "), "
        "kinds AS (" + linesOf("tbBillDailyBill") + " UNION ALL " + linesOf("tbBillOPDailyOut") + "), "
        "lines AS (SELECT IDNum, AccountNum, Kind IN (3, 6, 12) AS Own, "
        "CASE Kind WHEN 1 THEN Amount WHEN 3 THEN Amount WHEN 6 THEN -Amount ELSE 0 END AS H, "
        "CASE Kind WHEN 5 THEN Amount WHEN 12 THEN -Amount ELSE 0 END AS F FROM kinds), "
        "bills AS (SELECT IDNum, Sum(H) AS Hosp, Sum(F) AS Fee, Sum(CASE WHEN Own THEN 0 ELSE H END) AS ChargeHosp, "
        "Sum(CASE WHEN Own THEN 0 ELSE F END) AS ChargeFee FROM lines GROUP BY IDNum), "
        "part AS (SELECT a.IDNum, a.Payer, m.*, IfNull(b.ChargeHosp, 0) AS CH, IfNull(b.ChargeFee, 0) AS CF "
        "FROM adm a JOIN Billing.tbVelkMultipleCompanyMaster m ON m.IDNum = a.IDNum LEFT JOIN bills b ON b.IDNum = a.IDNum), "
        "places AS (SELECT p.IDNum, s.n AS Slot, p.CH, p.CF, trim(" + slotted("Account", "") + ") AS Account, " +
        slotted("HospBill", "") + " AS HospBill, " + slotted("ProfFee", "") + " AS ProfFee, " + slotted("Account", "Amount") + " AS Amount "
        "FROM part p CROSS JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) s), "
        "wants AS (SELECT IDNum, Slot, Account, CH, CF, CASE WHEN HospBill IS NULL AND ProfFee IS NULL THEN IfNull(Amount, 0) END AS Whole, "
        "HospBill, ProfFee FROM places WHERE IfNull(Account, '') <> ''), "
        "hospUpTo AS (SELECT *, max(coalesce(Whole, HospBill, 0), 0) AS WantHosp, "
        "Sum(max(coalesce(Whole, HospBill, 0), 0)) OVER (PARTITION BY IDNum ORDER BY Slot) AS HospUpTo FROM wants), "
        "hospParts AS (SELECT *, min(HospUpTo, max(CH, 0)) - min(HospUpTo - WantHosp, max(CH, 0)) AS HospPart FROM hospUpTo), "
        "feeWants AS (SELECT *, CASE WHEN Whole IS NULL THEN max(IfNull(ProfFee, 0), 0) ELSE max(Whole, 0) - HospPart END AS WantFee FROM hospParts), "
        "feeUpTo AS (SELECT *, Sum(WantFee) OVER (PARTITION BY IDNum ORDER BY Slot) AS FeeUpTo FROM feeWants), "
        "slotParts AS (SELECT IDNum, Account, HospPart, min(FeeUpTo, max(CF, 0)) - min(FeeUpTo - WantFee, max(CF, 0)) AS FeePart FROM feeUpTo), "
        "primaries AS (SELECT p.IDNum, IfNull(NullIf(trim(p.PrimaryAccount), ''), p.Payer) AS Account, "
        "p.CH - IfNull(t.H, 0) AS HospPart, p.CF - IfNull(t.F, 0) AS FeePart FROM part p "
        "LEFT JOIN (SELECT IDNum, Sum(HospPart) AS H, Sum(FeePart) AS F FROM slotParts GROUP BY IDNum) t ON t.IDNum = p.IDNum), "
        "placed AS (SELECT IDNum, Account, HospPart, FeePart FROM primaries UNION ALL SELECT IDNum, Account, HospPart, FeePart FROM slotParts), "
        "accounts AS (SELECT DISTINCT IDNum, Account FROM placed), "
        "own AS (SELECT l.IDNum, IfNull(q.Account, pr.Account) AS Account, l.H, l.F FROM lines l "
        "JOIN primaries pr ON pr.IDNum = l.IDNum LEFT JOIN accounts q ON q.IDNum = l.IDNum AND q.Account = l.AccountNum WHERE l.Own), "
        "owed AS (SELECT a.IDNum, a.Payer AS Account, b.Hosp + b.Fee AS Balance FROM adm a JOIN bills b ON b.IDNum = a.IDNum "
        "WHERE a.IDNum NOT IN (SELECT IDNum FROM Billing.tbVelkMultipleCompanyMaster) "
        "UNION ALL SELECT IDNum, Account, Sum(H) + Sum(F) FROM (SELECT IDNum, Account, HospPart AS H, FeePart AS F FROM placed "
        "UNION ALL SELECT IDNum, Account, H, F FROM own) GROUP BY IDNum, Account), "
        "aged AS (SELECT IfNull(c.AccountNum, 'PERSONAL') AS AccountNum, IfNull(c.Company, 'PERSONAL') AS Company, "
        "IfNull(k.BusinessClass, IfNull(c.BusinessClassID, 'PERSONAL ACCOUNTS')) AS BusinessClass, a.IDNum, a.HospNum, "
        "IfNull(m.LastName, '') || ', ' || IfNull(m.FirstName, '') || ' ' || IfNull(m.MiddleName, '') AS PatientName, a.DcrDate, "
        "CAST(julianday('2026-12-12') - julianday(substr(a.DcrDate, 1, 10)) AS INTEGER) AS Days, o.Balance "
        "FROM owed o JOIN adm a ON a.IDNum = o.IDNum LEFT JOIN Build_File.tbCoCompany c ON c.AccountNum = o.Account "
        "LEFT JOIN Build_File.tbCoBusinessClass k ON k.Code = c.BusinessClassID LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
        "WHERE o.Balance <> 0" + (account.isEmpty() ? QByteArray() : " AND o.Account = '" + account + "'") + ") ";
    const QByteArray columns =
        "CASE WHEN Days <= 30 THEN Balance ELSE 0 END AS AgeCurrent, CASE WHEN Days BETWEEN 31 AND 60 THEN Balance ELSE 0 END AS Age30Day, "
        "CASE WHEN Days BETWEEN 61 AND 90 THEN Balance ELSE 0 END AS Age60Day, CASE WHEN Days BETWEEN 91 AND 120 THEN Balance ELSE 0 END AS Age90Day, "
        "CASE WHEN Days > 120 THEN Balance ELSE 0 END AS Age120Day, Balance";
    if (!summary)
        return with + "SELECT AccountNum, Company, BusinessClass, IDNum, HospNum, PatientName, DcrDate, Days, " + columns +
               " FROM aged ORDER BY Company, AccountNum, DcrDate, IDNum";
    QByteArray sums = columns;
    sums.replace("CASE WHEN", "Sum(CASE WHEN").replace(" END AS", " END) AS").replace(", Balance", ", Sum(Balance) AS Balance");
    return with + "SELECT AccountNum, Company, BusinessClass, '' AS IDNum, Count(*) AS Patients, " + sums +
           " FROM aged GROUP BY Company, AccountNum, BusinessClass ORDER BY Company, AccountNum, BusinessClass";
}

const QString kAgingAll = "Billing..sp_VELK_RepPatientAging '01/01/2026', '12/12/2026 23:59:59.99', '', '', '1', '12', '0', '1', 0";
const QString kAgingSummary = "Billing..sp_VELK_RepPatientAging '01/01/2026', '12/12/2026 23:59:59.99', '', '', '1', '12', '0', '0', 1";
const QString kAgingAccount = "Billing..sp_VELK_RepPatientAging '01/01/2026', '12/12/2026 23:59:59.99', 'C10007', '', '1', '12', '0', '1', 0";

// (account, admission) -> balance in centavos.
using Parts = std::map<std::pair<QString, QString>, long long>;

long long centavos(double amount) { return std::llround(amount * 100.0); }

Parts procedureParts(EmbeddedServer& srv, const QString& sql) {
    Parts parts;
    Recordset rs = srv.Execute(sql);
    for (; !rs.Eof(); rs.MoveNext())
        parts[{rs.Fields("AccountNum").toString(), rs.Fields("IDNum").toString()}] += centavos(rs.Fields("Balance").toDouble());
    return parts;
}

Parts bareParts(sqlite3* h, const QByteArray& sql) {
    Parts parts;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        bench::Failed(QStringLiteral("bare query: ") + QString::fromUtf8(sqlite3_errmsg(h)));
    }
    const int account = 0, admission = 3, balance = sqlite3_column_count(st) - 1;
    while (sqlite3_step(st) == SQLITE_ROW)
        parts[{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, account))),
               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, admission)))}] += centavos(sqlite3_column_double(st, balance));
    sqlite3_finalize(st);
    return parts;
}

// The procedure's rows against the bare query's, once: rows found on one side only or with
// another balance are mismatches.
void compareWithBare(const char* name, int server, const QString& procedure, const QByteArray& bare) {
    const Parts p = procedureParts(*servers()[server], procedure);
    const Parts b = bareParts(bench::BareHandle(), bare);
    int mismatches = 0;
    long long procedureTotal = 0, bareTotal = 0;
    for (const auto& [key, amount] : p) {
        procedureTotal += amount;
        const auto it = b.find(key);
        if (it == b.end() || it->second != amount) {
            if (++mismatches <= 5)
                fprintf(stderr, "  %s %s: procedure %.2f, bare %s\n", qPrintable(key.first), qPrintable(key.second), amount / 100.0,
                        it == b.end() ? "none" : qPrintable(QString::number(it->second / 100.0, 'f', 2)));
        }
    }
    for (const auto& [key, amount] : b) {
        bareTotal += amount;
        if (!p.count(key) && ++mismatches <= 5)
            fprintf(stderr, "  %s %s: procedure none, bare %.2f\n", qPrintable(key.first), qPrintable(key.second), amount / 100.0);
    }
    fprintf(stderr, "%s (server %d): %zu rows of the procedure, %zu of the bare query, %d mismatched; totals %.2f and %.2f\n", name, server,
            p.size(), b.size(), mismatches, procedureTotal / 100.0, bareTotal / 100.0);
    // Two sides that answer differently measure two different things: the bench stops.
    if (mismatches > 0) bench::Failed(QStringLiteral("%1 (server %2): the procedure and its bare query differ").arg(QLatin1String(name)).arg(server));
}

void compareAll() {
    for (int server : {0, 1}) {
        compareWithBare("AgingAll", server, kAgingAll, bareAging("", false));
        compareWithBare("AgingSummary", server, kAgingSummary, bareAging("", true));
        compareWithBare("AgingAccount", server, kAgingAccount, bareAging("C10007", false));
    }
}

void defineBase(const QString& base) {
    for (const char* name : kMeasured) {
        QFile script(QDir(base).filePath(QString(name) + ".sql"));
        if (!script.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "no script %s\n", qPrintable(script.fileName()));
            std::exit(1);
        }
        servers()[1]->DefineRoutine("Billing", QString::fromUtf8(script.readAll()));
    }
}

void buildServers() {
    servers()[0] = buildServer();
    servers()[1] = buildServer();
    bench::BareHandle() = bench::OpenBareCopy("agingbyaccount", 1, fill);
    const QString base = qEnvironmentVariable("AR_BASE_PROCEDURES");
    if (!base.isEmpty()) defineBase(base);
    compareAll();
}

void run(benchmark::State& state, const QString& sql) {
    EmbeddedServer& srv = *servers()[int(state.range(0))];
    long long rows = 0;
    for (auto _ : state) rows = srv.Execute(sql).RecordCount();
    state.counters["rows"] = double(rows);
}

// The bare query on the bare side's own connection, its rows read as a Recordset holds them.
void runBare(benchmark::State& state, const QByteArray& sql) {
    int rows = 0;
    for (auto _ : state) rows = bench::runDirect(bench::BareHandle(), sql);
    state.counters["rows"] = rows;
}

void BM_AgingAll(benchmark::State& state) { run(state, kAgingAll); }
void BM_BareAll(benchmark::State& state) { runBare(state, bareAging("", false)); }

void BM_AgingSummary(benchmark::State& state) { run(state, kAgingSummary); }
void BM_BareSummary(benchmark::State& state) { runBare(state, bareAging("", true)); }

void BM_AgingAccount(benchmark::State& state) { run(state, kAgingAccount); }
void BM_BareAccount(benchmark::State& state) { runBare(state, bareAging("C10007", false)); }

void BM_ZkpAccount(benchmark::State& state) { run(state, "Billing..sp_VELK_RepAgingZKP 'C10007', '01/01/2026', '12/12/2026', '7', 'B', 0"); }

void BM_ZkpPersonal(benchmark::State& state) { run(state, "Billing..sp_VELK_RepAgingZKP '', '01/01/2026', '12/12/2026', '8', 'B', 0"); }

void BM_Recompute(benchmark::State& state) {
    run(state, "Billing..sp_BILLING_RepAgingRecompute_ByAccount '01/01/2026', '12/12/2026', ''");
}

void BM_Receivables(benchmark::State& state) {
    run(state, "Billing..sp_VELK_RepReceivables '01/01/2026', '12/12/2026', '', 'C10007', 0, 1, 0, 0");
}

BENCHMARK(BM_AgingAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgingSummary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgingAccount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZkpAccount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZkpPersonal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recompute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Receivables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, buildServers, [] { servers().clear(); });
}
