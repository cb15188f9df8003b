/*
 * Runs SQL text on the current connection through two long-lived recordsets, one for reads and one
 * for writes. The connection is fetched before the recordset is touched; Open then refuses a
 * recordset still in use, executes the text and takes over the result. OpenRead hands the shared
 * recordset to the caller, who must close it before the next read, while the three value and count
 * readers close it themselves.
 */
#include "SharedRecordsets.h"

#include "shell/Globals.h"

namespace ar {

ProgramWide<SharedRecordset> gRsRead;
ProgramWide<SharedRecordset> gRsWrite;

void SharedRecordset::Open(const QString& sql, const ConnectionPtr& connection) {
    if (IsOpen()) throw DbError("Operation is not allowed when the object is open.");
    if (!connection) throw DbError("Operation is not allowed when the object is closed.");
    Recordset result = connection->Execute(sql);
    // A statement without a rowset answers a result with no columns; the object stays
    // closed then, ready for the next statement.
    static_cast<Recordset&>(*this) = result.FieldCount() > 0 ? result : Recordset();
}

SharedRecordsetPtr OpenRead(const QString& sql) {
    const ConnectionPtr connection = SQLConnection();
    const SharedRecordsetPtr rs = gRsRead.Object();
    rs->Open(sql, connection);
    return rs;
}

void OpenWrite(const QString& sql) {
    const ConnectionPtr connection = SQLConnection();
    gRsWrite->Open(sql, connection);
}

std::optional<QVariant> ReadFirstField(ProgramWide<SharedRecordset>& side, const QString& sql, const QString& column) {
    const ConnectionPtr connection = SQLConnection();
    const SharedRecordsetPtr rs = side.Object();
    rs->Open(sql, connection);
    std::optional<QVariant> value;
    try {
        if (rs->RecordCount() > 0) value = rs->Fields(column);
    } catch (...) {
        // Close before passing the error on: left open, this shared recordset would make the next
        // Open on the same side throw.
        rs->Close();
        throw;
    }
    rs->Close();
    return value;
}

QString ReadFirstValue(ProgramWide<SharedRecordset>& side, const QString& sql, const QString& column) {
    const std::optional<QVariant> value = ReadFirstField(side, sql, column);
    return value && value->isValid() && !value->isNull() ? value->toString() : QString();
}

int ReadRowCount(ProgramWide<SharedRecordset>& side, const QString& sql) {
    const ConnectionPtr connection = SQLConnection();
    const SharedRecordsetPtr rs = side.Object();
    rs->Open(sql, connection);
    // A statement without a rowset leaves the recordset closed, so it counts as 0 and Close is
    // skipped.
    const int count = rs->IsOpen() ? rs->RecordCount() : 0;
    if (rs->IsOpen()) rs->Close();
    return count;
}

}  // namespace ar
