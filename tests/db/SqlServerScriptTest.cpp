// The script that sets up a hospital's SQL Server, run batch by batch as sqlcmd sends it, on
// a server that holds nothing: every table, view, function, trigger and procedure of the
// program is made, and each batch only after the objects it uses.
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Internals.h"
#include "platform/db/sqlserver/DeploymentScript.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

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

TEST(SqlServerScript, MakesEveryObjectOfTheProgramEachAfterWhatItUses) {
    const QString script = sqlserver::DeploymentScript();
    const QStringList batches = batchesOf(script);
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
        // CREATE VIEW, FUNCTION, TRIGGER and PROCEDURE each open a batch of their own.
        const bool create = t[0].isWord("CREATE") && t.size() > 2;
        const bool routine = create && (t[1].isWord("PROC") || t[1].isWord("PROCEDURE") || t[1].isWord("FUNCTION"));
        const bool procedure = routine && !t[1].isWord("FUNCTION");
        QString name;
        if (create && !t[1].isWord("INDEX") && !t[1].isWord("UNIQUE")) {
            name = t[2].text;
            if (t.size() > 4 && t[3].kind == Tok::Dot) name = t[4].text;
            name = db.toLower() + '.' + name.toLower();
        }
        // Ordered: everything of the program it names is there already; only a procedure may
        // name a procedure made later (SQL Server looks a called procedure up when it runs).
        for (const QString& named : sqlserver::NamesIn(text, db)) {
            if (named == name || !expected.contains(named) || made.contains(named)) continue;
            if (procedure && procedures.contains(named)) continue;
            ADD_FAILURE() << "names " << named.toStdString() << " before it is made";
        }
        if (routine) {
            EXPECT_NO_THROW(server->DefineRoutine(db, text));
        } else {
            EXPECT_NO_THROW(server->ApplySchema(db, text));
            // A view is read at once: what it reads must be there.
            if (create && t[1].isWord("VIEW"))
                EXPECT_NO_THROW(server->Execute("SELECT * FROM " + db + ".." + name.section('.', 1) + " WHERE 1 = 0"));
        }
        if (!name.isEmpty()) {
            EXPECT_FALSE(made.contains(name)) << "made twice";
            made << name;
        }
    }
    // Complete: every database, and every object of the files, once.
    EXPECT_EQ(databases, QSet<QString>(EmbeddedServer::databaseNames().begin(), EmbeddedServer::databaseNames().end()));
    for (const QString& object : expected) EXPECT_TRUE(made.contains(object)) << "missing: " << object.toStdString();

    // What the script made works together: a procedure writes a table and a view reads it.
    server->Execute("Billing..SP_Billing_UserLogin '1', 'CLERK1', 'LogIn (VELK):', '01/02/2026 08:00:00', ''");
    EXPECT_EQ(server->Execute("SELECT Count(*) FROM Billing..tbBilling_UserLogin WHERE EmployeeID = 'CLERK1'").Fields(0).toInt(), 1);
}

}  // namespace
