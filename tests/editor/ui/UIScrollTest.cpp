// The skinned scroll bar: its geometry and drawing from the skin's cells, the value's limits, the
// parts under the pointer, presses on arrows and track with the timed auto-repeat, the slider drag,
// the wheel, and which owner each bar tells of a new value.
#include "editor/ui/UIRouting.h"
#include "editor/ui/UIScroll.h"
#include "tests/editor/ui/SkinHost.h"

namespace {

using Calls_ = std::vector<std::string>;
using Draws = std::vector<std::string>;

// The tests drive a bar with the calls a pointer would cause, CheckEnter, then CheckDown, then
// CheckDrag or AutoRepeat, then CheckUp, and read back its value, part states and rectangles. No
// test waits on a clock: AutoRepeat is called by hand and only the interval the bar asks for is
// read. Effects are read from two logs, Calls for what owners were told and FreeDraws for the
// cells drawn. Reading a log empties it, so a bare call discards what came before.
constexpr int32_t kTrack = 10, kButtons = 11, kSlider = 12;

class UIScrollTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        AddPicture(kTrack, QImage(4, 17, QImage::Format_ARGB32_Premultiplied));
        // The button sheet holds 2 columns, one per arrow, and 4 rows, one per state, so 34 x 68
        // gives cells of 17 x 17. The slider sheet holds 4 columns, leading cap, tile, grip and
        // trailing cap, so 28 x 68 gives 7 x 17.
        AddPicture(kButtons, QImage(34, 68, QImage::Format_ARGB32_Premultiplied));
        AddPicture(kSlider, QImage(28, 68, QImage::Format_ARGB32_Premultiplied));
        mBar = Bar(67, Local::SLIDER_HORIZONTAL, 0, 100, 200, 17);
        mBar->MaxValue = 1000;
        mBar->ValueLength(100);
        // Drops what the set-up itself told and drew, so that a test sees only its own effects.
        Calls();
        FreeDraws();
    }

    // A bar as the skin makes it: direction, rectangle, then track, slider and button pictures.
    std::shared_ptr<UIScroll> Bar(int32_t id, int32_t direction, int32_t left, int32_t top, int32_t width,
                                  int32_t height) {
        auto placed = Place<UIScroll>(id, left, top, width, height);
        placed->Direction = direction;
        placed->Picture(kTrack);
        placed->PictureSlider(kSlider);
        placed->PictureButton(kButtons);
        placed->Draw();
        return placed;
    }
    // Hover then press at control-relative (x, y) of the main bar.
    int32_t Press(int32_t x, int32_t y = 8) {
        mBar->CheckEnter(0, x, 100 + y);
        return mBar->CheckDown(x, 100 + y);
    }

    std::shared_ptr<UIScroll> mBar;
};

TEST_F(UIScrollTest, ANewBarHasAPageAndStepOfOneAndNoPartLit) {
    // Built directly, without Place, pictures or a Draw, so these are the bar's own defaults.
    UIScroll bar;
    EXPECT_EQ(bar.ValueLength(), 1);
    EXPECT_EQ(bar.ValueStep(), 1);
    EXPECT_EQ(bar.LastEnter(), -1);
    for (int32_t part = 0; part < 4; ++part) EXPECT_EQ(bar.PartStatus(part), Resource::BUTTON_NORMAL);
    EXPECT_EQ(bar.Direction, Local::SLIDER_HORIZONTAL);
}

TEST_F(UIScrollTest, TheSliderIsSizedByThePageRaisedToThreeCellsAndKeptInsideTheTrack) {
    EXPECT_EQ(mBar->ButtonSize().x, 17);
    EXPECT_EQ(mBar->ButtonSize().y, 17);
    EXPECT_EQ(mBar->SliderCellSize().x, 7);
    EXPECT_EQ(mBar->SliderCellSize().y, 17);
    EXPECT_EQ(mBar->SliderSizeMin(), 21);
    EXPECT_EQ(mBar->SliderZone().x, 17);
    EXPECT_EQ(mBar->SliderZone().w, 166);
    mBar->Value(450);
    EXPECT_EQ(mBar->SliderRect().w, 21) << "trunc(0.1 x 166) = 16 is raised to 21";
    EXPECT_EQ(mBar->SliderRect().x, 91);
    // 900 of 1000 is 149.4 pixels along the 166 of the track, cut to 149, and the first arrow's 17
    // makes 166. A slider of 21 would end at 187 there, past 183, so it starts at 183 - 21 = 162.
    mBar->Value(900);
    EXPECT_EQ(mBar->SliderRect().x, 162) << "166 pulled back so that the slider ends at 183";

    // The same along a vertical bar, whose minimum is three cell heights.
    auto vertical = Bar(70, Local::SLIDER_VERTICAL, 300, 0, 17, 200);
    vertical->MaxValue = 1000;
    vertical->ValueLength(100);
    vertical->Value(900);
    EXPECT_EQ(vertical->SliderRect().h, 51);
    EXPECT_EQ(vertical->SliderRect().y, 132);
    EXPECT_EQ(vertical->SliderRect().x, 0);

    // An empty range shows a slider filling the track from its start.
    mBar->MaxValue = 0;
    mBar->ValueLength(0);
    mBar->Draw();
    EXPECT_EQ(mBar->SliderRect().x, 17);
    EXPECT_EQ(mBar->SliderRect().w, 166);
}

