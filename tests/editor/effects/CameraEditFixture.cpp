// The camera window's bench on the real engine: start and end, the movie's sequences, and replayed
// input.
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/effects/CameraEditFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>


namespace cameratest {
namespace {

// The surface stays an off-screen framebuffer: the main preview is not what these tests look at.

void SendMouse(QWidget* w, QEvent::Type type, QPoint canvas, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Canvas point (20, 20) goes out as widget point (22, 22). Tests that send through QTest
    // instead add the same two pixels by hand.
    const QPointF local(canvas.x() + 2, canvas.y() + 2);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, mods);
    // The event is delivered before this call returns, so a test can check the window's state on
    // its next line without running the event loop.
    QApplication::sendEvent(w, &event);
}

}  // namespace

void CameraEditFixture::SetUp() {
    // A failed assertion ends SetUp. GoogleTest then skips the test body but still runs TearDown,
    // which has to cope with an mMain that was not made.
    ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
        << "the packaged font fonts-dejavu-core is missing";
    // Many expected numbers rest on this movie: 640 x 480 gives a frame of 172 x 129 canvas
    // pixels, and 30 frames give the position slider its maximum.
    mEngine.Start({.movie = [] {
        Local::MORPH->Width(640);
        Local::MORPH->Height(480);
        Local::NOWSEQ->Frames(30);
        Local::NOWSEQ->InitFrameView();  // the engine counts the sequence's frames, as at a switch
    }});
    // A fatal failure inside Start returns from Start alone, so it is asked for here before going
    // on.
    if (HasFatalFailure()) return;
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(100, 60, 1024, 768);
}

void CameraEditFixture::TearDown() {
    // The windows go first, while mMain and the engine still stand; closing before deleting lets a
    // window's own close handling run.
    for (auto& w : Local::frmCamera) {
        if (w) {
            w->close();
            delete w.data();
        }
    }
    // The flags are global and would carry over into the next test of the process.
    Local::CameraWindowLoaded = {};
    mMain.reset();
    mEngine.Stop();
}

void CameraEditFixture::Sequences(int n, int frames) {
    clsMovie& movie = *Local::MORPH;
    // One sequence exists already, so n = 3 adds two.
    for (int i = 1; i < n; ++i) movie.SeqAdd(1);
    for (const auto& s : movie.Seq) s->Frames(frames);
    // Adding may leave another sequence current; tests start from the first, with its frames
    // counted again for the new length.
    movie.SeqSwitchOnly(0);
    movie.CalcFrames();
    Local::NOWSEQ->InitFrameView();
}

frmCameraEdit& CameraEditFixture::Open(int kind) {
    frmCameraEdit::OpenKind(kind, mMain.get());
    // Runs what opening has posted, so that tests see the window in its settled state.
    QApplication::processEvents();
    return Window(kind);
}

frmCameraEdit& CameraEditFixture::Window(int kind) const {
    frmCameraEdit* w = Local::frmCamera[size_t(kind)].data();
    // The exception fails the test at once instead of handing out a reference through a null
    // pointer.
    if (!w) throw std::logic_error("no camera window of that kind");
    return *w;
}

CameraPack& CameraEditFixture::Camera() const { return *Window().mCamera; }

QPoint CameraEditFixture::Canvas(float offsetX, float offsetY) const {
    const CameraEdit::FrameRect& f = Window().mMoviePos;
    // For the frame (167, 63, 172, 129), the offsets (0, 0.05) give x = 167 + 86 = 253 and y = 63
    // + 70.95, rounded to 134.
    return QPoint(int(std::lround(f.x + f.w * (0.5 + offsetX))), int(std::lround(f.y + f.h * (0.5 + offsetY))));
}

void CameraEditFixture::Move(QPoint canvas) { SendMouse(Window().P, QEvent::MouseMove, canvas, Qt::NoButton, Qt::NoButton); }
void CameraEditFixture::Press(QPoint canvas, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    // By Qt's convention the held buttons include the pressed one at a press and leave it out at a
    // release.
    SendMouse(Window().P, QEvent::MouseButtonPress, canvas, button, button, mods);
}
void CameraEditFixture::Drag(QPoint canvas) {
    SendMouse(Window().P, QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
}
void CameraEditFixture::Release(QPoint canvas, Qt::MouseButton button) {
    SendMouse(Window().P, QEvent::MouseButtonRelease, canvas, button, Qt::NoButton);
}

void CameraEditFixture::DragFromTo(QPoint from, QPoint to, int steps, Qt::KeyboardModifiers mods) {
    // The move comes first because the window picks what lies under the pointer on a move, and the
    // press acts on that pick.
    Move(from);
    Press(from, Qt::LeftButton, mods);
    // The last step, i = steps, lands exactly on the end point whatever rounding the steps between
    // had.
    for (int i = 1; i <= steps; ++i) Drag(from + (to - from) * i / steps);
    Release(to);
}

void CameraEditFixture::Click(QPoint canvas, Qt::MouseButton button) {
    Move(canvas);
    Press(canvas, button);
    Release(canvas, button);
}

void CameraEditFixture::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Window().P, Qt::Key(key), modifiers);
}

void CameraEditFixture::BarClick(int x, Qt::MouseButton button) {
    QWidget* bar = Window().pPos;
    const QPointF at(x, 8);
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

void CameraEditFixture::Type(TextFieldAS* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    // Taking the focus from the field ends the edit, so the value is stored before the test reads
    // it.
    Window().P->setFocus();
    QApplication::processEvents();
}

QImage CameraEditFixture::Shot() const { return Window().grab().toImage().convertToFormat(QImage::Format_ARGB32); }

void CameraEditFixture::CompareWithKept(const QImage& shot, const QString& name) {
    testsupport::ExpectLikeKept(shot, QStringLiteral(BV_EFFECTS_TEST_DIR "/kept"), name, 1);
}

}  // namespace cameratest
