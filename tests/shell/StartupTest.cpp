#include "ShellTestSupport.h"
#include "platform/vb/Vb.h"
#include "shell/ModAccounts.h"
#include "shell/modStartup.h"

#include "shell/ModErrors.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/components/clsCurrentUser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace ar;
using namespace ar::test;

namespace {

const QString kSettingsSelect = "Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo";
const QString kSequenceSelect = "Select Max(logsequence) + 1  as LogSequence from Billing..tbBilling_UserLogin";

class StartupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        vb::setClockOverride(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 0)));
    }

    int loginRows() { return db.Count("Billing..tbBilling_UserLogin"); }

    // The statements start-up sent after the sign-in, up to and including the login row.
    QStringList startupStatements() {
        QStringList log = db.Log();
        const qsizetype from = log.indexOf(kSettingsSelect);
        return from < 0 ? QStringList() : log.mid(from, 3);
    }
};

TEST_F(StartupTest, SignedInUserGetsSettingsLoginRowAndMainWindow) {
    addSettingsRow("QTN");
    db.Run("INSERT INTO tbBilling_UserLogin (LogSequence, EmployeeID, Module) VALUES (7, 'OTHER', 'LogIn (VELK):')");
    scriptSignIn("DEMO", "demo");

    ASSERT_TRUE(Main()) << scripted->lastMessage().text.toStdString();

    EXPECT_EQ(startupStatements(),
              QStringList({kSettingsSelect, kSequenceSelect,
                           "Billing..SP_Billing_UserLogin '8','DEMO', 'LogIn (VELK):', '3/14/2026 9:05:00 AM', ''"}));
    Recordset row = db.Execute("Select * From Billing..tbBilling_UserLogin Where LogSequence = 8");
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row.Text("EmployeeID"), "DEMO");
    EXPECT_EQ(vb::CDate(row["LogInDate"]), QDateTime(QDate(2026, 3, 14), QTime(9, 5, 0)));
    EXPECT_FALSE(row["LogOutDate"].isValid());

    EXPECT_EQ(gEmployeeCode, "DEMO");
    EXPECT_EQ(gCompany, "TEST HOSPITAL");
    EXPECT_EQ(gAddress1, "1 Test Street");
    EXPECT_EQ(gTinNo, "111-222");
    EXPECT_EQ(gMTSServerName, "MTS1");
    EXPECT_EQ(gReceivablePassword, "SECRET");
    EXPECT_DOUBLE_EQ(gWQZHCLimit, 2500.5);
    EXPECT_EQ(gReportViewerSize, "75");
    EXPECT_TRUE(gIsSOAColumnar && gIsAllowDiscountRange && gIsAllowZeroHBAllocate && gIsLoyaltyCard);
    EXPECT_EQ(gCurDate, "3/14/2026 9:05:00 AM");  // the server's clock, read as the general date
    EXPECT_EQ(gReportFolder, QCoreApplication::applicationDirPath() + "/REPORTS_QTN");
    EXPECT_EQ(gConnectionString, db.connection()->ConnectionString());
    EXPECT_EQ(db.connection()->CommandTimeout(), 120);
    EXPECT_EQ(gLoginEmployeeCode, "DEMO");
    ASSERT_TRUE(gPatientClass && gAdmission);

    frmMain* main = frmMain::existing();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(StartupTest, FirstLoginRowOfAnEmptyTableHasAnEmptySequence) {
    addSettingsRow();
    scriptSignIn("DEMO", "demo");
    ASSERT_TRUE(Main()) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(startupStatements().value(2),
              "Billing..SP_Billing_UserLogin '','DEMO', 'LogIn (VELK):', '3/14/2026 9:05:00 AM', ''");
    EXPECT_EQ(db.Scalar("Select LogSequence From Billing..tbBilling_UserLogin Where EmployeeID = 'DEMO'").toInt(), 1);
}

