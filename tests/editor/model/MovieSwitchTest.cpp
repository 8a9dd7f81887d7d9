// Switching sequences and what each switch sends to the engine (read from the recording stand-in's
// journal), the sequence effects and their engine addresses, key-frame paste with dots paired
// again, copies that never share an engine key frame, the layer blend test and the movie sizes.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/editor/model/MovieSandbox.h"
#include "tests/editor/model/WindowQuestionsInUse.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <regex>

namespace movietest {
namespace {

using MovieSwitch = MovieSandbox;

int Count(const std::string& journal, const std::string& name) {
    int n = 0;
    for (size_t at = 0; (at = journal.find(name, at)) != std::string::npos; at += name.size()) ++n;
    return n;
}

TEST_F(MovieSwitch, WhatEachSwitchSends) {
    MovieOf(3);
    Movie().Seq[1]->Visible = false;
    // Hidden: nothing changes in a sequence morph (False) or a layer morph (True).
    EXPECT_FALSE(Movie().SeqSwitchKernel(1));
    Movie().ProjectType = 1;
    EXPECT_TRUE(Movie().SeqSwitchKernel(1));
    Movie().ProjectType = 0;
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    // The current sequence: True, no call; after SeqSwitchForce the whole switch.
    EXPECT_TRUE(Movie().SeqSwitchKernel(0));
    EXPECT_EQ(Journal(), "");
    Movie().SeqSwitchForce();
    EXPECT_TRUE(Movie().SeqSwitchKernel(0));
    EXPECT_EQ(Journal().substr(0, 26), "MorphSetType,CurveSetPoint");
    EXPECT_NE(Journal().find("MorphSetCaption,MorphSegment,MorphGen"), std::string::npos);

    // SeqSwitch does every step again on the current sequence, but leaves the segment to the caller.
    ClearJournal();
    Movie().SeqSwitch(0);
    EXPECT_EQ(Count(Journal(), "MorphSegment"), 0);
    EXPECT_EQ(Count(Journal(), "MorphSetType"), 1);
    EXPECT_EQ(Count(Journal(), "MorphStuff,"), 8);
    ClearJournal();
    Movie().SeqSwitchOnly(0);
    Movie().SeqSwitchOnly(2);
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(Local::NOWSEQ, Movie().Seq[2]);

    // The storyboard follows a kernel switch when it is shown.
    mHost->storyboardVisible = true;
    Movie().SeqSwitchKernel(0);
    EXPECT_EQ(mHost->calls.back(), "SeqLocateList");

    // A layer switch keeps the sequence's redraw mark.
    Movie().Seq[2]->FrameViewRedraw(false);
    Movie().SeqSwitchLayer(2);
    EXPECT_FALSE(Movie().Seq[2]->FrameViewRedraw());
}

TEST_F(MovieSwitch, TheSegmentTakesTheEditedKeyFrames) {
    Local::NOWSEQ->SF[0] = Frame(0, 40, 30);
    Local::NOWSEQ->SF[0]->DotAdd(1, 1, Local::Unpaired);
    Local::NOWSEQ->PopSF();
    ClearJournal();
    Movie().SetSegment();
    EXPECT_EQ(Journal(), "MorphSegment,KeyFrameSetPoints,KeyFrameSetLines");
    // The segment's handles: the source's, and 0 for the missing target.
    Local::EF[1].reset();
    ClearJournal();
    Movie().SetSegment();
    EXPECT_EQ(Journal().substr(0, 12), "MorphSegment");
}

TEST_F(MovieSwitch, EffectsAndTheirEngineAddresses) {
    clsSequence& s = *Local::NOWSEQ;
    EXPECT_EQ(s.Camera(9), nullptr);   // layer 2 empty
    EXPECT_EQ(s.Camera(15), nullptr);
    Movie().mStuff[2] = std::make_shared<StuffPack>();
    Movie().mStuff[2]->Camera = std::make_shared<CameraPack>();
    EXPECT_EQ(s.Camera(3), Movie().mStuff[2]->Camera);

    s.mSeqStuff[2] = std::make_shared<StuffPack>();
    EXPECT_EQ(s.Curve(12), nullptr);  // layer 2 has no camera
    ClearJournal();
    s.SetOneCurve(12, 0);
    EXPECT_EQ(Journal(), "CurveSetPoint");
    EXPECT_EQ(LastInt(0), 12);
    EXPECT_EQ(LastInt(1), 0);  // no points
    s.FrameViewRedraw(false);
    ClearJournal();
    s.SetOneCurve(-1, 0);
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(s.FrameViewRedraw());

    ClearJournal();
    s.SeqStuffSetFile(3, {});
    EXPECT_EQ(Journal(), "");
    s.SeqStuffSetFile(6, {});
    EXPECT_EQ(Journal(), "MorphStuff");
    EXPECT_EQ(LastInt(0), 12);

    auto pack = std::make_shared<StuffPack>();
    pack->On = true;
    pack->Para1 = 5;
    pack->File = core::FolderItem(QStringLiteral("/x.png"));
    pack->Camera = std::make_shared<CameraPack>();
    ClearJournal();
    s.SeqStuff(2, pack);
    EXPECT_EQ(Journal(), "MorphTurnOnStuff,MorphStuffParam");
    ClearJournal();
    s.SeqStuffClear(7);
    EXPECT_EQ(Journal(), "MorphTurnOnStuff,MorphStuffParam,CameraSetTrack,CurveSetPoint");
    EXPECT_THROW(s.SeqStuff(8), std::out_of_range);
    EXPECT_THROW(s.SeqStuff(1, nullptr), std::invalid_argument);

    // A caption assigned twice keeps the first record with the second's values; none clears.
    auto first = std::make_shared<CaptionPack>();
    first->Text = QStringLiteral("one");
    s.Caption(first);
    auto second = std::make_shared<CaptionPack>();
    second->Text = QStringLiteral("two");
    s.Caption(second);
    EXPECT_EQ(s.Caption(), first);
    EXPECT_EQ(first->Text, QStringLiteral("two"));
    ClearJournal();
    s.mCaption.reset();
    s.InitSeqEffect();
    EXPECT_NE(Journal().find("MorphSetCaption"), std::string::npos);  // an empty caption goes over
}

// A movie record's caption goes to the engine with sizes a caption can be given: a file may hold
// a text size of 4096 (a caption picture of gigabytes); the record itself keeps what the file says.
TEST_F(MovieSwitch, AReadCaptionReachesTheEngineWithSizesACaptionCanHave) {
    const struct {
        int32_t text, border, distance, shadow;
        int64_t sentText, sentBorder, sentDistance, sentShadow;
    } cases[] = {
        {24, 3, 5, 4, 24, 3, 5, 4},
        {1000, 100, 100, 32, 1000, 100, 100, 32},
        {4096, 30000, 501, 33, 1000, 100, 100, 32},
    };
    for (const auto& c : cases) {
        MoviePack record;
        record.SeqTotal = 1;
        record.mCaption = std::make_shared<CaptionPack>();
        record.mCaption->Text = QStringLiteral("test");
        record.mCaption->TSize = c.text;
        record.mCaption->BSize = c.border;
        record.mCaption->SDDistance = c.distance;
        record.mCaption->SDSize = c.shadow;
        ClearJournal();
        Movie().UnPack(record, 0);
        const std::vector<int32_t> sent = JournalCalls("MorphSetCaption");
        ASSERT_EQ(sent.size(), 1u) << c.text;
        EXPECT_EQ(JournalInt(sent[0], 3), c.sentText);
        EXPECT_EQ(JournalInt(sent[0], 5), c.sentBorder);
        EXPECT_EQ(JournalInt(sent[0], 11), c.sentDistance);
        EXPECT_EQ(JournalInt(sent[0], 12), c.sentShadow);
        EXPECT_EQ(Movie().Caption()->TSize, c.text);
    }
}

TEST_F(MovieSwitch, AMissingLayerFileFoundInTheProjectFolder) {
    ASSERT_TRUE(QDir().mkpath(Local::PROF->ProjectPath().NativePath()));
    const core::FolderItem there = Local::PROF->ProjectPath().Child(QStringLiteral("glow.png"));
    QFile f(there.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto layer = std::make_shared<StuffPack>();
    layer->File = core::FolderItem(QStringLiteral("/gone/glow.png"));
    Local::NOWSEQ->mSeqStuff[0] = layer;
    Local::NOWSEQ->InitSeqEffect();
    EXPECT_EQ(layer->File, there);
    auto nowhere = std::make_shared<StuffPack>();
    nowhere->File = core::FolderItem(QStringLiteral("/gone/other.png"));
    Local::NOWSEQ->mSeqStuff[1] = nowhere;
    Local::NOWSEQ->InitSeqEffect();
    EXPECT_EQ(nowhere->File, core::FolderItem(QStringLiteral("/gone/other.png")));
}

TEST_F(MovieSwitch, PastedKeyFramesPairTheirDots) {
    clsSequence& s = *Local::NOWSEQ;
    s.SF[1] = Frame(1, 100, 100);
    for (int i = 0; i < 7; ++i) s.SF[1]->DotAdd(float(i), 1, Local::Unpaired);
    auto pasted = Frame(0, 200, 200);
    for (int i = 0; i < 10; ++i) pasted->DotAdd(float(10 * i), 50, Local::Unpaired);
    ASSERT_TRUE(s.PasteFrame(0, pasted->Clone(true), true));
    const clsFrame& a = *s.SF[0];
    const clsFrame& b = *s.SF[1];
    ASSERT_EQ(a.DotCount(), 10);
    ASSERT_EQ(b.DotCount(), 10);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(a.PT[size_t(i)].Status, Local::Paired);
        EXPECT_EQ(b.PT[size_t(i)].Status, Local::Paired);
    }
    for (int i = 7; i < 10; ++i) {
        EXPECT_EQ(a.PT[size_t(i)].Status, Local::Unpaired);
        EXPECT_EQ(b.PT[size_t(i)].Status, Local::Dummy);
        EXPECT_FLOAT_EQ(b.PT[size_t(i)].x, a.PT[size_t(i)].x / 2);  // the same relative place
    }
    EXPECT_FALSE(s.PasteFrame(0, nullptr, true));

    // Taking the replaced frame's dots, scaled to the pasted picture.
    auto bigger = Frame(0, 400, 400);
    ASSERT_TRUE(s.PasteFrame(0, bigger, false));
    ASSERT_EQ(s.SF[0]->DotCount(), 10);
    EXPECT_FLOAT_EQ(s.SF[0]->PT[9].x, 180);

    // Alone in its sequence every dot is unpaired.
    auto lone = std::make_shared<clsSequence>();
    auto only = Frame(0, 50, 50);
    only->DotAdd(1, 1, Local::Paired);
    ASSERT_TRUE(lone->PasteFrame(0, only, true));
    EXPECT_EQ(lone->SF[0]->PT[0].Status, Local::Unpaired);
}

TEST_F(MovieSwitch, ACopyNeverSharesItsOriginalsEngineKeyFrames) {
    clsSequence& original = *Local::NOWSEQ;
    original.SF[0] = Frame(0, 40, 30);
    const int64_t handle = original.SF[0]->KFClass();
    ASSERT_NE(handle, 0);
    original.PopSF();
    ClearJournal();

    // The copy's picture cannot be loaded: the user is asked, says No, and the copy keeps no handle.
    SetPictureSize(0, 0);
    const modeltest::WindowQuestionsInUse asked;
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    Movie().SeqDuplicate(1);
    const std::shared_ptr<clsSequence> copy = Local::NOWSEQ;
    ASSERT_NE(copy.get(), &original);
    ASSERT_TRUE(copy->SF[0]);
    EXPECT_EQ(copy->SF[0]->KFClass(), 0);
    EXPECT_EQ(original.SF[0]->KFClass(), handle);

    // Deleting the copy frees nothing of the original's; the original's end frees its own once.
    Local::EF = {};
    ClearJournal();
    Movie().SeqDel();
    EXPECT_EQ(Count(Journal(), "KeyFrameClear"), 0);
    Local::EF = {};
    Local::NOWSEQ.reset();
    Movie().Seq.clear();
    EXPECT_EQ(Count(Journal(), "KeyFrameClear"), 1);
}

TEST_F(MovieSwitch, LayersThatNeedBlending) {
    clsSequence& s = *Local::NOWSEQ;
    s.MorphType1(1);
    EXPECT_FALSE(s.NeedtoBlend());
    s.mSeqStuff[2] = std::make_shared<StuffPack>();
    s.mSeqStuff[2]->On = true;
    s.mSeqStuff[4] = s.mSeqStuff[2];
    EXPECT_FALSE(s.NeedtoBlend());  // layers 2 and 4 do not count
    s.mSeqStuff[5] = std::make_shared<StuffPack>();
    EXPECT_FALSE(s.NeedtoBlend());  // present but off
    s.mSeqStuff[5]->On = true;
    EXPECT_TRUE(s.NeedtoBlend());
    s.mSeqStuff[5].reset();
    s.MorphType1(513);
    EXPECT_TRUE(s.NeedtoBlend());
    s.MorphType1(1);
    s.mFilter.Total = 1;
    EXPECT_TRUE(s.NeedtoBlend());
}

TEST_F(MovieSwitch, MovieSizes) {
    const struct {
        int32_t mode;
        int32_t w, h;
    } cases[] = {{0, 101, 51}, {1, 100, 50}, {2, 100, 50}, {9, 640, 480}, {15, 1920, 1080}, {18, 96, 96}, {4, 96, 96}};
    for (const auto& c : cases) {
        Movie().SizeMode = c.mode;
        Local::NOWSEQ->FrameViewRedraw(false);
        Movie().SetMovieSize(101, 51, 100, 50);
        EXPECT_EQ(Movie().Width(), c.w) << c.mode;
        EXPECT_EQ(Movie().Height(), c.h) << c.mode;
        EXPECT_TRUE(Local::NOWSEQ->FrameViewRedraw());
    }
    Local::PROF->CustomSize({800, 600});
    Movie().mCustomSize = {640, 0};
    Movie().SizeMode = 3;
    Movie().SetMovieSize(1, 1, 1, 1);
    EXPECT_EQ(Movie().Width(), 800);
    EXPECT_EQ(Movie().Height(), 600);
    EXPECT_EQ(Movie().CustomWidth(), 640);
    EXPECT_EQ(Movie().CustomHeight(), 600);
}

}  // namespace
}  // namespace movietest
