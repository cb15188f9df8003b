// tarvenar-set-password: sets a user's password as the sign-in checks it (a libsodium
// password hash in Password..tbPasswordMain). The password is read from the terminal, without
// echo and twice, or as the first line of the standard input when that is not a terminal:
// never from the command line, where other users of the machine would see it.
//   tarvenar-set-password USER          writes the SQL Server statement (for sqlcmd)
//   tarvenar-set-password USER FOLDER   sets it in the data folder FOLDER
#include "platform/components/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One line as a person typed it: the line's end, LF or CR LF, is not part of it.
bool readLine(std::string& line) {
    if (!std::getline(std::cin, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// A control character (a line break, a tab, an escape) in a user name would write lines of its
// own into the SQL statement; in a password it is a key no sign-in box can type.
bool holdsControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// One line typed at the terminal with its echo off.
bool readHidden(const char* prompt, std::string& line) {
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios before{};
    const bool terminal = tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios hidden = before;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    const bool read = readLine(line);
    if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    std::fputs("\n", stderr);
    return read;
}

int fail(const QString& text) {
    std::fprintf(stderr, "tarvenar-set-password: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith('-')) {
        std::fprintf(stderr, "Usage: tarvenar-set-password USER [FOLDER]\n"
                             "Reads the new password from the terminal (or the first line of the standard input).\n"
                             "With FOLDER, sets it in that data folder; without, writes the SQL Server statement\n"
                             "that sets it, for sqlcmd.\n");
        return 2;
    }
    const QString user = args.first().trimmed();
    if (holdsControl(user.toStdString())) return fail("a user name holds no control character (line break, tab, ...); nothing was changed.");
    std::string password;
    if (isatty(STDIN_FILENO)) {
        std::string again;
        if (!readHidden("New password: ", password) || !readHidden("The same password again: ", again)) return fail("no password was given.");
        if (password != again) return fail("the two passwords differ; nothing was changed.");
    } else if (!readLine(password)) {
        return fail("no password was given on the standard input.");
    }
    if (password.empty()) return fail("an empty password is not taken; nothing was changed.");
    if (holdsControl(password)) {
        std::fill(password.begin(), password.end(), '\0');
        return fail("a password holds no control character (tab, escape, ...); nothing was changed.");
    }
    const QString hash = ar::HashPassword(QString::fromStdString(password));
    std::fill(password.begin(), password.end(), '\0');

    const QString set = "UPDATE Password..tbPasswordMain SET Password = '" + hash + "' WHERE EmployeeID = '" + ar::EscapeQuotes(user) + "'";
    if (args.size() == 1) {
        // The statement holds the hash: a file it is written into is its user's alone, whatever
        // the umask it was made with (a terminal or a pipe is left as it is).
        struct stat st {};
        if (fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) != 0 &&
            fchmod(STDOUT_FILENO, st.st_mode & 0700) != 0)
            return fail("the file the statement goes to cannot be made private; nothing was written.");
        const QString sql = set + "\nIF @@ROWCOUNT = 0 RAISERROR(N'There is no such user in Password..tbPasswordMain; nothing was changed.', 16, 1)\nGO\n";
        std::fputs(sql.toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // Only a folder of the program's: a name typed wrong must not become a new folder.
    const QString folder = QDir::cleanPath(QFileInfo(args.at(1)).absoluteFilePath());
    if (!QFileInfo::exists(QDir(folder).filePath("Password.db")))
        return fail(QStringLiteral("'%1' is not a data folder of the program (it holds no Password.db); nothing was changed.").arg(folder));
    try {
        ar::EmbeddedServer server(folder, "Embedded=" + folder, false);
        const int found = server.Execute("SELECT Count(*) FROM Password..tbPasswordMain WHERE EmployeeID = '" + ar::EscapeQuotes(user) + "'")
                              .Fields(0)
                              .toInt();
        if (found == 0) return fail(QStringLiteral("there is no user '%1' in the data folder; nothing was changed.").arg(user));
        server.Execute(set);
    } catch (const ar::DbError& e) {
        return fail(e.Description());
    }
    std::fprintf(stderr, "The password of %s is set in %s.\n", qPrintable(user), qPrintable(folder));
    return 0;
}