TEST_F(UIScrollTest, ASliderOfThreeCellsIsDrawnCapTilesCapAndGripThenTheArrows) {
    mBar->Value(450);  // slider at 91, 21 wide
    // Each line reads picture, x, y, width, height, then source x and y. The order matters because
    // later cells cover earlier ones: the tiles run from 98 to 112, the trailing cap is laid at
    // 112 - 7 = 105, and the grip is centred at 91 + (21 - 7) / 2 = 98.
    EXPECT_EQ(FreeDraws(), Draws({
                               "12 91 100 7 17 0 0",   // leading cap
                               "12 98 100 7 17 7 0",   // middle tiles
                               "12 105 100 7 17 7 0",
                               "12 105 100 7 17 21 0",  // trailing cap over the last tile
                               "12 98 100 7 17 14 0",   // grip
                               "11 0 100 17 17 0 0",    // first arrow
                               "11 183 100 17 17 17 0",  // second arrow
                           }));
    // A disabled bar draws every part disabled (row 3).
    mBar->Enable(false);
    // Enable redraws by itself, and the source y is the state's row times the cell height, 3 x 17
    // = 51.
    const Draws draws = FreeDraws();
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_EQ(draws.front(), "12 91 100 7 17 0 51");
    EXPECT_EQ(draws.back(), "11 183 100 17 17 17 51");
}

TEST_F(UIScrollTest, AssignedValuesKeepTheWholePageInsideTheRange) {
    mBar->MaxValue = 100;
    mBar->ValueLength(10);
    mBar->Value(95);
    EXPECT_EQ(mBar->Value(), 90);
    EXPECT_EQ(Calls(), Calls_({"ChangeViewport 0 0"}));
    mBar->Value(90);
    EXPECT_TRUE(Calls().empty()) << "the present value changes nothing";
    FreeDraws();
    // The value is compared with the present one before it is clamped: 200 differs from 90, so the
    // bar redraws and tells its owner although it ends at 90 again.
    mBar->Value(200);
    EXPECT_EQ(mBar->Value(), 90);
    EXPECT_EQ(Calls(), Calls_({"ChangeViewport 0 0"})) << "another value is told even when clamped back";
    EXPECT_FALSE(FreeDraws().empty());
    mBar->Value(-7);
    EXPECT_EQ(mBar->Value(), 0);

    // A page longer than the range: the page's end wins.
    mBar->MaxValue = 5;
    // The upper limit, range less page, is now 5 - 10 = -5. It is applied after the lower limit of
    // 0, so the value can end up negative.
    mBar->Value(3);
    EXPECT_EQ(mBar->Value(), -5);
}

TEST_F(UIScrollTest, EachPartOfTheBarIsFoundUnderThePointer) {
    mBar->Value(450);  // slider 91..112
    struct Case {
        int32_t x, y, part;
    };
    // Positions here are relative to the bar. Its outer edges count as inside, so 200 and 17 still
    // hit, while the slider leaves out its edge columns 91 and 112. Column 183 is still track
    // although the second arrow is drawn from there.
    const Case cases[] = {{-1, 5, UIScroll::kOutside}, {5, -1, UIScroll::kOutside}, {201, 5, UIScroll::kOutside},
                          {5, 18, UIScroll::kOutside}, {0, 0, UIScroll::kFirstButton}, {16, 5, UIScroll::kFirstButton},
                          {17, 5, UIScroll::kTrack},   {91, 5, UIScroll::kTrack},       {92, 5, UIScroll::kSlider},
                          {111, 5, UIScroll::kSlider}, {112, 5, UIScroll::kTrack},      {183, 5, UIScroll::kTrack},
                          {184, 5, UIScroll::kSecondButton}, {200, 17, UIScroll::kSecondButton}};
    for (const Case& c : cases) EXPECT_EQ(mBar->CheckCursorIn(c.x, c.y), c.part) << c.x << "," << c.y;
}

