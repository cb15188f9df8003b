#pragma once
// The file-system object: path building and the few file checks the program makes.
// Paths may be written with "/" or "\".
//
// Drive A, the bank's diskette, is a folder of this workstation: the bank-diskette folder
// setting, by default the folder "A" in the program's application-data folder. The program
// never creates it: a missing folder is a missing diskette. As on a diskette, a file there is
// found whatever the case of its name ("A:\Payroll.dat" is the file "PAYROLL.dat").
#include <QString>

namespace ar {

class FileSystemObject {
public:
    virtual ~FileSystemObject() = default;

    // `path` and `name` joined by one separator (none added when `path` ends in one or is empty).
    QString BuildPath(const QString& path, const QString& name) const;
    // The last part of `path` without its extension: "/a/b/Ledger.rpt" -> "Ledger".
    QString GetBaseName(const QString& path) const;
    bool FileExists(const QString& path) const;
    // Whether the drive or folder exists ("A" and "A:" stand for the bank-diskette folder).
    bool DriveExists(const QString& drive) const;
    // Deletes the file; throws VbError "File not found" (53) when there is none and
    // "Permission denied" (70) when it cannot be deleted.
    void DeleteFile(const QString& path) const;

    // The file of this workstation a path names: a path on drive A moves into the
    // bank-diskette folder, to the file of that name in any case when one exists.
    QString LocalPath(const QString& path) const;

    // The bank-diskette folder: the setting "DISKETTEFOLDER" of section "FILESYSTEM", else the
    // folder "A" of the application-data folder.
    static QString DisketteFolder();
};

}  // namespace ar
