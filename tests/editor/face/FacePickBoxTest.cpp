// The face pick box and the face selector's sizes without a window: handle drags that keep the box
// square within the hand zone, the hit tolerance, the minimum size through the two truncations, the
// detected faces a press takes, the window's opening size and layout on a given screen, and the entry
// taking the selector's answer.
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceSelectLayout.h"
#include "editor/face/FaceSelectZone.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Face::FacePickBox;
using Face::Rect;

std::tuple<int, int, int, int> Tuple(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }

FacePickBox BoxOn(Local::RECTWH box, Local::RECTWH zone = Rect(5, 5, 400, 300)) {
    FacePickBox b;
    b.HandZone = zone;
    b.EditZone = box;
    b.InitBlockPickPoint();
    return b;
}

// Hover over handle `mode` - 1, press there and drag to (x, y).
void DragHandle(FacePickBox& b, int mode, int x, int y) {
    const Local::POINTAPI p = b.BlockPickPoint[size_t(mode - 1)];
    ASSERT_EQ(b.CheckInPickBox(p.x, p.y), 18 + mode);
    ASSERT_EQ(b.PickMode, mode);
    b.Press(p.x, p.y, false);
    EXPECT_TRUE(b.Drag(x, y));
}

TEST(FacePickBox, HandleDragsKeepTheBoxSquareAboutTheOppositeCorner) {
    struct Case {
        Local::RECTWH start;
        int mode, x, y;
        std::tuple<int, int, int, int> box;
    } cases[] = {
        {Rect(50, 50, 100, 100), 1, 80, 10, {80, 80, 70, 70}},
        {Rect(50, 50, 100, 100), 1, 80, 200, {80, 80, 70, 70}},
        {Rect(50, 50, 100, 100), 2, 80, 100, {80, 80, 70, 70}},
        {Rect(50, 50, 100, 100), 4, 100, 170, {30, 50, 120, 120}},
        {Rect(50, 50, 100, 100), 8, 100, 30, {50, 30, 120, 120}},
        {Rect(50, 50, 100, 100), 6, 170, 100, {50, 50, 120, 120}},
        // Left of the left edge: the box would turn inside out, so it stays.
        {Rect(50, 50, 100, 100), 5, 40, 100, {50, 50, 100, 100}},
        // The square would reach above the hand zone: the top stops at T = 5.
        {Rect(50, 20, 100, 100), 1, 30, 0, {35, 5, 115, 115}},
    };
    for (const Case& c : cases) {
        FacePickBox b = BoxOn(c.start);
        DragHandle(b, c.mode, c.x, c.y);
        EXPECT_EQ(Tuple(b.EditZone), c.box) << "handle " << c.mode << " to " << c.x << "," << c.y;
    }
}

TEST(FacePickBox, AHandleIsHitWithinSevenPixelsNotEight) {
    FacePickBox b = BoxOn(Rect(50, 50, 100, 100));
    // Handle 5 (bottom right) stands at (150, 150).
    for (auto [dx, dy, mode] : {std::tuple{7, 0, 5}, {0, 7, 5}, {-7, -7, 5}, {8, 0, 0}, {0, 8, 0}, {-8, 0, 9}}) {
        b.CheckInPickBox(150 + dx, 150 + dy);
        EXPECT_EQ(b.PickMode, mode) << dx << "," << dy;
    }
    EXPECT_EQ(b.CheckInPickBox(100, 100), 28);
    EXPECT_EQ(b.PickMode, 9);
    EXPECT_EQ(b.CheckInPickBox(300, 250), FacePickBox::kStandardCursor);
    EXPECT_EQ(b.PickMode, 0);
}