TEST_F(UIScrollTest, HoveringLightsThePartUnderThePointerAndLeavingPutsItOut) {
    mBar->CheckEnter(0, 5, 105);
    mBar->CheckEnter(0, 5, 105);  // the hover's moves arrive as MouseMove
    EXPECT_EQ(mBar->PartStatus(UIScroll::kFirstButton), Resource::BUTTON_HOVER);
    EXPECT_EQ(mBar->LastEnter(), UIScroll::kFirstButton);
    FreeDraws();
    mBar->CheckEnter(0, 6, 106);
    EXPECT_TRUE(FreeDraws().empty()) << "the same part: nothing redrawn";
    mBar->CheckEnter(0, 190, 105);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kFirstButton), Resource::BUTTON_NORMAL);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSecondButton), Resource::BUTTON_HOVER);
    mBar->CheckLeave(190, 50);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSecondButton), Resource::BUTTON_NORMAL);
    EXPECT_EQ(mBar->LastEnter(), -1);
}

TEST_F(UIScrollTest, AnArrowStepsAtThePressThenRepeatsAfterAPauseUntilTheRelease) {
    mBar->ValueStep(10);
    EXPECT_EQ(Press(190), 1);
    EXPECT_EQ(mBar->Value(), 10);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSecondButton), Resource::BUTTON_DOWN);
    EXPECT_EQ(Calls(), Calls_({"ChangeViewport 0 0"}));
    EXPECT_TRUE(mBar->AutoRepeatPending());
    EXPECT_EQ(mBar->AutoRepeatInterval(), UIScroll::kFirstRepeatMs);
    mBar->CheckDrag(195, 108);  // moving the pointer does not step by itself
    EXPECT_EQ(mBar->Value(), 10);
    mBar->AutoRepeat();
    EXPECT_EQ(mBar->Value(), 20);
    EXPECT_EQ(mBar->AutoRepeatInterval(), UIScroll::kRepeatMs);
    mBar->AutoRepeat();
    EXPECT_EQ(mBar->Value(), 30);
    EXPECT_EQ(Calls(), Calls_({"ChangeViewport 0 0", "ChangeViewport 0 0"}));
    mBar->CheckUp(195, 108);
    EXPECT_FALSE(mBar->AutoRepeatPending());
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSecondButton), Resource::BUTTON_HOVER);
    mBar->AutoRepeat();
    EXPECT_EQ(mBar->Value(), 30) << "nothing repeats after the release";
}

TEST_F(UIScrollTest, AnArrowAtTheEndOfTheRangeChangesNothingButStillWaitsForTheRelease) {
    // Unlike an assigned value that is clamped back, a step that ends on the present value is told
    // to nobody. The press is still taken and the repeat still armed.
    EXPECT_EQ(Press(5), 1);
    EXPECT_EQ(mBar->Value(), 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(mBar->AutoRepeatInterval(), UIScroll::kFirstRepeatMs);
    mBar->AutoRepeat();
    EXPECT_EQ(mBar->Value(), 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(mBar->AutoRepeatPending()) << "the repeat goes on while the button is down";
    // A bar hidden while held stops repeating.
    mBar->Visible = false;
    mBar->AutoRepeat();
    EXPECT_FALSE(mBar->AutoRepeatPending());
}

TEST_F(UIScrollTest, HoldingTheTrackPagesUntilTheSliderCoversThePointer) {
    mBar->ValueStep(100);
    mBar->Draw();  // slider at 17..38
    EXPECT_EQ(Press(150), 1);
    EXPECT_EQ(mBar->Value(), 100);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kTrack), Resource::BUTTON_DOWN);
    int32_t last = -1;
    // Repeats until a call leaves the value as it was; the cap of 20 ends the loop for a bar that
    // never settles. At 600 the slider spans 116 to 137, short of the pointer at 150, and at 700
    // it spans 133 to 154, so paging stops.
    for (int i = 0; i < 20 && mBar->Value() != last; ++i) {
        last = mBar->Value();
        mBar->AutoRepeat();
    }
    EXPECT_EQ(mBar->Value(), 700) << "the slider at 133..154 covers the pointer at 150";
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSlider), Resource::BUTTON_HOVER);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kTrack), Resource::BUTTON_DOWN);
    // Moving the pointer back before the slider pages back.
    mBar->CheckDrag(60, 108);
    mBar->AutoRepeat();
    EXPECT_EQ(mBar->Value(), 600);
    mBar->CheckUp(60, 108);

    // A press on the slider's last column pages back.
    mBar->Value(450);  // slider 91..112
    // Column 112 counts as track but is not taken as lying beyond the slider, so the bar goes from
    // 450 to 350 and not to 550.
    Press(112);
    EXPECT_EQ(mBar->Value(), 350);
}

