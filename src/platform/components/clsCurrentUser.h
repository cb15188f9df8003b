#pragma once
// The current-user component: signs a user of the suite in through its own dialog and holds
// the one database connection of the program.
#include "platform/db/Connection.h"
#include <QString>

namespace ar {

class clsCurrentUser {
public:
    clsCurrentUser();
    virtual ~clsCurrentUser();

    // The program's department code; only users of that department (or of "00", every
    // program) may sign in. Empty: any department.
    QString PasswordDeptCode;
    // What the sign-in dialog offers in its server box; empty: the demo database's folder.
    QString ServerText;
    // When set, the connection string of the server in use: a sign-in to another server
    // is refused (the program's open windows work on this one).
    QString RequiredConnection;

    // Shows the sign-in dialog and returns when it has closed: signed in, or cancelled.
    void ShowMain();

    bool Connected() const { return m_connected; }
    QString employeecode() const { return m_employeeCode; }
    QString employeename() const { return m_employeeName; }
    // The server as people name it: the data folder or the SQL Server's name.
    QString ServerName() const;
    // The log-on of report tables: the server's user id and password (for SQL Server those
    // of the connection string or the dialog; for the embedded server the user's id and no
    // password). Held in memory only.
    QString UserId() const { return m_serverUserId; }
    QString serverpassword() const { return m_serverPassword; }
    // Whether the signed-in user may edit users' rights.
    bool CheckUserSettings() const { return m_mayEditUserSettings; }
    // The open connection; null until signed in.
    ConnectionPtr SQLConnection() const { return m_connection; }

    // The sign-in itself, as the dialog's OK runs it: opens the server, finds the user and
    // verifies the password. Answers the text to show when it refuses, or empty text when
    // the user is signed in. `serverPassword` serves an ODBC string that has no PWD of its own.
    QString SignIn(const QString& userId, const QString& password, const QString& server,
                   const QString& serverPassword = {});

    // The connection string for the server box's text: a path (a text that starts with "/",
    // "./" or "../", or names what is there) is a data folder of the embedded server whatever
    // it holds, "=" and all; any other text with "=" is a connection string as it stands; any
    // other text a data folder (the demo database when empty).
    static QString connectionStringFor(const QString& server);
    // The demo database's data folder, in the user's application-data folder.
    static QString defaultDemoFolder();
    // The server box's text for a connection string: the data folder of the embedded
    // server, or the ODBC string without its password.
    static QString serverTextFor(const QString& connectionString);
    // The password a connection string carries (PWD= or Password=); empty for none.
    static QString passwordOf(const QString& connectionString);
    // Whether two connection strings reach the same server and database (passwords and
    // the demo flag aside).
    static bool sameServer(const QString& a, const QString& b);

private:
    bool m_connected = false;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_serverUserId;
    QString m_serverPassword;
    bool m_mayEditUserSettings = false;
    ConnectionPtr m_connection;
};

}  // namespace ar
