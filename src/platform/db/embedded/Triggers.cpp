#include "EmbeddedServer.h"
#include <QVarLengthArray>
#include "Internals.h"
#include "../DbError.h"
#include <sqlite3.h>
#include <algorithm>

// T-SQL's AFTER triggers with the server's statement-level meaning. SQLite's own triggers fire
// row by row; the connection's row triggers only gather each written row into the trigger's
// `inserted` and `deleted` tables (in "temp", the connection's), and the trigger's T-SQL body
// runs once after the statement, also when it wrote no row, and also for a statement inside a
// procedure or inside another trigger's body. The statement and its triggers are one unit: a
// statement outside a transaction is given one for the two.

namespace ar {

using namespace tsql;
using namespace embedded;

namespace {

[[noreturn]] void refuseTrigger(const QString& text) { throw DbError(text); }

// A name written db.owner.name, db..name, owner.name or name: its parts.
int triggerNameAt(const Tokens& t, int i, int e, QStringList& parts) {
    parts.clear();
    while (i < e && t[i].isName()) {
        parts << t[i++].text;
        if (i >= e || t[i].kind != Tok::Dot) break;
        while (i < e && t[i].kind == Tok::Dot) {
            ++i;
            if (i < e && t[i].kind == Tok::Dot) parts << QString();
        }
    }
    return i;
}

// A table's column as its definition in SQLite's schema writes it, without what binds the
// rows of the table itself (keys, defaults, NOT NULL, computation): a gathered row is the
// table's row as written.
QString gatheredColumn(sqlite3* db, const QByteArray& schema, const QByteArray& table, const QString& column) {
    const char* declared = nullptr;
    const char* collation = nullptr;
    QString def = quotedName(column);
    if (sqlite3_table_column_metadata(db, schema.constData(), table.constData(), column.toUtf8().constData(), &declared, &collation, nullptr,
                                      nullptr, nullptr) == SQLITE_OK) {
        if (declared && *declared) def += ' ' + QString::fromUtf8(declared);
        if (collation && qstrcmp(collation, "BINARY") != 0) def += " COLLATE " + QString::fromUtf8(collation);
    }
    return def;
}

}  // namespace

void EmbeddedServer::gatherCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const auto it = self->m_triggers.constFind(sqlite3_value_int(argv[0]));
    const bool gathers = it != self->m_triggers.cend() && (*it)->armed && !self->m_firingNone;
    if (gathers) (*it)->gathered |= sqlite3_value_int(argv[1]);
    sqlite3_result_int(ctx, gathers ? 1 : 0);
}

