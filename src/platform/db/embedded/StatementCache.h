#pragma once
#include "ResultShape.h"
#include "Script.h"
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

namespace ar::tsql {

// A statement as parsed (and, when it is one SELECT, INSERT, UPDATE or DELETE, translated),
// kept for the next statement of the same shape.
struct CachedStatement {
    std::shared_ptr<Batch> batch;        // parsed statements (tokens of the first text)
    enum { Single, Call, Other } kind = Other;
    QString sql;                         // Single: the translation, literals as ?N
    std::vector<int> params;             // Single: token index of each ?N
    std::vector<std::pair<int, QString>> kept;  // literals that must match
    ResultShape columns;                 // Single: the result's types and names
    bool tableVariables = false;         // Other: the batch declares table variables
    QStringList workTables;              // Single: the #tables it names
};

// Statements seen before, by shape: the text with its literals left out. An entry serves a
// new statement of the same shape whose kept literals are the same.
class StatementCache {
public:
    // The entry for a statement of `tokens`: one kept, or one made now (translated for
    // `catalog`, in the default database) and kept.
    std::shared_ptr<const CachedStatement> statementFor(const Tokens& tokens, const Catalog* catalog);
    // Translations depend on the columns' types: every entry is forgotten.
    void clear() { m_shapes.clear(); }
    // Forgets the entries that name a temporary table.
    void forgetTemporary();

private:
    QHash<QString, std::vector<std::shared_ptr<CachedStatement>>> m_shapes;
};

}  // namespace ar::tsql
