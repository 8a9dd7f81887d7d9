// What Apply and OK of the options window change beyond the settings, on the recording engine: the
// dot and line styles of the edit views, the frame view, the preview, the movie's size mode and the
// play timer; and every option carried through the settings file to the next start.
#include "editor/dialogs/OptionTable.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/dialogs/EditOptionFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace dialogtest {
namespace {

class EditOptionApply : public EditOptionFixture {
protected:
    // The play timer's period the window asked for, through the host.
    struct PeriodHost : edittest::RecordingEditHost {
        // -1 is no period the window would ask for, so a call that never came shows in the
        // comparison.
        int32_t period = -1;
        void PlayTimerPeriod(int32_t ms) override { period = ms; }
    };
    void SetUp() override {
        EditOptionFixture::SetUp();
    }
    // A real click, which a disabled button ignores. Tests whose change leaves Apply disabled call
    // cmdApply_Action instead.
    void Apply() { QTest::mouseClick(W->cmdApply, Qt::LeftButton); }
};

TEST_F(EditOptionApply, OneDotColourRedrawsTheDotsOnce) {
    Open();
    ClickSwatch(1, ChooseOk(0xFF00FFFFu));
    // Cleared after the choosing, so that the counts below belong to Apply alone.
    ClearJournal();
    Apply();
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 1u);
    EXPECT_EQ(JournalCalls("KeyFrameShowFrame").size(), 2u);  // both edit views redrawn
    EXPECT_EQ(JournalCalls("SetTrColor").size(), 0u);
    EXPECT_EQ(Local::PROF->DotColor(1), 0xFF00FFFFu);
    EXPECT_FALSE(W->cmdApply->isEnabled());
    // A second Apply without a change redraws nothing.
    ClearJournal();
    // The handler is called directly because the button is disabled by now and a click would prove
    // nothing.
    W->cmdApply_Action();
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 0u);
}

TEST_F(EditOptionApply, TwoLineColoursSetTheEngineTwiceInIndexOrder) {
    Open();
    // Swatches 3 and up stand for the track colours from 0, so swatch 7 is track colour 4 and
    // swatch 4 is track colour 1. They are changed in falling order on purpose: the engine must
    // still get 1 before 4.
    ClickSwatch(7, ChooseOk(0xFF010101u));
    ClickSwatch(4, ChooseOk(0xFF020202u));
    ClearJournal();
    Apply();
    const std::vector<int32_t> calls = JournalCalls("SetTrColor");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(JournalInt(calls[0], 0), 1);
    EXPECT_EQ(JournalInt(calls[1], 0), 4);
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 0u);
}

TEST_F(EditOptionApply, TheGridRedrawsWhenItsFieldsDiffer) {
    Open();
    TypeField(9, QStringLiteral("33"));
    ClearJournal();
    // The grid is hidden on this bench, so the grid field has not turned Apply on and the button
    // could not be clicked.
    W->cmdApply_Action();
    const std::vector<int32_t> calls = JournalCalls("SetGridStyle");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(JournalInt(calls[0], 0), 33);
    EXPECT_EQ(Local::PROF->GridEvery(), 33);
}

TEST_F(EditOptionApply, AThumbnailChangeLaysTheFrameViewOutOnlyInTheFrameSequenceView) {
    // Mode 3 is the frame sequence view; mode 0 stands for a view in which the thumbnails are not
    // on screen.
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        Local::SKIN->ViewMode(mode);
        // Lowered first, so that finding it raised after Apply can only come from this round.
        Local::NOWSEQ->FrameViewRedraw(false);
        Open();
        W->tabPage->setCurrentIndex(1);
        // The two rounds type 100 and 103. With one number for both, the second round would find
        // its value already stored and Apply would have no change to act on.
        TypeField(6, QString::number(100 + mode));
        ClearJournal();
        W->cmdApply_Action();
        // Outside the frame sequence view the flag has to be left raised. In mode 3 the view is
        // laid out at once, so the flag's state afterwards is not checked.
        EXPECT_TRUE(Local::NOWSEQ->FrameViewRedraw() || mode == 3);
        // Both sides are negative: the journal has no such call exactly when the mode is not 3.
        EXPECT_EQ(JournalCalls("MorphDrawFrameView").empty(), mode != 3);
        EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().x), 100 + mode);
        W->close();
    }
    Local::SKIN->ViewMode(0);
}

