// The camera window's bench: the real engine on the off-screen OpenGL host, settings over a sandbox,
// the language tables, the Standard skin's main window laid out at 1024 x 768 with the editor
// controller over it, and a movie of 640 x 480 whose sequences have no pictures. The window is
// opened as the Sequence menu opens it and driven as a user drives it: moves, presses, drags,
// keys and typing reach its widgets as events.
#pragma once

#include "editor/effects/frmCameraEdit.h"
#include "tests/editor/edit/RealEngineEditor.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"
#include "editor/ui/UIMainCanvas.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace cameratest {

class CameraEditFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sequences 2 .. n added after the first; every sequence `frames` morph frames long.
    void Sequences(int n, int frames);
    // The window of the kind, opened as its opener opens it.
    frmCameraEdit& Open(int kind = 0);
    frmCameraEdit& Window(int kind = 0) const;
    CameraPack& Camera() const;

    // The canvas point of a frame point given in frame fractions about the frame's middle, and
    // events at canvas points (the canvas hands its handlers positions two pixels in from its edge).
    QPoint Canvas(float offsetX, float offsetY) const;
    void Move(QPoint canvas);
    void Press(QPoint canvas, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void Drag(QPoint canvas);
    void Release(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    // Move over, press, drag in steps and release.
    void DragFromTo(QPoint from, QPoint to, int steps = 4, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void Click(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The key bar: a move to x and a press there.
    void BarClick(int x, Qt::MouseButton button = Qt::LeftButton);
    void Type(class TextFieldAS* field, const QString& text);
    QImage Shot() const;
    static void CompareWithKept(const QImage& shot, const QString& name);

    edittest::RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::unique_ptr<UIMainCanvas>& mCanvas = mEngine.canvas;
    std::unique_ptr<QWidget> mMain;
};

}  // namespace cameratest
