#include "program/RegisterWindows.h"
#include "shell/GuardedApplication.h"
#include "shell/modStartup.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Without TZ, the C library looks at /etc/localtime again for every local time it
    // converts, which is most of the cost of reading a list of dates from the server.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    ar::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("TarvenAR");
    // Windows of later folders that the shell reaches through hooks.
    ar::RegisterProgramWindows();
    // The program has no window of its own before the sign-in; it runs only when start-up
    // has shown the main window, and ends with it.
    if (!ar::Main()) return 0;
    return app.exec();
}
