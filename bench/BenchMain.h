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
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

namespace ar::bench {

// The data folders this run works in (copies of the kept ones), removed when the run ends.
inline QStringList& RunFolders() {
    static QStringList folders;
    return folders;
}

// A bench whose statement or window failed stops here, saying what failed, and the program
// ends with a failure: a figure measured on a failed statement (an error answered at once)
// would read as a time. The benchmark being measured never gets its line of figures.
[[noreturn]] inline void Failed(const QString& what) {
    fprintf(stderr, "bench failed: %s\n", qPrintable(what));
    fflush(stdout);
    for (const QString& folder : RunFolders()) QDir(folder).removeRecursively();
    std::_Exit(1);
}

// A statement the server refused (DbError) or any other error left uncaught in a benchmark.
inline void FailOnUncaughtError() {
    try {
        if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
        Failed(QStringLiteral("the program ended without an error"));
    } catch (const std::exception& e) {
        Failed(QString::fromUtf8(e.what()));
    } catch (...) {
        Failed(QStringLiteral("an error of an unknown type"));
    }
}

inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& prepare,
                         const std::function<void()>& finish = {}) {
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::set_terminate(FailOnUncaughtError);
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