TEST(FacePickBox, TheMinimumSizeGoesThroughTwoTruncations) {
    struct Case {
        float s;
        int side, shown, written;
    } cases[] = {{0.5f, 20, 32, 64}, {0.928125f, 40, 59, 63}, {0.5f, 40, 40, 80}};
    for (const Case& c : cases) {
        FacePickBox b = BoxOn(Rect(50, 50, c.side, c.side));
        b.GrowToMinimum(c.s, 64);
        EXPECT_EQ(b.EditZone.w, c.shown) << c.s;
        EXPECT_EQ(b.EditZone.h, c.shown) << c.s;
        EXPECT_EQ(b.ToModel(c.s).w, c.written) << c.s;
    }
}

TEST(FacePickBox, AMoveStaysOnThePictureUnlessTheSettingAllowsOutside) {
    for (bool outside : {false, true}) {
        FacePickBox b = BoxOn(Rect(50, 50, 100, 100));
        b.AllowOutside = outside;
        b.CheckInPickBox(100, 100);
        b.Press(100, 100, false);
        EXPECT_TRUE(b.Drag(20, 90));
        EXPECT_EQ(b.EditZone.x, outside ? -30 : 5);
        EXPECT_EQ(b.EditZone.y, 40);
        EXPECT_LT(b.ToModel(0.5f).x, outside ? 0 : 1);
        // Each drag event moves by the step since the previous one.
        b.Drag(30, 90);
        EXPECT_EQ(b.EditZone.x, outside ? -20 : 15);
    }
}

TEST(FacePickBox, APressTakesADetectedFaceOnlyWhereItSticksOutOfTheBox) {
    FacePickBox b = BoxOn(Rect(50, 50, 100, 100));
    b.FaceTotal = 3;
    b.FaceRect = {Rect(40, 40, 120, 120), Rect(200, 60, 80, 80), Rect(300, 150, 60, 60)};
    // Inside the box the box wins.
    b.CheckInPickBox(100, 100);
    EXPECT_EQ(b.PickMode, 9);
    // Over the second face.
    EXPECT_EQ(b.CheckInPickBox(240, 100), 10);
    EXPECT_EQ(b.PickMode, 11);
    b.Press(240, 100, false);
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(200, 60, 80, 80));
    EXPECT_TRUE(b.Release(false));
    // Edges excluded; with one face none is picked.
    b.CheckInPickBox(300, 180);
    EXPECT_EQ(b.PickMode, 0);
    b.FaceTotal = 1;
    b.CheckInPickBox(330, 180);
    EXPECT_EQ(b.PickMode, 0);
}

TEST(FacePickBox, AContextualPressLeavesNothingToDoButADragStillWritesBack) {
    FacePickBox b = BoxOn(Rect(50, 50, 100, 100));
    b.CheckInPickBox(100, 100);
    b.Press(100, 100, true);
    EXPECT_EQ(b.PickMode, 0);
    EXPECT_TRUE(b.Drag(140, 140));
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(50, 50, 100, 100));
    EXPECT_FALSE(b.Release(true));
}

TEST(FacePickBox, ModelAndCanvasTruncateBothWays) {
    FacePickBox b;
    b.HandZone = Rect(5, 5, 594, 446);
    const float s = FacePickBox::Scale(594, 640);
    EXPECT_FLOAT_EQ(s, 0.928125f);
    b.EditZone = b.ToCanvas(Rect(200, 100, 150, 150), s);
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(190, 97, 139, 139));
    EXPECT_EQ(Tuple(b.ToModel(s)), std::make_tuple(199, 99, 149, 149));
}

TEST(FaceSelectLayout, OpeningSizeOnTheScreen) {
    const QSize screen(1440, 900);
    struct Case {
        int w, h;
        QSize size;
        bool maximise;
    } cases[] = {
        {640, 480, {794, 480}, false}, {100, 80, {300, 200}, false},   {1131, 700, {1285, 700}, false},
        {1132, 700, {}, true},         {1000, 766, {}, true},          {2000, 1500, {}, true},
    };
    for (const Case& c : cases) {
        const Face::SelectorOpening o = Face::FaceSelectLayout::Opening(c.w, c.h, screen);
        EXPECT_EQ(o.Maximise, c.maximise) << c.w << "x" << c.h;
        if (!c.maximise) {
            EXPECT_EQ(o.Size, c.size) << c.w << "x" << c.h;
        }
    }
}

