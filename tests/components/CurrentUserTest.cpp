#include "platform/components/ConnectionPool.h"
#include "platform/components/FileSystemObject.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/Settings.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/frmLogin.h"
#include "platform/vb/VbError.h"
#include "support/PrivateSettings.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

using namespace ar;
using namespace ar::test;

namespace {

class CurrentUserTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;
    QString server;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        server = db.connection()->ConnectionString();
        addUser("DEMO", "demo", "7", "USER", "DEMO", true);
        addUser("CASHIER", "cashier", "47", "TELLER", "ANA", false);
        addUser("ADMIN", "admin", "00", "ADMIN", "SYS", true);
    }

    void TearDown() override { setUi(nullptr); }

    void addUser(const QString& id, const QString& password, const QString& department, const QString& last,
                 const QString& first, bool mayEditSettings) {
        db.Run(QString("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, "
                       "DepartmentID, CanEditUserSettings) VALUES ('%1', '%2', '%3', 'M', '%4', '%5', %6)")
                   .arg(id, last, first, HashPassword(password, PasswordHashCost::Minimal), department)
                   .arg(mayEditSettings ? 1 : 0));
    }

    // Types into the sign-in dialog and presses OK, as a person would.
    void typeAndOk(frmLogin* dialog, const QString& id, const QString& password) {
        dialog->txtUserId->setText(id);
        dialog->txtPassword->setText(password);
        dialog->txtServer->setText(server);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    }
};

struct RefusalCase {
    const char* name;
    const char* id;
    const char* password;
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"unknown user", "NOBODY", "demo", "Invalid user ID or password."},
    {"wrong password", "DEMO", "Demo", "Invalid user ID or password."},
    {"no user id", "  ", "demo", "Please enter your user ID."},
    {"other program's user", "CASHIER", "cashier", "You are not allowed to use this program."},
};

// A refused sign-in says why and leaves the dialog open for another try, which succeeds.
TEST_F(CurrentUserTest, RefusedSignInAllowsAnotherTry) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        clsCurrentUser user;
        user.PasswordDeptCode = "7";
        bool stillOpen = false;
        scripted->onModal("frmLogin", [&](QWidget* w) {
            auto* dialog = static_cast<frmLogin*>(w);
            typeAndOk(dialog, c.id, c.password);
            stillOpen = dialog->isVisible();
            EXPECT_TRUE(dialog->txtPassword->text().isEmpty());
            typeAndOk(dialog, "DEMO", "demo");
        });
        user.ShowMain();
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_TRUE(user.Connected());
    }
}

TEST_F(CurrentUserTest, SignedInUserCarriesTheConnectionAndNoSecretIsSent) {
    clsCurrentUser user;
    user.PasswordDeptCode = "7";
    addUser("ANNA", "p4ss-Word", "7", "REYES", "ANNA", false);
    // The user id in any case, as the server compares it.
    scripted->onModal("frmLogin", [&](QWidget* w) { typeAndOk(static_cast<frmLogin*>(w), " anna", "p4ss-Word"); });
    db.ClearLog();
    user.ShowMain();

    ASSERT_TRUE(user.Connected());
    EXPECT_EQ(user.SQLConnection(), db.connection());
    EXPECT_EQ(user.employeecode(), "ANNA");
    EXPECT_EQ(user.employeename(), "ANNA M REYES");
    EXPECT_EQ(user.ServerName(), db.connection()->ServerName());
    EXPECT_EQ(user.UserId(), "ANNA");
    EXPECT_TRUE(user.serverpassword().isEmpty());
    EXPECT_FALSE(user.CheckUserSettings());
    ASSERT_FALSE(db.Log().isEmpty());
    for (const QString& sent : db.Log()) EXPECT_FALSE(sent.contains("p4ss")) << sent.toStdString();
}

TEST_F(CurrentUserTest, AllProgramsDepartmentMaySignInAnywhere) {
    clsCurrentUser user;
    user.PasswordDeptCode = "7";
    EXPECT_EQ(user.SignIn("ADMIN", "admin", server), QString());
    EXPECT_TRUE(user.Connected());
}

TEST_F(CurrentUserTest, CancelLeavesTheUserSignedOutWithoutAStatement) {
    clsCurrentUser user;
    scripted->onModal("frmLogin", [](QWidget* w) { QTest::mouseClick(static_cast<frmLogin*>(w)->cmdCancel, Qt::LeftButton); });
    db.ClearLog();
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
    EXPECT_FALSE(user.SQLConnection());
    EXPECT_TRUE(db.Log().isEmpty());
}

