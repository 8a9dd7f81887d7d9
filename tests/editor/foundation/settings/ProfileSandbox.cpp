// The settings sandbox: folders under a test's temporary folder, the generated default file.
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace profiletest {

// Data() is left unmade on purpose, so a test can start the program with no application-data
// folder at all. mRoot is built from mDir's path, which works only while mDir is declared before
// it.
ProfileSandbox::ProfileSandbox() : mRoot(QString::fromStdString(mDir.Path())) {
    MakeFolder(App());
    MakeFolder(App().Child(ProfileNames::Resources));
    MakeFolder(Documents());
}

// QFile::copy refuses to overwrite, so a second call in the same sandbox fails the assertion.
void ProfileSandbox::InstallDefaultFile() const {
    const QString from = QStringLiteral(BV_RESOURCES_DIR "/Blendivore.ini");
    ASSERT_TRUE(QFile::copy(from, App().Child(ProfileNames::Resources).Child(ProfileNames::SettingsFile).NativePath()))
        << "the build writes " << from.toStdString();
}

void ProfileSandbox::WriteSettings(const QByteArray& text) const {
    // The result is not tested here: if the folder cannot be made, WriteFile fails to open the
    // file and reports that.
    QDir().mkpath(Settings().NativePath());
    WriteFile(SettingsFile(), text);
}

QProcessEnvironment ProfileSandbox::ToolEnvironment() const {
    const core::FolderItem config = mRoot.Child(QStringLiteral("config"));
    MakeFolder(config);
    WriteFile(config.Child(QStringLiteral("user-dirs.dirs")),
              "XDG_DOCUMENTS_DIR=\"" + Documents().NativePath().toUtf8() + "\"\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), Data().NativePath());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.NativePath());
    return env;
}

// A new clsINI is built on each call, so the answer comes from the file and not from the store of
// an open settings object.
QString ProfileSandbox::EntryOnDisk(const QString& section, const QString& key) const {
    clsINI file(SettingsFile());
    return file.ContentDirect(section, key);
}

void MakeFolder(const core::FolderItem& folder) { ASSERT_TRUE(QDir().mkpath(folder.NativePath())); }

void WriteFile(const core::FolderItem& file, const QByteArray& bytes) {
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.NativePath().toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadFile(const core::FolderItem& file) {
    QFile f(file.NativePath());
    // The marker text keeps a missing file apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString Hex(uint32_t value) { return QString::number(value, 16).toUpper(); }

}  // namespace profiletest
