// A data folder that may not be written (a copy on a read-only share) is opened for
// reading: the clerk signs in and reads the ledger, and a save is refused in a sentence
// with nothing written.
#include "LedgerTestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/ModErrors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ar;
using namespace ar::test;

namespace {

void setWritable(const QString& folder, bool writable) {
    const auto fileBits = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto writeBits = writable ? QFile::WriteOwner : QFile::Permissions();
    for (const QString& f : QDir(folder).entryList({"*.db"}, QDir::Files))
        QFile::setPermissions(QDir(folder).filePath(f), fileBits | writeBits);
    QFile::setPermissions(folder, fileBits | writeBits | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

TEST(ReadOnlyFolderTest, SignsInReadsTheLedgerAndRefusesASave) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    {
        EmbeddedServer made(folder.path(), cs, true);
        made.RunScript("Billing",
                       "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID, "
                       "CanEditUserSettings) VALUES ('TESTER', 'TESTER', 'DEMO', '', '" +
                           HashPassword("pw", PasswordHashCost::Minimal) +
                           "', '7', 0);"
                           "INSERT INTO Billing..tbFinancialUserSettings (UserID, FormType, PatientLedger, Reports, UpdateBill) "
                           "VALUES ('TESTER', '3', 1, 1, 1);"
                           // A sign-in recorded while the folder could still be written: the
                           // ledger adds to its remarks what it opens.
                           "INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, Remarks) VALUES (1, 'TESTER', '')");
    }
    setWritable(folder.path(), false);
    struct Restore {
        QString path;
        ~Restore() { setWritable(path, true); }
    } restore{folder.path()};

    ScriptedUi* scripted = &ScriptedUi::install();
    vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
    gCurrentUser = std::make_shared<clsCurrentUser>();
    ASSERT_EQ(gCurrentUser->SignIn("TESTER", "pw", folder.path()), QString());
    ConnectionPtr connection = gCurrentUser->SQLConnection();
    ASSERT_TRUE(connection);
    adoptConnection(connection);
    gEmployeeCode = "TESTER";
    gPatientSearch = std::make_shared<clsPatientSearch>();
    ASSERT_TRUE(gPatientSearch->InitConnection(connection->ConnectionString(), "MTS"));
    gPatientClass = gPatientSearch->PatientClass();
    gAdmission = gPatientSearch->Admission();
    gClientName = "QTN";
    RegisterPatientsLedger();

    bool shown = false;
    scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
        shown = true;
        EXPECT_EQ(static_cast<frmPatientsLedger*>(w)->txtTotalBill->text(), "7,675.00");
    });
    OpenLedger("100029", "26005", "");
    EXPECT_TRUE(shown) << scripted->lastMessage().text.toStdString();

    // A save through a window's guard: refused in a sentence, nothing written.
    const int lines = connection->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill").Fields(0).toInt();
    scripted->clearMessages();
    const bool saved = RunGuarded([&] {
        connection->BeginTrans();
        try {
            connection->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('26005', 'LB', 100, 'D')");
            connection->CommitTrans();
        } catch (...) {
            connection->RollbackTrans();
            throw;
        }
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was saved: the data folder is read-only for this user. What you entered is still in "
                                            "the window; try again when this is mended.");
    EXPECT_EQ(connection->TransactionLevel(), 0);
    EXPECT_EQ(connection->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill").Fields(0).toInt(), lines);

    scripted->clearModalHooks();
    SetLedgerOpener(nullptr);
    ResetGlobals();
    vb::clearClockOverride();
    setUi(nullptr);
}

}  // namespace
