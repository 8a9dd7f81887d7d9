// The crop dialog's bench on the real engine: start and end, key frames of generated pictures, and
// replayed input.
#include "tests/editor/dialogs/CropFixture.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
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
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/PinnedFont.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>


namespace croptest {
namespace {

// A picture that shows which way it is turned: a gradient, a dark block at the top left and a
// light disc to the right of the middle.
QImage Generated(int w, int h, int seed) {
    // Callers pass positive sizes, because the gradient divides by w and h. Integer division keeps
    // it below 255: at w = 400 the last column gets 399 * 255 / 400 = 254. Blue is 60 for seed 0
    // and 200 otherwise, so the pictures of the two key frames can be told apart.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, seed ? 200 : 60));
    QPainter g(&image);
    g.fillRect(QRect(w / 10, h / 10, w / 4, h / 5), QColor(20, 20, 20));
    g.setBrush(QColor(250, 250, 210));
    g.setPen(Qt::NoPen);
    // Both radii come from the width, so the disc stays round in any picture. At 400 x 300 its
    // centre is (266, 150) and its radius 50.
    g.drawEllipse(QPoint(w * 2 / 3, h / 2), w / 8, w / 8);
    return image;
}

}  // namespace

void CropFixture::SetUp() {
    ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
        << "the packaged font fonts-dejavu-core is missing";
    // A fatal assertion inside a helper only leaves that helper, hence the check that stops here
    // before a window is made on an engine that did not start.
    mEngine.Start();
    if (HasFatalFailure()) return;
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(100, 60, 1024, 768);
}

// Takes things down in the reverse order of their making: the dialog before the window it was
// built with, and both before the engine stops. It also runs after a failed SetUp, when the
// pointers may still be null.
void CropFixture::TearDown() {
    mDialog.reset();
    mMain.reset();
    mEngine.Stop();
}

// Only slot 0 takes w x h; slot 1 is 400 x 300 whatever is passed. The assertions leave this
// method alone, so a test that depends on them has to look at HasFatalFailure itself.
void CropFixture::Frames(int w, int h, const Local::CROP_PARAM* crop) {
    std::array<std::shared_ptr<clsFrame>, 2> frames;
    for (int slot = 0; slot < 2; ++slot) {
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        const int fw = slot == 0 ? w : 400, fh = slot == 0 ? h : 300;
        // A slot without a size still becomes a frame, but gets no picture, dots, lines or crop;
        // `crop` is then ignored.
        if (fw > 0 && fh > 0) {
            const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("frame%1.png").arg(slot));
            ASSERT_TRUE(Generated(fw, fh, slot).save(file.NativePath()));
            ASSERT_TRUE(frame->LoadSource(file, false, false, true));
            const float dots[5][2] = {{0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}, {0.5f, 0.5f}};
            // The dots are fractions of the picture: at 400 x 300 the first lands on (60, 45).
            for (const auto& d : dots) frame->DotAdd(d[0] * fw, d[1] * fh, Local::Paired);
            // The pairs 0-1, 1-3, 3-2 and 2-0 make a ring through the four outer dots and leave
            // the centre dot alone. The count given to LineTransmit has to match the entries put
            // in this shared buffer.
            Local::CLBuf = {{0, 1, 0}, {1, 3, 0}, {3, 2, 0}, {2, 0, 0}};
            frame->LineTransmit(4);
            if (slot == 0 && crop) {
                // The crop reaches the frame through the global EditCrop, which has to be filled
                // before CropSet and keeps this value afterwards.
                Local::EditCrop = *crop;
                frame->CropSet();
            }
            frame->CreateFrame();
        }
        frame->ViewMode(11);
        frames[size_t(slot)] = frame;
    }
    Local::NOWSEQ->SF = frames;
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    Local::SKIN->InitView();
    Local::EDIT->EditIndex(0);
    // The history starts as a sequence switch starts it: one record of the frames as they are.
    Local::EDIT->Undo.Clear(false);
    Local::EDIT->Undo.Init();
}

