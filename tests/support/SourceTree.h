#pragma once
// The program's own sources, for tests that read them: the folder src/ of the tree the tests
// were built from.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace ar::test {

// The folder holding the program's sources: above this file, the test program or the folder
// the test runs in; empty when none is found.
inline QString SourceRoot() {
    const QStringList starts{QFileInfo(QString::fromUtf8(__FILE__)).absolutePath(), QCoreApplication::applicationDirPath(),
                             QDir::currentPath()};
    for (QString dir : starts) {
        for (int up = 0; up < 8 && !dir.isEmpty(); ++up) {
            if (QFileInfo::exists(dir + "/src/shell/NumberBox.h")) return dir + "/src";
            const QString parent = QFileInfo(dir).absolutePath();
            if (parent == dir) break;
            dir = parent;
        }
    }
    return {};
}

}  // namespace ar::test
