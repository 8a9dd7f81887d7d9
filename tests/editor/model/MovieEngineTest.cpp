// The movie model on the real engine (off-screen OpenGL): a project of two sequences saved through the
// project file, opened again in the order the project commands follow, and rendered at positions
// of its sequences. The frame is the movie's size, each sequence morphs between its own pictures,
// and the same position renders the same picture however often and in whichever order it is asked.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/LiveProject.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectFileFactory.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/editor/model/ColourKeyFrames.h"
#include "tests/editor/model/MovieSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace movietest {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class MovieOnEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mGL.IsReady()) << mGL.Error();
        ASSERT_TRUE(mGL.MakeCurrent());
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        ASSERT_TRUE(Declares::libGraphInit());
        mStarted = true;
        int32_t maxWidth = 0, maxHeight = 0;
        ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
        Local::PROF = mSandbox.Open();
        ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
        Model::SetHost(mHost);
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->Clear();
    }

    void TearDown() override {
        Local::EF = {};
        Local::EFNo = {};
        Local::EFView = {};
        Local::SourceReplacePath = {};
        Local::NOWSEQ.reset();
        Local::MORPH.reset();
        Local::NowFramePack.reset();
        Local::PTBuf.clear();
        Local::CLBuf.clear();
        Model::SetHost(nullptr);
        Local::PROF.reset();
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

    // Writes the movie through the project commands' order: the current sequence hands its key
    // frames back, then each sequence is made current and written with the key frames it has.
    void Save(const core::FolderItem& file) {
        Local::NOWSEQ->PushSF();
        LiveProjectSource source(*Local::MORPH);
        WriteProject(*ProjectFileFactory::CreateFileIO(file), file, source);
    }

    // Opens the project into the cleared movie (the movie itself lives as long as the engine's
    // morph view) with the project commands' reader, then switches to the stored current sequence.
    void Open(const core::FolderItem& file) {
        clsMovie& movie = *Local::MORPH;
        movie.Clear();
        struct Reader : LiveProjectReader {
            using LiveProjectReader::LiveProjectReader;
            void Head(const HeadPack& head) override { version = head.Version; }
            int32_t version = 0;
        } reader(movie, 0);
        ASSERT_EQ(ReadProject(file, reader), ProjectError::None);
        ASSERT_EQ(reader.version, HeadPack::kWrittenVersion);
        Local::NowFramePack.reset();
        movie.SeqSwitch(reader.SavedSequence());
    }

    // The frame of sequence n at the fraction, rendered off screen at the movie's size.
    QImage Render(int32_t n, float position) {
        clsMovie& movie = *Local::MORPH;
        EXPECT_TRUE(movie.SeqSwitchKernel(n));
        movie.SetSegment();
        Local::NOWSEQ->CalcMidFrmaes();
        EXPECT_TRUE(Declares::libMorphRenderStart(false, movie.Width(), movie.Height(), 1));
        EXPECT_TRUE(movie.RenderOneFrameKernel(position, position, position, true, true, true, true, true));
        Declares::EnginePicture picture(movie.Width(), movie.Height());
        Declares::libImageSetViewHeight(movie.Height());
        Declares::libMorphRenderFrameShow(picture, 0, 0, movie.Width(), movie.Height());
        Declares::libMorphRenderEnd();
        return picture.Image().copy();
    }

    gl::OffscreenGLHost mGL;
    Declares::OffscreenPreviewSurface mSurface{mGL};
    bool mStarted = false;
    profiletest::ProfileSandbox mSandbox;
    std::shared_ptr<RecordingHost> mHost = std::make_shared<RecordingHost>();
};

void ExpectColour(const QImage& image, QColor expected, const char* what) {
    const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
    EXPECT_NEAR(qRed(middle), expected.red(), 3) << what;
    EXPECT_NEAR(qGreen(middle), expected.green(), 3) << what;
    EXPECT_NEAR(qBlue(middle), expected.blue(), 3) << what;
}

TEST_F(MovieOnEngine, ASavedTwoSequenceProjectOpensAndRenders) {
    clsMovie& movie = *Local::MORPH;
    movie.Width(kWidth);
    movie.Height(kHeight);
    Local::NOWSEQ->SF = {KeyFrame(0, Colour(QStringLiteral("red.png"), Qt::red)),
                         KeyFrame(1, Colour(QStringLiteral("blue.png"), Qt::blue))};
    Local::NOWSEQ->PopSF();
    movie.SeqAdd(1);
    Local::NOWSEQ->SF = {KeyFrame(0, Colour(QStringLiteral("green.png"), QColor(0, 255, 0))),
                         KeyFrame(1, Colour(QStringLiteral("white.png"), Qt::white))};
    Local::NOWSEQ->PopSF();
    Local::NOWSEQ->Description = QStringLiteral("Second");
    for (const char* name : {"movie.blp", "movie.xml"}) {
        SCOPED_TRACE(name);
        Local::MORPH->SeqSwitchOnly(1);
        const core::FolderItem file = mSandbox.Documents().Child(QString::fromLatin1(name));
        Save(file);
        Open(file);
        clsMovie& opened = *Local::MORPH;
        ASSERT_EQ(opened.SeqTotal, 2);
        EXPECT_EQ(opened.mNowSeqNo, 1);  // the sequence current when it was saved
        EXPECT_EQ(opened.Seq[1]->Description, QStringLiteral("Second"));
        ASSERT_TRUE(opened.Seq[0]->SF[0] && opened.Seq[0]->SF[1]);
        EXPECT_EQ(opened.Seq[0]->SF[1]->DotCount(), 4);

        const QImage half = Render(1, 0.5f);
        EXPECT_EQ(half.size(), QSize(kWidth, kHeight));
        ExpectColour(half, QColor(128, 255, 128), "green to white, halfway");
        ExpectColour(Render(0, 0.0f), Qt::red, "the first sequence's start");
        ExpectColour(Render(0, 1.0f), Qt::blue, "the first sequence's end");
        ExpectColour(Render(0, 0.5f), QColor(128, 0, 128), "red to blue, halfway");
        // The same position again, after another sequence was rendered, is the same picture.
        EXPECT_EQ(Render(1, 0.5f), half);
        EXPECT_EQ(Render(1, 0.5f), half);
    }
}

}  // namespace
}  // namespace movietest
