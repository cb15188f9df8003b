#pragma once
// A settings store of the test's own. The test programs run side by side, and a value one
// of them saves in the shared per-user store would reach another halfway through.
#include <QSettings>
#include <QTemporaryDir>

namespace ar::test {

class PrivateSettings {
public:
    PrivateSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path()); }

private:
    QTemporaryDir m_folder;
};

}  // namespace ar::test
