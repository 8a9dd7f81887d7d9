// Pairing the dots of the two frames after one of them received a whole new dot list: the common
// placed dots are paired, the surplus of one frame gets placeholders in the other, and the loaded
// frame's lines become the lines of both.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/ui/UICanvas.h"

#include <algorithm>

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

}  // namespace

void clsEdit::DotProcess(int32_t index, int32_t count) {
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
        const int32_t lines = loaded.LineCount();
        loaded.LineFormat();
        clsFrame& target = *Local::EF[size_t(other)];
        target.LineTransmit(lines);
        target.DotRefresh();
        if (Local::PSF[size_t(other)]) Local::PSF[size_t(other)]->Refresh();
    }
    loaded.DotTrans();
    loaded.LineTrans();
}
