// A sandbox for the settings object: a private application folder (its Resources/, Samples/ and
// Stuff/), application-data folder and documents folder; the settings file in it; and the entries
// the file on disk holds right now.
#pragma once

#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/QtPrinters.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace profiletest {

class ProfileSandbox {
public:
    ProfileSandbox();

    core::FolderItem App() const { return mRoot.Child(QStringLiteral("app")); }
    core::FolderItem Data() const { return mRoot.Child(QStringLiteral("data")); }
    core::FolderItem Documents() const { return mRoot.Child(QStringLiteral("docs")); }
    core::FolderItem Settings() const { return Data().Child(ProfileNames::SettingsFolder); }
    // The program's folder of the user's own files in the documents folder.
    core::FolderItem UserFiles() const { return Documents().Child(ProfileNames::UserFilesFolder); }
    core::FolderItem SettingsFile() const { return Settings().Child(ProfileNames::SettingsFile); }
    ProfilePlaces Places() const { return {App(), Data(), Documents()}; }

    // Puts the default settings file the build generated into the application's Resources/.
    void InstallDefaultFile() const;
    // Writes the user's settings file, making its folder.
    void WriteSettings(const QByteArray& text) const;
    // A settings object over the sandbox's places.
    std::unique_ptr<clsProfile> Open() const { return std::make_unique<clsProfile>(Places()); }
    // The environment of a tool run as the sandbox's user: the sandbox's data folder, and a desktop
    // configuration whose documents folder is the sandbox's.
    QProcessEnvironment ToolEnvironment() const;
    // The entry as the settings file on disk holds it now ("" when it holds none).
    QString EntryOnDisk(const QString& section, const QString& key) const;

private:
    testsupport::TempDir mDir;
    core::FolderItem mRoot;
};

void MakeFolder(const core::FolderItem& folder);
void WriteFile(const core::FolderItem& file, const QByteArray& bytes);
QByteArray ReadFile(const core::FolderItem& file);
// 0xC000FF00 as "C000FF00".
QString Hex(uint32_t value);

using testsupport::CaseName;

}  // namespace profiletest

// File references in failure messages as their paths.
namespace core {
inline void PrintTo(const FolderItem& item, std::ostream* os) { *os << '"' << item.NativePath().toStdString() << '"'; }
}  // namespace core
