// The curve windows on the real engine off screen: a red-to-blue sequence whose feature and shape
// curves are dragged down to 0 in their windows renders its start at the middle; Set to All in three
// sequences lets an edit made in the third change the middle frame of all three; and the windows
// of types 0 and 16 and the track window as the engine draws them, against kept pictures.
//
// A kept picture missing from golden/ is written by the first run; after an intended change write
// them again with BV_UPDATE_GOLDEN=1 and the test filter '*Kept*'.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/effects/CurveFile.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/records/StuffPack.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/PinnedFont.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/editor/model/ColourKeyFrames.h"
#include "tests/editor/model/MovieSandbox.h"
#include "tests/support/KeptPicture.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScrollBar>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cstdlib>

namespace curvetest {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class CurvesOnEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mGL.IsReady()) << mGL.Error();
        ASSERT_TRUE(mGL.MakeCurrent());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(11)))
            << "the packaged font fonts-dejavu-core is missing";
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        ASSERT_TRUE(Declares::libGraphInit());
        mStarted = true;
        int32_t maxWidth = 0, maxHeight = 0;
        ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
        Local::PROF = mSandbox.Open();
        ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
        Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
        Local::LAN = std::make_shared<clsLanguage>();
        Local::LAN->CheckLanguage();
        Model::SetHost(mHost);
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->Clear();
        mMain = std::make_unique<QWidget>();
        mMain->setGeometry(100, 60, 1024, 768);
        Local::PROF->MainWindow(mMain.get());
    }

    void TearDown() override {
        frmCurveEdit::CloseAll();
        frmTrackCurve::CloseOpen();
        QApplication::processEvents();
        for (auto& w : Local::frmCurve) delete w.data();
        mMain.reset();
        Local::CurveWindowLoaded = {};
        Local::TrackWindowLoaded = false;
        Local::EF = {};
        Local::EFNo = {};
        Local::EFView = {};
        Local::NOWSEQ.reset();
        Local::MORPH.reset();
        Local::PTBuf.clear();
        Local::CLBuf.clear();
        Model::SetHost(nullptr);
        Local::LAN.reset();
        Local::PROF.reset();
        Local::ResourcesFolder(core::FolderItem());
        if (mStarted) {
            mGL.MakeCurrent();
            Declares::libMorphEnd();
            Declares::libGraphQuit();
        }
        Declares::EngineLibraryFile(QString());
    }

    core::FolderItem Colour(const QString& name, QColor colour) {
        return movietest::ColourPicture(mSandbox.Documents(), name, QSize(kWidth, kHeight), colour);
    }

    static std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const core::FolderItem& picture) {
        return movietest::FourDotKeyFrame(slot, picture);
    }

    // A movie of `count` sequences, each morphing from red to blue; sequence 0 current.
    void RedToBlue(int count) {
        clsMovie& movie = *Local::MORPH;
        movie.Width(kWidth);
        movie.Height(kHeight);
        const core::FolderItem red = Colour(QStringLiteral("red.png"), Qt::red);
        const core::FolderItem blue = Colour(QStringLiteral("blue.png"), Qt::blue);
        for (int i = 1; i < count; ++i) movie.SeqAdd(1);
        for (int i = 0; i < count; ++i) {
            movie.SeqSwitchOnly(i);
            Local::NOWSEQ->SF = {KeyFrame(0, red), KeyFrame(1, blue)};
            Local::NOWSEQ->PopSF();
            Local::NOWSEQ->PushSF();
        }
        movie.SeqSwitchForce();
        movie.SeqSwitch(0);
        movie.SetSegment();
    }

    // The frame of sequence n at the fraction, rendered off screen at the movie's size.
    QImage Render(int32_t n, float position) {
        clsMovie& movie = *Local::MORPH;
        const int32_t current = Local::NOWSEQ->Index();
        movie.SeqSwitchForce();
        EXPECT_TRUE(movie.SeqSwitchKernel(n));
        movie.SetSegment();
        Local::NOWSEQ->CalcMidFrmaes();
        EXPECT_TRUE(Declares::libMorphRenderStart(false, movie.Width(), movie.Height(), 1));
        EXPECT_TRUE(movie.RenderOneFrameKernel(position, position, position, true, true, true, true, true));
        Declares::EnginePicture picture(movie.Width(), movie.Height());
        Declares::libImageSetViewHeight(movie.Height());
        Declares::libMorphRenderFrameShow(picture, 0, 0, movie.Width(), movie.Height());
        Declares::libMorphRenderEnd();
        movie.SeqSwitchForce();
        movie.SeqSwitch(current);
        movie.SetSegment();
        return picture.Image().copy();
    }

    static int MaxDifference(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return 999;
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        return worst;
    }

    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // The user drags the curve's last point (255, 255) down below the box: it stops at y 0. The
    // press lands on the box's last pixel that takes presses, within the point's reach.
    static void DragLastPointDown(frmCurveEdit& w) {
        const QPoint from(255, 3), to(255, 300);
        Mouse(w.P, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(w.P, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i)
            Mouse(w.P, QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton);
        Mouse(w.P, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    static void CompareWithKept(QWidget& window, const QString& name) {
        QApplication::processEvents();
        testsupport::ExpectLikeKept(window.grab().toImage().convertToFormat(QImage::Format_RGB32),
                                    QStringLiteral(BV_CURVE_GOLDEN_DIR), name);
    }

    // The curves the build installs, in the sandbox's application folder.
    void InstallCurves() {
        const QDir built(QStringLiteral(BV_INSTALLED_CURVE_DIR));
        const core::FolderItem to = Local::PROF->SystemCurvePath();
        ASSERT_TRUE(QDir().mkpath(to.NativePath()));
        for (const QString& name : built.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath(name), to.Child(name).NativePath()));
    }

    // A click on a thumbnail of a curve window's strip, as the user gives it.
    static void ClickThumbnail(CanvasAR* strip, int index) {
        const QPoint at((index % 2) * 51 + 12, (index / 2) * 51 + 12);
        Mouse(strip, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(strip, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(strip, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    gl::OffscreenGLHost mGL;
    Declares::OffscreenPreviewSurface mSurface{mGL};
    bool mStarted = false;
    profiletest::ProfileSandbox mSandbox;
    std::shared_ptr<movietest::RecordingHost> mHost = std::make_shared<movietest::RecordingHost>();
    std::unique_ptr<QWidget> mMain;
};

}  // namespace

TEST_F(CurvesOnEngine, FeatureAndShapeCurvesDownAtTheEndHoldTheMiddleOnTheStart) {
    RedToBlue(1);
    const QImage start = Render(0, 0.0f);
    const QImage middle = Render(0, 0.5f);
    ASSERT_GT(MaxDifference(start, middle), 60) << "red to blue should be halfway at the middle";
    for (int32_t t : {1, 2}) {
        frmCurveEdit* w = frmCurveEdit::ShowFor(t, mMain.get());
        ASSERT_NE(w, nullptr);
        DragLastPointDown(*w);
        ASSERT_EQ(w->mCurve->Point, 2);
        EXPECT_EQ(w->mCurve->XY[1].x, 253);   // from the second step on it follows the pointer
        EXPECT_EQ(w->mCurve->XY[1].y, 0);
    }
    EXPECT_LE(MaxDifference(Render(0, 0.5f), start), 1);
    EXPECT_LE(MaxDifference(Render(0, 0.0f), start), 1);
}

TEST_F(CurvesOnEngine, AfterSetToAllAnEditInTheThirdSequenceChangesAllThree) {
    RedToBlue(3);
    QImage starts[3], middles[3];
    for (int i = 0; i < 3; ++i) {
        starts[i] = Render(i, 0.0f);
        middles[i] = Render(i, 0.5f);
        ASSERT_GT(MaxDifference(starts[i], middles[i]), 60) << i;
    }
    frmCurveEdit* feature = frmCurveEdit::ShowFor(1, mMain.get());
    frmCurveEdit* shape = frmCurveEdit::ShowFor(2, mMain.get());
    ASSERT_TRUE(feature && shape);
    feature->cmdSetAll->click();
    shape->cmdSetAll->click();
    // The third sequence made current, as the storyboard does, and the windows reloaded.
    Local::MORPH->SeqSwitchForce();
    Local::MORPH->SeqSwitch(2);
    Local::MORPH->SetSegment();
    frmCurveEdit::ReloadOpen(1);
    frmCurveEdit::ReloadOpen(2);
    DragLastPointDown(*feature);
    DragLastPointDown(*shape);
    for (int i = 0; i < 3; ++i) {
        const QImage now = Render(i, 0.5f);
        EXPECT_GT(MaxDifference(now, middles[i]), 60) << i;
        EXPECT_LE(MaxDifference(now, starts[i]), 1) << i;
    }
}

TEST_F(CurvesOnEngine, TheWindowsLookAsKept) {
    RedToBlue(1);
    Local::NOWSEQ->SeqStuff(6, std::make_shared<StuffPack>());
    frmCurveEdit* master = frmCurveEdit::ShowFor(0, mMain.get());
    ASSERT_NE(master, nullptr);
    // A point added and picked, so the drawing shows a filled point.
    Mouse(master->P, QEvent::MouseMove, QPoint(130, 60), Qt::NoButton, Qt::NoButton);
    Mouse(master->P, QEvent::MouseButtonPress, QPoint(130, 60), Qt::LeftButton, Qt::LeftButton);
    Mouse(master->P, QEvent::MouseButtonRelease, QPoint(130, 60), Qt::LeftButton, Qt::NoButton);
    Mouse(master->P, QEvent::MouseMove, QPoint(130, 60), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(master->mCurve->Point, 3);
    ASSERT_EQ(master->Edit.EditPT, 2);
    master->DrawCurve(false);
    CompareWithKept(*master, QStringLiteral("curve-master"));
    frmCurveEdit* trail = frmCurveEdit::ShowFor(16, mMain.get());
    ASSERT_NE(trail, nullptr);
    trail->chkOption->click();
    CompareWithKept(*trail, QStringLiteral("curve-speed-trail"));
    frmTrackCurve* track = frmTrackCurve::ShowPalette(mMain.get());
    ASSERT_NE(track, nullptr);
    auto bent = std::make_shared<TrackCurvePack>();
    bent->XY = {{0, 0}, {90, -50}, {170, 40}, {255, 0}};
    bent->Point = 4;
    bent->Tension = 10;
    Local::NOWSEQ->Track(bent);
    frmTrackCurve::ReloadOpen();
    CompareWithKept(*track, QStringLiteral("track-curve"));
}

// Away from the track the engine finds no line: a press there pans the view and moves no point.
TEST_F(CurvesOnEngine, APressAwayFromTheTrackPansTheView) {
    RedToBlue(1);
    frmTrackCurve* w = frmTrackCurve::ShowPalette(mMain.get());
    ASSERT_NE(w, nullptr);
    const std::vector<Local::FLOATPOINT> points = w->mTrack->XY;
    const Local::EDITRECT view = w->Edit.mViewPos;
    const Local::RECTWH frame = w->Edit.mMoviePos;
    // At scale 1.0 the view starts at -125.5, -127.5: this is about the track position (127, -100).
    const QPoint from(127 + 125 + 2, -100 + 127 + 2), to = from + QPoint(30, 12);
    Mouse(w->P, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(w->Edit.MouseID, 2);
    ASSERT_EQ(w->Edit.EditPT, 0);
    Mouse(w->P, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i) Mouse(w->P, QEvent::MouseMove, from + (to - from) * i / 3, Qt::NoButton, Qt::LeftButton);
    Mouse(w->P, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(w->Edit.mViewPos.x1, view.x1 - 30);
    EXPECT_FLOAT_EQ(w->Edit.mViewPos.y1, view.y1 - 12);
    EXPECT_FLOAT_EQ(w->Edit.mViewPos.x2, view.x2 - 30);
    EXPECT_FLOAT_EQ(w->Edit.mViewPos.y2, view.y2 - 12);
    EXPECT_EQ(w->Edit.mMoviePos.x, frame.x + 30);
    EXPECT_EQ(w->Edit.mMoviePos.y, frame.y + 12);
    ASSERT_EQ(w->mTrack->XY.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(w->mTrack->XY[i].x, points[i].x) << i;
        EXPECT_EQ(w->mTrack->XY[i].y, points[i].y) << i;
    }
}

TEST_F(CurvesOnEngine, TheWindowsWithTheInstalledCurvesLookAsKept) {
    RedToBlue(1);
    InstallCurves();
    frmCurveEdit* feature = frmCurveEdit::ShowFor(1, mMain.get());
    ASSERT_NE(feature, nullptr);
    ASSERT_EQ(feature->Library->TotalFile, 5);
    CompareWithKept(*feature, QStringLiteral("curve-library"));
    frmTrackCurve* track = frmTrackCurve::ShowPalette(mMain.get());
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->Library->TotalFile, 3);
    CompareWithKept(*track, QStringLiteral("track-library"));
}

TEST_F(CurvesOnEngine, ANewUserSavesACurveAppliesAnInstalledOneResetsAndLoadsTheirsBack) {
    RedToBlue(1);
    InstallCurves();
    const QImage straight = Render(0, 0.5f);
    frmCurveEdit* w = frmCurveEdit::ShowFor(1, mMain.get());
    ASSERT_NE(w, nullptr);
    // The feature curve shaped: its end dragged down, so the middle stays near the start.
    DragLastPointDown(*w);
    const std::vector<std::pair<int, int>> shaped = {{0, 0}, {w->mCurve->XY[1].x, 0}};
    const QImage held = Render(0, 0.5f);
    ASSERT_GT(MaxDifference(held, straight), 30);
    // Saved under the name the dialog suggests.
    const QString suggested = Local::PROF->CurvePath().Child(QStringLiteral("0006.bcv")).NativePath();
    WhenShown<QFileDialog>([](QFileDialog* d) { QMetaObject::invokeMethod(d, "accept"); });
    w->cmdSave->click();
    ASSERT_TRUE(QFile::exists(suggested));
    ASSERT_EQ(w->Library->TotalFile, 6);
    // An installed curve applied from the strip.
    const int ease = int(w->Library->FileList.indexOf(QStringLiteral("Ease In.bcv")));
    ASSERT_GE(ease, 0);
    ClickThumbnail(w->panList, ease);
    CurvePack easeIn;
    ASSERT_EQ(CurveFile::Load(Local::PROF->SystemCurvePath().Child(QStringLiteral("Ease In.bcv")).NativePath(), easeIn),
              QString());
    EXPECT_EQ(CurveFile::Write(*w->mCurve), CurveFile::Write(easeIn));
    EXPECT_GT(MaxDifference(Render(0, 0.5f), held), 30);
    // Reset: the curve the window opened with.
    w->cmdReset->click();
    EXPECT_EQ(w->mCurve->Point, 2);
    EXPECT_LE(MaxDifference(Render(0, 0.5f), straight), 1);
    // The saved curve loaded back renders as it did.
    ClickThumbnail(w->panList, int(w->Library->FileList.indexOf(QStringLiteral("0006.bcv"))));
    ASSERT_EQ(w->mCurve->Point, 2);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{w->mCurve->XY[0].x, w->mCurve->XY[0].y},
                                                {w->mCurve->XY[1].x, w->mCurve->XY[1].y}}),
              shaped);
    EXPECT_LE(MaxDifference(Render(0, 0.5f), held), 1);
}

}  // namespace curvetest
