/*
 * Cuts tokenized T-SQL into a tree of statement nodes and reads the headers of procedure and
 * function scripts. A node holds a half-open range of indices into its Batch's tokens, so that
 * list must stay unchanged while the nodes are in use. parseBatch and parseRoutine tokenize a text
 * and hand a range to parseStatements, which calls parseStatement until the range is used up. That
 * one recurses for blocks, IF and WHILE, and asks findEnd where other statements stop: T-SQL needs
 * no separator, so the end shows only in the word that begins the next statement.
 */
#include "Script.h"
#include "Refusals.h"
#include "../DbError.h"
#include <QSet>

namespace ar::tsql {

int topClauseEnd(const Tokens& t, int i, int e) {
    if (i >= e || !t[i].isWord("TOP")) return i;
    int k = i + 1;
    if (k < e && t[k].kind == Tok::LParen) {
        // Counting the depth lets TOP ((1 + 2) * 3) end at its outer parenthesis, not at the first
        // one that closes.
        for (int depth = 0; k < e; ++k) {
            if (t[k].kind == Tok::LParen) ++depth;
            else if (t[k].kind == Tok::RParen && --depth == 0) return k + 1;
        }
        // A parenthesis that never closes counts as no TOP clause: the caller gets its own index
        // back.
        return i;
    }
    return k < e ? k + 1 : i;
}

namespace {

// A word added here ends the statement before it wherever findEnd meets it outside parentheses and
// CASE, and can no longer be taken for a transaction name or a procedure called without EXEC.
const QSet<QString>& statementWords() {
    static const QSet<QString> w = {"SELECT", "INSERT", "UPDATE", "DELETE", "DECLARE", "SET", "IF", "ELSE",
                                    "WHILE", "BEGIN", "END", "RETURN", "EXEC", "EXECUTE", "CREATE", "DROP",
                                    "TRUNCATE", "PRINT", "COMMIT", "ROLLBACK", "BREAK", "CONTINUE",
                                    "RAISERROR", "GO", "ALTER", "SAVE"};
    return w;
}

[[noreturn]] void syntaxError(const Tokens& t, int i) {
    const QString near = i < int(t.size()) && t[i].kind != Tok::End ? t[i].text : QStringLiteral("end of file");
    throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(near));
}

bool isStart(const Token& k) { return k.kind == Tok::Ident && statementWords().contains(k.upper); }

// SELECT TOP n @a = ...: an assignment of the first n rows, not a select of rows.
bool assignsAfterTop(const Tokens& t, int i, int e) {
    // For TOP 5 @a = 1 with TOP at index 0, past is 2: the variable stands there and the = at 3.
    // Without a TOP clause past equals i and the answer is false.
    const int past = topClauseEnd(t, i, e);
    return past > i && past + 1 < e && t[past].kind == Tok::Variable && t[past + 1].isOp("=");
}

// Index where the statement that starts at i ends: the next token at this level that
// begins another statement. A SELECT after UNION or inside INSERT ... SELECT, the SET of
// an UPDATE, the query of a CREATE VIEW and the END of a CASE belong to the statement.
int findEnd(const Tokens& t, int i, int e) {
    const QString first = t[i].upper;
    int depth = 0, caseDepth = 0;
    bool sawSet = false, sawSource = false;
    // The scan starts after the first token, so a statement has at least one token and the loops
    // that call this move forward.
    for (int j = i + 1; j < e; ++j) {
        const Token& k = t[j];
        if (k.kind == Tok::LParen) { ++depth; continue; }
        if (k.kind == Tok::RParen) { --depth; continue; }
        // Words inside parentheses, such as the SELECT of a subquery, cannot end the statement.
        if (depth > 0) continue;
        if (k.kind == Tok::Semicolon) return j;
        if (k.kind != Tok::Ident) continue;
        if (k.upper == "CASE") { ++caseDepth; continue; }
        // An END with no CASE open belongs to a surrounding BEGIN block, so the statement stops
        // before it and the block's loop finds it.
        if (k.upper == "END") {
            if (caseDepth > 0) { --caseDepth; continue; }
            return j;
        }
        if (caseDepth > 0) continue;
        // VALUES gives an INSERT its rows. In INSERT INTO T VALUES (1) SELECT 2 the SELECT
        // therefore begins a second statement, while in INSERT INTO T SELECT 2 it is the source.
        if (k.upper == "VALUES") sawSource = true;
        if (!statementWords().contains(k.upper)) continue;
        const Token& prev = t[j - 1];
        if (k.upper == "SELECT") {
            if (prev.kind == Tok::Ident && (prev.upper == "UNION" || prev.upper == "ALL" || prev.upper == "EXCEPT" || prev.upper == "INTERSECT")) continue;
            if (first == "INSERT" && !sawSource) { sawSource = true; continue; }
            // CREATE VIEW name AS SELECT ...: the query is the view's.
            if (first == "CREATE" && t[i + 1].isWord("VIEW") && prev.isWord("AS")) continue;
        }
        if ((k.upper == "EXEC" || k.upper == "EXECUTE") && first == "INSERT" && !sawSource) { sawSource = true; continue; }
        // Only the first SET belongs to the UPDATE; a second one at this level starts a statement
        // of its own.
        if (k.upper == "SET" && first == "UPDATE" && !sawSet) { sawSet = true; continue; }
        return j;
    }
    return e;
}

std::unique_ptr<Node> make(Node::Kind kind, int b, int e) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->b = b;
    n->e = e;
    return n;
}

