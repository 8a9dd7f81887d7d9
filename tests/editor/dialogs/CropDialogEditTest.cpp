// The crop dialog driven as a user drives it, on the real engine: the zone dragged by its handles and
// whole, held to presets, stepped with the arrow keys, the view panned and zoomed with the wheel, the
// picture turned and flipped with the rotation controls, and the three ways out: OK with a change as
// one undo step, Cancel putting everything back, and a closing that fails half way.
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/CropFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <sstream>
#include <vector>

namespace croptest {
namespace {

class CropEdit : public CropFixture {
protected:
    frmCrop& OpenOn(int w, int h, float x1, float y1, float x2, float y2) {
        Local::CROP_PARAM crop;
        crop.Zone = {x1, y1, x2, y2};
        Frames(w, h, &crop);
        return Open();
    }
    static void ExpectZone(float x1, float y1, float x2, float y2, float tolerance = 0.01f) {
        const Local::EDITRECT& z = Local::EditCrop.Zone;
        EXPECT_NEAR(z.x1, x1, tolerance);
        EXPECT_NEAR(z.y1, y1, tolerance);
        EXPECT_NEAR(z.x2, x2, tolerance);
        EXPECT_NEAR(z.y2, y2, tolerance);
    }
};

TEST_F(CropEdit, OnANarrowZoneTheCornerHandleWinsAndEightPixelsOffMisses) {
    frmCrop& d = OpenOn(400, 300, 100, 100, 120, 200);
    const QPoint corner = Canvas(100, 100);
    Move(corner + QPoint(5, 1));
    EXPECT_EQ(d.View.PickMode, 1);
    EXPECT_EQ(d.PB->cursor().pixmap().cacheKey(), Resource::LoadCustomMouseCursor(Resource::CURSOR_CROPLT).pixmap().cacheKey());
    Move(corner + QPoint(-8, 0));
    EXPECT_EQ(d.View.PickMode, 0);
    EXPECT_EQ(d.PB->cursor().shape(), Qt::ArrowCursor);
    Move(Canvas(100, 150));
    EXPECT_EQ(d.View.PickMode, 2);
    Move(Canvas(110, 180));
    EXPECT_EQ(d.View.PickMode, 9);
}

TEST_F(CropEdit, DraggingTheTopLeftHandlePastTheOtherSideNeverTurnsTheZoneInsideOut) {
    OpenOn(400, 300, 100, 100, 200, 200);
    DragFromTo(Canvas(100, 100), Canvas(150, 130));
    ExpectZone(150, 130, 200, 200, 0.51f);
    const Local::EDITRECT kept = Local::EditCrop.Zone;
    DragFromTo(Canvas(150, 130), Canvas(260, 260), 1);  // past the right and bottom edges: dropped
    ExpectZone(kept.x1, kept.y1, kept.x2, kept.y2, 0);
    DragFromTo(Canvas(kept.x1, kept.y1), Canvas(170, 260), 1);  // past the bottom edge only: dropped too
    ExpectZone(kept.x1, kept.y1, kept.x2, kept.y2, 0);
    EXPECT_LT(Local::EditCrop.Zone.x1, Local::EditCrop.Zone.x2);
    EXPECT_LT(Local::EditCrop.Zone.y1, Local::EditCrop.Zone.y2);
    EXPECT_EQ(FrameCrop().Zone.x1, Local::EditCrop.Zone.x1);  // every step reached the key frame
}

TEST_F(CropEdit, TheBottomRightHandleStopsAtThePicture) {
    frmCrop& d = OpenOn(400, 300, 100, 100, 200, 200);
    DragFromTo(Canvas(200, 200), Canvas(450, 330));
    ExpectZone(100, 100, 400, 300);
    EXPECT_EQ(d.lblSize[4]->text(), QStringLiteral("300 x 200"));
    DragFromTo(Canvas(400, 300), Canvas(440, 250));
    ExpectZone(100, 100, 400, 250, 0.51f);
}

TEST_F(CropEdit, SixteenToNineMovesLeftAndTopTogetherWithTheLeftMiddleHandle) {
    frmCrop& d = OpenOn(800, 600, 200, 200, 520, 380);
    d.cboAspect->setCurrentIndex(5);
    ASSERT_EQ(Local::EditCrop.Aspect, 5);
    ExpectZone(200, 200, 520, 380, 0.01f);  // already 16 : 9
    const float mid = 290;
    DragFromTo(Canvas(200, mid), Canvas(120, mid));
    EXPECT_NEAR(Local::EditCrop.Zone.x1, 120, 1);
    EXPECT_NEAR(Local::EditCrop.Zone.y1, 380 - 400 * 9.0 / 16.0, 1);
    EXPECT_EQ(Local::EditCrop.Zone.x2, 520);
    EXPECT_EQ(Local::EditCrop.Zone.y2, 380);
    const Local::EDITRECT before = Local::EditCrop.Zone;
    const QPoint handle = Canvas(before.x1, (before.y1 + before.y2) / 2);
    DragFromTo(handle, handle + QPoint(0, 60));
    ExpectZone(before.x1, before.y1, before.x2, before.y2, 0.5f);
}

TEST_F(CropEdit, FourToThreeRefitsByThePictureWidth) {
    const struct {
        int width;
        float x1, y1, x2, y2;
    } cases[] = {{800, 33.33f, 100, 566.67f, 500}, {500, 100, 150, 500, 450}};
    for (const auto& c : cases) {
        frmCrop& d = OpenOn(c.width, 800, 100, 100, 500, 500);
        d.cboAspect->setCurrentIndex(3);
        ExpectZone(c.x1, c.y1, c.x2, c.y2);
        EXPECT_TRUE(d.optAspectScape[1]->isEnabled());
        d.optAspectScape[1]->click();  // portrait: 3 : 4
        EXPECT_NEAR((Local::EditCrop.Zone.x2 - Local::EditCrop.Zone.x1) / (Local::EditCrop.Zone.y2 - Local::EditCrop.Zone.y1),
                    0.75, 1e-3);
        const Local::EDITRECT fitted = Local::EditCrop.Zone;
        d.cboAspect->setCurrentIndex(0);  // free: the zone stays, the orientation is off
        ExpectZone(fitted.x1, fitted.y1, fitted.x2, fitted.y2, 0);
        EXPECT_FALSE(d.optAspectScape[0]->isEnabled());
        d.cmdCancel->click();
        mDialog.reset();
    }
}

TEST_F(CropEdit, ArrowKeysStepTheZoneAndStopAtTheEdge) {
    OpenOn(400, 300, 5, 50, 105, 100);
    Key(Qt::Key_Right);
    ExpectZone(6, 50, 106, 100, 0);
    Key(Qt::Key_Left, Qt::ControlModifier);
    ExpectZone(0, 50, 100, 100, 0);
    Key(Qt::Key_Up, Qt::ControlModifier);
    ExpectZone(0, 40, 100, 90, 0);
    Key(Qt::Key_Left);
    ExpectZone(0, 40, 100, 90, 0);
    Local::PROF->CropAllowOutside(true);
    Key(Qt::Key_Left, Qt::ControlModifier);
    ExpectZone(-10, 40, 90, 90, 0);
}

TEST_F(CropEdit, WithOutsideAllowedAPressOutsideTheZonePansTheView) {
    Local::PROF->CropAllowOutside(true);
    frmCrop& d = OpenOn(400, 300, 100, 100, 200, 200);
    const float left = d.View.ViewPos.x1, top = d.View.ViewPos.y1;
    const QPoint outside = Canvas(300, 250);
    Move(outside);
    EXPECT_EQ(d.View.PickMode, 10);
    Press(outside);
    EXPECT_EQ(d.PB->cursor().pixmap().cacheKey(), Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDDRAG).pixmap().cacheKey());
    Drag(outside + QPoint(20, 10));
    Drag(outside + QPoint(30, -5));
    Release(outside + QPoint(30, -5));
    EXPECT_EQ(d.View.ViewPos.x1, left + 30);
    EXPECT_EQ(d.View.ViewPos.y1, top - 5);
    ExpectZone(100, 100, 200, 200, 0);

