// Pairing the dots of the two frames after one of them received a whole new dot list: the common
// placed dots are paired, the surplus of one frame gets placeholders in the other, and the loaded
// frame's lines become the lines of both (joined by the other frame's own when both came from files).
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/ui/UICanvas.h"

#include <algorithm>
#include <vector>

namespace {

// The number of placed dots before the first placeholder.
int32_t LeadingPlaced(const clsFrame& f) {
    const int32_t first = f.HaveDumyDot();
    return first > 0 ? first - 1 : f.DotCount();
}

// Keeps the first n dots, and the lines between them.
void KeepDots(clsFrame& f, int32_t n) {
    if (f.DotCount() == n) return;
    f.DotCount(n);
    const int32_t lines = f.LineCount();
    f.LineFormat();
    f.LineTransmit(lines);
}

// The surplus dots n..a-1 of `more` become unpaired, and `fewer` gets placeholders for them at the
// same fractions of its picture.
void Surplus(clsFrame& more, clsFrame& fewer, int32_t n, int32_t a) {
    more.DotsFormat();
    for (int32_t k = n; k < a; ++k) more.DotSetStatus(k, Local::Unpaired);
    fewer.DotsAppendPercent(a - n, n);
}

bool SameLine(const Local::CONNECTLINE& a, const Local::CONNECTLINE& b) {
    return (a.Dot0 == b.Dot0 && a.Dot1 == b.Dot1) || (a.Dot0 == b.Dot1 && a.Dot1 == b.Dot0);
}

// The lines both frames are to have, into the line buffer: the loaded frame's, and with `keepOther`
// the other frame's that the loaded one lacks behind them. Returns their number.
int32_t BothLines(const clsFrame& loaded, const clsFrame& other, bool keepOther) {
    const auto count = [](const clsFrame& f) { return std::min<size_t>(size_t(std::max(f.LineCount(), 0)), f.CL.size()); };
    std::vector<Local::CONNECTLINE> lines(loaded.CL.begin(), loaded.CL.begin() + ptrdiff_t(count(loaded)));
    if (keepOther)
        for (size_t i = 0; i < count(other); ++i) {
            const Local::CONNECTLINE& line = other.CL[i];
            if (std::none_of(lines.begin(), lines.end(), [&](const Local::CONNECTLINE& l) { return SameLine(l, line); }))
                lines.push_back(line);
        }
    Local::CLBuf = lines;
    return int32_t(lines.size());
}

}  // namespace

void clsEdit::DotProcess(int32_t index, int32_t count, bool keepOtherLines) {
    const int32_t other = 1 - index;
    clsFrame& loaded = Edit::Frame(index);
    if (!HasFrame(other)) {
        for (int32_t k = 0; k < count; ++k) loaded.DotSetStatus(k, Local::Unpaired);
    } else {
        clsFrame& f0 = *Local::EF[0];
        clsFrame& f1 = *Local::EF[1];
        const int32_t a = LeadingPlaced(f0);
        const int32_t b = LeadingPlaced(f1);
        const int32_t n = std::min(a, b);
        for (int32_t k = 0; k < n; ++k) {
            f0.DotSetStatus(k, Local::Paired);
            f1.DotSetStatus(k, Local::Paired);
        }
        // Placeholders left from an earlier pairing would stand at the wrong numbers once new
        // ones are appended: both lists are cut to their placed dots first, so they stay equal.
        KeepDots(f0, a);
        KeepDots(f1, b);
        if (a > n)
            Surplus(f0, f1, n, a);
        else if (b > n)
            Surplus(f1, f0, n, b);
        clsFrame& target = *Local::EF[size_t(other)];
        const int32_t lines = BothLines(loaded, target, keepOtherLines);
        if (keepOtherLines) loaded.LineTransmit(lines);
        target.LineTransmit(lines);
        target.DotRefresh();
        if (Local::PSF[size_t(other)]) Local::PSF[size_t(other)]->Refresh();
    }
    loaded.DotTrans();
    loaded.LineTrans();
}
