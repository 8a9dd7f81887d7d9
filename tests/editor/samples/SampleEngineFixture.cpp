// The built sample projects on the real engine.
#include "tests/editor/samples/SampleEngineFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/LiveProject.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"

namespace sampletest {

namespace {

// The profile takes the folder above the resources directory, because it resolves the samples as
// Resources/Samples beneath it.
core::FolderItem BuiltApplication() { return core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)).Parent(); }

}  // namespace

void SampleOnEngine::SetUp() {
    // A failed ASSERT leaves SetUp at once, yet googletest still runs TearDown, which therefore
    // has to cope with a half-built fixture.
    ASSERT_TRUE(mGL.IsReady()) << mGL.Error();
    ASSERT_TRUE(mGL.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    // Set as soon as the graphics library is up, so TearDown also shuts the engine down when a
    // later step here fails.
    mStarted = true;
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
    const core::FolderItem data(QString::fromStdString(mData.Path()));
    Local::PROF = std::make_shared<clsProfile>(ProfilePlaces{BuiltApplication(), data, data}, clsProfile::NothingMade{});
    Model::SetHost(mHost);
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
}

void SampleOnEngine::TearDown() {
    // These globals outlive the fixture object and would carry over into the next test of the
    // process. The movie is let go while the host and the engine are still up.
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

void SampleOnEngine::Open(const QString& name) {
    const core::FolderItem file = Local::PROF->SamplesPath().Child(name);
    clsMovie& movie = *Local::MORPH;
    movie.Clear();
    struct Reader : LiveProjectReader {
        using LiveProjectReader::LiveProjectReader;
        // Keeps the version for the check below; it stays 0 if no head is read.
        void Head(const HeadPack& head) override { version = head.Version; }
        int32_t version = 0;
    } reader(movie, 0);
    // A fatal failure returns from Open alone, so callers test HasFatalFailure() before using the
    // movie.
    ASSERT_EQ(ReadProject(file, reader), ProjectError::None) << name.toStdString();
    ASSERT_EQ(reader.version, HeadPack::kWrittenVersion);
    Local::NowFramePack.reset();
    movie.SeqSwitch(reader.SavedSequence());
}

QImage SampleOnEngine::Render(int32_t n, float position) {
    clsMovie& movie = *Local::MORPH;
    // EXPECT, since ASSERT needs a function returning void; a failure here is recorded and
    // rendering goes on.
    EXPECT_TRUE(movie.SeqSwitchKernel(n));
    movie.SetSegment();
    Local::NOWSEQ->CalcMidFrmaes();
    EXPECT_TRUE(Declares::libMorphRenderStart(false, movie.Width(), movie.Height(), 1));
    EXPECT_TRUE(movie.RenderOneFrameKernel(position, position, position, true, true, true, true, true));
    Declares::EnginePicture picture(movie.Width(), movie.Height());
    Declares::libImageSetViewHeight(movie.Height());
    Declares::libMorphRenderFrameShow(picture, 0, 0, movie.Width(), movie.Height());
    Declares::libMorphRenderEnd();
    // A deep copy, so the pixels outlive the local picture.
    return picture.Image().copy();
}

QImage SampleOnEngine::Picture(int32_t n, int slot) const {
    // Qt decodes the file from disk, apart from the engine's rendering. An unreadable file gives a
    // null image; n and slot are not range-checked.
    return QImage(Local::MORPH->Seq[size_t(n)]->SF[size_t(slot)]->File.NativePath());
}

}  // namespace sampletest