TEST_F(CurrentUserTest, ServerThatCannotOpenIsShownAndRefused) {
    clsCurrentUser user;
    const QString refusal = user.SignIn("DEMO", "demo", "Embedded=");
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_FALSE(user.Connected());
}

// The Server box opens a data folder that is there and makes none: a name typed wrong, a
// file, or a folder without the program's files is refused in a sentence that names it, and
// nothing is made, in the current folder or anywhere else.
TEST(SignInServerBox, OpensOnlyAFolderThatHoldsTheProgramsFiles) {
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkdir("empty"));
    QFile plain(QDir(base.path()).filePath("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString made = QDir(base.path()).filePath("made");
    { EmbeddedServer folder(made, "Embedded=" + made, true); }
    // A folder's name may hold "=": it is a folder, not an ODBC string.
    const QString withEquals = QDir(base.path()).filePath("ar=2026");
    { EmbeddedServer folder(withEquals, "Embedded=" + withEquals, true); }
    const QString remedy = " In the Server box, give the program's data folder or an ODBC connection string.";
    const QString at = QDir::toNativeSeparators(base.path()) + QDir::separator();
    struct Case {
        const char* name;
        QString server;
        QString refusal;
    };
    const Case cases[] = {
        {"a typo, taken in the current folder", "hello world",
         "The data folder '" + at + "hello world' does not exist; nothing was opened or made." + remedy},
        {"a folder that is not there", "Embedded=" + base.path() + "/missing",
         "The data folder '" + at + "missing' does not exist; nothing was opened or made." + remedy},
        {"a new folder with the demo's mark", "Embedded=" + base.path() + "/new;Demo=1",
         "The data folder '" + at + "new' does not exist; nothing was opened or made." + remedy},
        {"a folder without data files with the demo's mark", "Embedded=" + base.path() + "/empty;Demo=1",
         "The folder '" + at + "empty' holds no data files of this program; nothing was opened or made." + remedy},
        {"a path with \"=\" that is not there", base.path() + "/old=2025",
         "The data folder '" + at + "old=2025' does not exist; nothing was opened or made." + remedy},
        {"a path with \"=\" from the current folder", "./new=1",
         "The data folder '" + at + "new=1' does not exist; nothing was opened or made." + remedy},
        {"the program's folder with \"=\" in its path", withEquals, ""},
        {"the same, named from the current folder", "ar=2026", ""},
        {"a file", base.path() + "/notes.txt", "'" + at + "notes.txt' is a file, not a data folder; nothing was opened." + remedy},
        {"an empty folder", base.path() + "/empty",
         "The folder '" + at + "empty' holds no data files of this program; nothing was opened or made." + remedy},
        {"the program's folder", made, ""},
    };
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base.path()));
    const QStringList before = QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsCurrentUser user;
        EXPECT_EQ(user.SignIn("DEMO", "demo", c.server), c.refusal);
        EXPECT_EQ(user.Connected(), c.refusal.isEmpty());
        EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_TRUE(QDir(base.path() + "/empty").isEmpty());
    }
    QDir::setCurrent(current);
}

// A password typed into an ODBC connection string does not stay shown in the Server box: after
// a refused sign-in the box holds the string without it, and the Server password box (which
// shows no character) holds it for the next try.
TEST(SignInServerBox, APasswordInTheConnectionStringDoesNotStayShown) {
    PrivateSettings settings;
    ScriptedUi& scripted = ScriptedUi::install();
    clsCurrentUser user;
    QString server, serverPassword;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    scripted.onModal("frmLogin", [&](QWidget* w) {
        auto* dialog = static_cast<frmLogin*>(w);
        dialog->txtUserId->setText("DEMO");
        dialog->txtPassword->setText("demo");
        dialog->txtServer->setText("Driver={No Such Driver};Server=db1;UID=ar;PWD={s3;cret}");
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        server = dialog->txtServer->text();
        serverPassword = dialog->txtServerPassword->text();
        echo = dialog->txtServerPassword->echoMode();
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
    EXPECT_EQ(server, "Driver={No Such Driver};Server=db1;UID=ar");
    EXPECT_EQ(serverPassword, "s3;cret");
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_FALSE(scripted.lastMessage().text.contains("s3;cret"));
    EXPECT_TRUE(frmLogin::LastServer().isEmpty());
    setUi(nullptr);
}

// Signing in while another copy holds the data folder's lock (in the middle of a save):
// the sign-in waits for it; a lock held past the wait is told in a sentence.
TEST(SignInBesideAnotherCopy, WaitsForItsSaveThenOpensOrSaysItIsLocked) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, true); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QDir(folder.path()).filePath("Password.db").toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    struct Case {
        const char* name;
        int heldMs;  // -1: past the wait
        const char* refusal;
    };
    const Case cases[] = {
        {"a save that ends", 700, ""},
        {"a lock held past the wait", -1,
         "The data could not be read: the data is locked by another copy of the program. Nothing was changed; try again "
         "when the other copy has finished."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread saveEnds;
        if (c.heldMs >= 0)
            saveEnds = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            });
        clsCurrentUser user;
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(user.SignIn("DEMO", "demo", cs), QString::fromUtf8(c.refusal));
        EXPECT_GE(waited.elapsed(), c.heldMs >= 0 ? c.heldMs - 100 : 5000);
        EXPECT_EQ(user.Connected(), c.heldMs >= 0);
        if (saveEnds.joinable()) saveEnds.join();
        else sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(other);
}