TEST(FaceSelectLayout, ThePictureIsShownScaledDownNeverUp) {
    Face::SelectorShow s = Face::FaceSelectLayout::Show(QSize(794, 480), 640, 480);
    EXPECT_NEAR(s.D, 0.9291667f, 1e-6);
    EXPECT_EQ(s.E, 594);
    EXPECT_EQ(s.F, 446);
    EXPECT_EQ(s.Hand, QRect(43, 14, 604, 456));
    EXPECT_EQ(Tuple(s.HandZone), std::make_tuple(5, 5, 594, 446));
    EXPECT_FLOAT_EQ(s.S, 0.928125f);

    s = Face::FaceSelectLayout::Show(QSize(300, 200), 100, 80);
    EXPECT_EQ(s.D, 1.0f);
    EXPECT_EQ(s.Hand, QRect(43, 57, 110, 90));
    EXPECT_EQ(Tuple(s.HandZone), std::make_tuple(5, 5, 100, 80));

    // A maximised window on 1440 x 900 fits a 2000 x 1500 picture.
    s = Face::FaceSelectLayout::Show(QSize(1440, 900), 2000, 1500);
    EXPECT_LE(s.E, 1440 - 154);
    EXPECT_LE(s.F, 900 - 34);

    // An empty picture space lays out an empty zone.
    s = Face::FaceSelectLayout::Show(QSize(300, 200), 0, 0);
    EXPECT_EQ(s.E, 0);
    EXPECT_EQ(s.S, 0.0f);
}

// An entry of two faces whose fit set its box from the face's outline (smaller than the detected box)
// takes the selector's answer: the same face pressed again (its box as detection found it) keeps the
// entry's box and fit; another face, a turn or a box the user moved drops the fit.
TEST(FaceSelectorAnswer, TheSameFaceTakenAgainKeepsTheBoxItsFitSet) {
    Face::FACEBASE fitted;
    fitted.FrameZone = Rect(10, 20, 600, 400);
    fitted.FaceTotal = 2;
    fitted.FaceRectList = {Rect(110, 70, 200, 200), Rect(400, 100, 120, 120)};  // source pixels
    fitted.ChosenFace = 0;
    fitted.FaceZone = Rect(122, 80, 170, 170);  // the box the outline showed, in key-frame pixels
    fitted.Located = true;
    fitted.DotXY[0] = 42;
    const struct {
        const char* name;
        Local::RECTWH zone;
        int32_t face, turn;
        bool moved;
    } cases[] = {
        {"the same face pressed again", Rect(100, 50, 200, 200), 0, 0, false},
        {"nothing pressed", Rect(122, 80, 170, 170), 0, 0, false},
        {"the other face", Rect(390, 80, 120, 120), 1, 0, true},
        {"the same face turned", Rect(100, 50, 200, 200), 0, 10, true},
        {"a box the user moved", Rect(130, 80, 170, 170), -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Face::FACEBASE e = fitted;
        Face::ChooseFaceZone = {};
        Face::ChooseFaceZone.Zone = c.zone;
        Face::ChooseFaceZone.Face = c.face;
        Face::ChooseFaceZone.Turn = c.turn;
        EXPECT_EQ(Face::TakeChosenFace(e), c.moved);
        EXPECT_EQ(e.Located, !c.moved);
        if (!c.moved) EXPECT_EQ(Tuple(e.FaceZone), Tuple(fitted.FaceZone));
        else EXPECT_EQ(Tuple(e.FaceZone), Tuple(c.zone));
    }
    Face::ChooseFaceZone = {};
}

}  // namespace