// Call Frames first. The reference holds until the next Open or TearDown, and pending events are
// run so that the dialog is laid out before a test asks for positions.
frmCrop& CropFixture::Open() {
    mDialog = std::make_unique<frmCrop>(mMain.get());
    mDialog->show();
    QApplication::processEvents();
    return *mDialog;
}

// CropPrepare writes the frame's crop into the global EditCrop, which the dialog may be using. The
// old value is put back so that looking at the crop does not change it.
Local::CROP_PARAM CropFixture::FrameCrop() {
    const Local::CROP_PARAM keep = Local::EditCrop;
    Local::EF[0]->CropPrepare();
    const Local::CROP_PARAM crop = Local::EditCrop;
    Local::EditCrop = keep;
    return crop;
}

QPoint CropFixture::Canvas(float px, float py) const {
    const clsCropView& v = mDialog->View;
    // Rounds to the nearest pixel: with the view at x = 100 and scale 0.5, picture x 201 gives
    // 200.5 and so canvas x 201.
    return QPoint(int(std::lround(v.ViewPos.x1 + px * v.ViewScale)), int(std::lround(v.ViewPos.y1 + py * v.ViewScale)));
}

namespace {

void SendMouse(QWidget* w, QEvent::Type type, QPoint canvas, Qt::MouseButton button, Qt::MouseButtons held) {
    // Adds the two pixels the canvas takes off again, so handlers see exactly `canvas`. sendEvent
    // delivers at once, and the handler has finished when this returns.
    const QPointF local(canvas.x() + 2, canvas.y() + 2);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

void CropFixture::Move(QPoint canvas) { SendMouse(mDialog->PB, QEvent::MouseMove, canvas, Qt::NoButton, Qt::NoButton); }
void CropFixture::Press(QPoint canvas, Qt::MouseButton button) {
    SendMouse(mDialog->PB, QEvent::MouseButtonPress, canvas, button, button);
}
void CropFixture::Drag(QPoint canvas, Qt::MouseButton button) {
    SendMouse(mDialog->PB, QEvent::MouseMove, canvas, Qt::NoButton, button);
}
void CropFixture::Release(QPoint canvas, Qt::MouseButton button) {
    // Qt lists the buttons held after the event, so the released one is no longer among them.
    SendMouse(mDialog->PB, QEvent::MouseButtonRelease, canvas, button, Qt::NoButton);
}

void CropFixture::DragFromTo(QPoint from, QPoint to, int steps) {
    // The hover comes first because the move decides which handle the press will take.
    Move(from);
    Press(from);
    // Each point is worked out from `from`, so rounding does not add up and the last one is
    // exactly `to`. From x 10 to 20 in four steps gives 13, 15, 18 and 20.
    for (int i = 1; i <= steps; ++i) Drag(from + (to - from) * i / steps);
    Release(to);
}

void CropFixture::Wheel(int deltaX, int deltaY) {
    QWidget* pb = mDialog->PB;
    const QPointF local(pb->width() / 2.0, pb->height() / 2.0);
    // The delta goes in as the angle, where one notch of a usual wheel is 120; the pixel delta
    // stays empty.
    QWheelEvent event(local, pb->mapToGlobal(local), QPoint(), QPoint(deltaX, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pb, &event);
}

void CropFixture::Key(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(mDialog->PB, Qt::Key(key), modifiers); }

void CropFixture::Type(TextFieldAS* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    // Moving the focus to the canvas ends the edit, so whatever the field does on losing focus has
    // happened before the test goes on.
    mDialog->PB->setFocus();
    QApplication::processEvents();
}

QImage CropFixture::Shot() const { return mDialog->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

void CropFixture::CompareWithKept(const QImage& shot, const QString& name) {
    testsupport::ExpectLikeKept(shot, QStringLiteral(BV_DIALOGS_TEST_DIR "/kept"), name, 1);
}

}  // namespace croptest
