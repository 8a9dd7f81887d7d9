// The crop dialog's bench: the real engine on the off-screen OpenGL host, settings over a sandbox,
// the language tables, the Standard skin's main window laid out at 1024 x 768 with the editor
// controller over it, and a sequence of two key frames made from generated pictures with dots and
// lines. The dialog is opened on key frame 0 over a stand-in main window and driven as a user
// drives it: presses, drags, the wheel and keys reach its widgets as events.
#pragma once

#include "editor/dialogs/frmCrop.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/records/LocalCropParam.h"
#include "editor/ui/UIMainCanvas.h"
#include "tests/editor/edit/RealEngineEditor.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace croptest {

class CropFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Key frames 0 and 1 of w x h generated pictures (a picture of 0 x 0 makes frame 0 pictureless),
    // in the edit views, with five dots and four lines each; `crop` goes into key frame 0.
    void Frames(int w, int h, const Local::CROP_PARAM* crop = nullptr);
    // The dialog opened on key frame 0 and shown.
    frmCrop& Open();
    // The crop key frame 0 holds now.
    static Local::CROP_PARAM FrameCrop();

    // The canvas point of a picture point, and events at canvas points (the canvas hands its
    // handlers positions two pixels in from its edge).
    QPoint Canvas(float px, float py) const;
    void Move(QPoint canvas);
    void Press(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    // Move over, press, drag in steps and release.
    void DragFromTo(QPoint from, QPoint to, int steps = 4);
    void Wheel(int deltaX, int deltaY);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(class TextFieldAS* field, const QString& text);
    // The whole dialog as it shows now.
    QImage Shot() const;
    static void CompareWithKept(const QImage& shot, const QString& name);

    edittest::RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::unique_ptr<UIMainCanvas>& mCanvas = mEngine.canvas;
    std::unique_ptr<QWidget> mMain;  // the main window the dialog centres on
    std::unique_ptr<frmCrop> mDialog;
};

}  // namespace croptest
