// A key frame's connect lines: drawing dot by dot under the modifier keys and the dot/line mode,
// copying lines among pasted dots, splitting and deleting, whole lists through the line buffer,
// lines that do not fit the dots dropped, and the engine's hit test with the connected figure.
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIRouting.h"
#include "tests/editor/model/FrameSandbox.h"

namespace frametest {
namespace {

using FrameLines = FrameSandbox;
using LineList = std::vector<std::pair<int, int>>;

TEST_F(FrameLines, DrawingDotByDot) {
    Local::PROF->DotMode(false);
    auto frame = SizedFrame(100, 100);
    AddDots(*frame, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    std::vector<int32_t> results;
    for (int dot : {3, 5, 5, 7, 5}) results.push_back(frame->LineAddDot(dot));
    EXPECT_EQ(results, (std::vector<int32_t>{1, 2, 0, 2, 2}));
    EXPECT_EQ(Lines(*frame), (LineList{{3, 5}, {5, 7}}));
    float x = -1, y = -1;
    ASSERT_TRUE(frame->LineLastDotPos(x, y));
    EXPECT_EQ(x, 5);

    // Ctrl ends drawing with the line it adds; the next click starts anew.
    Common::CtrlKey = true;
    EXPECT_EQ(frame->LineAddDot(1), 9);
    Common::CtrlKey = false;
    EXPECT_EQ(Lines(*frame).back(), std::make_pair(5, 1));
    EXPECT_EQ(frame->LineAddDot(2), 1);

    // Shift, a contextual click or the dot mode end drawing (9), or do nothing while idle (0).
    Common::ShiftKey = true;
    EXPECT_EQ(frame->LineAddDot(4), 9);
    EXPECT_EQ(frame->LineAddDot(4), 0);
    Common::ShiftKey = false;
    EXPECT_EQ(frame->LineAddDot(4), 1);
    {
        UI::ContextualClickScope contextual(true);
        EXPECT_EQ(frame->LineAddDot(6), 9);
    }
    EXPECT_EQ(frame->LineAddDot(6), 1);
    Local::PROF->DotMode(true);
    EXPECT_EQ(frame->LineAddDot(0), 9);
    x = y = -1;
    EXPECT_FALSE(frame->LineLastDotPos(x, y));
    EXPECT_EQ(x, -1);
    frame->LineAddStart = true;
    frame->DotClear();
    EXPECT_FALSE(frame->LineAddStart);
}

TEST_F(FrameLines, CopyingSplittingAndDeleting) {
    auto frame = SizedFrame(100, 100);
    for (int i = 0; i < 9; ++i) AddDots(*frame, {{float(i), 0}});
    frame->TotalCL = 3;
    frame->CL = {{4, 6, 0}, {6, 2, 0}, {8, 4, 0}};
    AddDots(*frame, {{4, 0}, {6, 0}, {8, 0}});  // the pasted copies 9, 10, 11
    const std::vector<int32_t> copied{4, 6, 8};
    frame->LineAdd(3, copied);
    EXPECT_EQ(Lines(*frame), (LineList{{4, 6}, {6, 2}, {8, 4}, {9, 10}, {11, 9}}));
    frame->LineAdd(1, copied);
    EXPECT_EQ(frame->TotalCL, 5);

    auto split = SizedFrame(100, 100);
    for (int i = 0; i < 5; ++i) AddDots(*split, {{float(i), 0}});
    split->TotalCL = 1;
    split->CL = {{1, 2, 0}};
    split->LineInsert(0, 50, 50);
    EXPECT_EQ(Lines(*split), (LineList{{1, 4}, {4, 2}}));

    auto chain = SizedFrame(100, 100);
    AddDots(*chain, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    chain->TotalCL = 3;
    chain->CL = {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}};
    chain->LineDel(3);
    EXPECT_EQ(chain->TotalCL, 3);
    chain->LineDel(1);
    EXPECT_EQ(Lines(*chain), (LineList{{0, 1}, {2, 3}}));
}

TEST_F(FrameLines, WholeListsThroughTheBuffer) {
    auto source = SizedFrame(100, 100);
    AddDots(*source, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    source->TotalCL = 6;
    source->CL = {{0, 1, 1}, {1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 0, 0}};
    source->LineFormat();
    ASSERT_EQ(Local::CLBuf.size(), 6u);
    EXPECT_EQ(Local::CLBuf[0].Selected, 1);

    auto target = SizedFrame(100, 100);
    AddDots(*target, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    target->TotalCL = 4;
    target->CL = {{5, 4, 0}, {4, 3, 0}, {3, 2, 0}, {2, 1, 0}};
    target->LineLoad(2, true);
    EXPECT_EQ(Lines(*target), (LineList{{0, 1}, {1, 2}, {3, 2}, {2, 1}}));
    target->LineLoad(2, false);
    EXPECT_EQ(Lines(*target), (LineList{{0, 1}, {1, 2}}));
    target->LineLoad(6, true);
    EXPECT_EQ(target->TotalCL, 6);

    // A frame without lines leaves the buffer; transmitting none empties the target.
    SizedFrame(10, 10)->LineFormat();
    EXPECT_EQ(Local::CLBuf.size(), 6u);
    target->LineTransmit(0);
    EXPECT_EQ(target->TotalCL, 0);

    // Lines whose ends are not dots of the frame are dropped; the others stay, in their order.
    auto few = SizedFrame(100, 100);
    AddDots(*few, {{0, 0}, {1, 0}, {2, 0}});
    few->LineTransmit(6);
    EXPECT_EQ(Lines(*few), (LineList{{0, 1}, {1, 2}}));
    Local::CLBuf = {{0, 2, 0}, {-1, 1, 0}, {2, 9, 0}, {1, 0, 0}};
    few->LinesAdd(4);
    EXPECT_EQ(Lines(*few), (LineList{{0, 1}, {1, 2}, {0, 2}, {1, 0}}));
}

// The engine's hit test: a key frame of 100 x 100 in slot 0.
TEST_F(FrameLines, PickingLinesThroughTheEngine) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("lines.png"), 100, 100));
    AddDots(*frame, {{10, 10}, {90, 10}, {50, 80}, {10, 90}, {90, 90}});
    frame->TotalCL = 4;
    frame->CL = {{0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {3, 4, 0}};
    frame->DotTrans();
    frame->LineTrans();

    std::vector<int32_t> lines, dots;
    // Line 1 runs from (90, 10) to (50, 80); a point 3 screen pixels off it hits at both zooms,
    // 5 pixels off misses.
    const float nx = 70.0f / std::hypot(40.0f, 70.0f), ny = 40.0f / std::hypot(40.0f, 70.0f);
    for (float zoom : {1.0f, 2.0f}) {
        frame->ViewScale(zoom);
        EXPECT_TRUE(frame->LineTouchCheck(70 + 3 / zoom * nx, 45 + 3 / zoom * ny, lines, dots, false)) << zoom;
        EXPECT_FALSE(frame->LineTouchCheck(70 + 5 / zoom * nx, 45 + 5 / zoom * ny, lines, dots, false)) << zoom;
    }
    frame->ViewScale(1);
    ASSERT_TRUE(frame->LineTouchCheck(70, 45, lines, dots, false));
    EXPECT_EQ(lines, (std::vector<int32_t>{1}));
    EXPECT_EQ(dots, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(frame->SelPTTotal(), 2);

    ASSERT_TRUE(frame->LineTouchCheck(70, 45, lines, dots, true));
    EXPECT_EQ(lines, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(dots, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(Value(frame->CL[3].Selected), 0);
    EXPECT_FALSE(frame->HasSelect());

    // A miss clears the selection; a view scale of 0 picks as at scale 1.
    EXPECT_FALSE(frame->LineTouchCheck(50, 50, lines, dots, true));
    EXPECT_EQ(Value(frame->CL[0].Selected), 0);
    EXPECT_EQ(Value(frame->PT[1].Selected), 0);
    frame->ViewScale(0);
    EXPECT_TRUE(frame->LineTouchCheck(50, 12, lines, dots, false));

    // A line with a dummy end is never hit; the other frame takes the same selection.
    frame->DotSetStatus(3, Local::Dummy);
    frame->DotTrans();
    EXPECT_FALSE(frame->LineTouchCheck(50, 90, lines, dots, false));
    auto other = LoadedFrame(1, Picture(QStringLiteral("other.png"), 100, 100));
    AddDots(*other, {{0, 0}, {1, 1}, {2, 2}});
    other->TotalCL = 2;
    other->CL = {{0, 1, 0}, {1, 2, 0}};
    const std::vector<int32_t> pickedLines{1}, pickedDots{1, 2};
    other->LineSelect(pickedLines, pickedDots);
    EXPECT_EQ(Value(other->CL[1].Selected), 1);
    EXPECT_EQ(Value(other->PT[2].Selected), 1);
    EXPECT_EQ(Value(other->PT[0].Selected), 0);
}

TEST_F(FrameLines, AFigureThatIsNotClosed) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("figure.png"), 100, 100));
    AddDots(*frame, {{10, 10}, {50, 10}, {90, 10}, {10, 90}, {90, 90}});
    frame->TotalCL = 3;
    frame->CL = {{0, 1, 0}, {1, 2, 0}, {3, 4, 0}};
    frame->DotTrans();
    frame->LineTrans();
    std::vector<int32_t> lines, dots;
    ASSERT_TRUE(frame->LineTouchCheck(30, 10, lines, dots, true));
    EXPECT_EQ(lines, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Value(frame->CL[2].Selected), 0);
}

}  // namespace
}  // namespace frametest
