// The preview surface on a real X server: the engine draws the frame at the play position into the
// surface while a two-sequence movie plays on the play timer, one frame a tick, from the first
// sequence's pictures into the second's; a picture of the window at every tick, and the screen once
// playing stops, show the frame the engine drew, pixel for pixel; a frame drawn on its own is on the
// screen with the next paint, one of a run once it is done; a frame rendered off screen in between
// has the movie's size and leaves the surface drawing as before.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PreviewSurfaceWidget.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/editor/model/ColourKeyFrames.h"
#include "tests/support/ImageDifference.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr int kMovieWidth = 96, kMovieHeight = 64;
constexpr int kViewWidth = 160, kViewHeight = 120;

// The editor around the model as far as the preview needs it: the surface and the play timer.
class SurfaceHost : public WindowlessModelHost {
public:
    explicit SurfaceHost(PreviewSurfaceWidget& surface) : mSurface(surface) {
        mTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            inTick = true;
            Local::MORPH->Playing();
            inTick = false;
            afterTick();
        });
    }
    void RenderPreview() override { mSurface.Render(); }
    int32_t PreviewWidth() const override { return mSurface.width(); }
    int32_t PreviewHeight() const override { return mSurface.height(); }
    void ResizePreview(int32_t width, int32_t height) override { mSurface.resize(width, height); }
    void StartPlayTimer(int32_t periodMs) override {
        period = periodMs;
        mTimer.start(periodMs);
    }
    void ForceStopPlay() override {
        mTimer.stop();
        emit_stopped();
    }
    bool Playing() const { return mTimer.isActive(); }
    std::function<void()> emit_stopped = [] {};
    std::function<void()> afterTick = [] {};
    int32_t period = 0;
    bool inTick = false;  // a play timer tick is running

private:
    PreviewSurfaceWidget& mSurface;
    QTimer mTimer;
};

class PreviewSurface : public ::testing::Test {
protected:
    void SetUp() override {
        Local::PROF = mSandbox.Open();
        ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        mSurface.resize(kViewWidth, kViewHeight);
        mSurface.SetContextReadyHandler([this] {
            mGraph = Declares::libGraphInit();
            int32_t maxWidth = 0, maxHeight = 0;
            mMorph = Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false) == 1;
        });
        mSurface.SetRenderHandler([this] {
            if (!Local::MORPH) return;
            Local::MORPH->PreviewKernel();
            std::array<uint8_t, 4> rgba{};
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            const qreal ratio = mSurface.devicePixelRatioF();
            gl->glReadPixels(int(kViewWidth * ratio / 2), int(kViewHeight * ratio / 2), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                             rgba.data());
            mDrawn.push_back({Local::MORPH->PosFrame(), QColor(rgba[0], rgba[1], rgba[2]), mHost->inTick});
            if (mKeepFrames) mFrames.push_back(FramebufferPicture());
        });
        mSurface.show();
        ASSERT_TRUE(WaitFor([this] {
            return mSurface.isValid() && mSurface.Renders() > 0 && mSurface.windowHandle() &&
                   mSurface.windowHandle()->isExposed();
        }));
        ASSERT_TRUE(mGraph);
        ASSERT_TRUE(mMorph);
        Model::SetHost(mHost);
        ASSERT_TRUE(mSurface.MakeCurrent());
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->Clear();
    }

    void TearDown() override {
        mSurface.MakeCurrent();
        Local::EF = {};
        Local::NOWSEQ.reset();
        Local::MORPH.reset();  // ends the morph view
        Local::PTBuf.clear();
        Local::CLBuf.clear();
        Model::SetHost(nullptr);
        if (mGraph) Declares::libGraphQuit();
        mSurface.DoneCurrent();
        Local::PROF.reset();
        Declares::EngineLibraryFile(QString());
    }

    static bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    core::FolderItem Colour(const QString& name, QColor colour) {
        return movietest::ColourPicture(mSandbox.Documents(), name, QSize(kMovieWidth, kMovieHeight), colour);
    }

    static std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const core::FolderItem& picture) {
        return movietest::FourDotKeyFrame(slot, picture);
    }

    // Two sequences of 15 frames: red to blue, then green to white.
    void TwoSequences() {
        clsMovie& movie = *Local::MORPH;
        movie.Width(kMovieWidth);
        movie.Height(kMovieHeight);
        Local::NOWSEQ->SF = {KeyFrame(0, Colour(QStringLiteral("red.png"), Qt::red)),
                             KeyFrame(1, Colour(QStringLiteral("blue.png"), Qt::blue))};
        Local::NOWSEQ->Frames(15);
        movie.SeqAdd(1);
        Local::NOWSEQ->SF = {KeyFrame(0, Colour(QStringLiteral("green.png"), QColor(0, 255, 0))),
                             KeyFrame(1, Colour(QStringLiteral("white.png"), Qt::white))};
        Local::NOWSEQ->Frames(15);
        movie.AutoAll = true;
        movie.AutoSwitch = false;  // the movie follows the position into the next sequence itself
        movie.AutoLoop = false;
        movie.AutoReverse = false;
        movie.CalcFrames();
        movie.PosMax(std::max(movie.Frames() - 1, 100));
        movie.SeqSwitch(0);
        movie.SetSegment();
        Local::NOWSEQ->CalcMidFrmaes();
        Declares::libMorphSetSize(0, 0, kMovieWidth, kMovieHeight, kMovieWidth, kMovieHeight, kViewWidth, kViewHeight, 0);
    }

    profiletest::ProfileSandbox mSandbox;
    PreviewSurfaceWidget mSurface;
    std::shared_ptr<SurfaceHost> mHost = std::make_shared<SurfaceHost>(mSurface);
    bool mGraph = false, mMorph = false;
    struct Drawn {
        int32_t frame;
        QColor colour;
        bool byTick;  // else the window system asked for it
    };
    std::vector<Drawn> mDrawn;
    bool mKeepFrames = false;
    std::vector<QImage> mFrames;  // each frame as the engine left it in the framebuffer

    // The framebuffer bound while the engine draws, top row first, as the window system shows it.
    static QImage FramebufferPicture() {
        GLint viewport[4] = {};
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glGetIntegerv(GL_VIEWPORT, viewport);
        QImage picture(viewport[2], viewport[3], QImage::Format_ARGB32);
        gl->glReadPixels(0, 0, viewport[2], viewport[3], GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
        return picture.mirrored().convertToFormat(QImage::Format_RGB32);
    }
};