void EmbeddedServer::defineTrigger(const Tokens& t, int b, int e, const QString& db, bool fromSchema) {
    int i = b + 2;  // CREATE TRIGGER
    QStringList parts;
    i = triggerNameAt(t, i, e, parts);
    if (parts.isEmpty()) refuseTrigger(QStringLiteral("Incorrect syntax near 'TRIGGER'."));
    const QString name = parts.last();
    if (i >= e || !t[i].isWord("ON")) refuseTrigger(QStringLiteral("Incorrect syntax near '%1'.").arg(i < e ? t[i].text : name));
    ++i;
    if (i < e && (t[i].isWord("DATABASE") || t[i].isWord("ALL")))
        refuseTrigger(QStringLiteral("DDL triggers are not supported by the embedded server."));
    i = triggerNameAt(t, i, e, parts);
    if (parts.isEmpty()) refuseTrigger(QStringLiteral("Incorrect syntax near 'ON'."));
    const QString table = parts.last();
    const QString written = parts.join('.');
    QString tableDb = db;
    if (parts.size() >= 3 && !parts[parts.size() - 3].isEmpty()) {
        if (!isDatabase(parts[parts.size() - 3])) refuseTrigger(QStringLiteral("Cannot find the object \"%1\" because it does not exist or you do not have permissions.").arg(written));
        if (parts[parts.size() - 3].compare(db, Qt::CaseInsensitive) != 0)
            refuseTrigger(QStringLiteral("Cannot create trigger on '%1' as the target is not in the current database.").arg(written));
        tableDb = parts[parts.size() - 3];
    }
    if (i < e && t[i].isWord("WITH")) refuseTrigger(QStringLiteral("CREATE TRIGGER ... WITH is not supported by the embedded server."));
    if (i < e && t[i].isWord("INSTEAD")) refuseTrigger(QStringLiteral("INSTEAD OF triggers are not supported by the embedded server."));
    if (i >= e || !(t[i].isWord("AFTER") || t[i].isWord("FOR"))) refuseTrigger(QStringLiteral("Incorrect syntax near '%1'.").arg(i < e ? t[i].text : table));
    auto trigger = std::make_shared<Trigger>();
    for (++i; i < e && !t[i].isWord("AS") && !t[i].isWord("NOT"); ++i) {
        if (t[i].kind == Tok::Comma) continue;
        if (t[i].isWord("INSERT")) trigger->onInsert = true;
        else if (t[i].isWord("UPDATE")) trigger->onUpdate = true;
        else if (t[i].isWord("DELETE")) trigger->onDelete = true;
        else refuseTrigger(QStringLiteral("Incorrect syntax near '%1'.").arg(t[i].text));
    }
    // NOT FOR REPLICATION: this server copies to no other.
    if (i + 2 < e && t[i].isWord("NOT") && t[i + 1].isWord("FOR") && t[i + 2].isWord("REPLICATION")) i += 3;
    if (i >= e || !t[i].isWord("AS") || !(trigger->onInsert || trigger->onUpdate || trigger->onDelete))
        refuseTrigger(QStringLiteral("Incorrect syntax near '%1'.").arg(i < e ? t[i].text : table));
    const int bodyAt = i + 1;
    for (int k = bodyAt; k < e; ++k)
        if (t[k].kind == Tok::Ident && (t[k].upper == "COLUMNS_UPDATED" || (t[k].upper == "UPDATE" && k + 1 < e && t[k + 1].kind == Tok::LParen)))
            refuseTrigger(QStringLiteral("%1() in a trigger is not supported by the embedded server.").arg(t[k].upper));

    // A trigger the program's schema declares is made at every opening; one made by a statement
    // would last no longer than the connection, where the server keeps it in the database.
    if (!fromSchema && m_folder != QLatin1String(":memory:"))
        refuseTrigger(QStringLiteral("CREATE TRIGGER is supported by the embedded server in its schema scripts only."));

    QString schema;
    const TableInfo* info = nullptr;
    for (const QString& candidate : databaseNames())
        if (candidate.compare(tableDb, Qt::CaseInsensitive) == 0) {
            info = &tableInfo(candidate, table);
            schema = candidate;
        }
    if (!info || !info->exists || isTemporaryView(schema, table)) {
        if (fromSchema) return;  // a file not yet given the table: made when it is
        refuseTrigger(QStringLiteral("Cannot find the object \"%1\" because it does not exist or you do not have permissions.").arg(written));
    }
    {
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("SELECT type FROM %1.sqlite_master WHERE name = ? COLLATE NOCASE").arg(schema);
        QString type;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray n = table.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        // A view takes only INSTEAD OF triggers, which this server does not make.
        if (type == QLatin1String("view")) refuseTrigger(QStringLiteral("The object '%1' does not exist or is invalid for this operation.").arg(written));
    }
    for (const auto& other : std::as_const(m_triggers))
        if (other->name.compare(name, Qt::CaseInsensitive) == 0 && other->db.compare(schema, Qt::CaseInsensitive) == 0)
            refuseTrigger(QStringLiteral("There is already an object named '%1' in the database.").arg(name));

    trigger->id = ++m_lastTriggerId;
    trigger->name = name;
    trigger->db = schema;
    trigger->table = table;
    trigger->inserted = QStringLiteral("tsql_inserted_%1").arg(trigger->id);
    trigger->deleted = QStringLiteral("tsql_deleted_%1").arg(trigger->id);

    // The body's own tokens, `inserted` and `deleted` named as the trigger's tables where they
    // stand for a table (after FROM or JOIN, or before a column's dot); a column of that name
    // stays a column.
    trigger->body = std::make_shared<Batch>();
    Tokens& body = trigger->body->tokens;
    body.assign(t.begin() + bodyAt, t.begin() + e);
    body.push_back(Token{});
    for (size_t k = 0; k + 1 < body.size(); ++k) {
        Token& tok = body[k];
        if (tok.kind != Tok::Ident || (tok.upper != "INSERTED" && tok.upper != "DELETED")) continue;
        const bool asTable = (k > 0 && (body[k - 1].isWord("FROM") || body[k - 1].isWord("JOIN"))) ||
                             (body[k + 1].kind == Tok::Dot && !(k > 0 && body[k - 1].kind == Tok::Dot));
        if (!asTable) continue;
        tok.text = tok.upper == "INSERTED" ? trigger->inserted : trigger->deleted;
        tok.upper = tok.text.toUpper();
    }
    trigger->body->statements = parseStatements(body, 0, int(body.size()) - 1);
    // A table variable is declared with the word TABLE; a #table is named wherever it is made
    // (CREATE TABLE, SELECT ... INTO).
    trigger->makesTables = std::any_of(body.begin(), body.end(),
                                       [](const Token& tok) { return tok.isWord("TABLE") || (tok.isName() && tok.text.startsWith(u'#')); });

    // The gathering tables and SQLite's row triggers, the connection's own.
    const QByteArray schemaName = schema.toUtf8(), tableName = table.toUtf8();
    // A row is gathered with the columns the body names (every column when it reads `*`): a
    // wide ledger line costs what its key costs. The tables have every column, as the body's
    // translation expects.
    QSet<QString> named;
    bool everyColumn = false;
    for (size_t k = 0; k + 1 < body.size(); ++k) {
        if (body[k].isName()) named.insert(body[k].text.toLower());
        if (body[k].isOp("*") && k > 0 && (body[k - 1].isWord("SELECT") || body[k - 1].kind == Tok::Comma || body[k - 1].kind == Tok::Dot))
            everyColumn = true;
    }
    QStringList defs, cols, newValues, oldValues;
    for (const QString& column : info->columns) {
        defs << gatheredColumn(m_db, schemaName, tableName, column);
        if (!everyColumn && !named.contains(column.toLower()) && !(cols.isEmpty() && &column == &info->columns.last())) continue;
        cols << quotedName(column);
        newValues << "NEW." + quotedName(column);
        oldValues << "OLD." + quotedName(column);
        // A varchar's length goes with its column: ISNULL and a variable read from it cut to it.
        for (const QString& gathered : {trigger->inserted, trigger->deleted}) {
            const QString from = (schema + '.' + table + '.' + column).toLower();
            if (m_declaredChars.contains(from)) {
                const QString to = ('.' + gathered + '.' + column).toLower();
                m_declaredChars.insert(to, m_declaredChars.value(from));
                m_declaredLengths.insert(to, m_declaredLengths.value(from));
            }
        }
    }
    const QString columnList = " (" + cols.join(", ") + ")";
    const QString target = schema + '.' + quotedName(table);
    execRaw("CREATE TEMP TABLE " + quotedName(trigger->inserted) + " (" + defs.join(", ") + ")");
    execRaw("CREATE TEMP TABLE " + quotedName(trigger->deleted) + " (" + defs.join(", ") + ")");
    const auto rowTrigger = [&](const char* action, const QString& steps) {
        const QString rowName = QStringLiteral("tsql_trigger_%1_%2").arg(trigger->id).arg(QString::fromLatin1(action).toLower());
        const int sides = QLatin1String(action) == QLatin1String("INSERT") ? 1 : QLatin1String(action) == QLatin1String("DELETE") ? 2 : 3;
        execRaw(QStringLiteral("CREATE TEMP TRIGGER %1 AFTER %2 ON %3 WHEN tsql_trigger_gathers(%4, %5) BEGIN %6 END")
                    .arg(quotedName(rowName), QLatin1String(action), target)
                    .arg(trigger->id)
                    .arg(sides)
                    .arg(steps));
        trigger->rowTriggers << rowName;
    };
    const QString intoInserted = "INSERT INTO " + quotedName(trigger->inserted) + columnList + " VALUES (" + newValues.join(", ") + ");";
    const QString intoDeleted = "INSERT INTO " + quotedName(trigger->deleted) + columnList + " VALUES (" + oldValues.join(", ") + ");";
    if (trigger->onInsert) rowTrigger("INSERT", intoInserted);
    if (trigger->onUpdate) rowTrigger("UPDATE", intoDeleted + ' ' + intoInserted);
    if (trigger->onDelete) rowTrigger("DELETE", intoDeleted);
    m_triggers.insert(trigger->id, trigger);
    m_triggersOn[(schema + '.' + table).toLower()].push_back(trigger->id);
    m_triggeredNames.insert(table.toLower());
    invalidateCatalog();
}

