// Conversions and small values of Common.
#include "editor/foundation/CommonValues.h"

#include "platform/framework/LeadingNumber.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Common {
namespace {

// 2^63: the first double past the 64-bit integer range.
constexpr double kTwo63 = 9223372036854775808.0;

}  // namespace

int32_t TruncTo32(double value) {
    if (!std::isfinite(value)) return 0;
    // Both bounds are tested before the cast, because converting an out-of-range double to an
    // integer is undefined.
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return int32_t(value);
}

int32_t CInt(double value) {
    if (std::isnan(value)) return 0;
    // floor(x + 0.5) without the sum's rounding: 0.49999999999999994 must give 0.
    double r = std::floor(value);
    if (value - r >= 0.5) r += 1;
    int64_t whole;
    // An infinity also lands here: its difference from its floor is NaN, so nothing was added, and
    // it takes the limit of its sign.
    if (r >= kTwo63) whole = std::numeric_limits<int64_t>::max();
    else if (r < -kTwo63) whole = std::numeric_limits<int64_t>::min();
    else whole = int64_t(r);
    // Keeps the low half, so 4294967301 (2^32 + 5) gives 5 and 2147483648 wraps to -2147483648.
    return int32_t(uint32_t(uint64_t(whole)));
}

int32_t CInt(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    case QMetaType::QString: return StrToInt(value.toString());
    default: break;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? CInt(d) : 0;
}

int32_t StrToInt(const QString& text) { return CInt(core::Val(text)); }

bool CBool(int32_t value) { return value != 0; }

bool CBoolStr(const QString& text) { return text.toUpper() == QLatin1String("TRUE"); }

uint8_t CByte(double value) {
    if (std::isnan(value)) return 0;
    // Out-of-range values and infinities give 0 here, where CInt would hold them to the limit;
    // -1.5 passes, is cut to -1 and gives 255.
    if (value >= kTwo63 || value < -kTwo63) return 0;
    return CByte(int64_t(value));
}

QVariant Choose(int32_t index, std::initializer_list<QVariant> values) {
    if (index < 1 || size_t(index) > values.size()) return {};
    return *(values.begin() + (index - 1));
}

int32_t Sgn(float value) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}

void Swap(float& a, float& b) { std::swap(a, b); }

void ClipValue(int32_t& value, int32_t min, int32_t max) {
    if (value < min) value = min;
    if (value > max) value = max;
}

void ClipValue(float& value, float min, float max) {
    // NaN fails both comparisons and stays NaN.
    if (value < min) value = min;
    if (value > max) value = max;
}

// Masking first drops the sign bits, so -1 gives 255.
int32_t HIBYTE(int32_t value) { return (value & 0xFFFF) >> 8; }

int32_t LOBYTE(int32_t value) { return value & 0xFF; }

QString Space(int32_t count) { return count > 0 ? QString(count, QLatin1Char(' ')) : QString(); }

int32_t GrabValue(const QString& text, const QString& startMarker, const QString& endMarker) {
    const qsizetype start = text.indexOf(startMarker, 0, Qt::CaseInsensitive);
    if (start < 0) return 0;
    const qsizetype from = start + startMarker.size();
    // The search begins past the start marker, so an earlier end marker is ignored and both
    // markers may be the same text. In "a=12;" with "=" and ";", from is 2 and end is 4, leaving
    // "12".
    const qsizetype end = text.indexOf(endMarker, from, Qt::CaseInsensitive);
    if (end < 0) return 0;
    return core::ValInteger32(QStringView(text).sliced(from, end - from));
}

}  // namespace Common
