#pragma once
// The two recordsets through which every statement of the data-access classes runs, and
// the holder of the program's first-use objects (these recordsets and the four statement
// class instances).
#include "platform/db/Connection.h"

#include <memory>
#include <optional>

namespace ar {

// A program-wide object that comes into being at its first reference: every use tests
// whether it exists and creates it if not, so a released one is made anew by the next use.
// The object itself is shared: a caller that holds it keeps it alive after a release.
template <class T>
class ProgramWide {
public:
    T& operator*() { return *Object(); }
    T* operator->() { return Object().get(); }
    const std::shared_ptr<T>& Object() {
        if (!m_object) m_object = std::make_shared<T>();
        return m_object;
    }
    bool Exists() const { return m_object != nullptr; }
    // Sets the variable to nothing; the next use creates a new object.
    void Release() { m_object.reset(); }

private:
    std::shared_ptr<T> m_object;
};

// One recordset object reused statement after statement. Every result is fetched whole when
// it opens (client-side), so RecordCount is exact at once; there is no server-side cursor to
// choose, hence no cursor location, cursor type or lock type to set.
class SharedRecordset : public Recordset {
public:
    // Runs `sql` on `connection` and holds its rows. While it is still open on an earlier
    // result it refuses, with the database layer's own words, and that result stays open.
    // A statement that yields no rows to read (a write) leaves it closed.
    void Open(const QString& sql, const ConnectionPtr& connection);
};

using SharedRecordsetPtr = std::shared_ptr<SharedRecordset>;

// The read side: every search, and the few outside readers that open their own statements
// on it. A search result stays open until its reader closes it.
extern ProgramWide<SharedRecordset> gRsRead;
// The write side: every insert, update and delete statement.
extern ProgramWide<SharedRecordset> gRsWrite;

// The two ways a member runs its statement, on the current user's connection read anew at
// every call. A search opens gRsRead and answers it; a write opens gRsWrite and reads nothing.
SharedRecordsetPtr OpenRead(const QString& sql);
void OpenWrite(const QString& sql);

// A value member's read: opens `side` on `sql`, takes the named column of the first row as
// text (a null, or no row at all, gives an empty text) and closes the recordset again on
// every path, a failed read included, so the next statement on that side can open. The
// error of a failed read still reaches the caller.
QString ReadFirstValue(ProgramWide<SharedRecordset>& side, const QString& sql, const QString& column);
// The same read answering the field itself, or nothing when no row came, so that a member can
// tell no row from a null field or format a date it reads.
std::optional<QVariant> ReadFirstField(ProgramWide<SharedRecordset>& side, const QString& sql, const QString& column);
// A count member's read: opens `side` on `sql`, takes the number of rows and closes it again.
int ReadRowCount(ProgramWide<SharedRecordset>& side, const QString& sql);

}  // namespace ar