    // Without it, the same press does nothing.
    Local::PROF->CropAllowOutside(false);
    Move(outside);
    EXPECT_EQ(d.View.PickMode, 0);
    DragFromTo(outside, outside + QPoint(40, 40));
    EXPECT_EQ(d.View.ViewPos.x1, left + 30);
}

TEST_F(CropEdit, TheDragsAndReleaseAfterARightButtonPressChangeNothing) {
    frmCrop& d = OpenOn(400, 300, 100, 100, 200, 200);
    DragFromTo(Canvas(150, 150), Canvas(160, 150));  // an ordinary move first: DownX is set
    ExpectZone(110, 100, 210, 200);
    const QPoint inside = Canvas(150, 150);
    Move(inside);
    Press(inside, Qt::RightButton);
    EXPECT_TRUE(d.PB->hasFocus());
    Drag(inside + QPoint(50, 50), Qt::RightButton);
    Release(inside + QPoint(50, 50), Qt::RightButton);
    ExpectZone(110, 100, 210, 200, 0);
}

TEST_F(CropEdit, TheWheelZoomsByQuartersAndAResizeReturnsToTheFittedView) {
    frmCrop& d = OpenOn(100, 100, 10, 10, 90, 90);
    ASSERT_EQ(d.View.ViewScale, 1);
    const float centreX = (d.PB->width() / 2.0f - d.View.ViewPos.x1) / d.View.ViewScale;
    for (int i = 0; i < 3; ++i) Wheel(0, 120);
    EXPECT_FLOAT_EQ(d.View.ViewScale, 1.75f);
    EXPECT_NEAR((d.PB->width() / 2.0f - d.View.ViewPos.x1) / d.View.ViewScale, centreX, 1e-3);
    Wheel(120, 0);  // sideways only
    EXPECT_FLOAT_EQ(d.View.ViewScale, 1.75f);
    for (int i = 0; i < 12; ++i) Wheel(0, 1);
    EXPECT_FLOAT_EQ(d.View.ViewScale, 4);
    for (int i = 0; i < 20; ++i) Wheel(0, -120);
    EXPECT_FLOAT_EQ(d.View.ViewScale, 0.25f);
    d.resize(d.width() + 1, d.height());
    QApplication::processEvents();
    EXPECT_EQ(d.View.ViewScale, 1);
    EXPECT_FLOAT_EQ(d.View.ViewPos.x1, (d.PB->width() - 100) / 2.0f);
    ExpectZone(10, 10, 90, 90, 0);
}

TEST_F(CropEdit, TheHorizontalFlipMirrorsTheZoneAndBack) {
    frmCrop& d = OpenOn(400, 300, 50, 20, 150, 80);
    d.chkFlip[0]->click();
    EXPECT_EQ(Local::EditCrop.Flip, 1);
    ExpectZone(250, 20, 350, 80, 0);
    EXPECT_EQ(FrameCrop().Flip, 1);
    d.chkFlip[0]->click();
    EXPECT_EQ(Local::EditCrop.Flip, 0);
    ExpectZone(50, 20, 150, 80, 0);
}

TEST_F(CropEdit, AQuarterTurnCarriesTheZoneAndTheSwitchTurnsItBack) {
    frmCrop& d = OpenOn(400, 300, 250, 75, 350, 125);
    d.chkFlip[2]->click();
    EXPECT_TRUE(d.optRotate[1]->isEnabled());
    EXPECT_EQ(Local::EditCrop.Rotate, 0);
    d.optRotate[1]->click();
    EXPECT_EQ(Local::EditCrop.Rotate, 90);
    EXPECT_EQ(d.scrAngle->value(), 271);
    EXPECT_EQ(d.txtAngle->text(), QStringLiteral("90"));
    EXPECT_NEAR(d.View.ShowSize.x, 300, 0.01);
    ExpectZone(150, 275, 250, 325);
    EXPECT_EQ(FrameCrop().Rotate, 90);
    d.chkFlip[2]->click();
    EXPECT_EQ(Local::EditCrop.Rotate, 0);
    EXPECT_FALSE(d.optRotate[1]->isEnabled());
    EXPECT_TRUE(d.optRotate[1]->isChecked());  // kept for the next switch on
    ExpectZone(250, 75, 350, 125);
}

TEST_F(CropEdit, TypedAnglesAreTruncatedClampedOrZero) {
    frmCrop& d = OpenOn(400, 300, 100, 100, 200, 200);
    d.chkFlip[2]->click();
    const struct {
        const char* typed;
        const char* shown;
        int slider;
    } cases[] = {{"200", "180", 361}, {"-45.9", "-45", 136}, {"abc", "0", 181}, {"-45", "-45", 136}};
    for (const auto& c : cases) {
        Type(d.txtAngle, QString::fromLatin1(c.typed));
        EXPECT_EQ(d.txtAngle->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(d.scrAngle->value(), c.slider) << c.typed;
        EXPECT_TRUE(d.optRotate[3]->isChecked());
        EXPECT_EQ(Local::EditCrop.Rotate, c.slider - 181) << c.typed;
    }
}

TEST_F(CropEdit, OkWithAChangeIsOneUndoStepAndDotsOutsideGoWhenAsked) {
    Local::PROF->CropDeleteOutside(true);
    Frames(400, 300);
    const std::vector<Local::KEYPOINT> dotsBefore(Local::EF[0]->PT.begin(), Local::EF[0]->PT.begin() + Local::EF[0]->TotalPT);
    const size_t steps = Local::EDIT->Undo.Steps().size();
    frmCrop& d = Open();
    DragFromTo(Canvas(0, 0), Canvas(100, 100));  // the zone loses the top-left dot at (60, 45)
    d.cmdOK->click();
    EXPECT_FALSE(Local::ChooseCancel);
    ASSERT_EQ(Local::EDIT->Undo.Steps().size(), steps + 1);
    EXPECT_EQ(Local::EDIT->Undo.Steps().back().Action, 1);
    const UndoData& step = Local::EDIT->Undo.Steps()[steps - 1];
    ASSERT_TRUE(step.Image[0]);
    // The record before the step keeps the crop and the dots from before.
    EXPECT_EQ(step.Image[0]->FramePosX(), 0);
    ASSERT_EQ(step.Image[0]->TotalPT, int32_t(dotsBefore.size()));
    EXPECT_EQ(step.Image[0]->PT[4].x, dotsBefore[4].x);
    // The key frame has the new crop, its dots moved with it, the one outside gone.
    const Local::CROP_PARAM now = FrameCrop();
    EXPECT_NEAR(now.Zone.x1, 100, 0.5);
    EXPECT_EQ(Local::EditCrop.Zone.x1, now.Zone.x1);
    EXPECT_LT(Local::EF[0]->TotalPT, int32_t(dotsBefore.size()));
    EXPECT_LT(Local::EF[1]->TotalPT, int32_t(dotsBefore.size()));  // and its partner
}

TEST_F(CropEdit, CancelAndOkWithoutAChangePutTheOpeningCropBack) {
    Frames(400, 300);
    const Local::CROP_PARAM before = FrameCrop();
    const size_t steps = Local::EDIT->Undo.Steps().size();
    frmCrop& d = Open();
    DragFromTo(Canvas(0, 0), Canvas(50, 60));
    d.chkFlip[1]->click();
    d.cboAspect->setCurrentIndex(1);
    EXPECT_NE(FrameCrop().Zone.x1, before.Zone.x1);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(Local::ChooseCancel);
    const Local::CROP_PARAM after = FrameCrop();
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
    EXPECT_EQ(std::memcmp(&Local::EditCrop, &before, sizeof before), 0);
    EXPECT_EQ(Local::EDIT->Undo.Steps().size(), steps);
    mDialog.reset();

    frmCrop& again = Open();
    again.cmdOK->click();
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(Local::EDIT->Undo.Steps().size(), steps);
}

TEST_F(CropEdit, AnAngleTypedButNotLeftChangesNothingWhenTheWindowCloses) {
    frmCrop& d = OpenOn(400, 300, 100, 100, 200, 200);
    d.chkFlip[2]->click();
    d.txtAngle->setFocus();
    d.txtAngle->selectAll();
    QTest::keyClicks(d.txtAngle, QStringLiteral("30"));
    QTest::keyClick(&d, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(FrameCrop().Rotate, 0);
    EXPECT_EQ(Local::EditCrop.Rotate, 0);
    EXPECT_EQ(d.scrAngle->value(), 181);
}

TEST_F(CropEdit, AClosingThatFailsStillFreesTheEnginesCropPreview) {
    Frames(400, 300);
    Open();
    const std::shared_ptr<clsFrame> frame = Local::EF[0];
    Local::EF[0].reset();  // the key frame is gone when the crop is to be put back
    mDialog->cmdCancel->click();
    EXPECT_FALSE(mDialog->isVisible());
    // Without its preview the engine draws nothing more.
    Declares::EnginePicture target(64, 64);
    target.Image().fill(Qt::transparent);
    frame->CropShow(target, 64, 64, 1, 0, 0, false);
    EXPECT_EQ(target.Image().pixel(32, 32), 0u);
    Local::EF[0] = frame;
}

TEST_F(CropEdit, ANewUserCropsToASquareTurnsALittleAndConfirms) {
    Frames(400, 300);
    const size_t steps = Local::EDIT->Undo.Steps().size();
    frmCrop& d = Open();
    d.cboAspect->setCurrentIndex(1);
    ExpectZone(50, 0, 350, 300);
    d.chkFlip[2]->click();
    d.scrAngle->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(d.scrAngle, Qt::Key_Right);
    EXPECT_EQ(Local::EditCrop.Rotate, 3);
    EXPECT_TRUE(d.optRotate[3]->isChecked());
    EXPECT_NEAR(Local::EditCrop.Zone.x2 - Local::EditCrop.Zone.x1, 300, 0.01);
    CompareWithKept(Shot(), QStringLiteral("CropDialogSquareTurned"));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Local::EDIT->Undo.Steps().size(), steps + 1);
    const Local::CROP_PARAM now = FrameCrop();
    EXPECT_EQ(now.Aspect, 1);
    EXPECT_EQ(now.Rotate, 3);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 300);
}

// The slider turns the picture a degree a step while the zone keeps its size; the edges move in
// singles, so the size they span strays by rounding steps. The key frame takes each step's crop, and
// its size is the one the dialog shows, at every angle and on OK.
TEST_F(CropEdit, ASliderTurnKeepsTheWholeSizeOfTheCrop) {
    Frames(480, 600);
    frmCrop& d = Open();
    d.chkFlip[2]->click();
    d.scrAngle->setFocus();
    auto expectWholeSize = [&d] {
        EXPECT_EQ(d.lblSize[4]->text(), QStringLiteral("480 x 600")) << Local::EditCrop.Rotate;
        EXPECT_EQ(Local::EF[0]->FrameWidth(), 480) << Local::EditCrop.Rotate;
        EXPECT_EQ(Local::EF[0]->FrameHeight(), 600) << Local::EditCrop.Rotate;
    };
    for (int angle = 1; angle <= 92; ++angle) {
        QTest::keyClick(d.scrAngle, Qt::Key_Right);
        expectWholeSize();
    }
    for (int angle = 91; angle >= -138; --angle) {
        QTest::keyClick(d.scrAngle, Qt::Key_Left);
        expectWholeSize();
    }
    EXPECT_EQ(Local::EditCrop.Rotate, -138);
    d.cmdOK->click();
    ASSERT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(FrameCrop().Rotate, -138);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 480);
    EXPECT_EQ(Local::EF[0]->FrameHeight(), 600);
}

}  // namespace
}  // namespace croptest

