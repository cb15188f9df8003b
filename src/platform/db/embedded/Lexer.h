#pragma once
#include <QString>
#include <vector>

namespace ar::tsql {

enum class Tok {
    Ident,      // plain identifier or keyword (also #temp names)
    Quoted,     // [name] or "name": always an identifier
    String,     // 'text' or N'text'; text holds the value with '' undone
    Number,
    Variable,   // @name or @@name; text holds it with the @ signs
    Op,         // + - * / % = < > <= >= <> != ! ~ & | ^
    LParen,
    RParen,
    Comma,
    Dot,
    Semicolon,
    Binary,     // 0x41: text holds it as written
    End,
};

struct Token {
    Tok kind = Tok::End;
    QString text;   // as written (identifiers), or the decoded value (strings)
    QString upper;  // upper-cased text for keyword comparison (identifiers only)
    int pos = 0;    // offset in the source
    bool unicode = false;  // a string written N'...': an nvarchar

    bool is(Tok k) const { return kind == k; }
    bool isWord(const char* upperWord) const { return kind == Tok::Ident && upper == QLatin1String(upperWord); }
    bool isOp(const char* op) const { return kind == Tok::Op && text == QLatin1String(op); }
    bool isName() const { return kind == Tok::Ident || kind == Tok::Quoted; }
};

using Tokens = std::vector<Token>;

// Splits T-SQL text into tokens; comments are dropped. Throws DbError on an
// unterminated string or bracket, with SQL Server's wording.
Tokens tokenize(const QString& sql);
// The same into `out`, which it empties first: a caller that reads statement after statement
// keeps the room its tokens take.
void tokenizeInto(const QString& sql, Tokens& out);

// A string literal as SQLite text: quoted, apostrophes doubled.
QString quoteLiteral(const QString& value);

// The index of the parenthesis that closes the one at `lp`, within [lp, e); e when it is not
// closed there.
int closingParen(const Tokens& t, int lp, int e);

// The items of a comma-separated list in [b, e): each item's [begin, end), split at the
// commas outside parentheses; a trailing comma adds no empty item.
std::vector<std::pair<int, int>> commaSplit(const Tokens& t, int b, int e);

}  // namespace ar::tsql