void EmbeddedServer::removeTrigger(int id) {
    const auto trigger = m_triggers.take(id);
    if (!trigger) return;
    auto& on = m_triggersOn[(trigger->db + '.' + trigger->table).toLower()];
    on.erase(std::remove(on.begin(), on.end(), id), on.end());
    if (on.empty()) {
        m_triggersOn.remove((trigger->db + '.' + trigger->table).toLower());
        m_triggeredNames.clear();
        for (const auto& other : std::as_const(m_triggers)) m_triggeredNames.insert(other->table.toLower());
    }
    for (const QString& row : std::as_const(trigger->rowTriggers)) execRaw("DROP TRIGGER IF EXISTS temp." + quotedName(row));
    execRaw("DROP TABLE IF EXISTS temp." + quotedName(trigger->inserted));
    execRaw("DROP TABLE IF EXISTS temp." + quotedName(trigger->deleted));
    invalidateCatalog();
}

void EmbeddedServer::removeTriggersOn(const QString& db, const QString& table) {
    const std::vector<int> ids = m_triggersOn.value((db + '.' + table).toLower());
    for (int id : ids) removeTrigger(id);
}

void EmbeddedServer::removeAllTriggers() {
    const QList<int> ids = m_triggers.keys();
    for (int id : ids) removeTrigger(id);
}

