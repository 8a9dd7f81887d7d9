// The skinned control base: the edges of its rectangle, the hover, press, drag and release sequences
// with the events they raise and the rectangles they repaint, the state drawn for each combination
// of flags, the help tag and cursor of the hover, and hiding, moving and the skin's batch refresh.
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/ui/LoggingControl.h"
#include "tests/editor/ui/SkinHost.h"

#include <QCursor>

namespace {

using uitest::kBackground;
using uitest::kStateColour;
using uitest::LoggingControl;

using Events = std::vector<std::string>;

class UIControlTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        AddStrip(7, 30, 40);
        mControl = Place<LoggingControl>(5, 10, 20, 30, 40, 7);
        Painted();
    }
    // Moves the mouse pointer onto canvas point (x, y).
    void PointerAt(int x, int y) { QCursor::setPos(mCanvas.mapToGlobal(QPoint(x, y))); }

    std::shared_ptr<LoggingControl> mControl;
};

TEST_F(UIControlTest, TheRectangleHoldsItsLeftAndTopEdgesButNotItsRightAndBottomOnes) {
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true},  {39, 59, true},  {40, 20, false}, {10, 60, false},
                          {9, 20, false},  {10, 19, false}, {25, 40, true},  {39, 60, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(mControl->CheckDoubleClick(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(mControl->CheckEnter(0, c.x, c.y), c.inside) << c.x << "," << c.y;
        mControl->CheckLeave(-1, -1);
    }
    // A control of no width is never entered, pressed or double-clicked.
    auto flat = Place<LoggingControl>(6, 100, 20, 0, 40);
    EXPECT_FALSE(flat->CheckEnter(0, 100, 30));
    EXPECT_FALSE(flat->CheckDoubleClick(100, 30));
    EXPECT_EQ(flat->CheckDown(100, 30), 0);
}

TEST_F(UIControlTest, HoverIsTakenInsideItsOwnSectionAndKeptUntilTheControlIsLeft) {
    EXPECT_FALSE(mControl->CheckEnter(1, 15, 25)) << "another section";
    EXPECT_FALSE(mControl->CheckLeave(100, 100)) << "never had the pointer";
    EXPECT_TRUE(mControl->CheckEnter(0, 15, 25));
    EXPECT_EQ(mControl->Events(), Events({"MouseEnter 5,5"}));
    // Having the pointer, the control answers every enter of its section, wherever the point is.
    EXPECT_TRUE(mControl->CheckEnter(0, 200, 150));
    EXPECT_EQ(mControl->Events(), Events({"MouseMove 190,130"}));
    EXPECT_FALSE(mControl->CheckLeave(39, 59)) << "still inside";
    EXPECT_TRUE(mControl->Focused);
    EXPECT_TRUE(mControl->CheckLeave(40, 59));
    EXPECT_EQ(mControl->Events(), Events({"MouseExit"}));
    EXPECT_FALSE(mControl->Focused);
    // Hidden or disabled controls take no part.
    mControl->Enabled = false;
    EXPECT_FALSE(mControl->CheckEnter(0, 15, 25));
    mControl->Enabled = true;
    mControl->Visible = false;
    EXPECT_FALSE(mControl->CheckEnter(0, 15, 25));
}

TEST_F(UIControlTest, APressReachesOnlyTheControlThatHasThePointer) {
    EXPECT_EQ(mControl->CheckDown(15, 25), 0);
    EXPECT_TRUE(mControl->Events().empty());
    mControl->CheckEnter(0, 15, 25);
    mControl->Events();
    mControl->takePress = false;
    EXPECT_EQ(mControl->CheckDown(15, 25), -1);
    EXPECT_EQ(mControl->Events(), Events({"MouseDown 5,5"}));
    // A refused press is over: nothing holds it, so no later drag or release goes to this control.
    EXPECT_FALSE(mControl->Downed) << "a refused press leaves the control pressed";
    EXPECT_FALSE(mControl->Focused);
    EXPECT_FALSE(mControl->CheckDrag(15, 25));
    EXPECT_FALSE(mControl->CheckUp(15, 25));
    mControl->CheckEnter(0, 15, 25);
    mControl->takePress = true;
    EXPECT_EQ(mControl->CheckDown(16, 27), 1);
}

TEST_F(UIControlTest, DragOutAndBackRepaintsTheButtonAndAReleaseInsideClicksAndHoversAgain) {
    auto button = Place<UICommandButton>(6, 100, 20, 30, 40, 7);
    Calls();
    Painted();
    const QRegion rect(100, 20, 30, 40);
    ASSERT_TRUE(button->CheckEnter(0, 110, 30));
    EXPECT_EQ(At(110, 30), kStateColour[Resource::BUTTON_HOVER]);
    EXPECT_EQ(Painted(), rect);
    EXPECT_EQ(button->CheckDown(110, 30), 1);
    EXPECT_EQ(At(110, 30), kStateColour[Resource::BUTTON_DOWN]);
    EXPECT_EQ(Painted(), rect);
    EXPECT_TRUE(button->CheckDrag(150, 30));  // out: shown as hovered
    EXPECT_EQ(At(110, 30), kStateColour[Resource::BUTTON_HOVER]);
    EXPECT_EQ(Painted(), rect);
    EXPECT_TRUE(button->CheckDrag(151, 30));  // still out: nothing to repaint
    EXPECT_TRUE(Painted().isEmpty());
    EXPECT_TRUE(button->CheckDrag(120, 50));  // back in: pressed again
    EXPECT_EQ(At(110, 30), kStateColour[Resource::BUTTON_DOWN]);
    EXPECT_EQ(Painted(), rect);
    PointerAt(112, 31);
    EXPECT_TRUE(button->CheckUp(120, 50));
    EXPECT_EQ(Calls(), std::vector<std::string>({"DOButtonAction 6"}));
    // Released, then hovered again because the pointer is still there.
    EXPECT_TRUE(button->Focused);
    EXPECT_FALSE(button->Downed);
    EXPECT_EQ(At(110, 30), kStateColour[Resource::BUTTON_HOVER]);
    EXPECT_EQ(Painted(), rect);
}

TEST_F(UIControlTest, TheEventsOfAPressDraggedOutAndBackThenReleased) {
    mControl->CheckEnter(0, 15, 25);
    mControl->CheckDown(15, 25);
    mControl->CheckDrag(60, 25);
    mControl->CheckDrag(20, 30);
    PointerAt(200, 150);  // the pointer has gone by the time the click is done
    EXPECT_TRUE(mControl->CheckUp(20, 30));
    EXPECT_EQ(mControl->Events(), Events({"MouseEnter 5,5", "MouseDown 5,5", "MouseDrag 50,5", "MouseDrag 10,10",
                                          "MouseUp 10,10", "Click"}));
    EXPECT_FALSE(mControl->Focused);
    PointerAt(30, 40);
    mControl->CheckEnter(0, 15, 25);
    mControl->CheckDown(15, 25);
    mControl->Events();
    EXPECT_TRUE(mControl->CheckUp(20, 30));
    EXPECT_EQ(mControl->Events(), Events({"MouseUp 10,10", "Click", "MouseEnter 20,20"}))
        << "the hover comes back where the pointer is after the click, not at the release point";
}

TEST_F(UIControlTest, AReleaseOutsideRaisesOnlyMouseUp) {
    mControl->CheckEnter(0, 15, 25);
    mControl->CheckDown(15, 25);
    mControl->Events();
    EXPECT_TRUE(mControl->CheckUp(300, 5));
    EXPECT_EQ(mControl->Events(), Events({"MouseUp 290,-15"}));
    EXPECT_FALSE(mControl->Focused);
    EXPECT_FALSE(mControl->Downed);
    EXPECT_FALSE(mControl->CheckUp(15, 25)) << "no press to release";
    EXPECT_FALSE(mControl->CheckDrag(15, 25));
}

TEST_F(UIControlTest, WheelGoesOnlyToTheHoveredControlAndCaptureFollowsThePointerAnywhere) {
    EXPECT_FALSE(mControl->CheckWheel(15, 25, 0, 1));
    mControl->CheckEnter(0, 15, 25);
    mControl->Events();
    EXPECT_TRUE(mControl->CheckWheel(300, 190, 2, -3));
    EXPECT_EQ(mControl->Events(), Events({"MouseWheel 290,170 2,-3"}));
    mControl->Visible = false;
    mControl->Enabled = false;
    mControl->CheckCapture(-5, 300);
    EXPECT_EQ(mControl->Events(), Events({"MouseMove -15,280"}));
}

TEST_F(UIControlTest, TheStateDrawnFollowsEnabledCheckedHoverAndPress) {
    struct Case {
        bool enabled, checked, focused, downed;
        int32_t state;
    };
    const Case cases[] = {
        {true, false, false, false, Resource::BUTTON_NORMAL},  {true, false, true, false, Resource::BUTTON_HOVER},
        {true, false, false, true, Resource::BUTTON_DOWN},     {true, false, true, true, Resource::BUTTON_HOVER},
        {true, true, true, false, Resource::BUTTON_DOWN},      {true, true, false, false, Resource::BUTTON_DOWN},
        {false, true, false, false, Resource::BUTTON_DISABLED}, {false, false, true, true, Resource::BUTTON_DISABLED},
    };
    for (const Case& c : cases) {
        mControl->Enabled = c.enabled;
        mControl->Checked(c.checked);
        mControl->Focused = c.focused;
        mControl->Downed = c.downed;
        mControl->Draw();
        EXPECT_EQ(At(20, 30), kStateColour[c.state]) << c.enabled << c.checked << c.focused << c.downed;
    }
    EXPECT_TRUE(Painted().isEmpty()) << "Draw asks for no repaint";
}

TEST_F(UIControlTest, WithoutAPictureDrawLeavesThePictureAlone) {
    Local::MainImage.setPixelColor(20, 30, Qt::black);
    mControl->FaceGraphNo = 0;
    mControl->Draw();
    EXPECT_EQ(At(20, 30), QColor(Qt::black)) << "not even the background is restored";
    // A picture number the skin does not have still restores the background.
    mControl->FaceGraphNo = 99;
    mControl->Draw();
    EXPECT_EQ(At(20, 30), kBackground);
    // DrawStatus paints the cell asked for whatever the flags, and repaints.
    mControl->FaceGraphNo = 7;
    mControl->DrawStatus(Resource::BUTTON_DISABLED);
    EXPECT_EQ(At(20, 30), kStateColour[Resource::BUTTON_DISABLED]);
    EXPECT_EQ(Painted(), QRegion(10, 20, 30, 40));
}

TEST_F(UIControlTest, HideErasesOnceAndRepaintsUnlessTheSkinBatchesRepaints) {
    mControl->Hide();
    EXPECT_FALSE(mControl->Visible);
    EXPECT_EQ(At(20, 30), kBackground);
    EXPECT_EQ(Painted(), QRegion(10, 20, 30, 40));
    Local::MainImage.setPixelColor(20, 30, Qt::black);
    mControl->Hide();  // already hidden: nothing
    EXPECT_EQ(At(20, 30), QColor(Qt::black));
    mControl->Refresh();
    EXPECT_TRUE(Painted().isEmpty());

    mControl->Visible = true;
    mBatch = true;
    mControl->Flush();
    EXPECT_EQ(At(20, 30), kStateColour[Resource::BUTTON_NORMAL]) << "drawn, but not repainted";
    mControl->Hide();
    EXPECT_TRUE(Painted().isEmpty());
    mBatch = false;
    mControl->Visible = true;
    mControl->RefreshWithoutScroll(10);
    EXPECT_EQ(Painted(), QRegion(10, 20, 20, 40));
}

TEST_F(UIControlTest, MoveKeepsTheSizeForWidthsAndHeightsOfZeroOrLess) {
    mControl->Move(50, 60, 0, -4);
    EXPECT_EQ(mControl->Left, 50);
    EXPECT_EQ(mControl->Top, 60);
    EXPECT_EQ(mControl->Width, 30);
    EXPECT_EQ(mControl->Height, 40);
    mControl->Move(1, 2, 3, 4);
    EXPECT_EQ(mControl->Width, 3);
    EXPECT_EQ(mControl->Height, 4);
    EXPECT_TRUE(Painted().isEmpty()) << "Move draws nothing";
}

TEST_F(UIControlTest, TheHoverShowsTheControlsCursorAndHelpTagAndTheLeaveTakesThemAway) {
    mControl->Tooltip = QStringLiteral("Add dots");
    mControl->MouseCursor(QCursor(Qt::CrossCursor));
    mCanvas.setCursor(Qt::IBeamCursor);
    mControl->CheckEnter(0, 15, 25);
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(mCanvas.HelpTagVisible());
    EXPECT_EQ(mCanvas.HelpTagRect(), QRect(10, 20, 30, 40));
    EXPECT_EQ(mCanvas.HelpTag(), QStringLiteral("Add dots"));
    mControl->CheckLeave(0, 0);
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(mCanvas.HelpTagVisible());
    // A control without a cursor leaves the canvas's cursor alone.
    mControl->MouseCursor(std::nullopt);
    mCanvas.setCursor(Qt::IBeamCursor);
    mControl->CheckEnter(0, 15, 25);
    mControl->CheckLeave(0, 0);
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(UIControlTest, AControlWithoutCanvasRaisesAfterChangingItsFlags) {
    mControl->Container = nullptr;
    mControl->MouseCursor(QCursor(Qt::CrossCursor));
    EXPECT_THROW(mControl->CheckEnter(0, 15, 25), UI::MissingNeighbour);
    EXPECT_TRUE(mControl->Focused) << "the flags changed before the failure stay changed";
    UI::Neighbours.FaceGraphControlDraw = nullptr;
    EXPECT_THROW(mControl->Draw(), UI::MissingNeighbour);
}

}  // namespace
