// The key frame's connect lines: drawn dot by dot, copied among pasted dots, split, deleted, moved
// whole through the shared buffer Local::CLBuf, selected, and hit-tested through the engine.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIRouting.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool Joins(const Local::CONNECTLINE& line, int32_t a, int32_t b) {
    return (line.Dot0 == a && line.Dot1 == b) || (line.Dot0 == b && line.Dot1 == a);
}

// The vector grows only when its spare entries behind total are used up. It may reallocate then,
// so references into it do not survive this call.
void Append(std::vector<Local::CONNECTLINE>& lines, int32_t& total, int32_t a, int32_t b) {
    if (lines.size() < size_t(total) + 1) lines.resize(size_t(total) + 1);
    lines[size_t(total++)] = {int16_t(a), int16_t(b), 0};
}

}  // namespace

// Works in place and keeps the order. Code that uses line ends as indexes into PT relies on it, as
// does a load of lines made for a longer dot list.
void clsFrame::DropLinesOutsideDots() {
    int32_t kept = 0;
    for (int32_t i = 0; i < TotalCL; ++i) {
        const Local::CONNECTLINE line = CL[size_t(i)];
        if (line.Dot0 >= 0 && line.Dot0 < TotalPT && line.Dot1 >= 0 && line.Dot1 < TotalPT) CL[size_t(kept++)] = line;
    }
    TotalCL = kept;
}

// Answers 1 when a chain starts, 2 when it moves on, 9 when it ends and 0 when nothing happens.
// Clicking dots 4 and 7, then 9 with Ctrl held, answers 1, 2 and 9 and leaves the lines {4,7} and
// {7,9}.
int32_t clsFrame::LineAddDot(int32_t dot) {
    const bool lineMode = Local::PROF && Local::PROF->LineMode();
    const bool drawing = lineMode && !UI::IsContextualClick() && !Common::ShiftKey;
    // Leaving line mode, a contextual click or Shift ends a running chain: the first such call
    // answers 9, later ones 0.
    if (!drawing) {
        if (!LineAddStart) return 0;
        LineAddStart = false;
        return 9;
    }
    if (!LineAddStart) {
        LineAddStart = true;
        LastDotNo = dot;
        return 1;
    }
    if (dot == LastDotNo) return 0;
    // Two dots already joined get no second line, but the chain still goes on from the dot
    // clicked.
    for (int32_t i = 0; i < TotalCL; ++i) {
        if (Joins(CL[size_t(i)], LastDotNo, dot)) {
            LastDotNo = dot;
            return 2;
        }
    }
    Append(CL, TotalCL, LastDotNo, dot);
    LastDotNo = dot;
    LineTrans();
    if (Common::CtrlKey) {
        LineAddStart = false;
        return 9;
    }
    return 2;
}

bool clsFrame::LineLastDotPos(float& x, float& y) const {
    // LastDotNo is only an index and the dot list may have shrunk since it was stored, so it is
    // checked again. On false x and y stay untouched.
    if (!LineAddStart || LastDotNo < 0 || LastDotNo >= TotalPT) return false;
    x = PT[size_t(LastDotNo)].x;
    y = PT[size_t(LastDotNo)].y;
    return true;
}

// Expects the pasted dots to be the last count dots already, in the order of their originals in
// dots. With 8 dots and the originals {1,4,5} the copies are 5, 6 and 7, so a line {1,5} is
// repeated as {5,7}. A line with just one end among the originals is not copied.
void clsFrame::LineAdd(int32_t count, std::span<const int32_t> dots) {
    if (TotalCL == 0 || count < 2) return;
    if (size_t(count) > dots.size()) throw std::out_of_range("fewer dots listed than counted");
    const int32_t base = TotalPT - count;
    if (base < 0) throw std::out_of_range("fewer dots than counted");
    const auto originals = dots.first(size_t(count));
    // Fixed before the loop, so the copies appended below are not themselves searched and copied.
    const int32_t existing = TotalCL;
    for (int32_t i = 0; i < existing; ++i) {
        const Local::CONNECTLINE line = CL[size_t(i)];
        const auto j = std::find(originals.begin(), originals.end(), line.Dot0);
        const auto k = std::find(originals.begin(), originals.end(), line.Dot1);
        if (j == originals.end() || k == originals.end()) continue;
        const int32_t a = base + int32_t(j - originals.begin());
        const int32_t b = base + int32_t(k - originals.begin());
        if (b > 32767 || a > 32767) continue;  // a line end holds 16 bits
        Append(CL, TotalCL, a, b);
    }
}

