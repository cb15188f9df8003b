#include "EmbeddedServer.h"
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QVarLengthArray>
#include "Internals.h"
#include "SqlFunctions.h"
#include "../DbError.h"
#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

// T-SQL's AFTER triggers with the server's statement-level meaning. SQLite's own triggers fire
// row by row; the connection's row triggers only gather each written row into the trigger's
// `inserted` and `deleted` tables (in "temp", the connection's), and the trigger's T-SQL body
// runs once after the statement, also when it wrote no row, and also for a statement inside a
// procedure or inside another trigger's body. The statement and its triggers are one unit: a
// statement outside a transaction is given one for the two. A body whose statements give each
// row what they give the statement's rows runs row by row instead (rowForm): the server runs
// its statements for each row SQLite tells it the statement wrote, right after the statement,
// so that the table carries no trigger of SQLite's (which would give each write of one line a
// statement journal and a frame of SQLite's trigger program); SQLite's own row triggers run
// them where SQLite cannot tell a row's values so (runRowSteps). A body that ends with an IF
// EXISTS that reads only rows of a condition has the rest run so, and gathers only the rows of
// that condition for the IF, run after the statement when there are any (guardedForm).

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


// For each token of a body, whether it stands where a table is named in a FROM clause: after
// FROM or JOIN, or after a comma of the clause (FROM a, inserted).
std::vector<bool> tablePlaces(const Tokens& body) {
    std::vector<bool> places(body.size(), false);
    std::vector<bool> inFrom{false};  // at each depth of parentheses
    static const char* const ends[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "SELECT", "SET", "VALUES",
                                       "INSERT", "UPDATE", "DELETE", "OPTION", "INTO", "IF", "ELSE", "BEGIN", "END", "DECLARE", "RETURN",
                                       "WHILE", "EXEC", "EXECUTE", "PRINT", "RAISERROR"};
    for (size_t k = 0; k < body.size(); ++k) {
        const Token& tok = body[k];
        if (tok.kind == Tok::LParen) {
            inFrom.push_back(false);
            continue;
        }
        if (tok.kind == Tok::RParen) {
            if (inFrom.size() > 1) inFrom.pop_back();
            continue;
        }
        if (k > 0 && (body[k - 1].isWord("FROM") || body[k - 1].isWord("JOIN") || (body[k - 1].kind == Tok::Comma && inFrom.back())))
            places[k] = tok.isName();
        if (tok.isWord("FROM")) inFrom.back() = true;
        else if (tok.kind == Tok::Ident && std::any_of(std::begin(ends), std::end(ends), [&](const char* w) { return tok.upper == QLatin1String(w); }))
            inFrom.back() = false;
    }
    return places;
}

// The tokens of a piece of T-SQL, without their end.
Tokens piece(const QString& text) {
    Tokens out = tokenize(text);
    out.pop_back();
    return out;
}

bool sameName(const Token& k, const QString& name) { return k.isName() && k.text.compare(name, Qt::CaseInsensitive) == 0; }

// Words that end a table's place in a FROM clause rather than name its alias.
bool endsTablePlace(const Token& k) {
    static const char* const words[] = {"WHERE", "UNION", "EXCEPT", "INTERSECT", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS",
                                        "ON", "GROUP", "ORDER", "HAVING", "WITH", "OPTION", "OUTER"};
    if (k.kind != Tok::Ident) return !k.isName();
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return k.upper == QLatin1String(w); });
}

// The index of the first word `word` of [b, e) outside parentheses; e when there is none.
int topLevelWord(const Tokens& t, int b, int e, const char* word) {
    int depth = 0;
    for (int k = b; k < e; ++k) {
        if (t[k].kind == Tok::LParen) ++depth;
        else if (t[k].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[k].isWord(word)) return k;
    }
    return e;
}

// The conditions of a WHERE [b, e) joined by AND outside parentheses; none when an AND there
// may be a BETWEEN's.
std::vector<std::pair<int, int>> conjuncts(const Tokens& t, int b, int e) {
    std::vector<std::pair<int, int>> out;
    int depth = 0, start = b;
    for (int k = b; k < e; ++k) {
        if (t[k].kind == Tok::LParen) ++depth;
        else if (t[k].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[k].isWord("BETWEEN")) return {};
        else if (depth == 0 && t[k].isWord("AND")) {
            out.emplace_back(start, k);
            start = k + 1;
        }
    }
    out.emplace_back(start, e);
    return out;
}

// [b, e) reads as the words of `text`, names and keywords without case.
bool readsAs(const Tokens& t, int b, int e, const Tokens& text) {
    if (e - b != int(text.size())) return false;
    for (int k = b; k < e; ++k) {
        const Token& a = t[k];
        const Token& w = text[size_t(k - b)];
        if (a.kind != w.kind && !(a.isName() && w.isName())) return false;
        if (a.text.compare(w.text, Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

// A name written db.owner.name, db..name, owner.name or name at i: its parts and the index after.
int namePartsAt(const Tokens& t, int i, int e, QStringList& parts) { return triggerNameAt(t, i, e, parts); }

// The statements of a trigger's body [bodyAt, e) of `t`, parsed from `raw` (the body's tokens
// and an end); false when the body does not parse.
bool parseBody(const Tokens& t, int bodyAt, int e, Tokens& raw, std::vector<std::unique_ptr<Node>>& nodes) {
    raw.assign(t.begin() + bodyAt, t.begin() + e);
    raw.push_back(Token{});
    try {
        nodes = parseStatements(raw, 0, int(raw.size()) - 1);
    } catch (const DbError&) {
        return false;
    }
    return true;
}

// A row statement of a trigger translated, with each of the row's variables written as the
// column of NEW or OLD it stands for; nothing when the statement does not translate. Longest
// names first: "@tsql_row_n1_" is no part of "@tsql_row_n11_", but the order keeps that plain.
std::optional<QString> translatedForRow(const Tokens& row, const Catalog* catalog, const QString& db,
                                        const QHash<QString, QString>& types, const QHash<QString, QString>& values) {
    QString text;
    try {
        text = translate(row, 0, row.size() - 1, catalog, db, nullptr, &types);
    } catch (const DbError&) {
        return std::nullopt;
    }
    QStringList vars = values.keys();
    std::sort(vars.begin(), vars.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& var : vars) text.replace(var, values.value(var));
    return text;
}

}  // namespace

void EmbeddedServer::gatherCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const auto it = self->m_triggers.constFind(sqlite3_value_int(argv[0]));
    const bool gathers = it != self->m_triggers.cend() && (*it)->armed && !self->m_firingNone;
    if (gathers) (*it)->gathered |= sqlite3_value_int(argv[1]);
    sqlite3_result_int(ctx, gathers ? 1 : 0);
}

void EmbeddedServer::insertedRowCallback(void* self, int op, const char* db, const char* table, long long rowid) {
    if (op != SQLITE_INSERT) return;
    auto* server = static_cast<EmbeddedServer*>(self);
    if (!server->m_session) return;
    // Asked once a table: the column the rowid stands for, and whether it counts by itself
    // (a table's IDENTITY column is its INTEGER PRIMARY KEY AUTOINCREMENT). No statement is
    // prepared here: the schema is read as the connection holds it.
    QVarLengthArray<char, 128> key;
    key.append(db, qsizetype(qstrlen(db)));
    key.append('\x1f');
    key.append(table, qsizetype(qstrlen(table)));
    auto it = server->m_identityTables.constFind(QByteArray::fromRawData(key.constData(), key.size()));
    if (it == server->m_identityTables.cend()) {
        int autoIncrement = 0;
        const bool counts = sqlite3_table_column_metadata(server->m_db, db, table, "rowid", nullptr, nullptr, nullptr, nullptr, &autoIncrement) ==
                                SQLITE_OK &&
                            autoIncrement;
        it = server->m_identityTables.insert(QByteArray(key.constData(), key.size()), counts);
    }
    if (!*it) return;
    tsql::Session* s = server->m_session;
    s->hasScopeIdentity = s->hasLastIdentity = true;
    s->scopeIdentity = s->lastIdentity = rowid;
}

void EmbeddedServer::rowFiresCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const auto it = self->m_triggers.constFind(sqlite3_value_int(argv[0]));
    const bool fires = it != self->m_triggers.cend() && (*it)->armed && !(*it)->holding && !self->m_firingNone;
    sqlite3_result_int(ctx, fires ? 1 : 0);
}

void EmbeddedServer::rowHoldCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const auto it = self->m_triggers.constFind(sqlite3_value_int(argv[0]));
    if (it != self->m_triggers.cend()) (*it)->holding = sqlite3_value_int(argv[1]) != 0;
    sqlite3_result_null(ctx);
}

// SQLite hands the connection the values of each row it is about to write (its pre-update
// hook, which the system's library is built with); declared here for a header that leaves it
// out unless asked.
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
extern "C" {
void* sqlite3_preupdate_hook(sqlite3* db, void (*xPreUpdate)(void*, sqlite3*, int, const char*, const char*, sqlite3_int64, sqlite3_int64), void*);
int sqlite3_preupdate_old(sqlite3*, int, sqlite3_value**);
int sqlite3_preupdate_new(sqlite3*, int, sqlite3_value**);
}
#endif

