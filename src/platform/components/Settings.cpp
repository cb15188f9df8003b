#include "Settings.h"

#include "platform/vb/PrivateFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace ar {

namespace {

QString settingKey(const QString& section, const QString& key) { return section + '/' + key; }

}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue) {
    QSettings store(QSettings::UserScope, appName);
    return store.value(settingKey(section, key), defaultValue).toString();
}

// The store is its user's alone whatever the umask: it names the server the next sign-in goes
// to, which another user must not be able to change. Its folder, when the program makes it,
// is 700 and the file 600 (a file left wider by an earlier build is narrowed); the store
// writes a new file in the old one's place with the old one's mode.
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    QSettings store(QSettings::UserScope, appName);
    const QString file = store.fileName();
    MakePrivateFolder(QFileInfo(file).path());
    PrivateFile kept(file);
    store.setValue(settingKey(section, key), value);
    store.sync();
    if (store.status() == QSettings::NoError) kept.Keep();
}

}  // namespace ar
