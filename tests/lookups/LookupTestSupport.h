#pragma once
// A signed-in user on a fresh test server and the scripted Ui: what the pickers need to
// run headless. Pickers are one instance for the run, so their outputs carry over from
// test to test as they do from showing to showing.
#include <QString>
#include "support/QtPrinting.h"
#include <ostream>

// Readable texts in failure messages (a QString would otherwise print as a list of
// characters); declared before anything that may print one.

#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "shell/Globals.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <ostream>


namespace ar::test {

class LookupTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID, "
               "CanEditUserSettings) VALUES ('CLERK', 'CLERK', 'TEST', '" +
               HashPassword("pw", PasswordHashCost::Minimal) + "', '7', 0)");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("CLERK", "pw", db.connection()->ConnectionString()), QString());
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        ResetGlobals();
        setUi(nullptr);
    }

    // The statements the program sent since the last look, and forgets them.
    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }
};

// Double-clicks row `row` of a list or grid as a person would.
inline void doubleClickRow(QAbstractItemView* view, int row, int column = 0) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace ar::test