EmbeddedServer::Trigger::~Trigger() {
    for (auto& steps : rowSteps)
        for (RowStep& step : steps) {
            sqlite3_finalize(std::exchange(step.st, nullptr));
            sqlite3_finalize(std::exchange(step.insertSt, nullptr));
        }
}

void EmbeddedServer::watchRowsWritten() { sqlite3_preupdate_hook(m_db, &EmbeddedServer::rowWrittenCallback, this); }

// Called by SQLite before each row a statement writes: a row of a table whose armed trigger
// runs its row statements itself is kept with the values they read. Any other row (and the
// row statements' own writes) costs the look at the armed triggers.
void EmbeddedServer::rowWrittenCallback(void* self, sqlite3* db, int op, const char* dbName, const char* table, long long, long long) {
    auto* server = static_cast<EmbeddedServer*>(self);
    if (server->m_hooksArmed.empty() || server->m_runningRowSteps) return;
    const int action = op == SQLITE_INSERT ? 0 : op == SQLITE_UPDATE ? 1 : 2;
    for (Trigger* tr : server->m_hooksArmed) {
        if (!tr->armed || tr->rowSteps[action].empty()) continue;
        if (sqlite3_stricmp(table, tr->hookTable.constData()) != 0 || sqlite3_stricmp(dbName, tr->hookDb.constData()) != 0) continue;
        server->m_rowsWritten.push_back(RowWritten{tr, action, size_t(server->m_rowValues.size())});
        QByteArray& out = server->m_rowValues;
        for (const auto& [isNew, column] : tr->rowValues[action]) {
            sqlite3_value* value = nullptr;
            if ((isNew ? sqlite3_preupdate_new : sqlite3_preupdate_old)(db, column, &value) != SQLITE_OK) value = nullptr;
            const int type = value ? sqlite3_value_type(value) : SQLITE_NULL;
            out.append(char(type));
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_value_int64(value);
                out.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_FLOAT) {
                const double v = sqlite3_value_double(value);
                out.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                const void* bytes = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
                const int n = sqlite3_value_bytes(value);
                out.append(reinterpret_cast<const char*>(&n), sizeof n);
                out.append(static_cast<const char*>(bytes), n);
            }
        }
    }
}

void EmbeddedServer::forgetRowsWritten(size_t from) {
    if (m_rowsWritten.size() <= from) return;
    m_rowValues.truncate(qsizetype(m_rowsWritten[from].at));
    m_rowsWritten.resize(from);
}

void EmbeddedServer::runRowSteps(size_t from) {
    if (m_rowsWritten.size() <= from) return;
    const QScopedValueRollback running(m_runningRowSteps, true);
    // The statement's last row stays the connection's last inserted one, as when SQLite's own
    // triggers write.
    const sqlite3_int64 lastRow = sqlite3_last_insert_rowid(m_db);
    struct KeepLastRow {
        sqlite3* db;
        sqlite3_int64 row;
        ~KeepLastRow() { sqlite3_set_last_insert_rowid(db, row); }
    } keepLastRow{m_db, lastRow};
    // The statement's rows are written and its rules not: nothing of the transaction stays,
    // as when a trigger fails on the server.
    const auto failed = [&](sqlite3_stmt* st) {
        const QString message = serverMessage(QString::fromUtf8(sqlite3_errmsg(m_db)));
        const int code = sqlite3_extended_errcode(m_db);
        if (st) sqlite3_reset(st);
        if (m_tranLevel > 0) {
            try {
                tranRollback();
            } catch (const DbError&) {
            }
        }
        throw DbError(message, code);
    };
    const auto prepared = [&](::sqlite3_stmt*& st, const QString& sql) {
        if (st) return st;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(std::exchange(st, nullptr));
            failed(nullptr);
        }
        return st;
    };
    std::vector<sqlite3_value*> answered;
    struct FreeAnswered {
        std::vector<sqlite3_value*>& values;
        ~FreeAnswered() {
            for (sqlite3_value* v : values) sqlite3_value_free(v);
        }
    } freeAnswered{answered};
    for (size_t k = from; k < m_rowsWritten.size(); ++k) {
        const RowWritten& row = m_rowsWritten[k];
        for (Trigger::RowStep& step : row.trigger->rowSteps[row.action]) {
            sqlite3_stmt* st = prepared(step.st, step.sql);
            // Each of the row's values in turn is the next parameter (the texts are read where
            // they are kept, which no row statement moves).
            const int count = sqlite3_bind_parameter_count(st);
            const char* at = m_rowValues.constData() + row.at;
            for (int p = 1; p <= count && size_t(p) <= row.trigger->rowValues[row.action].size(); ++p) {
                const int type = *at++;
                if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                    if (type == SQLITE_INTEGER) {
                        sqlite3_int64 v;
                        std::memcpy(&v, at, sizeof v);
                        sqlite3_bind_int64(st, p, v);
                    } else {
                        double v;
                        std::memcpy(&v, at, sizeof v);
                        sqlite3_bind_double(st, p, v);
                    }
                    at += 8;
                } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                    int n;
                    std::memcpy(&n, at, sizeof n);
                    at += sizeof n;
                    if (type == SQLITE_TEXT) sqlite3_bind_text(st, p, at, n, SQLITE_STATIC);
                    else sqlite3_bind_blob(st, p, at, n, SQLITE_STATIC);
                    at += n;
                } else {
                    sqlite3_bind_null(st, p);
                }
            }
            int rc;
            if (step.insertSql.isEmpty()) {
                while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                }
                if (rc != SQLITE_DONE) failed(st);
                sqlite3_reset(st);
                continue;
            }
            // An INSERT whose SELECT reads the table it writes: the SELECT's rows, all of them
            // before the first is written (as SQLite runs the INSERT whole), then each written.
            const int columns = sqlite3_column_count(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c) answered.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
            if (rc != SQLITE_DONE) failed(st);
            sqlite3_reset(st);
            if (answered.empty()) continue;
            sqlite3_stmt* insert = prepared(step.insertSt, step.insertSql);
            for (size_t r = 0; r + size_t(columns) <= answered.size(); r += size_t(columns)) {
                for (int c = 0; c < columns; ++c) sqlite3_bind_value(insert, c + 1, answered[r + size_t(c)]);
                rc = sqlite3_step(insert);
                if (rc != SQLITE_DONE) failed(insert);
                sqlite3_reset(insert);
            }
            for (sqlite3_value* v : answered) sqlite3_value_free(v);
            answered.clear();
        }
    }
}

namespace {

// A row statement of SQLite's trigger with each NEW."column" and OLD."column" written as the
// parameter of the row's value it reads (?k: the k-th of `values`, added as first met); false
// when one names no column of `columns`.
bool parameterized(QString& text, const QStringList& columns, std::vector<std::pair<bool, int>>& values) {
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size();) {
        const QChar c = text[k];
        if (c == u'\'') {  // a string, its quotes doubled inside
            qsizetype end = k + 1;
            while (end < text.size() && !(text[end] == u'\'' && !(end + 1 < text.size() && text[end + 1] == u'\''))) end += text[end] == u'\'' ? 2 : 1;
            out += QStringView(text).mid(k, end + 1 - k);
            k = end + 1;
            continue;
        }
        const bool atSide = (QStringView(text).mid(k).startsWith(QLatin1String("NEW.\"")) || QStringView(text).mid(k).startsWith(QLatin1String("OLD.\""))) &&
                            (k == 0 || !(text[k - 1].isLetterOrNumber() || text[k - 1] == u'_' || text[k - 1] == u'.' || text[k - 1] == u'"'));
        if (c == u'"' || atSide) {  // a name in quotes, doubled inside
            const qsizetype open = atSide ? k + 4 : k;
            QString name;
            qsizetype end = open + 1;
            for (; end < text.size(); ++end) {
                if (text[end] == u'"') {
                    if (end + 1 < text.size() && text[end + 1] == u'"') {
                        name += u'"';
                        ++end;
                        continue;
                    }
                    break;
                }
                name += text[end];
            }
            if (!atSide) {
                out += QStringView(text).mid(k, end + 1 - k);
                k = end + 1;
                continue;
            }
            const bool isNew = text[k] == u'N';
            const int column = int(columns.indexOf(name, 0));
            int found = column;
            if (found < 0)
                for (int n = 0; n < columns.size() && found < 0; ++n)
                    if (columns[n].compare(name, Qt::CaseInsensitive) == 0) found = n;
            if (found < 0) return false;
            const auto slot = std::find(values.begin(), values.end(), std::make_pair(isNew, found));
            const qsizetype index = slot - values.begin();
            if (slot == values.end()) values.emplace_back(isNew, found);
            out += u'?' + QString::number(index + 1);
            k = end + 1;
            continue;
        }
        out += c;
        ++k;
    }
    text = out;
    return true;
}

}  // namespace