TEST_F(StartupTest, CancelledSignInEndsSilentlyWithoutAnyStatement) {
    addSettingsRow();
    // No script for the dialog: it is closed, as with its Cancel button.
    EXPECT_FALSE(Main());
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmLogin"}));
    EXPECT_TRUE(db.Log().isEmpty());
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_FALSE(frmMain::existing());
}

TEST_F(StartupTest, EmptySettingsTableStopsWithTheProvidersMessage) {
    scriptSignIn("DEMO", "demo");
    EXPECT_FALSE(Main());
    ASSERT_EQ(scripted->messages().size(), 1);
    const ScriptedUi::Message shown = scripted->lastMessage();
    EXPECT_TRUE(shown.text.contains("BOF or EOF")) << shown.text.toStdString();
    EXPECT_EQ(shown.buttons, vbOKOnly);
    EXPECT_EQ(shown.title, ui().appTitle());
    EXPECT_EQ(loginRows(), 0);
    EXPECT_FALSE(frmMain::existing());
}

// Each field of the settings row that may be null: either its rule gives a value, or the
// null stops start-up before any login row.
struct NullCase {
    const char* field;
    std::function<bool()> holdsNullValue;  // empty: start-up must stop
};

class SettingsNullRule : public StartupTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(SettingsNullRule, NullGivesItsValueOrStopsStartUp) {
    const NullCase& c = GetParam();
    addSettingsRow();
    db.Run(QString("UPDATE Patient_Data..tbHospitalInfo SET %1 = NULL").arg(c.field));
    scriptSignIn("DEMO", "demo");

