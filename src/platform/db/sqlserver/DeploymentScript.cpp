#include "DeploymentScript.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Internals.h"
#include "platform/db/embedded/Script.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <set>
#include <tuple>

namespace ar::sqlserver {

using tsql::Tok;
using tsql::Tokens;

namespace {

// The program's own triggers are dropped first, so that nothing the script writes fires them;
// then schema statements (tables and their columns, indexes, rows), what reads them, the
// lines' kinds, the triggers made again and what runs on them: within a rank the order of the
// files. A procedure may name another that comes later (SQL Server looks it up when it runs);
// nothing else may.
enum class Rank { Unhook, Schema, Routine, Mend, Trigger, Procedure };

struct Item {
    QString db;
    QString text;
    Rank rank = Rank::Schema;
    QString defines;  // lower case "db.name" of the object it makes; empty for an index or rows
    QSet<int> uses;   // items it names
    QString table;                // a table's name as written (CREATE TABLE)
    QStringList columns;          // its columns' definitions, as written
    QString index, indexTable;    // an index's name and its table's (CREATE INDEX)
    QString trigger;              // a trigger's name as written (CREATE TRIGGER)
};

// The trailing comments and blank lines of a statement's text belong to the next statement.
QString withoutTrailingComments(QString text) {
    QStringList lines = text.split('\n');
    while (!lines.isEmpty() && (lines.last().trimmed().isEmpty() || lines.last().trimmed().startsWith(QLatin1String("--"))))
        lines.removeLast();
    return lines.join('\n').trimmed();
}

// The object `CREATE <kind> <name>` makes ("dbo.vwX" and "[vwX]" alike), lower case.
QString createdName(const Tokens& t, int b, int e) {
    int i = b + 2;
    if (i < e && t[b + 1].isWord("UNIQUE")) return {};
    QString name;
    while (i < e && t[i].isName()) {
        name = t[i].text;
        if (i + 1 < e && t[i + 1].kind == Tok::Dot) i += 2;
        else break;
    }
    return name.toLower();
}

// The last part of the name that starts at token i, as written ("dbo.tbX" and "[tbX]": "tbX").
QString nameAt(const Tokens& t, int i, int e) {
    QString name;
    while (i < e && t[i].isName()) {
        name = t[i].text;
        if (i + 1 < e && t[i + 1].kind == Tok::Dot) i += 2;
        else break;
    }
    return name;
}

Rank rankOf(const Tokens& t, int b, int e, bool procedureFile) {
    if (procedureFile) return b + 1 < e && t[b + 1].isWord("FUNCTION") ? Rank::Routine : Rank::Procedure;
    if (b + 1 < e && t[b].isWord("CREATE")) {
        if (t[b + 1].isWord("VIEW") || t[b + 1].isWord("FUNCTION")) return Rank::Routine;
        if (t[b + 1].isWord("TRIGGER")) return Rank::Trigger;
        if (t[b + 1].isWord("PROC") || t[b + 1].isWord("PROCEDURE")) return Rank::Procedure;
    }
    return Rank::Schema;
}

int firstStatementToken(const Tokens& t) {
    int i = 0;
    while (i + 1 < int(t.size()) && t[i].kind == Tok::Semicolon) ++i;
    return i;
}

// The column definitions of the CREATE TABLE [b, e) by column name (lower case), each as
// written; constraints of the table (PRIMARY KEY (...), UNIQUE, ...) are left out.
QList<std::pair<QString, QString>> columnsOf(const QString& source, const Tokens& t, int b, int e) {
    QList<std::pair<QString, QString>> columns;
    int lp = b;
    while (lp < e && t[lp].kind != Tok::LParen) ++lp;
    const int rp = tsql::closingParen(t, lp, e);
    if (lp >= e || rp >= e) return columns;
    for (const auto& [from, to] : tsql::commaSplit(t, lp + 1, rp)) {
        const tsql::Token& first = t[from];
        if (!first.isName() || first.isWord("PRIMARY") || first.isWord("UNIQUE") || first.isWord("CONSTRAINT") ||
            first.isWord("FOREIGN") || first.isWord("CHECK") || first.isWord("INDEX"))
            continue;
        columns.append({first.text.toLower(), withoutTrailingComments(source.mid(first.pos, t[to].pos - first.pos))});
    }
    return columns;
}


// A column's definition as ALTER TABLE ... ADD takes it on a table that has rows and a key of
// its own: no key in the column (the table keeps the one it has), and NOT NULL only with a
// default or an identity, which give the rows there a value (SQL Server refuses it otherwise).
QString addedColumn(QString definition) {
    static const QRegularExpression key(QStringLiteral("\\s+PRIMARY\\s+KEY(\\s+(NON)?CLUSTERED)?\\b|\\s+UNIQUE\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(QStringLiteral("\\s+NOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keeps(QStringLiteral("\\b(DEFAULT|IDENTITY)\\b"), QRegularExpression::CaseInsensitiveOption);
    // On one line, without the comments that end its lines (a "--" outside a text literal).
    QStringList lines = definition.split('\n');
    for (QString& line : lines) {
        bool inText = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == '\'') inText = !inText;
            else if (!inText && line[i] == '-' && i + 1 < line.size() && line[i + 1] == '-') {
                line.truncate(i);
                break;
            }
        }
        line = line.trimmed();
    }
    lines.removeAll(QString());
    definition = lines.join(' ');
    definition.remove(key);
    if (!definition.contains(keeps)) definition.replace(notNull, QStringLiteral(" NULL"));
    return definition.trimmed();
}

// A string literal of T-SQL.
QString literal(const QString& text) { return "N'" + QString(text).replace('\'', QLatin1String("''")) + '\''; }

// `CREATE VIEW|FUNCTION|PROCEDURE` as `CREATE OR ALTER ...`: made where missing, replaced
// where there, keeping the rights given on it (SQL Server 2016 SP1 and later).
QString createOrAlter(const QString& text) {
    const Tokens t = tsql::tokenize(text);
    const int at = firstStatementToken(t);
    if (at >= int(t.size()) || !t[at].isWord("CREATE")) return text;
    return text.left(t[at].pos + 6) + QStringLiteral(" OR ALTER") + text.mid(t[at].pos + 6);
}

// The batch that makes the item where it is missing, or brings it up to date.
QString batchOf(const Item& item) {
    if (!item.table.isEmpty()) {
        // A table made where missing; where the suite's table is there, the columns this
        // program adds to it, each where missing.
        const QString table = QStringLiteral("dbo.") + item.table;
        QString text = QStringLiteral("IF OBJECT_ID(%1, N'U') IS NULL\n").arg(literal(table)) + item.text;
        for (const QString& definition : item.columns) {
            const Tokens t = tsql::tokenize(definition);
            if (t.empty() || !t[0].isName()) continue;
            text += QStringLiteral("\nIF COL_LENGTH(%1, %2) IS NULL ALTER TABLE %3 ADD %4")
                        .arg(literal(table), literal(t[0].text), table, addedColumn(definition));
        }
        return text;
    }
    if (!item.index.isEmpty())
        return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = %1 AND object_id = OBJECT_ID(%2))\n")
                   .arg(literal(item.index), literal(QStringLiteral("dbo.") + item.indexTable)) +
               item.text;
    if (item.rank == Rank::Routine || item.rank == Rank::Procedure) return createOrAlter(item.text);
    return item.text;
}

std::vector<Item> items() {
    std::vector<Item> all;
    // A table that a later schema file defines again (with more columns, as the embedded
    // server takes it) is made once, with every column: SQL Server makes no table twice.
    QHash<QString, int> tables;
    QHash<QString, QSet<QString>> columnsMade;
    for (const QString& db : EmbeddedServer::databaseNames()) {
        for (const QString& path : EmbeddedServer::schemaFiles(db)) {
            const QString source = embedded::readResource(path);
            const auto batch = tsql::parseBatch(source);
            const Tokens& t = batch->tokens;
            for (const auto& node : batch->statements) {
                Item item;
                item.db = db;
                item.text = withoutTrailingComments(source.mid(t[node->b].pos, t[node->e].pos - t[node->b].pos));
                item.rank = rankOf(t, node->b, node->e, false);
                if (t[node->b].isWord("CREATE") && node->b + 1 < node->e && !t[node->b + 1].isWord("INDEX"))
                    if (const QString name = createdName(t, node->b, node->e); !name.isEmpty()) item.defines = db.toLower() + '.' + name;
                if (item.rank == Rank::Trigger) item.trigger = nameAt(t, node->b + 2, node->e);
                if (t[node->b].isWord("CREATE") && node->b + 1 < node->e && (t[node->b + 1].isWord("INDEX") || t[node->b + 1].isWord("UNIQUE"))) {
                    int at = node->b + 1;
                    while (at < node->e && !t[at].isWord("INDEX")) ++at;
                    item.index = nameAt(t, at + 1, node->e);
                    while (at < node->e && !t[at].isWord("ON")) ++at;
                    item.indexTable = nameAt(t, at + 1, node->e);
                }
                if (node->b + 1 < node->e && t[node->b].isWord("CREATE") && t[node->b + 1].isWord("TABLE")) {
                    const auto columns = columnsOf(source, t, node->b, node->e);
                    if (const int first = tables.value(item.defines, -1); first >= 0) {
                        for (const auto& [column, definition] : columns)
                            if (!columnsMade[item.defines].contains(column)) all[first].columns << definition;
                        QString& made = all[first].text;
                        const qsizetype close = made.lastIndexOf(')');
                        QString added;
                        for (const auto& [column, definition] : columns)
                            if (!columnsMade[item.defines].contains(column)) {
                                // The comma on a line of its own: a definition may end in a comment.
                                added += QStringLiteral("\n    , ") + definition;
                                columnsMade[item.defines].insert(column);
                            }
                        if (!added.isEmpty()) made = withoutTrailingComments(made.left(close)) + added + QStringLiteral("\n") + made.mid(close);
                        continue;
                    }
                    tables.insert(item.defines, int(all.size()));
                    item.table = nameAt(t, node->b + 2, node->e);
                    for (const auto& column : columns) {
                        columnsMade[item.defines].insert(column.first);
                        item.columns << column.second;
                    }
                }
                all.push_back(item);
            }
        }
        const QDir folder(":/server/procedures/" + db);
        for (const QString& file : folder.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            Item item;
            item.db = db;
            item.text = embedded::readResource(folder.filePath(file)).trimmed();
            const Tokens t = tsql::tokenize(item.text);
            item.rank = rankOf(t, firstStatementToken(t), int(t.size()) - 1, true);
            item.defines = db.toLower() + '.' + QFileInfo(file).completeBaseName().toLower();
            all.push_back(item);
        }
    }
    QHash<QString, int> made;
    for (int i = 0; i < int(all.size()); ++i)
        if (!all[i].defines.isEmpty()) made.insert(all[i].defines, i);
    for (int i = 0; i < int(all.size()); ++i) {
        for (const QString& name : NamesIn(all[i].text, all[i].db)) {
            const int used = made.value(name, -1);
            if (used >= 0 && used != i) all[i].uses.insert(used);
        }
    }
    return all;
}

}  // namespace

