// The image viewer's bench: the real engine library for thumbnails, settings over a sandbox, the
// language tables, the Fusion style and the packaged DejaVu Sans pinned, a home folder of the test's
// own and an empty table of mounts (so the tree shows the same volumes everywhere), a stand-in main
// window, and generated picture folders.
#pragma once

#include "editor/dialogs/frmImageViewer.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace viewertest {

class ViewerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A folder (with its parents) under the test's home folder.
    core::FolderItem Folder(const QString& relative);
    // A w x h picture of one colour, saved in the format its extension names.
    core::FolderItem Picture(const core::FolderItem& folder, const QString& name, int w, int h, QColor colour);
    void Write(const core::FolderItem& file, const QByteArray& bytes);
    // The window made and shown as the Add-Ins command does.
    frmImageViewer& Open();
    // The event loop run until every cell's thumbnail came in.
    void MakeAllThumbs();
    // A w x h PNG of one colour: small on disk, slow to decode when large.
    core::FolderItem LargePng(const core::FolderItem& folder, const QString& name, int w, int h);
    // The whole window compared with dialogs/golden/<name>.png.
    void CompareWithGolden(const QString& name);

    testsupport::TempDir mDir;
    core::FolderItem mHome;
    profiletest::ProfileSandbox mSandbox;
    std::unique_ptr<QWidget> mMain;
    frmImageViewer* mWindow = nullptr;
    QByteArray mOldHome;
    QString mOldMounts;
};

}  // namespace viewertest