    const bool shown = Main();
    if (c.holdsNullValue) {
        EXPECT_TRUE(shown) << scripted->lastMessage().text.toStdString();
        EXPECT_TRUE(c.holdsNullValue()) << c.field;
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_EQ(loginRows(), 1);
    } else {
        EXPECT_FALSE(shown);
        EXPECT_EQ(scripted->lastMessage().text, "Invalid use of Null") << c.field;
        EXPECT_EQ(loginRows(), 0);
        EXPECT_FALSE(frmMain::existing());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachField, SettingsNullRule,
    ::testing::Values(
        NullCase{"TinNo", [] { return gTinNo.isEmpty(); }},
        NullCase{"ContactNo", [] { return gContactNo.isEmpty(); }},
        NullCase{"FinanceOfficer", [] { return gFinanceOfficer.isEmpty(); }},
        NullCase{"ClientName",
                 [] { return gClientName.isEmpty() && gReportFolder.endsWith("/REPORTS_"); }},
        NullCase{"WQZHCLimit", [] { return gWQZHCLimit == 0; }},
        NullCase{"isSOAColumnar", [] { return !gIsSOAColumnar; }},
        NullCase{"IsAllowDiscountRange", [] { return !gIsAllowDiscountRange; }},
        NullCase{"Company", nullptr}, NullCase{"Address1", nullptr}, NullCase{"MTSServerName", nullptr},
        NullCase{"ReceivablePassword", nullptr}, NullCase{"ReportViewerSize", nullptr},
        NullCase{"isChargeUnusedPackageItems", nullptr}, NullCase{"isHMOItemized", nullptr},
        NullCase{"isHMOTabular", nullptr}, NullCase{"isLoyaltyCard", nullptr},
        NullCase{"isAllowZeroHBAllocate", nullptr}),
    [](const auto& info) { return std::string(info.param.field); });

class RefusingPatientSearch : public clsPatientSearch {
public:
    bool InitConnection(const QString&, const QString&) override { return false; }
};

class FailingBilling : public clsBilling {
public:
    void InitConnection(const QString&) override { throw DbError("The billing server cannot be reached."); }
};

TEST_F(StartupTest, PatientComponentRefusingEndsSilentlyAfterTheSettings) {
    addSettingsRow();
    objectFactory<clsPatientSearch>() = [] { return std::make_shared<RefusingPatientSearch>(); };
    scriptSignIn("DEMO", "demo");

    EXPECT_FALSE(Main());
    EXPECT_EQ(gCompany, "TEST HOSPITAL");
    EXPECT_TRUE(gReportFolder.isEmpty());
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_FALSE(db.Log().contains(kSequenceSelect));
    EXPECT_EQ(loginRows(), 0);
    EXPECT_FALSE(frmMain::existing());
}

TEST_F(StartupTest, BillingComponentFailureIsShownAndWritesNoLoginRow) {
    addSettingsRow();
    objectFactory<clsBilling>() = [] { return std::make_shared<FailingBilling>(); };
    scriptSignIn("DEMO", "demo");

    EXPECT_FALSE(Main());
    EXPECT_EQ(scripted->lastMessage().text, "The billing server cannot be reached.");
    EXPECT_EQ(loginRows(), 0);
}

TEST_F(StartupTest, EmployeeCodeWithApostropheWritesItsLoginRow) {
    addSettingsRow();
    addUser("O'NEIL", "pw", "NEIL", "O");
    scriptSignIn("O'NEIL", "pw");
    ASSERT_TRUE(Main()) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(db.Scalar("Select EmployeeID From Billing..tbBilling_UserLogin").toString(), "O'NEIL");
}

// The data folder's storage refusing writes: made read-only (the server's query-only mode
// gives SQLite's own "attempt to write a readonly database"), or full (a trigger answers
// SQLite's "database or disk is full" to the writes of the table).
enum class Storage { ReadOnly, Full };

void refuseStorageWrites(TestServer& db, Storage storage, const char* table) {
    const QByteArray sql = storage == Storage::ReadOnly
                               ? QByteArray("PRAGMA query_only = ON")
                               : "CREATE TRIGGER Billing.trFull BEFORE INSERT ON " + QByteArray(table) +
                                     " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
}

struct StorageCase {
    Storage storage;
    const char* why;
};

class StorageRefusal : public StartupTest, public ::testing::WithParamInterface<StorageCase> {};

// A sign-in that cannot be recorded is told in a sentence and the program opens anyway;
// a window's save that fails the same way says that nothing was saved, and why.
TEST_P(StorageRefusal, IsToldInASentenceAndTheProgramRuns) {
    const QString why = QString::fromLatin1(GetParam().why);
    addSettingsRow();
    scriptSignIn("DEMO", "demo");
    refuseStorageWrites(db, GetParam().storage, "tbBilling_UserLogin");

    ASSERT_TRUE(Main());
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "The sign-in could not be recorded: " + why + ". The program opens all the same.");
    EXPECT_EQ(loginRows(), 0);
    ASSERT_TRUE(frmMain::existing());
    EXPECT_TRUE(frmMain::existing()->isVisible());

    scripted->clearMessages();
    const bool done = RunGuarded([this] {
        db.connection()->Execute("Insert Into Billing..tbBilling_UserLogin (LogSequence, EmployeeID) Values (1, 'DEMO')");
    });
    EXPECT_FALSE(done);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text,
              "Nothing was saved: " + why + ". What you entered is still in the window; try again when this is mended.");

    // A window that fails the same way as it opens on its data says it could not be read:
    // nothing was entered there.
    scripted->clearMessages();
    SetLedgerOpener([this](const QString&, const QString&, const QString&) {
        db.connection()->Execute("Insert Into Billing..tbBilling_UserLogin (LogSequence, EmployeeID) Values (1, 'DEMO')");
    });
    OpenLedger("100001", "26011", "");
    SetLedgerOpener({});
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text,
              "The data could not be read: " + why + ". Nothing was changed; try again when this is mended.");
}

INSTANTIATE_TEST_SUITE_P(DataFolder, StorageRefusal,
                         ::testing::Values(StorageCase{Storage::ReadOnly, "the data folder is read-only for this user"},
                                           StorageCase{Storage::Full, "the disk that holds the data folder is full"}),
                         [](const auto& info) { return std::string(info.param.storage == Storage::ReadOnly ? "ReadOnly" : "Full"); });

