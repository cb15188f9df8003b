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

// Schema statements (tables, indexes, rows) first, then what reads them, then what runs on
// them: within a rank the order of the files. A procedure may name another that comes later
// (SQL Server looks it up when it runs); nothing else may.
enum class Rank { Schema, Routine, Trigger, Procedure };

struct Item {
    QString db;
    QString text;
    Rank rank = Rank::Schema;
    QString defines;  // lower case "db.name" of the object it makes; empty for an index or rows
    QSet<int> uses;   // items it names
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
                if (node->b + 1 < node->e && t[node->b].isWord("CREATE") && t[node->b + 1].isWord("TABLE")) {
                    const auto columns = columnsOf(source, t, node->b, node->e);
                    if (const int first = tables.value(item.defines, -1); first >= 0) {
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
                    for (const auto& column : columns) columnsMade[item.defines].insert(column.first);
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
        "-- The program's databases, tables, views, functions, triggers and stored procedures for SQL Server,\n"
        "-- each batch after the ones it depends on. Load it with sqlcmd.\n"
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
        batches << all[i].text;
        for (int user : std::as_const(users[i])) {
            if (out[user] || --waiting[user] != 0) continue;
            pending.erase({int(all[user].rank), user});
            ready.insert({int(all[user].rank), user});
        }
    }
    return batches.join(QStringLiteral("\nGO\n")) + QStringLiteral("\nGO\n");
}

}  // namespace ar::sqlserver
