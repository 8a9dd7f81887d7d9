// Whole numbers of fields and their ranges (WholeNumbers.h).
#include "editor/foundation/WholeNumbers.h"

#include "editor/foundation/FilledText.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/clsLanguage.h"

namespace Common {

// Parses a field's text against a range and words that range for the user; both functions treat a
// missing max as open-ended, though parsing still stops at INT32_MAX.
std::optional<int32_t> WholeNumberIn(const QString& text, const WholeRange& range) {
    const QString digits = text.trimmed();
    // Ten digits hold every 32-bit number; more are out of any range a field has.
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    // Ten digits reach 9999999999, beyond 32 bits, so the sum is kept in 64 until the range check
    // makes the cast lossless.
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // With 2 to 999, "007" gives 7, while "1" and "1000" give nothing.
    if (value < range.min || value > (range.max ? *range.max : INT32_MAX)) return std::nullopt;
    return int32_t(value);
}

QString WholeRangeNote(const WholeRange& range) {
    const auto text = [](const char* key, const char* english) {
        // No language table or an empty entry falls back to the English words.
        const QString lan = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QString::fromLatin1(key)) : QString();
        return lan.isEmpty() ? QString::fromLatin1(english) : lan;
    };
    if (!range.max) return Filled(text("WholeAtLeast", "Type a whole number of %s or more."), {ShownWhole(range.min)});
    return Filled(text("WholeRange", "Type a whole number from %s to %s."), {ShownWhole(range.min), ShownWhole(*range.max)});
}

}  // namespace Common
