#include "StorageFailure.h"

#include <QRegularExpression>

namespace ar {

// The embedded server names a damaged file of the data folder: "Billing.db in the data folder
// '...' is damaged ...".
static QString namedDamagedFile(const QString& providerText) {
    static const QRegularExpression named(QStringLiteral("^(\\S+\\.db) in the data folder '.*' is damaged"));
    return named.match(providerText).captured(1);
}

QString StorageFailureCause(const QString& providerText) {
    if (const QString file = namedDamagedFile(providerText); !file.isEmpty())
        return QStringLiteral("%1 of the data folder is damaged").arg(file);
    struct Cause {
        const char* providerWords;
        const char* why;
    };
    static const Cause causes[] = {
        {"readonly database", "the data folder is read-only for this user"},
        {"unable to open database file", "the data folder cannot be opened for writing (it is read-only or missing)"},
        {"database or disk is full", "the disk that holds the data folder is full"},
        {"database is locked", "the data is locked by another copy of the program"},
        {"database table is locked", "the data is locked by another copy of the program"},
        {"disk I/O error", "the disk that holds the data folder reported an error"},
        {"database disk image is malformed", "a file of the data folder is damaged"},
        {"file is not a database", "a file of the data folder is damaged"},
    };
    for (const Cause& cause : causes)
        if (providerText.contains(QLatin1String(cause.providerWords), Qt::CaseInsensitive))
            return QLatin1String(cause.why);
    return {};
}

bool LockedByAnotherCopy(const QString& providerText) {
    return StorageFailureCause(providerText) == QLatin1String("the data is locked by another copy of the program");
}

QString DamagedFileRemedy(const QString& file) {
    // The files of one backup go together: a save writes several of them at once, and one
    // file put back beside the others of another day would not match them.
    return QStringLiteral("close every copy of the program and put back all the files of the data folder from its latest "
                          "backup, %1then open the program again")
        .arg(file.isEmpty() ? QString() : QStringLiteral("not %1 alone, ").arg(file));
}

QString StorageFailureRemedy(const QString& providerText) {
    if (const QString file = namedDamagedFile(providerText); !file.isEmpty()) return DamagedFileRemedy(file);
    const QString cause = StorageFailureCause(providerText);
    if (cause == QLatin1String("a file of the data folder is damaged")) return DamagedFileRemedy({});
    // Nothing is wrong with the data: the other copy's work has only to end.
    if (LockedByAnotherCopy(providerText))
        return QStringLiteral("try again when the other copy has finished");
    return QStringLiteral("try again when this is mended");
}

QString StorageReadFailure(const QString& providerText) {
    const QString cause = StorageFailureCause(providerText);
    if (cause.isEmpty()) return {};
    return QStringLiteral("The data could not be read: %1. Nothing was changed; %2.").arg(cause, StorageFailureRemedy(providerText));
}

}  // namespace ar