QSet<QString> NamesIn(const QString& text, const QString& db) {
    static const QSet<QString> databases = [] {
        QSet<QString> s;
        for (const QString& n : EmbeddedServer::databaseNames()) s.insert(n.toLower());
        return s;
    }();
    const Tokens t = tsql::tokenize(text);
    QSet<QString> names;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].isName() || (i > 0 && t[i - 1].kind == Tok::Dot)) continue;
        QStringList parts{t[i].text};
        size_t j = i;
        while (j + 1 < t.size() && t[j + 1].kind == Tok::Dot) {
            if (j + 2 < t.size() && t[j + 2].isName()) {
                parts << t[j + 2].text;
                j += 2;
            } else {
                parts << QString();
                ++j;
            }
        }
        const QString first = parts.first().toLower();
        const QString own = parts.size() >= 3 && databases.contains(first) ? first : db.toLower();
        names.insert(own + '.' + parts.last().toLower());
    }
    return names;
}

QString DeploymentScript() {
    std::vector<Item> all = items();
    const int made = int(all.size());
    // The program's triggers, dropped before anything is written and made again after: the
    // script's rows and mends move no bill's change number and give no line its kind twice.
    for (const QString& db : EmbeddedServer::databaseNames()) {
        QStringList triggers;
        for (int i = 0; i < made; ++i)
            if (all[i].db == db && !all[i].trigger.isEmpty()) triggers << QStringLiteral("dbo.") + all[i].trigger;
        if (triggers.isEmpty()) continue;
        Item drop;
        drop.db = db;
        drop.rank = Rank::Unhook;
        drop.text = QStringLiteral("DROP TRIGGER IF EXISTS ") + triggers.join(QStringLiteral(", "));
        all.push_back(drop);
    }
    // Every ledger line given its kind by the rule, as a data folder's are when it is brought up
    // to date: a server whose lines were posted before the program's columns (or by another
    // rule) has them all set once, and only a line whose kind differs is written.
    Item kinds;
    kinds.db = QStringLiteral("Billing");
    kinds.rank = Rank::Mend;
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
        kinds.text += QStringLiteral("%2UPDATE %1 SET LineKindNo = dbo.fn_VELK_LineKind(%1.RevenueID, %1.DrCr, %1.ItemID, %1.LGRP)\n"
                                     "WHERE LineKindNo IS NULL OR LineKindNo <> dbo.fn_VELK_LineKind(%1.RevenueID, %1.DrCr, %1.ItemID, %1.LGRP)")
                          .arg(QLatin1String(table), kinds.text.isEmpty() ? QString() : QStringLiteral("\n"));
    for (int i = 0; i < made; ++i)
        if (all[i].rank == Rank::Schema || all[i].rank == Rank::Routine) kinds.uses.insert(i);
    all.push_back(kinds);
    // Each item as soon as all it uses is out, the first by rank and file order; where
    // items name each other (procedures calling each other), the first of them goes first.
    std::vector<int> waiting(all.size());
    std::vector<QList<int>> users(all.size());
    for (int i = 0; i < int(all.size()); ++i) {
        waiting[i] = int(all[i].uses.size());
        for (int used : std::as_const(all[i].uses)) users[used] << i;
    }
    using Key = std::tuple<int, int>;
    std::set<Key> ready, pending;
    for (int i = 0; i < int(all.size()); ++i) (waiting[i] == 0 ? ready : pending).insert({int(all[i].rank), i});
    std::vector<bool> out(all.size(), false);
    QStringList batches;
    batches << QStringLiteral(
        "-- The program's databases, tables, views, functions, triggers and stored procedures for SQL Server\n"
        "-- 2016 SP1 or later, each batch after the ones it depends on. Load it with sqlcmd, with no one\n"
        "-- working on the server. It makes what is missing and brings what is there up to date: the\n"
        "-- columns the program adds to the suite's tables, the ledger lines' kinds, the program's own\n"
        "-- views, functions, triggers and procedures. Run again, it changes no row.\n"
        "SET ANSI_NULLS ON\nSET QUOTED_IDENTIFIER ON");
    for (const QString& db : EmbeddedServer::databaseNames())
        batches << QStringLiteral("IF DB_ID(N'%1') IS NULL CREATE DATABASE [%1]").arg(db);
    QString current;
    while (!ready.empty() || !pending.empty()) {
        auto from = ready.empty() ? &pending : &ready;
        const int i = std::get<1>(*from->begin());
        from->erase(from->begin());
        if (out[i]) continue;
        out[i] = true;
        pending.erase({int(all[i].rank), i});
        if (all[i].db != current) {
            current = all[i].db;
            batches << QStringLiteral("USE [%1]").arg(current);
        }
        batches << batchOf(all[i]);
        for (int user : std::as_const(users[i])) {
            if (out[user] || --waiting[user] != 0) continue;
            pending.erase({int(all[user].rank), user});
            ready.insert({int(all[user].rank), user});
        }
    }
    return batches.join(QStringLiteral("\nGO\n")) + QStringLiteral("\nGO\n");
}

}  // namespace ar::sqlserver
