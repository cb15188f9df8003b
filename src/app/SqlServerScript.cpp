// tarvenar-sqlserver-script: writes the script that sets up a hospital's SQL Server for the
// program (databases, tables, views, functions, triggers, stored procedures), or brings one
// up to date, to the file named or to the standard output. It connects to nothing.
#include "platform/db/sqlserver/DeploymentScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || (args.size() == 1 && args.first().startsWith('-'))) {
        std::fprintf(stderr, "Usage: tarvenar-sqlserver-script [script.sql]\n"
                             "Writes the SQL Server script of the program's databases, tables, views, functions,\n"
                             "triggers and stored procedures to script.sql, or to the standard output. It sets up\n"
                             "an empty server or brings one up to date, and may be run again.\n");
        return 2;
    }
    const QByteArray script = ar::sqlserver::DeploymentScript().toUtf8();
    if (args.isEmpty()) {
        std::fwrite(script.constData(), 1, size_t(script.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QSaveFile file(args.first());
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size() || !file.commit()) {
        std::fprintf(stderr, "tarvenar-sqlserver-script: %s: %s\n", qPrintable(args.first()), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
