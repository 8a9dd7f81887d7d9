// The face locator's bench: the real engine on the off-screen OpenGL host, settings over a sandbox,
// the language tables, the editor controller over a laid-out main canvas, and a movie of sequences
// whose key frames show generated face-like pictures. The window is opened over a stand-in main
// window and driven as a user drives it: hovers, presses, drags, the wheel, keys and buttons.
#pragma once

#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/records/LocalCropParam.h"
#include "editor/ui/UIMainCanvas.h"
#include "tests/editor/edit/RealEngineEditor.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/face/DrawnFace.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QPointF>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class frmFaceSelector;

namespace facetest {

// Presses `button` (a face window's Choose a Face) and runs `work` on the selector while it shows;
// Cancel unless `work` closed it. Fails the test when no selector came.
void WithFaceSelector(QAbstractButton* button, const std::function<void(frmFaceSelector&)>& work);
// On the selector's canvas (its drawing coordinates): a hover, press and release at `at`, as a click
// that takes a listed face or stays on the box; and a press at `from`, one move to `to` and a release.
void ClickInSelector(frmFaceSelector& s, QPoint at);
void DragInSelector(frmFaceSelector& s, QPoint from, QPoint to);

// A test photo of the shape evaluation list, resized at run time into `folder` so that its longer
// side is `side` pixels, with its two pupils (image-left first) read from its annotation and scaled
// along.
struct Photo {
    QString path;
    QPointF pupils[2];
};
bool PhotoOf(const QString& name, int side, const QString& folder, Photo& photo);
// The photo turned by `degrees` about its point `about`, that point placed at `centre` of a grey
// picture of `size`, saved at `file`; `placed` carries the photo's points into the picture.
struct TurnedPhoto {
    QSize size;
    QPointF about, centre;
    double degrees = 0;
};
bool SaveTurnedPhoto(const Photo& photo, const TurnedPhoto& turn, const QString& file, QTransform& placed);

class FaceLocatorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pictures by name: "A" and "B" are two different faces, "F0" to "F9" ten more, "T" two faces side by side, "Q" three, "S" a picture too
    // small for any face;
    // saved once into the sandbox. An absolute path is a picture file of the caller's, used as it is.
    QString Picture(const QString& name);
    // One sequence per pair (first and second key frame); an empty name leaves that key frame out.
    // `crop` goes into the first key frame of the first sequence.
    void Movie(const std::vector<std::array<QString, 2>>& sequences, const Local::CROP_PARAM* crop = nullptr);
    frmFaceLocator& Open();
    void Close();

    // The canvas point (drawing coordinates) of a face-space point in the current view.
    QPoint Canvas(float fx, float fy) const;
    QPoint PointOf(int i) const;
    void Move(QPoint canvas);
    void Press(QPoint canvas, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPoint canvas);
    void Release(QPoint canvas);
    // Hover, press, drag in steps and release.
    void DragFromTo(QPoint from, QPoint to, int steps = 4);
    void Wheel(int deltaY);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    // Holds Alt (or lets it go) as the key timer reads it, and lets the timer tick.
    void HoldAlt(bool down);
    void Click(QWidget* w);
    // A press on the source strip at x (strip drawing coordinates).
    void PressStrip(int x);
    QImage Shot() const;
    // Runs `run` while every message box that comes up is answered: by `answer` where the box has
    // that button, else by its default; the texts of the boxes in the order they came.
    // Boxes for which `leave` is true are left to whoever else answers them, and not listed.
    static QStringList AnswerMessages(QMessageBox::StandardButton answer, const std::function<void()>& run,
                                      const std::function<bool(const QMessageBox&)>& leave = {});
    // Every channel of every pixel within `tolerance` of the kept picture's (0: the same picture).
    static void CompareWithKept(const QImage& shot, const QString& name, int tolerance = 1);

    edittest::RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::unique_ptr<UIMainCanvas>& mCanvas = mEngine.canvas;
    std::unique_ptr<QWidget> mMain;
    std::unique_ptr<frmFaceLocator> mWindow;
    Qt::KeyboardModifiers mKeys = Qt::NoModifier;
};

}  // namespace facetest
