// Selection and hit tests of a key frame (the dot under a click, the rubber band with Shift and
// Alt, the zone, bounds, the partner measure) and the transforms of the picked dots through the
// engine's transform service.
#include "editor/foundation/CommonInput.h"
#include "editor/model/FrameRects.h"
#include "tests/editor/model/FrameSandbox.h"

namespace frametest {
namespace {

using FrameSelection = FrameSandbox;

TEST_F(FrameSelection, TheDotUnderAClick) {
    auto frame = SizedFrame(200, 200);
    AddDots(*frame, {{100, 100}, {100, 100}, {150, 150}});
    frame->ViewScale(2);  // 2 frame pixels of tolerance
    EXPECT_EQ(frame->PickObjectFromPoint(102, 102), 0);
    EXPECT_EQ(frame->PickObjectFromPoint(102.1f, 100), -1);
    frame->ViewScale(0);  // no zoom: taken as 1, not everything
    EXPECT_EQ(frame->PickObjectFromPoint(103.9f, 100), 0);
    EXPECT_EQ(frame->PickObjectFromPoint(10, 10), -1);

    auto dummy = SizedFrame(200, 200);
    AddDots(*dummy, {{5, 5}});
    dummy->DotSetStatus(0, Local::Dummy);
    dummy->ViewScale(1);
    EXPECT_EQ(dummy->PickObjectFromPoint(190, 190), 0);
    EXPECT_EQ(SizedFrame(10, 10)->PickObjectFromPoint(1, 1), -1);
}

TEST_F(FrameSelection, RubberBandsWithModifierKeys) {
    auto frame = SizedFrame(200, 200);
    AddDots(*frame, {{10, 10}, {60, 20}, {80, 80}, {150, 150}});
    frame->DotSetStatus(3, Local::Dummy);
    std::vector<int32_t> list{42};
    float l = 0, t = 0, r = 100, b = 100;
    ASSERT_TRUE(frame->PickObjectFromBox(l, t, r, b, list, 0, 0, 0, 0));
    EXPECT_EQ(list, (std::vector<int32_t>{0, 1, 2}));
    l = 300, t = 300, r = 400, b = 400;
    EXPECT_FALSE(frame->PickObjectFromBox(l, t, r, b, list, 0, 0, 0, 0));

    // Shift over an empty area keeps the selection and widens the zone.
    frame->PT[1].Selected = 1;
    Common::ShiftKey = true;
    l = 300, t = 300, r = 400, b = 400;
    ASSERT_TRUE(frame->PickObjectFromBox(l, t, r, b, list, 50, 10, 70, 30));
    EXPECT_EQ(list, (std::vector<int32_t>{1}));
    EXPECT_EQ(l, 50);
    EXPECT_EQ(b, 400);
    // Alt cuts the box out of the zone and unselects what it covers.
    Common::ShiftKey = false;
    Common::AltKey = true;
    l = 50, t = -10, r = 200, b = 200;
    EXPECT_FALSE(frame->PickObjectFromBox(l, t, r, b, list, 0, 0, 100, 100));
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 50);
    EXPECT_EQ(b, 100);
    std::vector<int32_t> untouched{7};
    float a = 0, c = 0, d = 1, e = 1;
    EXPECT_FALSE(SizedFrame(10, 10)->PickObjectFromBox(a, c, d, e, untouched, 0, 0, 0, 0));
    EXPECT_EQ(untouched, (std::vector<int32_t>{7}));
}

TEST_F(FrameSelection, RectangleSubtraction) {
    const struct {
        Local::RECTPOS b, result;
    } cases[] = {
        {{20, 20, 50, 50}, {0, 0, 100, 100}},       {{-5, -5, 105, 105}, {0, 0, 0, 0}},
        {{-5, -5, 40, 105}, {40, 0, 100, 100}},     {{60, -5, 105, 105}, {0, 0, 60, 100}},
        {{-5, -5, 105, 30}, {0, 30, 100, 100}},     {{-5, 70, 105, 105}, {0, 0, 100, 70}},
        {{50, -10, 200, 200}, {0, 0, 50, 100}},
    };
    const Local::RECTPOS a{0, 0, 100, 100};
    for (const auto& c : cases) {
        const Local::RECTPOS r = FrameRects::libSubtractRect(a, c.b);
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.result.left, c.result.top, c.result.right, c.result.bottom}))
            << c.b.left << "," << c.b.top << "," << c.b.right << "," << c.b.bottom;
    }
    const Local::RECTPOS u = FrameRects::UnionRect({0, 5, 10, 10}, {-3, 6, 4, 20});
    EXPECT_EQ(std::vector<int>({u.left, u.top, u.right, u.bottom}), std::vector<int>({-3, 5, 10, 20}));
}