TEST_F(EditOptionApply, ACustomSizeRebuildsThePreviewOnlyInCustomSizeMode) {
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        // Size mode 3 is the movie's custom size, the mode in which a new custom size alters the
        // preview.
        Movie().SizeMode = mode;
        Open();
        W->tabPage->setCurrentIndex(2);
        // 300, then 303, so the second round is a change as well.
        TypeField(0, QString::number(300 + mode));
        mEditHost->calls.clear();
        W->cmdApply_Action();
        // The rebuild is seen through the host's recorded calls rather than the engine's journal,
        // hence the clearing of mEditHost->calls just before Apply.
        EXPECT_EQ(mEditHost->Calls("CheckFrameViewRefresh").empty(), mode != 3);
        // The setting is stored in both modes; the mode decides only about the rebuild.
        EXPECT_EQ(int32_t(Local::PROF->CustomSize().x), 300 + mode);
        W->close();
    }
}

TEST_F(EditOptionApply, AnEmptyMovieTakesTheDefaultSize) {
    Open();
    // A row of the list is not the stored size mode, and the distance between them varies: row 12
    // is stored as 9 and row 13 as 10, but row 7 as 5 in the restart table below.
    W->cboSize->setCurrentIndex(12);  // 640 x 480
    W->cmdApply_Action();
    EXPECT_EQ(Local::PROF->DefaultSize(), 9);
    EXPECT_NE(Movie().SizeMode, 9);  // the movie has its pictures
    W->close();

    Local::EF = {};
    // The movie is emptied to reach the other case: with no width it takes the new default as its
    // own size mode.
    Movie().Clear();
    // Stops the test if the movie still has a size, since the last expectation would then be about
    // the wrong case.
    ASSERT_EQ(Movie().Width(), 0);
    Open();
    W->cboSize->setCurrentIndex(13);  // 320 x 240
    W->cmdApply_Action();
    EXPECT_EQ(Movie().SizeMode, 10);
}

TEST_F(EditOptionApply, ThePreviewRateSetsThePlayTimer) {
    auto host = std::make_shared<PeriodHost>();
    // This host takes the place of the bench's recording one because the test needs the argument
    // of the call, which PeriodHost keeps.
    Edit::SetHost(host);
    Open();
    W->tabPage->setCurrentIndex(1);
    W->scrOption[1]->setValue(40);
    W->cmdApply_Action();
    EXPECT_EQ(Local::PROF->PreviewRate(), 40);
    // The timer gets a period in milliseconds, not a rate: 1000 / 40 = 25.
    EXPECT_EQ(host->period, 25);
    // The bench's own host goes back in before the local one leaves its scope.
    Edit::SetHost(mEditHost);
}

// The window's sets of option controls.
enum class OptionSet { pDot, pColor, chkOption, txtOption, scrOption, cboSize };

// One option control: how the user changes it in the window, the settings key it is written under
// with the text expected there, and how the window shows it after the restart.
struct RoundTrip {
    const char* name;
    std::function<void(frmEditOption&)> change;
    const char* section;
    const char* key;
    // An empty text means that the entry on disk is not compared; the row then relies on `shown`
    // alone.
    const char* entry;
    std::function<bool(frmEditOption&)> shown;
    std::vector<std::pair<OptionSet, int32_t>> covers;  // the option controls it goes through
};

