// The caption dialog's bench on the real engine off screen: the editor controller with the Standard
// skin, two generated key frames in the edit views, the caption callbacks registered, the packaged
// font pinned, a main window to centre on; the replay of drags and keys on the preview, and
// pictures compared with the kept ones in dialogs/golden.
#pragma once

#include "editor/dialogs/frmCaption.h"
#include "tests/editor/edit/RealEngineEditor.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>


namespace captiontest {

class CaptionHost : public edittest::StandInEditHost {
public:
    void InitView() override;
    void RenderPreview() override { ++renders; }
    int renders = 0;
};

// The model's host with a stand-in for the face mixer's composite: the source picture alone.
class MixerHost : public edittest::StandInEditModelHost {
public:
    bool FaceMixerVisible() const override;
    void FaceMixerComposite() override;
    int composites = 0;
};

class CaptionBench : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override;
    void TearDown() override;

    // Two key frames of that size in a sequence of the movie, the preview made and the history
    // started as a sequence switch starts it.
    void Frames(int32_t width = kWidth, int32_t height = kHeight);
    // The dialog for target 0, 1 or 2, shown (not modal) over the main window.
    std::unique_ptr<frmCaption> Open(int32_t target);

    // Typing into a field and leaving it by Tab.
    static void TypeAndLeave(QWidget& field, const QString& text);
    // A mouse move to `from` on the preview, a press there, steps to `to` and the release.
    static void Drag(frmCaption& dialog, QPoint from, QPoint to);
    static void Key(frmCaption& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The caption box's centre on the preview.
    static QPoint BoxCentre(const frmCaption& dialog);
    // The movie's frame at the play position with everything on, as an export renders it, at
    // width x height.
    static QImage RenderMovieFrame(int32_t width = kWidth, int32_t height = kHeight);

    // Within `tolerance` per channel of dialogs/golden/<name>.png (written when missing or
    // with BV_UPDATE_GOLDEN=1; a picture that differs is written beside the test as .actual.png).
    static void CompareWithKept(const QImage& picture, const QString& name, int tolerance = 2);

    edittest::RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::unique_ptr<UIMainCanvas>& mCanvas = mEngine.canvas;
    std::shared_ptr<CaptionHost> mHost = std::make_shared<CaptionHost>();
    std::shared_ptr<MixerHost> mModelHost = std::make_shared<MixerHost>();
    std::unique_ptr<QWidget> mMain;
};

}  // namespace captiontest
