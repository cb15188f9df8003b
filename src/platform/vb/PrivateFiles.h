#pragma once
// Files and folders that hold patients' data (the data folder, statements printed to a file,
// exports, the bank's file) are their user's alone, whatever the umask: files 600, folders 700.
#include <QString>

namespace ar {

// Makes the file `path` empty with mode 600 when there is none. Answers whether it made it;
// an existing file is left as it is.
bool CreatePrivateFile(const QString& path);

// Makes the folder `path` and any missing folder above it, each one it makes with mode 700;
// folders already there keep their mode. Answers whether the folder is there.
bool MakePrivateFolder(const QString& path);

// Opened before a writer fills `path` (a file of patients' data): the file is there, with
// mode 600, before a byte is written to it — made empty when missing, narrowed when it was
// there with a wider mode. Writers that replace a file (QSaveFile) or truncate it (the PDF
// and Excel writers) keep that mode. A file it made that the writer does not fill (the write
// failed: `Keep` never called) is removed, so that no empty export is left behind.
class PrivateFile {
public:
    explicit PrivateFile(const QString& path);
    ~PrivateFile();
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    // Whether the file is there for the writer; else why not.
    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // The writer has filled the file: it stays.
    void Keep() { m_kept = true; }

private:
    QString m_path;
    QString m_error;
    bool m_made = false;
    bool m_kept = false;
};

}  // namespace ar