// Each row runs the whole way: change in the window, OK, write back, the file's entry, a new
// window. The covered controls are then compared with those the window really has, so a control
// added without a row fails the test.
TEST_F(EditOptionApply, EveryOptionSurvivesARestart) {
    using W_ = frmEditOption;
    using S = OptionSet;
    const auto field = [](int i, const char* typed) {
        return [i, typed](W_& w) {
            // The tab that holds each field, by field index, the same table as in
            // EditOptionFixture::FieldAfter. The tab has to be in front, since a field on a hidden
            // page cannot take the focus.
            const int tabs[12] = {2, 2, 2, 1, 2, 2, 1, 1, 3, 0, 0, 3};
            w.tabPage->setCurrentIndex(tabs[i]);
            // The focus goes to Cancel without pressing it; leaving the field is what makes the
            // window take the text.
            DialogFixture::TypeAndLeave(w.txtOption[size_t(i)], QString::fromLatin1(typed), w.cmdCancel);
        };
    };
    const auto text = [](int i, const char* t) {
        return [i, t](W_& w) { return w.txtOption[size_t(i)]->text() == QString::fromLatin1(t); };
    };
    // click() works on a box whose tab is hidden, so no tab is chosen here.
    const auto toggle = [](int i) { return [i](W_& w) { w.chkOption[size_t(i)]->click(); }; };
    const auto ticked = [](int i, bool on) { return [i, on](W_& w) { return w.chkOption[size_t(i)]->isChecked() == on; }; };
    // Some rows look odd but are meant. The hardware and filter boxes show the opposite of their
    // settings, so unticking them writes "1". The thumbnail rows type into one field and read the
    // other, since the two move together. Entries with several parts also show the untouched ones:
    // "FF828282,64,10" is the grid's colour, spacing and subdivisions. The presses at x 40, 66 and
    // 14 fall on styles 3, 5 and 1, as (x - 1) / 13.
    const RoundTrip table[] = {
        {"paired dot style", [](W_& w) { w.pDot_MouseDown(0, 40, 5); }, "Edit", "DotPaired", "3,C000FF00,0",
         [](W_& w) { return w.DotStyle[0] == 3; }, {{S::pDot, 0}}},
        {"unpaired dot style", [](W_& w) { w.pDot_MouseDown(1, 66, 5); }, "Edit", "DotUnpaired", "5,C0FF0000",
         [](W_& w) { return w.DotStyle[1] == 5; }, {{S::pDot, 1}}},
        {"selected dot style", [](W_& w) { w.pDot_MouseDown(2, 14, 5); }, "Edit", "DotSelect", "1,FFFFFFFF",
         [](W_& w) { return w.DotStyle[2] == 1; }, {{S::pDot, 2}}},
        {"multicolour", toggle(0), "Edit", "DotPaired", "0,C000FF00,1", ticked(0, true), {{S::chkOption, 0}}},
        {"loop", toggle(1), "Movie", "AutoLoopAndReverse", "1", ticked(1, true), {{S::chkOption, 1}}},
        {"hardware", toggle(2), "Movie", "ForceSoftware", "1", ticked(2, false), {{S::chkOption, 2}}},
        {"filter preview", toggle(3), "Movie", "DontPreviewFilter", "1", ticked(3, false), {{S::chkOption, 3}}},
        {"memory", toggle(4), "Edit", "MemoryProtect", "", ticked(4, false), {{S::chkOption, 4}}},
        {"autosave", toggle(5), "Edit", "AutoRecover", "", ticked(5, false), {{S::chkOption, 5}}},
        {"custom width", field(0, "720"), "Movie", "CustomSize", "720,100", text(0, "720"), {{S::txtOption, 0}}},
        {"custom height", field(1, "2000"), "Movie", "CustomSize", "100,2000", text(1, "2000"), {{S::txtOption, 1}}},
        {"frames", field(2, "48"), "Movie", "DefaultFrames", "48", text(2, "48"), {{S::txtOption, 2}}},
        {"preview rate", field(3, "30"), "Movie", "PreviewRate", "30", text(3, "30"), {{S::txtOption, 3}, {S::scrOption, 1}}},
        {"limit width", field(4, "4000"), "Edit", "WarningSize", "4000,768", text(4, "4000"), {{S::txtOption, 4}}},
        {"limit height", field(5, "3000"), "Edit", "WarningSize", "1024,3000", text(5, "3000"), {{S::txtOption, 5}}},
        {"thumb width", field(6, "256"), "Edit", "FrameShowSize", "256,256", text(7, "256"), {{S::txtOption, 6}, {S::scrOption, 0}}},
        {"thumb height", field(7, "128"), "Edit", "FrameShowSize", "128,128", text(6, "128"), {{S::txtOption, 7}}},
        {"reserve", field(8, "96"), "Edit", "MemoryProtect", "", text(8, "96"), {{S::txtOption, 8}, {S::scrOption, 2}}},
        {"grid every", field(9, "64"), "Edit", "Gridline", "FF828282,64,10", text(9, "64"), {{S::txtOption, 9}}},
        {"subdivisions", field(10, "8"), "Edit", "Gridline", "FF828282,100,8", text(10, "8"), {{S::txtOption, 10}}},
        {"autosave minutes", [](W_& w) { w.scrOption[3]->setValue(9); }, "Edit", "AutoRecover", "",
         text(11, "9"), {{S::scrOption, 3}, {S::txtOption, 11}}},
        {"movie size", [](W_& w) { w.cboSize->setCurrentIndex(7); }, "Movie", "DefaultSize", "5",
         [](W_& w) { return w.cboSize->currentIndex() == 7; }, {{S::cboSize, 0}}},
    };
    for (const RoundTrip& c : table) {
        SCOPED_TRACE(c.name);
        // The settings are read afresh from the file, which the previous row emptied; the object
        // in memory would still hold that row's change.
        Local::PROF = mSandbox.Open();
        Restart();  // the defaults, written
        Open();
        c.change(*W);
        QTest::mouseClick(W->cmdOK, Qt::LeftButton);
        // OK leaves the window open when it refuses a field, and then nothing was stored, so the
        // rest of the row would mean nothing.
        ASSERT_FALSE(W->isVisible());
        // OK changes the settings in memory. The entry can be read from disk only after this has
        // written them back.
        Restart();
        const QString entry = mSandbox.EntryOnDisk(QString::fromLatin1(c.section), QString::fromLatin1(c.key));
        if (*c.entry) EXPECT_EQ(entry, QString::fromLatin1(c.entry));
        Open();
        EXPECT_TRUE(c.shown(*W));
        W->close();
        // Empties the file for the next row. Without it the 720 of the custom width row would
        // stay, and the height row would find "720,2000" instead of "100,2000".
        mSandbox.WriteSettings(QByteArray());
    }
    // With the ten swatches (below), every option control the window has is carried through.
    std::set<std::pair<S, int32_t>> covered;
    for (const RoundTrip& c : table) covered.insert(c.covers.begin(), c.covers.end());
    // The swatches have no row above; ColoursSurviveARestart takes them through the file.
    for (int32_t i = 0; i < 10; ++i) covered.insert({S::pColor, i});
    std::set<std::pair<S, int32_t>> all;
    Open();
    const auto add = [&all](S set, size_t count) {
        for (size_t i = 0; i < count; ++i) all.insert({set, int32_t(i)});
    };
    // The counts come from the window itself, so the comparison follows its arrays as they grow or
    // shrink.
    add(S::pDot, W->pDot.size());
    add(S::pColor, W->pColor.size());
    add(S::chkOption, W->chkOption.size());
    add(S::txtOption, W->txtOption.size());
    add(S::scrOption, W->scrOption.size());
    // The size list is a single control, not an array, and counts as one.
    add(S::cboSize, W->cboSize ? 1 : 0);
    W->close();
    EXPECT_EQ(covered, all);
}