// A widget that counts how often it is painted.
struct PaintCount : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A save that waits for another copy's save shows what it waits for: the hourglass and a line
// in the main window's status bar while it waits, the windows repainting meanwhile, and the
// pointer and the bar as they were once it has saved, also inside a command that shows the
// hourglass itself. A window's queued work that would run during the wait is refused as
// locked instead of reaching the data inside it.
TEST(LockWait, ASaveThatWaitsShowsItUntilItHasSaved) {
    ScriptedUi& scripted = ScriptedUi::install();
    QMainWindow main;
    scripted.setMainWindow(&main);
    ShowLockWaits();
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, false); }
    EmbeddedServer one(folder.path(), cs, false), other(folder.path(), cs, false);
    // The clerk works in the main window: the bar is where the line is seen.
    auto* shown = new PaintCount;
    PaintCount& window = *shown;
    main.setCentralWidget(shown);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    struct Seen {
        QString line, bar;
        bool hourglass = false;
        int paints = 0;
    };
    QList<Seen> seen;
    scripted.onStatusLine([&](const QString& line) {
        seen.append({line, main.statusBar()->currentMessage(), scripted.hourglassOn(), window.paints});
    });
    for (const bool inCommand : {false, true}) {
        SCOPED_TRACE(inCommand ? "inside a command" : "alone");
        seen.clear();
        scripted.setHourglass(inCommand);
        one.BeginTrans();
        one.Execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('FIRST%1', 1)").arg(inCommand));
        std::thread firstEnds([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            one.CommitTrans();
        });
        window.paints = 0;
        window.update();
        QString queued = "(not run)";
        QTimer::singleShot(0, &window, [&] {
            try {
                other.Execute("SELECT Count(*) FROM Billing..tbBillDailyBill");
                queued = "(read inside the wait)";
            } catch (const DbError& e) {
                queued = ErrorDescription(e);
            }
        });
        EXPECT_NO_THROW({
            other.BeginTrans();
            other.Execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('SECOND%1', 2)").arg(inCommand));
            other.CommitTrans();
        });
        firstEnds.join();
        ASSERT_EQ(seen.size(), 2);
        EXPECT_EQ(seen[0].line, "Waiting up to 10 seconds for another copy of the program that is using the data...");
        EXPECT_EQ(seen[0].bar, seen[0].line) << "shown in the status bar";
        EXPECT_TRUE(seen[0].hourglass);
        EXPECT_GT(seen[1].paints, 0) << "the window was not repainted during the wait";
        EXPECT_EQ(seen[1].line, "");
        EXPECT_EQ(main.statusBar()->currentMessage(), "");
        EXPECT_EQ(scripted.hourglassOn(), inCommand);
        EXPECT_EQ(queued, "Nothing was saved: the data is locked by another copy of the program. What you entered is still in "
                          "the window; try again when the other copy has finished.");
        EXPECT_EQ(other.Execute("SELECT Count(*) FROM Billing..tbBillDailyBill").Fields(0).toInt(), inCommand ? 4 : 2);
    }
    // A statement that meets no other copy shows nothing.
    seen.clear();
    other.Execute("SELECT Count(*) FROM Billing..tbBillDailyBill");
    EXPECT_TRUE(seen.isEmpty());
    Connection::SetLockWaitNotice({});
    setUi(nullptr);
}

