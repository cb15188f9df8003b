#pragma once
// A test server with a user signed in on it, so that the data-access classes run on the
// current user's connection as they do in the program; the shared recordsets start afresh.
#include "dataaccess/SharedRecordsets.h"
#include "platform/vb/Currency.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "shell/Globals.h"
#include "support/TestServer.h"

#include <functional>

namespace ar::test {

// An amount as the procedures take it, exactly as written.
inline Currency Money(const char* text) { return Currency::parse(QString::fromLatin1(text)); }

class DataAccessTest : public DbTest {
protected:
    void SetUp() override {
        static const QString hash = HashPassword("pw", PasswordHashCost::Minimal);
        adoptConnection(db.connection());
        db.Run(
            "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Password, DepartmentID) VALUES ('TESTER', "
            "'TESTER', '" +
            hash + "', '00')");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("TESTER", "pw", db.connection()->ConnectionString()), QString());
        gRsRead.Release();
        gRsWrite.Release();
        db.ClearLog();
    }

    void TearDown() override {
        gRsRead.Release();
        gRsWrite.Release();
        ResetGlobals();
    }

    QString lastStatement() const { return db.Log().isEmpty() ? QString() : db.Log().last(); }

    // The first row's column, then the result closed as every reader does; "(none)" for no row.
    static QString first(const SharedRecordsetPtr& rs, const QString& column) {
        const QString value = rs->RecordCount() > 0 ? rs->Text(column) : QString("(none)");
        rs->Close();
        return value;
    }
};

// One member call and the exact text it sends, run on the embedded server. Each file of
// members instantiates StatementTexts with its own table of cases.
struct StatementCase {
    const char* name;
    std::function<void()> call;
    const char* sent;
    bool refusedByServer = false;  // the statement reaches the server whole, which refuses its value
};

class StatementTexts : public DataAccessTest, public ::testing::WithParamInterface<StatementCase> {};

inline std::string statementCaseName(const ::testing::TestParamInfo<StatementCase>& info) {
    return caseName(info.param.name);
}

}  // namespace ar::test