// sawGo is set when a GO is passed but never cleared, so the caller must reset it before each
// call.
int skipSeparators(const Tokens& t, int i, int e, bool* sawGo = nullptr) {
    while (i < e && (t[i].kind == Tok::Semicolon || t[i].isWord("GO"))) {
        if (sawGo && t[i].isWord("GO")) *sawGo = true;
        ++i;
    }
    return i;
}

// `batchHead`: the statement opens its batch (the script's first, or the first after a GO).
std::unique_ptr<Node> parseStatement(const Tokens& t, int& i, int e, bool batchStart, bool batchHead = false) {
    // On return i stands just past the statement, which is how the callers' loops advance.
    // batchStart permits a procedure call without EXEC.
    refuseUnsupportedStatement(t, i, e);
    const Token& k = t[i];
    const QString u = k.kind == Tok::Ident ? k.upper : QString();
    auto nextIs = [&](const char* w) { return i + 1 < e && t[i + 1].isWord(w); };
    // A trigger's body is the rest of its batch, as on the server, which also takes it only
    // as the batch's first statement.
    if (u == "CREATE" && nextIs("TRIGGER")) {
        if (!batchHead) throw DbError(QStringLiteral("'CREATE TRIGGER' must be the first statement in a query batch."));
        // The body stays one unparsed range, because findEnd would stop at its first inner
        // statement. Only a GO outside parentheses, or the end of the range, closes it.
        int end = i + 2;
        int depth = 0;
        for (; end < e; ++end) {
            if (t[end].kind == Tok::LParen) ++depth;
            else if (t[end].kind == Tok::RParen) --depth;
            else if (depth == 0 && t[end].isWord("GO")) break;
        }
        auto n = make(Node::CreateTrigger, i, end);
        i = end;
        return n;
    }
    if (u == "BEGIN") {
        if (nextIs("TRAN") || nextIs("TRANSACTION")) {
            auto n = make(Node::BeginTran, i, i + 2);
            i += 2;
            // BEGIN TRAN T1 takes T1 as the name, while in BEGIN TRAN UPDATE ... the UPDATE is a
            // statement word and is left for the next call.
            if (i < e && t[i].kind == Tok::Ident && !isStart(t[i])) ++i;  // transaction name
            return n;
        }
        // The range is still empty here; its end is set once the matching END has been passed, so
        // it covers BEGIN through END.
        auto n = make(Node::Block, i, i);
        ++i;
        for (;;) {
            i = skipSeparators(t, i, e);
            if (i >= e) syntaxError(t, i);
            if (t[i].isWord("END")) { ++i; break; }
            n->kids.push_back(parseStatement(t, i, e, false));
        }
        n->e = i;
        return n;
    }
    if (u == "IF" || u == "WHILE") {
        // The condition runs to the first statement word: IF @a = 1 SET @b = 2, with IF at index
        // 0, gives the condition [1, 4) and a body starting at SET. No tokens before that word, or
        // no word at all, is a syntax error.
        const int condEnd = findEnd(t, i, e);
        if (condEnd <= i + 1 || condEnd >= e) syntaxError(t, condEnd);
        auto n = make(u == "IF" ? Node::If : Node::While, i + 1, condEnd);
        i = condEnd;
        n->kids.push_back(parseStatement(t, i, e, false));
        if (u == "IF") {
            // The look ahead uses its own index. Without an ELSE, i stays before the separators,
            // so parseStatements still sees a GO there and lets a CREATE TRIGGER follow it. In
            // nested IFs the inner one looks first and takes the ELSE.
            const int j = skipSeparators(t, i, e);
            if (j < e && t[j].isWord("ELSE")) {
                i = j + 1;
                if (i >= e) syntaxError(t, i);
                n->kids.push_back(parseStatement(t, i, e, false));
            }
        }
        return n;
    }
    if (u == "COMMIT" || u == "ROLLBACK") {
        auto n = make(u == "COMMIT" ? Node::CommitTran : Node::RollbackTran, i, i + 1);
        ++i;
        if (i < e && (t[i].isWord("TRAN") || t[i].isWord("TRANSACTION") || t[i].isWord("WORK"))) ++i;
        if (i < e && t[i].kind == Tok::Ident && !isStart(t[i])) ++i;
        return n;
    }
    if (u == "BREAK" || u == "CONTINUE") {
        auto n = make(u == "BREAK" ? Node::Break : Node::Continue, i, i + 1);
        ++i;
        return n;
    }
    // An IF takes its own ELSE and a block its own END, so one that arrives here has no partner.
    if (u == "ELSE" || u == "END") syntaxError(t, i);
    const int end = findEnd(t, i, e);
    if (u == "DECLARE" || (u == "CREATE" && i + 1 < end && t[i + 1].isWord("TABLE"))) refuseTypesNotKept(t, i, end);
    std::unique_ptr<Node> n;
    // Most ranges start after the keyword. A call without EXEC starts at i instead, since its
    // first token is already the procedure's name; PRINT and plain SQL keep their first word too.
    // Both assignment forms of SELECT must be tested before the fallback, which would take them
    // for queries returning rows.
    if (u == "DECLARE") n = make(Node::Declare, i + 1, end);
    else if (u == "SET") n = make(i + 1 < e && t[i + 1].kind == Tok::Variable ? Node::SetVar : Node::Noop, i + 1, end);
    else if (u == "SELECT" && i + 2 < e && t[i + 1].kind == Tok::Variable && t[i + 2].isOp("=")) n = make(Node::SelectAssign, i + 1, end);
    else if (u == "SELECT" && assignsAfterTop(t, i + 1, end)) n = make(Node::SelectAssign, i + 1, end);
    else if (u == "RETURN") n = make(Node::Return, i + 1, end);
    else if (u == "EXEC" || u == "EXECUTE") n = make(Node::Exec, i + 1, end);
    else if (u == "PRINT") n = make(Node::Noop, i, end);
    else if (u == "RAISERROR") n = make(Node::RaiseError, i + 1, end);
    else if (batchStart && k.isName() && !statementWords().contains(u) && u != "WITH" && u != "TRUNCATE") n = make(Node::Exec, i, end);
    else {
        refuseMisplacedWindows(t, i, end);
        n = make(Node::Sql, i, end);
    }
    i = end;
    return n;
}

}  // namespace

