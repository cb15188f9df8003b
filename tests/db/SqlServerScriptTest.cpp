// The script that sets up a hospital's SQL Server, run batch by batch as sqlcmd sends it: on a
// server that holds nothing every table, view, function, trigger and procedure of the program
// is made, each batch only after the objects it uses; on a server that holds the suite's tables
// without the program's columns, and on one that holds a day's postings, it brings them up to
// date; run again, it changes no row and moves no bill's change number.
//
// The embedded server runs none of the guards a re-runnable script needs (IF OBJECT_ID,
// COL_LENGTH, sys.indexes, DROP TRIGGER IF EXISTS, CREATE OR ALTER, ALTER TABLE): each guard is
// read here against the server's catalog, and what it guards is run there as the server would
// run it. The rows and mends run through the server as they stand.
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Internals.h"
#include "platform/db/sqlserver/DeploymentScript.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace ar;
using tsql::Tok;

namespace {

// sqlcmd ends a batch at a line that holds only GO.
QStringList batchesOf(const QString& script) {
    QStringList batches;
    QString batch;
    for (const QString& line : script.split('\n')) {
        if (line.trimmed().compare("GO", Qt::CaseInsensitive) == 0) {
            if (!batch.trimmed().isEmpty()) batches << batch;
            batch.clear();
        } else {
            batch += line + '\n';
        }
    }
    EXPECT_TRUE(batch.trimmed().isEmpty()) << "text after the last GO is never sent: " << batch.toStdString();
    return batches;
}

// What the program's files make, each as "db.name" in lower case: the tables, views,
// functions and triggers of the schema files, and one procedure or function per file.
QSet<QString> objectsOfTheFiles() {
    static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s+(?:TABLE|VIEW|TRIGGER|FUNCTION)\\s+(?:\\[?dbo\\]?\\.)?\\[?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QSet<QString> objects;
    for (const QString& db : EmbeddedServer::databaseNames()) {
        for (const QString& path : EmbeddedServer::schemaFiles(db))
            for (auto it = create.globalMatch(embedded::readResource(path)); it.hasNext();)
                objects.insert(db.toLower() + '.' + it.next().captured(1).toLower());
        for (const QString& file : QDir(":/server/procedures/" + db).entryList({"*.sql"}, QDir::Files))
            objects.insert(db.toLower() + '.' + QFileInfo(file).completeBaseName().toLower());
    }
    return objects;
}

// The stored procedures of the files (not their functions), as "db.name".
QSet<QString> proceduresOfTheFiles() {
    QSet<QString> procedures;
    for (const QString& db : EmbeddedServer::databaseNames()) {
        const QDir folder(":/server/procedures/" + db);
        for (const QString& file : folder.entryList({"*.sql"}, QDir::Files)) {
            const tsql::Tokens t = tsql::tokenize(embedded::readResource(folder.filePath(file)));
            if (t.size() > 1 && (t[1].isWord("PROC") || t[1].isWord("PROCEDURE")))
                procedures.insert(db.toLower() + '.' + QFileInfo(file).completeBaseName().toLower());
        }
    }
    return procedures;
}

bool hasColumn(EmbeddedServer& server, const QString& db, const QString& table, const QString& column) {
    return server.columns(db, table).contains(column, Qt::CaseInsensitive);
}

// What one batch did, for the checks of order and completeness.
struct Done {
    QString made;          // "db.name" of the object it makes, lower case; empty for rows
    bool procedure = false;
};

// Runs one batch of the script in `db` as SQL Server would. `older`: only the batches that
// make tables, as the suite's own setup made them, with their CREATE TABLE text as `older`
// gives it (empty: the batch is left out).
Done runBatch(EmbeddedServer& server, const QString& db, const QString& batch,
              const std::function<QString(const QString& table, const QString& create)>& older = {}) {
    static const QRegularExpression tableGuard(QStringLiteral("^IF OBJECT_ID\\(N'dbo\\.(\\w+)', N'U'\\) IS NULL\\n"));
    static const QRegularExpression columnGuard(
        QStringLiteral("^IF COL_LENGTH\\(N'dbo\\.(\\w+)', N'(\\w+)'\\) IS NULL ALTER TABLE dbo\\.(\\w+) ADD (.+)$"));
    static const QRegularExpression indexGuard(
        QStringLiteral("^IF NOT EXISTS \\(SELECT 1 FROM sys\\.indexes WHERE name = N'(\\w+)' AND object_id = OBJECT_ID\\(N'dbo\\.(\\w+)'\\)\\)\\n"));
    static const QRegularExpression dropTriggers(QStringLiteral("^DROP TRIGGER IF EXISTS (.+)$"));
    static const QRegularExpression orAlter(QStringLiteral("^(\\s*(?:--[^\\n]*\\n\\s*)*CREATE) OR ALTER "));
    const QString text = batch.trimmed();
    Done done;
    if (const auto m = tableGuard.match(text); m.hasMatch()) {
        const QString table = m.captured(1);
        done.made = db.toLower() + '.' + table.toLower();
        QStringList lines = text.mid(m.capturedLength()).split('\n');
        QStringList create;
        while (!lines.isEmpty() && !lines.first().startsWith(QLatin1String("IF COL_LENGTH("))) create << lines.takeFirst();
        if (older) {
            const QString made = older(table, create.join('\n'));
            if (!made.isEmpty()) server.ApplySchema(db, made);
            return done;
        }
        if (server.columns(db, table).isEmpty()) server.ApplySchema(db, create.join('\n'));
        for (const QString& line : lines) {
            const auto c = columnGuard.match(line);
            EXPECT_TRUE(c.hasMatch()) << "not a column's guard: " << line.toStdString();
            if (!c.hasMatch()) continue;
            EXPECT_EQ(c.captured(1), table);
            EXPECT_EQ(c.captured(3), table);
            // A computed column reads the table's other columns: the embedded server adds it from
            // the table's whole definition, as it does when it brings a folder up to date.
            static const QRegularExpression computed(QStringLiteral("^\\S+ AS \\("), QRegularExpression::CaseInsensitiveOption);
            if (!hasColumn(server, db, table, c.captured(2)))
                server.ApplySchema(db, c.captured(4).contains(computed) ? create.join('\n') : "CREATE TABLE " + table + " (" + c.captured(4) + ")");
            EXPECT_TRUE(hasColumn(server, db, table, c.captured(2))) << table.toStdString() << "." << c.captured(2).toStdString();
        }
        return done;
    }
    if (older) return done;
    if (const auto m = indexGuard.match(text); m.hasMatch()) {
        server.ApplySchema(db, text.mid(m.capturedLength()));
        return done;
    }
    if (const auto m = dropTriggers.match(text); m.hasMatch()) {
        for (const QString& name : m.captured(1).split(QStringLiteral(", "))) {
            try {
                server.RunScript(db, "DROP TRIGGER " + name);
            } catch (const DbError& e) {
                EXPECT_TRUE(e.Description().contains("does not exist")) << e.Description().toStdString();
            }
        }
        return done;
    }
    const tsql::Tokens t = tsql::tokenize(text);
    if (t.empty()) return done;
    if (const auto m = orAlter.match(text); m.hasMatch()) {
        const QString create = m.captured(1) + ' ' + text.mid(m.capturedLength());
        const tsql::Tokens c = tsql::tokenize(create);
        done.made = db.toLower() + '.' + (c.size() > 4 && c[3].kind == Tok::Dot ? c[4].text : c[2].text).toLower();
        if (c[1].isWord("VIEW")) {
            server.ApplySchema(db, create);
            // A view is read at once: what it reads must be there.
            EXPECT_NO_THROW(server.Execute("SELECT * FROM " + db + ".." + done.made.section('.', 1) + " WHERE 1 = 0"));
        } else {
            done.procedure = !c[1].isWord("FUNCTION");
            server.DefineRoutine(db, create);
        }
        return done;
    }
    if (t[0].isWord("CREATE") && t.size() > 2 && t[1].isWord("TRIGGER")) {
        done.made = db.toLower() + '.' + t[2].text.toLower();
        server.ApplySchema(db, text);
        return done;
    }
    // Rows and mends, as they stand; a bare CREATE of anything else is a batch the server
    // would refuse on a second run.
    EXPECT_FALSE(t[0].isWord("CREATE")) << "made with no guard: " << text.left(120).toStdString();
    server.RunScript(db, text);
    return done;
}

// Every batch of the script in turn. `older`: see runBatch.
void runScript(EmbeddedServer& server, const std::function<QString(const QString&, const QString&)>& older = {}) {
    static const QRegularExpression createDatabase(QStringLiteral("^IF DB_ID\\(N'(\\w+)'\\) IS NULL CREATE DATABASE \\[(\\w+)\\]$"));
    static const QRegularExpression use(QStringLiteral("^USE \\[(\\w+)\\]$"));
    QString db;
    for (const QString& batch : batchesOf(sqlserver::DeploymentScript())) {
        const QString text = batch.trimmed();
        SCOPED_TRACE(text.left(200).toStdString());
        if (const auto m = createDatabase.match(text); m.hasMatch()) {
            EXPECT_TRUE(server.isDatabase(m.captured(1)));
            continue;
        }
        if (const auto m = use.match(text); m.hasMatch()) {
            db = m.captured(1);
            continue;
        }
        if (db.isEmpty()) {
            server.RunScript("Billing", text);  // the SET lines before any USE
            continue;
        }
        try {
            runBatch(server, db, batch, older);
        } catch (const DbError& e) {
            ADD_FAILURE() << "refused: " << e.Description().toStdString();
        }
    }
}

// Every row of every table of the server, each table's rows as text in order.
QMap<QString, QStringList> everyRow(EmbeddedServer& server) {
    QMap<QString, QStringList> rows;
    sqlite3* handle = server.Handle();
    for (const QString& db : EmbeddedServer::databaseNames()) {
        QStringList tables;
        sqlite3_stmt* st = nullptr;
        const QByteArray list = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(db).toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(handle, list.constData(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const QString& table : tables) {
            QStringList lines;
            const QByteArray read = QStringLiteral("SELECT * FROM %1.\"%2\"").arg(db, table).toUtf8();
            EXPECT_EQ(sqlite3_prepare_v2(handle, read.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList values;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    values << QString::fromUtf8(sqlite3_column_name(st, c)) + '=' +
                                  (sqlite3_column_type(st, c) == SQLITE_NULL ? QStringLiteral("NULL")
                                                                            : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                lines << values.join(QStringLiteral(" | "));
            }
            sqlite3_finalize(st);
            lines.sort();
            rows.insert(db + '.' + table, lines);
        }
    }
    return rows;
}

void expectSameRows(const QMap<QString, QStringList>& before, const QMap<QString, QStringList>& after) {
    EXPECT_EQ(before.keys(), after.keys());
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QStringList now = after.value(it.key());
        if (now == it.value()) continue;
        QString first;
        for (qsizetype i = 0; i < std::max(now.size(), it.value().size()) && first.isEmpty(); ++i)
            if (now.value(i) != it.value().value(i)) first = "was: " + it.value().value(i) + "\nnow: " + now.value(i);
        ADD_FAILURE() << it.key().toStdString() << " changed (" << it.value().size() << " rows, now " << now.size() << ")\n"
                      << first.toStdString();
    }
}

TEST(SqlServerScript, MakesEveryObjectOfTheProgramEachAfterWhatItUses) {
    const QStringList batches = batchesOf(sqlserver::DeploymentScript());
    const QSet<QString> expected = objectsOfTheFiles();
    ASSERT_GT(expected.size(), 500);

    static const QRegularExpression createDatabase(QStringLiteral("^IF DB_ID\\(N'(\\w+)'\\) IS NULL CREATE DATABASE \\[(\\w+)\\]$"));
    static const QRegularExpression use(QStringLiteral("^USE \\[(\\w+)\\]$"));
    auto server = EmbeddedServer::Bare();
    QString db;
    QSet<QString> databases, made;
    const QSet<QString> procedures = proceduresOfTheFiles();
    for (const QString& batch : batches) {
        const QString text = batch.trimmed();
        SCOPED_TRACE(text.left(200).toStdString());
        if (const auto m = createDatabase.match(text); m.hasMatch()) {
            EXPECT_EQ(m.captured(1), m.captured(2));
            EXPECT_TRUE(server->isDatabase(m.captured(1)));
            databases << m.captured(1);
            continue;
        }
        if (const auto m = use.match(text); m.hasMatch()) {
            EXPECT_TRUE(databases.contains(m.captured(1))) << "a database used before it is made";
            db = m.captured(1);
            continue;
        }
        const tsql::Tokens t = tsql::tokenize(text);
        ASSERT_FALSE(t.empty());
        if (t[0].isWord("SET")) {
            EXPECT_NO_THROW(server->RunScript("Billing", text));
            continue;
        }
        ASSERT_FALSE(db.isEmpty()) << "an object made before any USE";
        Done done;
        try {
            done = runBatch(*server, db, batch);
        } catch (const DbError& e) {
            ADD_FAILURE() << "refused: " << e.Description().toStdString();
            continue;
        }
        // Ordered: everything of the program it names is there already; only a procedure may
        // name a procedure made later (SQL Server looks a called procedure up when it runs).
        // The triggers dropped first name what the script makes later.
        if (!t[0].isWord("DROP"))
            for (const QString& named : sqlserver::NamesIn(text, db)) {
                if (named == done.made || !expected.contains(named) || made.contains(named)) continue;
                if (done.procedure && procedures.contains(named)) continue;
                ADD_FAILURE() << "names " << named.toStdString() << " before it is made";
            }
        if (!done.made.isEmpty()) {
            EXPECT_FALSE(made.contains(done.made)) << "made twice";
            made << done.made;
        }
    }
    // Complete: every database, and every object of the files, once.
    EXPECT_EQ(databases, QSet<QString>(EmbeddedServer::databaseNames().begin(), EmbeddedServer::databaseNames().end()));
    for (const QString& object : expected) EXPECT_TRUE(made.contains(object)) << "missing: " << object.toStdString();

    // What the script made works together: a procedure writes a table and a view reads it.
    server->Execute("Billing..SP_Billing_UserLogin '1', 'CLERK1', 'LogIn (VELK):', '01/02/2026 08:00:00', ''");
    EXPECT_EQ(server->Execute("SELECT Count(*) FROM Billing..tbBilling_UserLogin WHERE EmployeeID = 'CLERK1'").Fields(0).toInt(), 1);
}

// The columns this program adds to the suite's tables, which a hospital's server made by the
// suite's own setup lacks: the ledger lines' kind, the visit they were consolidated from and
// the commission run's mark, the bill's paying account, the change number's transaction.
const std::pair<const char*, QStringList> kProgramColumns[] = {
    {"tbBillDailyBill", {"ConsolidatedFrom", "LineKindNo", "CommissionNum", "PackageMark", "PackageCode"}},
    {"tbBillOPDailyOut", {"ConsolidatedFrom", "LineKindNo", "CommissionNum", "PackageMark", "PackageCode"}},
    {"tbVelkMaster", {"PayingAccount"}},
    {"tbVelkBillVersion", {"TranStamp"}},
};

// The CREATE TABLE of a table as the suite's own setup made it: without the program's columns.
QString withoutProgramColumns(const QString& table, const QString& create) {
    QStringList dropped;
    for (const auto& [name, columns] : kProgramColumns)
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) dropped = columns;
    if (dropped.isEmpty()) return create;
    const tsql::Tokens t = tsql::tokenize(create);
    int lp = 0;
    while (lp < int(t.size()) && t[lp].kind != Tok::LParen) ++lp;
    const int rp = tsql::closingParen(t, lp, int(t.size()));
    QStringList kept;
    for (const auto& [from, to] : tsql::commaSplit(t, lp + 1, rp))
        if (!dropped.contains(t[from].text, Qt::CaseInsensitive)) kept << create.mid(t[from].pos, t[to].pos - t[from].pos);
    return create.left(t[lp].pos + 1) + kept.join(QStringLiteral(",\n")) + QStringLiteral("\n)");
}

// A server of the suite with a day's postings made before the program: its tables without the
// program's columns, none of its views, functions, triggers or procedures, lines of no kind and
// a medicare deduction posted with the mark "M".
std::shared_ptr<EmbeddedServer> olderServerWithPostings() {
    auto server = EmbeddedServer::Bare();
    runScript(*server, withoutProgramColumns);
    for (const auto& [table, columns] : kProgramColumns)
        for (const QString& column : columns) EXPECT_FALSE(hasColumn(*server, "Billing", table, column)) << table << "." << column.toStdString();
    server->RunScript("Build_File", QStringLiteral(
        "INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('LB', 'LABORATORY', 'D', 'H')\n"
        "INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('PF', 'READER''S FEE', 'D', 'F')\n"
        "INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('PY', 'PAYMENT', 'C', 'H')"));
    server->RunScript("Billing", QStringLiteral(
        "INSERT INTO tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26001', 'H1', 'I', '')\n"
        "INSERT INTO tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('OP9', 'H2', 'O', 'CO1')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'C1', 'LB', 'CBC', 500, 'D', '2026-01-02')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'C2', 'MD', 'DR1', 1500, 'D', '2026-01-02')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'C3', 'PF', 'DR2', 300, 'D', '2026-01-02')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'OR1', 'PY', '', 400, 'C', '2026-01-03')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'OR1', 'FP', 'DR1', 1000, 'C', '2026-01-03')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'MC1', 'MC', '', 250, 'M', '2026-01-03')\n"
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('26001', 'H1', 'A1', 'XX', '', 20, 'C', '2026-01-03')\n"
        "INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('OP9', 'H2', 'C9', 'LB', 'FBS', 120, 'D', '2026-01-03')\n"
        "INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ('OP9', 'H2', 'OR2', 'PY', '', 120, 'P', '2026-01-03')"));
    return server;
}

// The script on three servers: one that holds nothing, one the suite set up with a day's
// postings before the program, and one with the program's demo and its days of postings.
enum class Start { Empty, OlderWithPostings, ProgramWithPostings };

struct ScriptCase {
    const char* name;
    Start start;
};

class SqlServerScriptRuns : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(SqlServerScriptRuns, BringsTheServerUpToDateAndChangesNoRowWhenRunAgain) {
    std::shared_ptr<EmbeddedServer> server;
    switch (GetParam().start) {
    case Start::Empty: server = EmbeddedServer::Bare(); break;
    case Start::OlderWithPostings: server = olderServerWithPostings(); break;
    case Start::ProgramWithPostings: server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); break;
    }
    const auto before = everyRow(*server);
    runScript(*server);
    const auto once = everyRow(*server);

    // Up to date: the program's columns are there, and every ledger line carries its kind.
    for (const auto& [table, columns] : kProgramColumns)
        for (const QString& column : columns) EXPECT_TRUE(hasColumn(*server, "Billing", table, column)) << table << "." << column.toStdString();
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
        EXPECT_EQ(server->Execute(QStringLiteral("SELECT Count(*) FROM Billing..%1 WHERE LineKindNo IS NULL OR LineKindNo <> "
                                                 "Billing.dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP)").arg(table))
                      .Fields(0).toInt(), 0) << table;

    if (GetParam().start == Start::ProgramWithPostings) {
        // A server the program already set up: not a row written, not a bill's number moved.
        expectSameRows(before, once);
    }
    if (GetParam().start == Start::OlderWithPostings) {
        // The lines are read by the program's views at their kinds, the medicare deduction posted
        // with the old mark as the credit it is; nothing fired, so no bill's number was taken.
        const struct {
            const char* ref;
            const char* kind;
            double hospital, fee;
        } lines[] = {
            {"C1", "CHARGE", 500, 0},        {"C2", "FEE", 0, 1500},         {"C3", "FEE", 0, 300},
            {"OR1", "PAYMENT", -400, 0},     {"MC1", "MEDICARE", -250, 0},   {"A1", "ADJUSTMENT", -20, 0},
            {"C9", "CHARGE", 120, 0},        {"OR2", "PAYMENT", -120, 0},
        };
        for (const auto& line : lines) {
            SCOPED_TRACE(line.ref);
            const Recordset rs = server->Execute(QStringLiteral("SELECT LineKind, HospitalAmount, FeeAmount FROM Billing..vwVelkLedgerLines "
                                                                "WHERE RefNum = '%1' AND RevenueID <> 'FP'").arg(line.ref));
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.Text("LineKind"), line.kind);
            EXPECT_DOUBLE_EQ(rs.Fields("HospitalAmount").toDouble(), line.hospital);
            EXPECT_DOUBLE_EQ(rs.Fields("FeeAmount").toDouble(), line.fee);
        }
        EXPECT_EQ(server->Execute("SELECT LineKind FROM Billing..vwVelkLedgerLines WHERE RevenueID = 'FP'").Text("LineKind"), "FEEPAYMENT");
        EXPECT_EQ(server->Execute("SELECT DrCr FROM Billing..tbBillDailyBill WHERE RefNum = 'MC1'").Text("DrCr"), "C");
        EXPECT_EQ(server->Execute("SELECT PayingAccount FROM Billing..tbVelkMaster WHERE IDNum = '26001'").Text("PayingAccount"), "H1");
        EXPECT_EQ(server->Execute("SELECT Count(*) FROM Billing..tbVelkBillVersion").Fields(0).toInt(), 0);
        // Every row the suite had is still there; the program's own rows were written.
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!it.value().isEmpty()) EXPECT_EQ(once.value(it.key()).size(), it.value().size()) << it.key().toStdString();
        EXPECT_EQ(once.value("Billing.tbVelkLineKind").size(), 17);
    }