// The bytes of the first page of the ledger lines' table in a Billing.db.
std::pair<qint64, qint64> ledgerPage(const QString& file) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = 'tbBillDailyBill' ORDER BY pageno LIMIT 1",
                       -1, &st, nullptr);
    std::pair<qint64, qint64> part{0, 0};
    if (sqlite3_step(st) == SQLITE_ROW) part = {(sqlite3_column_int64(st, 0) - 1) * sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 0) * sqlite3_column_int64(st, 1)};
    sqlite3_finalize(st);
    sqlite3_close(h);
    return part;
}

// Signing in to a folder whose Billing.db is damaged: one whose head (its schema) is
// overwritten is refused in a sentence that names the file and says what to do; one whose
// ledger lines are overwritten signs in, as the sign-in reads no page of them (a window that
// reads them is told). Nothing is written into the file either way.
TEST(SignInToADamagedFolder, AHeadIsRefusedAndTheRestSignsInWritingNothing) {
    const struct {
        const char* name;
        std::function<std::pair<qint64, qint64>(const QString& file)> part;  // the bytes overwritten, from and to
        const char* refusal;
    } cases[] = {
        {"the head", [](const QString&) { return std::pair<qint64, qint64>(100, 4096); },
         "The data could not be read: Billing.db of the data folder is damaged. Nothing was changed; close every "
         "copy of the program and put back all the files of the data folder from its latest backup, not Billing.db alone, then "
         "open the program again."},
        {"the ledger's lines", ledgerPage, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString cs = "Embedded=" + folder.path();
        { EmbeddedServer made(folder.path(), cs, true); }
        QFile billing(QDir(folder.path()).filePath("Billing.db"));
        ASSERT_TRUE(billing.open(QIODevice::ReadWrite));
        const auto [from, to] = c.part(billing.fileName());
        ASSERT_GT(to, from);
        ASSERT_TRUE(billing.seek(from));
        billing.write(QByteArray(int(to - from), char(0xA5)));
        billing.close();
        ASSERT_TRUE(billing.open(QIODevice::ReadOnly));
        const QByteArray before = billing.readAll();
        billing.close();

        clsCurrentUser user;
        EXPECT_EQ(user.SignIn("DEMO", "demo", cs), QString::fromUtf8(c.refusal));
        EXPECT_EQ(user.Connected(), *c.refusal == 0);
        ASSERT_TRUE(billing.open(QIODevice::ReadOnly));
        EXPECT_EQ(billing.readAll(), before);
        billing.close();
    }
}

TEST(PasswordHash, VerifiesOnlyItsOwnPassword) {
    const QString hash = HashPassword("s3cret ñ", PasswordHashCost::Minimal);
    EXPECT_FALSE(hash.contains("s3cret"));
    EXPECT_TRUE(VerifyPassword("s3cret ñ", hash));
    EXPECT_FALSE(VerifyPassword("s3cret", hash));
    EXPECT_FALSE(VerifyPassword("", hash));
    EXPECT_FALSE(VerifyPassword("demo", ""));
    EXPECT_FALSE(VerifyPassword("demo", "demo"));  // a password stored in the clear is no hash
    EXPECT_NE(HashPassword("same", PasswordHashCost::Minimal), HashPassword("same", PasswordHashCost::Minimal));
}

TEST(PasswordHash, DemoUsersHashesVerify) {
    // The hashes the demo rows hold.
    EXPECT_TRUE(VerifyPassword("demo", "$argon2id$v=19$m=65536,t=2,p=1$do+tDEDCz/CXqKHJ4MH5NQ$3fbgz0lz1PupZ1uY63VsE6POtUk+U4wQpUaB8cnNdbU"));
    EXPECT_TRUE(VerifyPassword("clerk", "$argon2id$v=19$m=65536,t=2,p=1$wcmTYub/EZ8xdb54spL4Ng$ktQOetDM2MfpBAP774oxlrIx91VrQVm+kR7mXMY40YI"));
}

// The sign-in proposes the server this user last signed in to, not the demo: a hospital's
// clerk pressing Enter at the next start must not land in the demo's data. A refused
// sign-in changes nothing; a server the caller names comes first.
TEST(SignInServerBox, TheNextSignInProposesTheFolderOfTheLastOne) {
    PrivateSettings settings;
    QTemporaryDir base;
    const QString hospital = QDir(base.path()).filePath("hospital");
    { EmbeddedServer made(hospital, "Embedded=" + hospital, true); }
    ScriptedUi& scripted = ScriptedUi::install();
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base.path()));

    // Opens the dialog, notes what it proposes, then signs in with these (or cancels).
    const auto signIn = [&](clsCurrentUser& user, const QString& server, const QString& password) {
        QString proposed;
        scripted.onModal("frmLogin", [&](QWidget* w) {
            auto* dialog = static_cast<frmLogin*>(w);
            proposed = dialog->txtServer->text();
            if (server.isEmpty()) {
                QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
                return;
            }
            dialog->txtUserId->setText("DEMO");
            dialog->txtPassword->setText(password);
            dialog->txtServer->setText(server);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            if (dialog->isVisible()) QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        user.ShowMain();
        return proposed;
    };
    struct Step {
        const char* name;
        QString typed;  // empty: cancel
        const char* password;
        QString proposed;
        bool signedIn;
    };
    const Step steps[] = {
        {"the first start", "", "", clsCurrentUser::defaultDemoFolder(), false},
        {"a folder typed from the current folder", "hospital/", "demo", clsCurrentUser::defaultDemoFolder(), true},
        {"the next start", "", "", hospital, false},
        {"a refused sign-in elsewhere", base.path(), "demo", hospital, false},
        {"a wrong password", hospital, "nope", hospital, false},
        {"after the refusals", "", "", hospital, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clsCurrentUser user;
        EXPECT_EQ(signIn(user, step.typed, step.password), step.proposed);
        EXPECT_EQ(user.Connected(), step.signedIn);
    }
    EXPECT_EQ(frmLogin::LastServer(), hospital);

    // The stand-by names the server in use; that one is proposed.
    clsCurrentUser standBy;
    standBy.ServerText = "/elsewhere";
    EXPECT_EQ(signIn(standBy, "", ""), "/elsewhere");
    QDir::setCurrent(current);
    setUi(nullptr);
}

// The password command sets a user's hash as the sign-in checks it, from a password read on
// its input (never its command line); the old password no longer signs in. A user who is not
// there, or a folder that is not the program's, changes nothing.
TEST(SetPasswordCommand, SetsTheHashTheSignInChecks) {
    QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath("hospital");
    { EmbeddedServer made(folder, "Embedded=" + folder, true); }
    const QString command = QDir(QCoreApplication::applicationDirPath()).filePath("tarvenar-set-password");
    ASSERT_TRUE(QFileInfo(command).isExecutable()) << command.toStdString();
    const auto run = [&](const QStringList& args, const QByteArray& input) {
        QProcess process;
        process.start(command, args);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()));
    };
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
        int exitCode;
        const char* newPassword;  // the password that signs CLERK in afterwards
    } cases[] = {
        {"a user of the folder", {"clerk", folder}, "N3w pass\n", 0, "N3w pass"},
        {"a user who is not there", {"NOBODY", folder}, "other\n", 1, "N3w pass"},
        {"an empty password", {"CLERK", folder}, "\n", 1, "N3w pass"},
        {"a folder that is not the program's", {"CLERK", base.path()}, "other\n", 1, "N3w pass"},
        // A line typed on another system ends in CR LF: the password is the line without it.
        {"a line ending in CR LF", {"CLERK", folder}, "Ne w\r\n", 0, "Ne w"},
        {"a password with a control character", {"CLERK", folder}, "a\tb\n", 1, "Ne w"},
        {"a user name with a line break", {"CLERK\nGO", folder}, "other\n", 1, "Ne w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [code, said] = run(c.args, c.input);
        EXPECT_EQ(code, c.exitCode) << said.toStdString();
        const QString typed = QString::fromUtf8(c.input).trimmed();
        if (!typed.isEmpty()) EXPECT_FALSE(said.contains(typed)) << "the password was shown: " << said.toStdString();
        clsCurrentUser user;
        EXPECT_EQ(user.SignIn("CLERK", c.newPassword, folder), QString());
        EXPECT_EQ(clsCurrentUser().SignIn("CLERK", "clerk", folder), "Invalid user ID or password.");
    }
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::Files).isEmpty()) << "a folder was made of a wrong name";

    // Without a folder: the statement for SQL Server, with the hash and not the password.
    const auto [code, statement] = run({"O'NEIL"}, "s3cret\n");
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(statement.startsWith("UPDATE Password..tbPasswordMain SET Password = '$argon2id$")) << statement.toStdString();
    EXPECT_TRUE(statement.contains("WHERE EmployeeID = 'O''NEIL'\n"));
    EXPECT_FALSE(statement.contains("s3cret"));
    const QString hash = statement.section('\'', 1, 1);
    EXPECT_TRUE(VerifyPassword("s3cret", hash));

    // A user name that would write lines of its own into the statement is refused.
    const auto [refused, said] = run({"CLERK\nGO\nDROP TABLE x"}, "s3cret\n");
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(said.contains("UPDATE")) << said.toStdString();

    // Written into a file, the statement (which holds the hash) is its user's alone whatever
    // the umask the file was made with.
    const mode_t umaskBefore = ::umask(002);
    const QString file = QDir(base.path()).filePath("password.sql");
    QProcess process;
    process.setStandardOutputFile(file);
    process.start(command, {"CLERK"});
    process.write("s3cret\r\n");
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    ::umask(umaskBefore);
    EXPECT_EQ(process.exitCode(), 0);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(VerifyPassword("s3cret", QString::fromUtf8(written.readAll()).section('\'', 1, 1)));
}

