#pragma once
// How every benchmark program starts: local times without a look at /etc/localtime for each
// date (as the program runs), the offscreen platform unless another is asked for, settings
// kept apart from the user's, then the bench's own data, made outside every measure, and
// what must end before the application object does.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>

namespace ar::bench {

// The data folders this run works in (copies of the kept ones), removed when the run ends.
inline QStringList& RunFolders() {
    static QStringList folders;
    return folders;
}

inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& prepare,
                         const std::function<void()>& finish = {}) {
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish) finish();
    for (const QString& folder : RunFolders()) QDir(folder).removeRecursively();
    return 0;
}

}  // namespace ar::bench