bool EmbeddedServer::hookRowSteps(Trigger& tr, const QString& schema, const QString& table, const QStringList steps[3]) {
    // SQLite tells the hook a row's values by the column's place in the table: so for a table
    // with a rowid and no generated column. Any other keeps SQLite's row triggers.
    const QByteArray db = schema.toUtf8(), name = table.toUtf8();
    if (sqlite3_table_column_metadata(m_db, db.constData(), name.constData(), "rowid", nullptr, nullptr, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    QStringList columns;
    {
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("PRAGMA %1.table_xinfo(%2)").arg(quotedName(schema), quoteLiteral(table));
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        bool generated = false;
        while (sqlite3_step(st) == SQLITE_ROW) {
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            generated = generated || sqlite3_column_int(st, 6) >= 2;
        }
        sqlite3_finalize(st);
        if (generated || columns.isEmpty()) return false;
    }
    std::vector<Trigger::RowStep> made[3];
    std::vector<std::pair<bool, int>> values[3];
    for (int action = 0; action < 3; ++action) {
        for (QString text : steps[action]) {
            while (text.endsWith(u';')) text.chop(1);
            if (!parameterized(text, columns, values[action])) return false;
            Trigger::RowStep step{text};
            // SQLite runs an INSERT whose SELECT reads the table written through a table of the
            // SELECT's rows it makes and drops at each run: the SELECT runs by itself, and its
            // rows (none, nearly always: a bill's number is there) are written after it.
            static const QRegularExpression insertSelect(
                QStringLiteral("^INSERT INTO ((?:[A-Za-z_][A-Za-z_0-9]*\\.)?(\"[^\"]+\"|[A-Za-z_][A-Za-z_0-9]*)) \\(([^()]*)\\) (SELECT .*)$"),
                QRegularExpression::DotMatchesEverythingOption);
            if (const auto m = insertSelect.match(text); m.hasMatch()) {
                QString target = m.captured(2);
                if (target.startsWith(u'"')) target = target.mid(1, target.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
                const QRegularExpression reads(QStringLiteral("\\b(?:FROM|JOIN) (?:[A-Za-z_][A-Za-z_0-9]*\\.)?\"?%1\"?(?![A-Za-z_0-9])")
                                                   .arg(QRegularExpression::escape(target)),
                                               QRegularExpression::CaseInsensitiveOption);
                if (reads.match(m.captured(4)).hasMatch()) {
                    QStringList places;
                    for (int c = 1; c <= int(m.captured(3).count(u',')) + 1; ++c) places << u'?' + QString::number(c);
                    step.sql = m.captured(4);
                    step.insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m.captured(1), m.captured(3), places.join(QLatin1String(", ")));
                }
            }
            made[action].push_back(std::move(step));
        }
    }
    for (int action = 0; action < 3; ++action) {
        tr.rowSteps[action] = std::move(made[action]);
        tr.rowValues[action] = std::move(values[action]);
    }
    tr.hooked = true;
    tr.hookDb = db;
    tr.hookTable = name;
    return true;
}

QStringList EmbeddedServer::RowStatements(const QString& db, const QString& table) const {
    QStringList statements;
    std::vector<const Trigger*> on;
    for (const auto& tr : m_triggers)
        if (tr->hooked && tr->table.compare(table, Qt::CaseInsensitive) == 0 && (db.isEmpty() || tr->db.compare(db, Qt::CaseInsensitive) == 0))
            on.push_back(tr.get());
    std::sort(on.begin(), on.end(), [](const Trigger* a, const Trigger* b) { return a->id < b->id; });
    for (const Trigger* tr : on)
        for (const auto& steps : tr->rowSteps)
            for (const Trigger::RowStep& step : steps) statements << (step.insertSql.isEmpty() ? step.sql : step.insertSql + " <- " + step.sql);
    return statements;
}

// A body runs row by row with the result it has run once over the statement's rows when each
// of its statements is one of these (anything else, a variable, a condition, a table of its
// own, runs as written, after the statement):
// - an UPDATE of the trigger's own table joined to `inserted` by the table's key, setting
//   columns from the row's own columns and other tables: each row is given what the
//   statement would give it, by itself (a line's kind);
// - a write of another table that touches each of its keys once in a transaction, whatever
//   number of times it runs: an INSERT ... SELECT of a key missing from the table (NOT EXISTS
//   of that key), its other columns constants; an UPDATE that stamps each row it writes with
//   CURRENT_TRANSACTION_ID() and passes over a row that carries the stamp (a bill's change
//   number moved once per transaction).
// No statement reads the trigger's table but the first kind, which reads no table written by
// the others; no table it writes has a trigger of its own (its writes would fire none), nor
// does its own table have another when it writes it. The rows of `inserted` and `deleted` are
// the row's new and old values (an empty table where the action has none).
bool EmbeddedServer::rowForm(Trigger& tr, const Tokens& t, int bodyAt, int e, QStringList steps[3]) {
    Tokens raw;
    std::vector<std::unique_ptr<Node>> nodes;
    if (!parseBody(t, bodyAt, e, raw, nodes)) return false;
    std::vector<std::pair<int, int>> statements;
    std::function<bool(const std::vector<std::unique_ptr<Node>>&)> flatten = [&](const std::vector<std::unique_ptr<Node>>& list) {
        for (const auto& n : list) {
            if (n->kind == Node::Block) {
                if (!flatten(n->kids)) return false;
                continue;
            }
            if (n->kind == Node::Noop && n->b < n->e && raw[size_t(n->b)].isWord("NOCOUNT")) continue;
            if (n->kind != Node::Sql) return false;
            statements.emplace_back(n->b, n->e);
        }
        return true;
    };
    if (!flatten(nodes) || statements.empty()) return false;
    if (std::any_of(raw.begin(), raw.end(), [](const Token& k) { return k.kind == Tok::Variable; })) return false;

    const TableInfo info = tableInfo(tr.db, tr.table);  // a copy: other tables are looked up below
    const QString ownKey = (tr.db + '.' + tr.table).toLower();
    // The database a table named by `parts` lives in, as this server names it; empty when
    // there is no such table.
    const auto schemaOf = [&](const QStringList& parts) -> QString {
        QString named = tr.db;
        if (parts.size() >= 3 && !parts[parts.size() - 3].isEmpty()) named = parts[parts.size() - 3];
        for (const QString& candidate : databaseNames())
            if (candidate.compare(named, Qt::CaseInsensitive) == 0 && tableInfo(candidate, parts.last()).exists && !isTemporaryView(candidate, parts.last()))
                return candidate;
        return {};
    };
    // A table's key of one column; empty when it has none or more.
    const auto keyOf = [&](const QString& schema, const QString& table) -> QString {
        sqlite3_stmt* st = nullptr;
        QStringList keys;
        const QString sql = QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, quotedName(table));
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                if (sqlite3_column_int(st, 5) > 0) keys << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        return keys.size() == 1 ? keys.first() : QString();
    };
    // A row trigger's statement names the table it writes without its database: the name must
    // reach that table first among the connection's databases.
    const auto reachedUnqualified = [&](const QString& schema, const QString& table) {
        sqlite3_stmt* list = nullptr;
        QStringList order;
        if (sqlite3_prepare_v2(m_db, "PRAGMA database_list", -1, &list, nullptr) == SQLITE_OK)
            while (sqlite3_step(list) == SQLITE_ROW) order << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
        sqlite3_finalize(list);
        for (const QString& candidate : order) {
            sqlite3_stmt* st = nullptr;
            bool holds = false;
            const QString sql = QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE name = ? COLLATE NOCASE").arg(quotedName(candidate));
            if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
                const QByteArray n = table.toUtf8();
                sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
                holds = sqlite3_step(st) == SQLITE_ROW;
            }
            sqlite3_finalize(st);
            if (holds) return candidate.compare(schema, Qt::CaseInsensitive) == 0;
        }
        return false;
    };
    const std::vector<bool> places = tablePlaces(raw);
    const auto isSide = [&](int k) {
        return raw[size_t(k)].kind == Tok::Ident && (raw[size_t(k)].upper == "INSERTED" || raw[size_t(k)].upper == "DELETED") && places[size_t(k)];
    };
    // `( SELECT c FROM inserted UNION SELECT c FROM deleted )` (either order), or one of the
    // two alone, at the parenthesis k: its length in tokens and the column c; 0 when none.
    const auto keysetAt = [&](int k, int end, QString& column, bool& hasNew, bool& hasOld) {
        const auto sideWord = [&](int j) { return raw[size_t(j)].isWord("INSERTED") ? 1 : raw[size_t(j)].isWord("DELETED") ? 2 : 0; };
        if (!(raw[size_t(k)].kind == Tok::LParen && k + 5 < end && raw[size_t(k + 1)].isWord("SELECT") && raw[size_t(k + 2)].kind == Tok::Ident &&
              raw[size_t(k + 3)].isWord("FROM") && sideWord(k + 4)))
            return 0;
        column = raw[size_t(k + 2)].text;
        const int first = sideWord(k + 4);
        hasNew = first == 1;
        hasOld = first == 2;
        if (raw[size_t(k + 5)].kind == Tok::RParen) return 6;
        if (!(k + 9 < end && raw[size_t(k + 5)].isWord("UNION") && raw[size_t(k + 6)].isWord("SELECT") && sameName(raw[size_t(k + 7)], column) &&
              raw[size_t(k + 8)].isWord("FROM") && sideWord(k + 9) == 3 - first && k + 10 < end && raw[size_t(k + 10)].kind == Tok::RParen))
            return 0;
        hasNew = hasOld = true;
        return 11;
    };
    const auto namesSide = [&](int b, int end) {
        for (int k = b; k < end; ++k)
            if (raw[size_t(k)].kind == Tok::Ident && (raw[size_t(k)].upper == "INSERTED" || raw[size_t(k)].upper == "DELETED")) return true;
        return false;
    };
    const Tokens stamp = piece(QStringLiteral("CURRENT_TRANSACTION_ID ( )"));

    struct Statement {
        int b = 0, e = 0;
        bool own = false;      // the own table's rows, by key
        QString writes;        // "db.table" of another table
        QString schema, table, key;
        int setAt = 0, setEnd = 0, whereAt = -1;  // the own rows' SET list and WHERE
        QString alias, sideAlias;
        int distinctAt = -1;  // a DISTINCT of one row once its keys are the row's
    };
    std::vector<Statement> plan;
    for (const auto& [b, end] : statements) {
        Statement st;
        st.b = b;
        st.e = end;
        QStringList parts;
        if (raw[size_t(b)].isWord("UPDATE") && b + 2 < end && raw[size_t(b + 1)].isName() && raw[size_t(b + 2)].isWord("SET")) {
            const int from = topLevelWord(raw, b + 3, end, "FROM");
            if (from < end) {
                // UPDATE a SET ... FROM <own table> a JOIN inserted i ON i.key = a.key [WHERE ...]
                int i = namePartsAt(raw, from + 1, end, parts);
                if (parts.isEmpty() || parts.last().compare(tr.table, Qt::CaseInsensitive) != 0 || schemaOf(parts).toLower() + '.' + tr.table.toLower() != ownKey)
                    return false;
                QString alias = parts.last();
                if (i < end && raw[size_t(i)].isWord("AS")) ++i;
                if (i < end && raw[size_t(i)].isName() && !endsTablePlace(raw[size_t(i)])) alias = raw[size_t(i++)].text;
                if (!sameName(raw[size_t(b + 1)], alias)) return false;
                if (i < end && raw[size_t(i)].isWord("INNER")) ++i;
                if (!(i + 1 < end && raw[size_t(i)].isWord("JOIN") && raw[size_t(i + 1)].isWord("INSERTED"))) return false;
                i += 2;
                QString side = QStringLiteral("inserted");
                if (i < end && raw[size_t(i)].isWord("AS")) ++i;
                if (i < end && raw[size_t(i)].isName() && !endsTablePlace(raw[size_t(i)])) side = raw[size_t(i++)].text;
                const QString key = keyOf(tr.db, tr.table);
                if (key.isEmpty() || !(i + 8 <= end && raw[size_t(i)].isWord("ON"))) return false;
                const auto keyOfSide = [&](int k, const QString& name) {
                    return sameName(raw[size_t(k)], name) && raw[size_t(k + 1)].kind == Tok::Dot && sameName(raw[size_t(k + 2)], key);
                };
                if (!(raw[size_t(i + 4)].isOp("=") && ((keyOfSide(i + 1, side) && keyOfSide(i + 5, alias)) || (keyOfSide(i + 1, alias) && keyOfSide(i + 5, side)))))
                    return false;
                i += 8;
                if (i < end && !raw[size_t(i)].isWord("WHERE")) return false;
                st.own = true;
                st.key = key;
                st.alias = alias;
                st.sideAlias = side;
                st.setAt = b + 3;
                st.setEnd = from;
                st.whereAt = i < end ? i + 1 : -1;
                // Only the row's own columns and other tables; the key stays.
                for (int k = st.setAt; k < end; ++k) {
                    if (k == from) k = st.whereAt < 0 ? end : st.whereAt;
                    if (k >= end) break;
                    const Token& tok = raw[size_t(k)];
                    if (tok.kind == Tok::Ident && (tok.upper == "INSERTED" || tok.upper == "DELETED")) return false;
                    if (sameName(tok, side) && raw[size_t(k + 1)].kind == Tok::Dot) return false;
                    if ((tok.isWord("FROM") || tok.isWord("JOIN")) && k + 1 < end) {
                        QStringList read;
                        namePartsAt(raw, k + 1, end, read);
                        if (!read.isEmpty() && read.last().compare(tr.table, Qt::CaseInsensitive) == 0) return false;
                    }
                }
                for (const auto& [ib, ie] : commaSplit(raw, st.setAt, st.setEnd)) {
                    int c = ib;
                    if (c + 2 < ie && raw[size_t(c + 1)].kind == Tok::Dot) c += 2;
                    if (sameName(raw[size_t(c)], key)) return false;
                }
                plan.push_back(st);
                continue;
            }
            // UPDATE <table> SET ..., Stamp = CURRENT_TRANSACTION_ID() WHERE ... AND (Stamp IS NULL OR Stamp <> CURRENT_TRANSACTION_ID())
            namePartsAt(raw, b + 1, b + 2, parts);
            st.schema = schemaOf(parts);
            st.table = parts.last();
            const int where = topLevelWord(raw, b + 3, end, "WHERE");
            if (st.schema.isEmpty() || where >= end || namesSide(b + 3, where)) return false;
            QStringList stamped;
            for (const auto& [ib, ie] : commaSplit(raw, b + 3, where))
                if (ie - ib == 2 + int(stamp.size()) && raw[size_t(ib)].isName() && raw[size_t(ib + 1)].isOp("=") && readsAs(raw, ib + 2, ie, stamp))
                    stamped << raw[size_t(ib)].text;
            bool guarded = false;
            for (const auto& [cb, ce] : conjuncts(raw, where + 1, end))
                for (const QString& column : stamped) {
                    const Tokens a = piece(QStringLiteral("( %1 IS NULL OR %1 <> CURRENT_TRANSACTION_ID ( ) )").arg(column));
                    const Tokens z = piece(QStringLiteral("( %1 <> CURRENT_TRANSACTION_ID ( ) OR %1 IS NULL )").arg(column));
                    if (readsAs(raw, cb, ce, a) || readsAs(raw, cb, ce, z)) guarded = true;
                }
            if (!guarded) return false;
        } else if (raw[size_t(b)].isWord("INSERT")) {
            // INSERT INTO <table> (..., key, ...) SELECT [DISTINCT] ..., k, ... FROM ... WHERE ... AND NOT EXISTS (SELECT 1 FROM <table> v WHERE v.key = k)
            int i = b + 1;
            if (i < end && raw[size_t(i)].isWord("INTO")) ++i;
            i = namePartsAt(raw, i, end, parts);
            if (parts.isEmpty() || i >= end || raw[size_t(i)].kind != Tok::LParen) return false;
            st.schema = schemaOf(parts);
            st.table = parts.last();
            const QString key = st.schema.isEmpty() ? QString() : keyOf(st.schema, st.table);
            const int close = closingParen(raw, i, end);
            if (key.isEmpty() || close + 1 >= end || !raw[size_t(close + 1)].isWord("SELECT")) return false;
            int keyAt = -1, at = 0;
            for (const auto& [cb, ce] : commaSplit(raw, i + 1, close)) {
                if (ce - cb == 1 && sameName(raw[size_t(cb)], key)) keyAt = at;
                ++at;
            }
            int items = close + 2;
            if (items < end && raw[size_t(items)].isWord("DISTINCT")) ++items;
            const int from = topLevelWord(raw, items, end, "FROM");
            const int where = topLevelWord(raw, items, end, "WHERE");
            {
                QString column;
                bool hasNew = false, hasOld = false;
                const int keys = from + 1 < end ? keysetAt(from + 1, end, column, hasNew, hasOld) : 0;
                if (items == close + 3 && keys > 0 && where == from + 2 + keys && raw[size_t(from + 1 + keys)].isName()) st.distinctAt = close + 2;
            }
            if (keyAt < 0 || from >= end || where >= end) return false;
            for (const char* word : {"UNION", "EXCEPT", "INTERSECT", "GROUP", "ORDER", "HAVING", "TOP"})
                if (topLevelWord(raw, items, end, word) < end) return false;
            const auto selected = commaSplit(raw, items, from);
            if (int(selected.size()) != at) return false;
            at = 0;
            for (const auto& [cb, ce] : selected) {
                const bool constant = ce - cb == 1 && (raw[size_t(cb)].kind == Tok::Number || raw[size_t(cb)].kind == Tok::String || raw[size_t(cb)].isWord("NULL"));
                if (at++ != keyAt && !constant) return false;
            }
            const auto [kb, ke] = selected[size_t(keyAt)];
            bool missing = false;
            for (const auto& [cb, ce] : conjuncts(raw, where + 1, end)) {
                if (!(ce - cb > 8 && raw[size_t(cb)].isWord("NOT") && raw[size_t(cb + 1)].isWord("EXISTS") && raw[size_t(cb + 2)].kind == Tok::LParen &&
                      closingParen(raw, cb + 2, ce) == ce - 1 && raw[size_t(cb + 3)].isWord("SELECT") && raw[size_t(cb + 5)].isWord("FROM")))
                    continue;
                QStringList read;
                int k = namePartsAt(raw, cb + 6, ce, read);
                if (read.isEmpty() || schemaOf(read) != st.schema || read.last().compare(st.table, Qt::CaseInsensitive) != 0) continue;
                QString alias = read.last();
                if (k < ce && raw[size_t(k)].isWord("AS")) ++k;
                if (k < ce && raw[size_t(k)].isName() && !endsTablePlace(raw[size_t(k)])) alias = raw[size_t(k++)].text;
                if (k < ce && raw[size_t(k)].isWord("WITH") && raw[size_t(k + 1)].kind == Tok::LParen) k = closingParen(raw, k + 1, ce) + 1;
                if (!(k + 4 < ce && raw[size_t(k)].isWord("WHERE") && sameName(raw[size_t(k + 1)], alias) && raw[size_t(k + 2)].kind == Tok::Dot &&
                      sameName(raw[size_t(k + 3)], key) && raw[size_t(k + 4)].isOp("=")))
                    continue;
                Tokens keyExpr(raw.begin() + kb, raw.begin() + ke);
                if (readsAs(raw, k + 5, ce - 1, keyExpr)) missing = true;
            }
            if (!missing) return false;
        } else {
            return false;
        }
        st.writes = (st.schema + '.' + st.table).toLower();
        if (st.writes == ownKey) return false;
        plan.push_back(st);
    }

    // Who writes what: no trigger of its own on a table written here, and none beside this
    // one on its own table when the body writes it.
    tr.writes.clear();
    bool writesOwn = false;
    for (const Statement& st : plan) {
        if (st.own) {
            writesOwn = true;
            continue;
        }
        if (!reachedUnqualified(st.schema, st.table)) return false;
        if (m_triggersOn.contains(st.writes)) return false;
        // Rows written there would give an identity value in the statement's own scope, or
        // run steps of SQLite's own for the table (a stepped identity, a computed column).
        if (!tableInfo(st.schema, st.table).identity.isEmpty()) return false;
        {
            sqlite3_stmt* own = nullptr;
            bool hasTriggers = true;
            const QString sql = QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE").arg(st.schema);
            if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &own, nullptr) == SQLITE_OK) {
                const QByteArray n = st.table.toUtf8();
                sqlite3_bind_text(own, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
                hasTriggers = sqlite3_step(own) == SQLITE_ROW;
            }
            sqlite3_finalize(own);
            if (hasTriggers) return false;
        }
        if (!tr.writes.contains(st.writes)) tr.writes << st.writes;
    }
    if (writesOwn) {
        if (!reachedUnqualified(tr.db, tr.table)) return false;
        const auto others = m_triggersOn.value(ownKey);
        if (std::any_of(others.begin(), others.end(), [&](int id) { return id != tr.id; })) return false;
        tr.writes << ownKey;
    }

    // Each statement for each action, its `inserted` and `deleted` the row's values.
    static const QRegularExpression head(QStringLiteral("^(UPDATE|INSERT INTO) (?:([A-Za-z_][A-Za-z_0-9]*)\\.)?(\"[^\"]+\"|[A-Za-z_][A-Za-z_0-9]*) "));
    static const QRegularExpression reads(QStringLiteral("\\b(?:FROM|JOIN) (?:[A-Za-z_][A-Za-z_0-9]*\\.)?\"?([A-Za-z_0-9#@]+)\"?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const bool actions[3] = {tr.onInsert, tr.onUpdate, tr.onDelete};
    for (int action = 0; action < 3; ++action) {
        if (!actions[action]) continue;
        for (const Statement& st : plan) {
            if (st.own && action == 2) continue;  // a deleted row has no row to give
            // A keyed write runs for the new row's keys and for the old row's apart: it touches
            // each key once, whatever number of times it runs.
            std::vector<int> sides{action == 2 ? 2 : 1};
            if (!st.own && action == 1) sides.push_back(2);
            for (const int side : sides) {
                const bool renderNew = st.own ? true : side == 1, renderOld = st.own ? action != 0 : side == 2;
                QHash<QString, QString> types;
                QHash<QString, QString> values;  // variable -> NEW."col" / OLD."col"
                const auto valueOf = [&](bool isNew, int column) {
                    const QString var = QStringLiteral("@tsql_row_%1%2_").arg(isNew ? 'n' : 'o').arg(column);
                    types.insert(var, info.types.value(info.columns[column].toLower()));
                    values.insert(var, (isNew ? QStringLiteral("NEW.") : QStringLiteral("OLD.")) + quotedName(info.columns[column]));
                    return var;
                };
                QString text;
                Tokens row;
                if (st.own) {
                    const int keyColumn = int(info.columns.indexOf(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(st.key)),
                                                                                  QRegularExpression::CaseInsensitiveOption)));
                    if (keyColumn < 0) return false;
                    const auto copy = [&](int from, int to) {
                        for (int k = from; k < to; ++k) {
                            Token tok = raw[size_t(k)];
                            if (sameName(tok, st.alias) && raw[size_t(k + 1)].kind == Tok::Dot && !(k > 0 && raw[size_t(k - 1)].kind == Tok::Dot)) {
                                tok.kind = Tok::Ident;
                                tok.text = tr.table;
                                tok.upper = tr.table.toUpper();
                            }
                            row.push_back(tok);
                        }
                    };
                    for (const Token& tok : piece(QStringLiteral("UPDATE [%1] SET").arg(tr.table))) row.push_back(tok);
                    copy(st.setAt, st.setEnd);
                    for (const Token& tok : piece(QStringLiteral("WHERE [%1].[%2] = %3").arg(tr.table, st.key, valueOf(true, keyColumn)))) row.push_back(tok);
                    if (st.whereAt >= 0) {
                        for (const Token& tok : piece(QStringLiteral("AND ("))) row.push_back(tok);
                        copy(st.whereAt, st.e);
                        row.push_back(piece(QStringLiteral(")")).front());
                    }
                } else {
                    QSet<QString> named;
                    for (int k = st.b; k < st.e; ++k)
                        if (raw[size_t(k)].isName()) named.insert(raw[size_t(k)].text.toLower());
                    for (int k = st.b; k < st.e; ++k) {
                        if (k == st.distinctAt) continue;
                        QString column;
                        bool hasNew = false, hasOld = false;
                        const int keys = keysetAt(k, st.e, column, hasNew, hasOld);
                        const int columnAt = keys > 0 ? int(info.columns.indexOf(QRegularExpression(
                                                            QStringLiteral("^%1$").arg(QRegularExpression::escape(column)), QRegularExpression::CaseInsensitiveOption)))
                                                      : -1;
                        if (columnAt >= 0 && ((renderNew && hasNew) || (renderOld && hasOld))) {
                            // The keys of one row: its key itself.
                            const QString value = valueOf(renderNew, columnAt);
                            const bool in = !row.empty() && row.back().isWord("IN") && !(row.size() > 1 && row[row.size() - 2].isWord("NOT"));
                            if (in) {
                                row.pop_back();
                                for (const Token& tok : piece("= " + value)) row.push_back(tok);
                            } else {
                                for (const Token& tok : piece("(SELECT " + value + " AS [" + info.columns[columnAt] + "])")) row.push_back(tok);
                            }
                            k += keys - 1;
                            continue;
                        }
                        if (!isSide(k)) {
                            row.push_back(raw[size_t(k)]);
                            continue;
                        }
                        const bool isNew = raw[size_t(k)].upper == "INSERTED";
                        const bool present = isNew ? renderNew : renderOld;
                        QStringList items;
                        for (int c = 0; c < int(info.columns.size()); ++c) {
                            if (!named.contains(info.columns[c].toLower())) continue;
                            items << (present ? valueOf(isNew, c) : QStringLiteral("NULL")) + " AS [" + info.columns[c] + ']';
                        }
                        if (items.isEmpty()) items << (present ? valueOf(isNew, 0) : QStringLiteral("NULL")) + " AS [" + info.columns[0] + ']';
                        const Token& next = raw[size_t(k + 1)];
                        const bool aliased = next.isWord("AS") || (next.isName() && !endsTablePlace(next));
                        const QString derived = "(SELECT " + items.join(", ") + (present ? QString() : QStringLiteral(" WHERE 1 = 0")) + ')' +
                                                (aliased ? QString() : " AS " + raw[size_t(k)].text);
                        for (const Token& tok : piece(derived)) row.push_back(tok);
                    }
                }
                row.push_back(Token{});
                const std::optional<QString> translated = translatedForRow(row, this, tr.db, types, values);
                if (!translated) return false;
                text = *translated;
                const auto m = head.match(text);
                const QString schema = st.own ? tr.db : st.schema;
                if (!m.hasMatch() || (m.hasCaptured(2) && m.captured(2).compare(schema, Qt::CaseInsensitive) != 0)) return false;
                text = m.captured(1) + ' ' + m.captured(3) + ' ' + text.mid(m.capturedEnd());
                if (text.contains(u'@') || text.contains(u'?') || text.contains(QLatin1String("tsql_udf(")) || text.contains(QLatin1String("tsql_var(")) ||
                    text.contains(QLatin1String("tsql_setvar(")))
                    return false;
                // What each statement reads: the own table's rows only by the first kind, as its
                // target; the tables the others write never by the first kind.
                for (auto it = reads.globalMatch(text); it.hasNext();) {
                    const QString read = it.next().captured(1);
                    if (read.compare(tr.table, Qt::CaseInsensitive) == 0) return false;
                    if (st.own)
                        for (const QString& written : std::as_const(tr.writes))
                            if (written.section('.', 1) == read.toLower() && written != ownKey) return false;
                }
                steps[action] << text + ';';
            }
        }
    }
    return true;
}