TEST_F(EditOptionApply, ColoursSurviveARestart) {
    // The entries differ in shape: the paired dots keep style, colour and the multicolour flag,
    // the other dots style and colour, the grid its colour with two numbers, and the rest a colour
    // alone.
    const struct {
        int swatch;
        const char* key;
        const char* entry;
    } table[] = {
        {0, "DotPaired", "0,80102030,0"}, {1, "DotUnpaired", "0,80102030"}, {2, "DotSelect", "0,80102030"},
        {3, "LineNormal", "80102030"},         {4, "LineSelect", "80102030"},    {5, "TriangleBorder", "80102030"},
        {6, "FeatureTrack", "80102030"},       {7, "ShapeTrack", "80102030"},    {8, "Gridline", "80102030,100,10"},
        {9, "TransBackground", "80102030"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.key);
        // Every round starts from an empty file, so that the parts around the colour in an entry
        // are the defaults.
        mSandbox.WriteSettings(QByteArray());
        Local::PROF = mSandbox.Open();
        Open();
        ClickSwatch(c.swatch, ChooseOk(0x80102030u));
        QTest::mouseClick(W->cmdOK, Qt::LeftButton);
        Restart();
        EXPECT_EQ(mSandbox.EntryOnDisk(QStringLiteral("Edit"), QString::fromLatin1(c.key)), QString::fromLatin1(c.entry));
        Open();
        EXPECT_EQ(W->DotColor[size_t(c.swatch)], 0x80102030u);
        // The alpha leads in the number and comes last in the tip: 0x80102030 is A 128, R 16, G
        // 32, B 48.
        EXPECT_EQ(W->pColor[size_t(c.swatch)]->toolTip(), QStringLiteral("R:16 G:32 B:48 A:128"));
        W->close();
    }
}

