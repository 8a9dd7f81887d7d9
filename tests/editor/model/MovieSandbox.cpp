// The movie bench.
#include "tests/editor/model/MovieSandbox.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/LocalGlobals.h"

#include <QDir>

#include <filesystem>

namespace movietest {

// The order matters: the engine file must be in place and registered before the first Bind, and
// the profile and host must be set before Clear, which uses both. The last line drops the calls
// made here, so a test starts with an empty journal.
void MovieSandbox::SetUp() {
    std::filesystem::create_directories(mEngine.File("bin"));
    std::filesystem::copy_file(BV_RECORDING_ENGINE, mEngine.File("bin/Blendivore.so"));
    Declares::EngineLibraryFile(QString::fromStdString(mEngine.File("bin/Blendivore.so")));
    Declares::Bind<void()>("RecResetKeyFrames")();
    Local::PROF = mSandbox.Open();
    Model::SetHost(mHost);
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    ClearJournal();
}

// Sequences and frames go first, while the engine library is still registered, because releasing a
// key frame calls the engine.
void MovieSandbox::TearDown() {
    Local::EF = {};
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Local::PTBuf.clear();
    Local::CLBuf.clear();
    Model::SetHost(nullptr);
    Local::PROF.reset();
    Declares::EngineLibraryFile(QString());
}

std::string MovieSandbox::Journal() { return Declares::Bind<const char*()>("RecJournal")(); }
void MovieSandbox::ClearJournal() { Declares::Bind<void()>("RecJournalClear")(); }
int64_t MovieSandbox::LastInt(int32_t i) { return Declares::Bind<int64_t(int32_t)>("RecLastInt")(i); }
int64_t MovieSandbox::JournalInt(int32_t k, int32_t i) {
    return Declares::Bind<int64_t(int32_t, int32_t)>("RecJournalInt")(k, i);
}
float MovieSandbox::JournalFloat(int32_t k, int32_t i) {
    return Declares::Bind<float(int32_t, int32_t)>("RecJournalFloat")(k, i);
}
std::vector<int32_t> MovieSandbox::JournalCalls(const std::string& name) {
    std::vector<int32_t> found;
    const std::string journal = Journal();
    int32_t k = 0;
    size_t start = 0;
    while (start <= journal.size() && !journal.empty()) {
        const size_t end = std::min(journal.find(',', start), journal.size());
        // Whole entries are compared, so MorphStuff does not match MorphStuffParam. For "A,B,A"
        // the name A gives 0 and 2, numbers that JournalInt takes as k.
        if (journal.compare(start, end - start, name) == 0) found.push_back(k);
        ++k;
        start = end + 1;
    }
    return found;
}

void MovieSandbox::SetPictureSize(int32_t width, int32_t height) {
    Declares::Bind<void(int32_t, int32_t)>("RecSetPictureSize")(width, height);
}

void MovieSandbox::MovieOf(int count) {
    Movie().Clear();
    // Starts at 1 because Clear already leaves one sequence; a count of 0 therefore gives one as
    // well.
    for (int i = 1; i < count; ++i) {
        Movie().SeqAdd(1);
    }
    Movie().SeqSwitchOnly(0);
    ClearJournal();
}

std::shared_ptr<clsFrame> MovieSandbox::Frame(int32_t slot, int32_t width, int32_t height) {
    SetPictureSize(width, height);
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    const core::FolderItem picture = mSandbox.Documents().Child(QStringLiteral("picture.png"));
    QDir().mkpath(mSandbox.Documents().NativePath());
    QFile f(picture.NativePath());
    f.open(QIODevice::WriteOnly);
    EXPECT_TRUE(frame->LoadSource(picture, false, false, true));
    return frame;
}

}  // namespace movietest