void EmbeddedServer::forgetTriggersOfDropped(const Tokens& t, int b, int e, const QString& db) {
    int i = b;
    if (i + 1 < e && t[i].isWord("IF") && t[i + 1].isWord("EXISTS")) i += 2;
    QStringList parts;
    while (i < e) {
        i = triggerNameAt(t, i, e, parts);
        if (parts.isEmpty()) break;
        const QString tableDb = parts.size() >= 3 && isDatabase(parts[parts.size() - 3]) ? parts[parts.size() - 3] : db;
        // SQLite dropped the row triggers with the table.
        for (int id : m_triggersOn.value((tableDb + '.' + parts.last()).toLower())) {
            if (auto trigger = m_triggers.value(id)) trigger->rowTriggers.clear();
            removeTrigger(id);
        }
        if (i < e && t[i].kind == Tok::Comma) ++i;
        else break;
    }
}

void EmbeddedServer::dropTrigger(const Tokens& t, int b, int e, Frame& f) {
    int i = b;
    QStringList parts;
    while (i < e) {
        i = triggerNameAt(t, i, e, parts);
        if (parts.isEmpty()) refuseTrigger(QStringLiteral("Incorrect syntax near 'TRIGGER'."));
        int found = 0;
        for (const auto& trigger : std::as_const(m_triggers))
            if (trigger->name.compare(parts.last(), Qt::CaseInsensitive) == 0 && trigger->db.compare(f.db, Qt::CaseInsensitive) == 0) found = trigger->id;
        if (found) removeTrigger(found);
        else
            refuseTrigger(QStringLiteral("Cannot drop the trigger '%1', because it does not exist or you do not have permission.").arg(parts.join('.')));
        if (i < e && t[i].kind == Tok::Comma) ++i;
        else break;
    }
    f.rowcount = 0;
}

