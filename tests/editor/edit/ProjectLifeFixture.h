// The project half's bench: the controller's bench with a project host that keeps a fake tick
// clock, the timers as flags, the title and modified mark, and answers the save question and the
// save dialog from what the test put in; messages are recorded, not shown.
#pragma once

#include "editor/edit/EditProjectHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/edit/EditFixture.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

namespace edittest {

class RecordingProjectHost : public edittest::StandInProjectHost {
public:
    double clock = 1000.0;
    int32_t answer = -1;                      // the save question's answer
    core::FolderItem saveChoice;              // the save dialog's answer (empty: cancelled)
    QStringList errors, infos, questions;
    int32_t dialogs = 0;
    std::function<void()> duringExport;       // runs while the export window is up

    double TickSeconds() const override { return clock; }
    int32_t AskYesNoCancel(const QString& text) override {
        questions << text;
        return answer;
    }
    void ShowError(const QString& text) override { errors << text; }
    void ShowInfo(const QString& text) override { infos << text; }
    core::FolderItem AskSaveFile(const core::FolderItem&, const QString&, const QString&, const QString&) override {
        ++dialogs;
        return saveChoice;
    }
    void ShowExportWindow() override {
        if (duringExport) duringExport();
    }
};

class ProjectLifeFixture : public EditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A key frame of that size whose picture is the (empty) file `name` of the documents folder.
    std::shared_ptr<clsFrame> PictureFrame(int32_t slot, const QString& name, int32_t width, int32_t height);
    // A movie of `count` sequences, sequence j morphing picture "p<j>.png" into "p<j+1>.png"
    // (320 x 240), the first current and shown.
    void ChainProject(int32_t count);
    core::FolderItem Documents() const { return mSandbox.Documents(); }
    core::FolderItem DocumentFile(const QString& name) const { return mSandbox.Documents().Child(name); }
    static QByteArray Bytes(const core::FolderItem& file);

    std::shared_ptr<RecordingProjectHost> mProject = std::make_shared<RecordingProjectHost>();
};

}  // namespace edittest
