// The window-skin tests' fixture: a settings sandbox in Local.PROF, the build's Resources folder
// with the built-in skins, skins whose entry errors are recorded instead of shown, and packages
// made in the test from settings text and solid pictures.
#pragma once

#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/editor/ui/skin/MainWindowStandIn.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace skintest {

// A skin that records the entries it reports instead of showing message boxes.
class RecordingSkin : public clsSkin {
public:
    RecordingSkin() = default;
    explicit RecordingSkin(Skin::Package package) : clsSkin(std::move(package)) {}
    QStringList reported;
    using clsSkin::InitControls;

protected:
    void ReportSkinError(const QString& name) override { reported << name; }
    // A skin file that cannot be used is recorded by its file name.
    void ReportSkinFile(const QString&, const QString& file, const QString&) override {
        reported << file.section(QLatin1Char('/'), -1);
    }
};

// Entry bytes of a PNG picture.
QByteArray Png(const QImage& picture);
QImage Solid(int w, int h, QColor colour);

// A package of the settings text and the pictures, the pictures given by entry name.
QByteArray PackageBytes(const QString& settings, const std::vector<std::pair<QString, QByteArray>>& pictures);
Skin::Package MakePackage(const QString& settings, const std::vector<std::pair<QString, QByteArray>>& pictures);

class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file with these lines in [System] and opens Local.PROF over it.
    void OpenProfile(const QByteArray& systemLines = {});
    // A skin made as the start-up makes it (from Local.PROF), stored in Local.SKIN, read once.
    std::shared_ptr<RecordingSkin> StartSkin();
    // Binds the engine's recording stand-in (its journal shows the engine calls) for the movie model.
    void UseRecordingEngine();
    // The names of the engine calls since the journal was last cleared, comma-separated; and number
    // i of the last call.
    static std::string Journal();
    static void ClearJournal();
    static int64_t LastInt(int32_t i);
    // Number i of the last call of that name in the journal.
    static int64_t LastIntOf(const std::string& name, int32_t i);
    // Writes the bytes into the sandbox's documents folder as `name` and gives its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

    profiletest::ProfileSandbox mSandbox;
    // The main window the skin lays out, made before the skin's controls; and Local.LAN in English.
    std::unique_ptr<MainWindowStandIn> mWindow;
    std::unique_ptr<testsupport::TempDir> mEngine;
};

}  // namespace skintest