    // Run again: not a row written, not a bill's number moved.
    runScript(*server);
    expectSameRows(once, everyRow(*server));

    // The triggers were made again: a line posted now is given its kind and moves its bill's
    // change number once.
    server->RunScript("Billing", "INSERT INTO tbVelkMaster (IDNum, HospNum, PatientType) VALUES ('99901', 'H9', 'I')");
    const int version = server->Execute("SELECT IsNull(Max(Version), 0) FROM Billing..tbVelkBillVersion WHERE IDNum = '99901'").Fields(0).toInt();
    server->RunScript("Billing", "INSERT INTO tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr) VALUES ('99901', 'H9', 'PY', '', 10, 'C')");
    EXPECT_EQ(server->Execute("SELECT LineKindNo FROM Billing..tbBillDailyBill WHERE IDNum = '99901'").Fields(0).toInt(), 6);
    EXPECT_EQ(server->Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '99901'").Fields(0).toInt(), version + 1);
}

const ScriptCase kScriptCases[] = {
    {"OnAnEmptyServer", Start::Empty},
    {"OnTheSuitesTablesWithPostings", Start::OlderWithPostings},
    {"OnTheProgramsServerWithItsPostings", Start::ProgramWithPostings},
};

INSTANTIATE_TEST_SUITE_P(Servers, SqlServerScriptRuns, ::testing::ValuesIn(kScriptCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