// The server box's text as the stand-by offers and the sign-in keeps it: a connection
// string without its password, whole even when it is in braces and holds a semicolon.
TEST(ServerText, KeepsNoPassword) {
    const struct {
        const char* cs;
        const char* text;
    } cases[] = {
        {"Embedded=/data/demo;Demo=1", "/data/demo"},
        {"Driver={FreeTDS};Server=db1;PWD=secret;UID=ar", "Driver={FreeTDS};Server=db1;UID=ar"},
        {"Driver={FreeTDS};Server=db1;PWD={se;c}}ret};UID=ar", "Driver={FreeTDS};Server=db1;UID=ar"},
        {"DSN=Billing; password = {a;b} ;UID=ar;", "DSN=Billing;UID=ar"},
    };
    for (const auto& c : cases) EXPECT_EQ(clsCurrentUser::serverTextFor(c.cs).toStdString(), c.text) << c.cs;
}

TEST(ServerText, BecomesAConnectionString) {
    const QString demo = clsCurrentUser::defaultDemoFolder();
    EXPECT_EQ(clsCurrentUser::connectionStringFor(""), "Embedded=" + demo + ";Demo=1");
    EXPECT_EQ(clsCurrentUser::connectionStringFor(demo + "/"), "Embedded=" + demo + ";Demo=1");
    EXPECT_EQ(clsCurrentUser::connectionStringFor("/data/ar"), "Embedded=/data/ar");
    EXPECT_EQ(clsCurrentUser::connectionStringFor("Embedded=:memory:"), "Embedded=:memory:");
    EXPECT_EQ(clsCurrentUser::connectionStringFor(" DSN=Billing;UID=sa "), "DSN=Billing;UID=sa");
}