// A window of its own over the main window (a statement window shown modally) covers the main
// window's status bar: the wait is a note over the lower part of that window, where the clerk
// looks, and is taken away when the wait is over.
TEST(LockWait, OverAModalWindowTheWaitIsANoteOverIt) {
    ScriptedUi& scripted = ScriptedUi::install();
    QMainWindow main;
    scripted.setMainWindow(&main);
    main.setGeometry(0, 0, 780, 560);
    main.show();
    QDialog statement(&main);
    statement.setWindowModality(Qt::ApplicationModal);
    statement.setGeometry(90, 80, 600, 400);
    statement.show();
    statement.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&statement));
    ShowLockWaits();
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, false); }
    EmbeddedServer one(folder.path(), cs, false), other(folder.path(), cs, false);
    const auto note = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "lblStatusNote") return qobject_cast<QLabel*>(w);
        return static_cast<QLabel*>(nullptr);
    };
    struct Seen {
        QString note;  // the note's text, "(no note)" when none is shown
        bool overTheWindow = false;
        QString bar;
    };
    QList<Seen> seen;
    scripted.onStatusLine([&](const QString&) {
        QLabel* label = note();
        const bool visible = label && label->isVisible();
        seen.append({visible ? label->text() : QStringLiteral("(no note)"),
                     visible && statement.frameGeometry().contains(label->frameGeometry()), main.statusBar()->currentMessage()});
    });
    one.BeginTrans();
    one.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('FIRST', 1)");
    std::thread firstEnds([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        one.CommitTrans();
    });
    EXPECT_NO_THROW(other.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('SECOND', 2)"));
    firstEnds.join();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].note, LockWaitLine(Connection::WaitFor::AnotherCopy));
    EXPECT_TRUE(seen[0].overTheWindow) << "the note is not over the window that waits";
    EXPECT_EQ(seen[0].bar, "") << "the line went to the covered status bar";
    EXPECT_EQ(seen[1].note, "(no note)");
    Connection::SetLockWaitNotice({});
    setUi(nullptr);
}

// Before the main window exists, at the sign-in, the wait is a note of its own, taken away
// when the wait is over; each thing waited for has its line.
TEST(LockWait, AtTheSignInTheWaitIsANoteOfItsOwn) {
    ScriptedUi& scripted = ScriptedUi::install();
    ShowLockWaits();
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, true); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QDir(folder.path()).filePath("Password.db").toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread ends([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto note = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "lblStatusNote") return qobject_cast<QLabel*>(w);
        return static_cast<QLabel*>(nullptr);
    };
    QStringList shown;
    scripted.onStatusLine([&](const QString& line) {
        QLabel* label = note();
        shown << (label && label->isVisible() ? label->text() : QStringLiteral("(no note)"));
        EXPECT_EQ(line.isEmpty(), shown.last() == "(no note)");
    });
    clsCurrentUser user;
    EXPECT_EQ(user.SignIn("DEMO", "demo", cs), "");
    ends.join();
    sqlite3_close(other);
    EXPECT_EQ(shown, QStringList({LockWaitLine(Connection::WaitFor::AnotherCopy), "(no note)"}));
    EXPECT_EQ(LockWaitLine(Connection::WaitFor::AnotherCopyBringingUpToDate),
              "Waiting for another copy of the program, which is bringing the data folder up to date for its build (done once; "
              "a few minutes on a large folder)...");
    EXPECT_EQ(LockWaitLine(Connection::WaitFor::BringingUpToDate),
              "Bringing the data folder up to date for this build of the program (done once; a few minutes on a large folder). "
              "Other copies wait until it is done...");
    Connection::SetLockWaitNotice({});
    setUi(nullptr);
}

// Any other failure of the database keeps the provider's own text.
TEST(ErrorDescription, OtherDatabaseFailuresKeepTheProvidersText) {
    EXPECT_EQ(ErrorDescription(DbError("Invalid object name 'tbNone'.")), "Invalid object name 'tbNone'.");
    EXPECT_EQ(StorageFailureCause("unable to open database file"),
              "the data folder cannot be opened for writing (it is read-only or missing)");
    EXPECT_EQ(StorageFailureCause("database is locked"), "the data is locked by another copy of the program");
    // Nothing needs mending there: the other copy's work has only to end.
    EXPECT_EQ(ErrorDescription(DbError("database is locked")),
              "Nothing was saved: the data is locked by another copy of the program. What you entered is still in the window; "
              "try again when the other copy has finished.");
}

}  // namespace
