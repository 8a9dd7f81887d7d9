// The leading-number scanner: one pass finds the number's extent, then the value comes from the
// digits themselves (integers) or from strtod in the C locale (fractions and exponents).
#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace core {
namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// What the scanner found at the start of a text.
struct Number {
    enum Kind { None, Hex, Decimal } kind = None;
    uint64_t hex = 0;
    bool negative = false;
    QStringView whole;    // the digits before the decimal point
    qsizetype fraction = 0;  // digits after the decimal point
    bool exponent = false;
    QStringView literal;  // the whole decimal number as written, for strtod
};

Number Scan(QStringView t) {
    Number n;
    qsizetype i = 0;
    while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t'))) ++i;
    if (i + 1 < t.size() && t[i] == QLatin1Char('&') && (t[i + 1] == QLatin1Char('h') || t[i + 1] == QLatin1Char('H'))) {
        n.kind = Number::Hex;
        n.hex = HexDigitsValue(t.sliced(i + 2));
        return n;
    }
    const qsizetype start = i;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        n.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    n.whole = t.sliced(wholeStart, i - wholeStart);
    qsizetype& fraction = n.fraction;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < t.size() && IsDigit(t[j])) ++j;
        fraction = j - i - 1;
        if (!n.whole.isEmpty() || fraction > 0) i = j;
    }
    if (n.whole.isEmpty() && fraction == 0) return n;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
        qsizetype k = j;
        while (k < t.size() && IsDigit(t[k])) ++k;
        if (k > j) {
            n.exponent = true;
            i = k;
        }
    }
    n.kind = Number::Decimal;
    n.literal = t.sliced(start, i - start);
    return n;
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

double DecimalValue(const Number& n) {
    // A whole number of up to 15 digits is a double exactly, as strtod would make it.
    if (!n.exponent && n.fraction == 0 && n.whole.size() <= 15) {
        double v = 0;
        for (QChar c : n.whole) v = v * 10 + double(c.unicode() - u'0');
        return n.negative ? -v : v;
    }
    std::string literal(size_t(n.literal.size()), '\0');
    for (qsizetype i = 0; i < n.literal.size(); ++i) literal[size_t(i)] = char(n.literal[i].unicode());
    return strtod_l(literal.c_str(), nullptr, CLocale());
}

int64_t Truncated(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kTwo63 = 9223372036854775808.0;
    if (v >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (v < -kTwo63) return std::numeric_limits<int64_t>::min();
    return int64_t(v);  // truncates toward zero
}

}  // namespace

uint64_t HexDigitsValue(QStringView text) {
    uint64_t v = 0;
    for (QChar c : text) {
        const int d = HexDigit(c);
        if (d < 0) break;
        v = (v << 4) | uint64_t(d);
    }
    return v;
}

double Val(QStringView text) {
    const Number n = Scan(text);
    switch (n.kind) {
    case Number::None: return 0;
    case Number::Hex: return double(n.hex);
    case Number::Decimal: return DecimalValue(n);
    }
    return 0;
}

int64_t ValInteger(QStringView text) {
    const Number n = Scan(text);
    switch (n.kind) {
    case Number::None: return 0;
    case Number::Hex: return n.hex > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                  : int64_t(n.hex);
    case Number::Decimal: break;
    }
    if (n.exponent) return Truncated(DecimalValue(n));
    // The integer part, exactly, held to the range: magnitudes up to 2^63 fit the unsigned sum.
    constexpr uint64_t kLimit = uint64_t(1) << 63;
    uint64_t magnitude = 0;
    for (QChar c : n.whole) {
        const uint64_t digit = uint64_t(c.unicode() - u'0');
        if (magnitude > (kLimit - digit) / 10) {
            magnitude = kLimit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (n.negative) return magnitude == kLimit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
    return magnitude >= kLimit ? std::numeric_limits<int64_t>::max() : int64_t(magnitude);
}

int32_t ValInteger32(QStringView text) {
    return int32_t(std::clamp<int64_t>(ValInteger(text), std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace core
