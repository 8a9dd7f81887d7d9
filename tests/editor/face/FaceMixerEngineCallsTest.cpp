// What the face mixer hands the engine, on the recording stand-in: the composite's calls with their
// dot counts and weights, nothing without a source, and the morph's segment and mid frame made again
// when the window closes.
#include "editor/face/frmFaceMixer.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/model/MovieSandbox.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace movietest {
namespace {

// The preview drawn at once, through the mixer while it is open.
class MixerHost : public RecordingHost {
public:
    // Drawing here and now, not on a later event, puts the engine calls in the journal before the
    // statement that asked for the preview returns.
    void RenderPreview() override { Local::MORPH->PreviewKernel(); }
    // The flag is read at each call, so the preview goes back to the morph as soon as the mixer
    // has closed.
    bool FaceMixerVisible() const override { return Local::FaceMixerVisible; }
    void FaceMixerComposite() override { frmFaceMixer::CompositeOpen(); }
};

class FaceMixerEngineCalls : public MovieSandbox {
protected:
    void SetUp() override {
        MovieSandbox::SetUp();
        // Set after the base class has finished, so that nothing in its SetUp can replace this
        // host.
        Model::SetHost(std::make_shared<MixerHost>());
    }
    void TearDown() override {
        // The window is closed and its pending events are run while the movie it works on still
        // exists.
        frmFaceMixer::CloseOpen();
        QApplication::processEvents();
        MovieSandbox::TearDown();
    }
    // A key frame of its own picture file with `dots` dots.
    std::shared_ptr<clsFrame> Source(int32_t slot, const char* name, int32_t dots) {
        auto f = Frame(slot, 64, 48);
        f->File = mSandbox.Documents().Child(QString::fromLatin1(name));
        // Only the count is set and no dots are placed, so a test can ask for more than a key
        // frame holds.
        f->DotCount(dots);
        return f;
    }
    frmFaceMixer* Open() {
        Movie().SeqSwitchOnly(0);
        frmFaceMixer* w = frmFaceMixer::ShowWindow(nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a null window is only
        // reported here and still returned.
        EXPECT_NE(w, nullptr);
        // Opening the window makes engine calls of its own. Dropping them leaves the journal with
        // just what the test does next, which the exact call counts rely on.
        ClearJournal();
        return w;
    }
};

TEST_F(FaceMixerEngineCalls, OneSourceIsComposedOnceAndLast) {
    MovieOf(1);
    Local::NOWSEQ->SF = {Source(0, "a.png", 3), nullptr};
    Local::NOWSEQ->PopSF();
    frmFaceMixer* w = Open();
    ASSERT_EQ(w->SourceTotal(), 1);
    w->Composite();
    const std::vector<int32_t> start = JournalCalls("MorphMultiComposeStart");
    const std::vector<int32_t> compose = JournalCalls("MorphMultiCompose");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(JournalInt(start[0], 0), 3);
    ASSERT_EQ(compose.size(), 1u);
    EXPECT_EQ(JournalInt(compose[0], 0), w->Mix.SourceData[0].KFClass);
    // The second number marks the last source of the composite, so a lone source already carries
    // the 1.
    EXPECT_EQ(JournalInt(compose[0], 1), 1);
    EXPECT_FLOAT_EQ(JournalFloat(compose[0], 0), 1.0f);
    ASSERT_EQ(JournalCalls("MorphMultiCalc").size(), 1u);
    EXPECT_EQ(JournalCalls("MorphMultiCalcTri").size(), 1u);
}

TEST_F(FaceMixerEngineCalls, TheMixedDotsAreTheFewestAndNeverPastWhatAKeyFrameHolds) {
    const struct {
        int32_t a, b;
        int32_t mixed;
    } cases[] = {{112, 80, 80}, {2100, 2200, 2044}, {0, 112, 0}};
    for (const auto& c : cases) {
        MovieOf(1);
        Local::NOWSEQ->SF = {Source(0, "a.png", c.a), Source(1, "b.png", c.b)};
        Local::NOWSEQ->PopSF();
        frmFaceMixer* w = Open();
        ASSERT_EQ(w->SourceTotal(), 2);
        w->Composite();
        // The start and the triangles must be given the same count as the calculation for each
        // source below.
        for (const char* call : {"MorphMultiComposeStart", "MorphMultiCalcTri"}) {
            const std::vector<int32_t> at = JournalCalls(call);
            ASSERT_EQ(at.size(), 1u) << call;
            EXPECT_EQ(JournalInt(at[0], 0), c.mixed) << call;
        }
        const std::vector<int32_t> calc = JournalCalls("MorphMultiCalc");
        ASSERT_EQ(calc.size(), 2u);
        for (int32_t k : calc) {
            EXPECT_EQ(JournalInt(k, 1), c.mixed);
            // A newly opened mixer weighs its sources equally, here 1 / 2 each.
            EXPECT_FLOAT_EQ(JournalFloat(k, 0), 0.5f);
        }
        const std::vector<int32_t> compose = JournalCalls("MorphMultiCompose");
        ASSERT_EQ(compose.size(), 2u);
        // Only the final source may carry the mark for the last one.
        EXPECT_EQ(JournalInt(compose[0], 1), 0);
        EXPECT_EQ(JournalInt(compose[1], 1), 1);
        // An open mixer would merely be brought forward by the next Open and keep its old sources,
        // so each case has to close its own.
        frmFaceMixer::CloseOpen();
        QApplication::processEvents();
    }
}

TEST_F(FaceMixerEngineCalls, WithoutASourceNothingIsDrawn) {
    MovieOf(2);
    frmFaceMixer* w = Open();
    ASSERT_EQ(w->SourceTotal(), 0);
    // With no rows the strip has no width, and 209 is what the rest of the window takes.
    EXPECT_EQ(w->width(), 209);
    w->Composite();
    EXPECT_TRUE(JournalCalls("MorphMultiComposeStart").empty());
    EXPECT_TRUE(JournalCalls("MorphMultiCompose").empty());
}

TEST_F(FaceMixerEngineCalls, ClosingMakesTheMorphsSegmentAndMidFrameAgain) {
    MovieOf(1);
    Local::NOWSEQ->SF = {Source(0, "a.png", 5), Source(1, "b.png", 5)};
    Local::NOWSEQ->PopSF();
    // Open empties the journal, so the calls found below come from the closing alone.
    Open();
    frmFaceMixer::CloseOpen();
    EXPECT_FALSE(Local::FaceMixerVisible);
    const std::vector<int32_t> segment = JournalCalls("MorphSegment");
    const std::vector<int32_t> gen = JournalCalls("MorphGen");
    ASSERT_EQ(segment.size(), 1u);
    ASSERT_EQ(gen.size(), 1u);
    // The journal positions give the order: the segment between the two key frames has to be set
    // before the mid frame is made from it.
    EXPECT_LT(segment[0], gen[0]);
    EXPECT_EQ(JournalInt(segment[0], 0), Local::EF[0]->KFClass());
    EXPECT_EQ(JournalInt(segment[0], 1), Local::EF[1]->KFClass());
    // The preview is drawn again with the morph, not the mixed dots.
    EXPECT_TRUE(JournalCalls("MorphMultiComposeStart").empty());
    EXPECT_GT(gen[0], segment[0]);
}

}  // namespace
}  // namespace movietest
