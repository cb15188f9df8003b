#pragma once
#include "Lexer.h"
#include "ResultShape.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace ar::tsql {

// One statement of a T-SQL batch or procedure body, with the control flow the server
// scripts and the system's own batches use.
struct Node {
    enum Kind {
        Sql,          // select / insert / update / delete / create / drop: run as translated
        Declare,      // DECLARE @a type [= expr], ...
        SetVar,       // SET @a = expr
        SelectAssign, // SELECT @a = expr, ... [FROM ...]
        If,           // condition [b,e); kids[0] then, kids[1] else (optional)
        While,        // condition [b,e); kids[0] body
        Block,        // BEGIN ... END
        Return,       // RETURN [expr]
        Exec,         // [EXEC] name args
        BeginTran,
        CommitTran,
        RollbackTran,
        Break,
        Continue,
        Noop,         // SET NOCOUNT ON, PRINT, GO and the like
        RaiseError,   // RAISERROR('text', ...)
        CreateTrigger,// CREATE TRIGGER ... AS <body>: the rest of its batch (up to GO)
    };
    Kind kind = Noop;
    int b = 0, e = 0;  // token range of the statement (or condition)
    std::vector<std::unique_ptr<Node>> kids;
    // Translation cache (filled on first run).
    mutable QString sqlite;
    mutable bool translated = false;
    mutable ResultShape shape;  // of a SELECT's rows
    // The work tables (#names) the statement names, and the shapes they had when `sqlite` was
    // made: a procedure's statement meets each caller's work table, whose types may differ,
    // and keeps a translation for each shape it met.
    struct Kept {
        std::vector<int> shapes;
        QString sqlite;
        ResultShape shape;
    };
    mutable std::optional<QStringList> workTables;
    mutable std::vector<int> translatedFor;
    mutable std::vector<Kept> kept;
};

struct Batch {
    Tokens tokens;
    std::vector<std::unique_ptr<Node>> statements;
};

// Where a TOP clause that starts at i ends (TOP n, or TOP (expression)): the index past it, or i
// when there is none.
int topClauseEnd(const Tokens& t, int i, int e);

// Splits T-SQL text into statements. Throws DbError on malformed control flow.
std::shared_ptr<Batch> parseBatch(const QString& sql);
// Parses the statements of an already tokenized range.
std::vector<std::unique_ptr<Node>> parseStatements(const Tokens& tokens, int b, int e);

struct ParamDef {
    QString name;   // lower case, with "@"
    QString declared;  // as the script writes it
    QString type;   // lower case, e.g. "varchar(20)"
    bool output = false;
    bool hasDefault = false;
    int defaultB = 0, defaultE = 0;  // token range of the default value
    // The default's value, worked out at the first call that needs it: a parameter's default
    // is a constant.
    mutable std::optional<QVariant> defaultValue;
};

// A stored procedure or scalar function read from its script.
struct Routine {
    QString db;       // database it belongs to
    QString name;     // as declared
    bool isFunction = false;
    QString returnType;
    std::vector<ParamDef> params;
    std::shared_ptr<Batch> body;  // tokens of the whole script; statements of the body
};

std::shared_ptr<Routine> parseRoutine(const QString& db, const QString& text);

}  // namespace ar::tsql
