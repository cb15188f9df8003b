#pragma once
// A signed-in clerk on a fresh test server with the scripted Ui, and doctors of the
// doctor build file written as the tests need them; the doctor window is opened through
// its menu command and driven from inside its modal showing.
#include <QString>
#include "support/QtPrinting.h"
#include <ostream>


#include "lookups/ListSearch.h"
#include "masterfiles/frmDoctorBF.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/db/DbError.h"
#include "platform/vb/Conversion.h"
#include "platform/components/clsCurrentUser.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace ar::test {

// Closes what a test left open and puts the program-wide state back.
inline void CloseWindowsAndReset(ScriptedUi& scripted) {
    scripted.clearModalHooks();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    ResetGlobals();
    setUi(nullptr);
}

class DoctorTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID) "
               "VALUES ('CLERK1', 'REYES', 'ANA', 'M', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("CLERK1", "pw", db.connection()->ConnectionString()), QString());
        gEmployeeCode = "CLERK1";
        gAddress1 = "123 Demo Avenue, Sample City";
        db.Run("INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, Module, LogInDate, Remarks) "
               "VALUES (1, 'CLERK1', 'AR', '03/20/2026 08:00', 'Login;')");
        db.ClearLog();
    }

    void TearDown() override { CloseWindowsAndReset(*scripted); }

    // A doctor with its names and any further columns ("Sex = 'F', Status = 'A'").
    void addDoctor(const QString& code, const QString& last, const QString& first = "A", const QString& middle = "B",
                   const QString& more = QString()) {
        db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('" + code + "', '" +
               last + "', '" + first + "', '" + middle + "')");
        if (!more.isEmpty()) db.Run("UPDATE Build_File..tbCoDoctor SET " + more + " WHERE DoctorID = '" + code + "'");
    }

    // Opens the window by its menu command and runs the script while it is shown.
    void open(const std::function<void(frmDoctorBF&)>& script) {
        scripted->onModal("frmDoctorBF", [&](QWidget* w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            script(*static_cast<frmDoctorBF*>(w));
        });
        mnuDoctor_Click();
    }

    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }

    // The statements sent since the last look that match `part`.
    QStringList sentWith(const QString& part) {
        QStringList out;
        for (const QString& s : sent())
            if (s.contains(part, Qt::CaseInsensitive)) out << s;
        return out;
    }

    // The messages shown, as "text|buttons|title", and forgets them.
    QStringList shown() {
        QStringList out;
        for (const auto& m : scripted->messages()) out << QString("%1|%2|%3").arg(m.text).arg(m.buttons).arg(m.title);
        scripted->clearMessages();
        return out;
    }

    // The remarks of the clerk's open login row.
    QString remarks() {
        return db.Scalar("SELECT Remarks FROM Billing..tbBilling_UserLogin WHERE EmployeeID = 'CLERK1'").toString();
    }

    QVariant column(const QString& code, const QString& name) {
        return db.Scalar("SELECT " + name + " FROM Build_File..tbCoDoctor WHERE DoctorID = '" + code + "'");
    }

    static int currentRow(frmDoctorBF& w) { return w.Grid1->currentRow() + 1; }

    static void selectRow(frmDoctorBF& w, int row) {
        w.Grid1->scrollTo(w.Grid1->model()->index(row - 1, 1));
        QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, {},
                          w.Grid1->visualRect(w.Grid1->model()->index(row - 1, 1)).center());
    }

    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
};

}  // namespace ar::test