namespace croptest {
namespace {

// FNV-1a over a picture's pixels.
uint64_t PictureChecksum(const QImage& picture) {
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < p.height(); ++y) {
        const uchar* row = p.constScanLine(y);
        for (int i = 0; i < p.width() * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

class CropTurn : public CropFixture {};

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A step of the slider, a handle drag, shows its result before it returns, without the event loop:
// the angle field, the size label and the canvas are each painted once in it.
TEST_F(CropTurn, EachStepPaintsTheFieldTheLabelAndTheCanvasOnceBeforeItReturns) {
    Frames(400, 300);
    frmCrop& d = Open();
    d.chkFlip[2]->click();
    QCoreApplication::processEvents();  // nothing is left to paint
    PaintCount field(d.txtAngle), label(d.lblSize[4]), canvas(d.PB);
    d.scrAngle->setValue(181 + 25);
    EXPECT_EQ(d.txtAngle->text(), QStringLiteral("25"));
    EXPECT_EQ(field.count, 1);
    EXPECT_EQ(canvas.count, 1);
    EXPECT_EQ(label.count, 0);  // a turn keeps the zone's size

    d.chkFlip[2]->click();  // back to no turn, where the zone's corner is at the picture's corner
    const Local::EDITRECT z = Local::EditCrop.Zone;
    Move(Canvas(z.x2, z.y2));
    Press(Canvas(z.x2, z.y2));
    QCoreApplication::processEvents();
    field.count = label.count = canvas.count = 0;
    const QString size = d.lblSize[4]->text();
    Drag(Canvas(z.x2 - 40, z.y2 - 30));
    EXPECT_NE(d.lblSize[4]->text(), size);
    EXPECT_EQ(label.count, 1);
    EXPECT_EQ(canvas.count, 1);
    EXPECT_EQ(field.count, 0);
}

// Steps of the angle slider show the turned picture as kept (drawn in bands on all cores: a few pixels
// of the picture's edge lie a step apart from one drawing of the whole), and OK crops the key frame as
// it always did.
TEST_F(CropTurn, AngleSliderStepsShowAndOkCropsAsBefore) {
    Frames(400, 300);
    frmCrop& d = Open();
    d.chkFlip[2]->click();
    std::vector<uint64_t> shown;
    for (int angle : {-40, -7, 0, 3, 25, 61, 90}) {
        d.scrAngle->setValue(181 + angle);
        shown.push_back(PictureChecksum(*d.PB->Buffer()));
    }
    d.scrAngle->setValue(181 + 12);
    shown.push_back(PictureChecksum(*d.PB->Buffer()));
    const std::vector<uint64_t> kept = {0xeb2ec89d89ab8215ull, 0x9f579070d01ddf67ull, 0x2da5753c748b593full,
                                        0xab74baafb67d8eadull, 0x4ec92ab25a5d8fc0ull, 0xa0464d69f7cfd118ull,
                                        0xd49a32d53d29f5a6ull, 0x774dcf0aae02dbb9ull};
    std::ostringstream got;
    for (uint64_t s : shown) got << "0x" << std::hex << s << "ull, ";
    EXPECT_EQ(shown, kept) << got.str();

    d.cmdOK->click();
    ASSERT_FALSE(Local::ChooseCancel);
    ASSERT_EQ(FrameCrop().Rotate, 12);
    const core::FolderItem saved = mSandbox.Documents().Child(QStringLiteral("turned.png"));
    ASSERT_TRUE(Declares::libKeyFrameSaveFrame(0, saved));
    const QImage frame(saved.NativePath());
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(PictureChecksum(frame), 0xdfcb3d1d170d72e8ull) << std::hex << PictureChecksum(frame);
}

}  // namespace
}  // namespace croptest
