#include "StorageFailure.h"

namespace ar {

QString StorageFailureCause(const QString& providerText) {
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

QString StorageReadFailure(const QString& providerText) {
    const QString cause = StorageFailureCause(providerText);
    if (cause.isEmpty()) return {};
    return QStringLiteral("The data could not be read: %1. Nothing was changed; try again when this is mended.").arg(cause);
}

}  // namespace ar