// The dot to split at must already be the last one in the list, and the position passed in is not
// used. With nine dots, line {2,5} becomes {2,8} and {8,5} is appended.
void clsFrame::LineInsert(int32_t line, float, float) {
    if (line < 0 || line >= TotalCL) throw std::out_of_range("no such connect line");
    const int32_t newDot = TotalPT - 1;
    if (newDot < 0 || newDot > 32767) throw std::out_of_range("no dot to split the line at");
    // The old end is read before it is overwritten. CL is indexed afresh after Append because the
    // vector may have moved.
    const int32_t b = CL[size_t(line)].Dot1;
    Append(CL, TotalCL, newDot, b);
    CL[size_t(line)].Dot1 = int16_t(newDot);
}

// Later lines move down by one, so line numbers held elsewhere above this one are out of date
// afterwards. A number out of range is ignored, where LineInsert throws.
void clsFrame::LineDel(int32_t line) {
    if (line < 0 || line >= TotalCL) return;
    std::move(CL.begin() + line + 1, CL.begin() + TotalCL, CL.begin() + line);
    --TotalCL;
    LineTrans();
}

// Without lines the buffer keeps its old contents, so the reader needs TotalCL as well.
void clsFrame::LineFormat() const {
    if (TotalCL > 0) Local::CLBuf.assign(CL.begin(), CL.begin() + TotalCL);
}

// The dots have to be in place first, because lines are checked against the current TotalPT.
// TotalCL can therefore end up below count.
void clsFrame::LineTransmit(int32_t count) {
    count = std::clamp<int32_t>(count, 0, int32_t(Local::CLBuf.size()));
    CL.assign(Local::CLBuf.begin(), Local::CLBuf.begin() + count);
    TotalCL = count;
    DropLinesOutsideDots();
}

// Overwrites the first lines and leaves the rest. The count is capped at TotalCL, so the list does
// not grow.
void clsFrame::LineReplace(int32_t count) {
    count = std::clamp<int32_t>(count, 0, int32_t(std::min<size_t>(Local::CLBuf.size(), size_t(TotalCL))));
    std::copy(Local::CLBuf.begin(), Local::CLBuf.begin() + count, CL.begin());
    DropLinesOutsideDots();
}

void clsFrame::LineLoad(int32_t count, bool keep) {
    // keep matters only for a shorter load: 3 lines loaded over 5 replace the first three and
    // leave the last two, while 5 or more replace the whole list.
    if (keep && count < TotalCL) LineReplace(count);
    else LineTransmit(count);
    LineTrans();
}

// Lines with an end outside the dots are skipped. The others are appended as they come, including
// their Selected byte and pairs that are already joined.
void clsFrame::LinesAdd(int32_t count) {
    count = std::clamp<int32_t>(count, 0, int32_t(Local::CLBuf.size()));
    for (int32_t i = 0; i < count; ++i) {
        const Local::CONNECTLINE line = Local::CLBuf[size_t(i)];
        if (line.Dot0 < 0 || line.Dot0 >= TotalPT || line.Dot1 < 0 || line.Dot1 >= TotalPT) continue;
        if (CL.size() < size_t(TotalCL) + 1) CL.resize(size_t(TotalCL) + 1);
        CL[size_t(TotalCL++)] = line;
    }
}