namespace {

// The IF without an ELSE that ends a trigger's body [bodyAt, e) of `t`: the index of its IF;
// -1 when the body ends otherwise. `rowsBefore`: a statement other than SET NOCOUNT comes
// before it.
int endingIfAt(const Tokens& t, int bodyAt, int e, bool& rowsBefore) {
    Tokens raw;
    std::vector<std::unique_ptr<Node>> nodes;
    if (!parseBody(t, bodyAt, e, raw, nodes)) return -1;
    if (nodes.empty() || nodes.back()->kind != Node::If || nodes.back()->kids.size() != 1) return -1;
    const int ifAt = nodes.back()->b - 1;
    if (ifAt < 0 || !raw[size_t(ifAt)].isWord("IF")) return -1;
    rowsBefore = false;
    for (size_t k = 0; k + 1 < nodes.size(); ++k) {
        const Node& n = *nodes[k];
        if (!(n.kind == Node::Noop && n.b < n.e && raw[size_t(n.b)].isWord("NOCOUNT"))) rowsBefore = true;
    }
    return bodyAt + ifAt;
}

bool isSideWord(const Token& k) { return k.kind == Tok::Ident && (k.upper == "INSERTED" || k.upper == "DELETED"); }

}  // namespace

// Each read of `inserted` or `deleted` in the IF is a FROM of one of them alone, or of
// (SELECT <columns> FROM inserted UNION [ALL] SELECT <the same columns> FROM deleted), with its
// alias and nothing joined, and a WHERE of conditions joined by AND. A row that fails one of
// the conditions every read sets (G) reaches no read's rows: each read gives the same rows
// from the G rows alone. The IF's own read is EXISTS (SELECT <constant> ... WHERE ...), with
// nothing after the WHERE: no G row, no row of it, and the IF does nothing. G is worked out for
// each row as it is written, not after the statement: it reads no table the statement writes,
// nor one the row statements before the IF write, and no other trigger of the table runs
// between the two.
bool EmbeddedServer::guardedForm(Trigger& tr, const Tokens& t, int tailAt, int e, QString guards[2]) {
    Tokens raw(t.begin() + tailAt, t.begin() + e);
    raw.push_back(Token{});
    const int end = int(raw.size()) - 1;
    std::vector<std::unique_ptr<Node>> nodes;
    try {
        nodes = parseStatements(raw, 0, end);
    } catch (const DbError&) {
        return false;
    }
    if (nodes.size() != 1 || nodes[0]->kind != Node::If || nodes[0]->kids.size() != 1) return false;
    const Node& ifNode = *nodes[0];
    const QString ownKey = (tr.db + '.' + tr.table).toLower();
    const auto others = m_triggersOn.value(ownKey);
    if (std::any_of(others.begin(), others.end(), [&](int id) { return id != tr.id; })) return false;
    if (std::any_of(raw.begin(), raw.end(), [](const Token& k) { return k.kind == Tok::Variable && k.text.startsWith(QLatin1String("@@")); }))
        return false;
    const TableInfo info = tableInfo(tr.db, tr.table);

    // The statements' and conditions' ranges: a read's WHERE ends with the innermost one.
    std::vector<std::pair<int, int>> ranges;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (n.kind != Node::Block) ranges.emplace_back(n.b, n.e);
        for (const auto& kid : n.kids) walk(*kid);
    };
    walk(ifNode);

    struct Read {
        int from = 0, whereEnd = 0;
        QString alias;
        QStringList columns;
        std::vector<std::pair<int, int>> conditions;
        std::vector<QStringList> written;  // each condition's words, the alias as one mark
    };
    std::vector<Read> readsOfSides;
    std::vector<bool> covered(raw.size(), false);
    int sides = 0;
    const auto sideOf = [&](int k) { return raw[size_t(k)].upper == "INSERTED" ? 1 : 2; };
    for (int k = 0; k < end; ++k) {
        if (!raw[size_t(k)].isWord("FROM")) continue;
        Read read;
        read.from = k;
        int j = k + 1, inner = k;  // the derived table's own FROMs are passed over
        if (j < end && isSideWord(raw[size_t(j)])) {
            covered[size_t(j)] = true;
            sides |= sideOf(j);
            read.alias = raw[size_t(j)].text;
            read.columns = info.columns;
            ++j;
        } else if (j + 1 < end && raw[size_t(j)].kind == Tok::LParen && raw[size_t(j + 1)].isWord("SELECT")) {
            const int close = closingParen(raw, j, end);
            if (close >= end) return false;
            const int firstFrom = topLevelWord(raw, j + 2, close, "FROM");
            if (!(firstFrom + 1 < close && isSideWord(raw[size_t(firstFrom + 1)]))) continue;  // a table of its own
            const int unionAt = firstFrom + 2;
            int second = unionAt + 1;
            if (second < close && raw[size_t(second)].isWord("ALL")) ++second;
            if (!(unionAt < close && raw[size_t(unionAt)].isWord("UNION") && second < close && raw[size_t(second)].isWord("SELECT"))) return false;
            const int secondFrom = topLevelWord(raw, second + 1, close, "FROM");
            if (!(secondFrom + 2 == close && isSideWord(raw[size_t(secondFrom + 1)]))) return false;
            const auto first = commaSplit(raw, j + 2, firstFrom), other = commaSplit(raw, second + 1, secondFrom);
            if (first.size() != other.size()) return false;
            for (size_t c = 0; c < first.size(); ++c) {
                const auto [fb, fe] = first[c];
                const auto [ob, oe] = other[c];
                if (fe - fb != 1 || oe - ob != 1 || !raw[size_t(fb)].isName() || !sameName(raw[size_t(ob)], raw[size_t(fb)].text)) return false;
                if (!info.columns.contains(raw[size_t(fb)].text, Qt::CaseInsensitive)) return false;
                read.columns << raw[size_t(fb)].text;
            }
            for (const int side : {firstFrom + 1, secondFrom + 1}) {
                covered[size_t(side)] = true;
                sides |= sideOf(side);
            }
            j = inner = close + 1;
            if (!(j < end && (raw[size_t(j)].isWord("AS") || (raw[size_t(j)].isName() && !endsTablePlace(raw[size_t(j)]))))) return false;
        } else {
            continue;
        }
        if (j < end && raw[size_t(j)].isWord("AS")) ++j;
        if (j < end && raw[size_t(j)].isName() && !endsTablePlace(raw[size_t(j)])) read.alias = raw[size_t(j++)].text;
        if (!(j < end && raw[size_t(j)].isWord("WHERE"))) return false;
        // The WHERE ends with its parenthesis, a clause after it or its statement.
        int stop = end;
        for (const auto& [rb, re] : ranges)
            if (rb <= k && k < re && re < stop) stop = re;
        int depth = 0, whereEnd = j + 1;
        int start = j + 1;
        for (; whereEnd < stop; ++whereEnd) {
            const Token& tok = raw[size_t(whereEnd)];
            if (tok.kind == Tok::LParen) ++depth;
            else if (tok.kind == Tok::RParen && --depth < 0) break;
            else if (depth > 0) continue;
            else if (tok.isWord("GROUP") || tok.isWord("ORDER") || tok.isWord("HAVING") || tok.isWord("UNION") || tok.isWord("EXCEPT") ||
                     tok.isWord("INTERSECT") || tok.isWord("OPTION"))
                break;
            else if (tok.isWord("OR") || tok.isWord("BETWEEN")) return false;  // an AND there would not join the whole
            else if (tok.isWord("AND")) {
                read.conditions.emplace_back(start, whereEnd);
                start = whereEnd + 1;
            }
        }
        read.conditions.emplace_back(start, whereEnd);
        read.whereEnd = whereEnd;
        for (const auto& [cb, ce] : read.conditions) {
            if (cb >= ce) return false;
            QStringList words;
            for (int c = cb; c < ce; ++c) {
                const Token& tok = raw[size_t(c)];
                if (sameName(tok, read.alias) && raw[size_t(c + 1)].kind == Tok::Dot && !(c > 0 && raw[size_t(c - 1)].kind == Tok::Dot))
                    words << QStringLiteral("\x01");
                else
                    words << QString::number(int(tok.kind == Tok::Quoted ? Tok::Ident : tok.kind)) + ':' +
                                 (tok.isName() ? tok.text.toUpper() : tok.text);
            }
            read.written.push_back(words);
        }
        readsOfSides.push_back(read);
        k = std::max(k, inner - 1);
    }
    for (int k = 0; k < end; ++k)
        if (isSideWord(raw[size_t(k)]) && !(k > 0 && raw[size_t(k - 1)].kind == Tok::Dot) && !covered[size_t(k)]) return false;

    // The IF's own read.
    const int b = ifNode.b;
    if (!(ifNode.e - b > 6 && raw[size_t(b)].isWord("EXISTS") && raw[size_t(b + 1)].kind == Tok::LParen &&
          closingParen(raw, b + 1, end) == ifNode.e - 1 && raw[size_t(b + 2)].isWord("SELECT") &&
          (raw[size_t(b + 3)].kind == Tok::Number || raw[size_t(b + 3)].kind == Tok::String || raw[size_t(b + 3)].isOp("*"))))
        return false;
    const auto guardRead = std::find_if(readsOfSides.begin(), readsOfSides.end(), [&](const Read& r) { return r.from == b + 4; });
    if (guardRead == readsOfSides.end() || guardRead->whereEnd != ifNode.e - 1) return false;

    // G: the IF's conditions that every read sets.
    std::vector<std::pair<int, int>> shared;
    for (size_t c = 0; c < guardRead->conditions.size(); ++c)
        if (std::all_of(readsOfSides.begin(), readsOfSides.end(), [&](const Read& r) {
                return std::find(r.written.begin(), r.written.end(), guardRead->written[c]) != r.written.end();
            }))
            shared.push_back(guardRead->conditions[c]);
    if (shared.empty()) return false;

    // G reads the row only as alias.column; a column named alone may be the row's.
    const std::vector<bool> places = tablePlaces(raw);
    const QString& alias = guardRead->alias;
    for (const auto& [cb, ce] : shared)
        for (int k = cb; k < ce; ++k) {
            const Token& tok = raw[size_t(k)];
            const bool afterDot = k > 0 && raw[size_t(k - 1)].kind == Tok::Dot;
            if (tok.kind == Tok::Variable || isSideWord(tok)) return false;
            if (sameName(tok, alias) && !afterDot) {
                if (!(raw[size_t(k + 1)].kind == Tok::Dot && guardRead->columns.contains(raw[size_t(k + 2)].text, Qt::CaseInsensitive))) return false;
                continue;
            }
            if (tok.isName() && !afterDot && raw[size_t(k + 1)].kind != Tok::LParen && guardRead->columns.contains(tok.text, Qt::CaseInsensitive))
                return false;
            if (places[size_t(k)]) {
                QStringList parts;
                namePartsAt(raw, k, ce, parts);
                if (parts.isEmpty() || parts.last().startsWith(u'#') || parts.last().compare(tr.table, Qt::CaseInsensitive) == 0) return false;
                for (const QString& written : std::as_const(tr.writes))
                    if (written.section('.', 1) == parts.last().toLower()) return false;
            }
        }

    // G as SQLite's condition on the row's NEW or OLD values.
    static const QRegularExpression reads(QStringLiteral("\\b(?:FROM|JOIN) (?:[A-Za-z_][A-Za-z_0-9]*\\.)?\"?([A-Za-z_0-9#@]+)\"?"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (int side = 0; side < 2; ++side) {
        guards[side].clear();
        if (!(sides & (side + 1))) continue;
        QHash<QString, QString> types, values;
        Tokens row = piece(QStringLiteral("SELECT 1 WHERE"));
        for (size_t c = 0; c < shared.size(); ++c) {
            const auto [cb, ce] = shared[c];
            if (c > 0) row.push_back(piece(QStringLiteral("AND")).front());
            row.push_back(piece(QStringLiteral("(")).front());
            for (int k = cb; k < ce; ++k) {
                if (sameName(raw[size_t(k)], alias) && raw[size_t(k + 1)].kind == Tok::Dot && !(k > 0 && raw[size_t(k - 1)].kind == Tok::Dot)) {
                    const int column = int(info.columns.indexOf(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(raw[size_t(k + 2)].text)),
                                                                                  QRegularExpression::CaseInsensitiveOption)));
                    if (column < 0) return false;
                    const QString var = QStringLiteral("@tsql_row_%1%2_").arg(side == 0 ? 'n' : 'o').arg(column);
                    types.insert(var, info.types.value(info.columns[column].toLower()));
                    values.insert(var, (side == 0 ? QStringLiteral("NEW.") : QStringLiteral("OLD.")) + quotedName(info.columns[column]));
                    row.push_back(piece(var).front());
                    k += 2;
                    continue;
                }
                row.push_back(raw[size_t(k)]);
            }
            row.push_back(piece(QStringLiteral(")")).front());
        }
        row.push_back(Token{});
        const std::optional<QString> translated = translatedForRow(row, this, tr.db, types, values);
        if (!translated) return false;
        const QString& text = *translated;
        if (text.contains(u'@') || text.contains(u'?') || text.contains(QLatin1String("tsql_udf(")) || text.contains(QLatin1String("tsql_var(")) ||
            text.contains(QLatin1String("tsql_setvar(")))
            return false;
        for (auto it = reads.globalMatch(text); it.hasNext();) {
            const QString read = it.next().captured(1).toLower();
            if (read == tr.table.toLower()) return false;
            for (const QString& written : std::as_const(tr.writes))
                if (written.section('.', 1) == read) return false;
        }
        static const QLatin1String head("SELECT 1 WHERE ");
        guards[side] = text.startsWith(head) ? '(' + text.mid(head.size()) + ')' : "EXISTS (" + text + ')';
    }
    // A trigger made later on the table makes this one again (it would run between the row
    // and the body).
    if (!tr.writes.contains(ownKey)) tr.writes << ownKey;
    return true;
}