// The colour the middle of frame j shows: red to blue over frames 0-14, green to white over 15-29.
QColor Expected(int32_t j) {
    if (j < 15) {
        const double e = j / 14.0;
        return QColor(int(255 * (1 - e) + 0.5), 0, int(255 * e + 0.5));
    }
    const double e = (j - 15) / 14.0;
    const int v = int(255 * e + 0.5);
    return QColor(v, 255, v);
}

TEST_F(PreviewSurface, PlaysTheMovieFrameByFrame) {
    TwoSequences();
    Local::PROF->PreviewRate(60);
    mDrawn.clear();
    bool stopped = false;
    mHost->emit_stopped = [&] { stopped = true; };
    Local::MORPH->PlayStart();
    Local::MORPH->pos(0);
    EXPECT_EQ(mHost->period, 16);
    ASSERT_TRUE(WaitFor([&] { return stopped; }, 60000));

    std::vector<Drawn> ticks;
    for (const Drawn& d : mDrawn)
        if (d.byTick) ticks.push_back(d);
    ASSERT_EQ(ticks.size(), 30u);  // one frame a tick, the last drawn in the tick that stops
    for (int32_t j = 0; j < 30; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(ticks[size_t(j)].frame, j);
        const QColor want = Expected(j), got = ticks[size_t(j)].colour;
        EXPECT_NEAR(got.red(), want.red(), 3);
        EXPECT_NEAR(got.green(), want.green(), 3);
        EXPECT_NEAR(got.blue(), want.blue(), 3);
    }
    EXPECT_EQ(Local::MORPH->mNowSeqNo, 1);
}