TEST_F(UIScrollTest, TheGrabbedSliderFollowsThePointerKeepingItsOffset) {
    mBar->Value(450);
    Calls();
    // The slider stands at 91, so the grab keeps an offset of 100 - 91 = 9 for the whole drag.
    EXPECT_EQ(Press(100), 1);
    EXPECT_FALSE(mBar->AutoRepeatPending()) << "the slider does not repeat";
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSlider), Resource::BUTTON_DOWN);
    mBar->CheckDrag(101, 108);
    EXPECT_EQ(mBar->Value(), 451) << "trunc((92 - 17) / 166 x 1000)";
    // 130 - 9 = 121, and (121 - 17) / 166 x 1000 is 626.5, cut to 626.
    mBar->CheckDrag(130, 50);  // off the bar: the pressed part decides, not the pointer
    EXPECT_EQ(mBar->Value(), 626);
    EXPECT_EQ(Calls(), Calls_({"ChangeViewport 0 0", "ChangeViewport 0 0"}));
    FreeDraws();
    mBar->CheckDrag(100, 50);  // back onto the press column: ignored
    EXPECT_EQ(mBar->Value(), 626);
    EXPECT_TRUE(FreeDraws().empty());
    mBar->CheckDrag(400, 108);
    EXPECT_EQ(mBar->Value(), 900) << "the page's end";
    mBar->CheckUp(400, 108);
    EXPECT_EQ(mBar->PartStatus(UIScroll::kSlider), Resource::BUTTON_NORMAL);
}

TEST_F(UIScrollTest, AContextualPressIsRefusedAndChangesNothing) {
    UI::ContextualClickScope contextual(true);
    EXPECT_EQ(Press(190), -1);
    EXPECT_EQ(mBar->Value(), 0);
    EXPECT_FALSE(mBar->AutoRepeatPending());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UIScrollTest, TheWheelStepsByTheBarsStepOrOneWithinThePage) {
    mBar->MaxValue = 100;
    mBar->ValueLength(10);
    mBar->ValueStep(0);
    mBar->Value(5);
    mBar->CheckEnter(0, 50, 105);
    Calls();
    struct Case {
        int32_t step, deltaY, to;
    };
    // Each case starts from the value the one before it left, so their order matters: 5 + 1 with a
    // step of 0 taken as 1, 6 - 2, 4 + 3, 7 + 40, then 47 + 100 held at 90 and 90 - 180 held at 0.
    // The horizontal delta of 7 plays no part.
    const Case cases[] = {{0, 1, 6}, {0, -2, 4}, {1, 3, 7}, {20, 2, 47}, {20, 5, 90}, {20, -9, 0}};
    for (const Case& c : cases) {
        mBar->ValueStep(c.step);
        EXPECT_TRUE(mBar->CheckWheel(50, 105, 7, c.deltaY));
        EXPECT_EQ(mBar->Value(), c.to) << c.step << " " << c.deltaY;
    }
    EXPECT_EQ(Calls().size(), 6u);
    mBar->CheckWheel(50, 105, 0, -1);
    EXPECT_TRUE(Calls().empty()) << "at the start: no change to tell";
}

TEST_F(UIScrollTest, EachBarTellsItsOwnOwner) {
    // For the viewport bars the first number is the id's distance from 67 or 70, and the second is
    // 0 for the ids from 67 and 1 for those from 70. Both follow from the id and not from
    // Direction, since every bar here is made vertical. Id 50 has no owner to tell.
    const std::pair<int32_t, Calls_> cases[] = {
        {67, {"ChangeViewport 0 0"}}, {69, {"ChangeViewport 2 0"}}, {70, {"ChangeViewport 0 1"}},
        {72, {"ChangeViewport 2 1"}}, {88, {"SeqScrollList"}},      {90, {"ShowFramePage 40"}},
        {50, {}},
    };
    for (const auto& [id, calls] : cases) {
        auto bar = Bar(id, Local::SLIDER_VERTICAL, 300, 0, 17, 200);
        bar->MaxValue = 100;
        // Empties the record of painted areas, so that what is found for id 90 comes from the
        // value change and not from making the bar.
        Painted();
        bar->Value(40);
        EXPECT_EQ(Calls(), calls) << id;
        if (id == 90) {
            EXPECT_EQ(Painted(), QRegion(0, 0, kMainWidth, kMainHeight)) << "the whole canvas";
        }
    }
}

}  // namespace
