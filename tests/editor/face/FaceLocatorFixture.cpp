// The face locator's bench on the real engine: start and end, a movie of generated face pictures,
// and replayed input.
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/face/FaceLocatorFixture.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/face/frmFaceSelector.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace facetest {

// The zero timer is queued before the click, so its work runs inside the event loop that the click
// starts when the selector is modal, or at the latest in the processEvents call after it. The
// lambda holds references to locals of this function, which still exist at both moments.
void WithFaceSelector(QAbstractButton* button, const std::function<void(frmFaceSelector&)>& work) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmFaceSelector*>(top); s && s->isVisible()) {
                seen = true;
                // Lets the pending show and layout events finish, so that `work` meets a selector
                // that is already laid out.
                QApplication::processEvents();
                work(*s);
                if (s->isVisible()) s->cmdCancel->click();
            }
    });
    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(seen) << "Choose a Face did not open";
}

namespace {
// `at` is taken as a position in the widget with no border added, unlike SendMouse further down.
// `button` is the one that changed and `held` the state after the event, which is why a release
// passes the left button with none held and a move passes no button.
void SelectorMouse(frmFaceSelector& s, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), s.pHand->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(s.pHand, &event);
}
}  // namespace

void ClickInSelector(frmFaceSelector& s, QPoint at) {
    SelectorMouse(s, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    SelectorMouse(s, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SelectorMouse(s, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void DragInSelector(frmFaceSelector& s, QPoint from, QPoint to) {
    SelectorMouse(s, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SelectorMouse(s, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SelectorMouse(s, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SelectorMouse(s, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Returns false when the picture or its annotation can't be read or the new picture can't be
// saved. `photo` may be partly filled by then, so its contents count only after true.
bool PhotoOf(const QString& name, int side, const QString& folder, Photo& photo) {
    const QString base = QStringLiteral(BV_TEST_FACES_DIR "/shape/") + name;
    QImage image(base + QStringLiteral(".jpg"));
    QFile tem(base + QStringLiteral(".tem"));
    if (image.isNull() || !tem.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // The cast keeps the division from truncating. A 600 x 400 photo with `side` 300 gives k =
    // 0.5, so it is saved as 300 x 200 and a pupil at (240, 100) moves to (120, 50).
    const double k = double(side) / std::max(image.width(), image.height());
    tem.readLine();  // the point count
    for (QPointF& p : photo.pupils) {
        // The two lines after the count are the pupils, x and y parted by a tab. A line with fewer
        // than two fields ends the reading with false.
        const QStringList xy = QString::fromLatin1(tem.readLine()).split(QLatin1Char('\t'));
        if (xy.size() < 2) return false;
        p = QPointF(xy[0].toDouble() * k, xy[1].trimmed().toDouble() * k);
    }
    photo.path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return image.scaled(qRound(image.width() * k), qRound(image.height() * k), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(photo.path);
}

bool SaveTurnedPhoto(const Photo& photo, const TurnedPhoto& turn, const QString& file, QTransform& placed) {
    QImage turned(turn.size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the turned photo need not reach the corners, so the
    // ground is painted first.
    turned.fill(qRgb(150, 140, 130));
    placed = QTransform();
    // The call written last acts first on a point: `about` goes to the origin, the turn happens
    // there, then the result moves to `centre`. With about (100, 80), centre (200, 150) and 90
    // degrees, the point (110, 80) becomes (10, 0), then (0, 10), then (200, 160).
    placed.translate(turn.centre.x(), turn.centre.y());
    placed.rotate(turn.degrees);
    placed.translate(-turn.about.x(), -turn.about.y());
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter g(&turned);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.setTransform(placed);
        g.drawImage(0, 0, QImage(photo.path));
    }
    return turned.save(file);
}

void FaceLocatorFixture::SetUp() {
    ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
        << "the packaged font fonts-dejavu-core is missing";
    mEngine.Start();
    // A fatal assertion inside Start leaves Start alone, so it has to be asked for here before the
    // setup goes on.
    if (HasFatalFailure()) return;
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(100, 60, 1024, 768);
}

// The order matters: the window goes first, while the face data, the engine and the main widget it
// was built on still exist. mWindow may already be empty after Close or when no window was opened,
// and the reset then does nothing.
void FaceLocatorFixture::TearDown() {
    mWindow.reset();
    Face::ClearFaceData();
    Face::QuitFaceEngine();
    mMain.reset();
    mEngine.Stop();
}

QString FaceLocatorFixture::Picture(const QString& name) {
    if (QFileInfo(name).isAbsolute()) return name;  // a picture file of the caller's
    const QString path = mSandbox.Documents().Child(name + QStringLiteral(".png")).NativePath();
    // A name asked for again gives the same file, so key frames that share a name share one path.
    if (QFile::exists(path)) return path;
    QImage image;
    if (name == QStringLiteral("A")) image = DrawnFace(320, 320, 170, 150, 90);
    else if (name == QStringLiteral("B")) image = DrawnFace(360, 300, 180, 160, 80);
    else if (name == QStringLiteral("T")) {
        // A small face at the left edge, a larger one on the right.
        image = QImage(480, 280, QImage::Format_RGB32);
        image.fill(qRgb(150, 135, 120));
        QPainter g(&image);
        // The negative x cuts 12 columns off the first drawing, which ends at 188, before the
        // second begins at 200.
        g.drawImage(-12, 40, DrawnFace(200, 200, 100, 100, 56));
        g.drawImage(200, 0, DrawnFace(280, 280, 140, 130, 90));
    } else if (name == QStringLiteral("Q")) {
        // Three faces in a row: small, large, middle.
        image = QImage(640, 300, QImage::Format_RGB32);
        image.fill(qRgb(150, 135, 120));
        QPainter g(&image);
        // The drawings are 190, 250 and 200 wide and stand edge to edge, filling the 640 pixels
        // without overlapping.
        g.drawImage(0, 50, DrawnFace(190, 200, 95, 100, 56));
        g.drawImage(190, 0, DrawnFace(250, 300, 125, 150, 90));
        g.drawImage(440, 30, DrawnFace(200, 240, 100, 120, 70));
    } else if (name.startsWith(QLatin1Char('F'))) {
        // The digit widens the picture and shifts the third argument by half as much: "F3" gives a
        // width of 310 and 155, still half the width. A tail that is no number counts as 0.
        const int d = name.mid(1).toInt();
        image = DrawnFace(280 + 10 * d, 300, 140 + 5 * d, 150, 80);
    } else {
        // Any name not matched above ends here, "S" among them.
        image = QImage(100, 50, QImage::Format_RGB32);
        image.fill(qRgb(200, 180, 160));
    }
    // EXPECT rather than ASSERT, since a fatal assertion can't stand in a function that returns a
    // value.
    EXPECT_TRUE(image.save(path));
    return path;
}

void FaceLocatorFixture::Movie(const std::vector<std::array<QString, 2>>& sequences, const Local::CROP_PARAM* crop) {
    clsMovie& movie = *Local::MORPH;
    // Starts at 1 because the movie is taken to hold one sequence already, so a movie that was
    // filled before has to be cleared first.
    for (size_t s = 1; s < sequences.size(); ++s) movie.SeqAdd(1);
    for (size_t s = 0; s < sequences.size(); ++s) {
        std::array<std::shared_ptr<clsFrame>, 2> frames;
        for (int slot = 0; slot < 2; ++slot) {
            const QString& name = sequences[s][size_t(slot)];
            // The slot keeps its null pointer, which is how a missing key frame reaches the
            // sequence.
            if (name.isEmpty()) continue;
            auto frame = std::make_shared<clsFrame>();
            frame->Index(slot);
            ASSERT_TRUE(frame->LoadSource(core::FolderItem(Picture(name)), false, false, true));
            if (s == 0 && slot == 0 && crop) {
                // CropSet takes no argument, so the crop is put into the shared Local::EditCrop
                // before the call, and both come before CreateFrame.
                Local::EditCrop = *crop;
                frame->CropSet();
            }
            frame->CreateFrame();
            frame->ViewMode(11);
            frames[size_t(slot)] = frame;
        }
        movie.Seq[s]->SF = frames;
    }
    // Runs after every sequence has its frames, and leaves sequence 0 current with edit index 0.
    movie.SeqSwitchForce();
    movie.SeqSwitchOnly(0);
    Local::EDIT->InitCreatePreview(false);
    Local::SKIN->InitView();
    Local::EDIT->EditIndex(0);
}

// The reference holds until Close, the next Open or TearDown destroys the window.
frmFaceLocator& FaceLocatorFixture::Open() {
    mWindow = std::make_unique<frmFaceLocator>(mMain.get());
    // The window asks mKeys at each call in place of the real keyboard, so a later change to mKeys
    // is seen without reopening.
    mWindow->KeyState = [this] { return mKeys; };
    mWindow->show();
    QApplication::processEvents();
    return *mWindow;
}

void FaceLocatorFixture::Close() {
    // The window is rejected and pending events are handled while the object still exists;
    // references from Open are dead after the reset.
    mWindow->reject();
    QApplication::processEvents();
    mWindow.reset();
}

// Scales by the part of face space in view. With a canvas side of 400 and a view starting at 64
// and 128 wide, face x 96 lands at (96 - 64) / 128 * 400 = 100. One side serves both axes, so the
// canvas is taken as square. Points outside the view give positions outside the canvas, which
// tests use to tell that a point is hidden.
QPoint FaceLocatorFixture::Canvas(float fx, float fy) const {
    const Face::FaceView& v = mWindow->View;
    const float side = float(mWindow->pHand->ScaleWidth());
    return QPoint(int(std::lround((fx - v.PScale.left) / v.PScale.width * side)),
                  int(std::lround((fy - v.PScale.top) / v.PScale.height * side)));
}

QPoint FaceLocatorFixture::PointOf(int i) const {
    const Face::FACEBASE& e = mWindow->Shown();
    // DotXY holds the x values of all points first and the y values from kPoints on, so `i` must
    // stay below kPoints.
    return Canvas(e.DotXY[size_t(i)], e.DotXY[size_t(Face::kPoints + i)]);
}

namespace {

void SendMouse(QWidget* w, QEvent::Type type, QPoint canvas, Qt::MouseButton button, Qt::MouseButtons held) {
    // Drawing coordinates start 2 pixels inside the widget, so canvas (3, 3) is sent as widget
    // position (5, 5).
    const QPointF local(canvas.x() + 2, canvas.y() + 2);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

void FaceLocatorFixture::Move(QPoint canvas) {
    SendMouse(mWindow->pHand, QEvent::MouseMove, canvas, Qt::NoButton, Qt::NoButton);
}
void FaceLocatorFixture::Press(QPoint canvas, Qt::MouseButton button) {
    SendMouse(mWindow->pHand, QEvent::MouseButtonPress, canvas, button, button);
}
void FaceLocatorFixture::Drag(QPoint canvas) {
    SendMouse(mWindow->pHand, QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
}
void FaceLocatorFixture::Release(QPoint canvas) {
    SendMouse(mWindow->pHand, QEvent::MouseButtonRelease, canvas, Qt::LeftButton, Qt::NoButton);
}

void FaceLocatorFixture::DragFromTo(QPoint from, QPoint to, int steps) {
    Move(from);
    Press(from);
    // Each position is worked out from the start, so rounding doesn't add up. An offset of 6 in 4
    // steps gives 2, 3, 5 and 6, and the last step lands on `to` before the release.
    for (int i = 1; i <= steps; ++i) Drag(from + (to - from) * i / steps);
    Release(to);
}

void FaceLocatorFixture::Wheel(int deltaY) {
    QWidget* pb = mWindow->pHand;
    // The event carries the middle of the canvas as its position, wherever the last Move hovered.
    // The delta is an angle, 120 for one notch of a usual wheel.
    const QPointF local(pb->width() / 2.0, pb->height() / 2.0);
    QWheelEvent event(local, pb->mapToGlobal(local), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pb, &event);
}

void FaceLocatorFixture::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(mWindow->pHand, Qt::Key(key), modifiers);
}

void FaceLocatorFixture::HoldAlt(bool down) {
    // Replaces whatever modifiers were set before, and the direct call below spares the test from
    // waiting for the timer.
    mKeys = down ? Qt::AltModifier : Qt::NoModifier;
    mWindow->tmrKey_Action();
}

void FaceLocatorFixture::Click(QWidget* w) {
    // A disabled button ignores click(), so pressing one at its limit is harmless; a widget that
    // is no button just gets the events processed.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    QApplication::processEvents();
}

void FaceLocatorFixture::PressStrip(int x) {
    // x counts from the visible left edge, not from the first cell: with the strip scrolled by
    // 148, x 30 is 178 along the row, which is the third cell of 72.
    SendMouse(mWindow->pClip, QEvent::MouseButtonPress, QPoint(x, 30), Qt::LeftButton, Qt::LeftButton);
    SendMouse(mWindow->pClip, QEvent::MouseButtonRelease, QPoint(x, 30), Qt::LeftButton, Qt::NoButton);
}

QStringList FaceLocatorFixture::AnswerMessages(QMessageBox::StandardButton answer, const std::function<void()>& run,
                                               const std::function<bool(const QMessageBox&)>& leave) {
    QStringList texts;
    QTimer watcher;
    // The timer ticks inside the loop a modal box runs while `run` is blocked in it. An answered
    // box is no longer visible, so the next tick doesn't list it again.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible() || (leave && leave(*box))) continue;
            texts << box->text();
            if (QAbstractButton* b = box->button(answer)) b->click();
            else box->accept();
        }
    });
    watcher.start(20);
    run();
    // From here no box is answered, so one that `run` leaves open without waiting for it may stay
    // up.
    watcher.stop();
    return texts;
}

QImage FaceLocatorFixture::Shot() const { return mWindow->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

void FaceLocatorFixture::CompareWithKept(const QImage& shot, const QString& name, int tolerance) {
    testsupport::ExpectLikeKept(shot, QStringLiteral(BV_FACE_TEST_DIR "/kept"), name, tolerance);
}

}  // namespace facetest