TEST_F(EditOptionApply, AValueTypedOutOfRangeIsNeverStored) {
    const int32_t frames = Local::PROF->DefaultFrames(), height = Local::PROF->CustomSize().y;
    Open();
    W->tabPage->setCurrentIndex(2);
    TypeInto(W->txtOption[2], QStringLiteral("5000"));
    // 5000 is above the field's limit of 999, so OK has to refuse it and stay open.
    QTest::keyClick(W->txtOption[2], Qt::Key_Return);  // OK, the field still focused
    EXPECT_TRUE(W->isVisible());
    TypeInto(W->txtOption[1], QStringLiteral("-3"));  // the frames field keeps the user
    EXPECT_EQ(QApplication::focusWidget(), W->txtOption[2]);
    W->cmdApply_Action();
    W->close();
    // Written and read again, so the check covers the file and not just the settings in memory.
    Restart();
    EXPECT_EQ(Local::PROF->DefaultFrames(), frames);
    EXPECT_EQ(int32_t(Local::PROF->CustomSize().y), height);
}

TEST_F(EditOptionApply, ANewUserChangesThePairedDotsAndFindsThemAfterARestart) {
    Open();
    // The paired dots: a blue, a square style (the fourth column).
    ClickSwatch(0, ChooseOk(0xFF2060FFu));
    // (45 - 1) / 13 = 3, counted from 0.
    PressDot(0, 45);
    EXPECT_EQ(W->DotStyle[0], 3);
    ClearJournal();
    Apply();
    // Colour and style of the same dot have both changed, yet its style is made once; the two
    // redraws are one for each edit view.
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 1u);
    EXPECT_EQ(JournalCalls("KeyFrameShowFrame").size(), 2u);
    EXPECT_EQ(Local::PROF->DotColor(0), 0xFF2060FFu);
    QTest::mouseClick(W->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(W->isVisible());
    Restart();
    EXPECT_EQ(Local::PROF->DotColor(0), 0xFF2060FFu);
    EXPECT_EQ(Local::PROF->DotStyle(0), 3);
    Open();
    EXPECT_EQ(W->DotStyle[0], 3);
    EXPECT_EQ(W->pColor[0]->toolTip(), QStringLiteral("R:32 G:96 B:255 A:255"));
}

}  // namespace
}  // namespace dialogtest
