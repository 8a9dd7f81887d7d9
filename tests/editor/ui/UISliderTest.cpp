// The skinned slider: where the knob stands for a value, the jump of a press beside the knob with
// its snapping, the knob drag, the wheel, the states drawn, and the magnifier and play-position
// owners it tells (or not, while the editor sets values itself).
#include "editor/ui/UIRouting.h"
#include "editor/ui/UISlider.h"
#include "tests/editor/ui/SkinHost.h"

namespace {

using uitest::kBackground;
using uitest::kStateColour;
using Calls_ = std::vector<std::string>;

// The knob's left edge and the value are one ratio on two scales, and the tests go both ways: they
// assign a value and read the knob's pixels, or move the pointer and read the value. A press
// either grabs the knob or jumps it to the pointer, and only a grab lets a later CheckDrag move
// it. Calls and Painted are emptied by reading them, so a check covers what happened since the
// last read.
constexpr int32_t kKnob = 5;

class UISliderTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        AddStrip(kKnob, 20, 16);  // a 20-pixel knob over a 100-pixel control: 80 pixels of travel
        mSlider = Place<UISlider>(74, 0, 150, 100, 16);
        mSlider->PictureSlider(kKnob);
        mSlider->MaxValue = 100;
        mSlider->Draw();
        Calls();
    }
    // Hover and press at x of the control.
    int32_t Press(int32_t x) {
        mSlider->CheckEnter(0, x, 155);
        return mSlider->CheckDown(x, 155);
    }
    // The left edge of the knob as drawn.
    int32_t DrawnKnob() const {
        // Scans one pixel row inside the control for the first pixel that is not background; -1
        // means that no knob was drawn.
        for (int32_t x = 0; x < 100; ++x)
            if (At(x, 155) != kBackground) return x;
        return -1;
    }

    std::shared_ptr<UISlider> mSlider;
};

TEST_F(UISliderTest, TheKnobStandsForTheValueAlongItsTravel) {
    EXPECT_EQ(mSlider->ValueStep(), 1);
    EXPECT_EQ(mSlider->SliderWidth(), 20);
    EXPECT_EQ(mSlider->SliderHeight(), 16);
    mSlider->Value(10);
    EXPECT_EQ(mSlider->SliderLeft(), 8);
    EXPECT_EQ(DrawnKnob(), 8);
    EXPECT_EQ(Painted(), QRegion(0, 150, 100, 16));
    EXPECT_EQ(Calls(), Calls_({"ChangeMoviePos True"}));
    mSlider->Value(100);
    EXPECT_EQ(DrawnKnob(), 80);
}

