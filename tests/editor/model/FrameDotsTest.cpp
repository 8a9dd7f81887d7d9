// A key frame's dot list: adding (where clicked, by fraction, like a partner), setting, moving,
// dummy-dot questions, the fraction buffer between frames of different sizes, deletion with line
// bridging and renumbering, and the 2044-dot limit everywhere dots are added.
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/model/FrameSandbox.h"

#include <cmath>

namespace frametest {
namespace {

using FrameDots = FrameSandbox;

TEST_F(FrameDots, AddingDots) {
    auto frame = SizedFrame(640, 480);
    frame->PT.assign(3, Local::KEYPOINT{9, 9, 2, 7, 7, 1});  // leftovers of an earlier list
    ASSERT_TRUE(frame->DotAddPercent(0.5f, 0.25f, Local::Paired));
    ASSERT_EQ(frame->TotalPT, 1);
    const Local::KEYPOINT d = frame->PT[0];
    EXPECT_EQ(d.x, 320);
    EXPECT_EQ(d.y, 120);
    EXPECT_EQ(d.Status, Local::Paired);
    EXPECT_EQ(d.LineGroup + d.LineIndex + d.Selected, 0);

    // Like a partner relative to a line from (10, 10) to (20, 10).
    auto lined = SizedFrame(100, 100);
    AddDots(*lined, {{10, 10}, {20, 10}});
    lined->TotalCL = 1;
    lined->CL = {{0, 1, 0}};
    const struct {
        float rx, ry, x, y;
    } ratios[] = {{0, 0, 10, 10}, {-1, -1, 20, 10}, {2, 0, -10, 10}, {1, 1, 0, 10}};
    for (const auto& r : ratios) {
        ASSERT_TRUE(lined->DotAddLineSimilar(0, r.rx, r.ry, Local::Dummy));
        const Local::KEYPOINT added = lined->PT[size_t(lined->TotalPT - 1)];
        EXPECT_EQ(added.x, r.x) << r.rx;
        EXPECT_EQ(added.y, r.y) << r.rx;
        EXPECT_EQ(added.Status, Local::Dummy);
    }
    EXPECT_THROW(lined->DotAddLineSimilar(1, 0, 0, Local::Paired), std::out_of_range);

    // Like a partner relative to two dots A (0, 0) and B (10, 0).
    auto similar = SizedFrame(100, 100);
    AddDots(*similar, {{0, 0}, {10, 0}});
    const struct {
        float scale, angle, x, y;
    } placements[] = {{1, 0, 10, 0}, {2, 0, 5, 0}, {1, 90, 0, 10}, {0, 0, 0, 0}, {NAN, 0, 0, 0}};
    for (const auto& p : placements) {
        ASSERT_TRUE(similar->DotAddDotsSimilar(0, 1, p.scale, p.angle, 100, 100, Local::Paired));
        const Local::KEYPOINT added = similar->PT[size_t(similar->TotalPT - 1)];
        EXPECT_NEAR(added.x, p.x, 1e-4) << p.scale << " " << p.angle;
        EXPECT_NEAR(added.y, p.y, 1e-4) << p.scale << " " << p.angle;
    }
    // Two dots at one place give no direction, and no NaN either.
    auto same = SizedFrame(100, 100);
    AddDots(*same, {{5, 5}, {5, 5}});
    ASSERT_TRUE(same->DotAddDotsSimilar(0, 1, 2, 45, 100, 100, Local::Paired));
    EXPECT_EQ(same->PT[2].x, 5);
    EXPECT_EQ(same->PT[2].y, 5);
    EXPECT_THROW(same->DotAddDotsSimilar(0, 3, 1, 0, 100, 100, Local::Paired), std::out_of_range);
    EXPECT_EQ(same->TotalPT, 3);

    // Measured on a picture of 400 x 200 against A (40, 20) and B (200, 20), for a dot at (40, 100):
    // on a 200 x 400 frame whose A and B lie at the same places of the picture, the dot lands at the
    // same place of this picture too, (20, 200), not where the plain triangle puts it.
    auto tall = SizedFrame(200, 400);
    AddDots(*tall, {{20, 40}, {100, 40}});
    ASSERT_TRUE(tall->DotAddDotsSimilar(0, 1, 2, 90, 400, 200, Local::Paired));
    EXPECT_NEAR(tall->PT[2].x, 20, 1e-3);
    EXPECT_NEAR(tall->PT[2].y, 200, 1e-3);
    // A place off the picture adds nothing.
    for (const float angle : {180.0f, -90.0f}) {
        EXPECT_FALSE(tall->DotAddDotsSimilar(0, 1, 0.1f, angle, 400, 200, Local::Paired)) << angle;
        EXPECT_EQ(tall->TotalPT, 3);
    }
}

TEST_F(FrameDots, SettingMovingAndDummies) {
    auto frame = SizedFrame(100, 100);
    AddDots(*frame, {{1, 1}, {2, 2}, {3, 3}});
    frame->PT[1].Selected = 1;
    frame->DotSet(1, 50, 60, Local::Unpaired);
    EXPECT_EQ(frame->PT[1].x, 50);
    EXPECT_EQ(frame->PT[1].Selected, 0);
    frame->DotSet(3, 9, 9, Local::Paired);
    EXPECT_EQ(frame->TotalPT, 3);
    frame->DotSetStatus(2, Local::Dummy);
    frame->DotSetStatus(-1, Local::Dummy);

    EXPECT_EQ(frame->HaveDumyDot(), 3);
    EXPECT_TRUE(frame->IsDumyDot(2));
    EXPECT_TRUE(frame->IsDumyDot(-1));
    EXPECT_TRUE(frame->IsDumyDot(3));
    EXPECT_FALSE(frame->IsDumyDot(1));
    EXPECT_EQ(SizedFrame(1, 1)->HaveDumyDot(), 0);
    auto statuses = SizedFrame(10, 10);
    AddDots(*statuses, {{0, 0}, {0, 0}, {0, 0}});
    statuses->DotSetStatus(1, Local::Dummy);
    statuses->DotSetStatus(2, Local::Dummy);
    EXPECT_EQ(statuses->HaveDumyDot(), 2);

    // Moving needs exactly one picked dot.
    frame->Index(0);
    frame->DotSelect(0);
    frame->DotMove(0, 5, -1);
    EXPECT_EQ(frame->PT[0].x, 6);
    EXPECT_EQ(frame->PT[0].y, 0);
    const std::vector<int32_t> two{0, 1};
    frame->DotsSelect(two);
    frame->DotMove(0, 100, 100);
    EXPECT_EQ(frame->PT[0].x, 6);
}

TEST_F(FrameDots, TheFractionBufferBetweenFramesOfDifferentSizes) {
    auto small = SizedFrame(400, 300);
    AddDots(*small, {{100, 150}});
    small->PT[0].LineGroup = 4;
    small->PT[0].Status = Local::Unpaired;
    small->DotsFormat();
    ASSERT_EQ(Local::PTBuf.size(), 1u);
    EXPECT_EQ(Local::PTBuf[0].x, 0.25f);
    EXPECT_EQ(Local::PTBuf[0].y, 0.5f);

    auto large = SizedFrame(800, 600);
    ASSERT_TRUE(large->DotsTransmit(1));
    EXPECT_EQ(large->PT[0].x, 200);
    EXPECT_EQ(large->PT[0].y, 300);
    EXPECT_EQ(large->PT[0].LineGroup, 4);
    EXPECT_EQ(large->PT[0].Status, Local::Unpaired);

    // Round trip on one frame keeps positions and selections; more dots than before are unselected.
    auto frame = SizedFrame(333, 111);
    AddDots(*frame, {{1.5f, 2.5f}, {300.25f, 100.125f}});
    frame->PT[1].Selected = 1;
    frame->DotsFormat();
    Local::PTBuf.push_back(Local::PTBuf[0]);
    ASSERT_TRUE(frame->DotsTransmit(3));
    EXPECT_NEAR(frame->PT[1].x, 300.25f, 1e-3);
    EXPECT_EQ(frame->PT[1].Selected, 1);
    EXPECT_EQ(frame->PT[2].Selected, 0);

    // A frame without dots leaves the buffer; appended dummies, a run overwritten, zero counts.
    SizedFrame(10, 10)->DotsFormat();
    EXPECT_EQ(Local::PTBuf.size(), 3u);
    Local::PTBuf.assign(5, {});
    for (int i = 0; i < 5; ++i) Local::PTBuf[size_t(i)].x = 0.1f * float(i);
    auto target = SizedFrame(1000, 1000);
    ASSERT_TRUE(target->DotsAppendPercent(2, 3));
    EXPECT_NEAR(target->PT[0].x, 300, 1e-3);
    EXPECT_NEAR(target->PT[1].x, 400, 1e-3);
    EXPECT_EQ(target->PT[1].Status, Local::Dummy);
    ASSERT_TRUE(target->DotsAddPercent(0, Local::Paired));
    EXPECT_EQ(target->TotalPT, 2);
    AddDots(*target, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    ASSERT_TRUE(target->DotsSetPercent(2, 5, Local::Paired));
    EXPECT_EQ(target->TotalPT, 7);
    EXPECT_NEAR(target->PT[6].x, 100, 1e-3);
    EXPECT_FALSE(target->DotsSetPercent(2, 6, Local::Paired));  // would reach past the list
    EXPECT_FALSE(target->DotsAppendPercent(3, 3));              // past the buffer
    ASSERT_TRUE(target->DotsTransmit(0));
    EXPECT_EQ(target->TotalPT, 0);

    // A frame of no size gives fractions of 0, never NaN.
    auto empty = SizedFrame(0, 0);
    AddDots(*empty, {{5, 5}});
    empty->DotsFormat();
    EXPECT_EQ(Local::PTBuf[0].x, 0.0f);

    // Pixels through DotLoad, handed to the engine at once.
    Local::PTBuf.assign(1, Local::KEYPOINT{12, 34, 1, 2, 3, 1});
    ASSERT_TRUE(target->DotLoad(1));
    EXPECT_EQ(target->PT[0].y, 34);
    EXPECT_EQ(target->PT[0].LineIndex, 3);
    ASSERT_TRUE(target->DotLoad(0));
    EXPECT_EQ(target->TotalPT, 0);
}

TEST_F(FrameDots, DeletingOneDotBridgesAChain) {
    const struct {
        const char* name;
        int dots;
        std::vector<std::pair<int, int>> lines;
        int deleted;
        std::vector<std::pair<int, int>> after;
    } cases[] = {
        {"a chain A-B-C", 3, {{0, 1}, {1, 2}}, 1, {{0, 1}}},
        {"the chain closed", 3, {{0, 1}, {1, 2}, {0, 2}}, 1, {{0, 1}}},
        {"three lines", 4, {{1, 0}, {1, 2}, {1, 3}}, 1, {}},
        {"one line", 3, {{0, 1}, {2, 0}}, 1, {{1, 0}}},
        {"no lines at the dot", 4, {{2, 3}, {0, 3}}, 1, {{1, 2}, {0, 2}}},
        {"the only dot", 1, {}, 0, {}},
        {"the last dot", 3, {{0, 1}}, 2, {{0, 1}}},
        {"past the end", 2, {{0, 1}}, 2, {{0, 1}}},
        {"negative", 2, {{0, 1}}, -1, {{0, 1}}},
    };
    for (const auto& c : cases) {
        auto frame = SizedFrame(100, 100);
        for (int i = 0; i < c.dots; ++i) AddDots(*frame, {{float(i), 0}});
        for (const auto& [a, b] : c.lines) frame->CL.push_back({int16_t(a), int16_t(b), 0});
        frame->TotalCL = int32_t(c.lines.size());
        frame->DotDel(c.deleted);
        EXPECT_EQ(Lines(*frame), c.after) << c.name;
        const int expectedDots = c.deleted >= 0 && c.deleted < c.dots ? c.dots - 1 : c.dots;
        EXPECT_EQ(frame->TotalPT, expectedDots) << c.name;
        EXPECT_FALSE(frame->HasSelect());
    }
}

TEST_F(FrameDots, DeletingSeveralDots) {
    auto frame = SizedFrame(100, 100);
    AddDots(*frame, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    frame->TotalCL = 2;
    frame->CL = {{2, 4, 0}, {1, 2, 0}};
    const std::vector<int32_t> gone{3, 1, 3};
    ASSERT_TRUE(frame->DotsDel(gone));
    EXPECT_EQ(frame->TotalPT, 3);
    EXPECT_EQ(frame->PT[1].x, 2);
    EXPECT_EQ(frame->PT[2].x, 4);
    EXPECT_EQ(Lines(*frame), (std::vector<std::pair<int, int>>{{1, 2}}));

    // A bad entry refuses the whole call before anything changes.
    const std::vector<int32_t> bad{0, 7};
    EXPECT_FALSE(frame->DotsDel(bad));
    EXPECT_EQ(frame->TotalPT, 3);

    // An empty list clears the selection and deletes nothing.
    frame->PT[0].Selected = 1;
    frame->CL[0].Selected = 1;
    ASSERT_TRUE(frame->DotsDel({}));
    EXPECT_EQ(frame->TotalPT, 3);
    EXPECT_EQ(frame->CL[0].Selected, 0);
}

TEST_F(FrameDots, NoOperationPassesTheDotLimit) {
    auto full = SizedFrame(100, 100);
    for (int i = 0; i < Local::kMaxDots; ++i) ASSERT_TRUE(full->DotAdd(float(i % 100), 1, Local::Paired));
    full->TotalCL = 1;
    full->CL = {{0, 1, 0}};
    EXPECT_FALSE(full->DotAdd(1, 1, Local::Paired));
    EXPECT_FALSE(full->DotAddPercent(0.5f, 0.5f, Local::Paired));
    EXPECT_FALSE(full->DotAddLineSimilar(0, 1, 1, Local::Paired));
    EXPECT_FALSE(full->DotAddDotsSimilar(0, 1, 1, 0, 100, 100, Local::Paired));
    Local::PTBuf.assign(3, {});
    EXPECT_FALSE(full->DotsAddPercent(1, Local::Paired));
    EXPECT_FALSE(full->DotsAppendPercent(1, 0));
    EXPECT_EQ(full->TotalPT, Local::kMaxDots);

    Local::PTBuf.assign(size_t(Local::kMaxDots) + 1, {});
    auto other = SizedFrame(10, 10);
    EXPECT_FALSE(other->DotsTransmit(Local::kMaxDots + 1));
    EXPECT_FALSE(other->DotLoad(Local::kMaxDots + 1));
    EXPECT_EQ(other->TotalPT, 0);
    EXPECT_TRUE(other->DotsTransmit(Local::kMaxDots));
    EXPECT_EQ(other->TotalPT, Local::kMaxDots);
}

}  // namespace
}  // namespace frametest