std::vector<std::unique_ptr<Node>> parseStatements(const Tokens& t, int b, int e) {
    std::vector<std::unique_ptr<Node>> out;
    int i = skipSeparators(t, b, e);
    bool first = true, afterGo = false;
    while (i < e) {
        out.push_back(parseStatement(t, i, e, first, first || afterGo));
        first = false;
        // Cleared before the separators are skipped, so it tells only of a GO directly before the
        // next statement.
        afterGo = false;
        i = skipSeparators(t, i, e, &afterGo);
    }
    return out;
}

std::shared_ptr<Batch> parseBatch(const QString& sql) {
    auto batch = std::make_shared<Batch>();
    batch->tokens = tokenize(sql);
    // The range leaves out the last token, the end marker, which stays readable at index e for
    // error messages.
    batch->statements = parseStatements(batch->tokens, 0, int(batch->tokens.size()) - 1);
    return batch;
}

std::shared_ptr<Routine> parseRoutine(const QString& db, const QString& text) {
    auto r = std::make_shared<Routine>();
    r->db = db;
    r->body = std::make_shared<Batch>();
    // The whole script's tokens are kept, header included, because the parameters' default ranges
    // index the same list as the body's nodes.
    Tokens& t = r->body->tokens;
    t = tokenize(text);
    const int e = int(t.size()) - 1;
    int i = 0;
    while (i < e && !(t[i].isWord("CREATE") || t[i].isWord("ALTER"))) ++i;
    if (i >= e) syntaxError(t, i);
    ++i;
    if (i < e && (t[i].isWord("PROC") || t[i].isWord("PROCEDURE"))) r->isFunction = false;
    else if (i < e && t[i].isWord("FUNCTION")) r->isFunction = true;
    else syntaxError(t, i);
    ++i;
    // name: the last part of a dotted name (Billing..sp_X, dbo.sp_X, [sp_X])
    if (i < e && t[i].isName()) r->name = t[i++].text;
    // Each part overwrites the one before, and an empty part is passed over: Billing..sp_X ends as
    // sp_X.
    while (i < e && t[i].kind == Tok::Dot) {
        ++i;
        if (i < e && t[i].isName()) r->name = t[i++].text;
    }
    bool paren = false;
    if (i < e && t[i].kind == Tok::LParen) { paren = true; ++i; }
    while (i < e && t[i].kind == Tok::Variable) {
        ParamDef p;
        p.name = t[i].text.toLower();
        p.declared = t[i].text;
        ++i;
        if (i < e && t[i].isWord("AS")) ++i;
        const int typeStart = i;
        if (i < e && t[i].isName()) ++i;
        if (i < e && t[i].kind == Tok::LParen) {
            while (i < e && t[i].kind != Tok::RParen) ++i;
            ++i;
        }
        // The tokens are joined without blanks, so decimal(10, 2) is kept as decimal(10,2).
        for (int k = typeStart; k < i; ++k) p.type += t[k].text;
        p.type = p.type.toLower();
        // A parameter ends at a comma, at AS or, if the list was opened with a parenthesis, at the
        // closing one.
        while (i < e && t[i].kind != Tok::Comma && !(paren && t[i].kind == Tok::RParen) && !t[i].isWord("AS")) {
            if (t[i].isOp("=")) {
                p.hasDefault = true;
                // A default is one token with an optional minus: = -1 gives a range of two tokens.
                // The loop then goes on, so an OUTPUT after the default is still noticed.
                p.defaultB = ++i;
                if (i < e && t[i].isOp("-")) ++i;
                ++i;
                p.defaultE = i;
                continue;
            }
            if (t[i].isWord("OUTPUT") || t[i].isWord("OUT")) p.output = true;
            ++i;
        }
        r->params.push_back(p);
        if (i < e && t[i].kind == Tok::Comma) ++i;
    }
    if (paren) {
        if (i >= e || t[i].kind != Tok::RParen) syntaxError(t, i);
        ++i;
    }
    if (r->isFunction) {
        if (i >= e || !t[i].isWord("RETURNS")) syntaxError(t, i);
        ++i;
        const int typeStart = i;
        ++i;
        if (i < e && t[i].kind == Tok::LParen) {
            while (i < e && t[i].kind != Tok::RParen) ++i;
            ++i;
        }
        for (int k = typeStart; k < i; ++k) r->returnType += t[k].text;
        r->returnType = r->returnType.toLower();
    }
    while (i < e && !t[i].isWord("AS")) ++i;  // WITH options
    if (i >= e) syntaxError(t, i);
    ++i;
    // The body starts after AS and counts as the start of a batch, so its first statement may be a
    // procedure call without EXEC.
    r->body->statements = parseStatements(t, i, e);
    return r;
}

}  // namespace ar::tsql