TEST(FileSystem, BuildsAndTakesApartPaths) {
    FileSystemObject fs;
    EXPECT_EQ(fs.BuildPath("/docs", "AR.xls"), "/docs/AR.xls");
    EXPECT_EQ(fs.BuildPath("/docs/", "AR.xls"), "/docs/AR.xls");
    EXPECT_EQ(fs.BuildPath("", "AR.xls"), "AR.xls");
    EXPECT_EQ(fs.GetBaseName("/app/REPORTS_QTN/Ledger.rpt"), "Ledger");
    EXPECT_EQ(fs.GetBaseName("C:\\AR\\REPORTS_QTN\\OPD_Ledger.v2.rpt"), "OPD_Ledger.v2");
    EXPECT_EQ(fs.GetBaseName("Ledger"), "Ledger");
}

TEST(FileSystem, ChecksAndDeletesFiles) {
    QTemporaryDir dir;
    FileSystemObject fs;
    const QString file = dir.filePath("bank.txt");
    EXPECT_TRUE(fs.DriveExists(dir.path()));
    EXPECT_FALSE(fs.FileExists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(fs.FileExists(file));
    EXPECT_FALSE(fs.FileExists(dir.path()));
    fs.DeleteFile(file);
    EXPECT_FALSE(fs.FileExists(file));
    try {
        fs.DeleteFile(file);
        ADD_FAILURE() << "deleting a missing file must fail";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

TEST(FileSystem, DriveAIsTheDisketteFolderWhateverTheCase) {
    ar::test::PrivateSettings settings;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString diskette = dir.filePath("A");
    FileSystemObject fs;
    // By default the folder "A" of the application-data folder, which nothing creates.
    SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", "");
    EXPECT_EQ(FileSystemObject::DisketteFolder(), QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/A"));
    SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", diskette);
    struct Case {
        const char* drive;
        bool exists;
    };
    const Case drives[] = {{"A", false}, {"A:", false}, {"a:\\", false}};
    for (const Case& c : drives) EXPECT_EQ(fs.DriveExists(c.drive), c.exists) << c.drive;
    ASSERT_TRUE(QDir().mkpath(diskette));
    for (const char* drive : {"A", "A:", "a:\\"}) EXPECT_TRUE(fs.DriveExists(drive)) << drive;
    EXPECT_EQ(fs.BuildPath("A:\\", "PAYROLL.dat"), "A:\\PAYROLL.dat");
    EXPECT_EQ(fs.LocalPath("A:\\PAYROLL.dat"), QDir(diskette).filePath("PAYROLL.dat"));
    QFile f(QDir(diskette).filePath("PAYROLL.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const char* name : {"A:\\PAYROLL.dat", "A:\\Payroll.dat", "a:/payroll.DAT"}) {
        EXPECT_TRUE(fs.FileExists(name)) << name;
        EXPECT_EQ(fs.LocalPath(name), f.fileName()) << name;
    }
    EXPECT_FALSE(fs.FileExists("A:\\OTHER.dat"));
    fs.DeleteFile("A:\\Payroll.dat");
    EXPECT_FALSE(QFileInfo::exists(f.fileName()));
    // Other paths are this workstation's own.
    EXPECT_EQ(fs.LocalPath("C:\\My Documents\\a.xls"), "C:/My Documents/a.xls");
    EXPECT_EQ(fs.LocalPath("/tmp/Ab.txt"), "/tmp/Ab.txt");
    SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", "");
}

// The settings name the server the next sign-in goes to: another user of the group must not
// be able to rewrite them. Under a umask that lets the group write, the folder the store makes
// is 700 and its file 600, and a file left wider by an earlier build is narrowed at the next
// save.
TEST(SettingsStore, IsItsUsersAloneWhateverTheUmask) {
    QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath("config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    const mode_t umaskBefore = ::umask(002);
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
    };
    const QString file = QDir(folder).filePath("TarvenAR.conf");

    SaveSetting("TarvenAR", "LOGIN", "SERVER", "/data/hospital");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    SaveSetting("TarvenAR", "LOGIN", "SERVER", "/data/other");
    EXPECT_EQ(modeOf(file), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    SaveSetting("TarvenAR", "LOGIN", "SERVER", "/data/hospital");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(GetSetting("TarvenAR", "LOGIN", "SERVER"), "/data/hospital");
    ::umask(umaskBefore);
}

TEST(SettingsStore, KeepsAValueByApplicationSectionAndKey) {
    QStandardPaths::setTestModeEnabled(true);
    const QString app = "TarvenAR-SettingsTest";
    EXPECT_EQ(GetSetting(app, "USERSETTING", "ENABLEUPDATEMASTERFILE", "False"), "False");
    SaveSetting(app, "USERSETTING", "ENABLEUPDATEMASTERFILE", "True");
    EXPECT_EQ(GetSetting(app, "USERSETTING", "ENABLEUPDATEMASTERFILE", "False"), "True");
    EXPECT_EQ(GetSetting(app, "OTHER", "ENABLEUPDATEMASTERFILE"), "");
    SaveSetting(app, "USERSETTING", "ENABLEUPDATEMASTERFILE", "False");
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
