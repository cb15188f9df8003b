#include "clsCurrentUser.h"
#include "platform/db/StorageFailure.h"

#include "ConnectionPool.h"
#include "PasswordHash.h"
#include "frmLogin.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ar {

namespace {

// One "Key=Value" pair of an ODBC connection string: its key, its value (a value in braces
// may hold semicolons, "}}" standing for one brace) and the text it takes in the string.
struct Pair {
    QString key;
    QString value;
    QString text;
};

QList<Pair> pairsOf(const QString& cs) {
    QList<Pair> pairs;
    qsizetype i = 0;
    while (i < cs.size()) {
        const qsizetype eq = cs.indexOf('=', i);
        if (eq < 0) break;
        Pair pair;
        pair.key = cs.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < cs.size() && cs[j].isSpace()) ++j;
        qsizetype next;
        if (j < cs.size() && cs[j] == '{') {
            for (++j; j < cs.size(); ++j) {
                if (cs[j] == '}') {
                    if (j + 1 < cs.size() && cs[j + 1] == '}') { pair.value += '}'; ++j; continue; }
                    ++j;
                    break;
                }
                pair.value += cs[j];
            }
            const qsizetype semi = cs.indexOf(';', j);
            next = semi < 0 ? cs.size() : semi + 1;
        } else {
            const qsizetype semi = cs.indexOf(';', j);
            const qsizetype end = semi < 0 ? cs.size() : semi;
            pair.value = cs.mid(j, end - j).trimmed();
            next = end + 1;
        }
        pair.text = cs.mid(i, std::min(next, cs.size()) - i);
        if (pair.text.endsWith(';')) pair.text.chop(1);
        pairs << pair;
        i = next;
    }
    return pairs;
}

// The value of one pair of an ODBC connection string (key in any case).
QString attribute(const QString& cs, const QString& wanted) {
    for (const Pair& pair : pairsOf(cs))
        if (pair.key.compare(wanted, Qt::CaseInsensitive) == 0) return pair.value;
    return {};
}

bool isSecret(const QString& key) {
    return key.compare("PWD", Qt::CaseInsensitive) == 0 || key.compare("Password", Qt::CaseInsensitive) == 0;
}

bool isEmbedded(const QString& cs) { return cs.trimmed().startsWith("Embedded=", Qt::CaseInsensitive); }

QString joinName(const QStringList& parts) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty()) kept << p.trimmed();
    return kept.join(' ');
}

// The sign-in opens a data folder that is there; it makes none but the demo's. A name typed
// wrong ("hello world") would otherwise become a new folder of empty databases beside the
// program, and the sign-in would then refuse the right password for want of users in it.
// Empty when the folder may be opened.
QString folderRefusal(const QString& cs) {
    if (!isEmbedded(cs)) return {};
    const QString folder = attribute(cs, "Embedded");
    if (folder.isEmpty() || folder == QLatin1String(":memory:")) return {};
    const QFileInfo info(folder);
    // The demo's own folder is made, with the demo's rows and its public users, at the first
    // sign-in; the demo's mark names no other folder to make so.
    if (QDir::cleanPath(info.absoluteFilePath()) == clsCurrentUser::defaultDemoFolder())
        for (const QString& part : cs.split(';', Qt::SkipEmptyParts))
            if (part.trimmed().compare(QLatin1String("Demo=1"), Qt::CaseInsensitive) == 0) return {};
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    const QString remedy = QStringLiteral(" In the Server box, give the program's data folder or an ODBC connection string.");
    if (!info.exists())
        return QStringLiteral("The data folder '%1' does not exist; nothing was opened or made.").arg(shown) + remedy;
    if (!info.isDir()) return QStringLiteral("'%1' is a file, not a data folder; nothing was opened.").arg(shown) + remedy;
    const QDir dir(info.absoluteFilePath());
    for (const QString& name : EmbeddedServer::databaseNames())
        if (QFileInfo::exists(dir.filePath(name + ".db"))) return {};
    return QStringLiteral("The folder '%1' holds no data files of this program; nothing was opened or made.").arg(shown) + remedy;
}

}  // namespace

clsCurrentUser::clsCurrentUser() = default;
clsCurrentUser::~clsCurrentUser() = default;

QString clsCurrentUser::defaultDemoFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/demo");
}

QString clsCurrentUser::connectionStringFor(const QString& server) {
    QString text = server.trimmed();
    const bool path = text.startsWith('/') || text.startsWith(QLatin1String("./")) || text.startsWith(QLatin1String("../")) ||
                      (!text.isEmpty() && QFileInfo::exists(text));
    if (!path && text.contains('=')) return text;
    if (text.isEmpty()) text = defaultDemoFolder();
    const QString folder = QDir::cleanPath(text);
    // Only the demo folder is filled with the demo rows when it is new.
    return "Embedded=" + folder + (folder == defaultDemoFolder() ? ";Demo=1" : "");
}