void EmbeddedServer::remakeTriggers(const QString& onlyWriting) {
    std::vector<std::shared_ptr<Trigger>> again;
    for (const auto& tr : std::as_const(m_triggers))
        if (onlyWriting.isEmpty() ? tr->rowByRow || !tr->definition.empty() : tr->writes.contains(onlyWriting.toLower())) again.push_back(tr);
    std::sort(again.begin(), again.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (const auto& tr : again) {
        removeTrigger(tr->id);
        defineTrigger(tr->definition, 0, int(tr->definition.size()) - 1, tr->db, tr->fromSchema);
    }
}

void EmbeddedServer::defineTrigger(const Tokens& t, int b, int e, const QString& db, bool fromSchema, bool allowRows) {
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
    int bodyAt = i + 1;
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
    trigger->definition.assign(t.begin() + b, t.begin() + e);
    trigger->definition.push_back(Token{});
    trigger->fromSchema = fromSchema;

    // A body that ends with an IF that reads only rows of a condition (guardedForm): what
    // comes before it runs row by row when it can, and the IF after the statement, over the
    // rows of the condition, when there are any. Any other body runs row by row as a whole
    // when it can, else after the statement.
    QStringList steps[3];
    QString guards[2];
    bool rows = false;
    if (allowRows) {
        bool rowsBefore = false;
        const int tailAt = endingIfAt(t, bodyAt, e, rowsBefore);
        if (tailAt >= 0) {
            if ((rowsBefore ? rowForm(*trigger, t, bodyAt, tailAt, steps) : (trigger->writes.clear(), true)) &&
                guardedForm(*trigger, t, tailAt, e, guards)) {
                trigger->guarded = true;
                rows = rowsBefore;
                bodyAt = tailAt;
            } else {
                for (QStringList& list : steps) list.clear();
            }
        }
        if (!trigger->guarded) rows = rowForm(*trigger, t, bodyAt, e, steps);
    }

    // The body's own tokens, `inserted` and `deleted` named as the trigger's tables where they
    // stand for a table (after FROM or JOIN, or before a column's dot); a column of that name
    // stays a column.
    trigger->body = std::make_shared<Batch>();
    Tokens& body = trigger->body->tokens;
    body.assign(t.begin() + bodyAt, t.begin() + e);
    body.push_back(Token{});
    const std::vector<bool> places = tablePlaces(body);
    for (size_t k = 0; k + 1 < body.size(); ++k) {
        Token& tok = body[k];
        if (tok.kind != Tok::Ident || (tok.upper != "INSERTED" && tok.upper != "DELETED")) continue;
        const bool asTable = places[k] || (body[k + 1].kind == Tok::Dot && !(k > 0 && body[k - 1].kind == Tok::Dot));
        if (!asTable) continue;
        tok.text = tok.upper == "INSERTED" ? trigger->inserted : trigger->deleted;
        tok.upper = tok.text.toUpper();
    }
    trigger->body->statements = parseStatements(body, 0, int(body.size()) - 1);
    // A table variable is declared with the word TABLE; a #table is named wherever it is made
    // (CREATE TABLE, SELECT ... INTO).
    trigger->makesTables = std::any_of(body.begin(), body.end(),
                                       [](const Token& tok) { return tok.isWord("TABLE") || (tok.isName() && tok.text.startsWith(u'#')); });

    const QString target = schema + '.' + quotedName(table);
    // The gathering tables, filled by each row's first statements.
    QStringList gathers[3];
    if (trigger->guarded) armGathering(*trigger, tableInfo(schema, table), schema, table, guards, gathers);
    trigger->rowByRow = rows;
    QStringList rules[3];
    for (int action = 0; action < 3; ++action) rules[action] = gathers[action] + steps[action];
    if ((rows || trigger->guarded) && !hookRowSteps(*trigger, schema, table, rules)) {
        // SQLite's own row triggers run the body at each row the engine writes (not at a
        // statement of another client of the file, nor while it fires none). A row's writes
        // of the trigger's own table hold the trigger meanwhile: SQLite would fire it again.
        const bool writesOwn = trigger->writes.contains((schema + '.' + table).toLower());
        const char* const actions[3] = {"INSERT", "UPDATE", "DELETE"};
        for (int action = 0; action < 3; ++action) {
            if (writesOwn && !steps[action].isEmpty())
                rules[action] = gathers[action] + QStringList{QStringLiteral("SELECT tsql_trigger_hold(%1, 1);").arg(trigger->id)} + steps[action] +
                                QStringList{QStringLiteral("SELECT tsql_trigger_hold(%1, 0);").arg(trigger->id)};
            if (rules[action].isEmpty()) continue;
            const QString rowName = QStringLiteral("tsql_trigger_%1_%2").arg(trigger->id).arg(QString::fromLatin1(actions[action]).toLower());
            execRaw(QStringLiteral("CREATE TEMP TRIGGER %1 AFTER %2 ON %3 WHEN tsql_trigger_fires(%4) BEGIN %5 END")
                        .arg(quotedName(rowName), QLatin1String(actions[action]), target)
                        .arg(trigger->id)
                        .arg(rules[action].join(' ')));
            trigger->rowTriggers << rowName;
        }
    }
    if (!rows && !trigger->guarded) {
        trigger->writes.clear();
        armGathering(*trigger, tableInfo(schema, table), schema, table);
    }
    m_triggers.insert(trigger->id, trigger);
    m_triggersOn[(schema + '.' + table).toLower()].push_back(trigger->id);
    m_triggeredNames.insert(table.toLower());
    m_writeTriggers.clear();
    invalidateCatalog();
    // A trigger that ran row by row and writes this table would not fire this one.
    if (std::any_of(m_triggers.cbegin(), m_triggers.cend(), [&](const auto& other) {
            return other->id != trigger->id && other->writes.contains((schema + '.' + table).toLower());
        }))
        remakeTriggers(schema + '.' + table);
}

void EmbeddedServer::armGathering(Trigger& tr, const TableInfo& tableInfo, const QString& schema, const QString& table, const QString* guards,
                                  QStringList* gathers) {
    Trigger* trigger = &tr;
    const TableInfo* info = &tableInfo;
    const Tokens& body = trigger->body->tokens;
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
    if (guards) {
        // A row is gathered on either side only when it meets the guard, by the row's own
        // trigger (one trigger a row, not one more for each side): a row that does not costs
        // the guard's look-ups.
        const QString fromNew = "INSERT INTO " + quotedName(trigger->inserted) + columnList + " SELECT " + newValues.join(", ") + " WHERE " + guards[0] +
                                QStringLiteral(" AND tsql_trigger_gathers(%1, 1);").arg(trigger->id);
        const QString fromOld = "INSERT INTO " + quotedName(trigger->deleted) + columnList + " SELECT " + oldValues.join(", ") + " WHERE " + guards[1] +
                                QStringLiteral(" AND tsql_trigger_gathers(%1, 2);").arg(trigger->id);
        const bool actions[3] = {trigger->onInsert, trigger->onUpdate, trigger->onDelete};
        for (int action = 0; action < 3; ++action) {
            if (!actions[action]) continue;
            if (action != 2 && !guards[0].isEmpty()) gathers[action] << fromNew;
            if (action != 0 && !guards[1].isEmpty()) gathers[action] << fromOld;
        }
        return;
    }
    if (trigger->onInsert) rowTrigger("INSERT", intoInserted);
    if (trigger->onUpdate) rowTrigger("UPDATE", intoDeleted + ' ' + intoInserted);
    if (trigger->onDelete) rowTrigger("DELETE", intoDeleted);
}

void EmbeddedServer::removeTrigger(int id) {
    const auto trigger = m_triggers.take(id);
    if (!trigger) return;
    m_writeTriggers.clear();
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
    const WriteTriggers* write = nullptr;
    WriteTriggers read;
    const auto known = m_writeTriggers.constFind(sql);
    if (known != m_writeTriggers.cend()) {
        write = &*known;
    } else {
        bool keep = false;
        readWriteTriggers(sql, read, keep);
        if (keep) {
            if (m_writeTriggers.size() >= 2000) m_writeTriggers.clear();
            write = &*m_writeTriggers.insert(sql, std::move(read));
        } else {
            write = &read;
        }
    }
    for (int id : write->ids) {
        Trigger* trigger = m_triggers.value(id).get();
        if (!trigger || trigger->running) continue;  // its own body's writes do not fire it again
        if ((write->action == WriteTriggers::Insert && trigger->onInsert) || (write->action == WriteTriggers::Update && trigger->onUpdate) ||
            (write->action == WriteTriggers::Delete && trigger->onDelete))
            fires.push_back(trigger);
    }
    return fires;
}

void EmbeddedServer::readWriteTriggers(const QString& sql, WriteTriggers& out, bool& keep) {
    keep = false;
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
        if (at == 0) return;
    }
    const QStringView head = QStringView(sql).mid(at);
    if (head.startsWith(QLatin1String("INSERT INTO "))) out.action = WriteTriggers::Insert, at += 12;
    else if (head.startsWith(QLatin1String("UPDATE "))) out.action = WriteTriggers::Update, at += 7;
    else if (head.startsWith(QLatin1String("DELETE FROM "))) out.action = WriteTriggers::Delete, at += 12;
    else return;
    // A write, whose answer is kept unless it depends on the tables there are.
    keep = true;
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
    if (name.isEmpty() || db.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0 || db == kTemporaryTablesDb) return;
    // Most statements write a table without triggers: told by its name alone. A name is
    // mostly ASCII, lowered here without the Unicode tables.
    const bool ascii = std::all_of(nameChars.cbegin(), nameChars.cend(), [](char16_t c) { return c < 0x80; });
    if (ascii)
        for (char16_t& c : nameChars)
            if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
    const QString lowerName = ascii ? QString::fromUtf16(nameChars.constData(), nameChars.size()) : name.toLower();
    if (!m_triggeredNames.contains(lowerName)) return;
    if (!db.isEmpty()) {
        out.ids = m_triggersOn.value(db.toLower() + '.' + lowerName);
    } else {
        // A name without its database is the first database's table of that name.
        keep = false;
        for (const QString& candidate : databaseNames()) {
            const auto it = m_triggersOn.constFind(candidate.toLower() + '.' + lowerName);
            if (it != m_triggersOn.cend()) {
                out.ids = *it;
                break;
            }
            if (tableInfo(candidate, name).exists) break;
        }
    }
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
                EmbeddedServer* server;
                const std::vector<Trigger*>& fires;
                size_t armedBefore, writtenBefore;
                Arm(EmbeddedServer* s, const std::vector<Trigger*>& f)
                    : server(s), fires(f), armedBefore(s->m_hooksArmed.size()), writtenBefore(s->m_rowsWritten.size()) {
                    for (Trigger* t : fires) {
                        t->armed = true;
                        if (t->hooked) server->m_hooksArmed.push_back(t);
                    }
                }
                ~Arm() {
                    for (Trigger* t : fires) t->armed = t->holding = false;
                    server->m_hooksArmed.resize(armedBefore);
                    server->forgetRowsWritten(writtenBefore);
                }
            } arm{this, fires};
            answered = runStatement(sql, f, rows, literals, shape);
            runRowSteps(arm.writtenBefore);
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
        if (tr->rowByRow && !tr->guarded) continue;  // it ran at each row
        if (tr->guarded && !tr->gathered) continue;   // its body reads no row: it does nothing
        if (f.depth >= 32) throw DbError("Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
        // The body sees its own variables; @@ROWCOUNT is the statement's count as it starts.
        Frame body;
        body.db = tr->db;
        body.depth = f.depth + 1;
        body.rowcount = f.rowcount;
        const int level = m_tranLevel;
        // The body is a scope of its own: SCOPE_IDENTITY() after the statement is still the
        // statement's row; @@IDENTITY is the body's last identity value, if it gave one.
        const tsql::SessionScope scope(m_session, false);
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
