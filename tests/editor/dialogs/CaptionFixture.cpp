// The caption dialog's bench.
#include "tests/editor/dialogs/CaptionFixture.h"
#include "tests/editor/edit/StandInProjectHost.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresCaption.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"
#include "tests/support/WidgetMouse.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace captiontest {

// The host passes the call on to the skin in Local::SKIN, so the skin has to exist by then. Frames
// makes the call between creating the preview and choosing the edit index.
void CaptionHost::InitView() { Local::SKIN->InitView(); }

bool MixerHost::FaceMixerVisible() const { return Local::FaceMixerVisible; }

// The count tells a test whether a dialog asked for the mixer's picture. The picture itself is
// frame 0 rendered with every flag off.
void MixerHost::FaceMixerComposite() {
    ++composites;
    Declares::libMorphRenderFrameEx(0, 0, 0, false, false, false, false, false);
}

void CaptionBench::SetUp() {
    mEngine.Start({.host = mHost, .model = mModelHost, .captions = true});
    // A fatal assertion inside Start ends only Start itself, so it has to be asked for here before
    // anything else uses the engine.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(12)))
        << "the packaged font fonts-dejavu-core is missing";
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(0, 0, 1024, 768);
}

void CaptionBench::TearDown() {
    mMain.reset();
    mEngine.Stop();
}

void CaptionBench::Frames(int32_t width, int32_t height) {
    // Each picture is two plain halves with a white block across the seam. At 320 x 240 the halves
    // are 160 wide and the block covers x 140 to 180 and y 40 to 80. The right half takes width -
    // width / 2, so an odd width leaves no uncovered column.
    auto frame = [&](int32_t slot, const QString& name, QColor left, QColor right) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(left);
        QPainter g(&image);
        g.fillRect(width / 2, 0, width - width / 2, height, right);
        g.fillRect(width * 7 / 16, height / 6, width / 8, height / 6, Qt::white);
        // The painter has to let go of the image before it is saved.
        g.end();
        const core::FolderItem file = mSandbox.Documents().Child(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        auto f = std::make_shared<clsFrame>();
        f->Index(slot);
        EXPECT_TRUE(f->LoadSource(file, false, false, true));
        f->CreateFrame();
        f->ViewMode(11);
        return f;
    };
    Local::NOWSEQ->SF = {frame(0, QStringLiteral("one.png"), QColor(200, 0, 0), QColor(0, 0, 200)),
                         frame(1, QStringLiteral("two.png"), QColor(0, 160, 0), QColor(200, 200, 0))};
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    Local::EDIT->EditIndex(0);
    // The history starts last, from the finished setup, with the frames loaded and the edit index
    // chosen.
    Local::EDIT->Undo.Clear(false);
    Local::EDIT->Undo.Init();
}

std::unique_ptr<frmCaption> CaptionBench::Open(int32_t target) {
    // The constructor depends on the target and throws for one it does not know, so the target is
    // set first.
    Local::EditCaptionFor = target;
    auto dialog = std::make_unique<frmCaption>(mMain.get());
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    return dialog;
}

void CaptionBench::TypeAndLeave(QWidget& field, const QString& text) {
    field.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Ctrl+A selects the old content so that the typed text replaces it. The Tab afterwards takes
    // the focus away, for whatever the dialog does when a field is left.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
    QTest::keyClick(&field, Qt::Key_Tab);
    QApplication::processEvents();
}

namespace {

void Send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    testsupport::SendMouse(target, type, at, button, buttons);
}

}  // namespace

void CaptionBench::Drag(frmCaption& dialog, QPoint from, QPoint to) {
    testsupport::DragMouse(*dialog.P, from, to);
}

void CaptionBench::Key(frmCaption& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(dialog.P, key, modifiers);
}

QPoint CaptionBench::BoxCentre(const frmCaption& dialog) {
    // The box has fractional edges. The midpoint is cut to a whole pixel, so 10.0 and 25.0 give
    // 17.
    return QPoint(int((dialog.mBound.x1 + dialog.mBound.x2) / 2), int((dialog.mBound.y1 + dialog.mBound.y2) / 2));
}

QImage CaptionBench::RenderMovieFrame(int32_t width, int32_t height) {
    clsMovie& movie = *Local::MORPH;
    EXPECT_TRUE(Declares::libMorphRenderStart(false, width, height, 1));
    // The segment is set before the three positions are read for the render call. The result has
    // to be fetched between libMorphRenderStart and libMorphRenderEnd.
    movie.SetSegment();
    movie.RenderOneFrameKernel(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), true, true,
                               true, true, true);
    Declares::EnginePicture picture(width, height);
    // Pixels the engine leaves alone then have a known value, which a comparison with a kept
    // picture needs.
    picture.Image().fill(Qt::transparent);
    Declares::libMorphShowRender(picture);
    Declares::libMorphRenderEnd();
    return picture.Image().convertToFormat(QImage::Format_ARGB32);
}

void CaptionBench::CompareWithKept(const QImage& picture, const QString& name, int tolerance) {
    testsupport::ExpectLikeKept(picture, QStringLiteral(BV_DIALOGS_GOLDEN_DIR), name, tolerance);
}

}  // namespace captiontest
