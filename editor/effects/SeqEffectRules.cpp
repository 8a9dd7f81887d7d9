// The sequence effect window's slot and parameter rules (SeqEffectRules.h).
#include "editor/effects/SeqEffectRules.h"

#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <cmath>

namespace SeqEffect {

// The row index is the parameter number k of the switches below. Slot 4 owns two rows, so from k 5
// on the number is one above its slot.
const std::array<Param, kParams> kParam = {{
    {0, "Opacity", 100, -1},
    {1, "Intensity", 200, 0},
    {2, "Opacity", 100, -1},
    {3, "Border", 100, 1},
    {4, "Bright", 100, -1},
    {4, "Dark", 100, -1},
    {5, "Alpha", 255, -1},
    {6, "Intensity", 100, 2},
    {7, "Intensity", 100, 3},
}};

// Must agree with the last column of kParam read backwards: row 3 names box 1, so entry 1 here is
// 3.
const std::array<int, kReverses> kReverseParam = {1, 3, 7, 8};

int ReverseOfParam(int k) { return k >= 0 && k < kParams ? kParam[size_t(k)].reverse : -1; }

// Number 48 is skipped: slot 5 gives 47 and slot 6 gives 49.
int CaptionIndex(int slot) { return slot <= 5 ? 42 + slot : 43 + slot; }

std::shared_ptr<StuffPack> DefaultRecord(int slot, const Defaults& d) {
    auto r = std::make_shared<StuffPack>();
    switch (slot) {
    case 0:
    case 2: r->Para1 = 100; break;
    case 3: r->Para1 = d.border; break;
    // Two strengths share the word, bright in the low byte and dark in the next: 50 and 50 give
    // 12850.
    case 4: r->Para1 = d.bright + 256 * d.dark; break;
    // 306 is 256 + 50, so the slider shows 50 and box 2 is ticked.
    case 6: r->Para2 = 306; break;
    case 7:
        r->Para1 = 0x40FFFFFF;
        r->Para2 = 20;
        break;
    default: break;
    }
    return r;
}

namespace {

int32_t Low(int32_t word) { return word & 0xFF; }
int32_t High(int32_t word) { return (word & 0xFFFF) >> 8; }

}  // namespace

int32_t SliderOf(int k, const StuffPack& r) {
    switch (k) {
    case 0:
    case 2: return r.Para1;
    // A reversed mask carries 256 on top of its intensity.
    case 1: return r.Para1 > 100 ? r.Para1 - 256 + 100 : r.Para1 + 100;
    case 3:
    case 4: return Low(r.Para1);
    case 5: return High(r.Para1);
    // The shift is done unsigned, since an alpha of 128 or more sets the sign bit and would come
    // out negative.
    case 6: return int32_t(uint32_t(r.Para1) >> 24);
    case 7:
    case 8: return Low(r.Para2);
    default: return 0;
    }
}

bool ReverseOf(int box, const StuffPack& r) {
    switch (box) {
    // Plain mask values run from -100 to 100 and reversed ones from 156 to 356, so one comparison
    // separates them: 206 is a ticked box with intensity -50, slider 50.
    case 0: return r.Para1 > 100;
    case 1: return High(r.Para1) != 0;
    case 2:
    case 3: return High(r.Para2) != 0;
    default: return false;
    }
}

int32_t FieldOf(int k, int32_t s) { return k == 1 ? s - 100 : s; }

void Pack(int k, const Controls& c, StuffPack& r) {
    auto rev = [&c](int box) { return c.reverse[size_t(box)] ? 256 : 0; };
    const int32_t s = k >= 0 && k < kParams ? c.slider[size_t(k)] : 0;
    switch (k) {
    case 0:
    case 2: r.Para1 = s; break;
    case 1: r.Para1 = (s - 100) + rev(0); break;
    case 3: r.Para1 = s + rev(1); break;
    case 4:
    // Both sliders are packed whichever one moved, because they fill the same word.
    case 5: r.Para1 = c.slider[4] + 256 * c.slider[5]; break;
    case 6: r.Para1 = int32_t((uint32_t(r.Para1) & 0x00FFFFFFu) | (uint32_t(s & 0xFF) << 24)); break;
    case 7: r.Para2 = s + rev(2); break;
    case 8: r.Para2 = s + rev(3); break;
    default: break;
    }
}

int32_t SliderFromText(int k, const QString& text) {
    if (k < 0 || k >= kParams) return 0;
    double n = std::trunc(core::Val(text));
    // NaN passes through a clamp unchanged and has no defined conversion to an integer, so it goes
    // first.
    if (std::isnan(n)) n = 0;
    if (k == 1) return int32_t(std::clamp(n, -100.0, 100.0)) + 100;
    return int32_t(std::clamp(n, 0.0, double(kParam[size_t(k)].max)));
}

}  // namespace SeqEffect
