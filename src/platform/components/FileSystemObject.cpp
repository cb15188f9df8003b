#include "FileSystemObject.h"

#include "platform/components/Settings.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ar {

namespace {

QString native(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    return p;
}

// Whether the text names drive A itself ("A", "A:", "A:\") and, when `rest` is given, what
// follows the drive in a path on it.
bool onDriveA(const QString& path, QString* rest = nullptr) {
    if (path.size() < 2 || path[1] != ':' || path[0].toUpper() != 'A') {
        if (path.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0) return false;
        if (rest) rest->clear();
        return true;
    }
    QString r = native(path.mid(2));
    while (r.startsWith('/')) r.remove(0, 1);
    if (rest) *rest = r;
    return true;
}

}  // namespace

QString FileSystemObject::DisketteFolder() {
    const QString fallback = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/A");
    const QString folder = GetSetting(QStringLiteral("TarvenAR"), QStringLiteral("FILESYSTEM"), QStringLiteral("DISKETTEFOLDER"), fallback);
    return folder.trimmed().isEmpty() ? fallback : QDir::cleanPath(folder);
}

QString FileSystemObject::LocalPath(const QString& path) const {
    QString rest;
    if (!onDriveA(path, &rest)) return native(path);
    const QDir folder(DisketteFolder());
    if (rest.isEmpty()) return folder.path();
    // The diskette ignores case: the name given finds the file however it was written.
    QString found = folder.path();
    const QStringList parts = rest.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QDir here(found);
        QString match = part;
        const QStringList entries = here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& entry : entries)
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        found = here.filePath(match);
    }
    return found;
}

QString FileSystemObject::BuildPath(const QString& path, const QString& name) const {
    if (path.isEmpty()) return name;
    if (path.endsWith('/') || path.endsWith('\\')) return path + name;
    return path + '/' + name;
}

QString FileSystemObject::GetBaseName(const QString& path) const {
    QString last = native(path);
    while (last.endsWith('/')) last.chop(1);
    last = last.section('/', -1);
    const qsizetype dot = last.lastIndexOf('.');
    return dot < 0 ? last : last.left(dot);
}

bool FileSystemObject::FileExists(const QString& path) const {
    const QFileInfo info(LocalPath(path));
    return info.exists() && info.isFile();
}

bool FileSystemObject::DriveExists(const QString& drive) const {
    return !drive.isEmpty() && QFileInfo(LocalPath(drive)).isDir();
}

void FileSystemObject::DeleteFile(const QString& path) const {
    const QString p = LocalPath(path);
    if (!QFileInfo(p).isFile()) throw VbError(53, "File not found");
    if (!QFile::remove(p)) throw VbError(70, "Permission denied");
}

}  // namespace ar
