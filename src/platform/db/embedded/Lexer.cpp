/*
 * Reads T-SQL text in one left-to-right pass into a flat vector of tokens closed by an End token.
 * The order of the branches matters, since prefixed forms such as N'...', 0x41 and comments have
 * to be tried before the plainer rule that would split them. A money constant is rewritten during
 * the pass, and table variables in a second step over the finished vector, so later steps meet
 * just casts and # tables. The remaining functions work on index ranges [b, e) of such a vector,
 * except the one that writes a value back as a literal.
 */
#include "Lexer.h"
#include <QStringList>
#include "../DbError.h"

namespace ar::tsql {

// A digit or $ may continue a name but not start one: a1 is one word, while 1a reads as the number
// 1 and the name a. The @ is in neither set, so variables need their own branch.
static bool identStart(QChar c) { return c.isLetter() || c == '_' || c == '#'; }
static bool identPart(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '#' || c == '$'; }

// A table variable is a temporary table of the batch or procedure that declares it:
// DECLARE @t [AS] TABLE (...) reads as CREATE TABLE #@t (...), and every later @t names
// that table, so that its columns have their declared types wherever it is read.
static void declareTableVariables(Tokens& t) {
    // Lower-cased names found by the first pass. The second pass needs the complete list, because
    // it renames the uses and leaves variables of other types alone.
    QStringList names;
    // The shortest form, DECLARE @t TABLE (, takes four tokens. The bound is written as an
    // addition because size() is unsigned.
    for (size_t i = 0; i + 3 < t.size(); ++i) {
        if (!t[i].isWord("DECLARE") || t[i + 1].kind != Tok::Variable) continue;
        size_t k = i + 2;
        if (t[k].isWord("AS")) ++k;
        if (k + 1 >= t.size() || !t[k].isWord("TABLE") || t[k + 1].kind != Tok::LParen) continue;
        const QString name = t[i + 1].text.toLower();
        if (!names.contains(name)) names << name;
        // Kind, text and upper change together, as isWord compares upper and not text; pos still
        // points at the original source.
        auto word = [](Token& w, const QString& text) {
            w.kind = Tok::Ident;
            w.text = text;
            w.upper = text.toUpper();
        };
        // DECLARE @T AS TABLE ( becomes CREATE TABLE AS #@t ( here, and the erase below drops the
        // AS. Without AS the four tokens are replaced one for one.
        word(t[i], QStringLiteral("CREATE"));
        word(t[i + 1], QStringLiteral("TABLE"));
        word(t[k], '#' + name);
        if (k == i + 3) t.erase(t.begin() + long(i + 2));  // AS
    }
    if (names.isEmpty()) return;
    // The declarations are already Ident by now, so they do not get a second #.
    for (Token& k : t)
        if (k.kind == Tok::Variable && names.contains(k.text.toLower())) {
            k.kind = Tok::Ident;
            k.text = '#' + k.text.toLower();
            k.upper = k.text.toUpper();
        }
}

Tokens tokenize(const QString& sql) {
    Tokens out;
    tokenizeInto(sql, out);
    return out;
}

void tokenizeInto(const QString& sql, Tokens& out) {
    out.clear();
    // A guess of one token per three characters; the vector still grows when a statement is
    // denser.
    out.reserve(size_t(sql.size() / 3 + 4));
    const int n = int(sql.size());
    const QChar* s = sql.constData();
    int i = 0;
    // Every statement a window sends is read here, mostly names and keywords in ASCII: a
    // word's capitals are made without the Unicode tables, and a word already in capitals
    // shares its text.
    auto upperOf = [](const QString& text) {
        const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype len = text.size();
        bool lower = false;
        for (qsizetype k = 0; k < len; ++k) {
            // One character outside ASCII hands the whole word to Qt's Unicode conversion.
            if (c[k] >= 0x80) return text.toUpper();
            lower = lower || (c[k] >= u'a' && c[k] <= u'z');
        }
        if (!lower) return text;
        QString up(len, Qt::Uninitialized);
        char16_t* u = reinterpret_cast<char16_t*>(up.data());
        for (qsizetype k = 0; k < len; ++k) u[k] = c[k] >= u'a' && c[k] <= u'z' ? char16_t(c[k] - (u'a' - u'A')) : c[k];
        return up;
    };
    auto push = [&](Tok k, QString text, int pos) {
        Token t;
        t.kind = k;
        t.pos = pos;
        // Only plain identifiers get capitals, so [select] can never match a keyword. They are
        // made before the next line moves the text away.
        if (k == Tok::Ident) t.upper = upperOf(text);
        t.text = std::move(text);
        out.push_back(std::move(t));
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {  // line comment
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {  // block comment
            const int close = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the text without an error, unlike an
            // unclosed string.
            i = close < 0 ? n : close + 2;
            continue;
        }
        const int start = i;
        // Tested before names, otherwise N'abc' would read as a name N followed by a string.
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            if (c != '\'') ++i;
            ++i;
            // The value is the text between the quotes, each doubled apostrophe read as one: a
            // value without one is cut out of the statement whole.
            const int from = i;
            bool closed = false, doubled = false;
            while (i < n) {
                if (s[i] == '\'') {
                    // Both apostrophes of a pair are stepped over at once, so the second cannot
                    // close the string: 'it''s' runs to its last quote and yields it's.
                    if (i + 1 < n && s[i + 1] == '\'') { doubled = true; i += 2; continue; }
                    closed = true;
                    break;
                }
                ++i;
            }
            QString value = sql.mid(from, i - from);
            if (doubled) value.replace(QLatin1String("''"), QLatin1String("'"));
            if (closed) ++i;
            if (!closed)
                throw DbError(QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(value));
            push(Tok::String, value, start);
            // c still holds the first character, the N or the quote, although i has moved on.
            out.back().unicode = c != '\'';
            continue;
        }
        if (c == '[') {
            const int close = sql.indexOf(']', i + 1);
            if (close < 0) throw DbError(QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(sql.mid(i + 1)));
            push(Tok::Quoted, sql.mid(i + 1, close - i - 1), start);
            i = close + 1;
            continue;
        }
        if (c == '"') {
            const int close = sql.indexOf('"', i + 1);
            if (close < 0) throw DbError(QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(sql.mid(i + 1)));
            push(Tok::Quoted, sql.mid(i + 1, close - i - 1), start);
            i = close + 1;
            continue;
        }
        // A money constant ($1.5) is money: read as CAST(1.5 AS money), which every later
        // step types and converts as the server types the constant.
        const bool money = c == '$' && i + 1 < n && (s[i + 1].isDigit() || (s[i + 1] == '.' && i + 2 < n && s[i + 2].isDigit()));
        if (money) {
            push(Tok::Ident, QStringLiteral("CAST"), start);
            push(Tok::LParen, QStringLiteral("("), start);
            const int digits = ++i;
            while (i < n && (s[i].isDigit() || s[i] == '.')) ++i;
            // The number keeps the offset of its own digits; the five tokens added around it carry
            // that of the $.
            push(Tok::Number, sql.mid(digits, i - digits), digits);
            push(Tok::Ident, QStringLiteral("AS"), start);
            push(Tok::Ident, QStringLiteral("money"), start);
            push(Tok::RParen, QStringLiteral(")"), start);
            continue;
        }
        // Must precede the number branch, which would read 0x41 as the number 0 and a name x41.
        if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            i += 2;
            while (i < n && ((s[i] >= '0' && s[i] <= '9') || (s[i] >= 'a' && s[i] <= 'f') || (s[i] >= 'A' && s[i] <= 'F'))) ++i;
            push(Tok::Binary, sql.mid(start, i - start), start);
            continue;
        }
        if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == '.')) ++i;
            // An e belongs to the number only when a digit follows, with or without a sign: 1e-3
            // is one token, 2e is the number 2 and the name e.
            if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
                (s[i + 1].isDigit() || ((s[i + 1] == '+' || s[i + 1] == '-') && i + 2 < n && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit()) ++i;
            }
            push(Tok::Number, sql.mid(start, i - start), start);
            continue;
        }
        if (c == '@') {
            ++i;
            if (i < n && s[i] == '@') ++i;
            while (i < n && identPart(s[i])) ++i;
            push(Tok::Variable, sql.mid(start, i - start), start);
            continue;
        }
        if (identStart(c)) {
            while (i < n && identPart(s[i])) ++i;
            push(Tok::Ident, sql.mid(start, i - start), start);
            continue;
        }
        // From here s[i] is the character after c, and a two-character operator advances i once
        // more.
        ++i;
        switch (c.unicode()) {
        case '(': push(Tok::LParen, QStringLiteral("("), start); break;
        case ')': push(Tok::RParen, QStringLiteral(")"), start); break;
        case ',': push(Tok::Comma, QStringLiteral(","), start); break;
        case '.': push(Tok::Dot, QStringLiteral("."), start); break;
        case ';': push(Tok::Semicolon, QStringLiteral(";"), start); break;
        case '<':
            if (i < n && (s[i] == '=' || s[i] == '>')) { push(Tok::Op, sql.mid(start, 2), start); ++i; }
            else push(Tok::Op, QStringLiteral("<"), start);
            break;
        case '>':
        case '!':
            if (i < n && s[i] == '=') { push(Tok::Op, sql.mid(start, 2), start); ++i; }
            else if (c == '!' && i < n && (s[i] == '<' || s[i] == '>')) {  // !< and !> are T-SQL's >= and <=
                push(Tok::Op, s[i] == '<' ? QStringLiteral(">=") : QStringLiteral("<="), start);
                ++i;
            } else push(Tok::Op, QString(c), start);
            break;
        case '=': push(Tok::Op, QStringLiteral("="), start); break;
        case '+': push(Tok::Op, QStringLiteral("+"), start); break;
        case '-': push(Tok::Op, QStringLiteral("-"), start); break;
        case '*': push(Tok::Op, QStringLiteral("*"), start); break;
        case '/': push(Tok::Op, QStringLiteral("/"), start); break;
        // Any other character becomes a one-character operator; the lexer itself does not reject
        // it.
        default: push(Tok::Op, QString(c), start); break;
        }
    }
    // End lets a reader look one place past the last real token without leaving the vector.
    Token end;
    end.kind = Tok::End;
    end.pos = n;
    out.push_back(end);
    // Runs last because it looks ahead across whole declarations and may shorten the vector.
    declareTableVariables(out);
}

