#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ar {

namespace {

// The mode is given at creation, not set after it: the file is never readable by others,
// not even for a moment. (0600 is narrower than any umask can make it.)
int createOwnerOnly(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0 ? 0 : errno;
}

}  // namespace

bool CreatePrivateFile(const QString& path) { return createOwnerOnly(path) == 0; }

bool MakePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir()) return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !MakePrivateFolder(parent)) return false;
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) == 0) {
        // mkdir's mode passes through the umask, which may take more away but never adds.
        ::chmod(QFile::encodeName(absolute).constData(), 0700);
        return true;
    }
    return errno == EEXIST && QFileInfo(absolute).isDir();
}

PrivateFile::PrivateFile(const QString& path) : m_path(path) {
    const int made = createOwnerOnly(path);
    if (made == 0) {
        m_made = true;
        return;
    }
    if (made != EEXIST) {
        m_error = QString::fromLocal8Bit(std::strerror(made));
        return;
    }
    // A file of an earlier export, made by another program or before files were made
    // private: narrowed before it is written again. A file this user may not change the
    // mode of is someone else's, and keeps its owner's choice.
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 0700);
}

PrivateFile::~PrivateFile() {
    if (m_made && !m_kept) QFile::remove(m_path);
}

}  // namespace ar
