#include "StatementCache.h"
#include "EmbeddedServer.h"
#include "Internals.h"
#include "Refusals.h"
#include <QVarLengthArray>
#include <algorithm>
#include <sqlite3.h>

namespace ar {

using namespace tsql;
using namespace embedded;

namespace tsql {

std::shared_ptr<const CachedStatement> StatementCache::statementFor(const Tokens& tokens, const Catalog* catalog) {
    // The shape: every token but the literals' values, each literal by its kind (its type as
    // T-SQL types it, and what else of it the translation reads), so that a statement never
    // takes a translation made for literals of another kind: 5.0 / 2 is no int division, and
    // 1e3 no decimal. A number whose value decides the translation's form (a long amount
    // written whole, a number past int's range) stays in the text, its value kept below.
    // The key is written into a buffer on the stack and made a QString once: a statement the
    // cache holds costs no more to key than its tokens cost to read.
    QVarLengthArray<QChar, 1024> written;
    const auto put = [&written](const QString& text) { written.append(text.constData(), text.size()); };
    QString kind;
    for (const Token& k : tokens) {
        written.append(QChar(u'0' + int(k.kind)));
        if (k.kind != Tok::String && k.kind != Tok::Number) {
            put(k.text);
        } else {
            kind.resize(0);
            appendLiteralKind(k, kind);
            put(kind);
        }
        written.append(QChar(u'\x1f'));
    }
    const QString key(written.constData(), written.size());
    std::shared_ptr<CachedStatement> shape;
    auto& entries = m_shapes[key];
    for (const auto& candidate : entries) {
        bool same = true;
        for (const auto& [idx, text] : candidate->kept)
            if (tokens[idx].text != text) { same = false; break; }
        if (same) { shape = candidate; break; }
    }
    if (!shape) {
        shape = std::make_shared<CachedStatement>();
        shape->batch = std::make_shared<Batch>();
        shape->batch->tokens = tokens;
        const Tokens& t = shape->batch->tokens;
        shape->batch->statements = parseStatements(t, 0, int(t.size()) - 1);
        const auto& st = shape->batch->statements;
        std::vector<bool> isParam(t.size(), false);
        if (st.size() == 1 && st[0]->kind == Node::Sql && selectIntoAt(t, st[0]->b, st[0]->e) < 0 &&
            (t[st[0]->b].isWord("SELECT") || t[st[0]->b].isWord("INSERT") || t[st[0]->b].isWord("UPDATE") || t[st[0]->b].isWord("DELETE"))) {
            shape->kind = CachedStatement::Single;
            shape->sql = translate(t, st[0]->b, st[0]->e, catalog, "Billing", &shape->params);
            shape->columns = resultShape(t, st[0]->b, st[0]->e, catalog, nullptr);
            for (int idx : shape->params) isParam[idx] = true;
            shape->workTables = workTablesNamed(t, st[0]->b, st[0]->e);
        } else if (st.size() == 1 && st[0]->kind == Node::Exec) {
            shape->kind = CachedStatement::Call;  // its arguments are read from each call's own text
            std::fill(isParam.begin(), isParam.end(), true);
        }
        for (int i = 0; i < int(t.size()); ++i)
            if ((t[i].kind == Tok::String || t[i].kind == Tok::Number) && !isParam[i]) shape->kept.emplace_back(i, t[i].text);
        for (const Token& k : t)
            if (k.kind == Tok::Ident && k.text.startsWith(QLatin1String("#@"))) { shape->tableVariables = true; break; }
        if (entries.size() >= 8) entries.erase(entries.begin());
        entries.push_back(shape);
        if (m_shapes.size() > 5000) {
            m_shapes.clear();
            m_shapes[key].push_back(shape);
        }
    }
    return shape;
}

void StatementCache::forgetTemporary() {
    for (auto it = m_shapes.begin(); it != m_shapes.end();) it = it.key().contains(u'#') ? m_shapes.erase(it) : std::next(it);
}

}  // namespace tsql

// The statements SQLite has prepared, by their text: a statement run again is bound afresh,
// not prepared again.
sqlite3_stmt* EmbeddedServer::prepare(const QString& sql, bool& cached) {
    auto it = m_stmtCache.find(sql);
    if (it != m_stmtCache.end() && !m_busy.contains(*it)) {
        cached = true;
        m_busy.insert(*it);
        beforeStatement(*it, sql);
        return *it;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        const QString counts = countMismatchText(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        sqlite3_finalize(st);
        if (!counts.isEmpty()) throw DbError(counts);
        fail();
    }
    cached = it == m_stmtCache.end();
    if (cached) {
        if (m_stmtCache.size() > 400) {
            for (auto s = m_stmtCache.begin(); s != m_stmtCache.end();) {
                if (m_busy.contains(*s)) { ++s; continue; }
                sqlite3_finalize(*s);
                s = m_stmtCache.erase(s);
            }
        }
        m_stmtCache.insert(sql, st);
        m_busy.insert(st);
    }
    beforeStatement(st, sql);
    return st;
}

void EmbeddedServer::release(sqlite3_stmt* st, bool cached) {
    if (cached) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        m_busy.remove(st);
    } else {
        sqlite3_finalize(st);
    }
}

}  // namespace ar