// The translated statement's head names what it writes: INSERT INTO <table>, UPDATE <table>,
// DELETE FROM <table>, the table as db."name" or "name".
std::vector<EmbeddedServer::Trigger*> EmbeddedServer::triggersOfWrite(const QString& sql) {
    std::vector<Trigger*> fires;
    int at = 0;
    // A write from a common table expression (an INSERT of a compound select) names its table
    // after the expression's closing parenthesis.
    if (sql.startsWith(QLatin1String("WITH "))) {
        int depth = 0;
        QChar quote;
        for (int k = 5; k < sql.size(); ++k) {
            const QChar c = sql[k];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == '\'' || c == '"') quote = c;
            else if (c == '(') ++depth;
            else if (c == ')' && --depth == 0 && k + 1 < sql.size() && sql[k + 1] == ' ') {
                const QStringView rest = QStringView(sql).mid(k + 2);
                if (rest.startsWith(QLatin1String("INSERT ")) || rest.startsWith(QLatin1String("UPDATE ")) || rest.startsWith(QLatin1String("DELETE "))) {
                    at = k + 2;
                    break;
                }
            }
        }
        if (at == 0) return fires;
    }
    enum { Insert, Update, Delete } action;
    const QStringView head = QStringView(sql).mid(at);
    if (head.startsWith(QLatin1String("INSERT INTO "))) action = Insert, at += 12;
    else if (head.startsWith(QLatin1String("UPDATE "))) action = Update, at += 7;
    else if (head.startsWith(QLatin1String("DELETE FROM "))) action = Delete, at += 12;
    else return fires;
    // Every statement passes here: the name is gathered without a string made per letter.
    QVarLengthArray<char16_t, 64> dbChars, nameChars;
    bool quoted = false;
    for (int k = at; k < sql.size(); ++k) {
        const char16_t c = sql[k].unicode();
        if (c == u'"') {
            if (quoted && k + 1 < sql.size() && sql[k + 1] == u'"') {
                nameChars.append(c);
                ++k;
                continue;
            }
            quoted = !quoted;
            continue;
        }
        if (!quoted && c == u'.') {
            dbChars = nameChars;
            nameChars.clear();
            continue;
        }
        if (!quoted && (c == u' ' || c == u'(')) break;
        nameChars.append(c);
    }
    const QString db = QString::fromUtf16(dbChars.constData(), dbChars.size());
    const QString name = QString::fromUtf16(nameChars.constData(), nameChars.size());
    if (name.isEmpty() || db.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0 || db == kTemporaryTablesDb) return fires;
    // Most statements write a table without triggers: told by its name alone. A name is
    // mostly ASCII, lowered here without the Unicode tables.
    const bool ascii = std::all_of(nameChars.cbegin(), nameChars.cend(), [](char16_t c) { return c < 0x80; });
    if (ascii)
        for (char16_t& c : nameChars)
            if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
    const QString lowerName = ascii ? QString::fromUtf16(nameChars.constData(), nameChars.size()) : name.toLower();
    if (!m_triggeredNames.contains(lowerName)) return fires;
    std::vector<int> ids;
    if (!db.isEmpty()) {
        ids = m_triggersOn.value(db.toLower() + '.' + lowerName);
    } else {
        // A name without its database is the first database's table of that name.
        for (const QString& candidate : databaseNames()) {
            const auto it = m_triggersOn.constFind(candidate.toLower() + '.' + lowerName);
            if (it != m_triggersOn.cend()) {
                ids = *it;
                break;
            }
            if (tableInfo(candidate, name).exists) break;
        }
    }
    for (int id : ids) {
        Trigger* trigger = m_triggers.value(id).get();
        if (!trigger || trigger->running) continue;  // its own body's writes do not fire it again
        if ((action == Insert && trigger->onInsert) || (action == Update && trigger->onUpdate) || (action == Delete && trigger->onDelete))
            fires.push_back(trigger);
    }
    return fires;
}

