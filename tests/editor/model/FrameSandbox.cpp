// The key-frame bench.
#include "tests/editor/model/FrameSandbox.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/PictureQuestions.h"

#include <QDir>

namespace frametest {

// The context is made current before libGraphInit. A failed ASSERT leaves SetUp at once and skips
// the test body, but gtest still calls TearDown.
void FrameSandbox::SetUp() {
    ASSERT_TRUE(mHost.IsReady()) << mHost.Error();
    ASSERT_TRUE(mHost.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    Local::PROF = mSandbox.Open();
    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
}

// The test body's own frames are gone by now, so the ones still held by the globals are released
// before libGraphQuit.
void FrameSandbox::TearDown() {
    Local::EF = {};
    Local::PTBuf.clear();
    Local::CLBuf.clear();
    Local::SourceReplacePath = {};
    Local::NowFramePack.reset();
    Local::PSF = {};
    Local::pMag.reset();
    Local::MainImage = QImage();
    Common::ShiftKey = Common::AltKey = Common::CtrlKey = false;
    Local::PROF.reset();
    Model::SetQuestions(nullptr);
    Declares::libGraphQuit();
    Declares::EngineLibraryFile(QString());
}

core::FolderItem FrameSandbox::Picture(const QString& name, int width, int height, bool alpha) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? qRgba(30, 120, 200, 128) : qRgb(30, 120, 200));
    // The mark is opaque even in a transparent picture, and std::min keeps it inside pictures
    // under 4 pixels a side.
    for (int y = 0; y < std::min(height, 4); ++y)
        for (int x = 0; x < std::min(width, 4); ++x) image.setPixel(x, y, qRgb(250, 250, 0));
    const core::FolderItem file = mSandbox.Documents().Child(name);
    EXPECT_TRUE(image.save(file.NativePath()));
    return file;
}

std::shared_ptr<clsFrame> FrameSandbox::LoadedFrame(int32_t slot, const core::FolderItem& picture) {
    auto frame = std::make_shared<clsFrame>();
    // The slot comes first: LoadSource refuses a frame whose Index is still -1.
    frame->Index(slot);
    // EXPECT rather than ASSERT, which cannot return from a function with a result.
    EXPECT_TRUE(frame->LoadSource(picture, false, false, true));
    frame->CreateFrame();
    return frame;
}

// Index stays -1, so a test that needs a slot sets it.
std::shared_ptr<clsFrame> FrameSandbox::SizedFrame(int32_t width, int32_t height) {
    auto frame = std::make_shared<clsFrame>();
    frame->mCrop.Zone = {0, 0, float(width), float(height)};
    return frame;
}

// Repeated calls go on numbering: after nine dots the next is 9.
void FrameSandbox::AddDots(clsFrame& frame, const std::vector<std::pair<float, float>>& points) {
    for (const auto& [x, y] : points) EXPECT_TRUE(frame.DotAdd(x, y, Local::Paired));
}

std::vector<std::pair<int, int>> FrameSandbox::Lines(const clsFrame& frame) {
    std::vector<std::pair<int, int>> lines;
    // TotalCL sets the count, not CL.size(). The int casts pass temporaries, as emplace_back would
    // otherwise bind references to packed fields.
    for (int32_t i = 0; i < frame.TotalCL; ++i) lines.emplace_back(int(frame.CL[size_t(i)].Dot0), int(frame.CL[size_t(i)].Dot1));
    return lines;
}

}  // namespace frametest