TEST_F(UISliderTest, APressBesideTheKnobJumpsItsCentreThereWithoutStartingADrag) {
    // The knob's centre goes to the pointer, so its left edge is 50 - 20 / 2 = 40, half of the 80
    // pixels of travel.
    EXPECT_EQ(Press(50), 1);
    EXPECT_EQ(mSlider->Value(), 50) << "trunc(0 + 40 / 80 x 100)";
    EXPECT_EQ(DrawnKnob(), 40);
    EXPECT_EQ(Calls(), Calls_({"ChangeMoviePos True"}));
    EXPECT_FALSE(mSlider->Dragging());
    mSlider->CheckDrag(90, 155);
    EXPECT_EQ(mSlider->Value(), 50) << "a drag after a jump moves nothing";
    mSlider->CheckUp(90, 155);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UISliderTest, AJumpThatLandsOnThePresentValueIsRefused) {
    // With a step of 100, x 20 gives (20 - 10) / 80 x 100 = 12.5, cut to 12, and snapping returns
    // it to 0, the present value. Such a press answers -1 and tells nobody.
    mSlider->ValueStep(100);
    EXPECT_EQ(Press(20), -1) << "12 snaps back to 0";
    EXPECT_EQ(mSlider->Value(), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UISliderTest, JumpsSnapToTheStepAndTheWheelDoesNot) {
    mSlider->ValueStep(5);
    struct Case {
        int32_t x, value;
    };
    // x 20 maps to 12 before snapping, x 21 to 13.
    for (const Case& c : {Case{20, 10}, Case{21, 15}}) {
        // Parks the knob at 80, clear of both press columns, so that each press is a jump and not
        // a grab.
        mSlider->Value(100);
        Press(c.x);
        EXPECT_EQ(mSlider->Value(), c.value) << c.x;
        mSlider->CheckUp(c.x, 155);
    }
    EXPECT_EQ(mSlider->Snap(7), 5) << "7 + 2.5 = 9.5, cut to 9, one step";
    EXPECT_EQ(mSlider->Snap(8), 10);
    mSlider->Value(12);
    mSlider->CheckEnter(0, 5, 155);
    // The wheel adds delta times step to the value as it stands: 12 + 5 = 17, not a multiple of 5.
    // The sum is then held between 0 and 100.
    mSlider->CheckWheel(5, 155, 0, 1);
    EXPECT_EQ(mSlider->Value(), 17);
    mSlider->CheckWheel(5, 155, 0, -9);
    EXPECT_EQ(mSlider->Value(), 0);
    mSlider->CheckWheel(5, 155, 0, 100);
    EXPECT_EQ(mSlider->Value(), 100);
}

TEST_F(UISliderTest, TheGrabbedKnobFollowsThePointerWithItsOffsetAndIgnoresThePressColumn) {
    mSlider->Value(50);  // knob at 40
    Calls();
    // The grab at 45 is 5 pixels into the knob at 40, and that offset is kept: a drag to 55 puts
    // the left edge at 50. The drags use y 170, below the control, which does not end them.
    EXPECT_EQ(Press(45), 1);
    EXPECT_TRUE(mSlider->Dragging());
    EXPECT_EQ(mSlider->Value(), 50);
    mSlider->CheckDrag(55, 170);
    EXPECT_EQ(mSlider->Value(), 62) << "knob at 50: trunc(50 / 80 x 100)";
    Painted();
    mSlider->CheckDrag(45, 170);  // back to the press column: nothing at all
    EXPECT_EQ(mSlider->Value(), 62);
    EXPECT_TRUE(Painted().isEmpty());
    mSlider->CheckDrag(300, 170);
    EXPECT_EQ(mSlider->Value(), 100);
    mSlider->CheckDrag(-300, 170);
    EXPECT_EQ(mSlider->Value(), 0);
    EXPECT_EQ(Calls().size(), 3u);
    mSlider->CheckUp(-300, 170);
    EXPECT_FALSE(mSlider->Dragging());
}

TEST_F(UISliderTest, AContextualPressOnTheKnobIsTakenAndDoesNothing) {
    UI::ContextualClickScope contextual(true);
    // The answer is 1, so the knob takes the press, but no drag starts and the later CheckDrag has
    // nothing to move.
    EXPECT_EQ(Press(5), 1);
    EXPECT_FALSE(mSlider->Dragging());
    mSlider->CheckDrag(60, 155);
    EXPECT_EQ(mSlider->Value(), 0);
    mSlider->CheckUp(60, 155);
    // Beside the knob it jumps as any press does.
    EXPECT_EQ(Press(50), 1);
    EXPECT_EQ(mSlider->Value(), 50);
}

TEST_F(UISliderTest, AssignedValuesStayInTheRangeAndAreToldEvenWhenClampedBack) {
    mSlider->Value(100);
    Calls();
    mSlider->Value(150);
    EXPECT_EQ(mSlider->Value(), 100);
    EXPECT_EQ(Calls(), Calls_({"ChangeMoviePos True"}));
    mSlider->Value(100);
    EXPECT_TRUE(Calls().empty());
    mSlider->Value(-5);
    EXPECT_EQ(mSlider->Value(), 0);
}

TEST_F(UISliderTest, WhileTheEditorSetsValuesItselfTheSliderRedrawsButTellsNobody) {
    Local::NoAutoChange = true;
    mSlider->Value(50);
    // 90 less half the knob is 80, the end of the travel, so the jump still sets 100 and redraws.
    Press(90);
    EXPECT_EQ(DrawnKnob(), 80);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UISliderTest, TheMagnifierSliderAsksForAFactorOfATenthPerStepAboveOne) {
    auto magnifier = Place<UISlider>(73, 0, 100, 100, 16);
    magnifier->MaxValue = 30;
    // The factor is 1 + value / 10, so 10 asks for 2, 0 for 1 and 25 for 3.5. Going to 10 first
    // makes the assignment of 0 a change that is told.
    magnifier->Value(10);
    magnifier->Value(0);
    magnifier->Value(25);
    EXPECT_EQ(Calls(), Calls_({"ReshowMagZone 2", "ReshowMagZone 1", "ReshowMagZone 3.5"}));
    auto other = Place<UISlider>(40, 0, 120, 100, 16);
    other->MaxValue = 10;
    other->Value(3);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UISliderTest, TheKnobIsDrawnInOneStateThatFollowsHoverPressAndEnabled) {
    mSlider->Checked(true);  // plays no part
    mSlider->Draw();
    EXPECT_EQ(At(5, 155), kStateColour[Resource::BUTTON_NORMAL]);
    mSlider->CheckEnter(0, 5, 155);
    EXPECT_EQ(At(5, 155), kStateColour[Resource::BUTTON_HOVER]);
    mSlider->CheckDown(5, 155);
    EXPECT_EQ(At(5, 155), kStateColour[Resource::BUTTON_DOWN]);
    // Pressed but off the control shows the hover state, so the down state needs both the press
    // and the pointer.
    mSlider->CheckDrag(5, 300);  // away from the control while pressed
    EXPECT_EQ(At(5, 155), kStateColour[Resource::BUTTON_HOVER]);
    mSlider->CheckUp(5, 300);
    mSlider->Enable(false);
    EXPECT_EQ(At(5, 155), kStateColour[Resource::BUTTON_DISABLED]);
    EXPECT_EQ(At(30, 155), kBackground) << "the rest of the track is the skin's background";
}

TEST_F(UISliderTest, AKnobAsWideAsTheControlStaysAtTheLeftAndReadsTheMinimum) {
    // The control is now as wide as the knob, which leaves 100 - 80 = 20 pixels and no travel to
    // divide by, so the drag reads MinValue.
    mSlider->Move(0, 150, 20, 0);
    mSlider->MinValue = 5;
    mSlider->Value(50);
    EXPECT_EQ(mSlider->SliderLeft(), 0);
    mSlider->CheckEnter(0, 10, 155);
    mSlider->CheckDown(10, 155);
    mSlider->CheckDrag(15, 155);
    EXPECT_EQ(mSlider->Value(), 5);
}

}  // namespace
