// The library strip's arithmetic: integer division where the rows are counted, real arithmetic
// truncated where the wheel and the centring of a row are computed.
#include "editor/effects/CurveLibraryRules.h"

#include <algorithm>
#include <cmath>

namespace CurveLibraryRules {

int32_t Overflow(int32_t total, int32_t viewHeight) { return ((total + 1) / 2) * kPitch + 1 - viewHeight; }

int32_t FirstInView(int32_t s) { return (s / kPitch) * 2; }

int32_t LastInView(int32_t s, int32_t viewHeight, int32_t total) {
    const int32_t last = int32_t(std::trunc(double(s + viewHeight) / kPitch)) * 2 + 1;
    return std::min(last, total - 1);
}

QRect ThumbRect(int32_t i, int32_t s) {
    return QRect((i % 2) * kPitch + 1, (i / 2) * kPitch + 1 - s, kThumb, kThumb);
}

QRect HighlightRect(int32_t i, int32_t s) { return QRect((i % 2) * kPitch + 2, (i / 2) * kPitch + 2 - s, 48, 48); }

int32_t HitIndex(int32_t x, int32_t y, int32_t s, int32_t total) {
    // A press left of or above the drawable area belongs to no cell (integer division would put
    // x -1 into column 0).
    if (x < 0 || s + y < 0) return -1;
    const int32_t column = x / kPitch;
    if (column > 1) return -1;
    const int32_t index = ((s + y) / kPitch) * 2 + column;
    return index < total ? index : -1;
}

int32_t WheelOffset(int32_t s, int32_t deltaY, int32_t pageStep, int32_t maximum) {
    const int32_t v = int32_t(std::trunc(double(s) + double(deltaY) * double(pageStep) / 6.0));
    return std::clamp(v, 0, std::max(maximum, 0));
}

int32_t OffsetShowing(int32_t i, int32_t s, int32_t viewHeight, int32_t maximum) {
    const int32_t rowTop = (i / 2) * kPitch;
    if (rowTop - s >= 0 && viewHeight >= rowTop - s + kPitch) return s;
    const int32_t target = int32_t(std::trunc(double(rowTop) - double(viewHeight) / 2.0));
    return std::max(std::min(target, maximum), 0);
}

QString SuggestedName(int32_t total, const QString& extension) {
    return QStringLiteral("%1").arg(int64_t(total) + 1, 4, 10, QLatin1Char('0')) + extension;
}

}  // namespace CurveLibraryRules