namespace {

// The pairs of a connection string but its password, each as "key=value" with the key in
// lower case: what tells one server from another.
QStringList serverPairs(const QString& cs) {
    QStringList pairs;
    for (const QString& part : cs.split(';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf('=');
        const QString key = (eq < 0 ? part : part.left(eq)).trimmed().toLower();
        if (key.isEmpty() || key == "pwd" || key == "password" || key == "demo") continue;
        const QString value = eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        pairs << key + '=' + (key == "embedded" ? QDir::cleanPath(value) : value);
    }
    return pairs;
}

}  // namespace

QString clsCurrentUser::serverTextFor(const QString& connectionString) {
    if (isEmbedded(connectionString)) return attribute(connectionString, "Embedded");
    // Pair by pair, so that a password in braces goes whole, semicolons and all.
    QStringList kept;
    for (const Pair& pair : pairsOf(connectionString))
        if (!isSecret(pair.key)) kept << pair.text.trimmed();
    return kept.join(';');
}

QString clsCurrentUser::passwordOf(const QString& connectionString) {
    if (isEmbedded(connectionString)) return {};
    for (const Pair& pair : pairsOf(connectionString))
        if (isSecret(pair.key)) return pair.value;
    return {};
}

bool clsCurrentUser::sameServer(const QString& a, const QString& b) {
    QStringList left = serverPairs(a);
    QStringList right = serverPairs(b);
    left.sort(Qt::CaseInsensitive);
    right.sort(Qt::CaseInsensitive);
    return left.join(';').compare(right.join(';'), Qt::CaseInsensitive) == 0;
}

QString clsCurrentUser::ServerName() const { return m_connection ? m_connection->ServerName() : QString(); }

void clsCurrentUser::ShowMain() {
    frmLogin dialog(*this, ui().mainWindow());
    ui().showModal(&dialog);
}

QString clsCurrentUser::SignIn(const QString& userId, const QString& password, const QString& server,
                               const QString& serverPassword) {
    const QString id = userId.trimmed();
    if (id.isEmpty()) return "Please enter your user ID.";

    QString cs = connectionStringFor(server);
    if (!isEmbedded(cs) && attribute(cs, "PWD").isEmpty() && !serverPassword.isEmpty()) {
        QString escaped = serverPassword;
        escaped.replace('}', "}}");
        cs += (cs.endsWith(';') ? "PWD={" : ";PWD={") + escaped + "}";
    }

    // Windows open on the server in use keep it: another server would change the data
    // under them. Refused before anything is opened there.
    if (!RequiredConnection.isEmpty() && !sameServer(cs, RequiredConnection))
        return "The server cannot be changed while windows are open. Please sign in to " +
               serverTextFor(RequiredConnection) + ".";

    if (const QString refusal = folderRefusal(cs); !refusal.isEmpty()) return refusal;

    ConnectionPtr connection;
    Recordset user;
    try {
        connection = openSharedConnection(cs);
        // Only the user id goes to the server; the password is checked here against the hash.
        user = connection->Execute(
            "Select EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID, CanEditUserSettings "
            "From Password..tbPasswordMain Where EmployeeID = '" + EscapeQuotes(id) + "'");
    } catch (const DbError& e) {
        // A wait for another copy's save that ran out, a folder that cannot be opened: said
        // in the sentence the windows use, not in the engine's words.
        const QString sentence = StorageReadFailure(e.Description());
        return sentence.isEmpty() ? e.Description() : sentence;
    }
    // One message for an unknown user and a wrong password, so that neither is revealed.
    if (user.Eof() || !VerifyPassword(password, user.Text("Password"))) return "Invalid user ID or password.";

    const QString department = user.Text("DepartmentID").trimmed();
    if (!PasswordDeptCode.isEmpty() && department != PasswordDeptCode && department != "00")
        return "You are not allowed to use this program.";

    m_connection = connection;
    m_employeeCode = user.Text("EmployeeID");
    m_employeeName = joinName({user.Text("FirstName"), user.Text("MiddleName"), user.Text("LastName")});
    m_mayEditUserSettings = user.Fields("CanEditUserSettings").toBool();
    if (isEmbedded(cs)) {
        m_serverUserId = m_employeeCode;
        m_serverPassword.clear();
    } else {
        m_serverUserId = attribute(cs, "UID");
        m_serverPassword = attribute(cs, "PWD");
    }
    m_connected = true;
    return {};
}

}  // namespace ar