TEST_F(PreviewSurface, TheWindowShowsEachPlayedFrameAsTheEngineDrewIt) {
    TwoSequences();
    Local::PROF->PreviewRate(60);
    mKeepFrames = true;
    std::vector<std::string> differences;
    mHost->afterTick = [&] {
        // A picture of the window taken in the tick shows the frame the tick drew.
        const QImage shown = mSurface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!mFrames.empty()) differences.push_back(testsupport::FirstDifference(mFrames.back(), shown));
    };
    bool stopped = false;
    mHost->emit_stopped = [&] { stopped = true; };
    Local::MORPH->PlayStart();
    Local::MORPH->pos(0);
    ASSERT_TRUE(WaitFor([&] { return stopped; }, 60000));
    ASSERT_EQ(differences.size(), 30u);
    for (size_t j = 0; j < differences.size(); ++j) EXPECT_EQ(differences[j], "") << "frame " << j;

    // Without further input the screen comes to show the last frame drawn.
    ASSERT_TRUE(WaitFor([&] { return mSurface.ShowsLastFrame(); }, 2000));
    QImage screen;
    ASSERT_TRUE(WaitFor([&] {
        screen = mSurface.screen()->grabWindow(mSurface.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return testsupport::FirstDifference(mFrames.back(), screen).empty();
    }, 2000)) << testsupport::FirstDifference(mFrames.back(), screen);
    EXPECT_EQ(mSurface.grabFramebuffer().convertToFormat(QImage::Format_RGB32), mFrames.back());
}

// The window's next paint puts on the screen the frame drawn last, not the one before it: a frame
// drawn on its own, as after an open, whether done or not; a frame of a quick run once it is done.
TEST_F(PreviewSurface, TheNextPaintShowsTheFrameDrawnLast) {
    TwoSequences();
    mKeepFrames = true;
    for (const bool onItsOwn : {true, false}) {
        SCOPED_TRACE(onItsOwn ? "on its own" : "of a run, done");
        Local::MORPH->PosFrame(3);
        mSurface.Render();
        ASSERT_TRUE(WaitFor([&] { return mSurface.ShowsLastFrame(); }, 2000));
        QCoreApplication::processEvents();
        // Past playback's pace, or straight after the frame before.
        if (onItsOwn) QThread::msleep(60);
        Local::MORPH->PosFrame(20);
        mSurface.Render();
        ASSERT_FALSE(mSurface.ShowsLastFrame());
        if (!onItsOwn) {
            ASSERT_TRUE(mSurface.MakeCurrent());
            QOpenGLContext::currentContext()->functions()->glFinish();
        }
        mSurface.repaint();
        EXPECT_TRUE(mSurface.ShowsLastFrame());
        const QImage screen =
            mSurface.screen()->grabWindow(mSurface.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(testsupport::FirstDifference(mFrames.back(), screen), "");
    }
}

TEST_F(PreviewSurface, AFrameRenderedOffScreenHasTheMovieSize) {
    TwoSequences();
    Local::MORPH->PosFrame(7);
    mDrawn.clear();
    mSurface.Render();
    ASSERT_EQ(mDrawn.size(), 1u);
    const QColor before = mDrawn[0].colour;

    ASSERT_TRUE(mSurface.MakeCurrent());
    clsMovie& movie = *Local::MORPH;
    ASSERT_TRUE(Declares::libMorphRenderStart(false, movie.Width(), movie.Height(), 1));
    ASSERT_TRUE(movie.RenderOneFrameKernel(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(),
                                           true, true, true, true, true));
    Declares::EnginePicture picture(movie.Width(), movie.Height());
    Declares::libImageSetViewHeight(movie.Height());
    Declares::libMorphRenderFrameShow(picture, 0, 0, movie.Width(), movie.Height());
    Declares::libMorphRenderEnd();
    EXPECT_EQ(picture.Image().size(), QSize(kMovieWidth, kMovieHeight));
    const QRgb middle = picture.Image().pixel(kMovieWidth / 2, kMovieHeight / 2);
    EXPECT_NEAR(qRed(middle), before.red(), 3);
    EXPECT_NEAR(qBlue(middle), before.blue(), 3);

    // The widget draws into its own framebuffer again afterwards: the same picture as before.
    mDrawn.clear();
    mSurface.Render();
    ASSERT_EQ(mDrawn.size(), 1u);
    EXPECT_EQ(mDrawn[0].colour, before);
    const QImage shown = mSurface.grabFramebuffer();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2).rgb(), before.rgb());
}

}  // namespace