// For f(a, b), c the items are [0, 6) and [7, 8): the comma inside the call is at depth 1 and does
// not split. An empty range gives no items, but two commas in a row give an empty one between
// them.
std::vector<std::pair<int, int>> commaSplit(const Tokens& t, int b, int e) {
    std::vector<std::pair<int, int>> out;
    int depth = 0, start = b;
    for (int j = b; j < e; ++j) {
        if (t[j].kind == Tok::LParen) ++depth;
        else if (t[j].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[j].kind == Tok::Comma) { out.emplace_back(start, j); start = j + 1; }
    }
    if (e > start) out.emplace_back(start, e);
    return out;
}

// lp must be the opening parenthesis itself, which raises the depth to 1. A result of e means no
// match, so compare before using it as an index.
int closingParen(const Tokens& t, int lp, int e) {
    int depth = 0;
    for (int j = lp; j < e; ++j) {
        if (t[j].kind == Tok::LParen) ++depth;
        else if (t[j].kind == Tok::RParen && --depth == 0) return j;
    }
    return e;
}

// Reverses what the lexer did to a string: it's goes back to 'it''s'. The N prefix is not
// restored.
QString quoteLiteral(const QString& value) {
    QString out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (QChar ch : value) {
        if (ch == '\'') out += '\'';
        out += ch;
    }
    out += '\'';
    return out;
}

}  // namespace ar::tsql