void EmbeddedServer::clearGathered(Trigger& tr) {
    const int sides = std::exchange(tr.gathered, 0);
    // Once a statement: the emptyings stay prepared.
    for (int side : {1, 2}) {
        if (!(sides & side)) continue;
        const QString& table = side == 1 ? tr.inserted : tr.deleted;
        bool cached = false;
        sqlite3_stmt* st = prepare("DELETE FROM temp." + quotedName(table), cached);
        const int rc = sqlite3_step(st);
        release(st, cached);
        if (rc != SQLITE_DONE) fail();
    }
}

bool EmbeddedServer::runSql(const QString& sql, Frame& f, Recordset* rows, const QVector<QVariant>* literals, const ResultShape* shape) {
    if (m_triggersOn.isEmpty()) return runStatement(sql, f, rows, literals, shape);
    const std::vector<Trigger*> fires = m_firingNone ? std::vector<Trigger*>() : triggersOfWrite(sql);
    if (fires.empty()) return runStatement(sql, f, rows, literals, shape);
    // The statement and its triggers' work are kept or given back together.
    // (A script the server runs inside its own SQLite transaction, as the schema's, has one.)
    const bool own = m_tranLevel == 0 && sqlite3_get_autocommit(m_db);
    if (own) tranBegin();
    try {
        bool answered = false;
        {
            struct Arm {
                const std::vector<Trigger*>& fires;
                Arm(const std::vector<Trigger*>& f) : fires(f) { for (Trigger* t : fires) t->armed = true; }
                ~Arm() { for (Trigger* t : fires) t->armed = false; }
            } arm{fires};
            answered = runStatement(sql, f, rows, literals, shape);
        }
        fireTriggers(fires, f);
        if (own) tranCommit();
        return answered;
    } catch (...) {
        for (Trigger* tr : fires) {
            try {
                clearGathered(*tr);
            } catch (const DbError&) {
                tr->gathered = 0;
            }
        }
        if (own && m_tranLevel > 0) {
            try {
                tranRollback();
            } catch (const DbError&) {
                // The statement's own failure is the one to report.
            }
        }
        throw;
    }
}

void EmbeddedServer::fireTriggers(const std::vector<Trigger*>& fires, Frame& f) {
    for (Trigger* tr : fires) {
        if (f.depth >= 32) throw DbError("Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
        // The body sees its own variables; @@ROWCOUNT is the statement's count as it starts.
        Frame body;
        body.db = tr->db;
        body.depth = f.depth + 1;
        body.rowcount = f.rowcount;
        const int level = m_tranLevel;
        const bool xactAbortBefore = std::exchange(m_xactAbort, true);  // as the server runs a trigger
        tr->running = true;
        struct Ends {
            EmbeddedServer* server;
            Trigger* tr;
            bool xactAbort;
            ~Ends() {
                tr->running = false;
                server->m_xactAbort = xactAbort;
            }
        } ends{this, tr, xactAbortBefore};
        // A table variable the body declares ends with it, as a procedure's does. A body that
        // makes none (most: a posted line's) is not asked for the connection's tables.
        const QStringList tablesBefore = tr->makesTables ? temporaryTables() : QStringList();
        try {
            runNodes(tr->body->statements, tr->body->tokens, body);
            if (tr->makesTables) dropTemporaryTablesSince(tablesBefore);
        } catch (const DbError& error) {
            try {
                if (tr->makesTables) dropTemporaryTablesSince(tablesBefore);
            } catch (const DbError&) {
            }
            // A failure inside a trigger ends the whole transaction, as XACT_ABORT does; its
            // RAISERROR is a message to the caller and leaves the transaction as it is.
            if (error.NativeError() != 50000 && m_tranLevel > 0) {
                try {
                    tranRollback();
                } catch (const DbError&) {
                }
            }
            throw;
        }
        clearGathered(*tr);
        if (m_tranLevel < level) throw DbError(QStringLiteral("The transaction ended in the trigger. The batch has been aborted."), 3609);
    }
}

}  // namespace ar