void clsFrame::LineSelect(std::span<const int32_t> lines, std::span<const int32_t> dots) {
    if (mIndex < 0) return;
    ClearSelect();
    for (int32_t line : lines) {
        if (line >= 0 && line < TotalCL) CL[size_t(line)].Selected = 1;
    }
    for (int32_t dot : dots) {
        if (dot >= 0 && dot < TotalPT) PT[size_t(dot)].Selected = 1;
    }
    DotTrans();
    LineTrans();
}

// On a hit, lines starts with the line hit and dots with its two ends; connected adds what hangs
// on them. A miss leaves both lists alone but still clears the selection.
bool clsFrame::LineTouchCheck(float x, float y, std::vector<int32_t>& lines, std::vector<int32_t>& dots, bool connected) {
    if (mIndex < 0) return false;
    const int32_t k = Declares::libKeyFrameSelectLineCheck(mIndex, x, y, PickTolerance());
    ClearSelect();
    if (k < 0 || k >= TotalCL) return false;
    lines.assign(1, k);
    CL[size_t(k)].Selected = 1;
    dots = {CL[size_t(k)].Dot0, CL[size_t(k)].Dot1};
    for (int32_t d : dots) {
        if (d < 0 || d >= TotalPT) throw std::out_of_range("a line end is no dot");
    }
    if (connected) {
        const int32_t first = dots[0];
        const int32_t second = dots[1];
        // Both walks share dots, so what the first reaches is not walked again from the other end.
        // In the chain 0-1-2-3 a hit on {1,2} gives the dots 1, 2, 0, 3.
        CheckLineConnectedTo(first, dots, k);
        CheckLineConnectedTo(second, dots, k);
    }
    mSelPTTotal = int32_t(dots.size());
    mSelPT.resize(dots.size());
    for (size_t m = 0; m < dots.size(); ++m) {
        Local::KEYPOINT& dot = PT[size_t(dots[m])];
        dot.Selected = 1;
        mSelPT[m] = {dot.x, dot.y};
    }
    // The walks only mark lines, so they are gathered here; k already stands first.
    for (int32_t i = 0; i < TotalCL; ++i) {
        if (i != k && CL[size_t(i)].Selected == 1) lines.push_back(i);
    }
    return true;
}

// The starting dot must already be in dots, or a ring would lead back and add it a second time.
void clsFrame::CheckLineConnectedTo(int32_t dot, std::vector<int32_t>& dots, int32_t fromLine) {
    // Depth first, as the figure is walked; an explicit stack keeps a long chain off the call stack.
    struct Step {
        int32_t dot;
        int32_t fromLine;
        int32_t next;  // the line to look at next
    };
    std::vector<Step> stack{{dot, fromLine, 0}};
    while (!stack.empty()) {
        // This reference dangles once push_back moves the stack, so the push is the last thing
        // done in a round.
        Step& step = stack.back();
        if (step.next >= TotalCL) {
            stack.pop_back();
            continue;
        }
        // Advanced before the tests, so returning to this step continues with the following line.
        const int32_t i = step.next++;
        if (i == step.fromLine) continue;
        Local::CONNECTLINE& line = CL[size_t(i)];
        // A line ending in a dummy is neither marked nor followed. IsDumyDot also answers true for
        // an index out of range, so dots receives only real dots.
        if (IsDumyDot(line.Dot0) || IsDumyDot(line.Dot1)) continue;
        int32_t other;
        if (line.Dot0 == step.dot) other = line.Dot1;
        else if (line.Dot1 == step.dot) other = line.Dot0;
        else continue;
        // Marked before asking whether the other dot is known, so the line that closes a ring is
        // selected too. The test below then stops the walk from circling.
        line.Selected = 1;
        if (std::find(dots.begin(), dots.end(), other) != dots.end()) continue;
        dots.push_back(other);
        stack.push_back({other, i, 0});
    }
}