TEST_F(FrameSelection, SelectionZoneBoundsAndPartnerMeasure) {
    auto frame = SizedFrame(200, 100);
    AddDots(*frame, {{30, 40}, {-10, 50}});
    frame->Index(0);
    const std::vector<int32_t> one{0};
    frame->DotsSelect(one);
    frame->DotsMakeSelection(one);
    EXPECT_EQ(frame->SelZone().x1, 20);
    EXPECT_EQ(frame->SelZone().y1, 30);
    EXPECT_EQ(frame->SelZone().x2, 40);
    EXPECT_EQ(frame->SelZone().y2, 50);
    std::vector<int32_t> selected(1);
    frame->GetSelect(selected);
    EXPECT_EQ(selected[0], 0);
    frame->DotsSelect({});
    EXPECT_TRUE(frame->HasSelect());
    EXPECT_EQ(frame->SelPTTotal(), 0);
    frame->DotSelect(-1);
    EXPECT_FALSE(frame->HasSelect());

    int32_t w, h;
    float left, top, right, bottom;
    frame->GetBoundSize(w, h, left, top, right, bottom);
    EXPECT_EQ(left, -12);
    EXPECT_EQ(right, 200);
    EXPECT_EQ(w, 212);
    EXPECT_EQ(h, 100);

    auto measure = SizedFrame(100, 100);
    AddDots(*measure, {{0, 0}, {10, 0}, {0, 20}, {5, 0}});
    int32_t a = -1, b = -1;
    float scale = -1, angle = -1;
    measure->DotPosScale(a, b, scale, angle);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(angle, 0);
    // The last dot on its nearest one: no distance to keep, and no infinity either.
    AddDots(*measure, {{10, 0}});
    measure->DotPosScale(a, b, scale, angle);
    EXPECT_EQ(scale, 0);

    // Visibility of a dot in the shown part of the frame.
    frame->ShowFrame(0, 0, 100, 50, 0, 0, 100, 50);
    float x = -1, y = -1;
    AddDots(*frame, {{100, 20}, {130, 20}});
    EXPECT_FALSE(frame->EnsureDotVisible(2, x, y));
    EXPECT_TRUE(frame->EnsureDotVisible(3, x, y));
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, -5);
    EXPECT_FALSE(frame->EnsureDotVisible(9, x, y));
}

TEST_F(FrameSelection, TransformsOfThePickedDots) {
    auto frame = SizedFrame(100, 100);
    AddDots(*frame, {{0, 0}, {10, 0}, {0, 3}});
    frame->Index(0);
    const std::vector<int32_t> picked{0, 1};
    frame->DotsSelect(picked);
    frame->DotsTransform(picked, Local::TransformRotate, 90, 0, 0, 0);
    EXPECT_NEAR(frame->PT[1].x, 0, 1e-4);
    EXPECT_NEAR(frame->PT[1].y, 10, 1e-4);
    EXPECT_EQ(frame->Angle(), 90);
    frame->DotsTransform(picked, Local::TransformRotate, 45, 0, 0, 0);  // from the picked places, not 135
    EXPECT_NEAR(frame->PT[1].x, 7.0711, 1e-3);
    EXPECT_NEAR(frame->PT[1].y, 7.0711, 1e-3);
    frame->DotsTransform(picked, Local::TransformRotate, 90, 0, 0, 0);
    frame->DotsTransformFinish();
    frame->DotsTransform(picked, Local::TransformRotate, 0, 0, 0, 0);
    EXPECT_NEAR(frame->PT[1].y, 10, 1e-4);

    // A scale along the box's own x axis after the box turned 90 degrees stretches along y.
    frame->DotsTransform(picked, Local::TransformScale, 2, 1, 0, 0);
    EXPECT_NEAR(frame->PT[1].x, 0, 1e-4);
    EXPECT_NEAR(frame->PT[1].y, 20, 1e-4);
    float x1 = 1, y1 = 0, x2 = 0, y2 = 0;
    frame->TransformAntiRotate(x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(y1, -1, 1e-6);

    // The angle folds at 360 but not below 0.
    frame->DotsSelect(picked);
    frame->DotsTransform(picked, Local::TransformRotate, 350, 0, 0, 0);
    frame->DotsTransformFinish();
    frame->DotsTransform(picked, Local::TransformRotate, 20, 0, 0, 0);
    EXPECT_NEAR(frame->Angle(), 10, 1e-4);
    frame->DotsTransform(picked, Local::TransformRotate, -400, 0, 0, 0);
    EXPECT_NEAR(frame->Angle(), -50, 1e-4);

    // Mirrored about (5, 0) twice, the dot comes back.
    const std::vector<int32_t> third{2};
    frame->DotsSelect(third);
    frame->DotsTransform(third, Local::TransformFlipHorizontal, 0, 0, 5, 0);
    EXPECT_NEAR(frame->PT[2].x, 10, 1e-4);
    EXPECT_NEAR(frame->PT[2].y, 3, 1e-4);
    frame->DotsTransformFinish();
    frame->DotsTransform(third, Local::TransformFlipHorizontal, 0, 0, 5, 0);
    frame->DotsTransformFinish();
    EXPECT_NEAR(frame->PT[2].x, 0, 1e-4);

    // A move by gesture totals, and by increments.
    frame->DotsSelect(third);
    frame->DotsTransform(third, Local::TransformMove, 3, 4, 0, 0);
    EXPECT_NEAR(frame->PT[2].x, 3, 1e-4);
    frame->DotsTransform(third, Local::TransformMove, 3, 4, 0, 0);
    EXPECT_NEAR(frame->PT[2].x, 3, 1e-4);
    frame->DotsSelect(third);
    frame->DotsMove(third, 3, 4);
    frame->DotsMove(third, 3, 4);
    EXPECT_NEAR(frame->PT[2].x, 9, 1e-4);
    EXPECT_NEAR(frame->PT[2].y, 15, 1e-4);
    frame->DotsMove(picked, 100, 100);  // not the picked list
    EXPECT_NEAR(frame->PT[2].x, 9, 1e-4);
}

}  // namespace
}  // namespace frametest
