// The export tests' project: two sequences of 15 frames in all (a morph of 5 frames with two still
// frames before it and one after, then a morph of 7), 64 x 48, saved as a binary project beside its
// pictures in a sandbox whose settings the export tool reads; and export_project run on it.
#pragma once

#include "editor/project/file/ProjectContent.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CaptionPack.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace exporttest {

constexpr int kWidth = 64, kHeight = 48, kFrames = 15;

struct ToolRun {
    int exitCode = -1;
    QString err;
};

class ExportSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file's [Export] entries ("Key=Value" lines), written before the tool runs.
    void ExportSettings(const QByteArray& lines);
    // The two-sequence project; `transparent` gives the pictures an alpha channel.
    core::FolderItem Project(bool transparent = false, bool dots = true, int width = kWidth, int height = kHeight);
    // One second of a tone as a WAVE file in the documents.
    core::FolderItem ToneWave();
    // The tool's environment: this sandbox's settings, no display.
    QProcessEnvironment ToolEnvironment() const;
    // The build's tool, or the copy `program`.
    ToolRun Run(const QStringList& args, const QString& program = {});
    // Runs the tool, given "--wait-after K", and sends it SIGINT once it says it is waiting.
    ToolRun RunInterrupted(const QStringList& args);
    core::FolderItem Out(const QString& name) const;
    QStringList OutNames() const;

    bool mLayered = false;
    bool mAutoReverse = false;  // ... plays back and forth (the movie's Auto Reverse)
    bool mSound = false;    // ... and has a sound layer of one second  // the project Project() writes is a layered one
    core::FolderItem mSoundFile;  // ... of this file instead of ToneWave()'s, when set
    core::FolderItem mMask;  // ... and this picture as the movie's mask, when set
    core::FolderItem mForeground;  // ... and this picture as the movie's foreground at full opacity, when set
    std::array<core::FolderItem, 2> mSequenceForegrounds;  // ... and these as its sequences' foregrounds, when set
    std::array<std::shared_ptr<CaptionPack>, 2> mSequenceCaptions;  // ... and these captions on its sequences
    std::shared_ptr<CameraPack> mFirstCamera;  // ... and this camera on its first sequence
    profiletest::ProfileSandbox mSandbox;
    testsupport::TempDir mOut;
};

}  // namespace exporttest
