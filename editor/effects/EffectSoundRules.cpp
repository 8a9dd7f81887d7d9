// The movie's sound layer options (EffectSoundRules.h).
#include "editor/effects/EffectSoundRules.h"

#include "editor/foundation/CommonValues.h"
#include "platform/framework/LeadingNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace EffectSound {

// Converts the sound options between the fields' text and the record's two integers. Text is read
// through FieldSeconds, which turns nan into 0, so the callers' arithmetic starts from a number or
// an infinity.
double FieldSeconds(const QString& text) {
    // The locale's decimal separator becomes a point; the leading number is read from there.
    const QLocale locale;
    QString t = text.trimmed();
    // Group separators must go before the decimal separator is replaced: in a German locale
    // "1.234,5" becomes "1234,5" and then "1234.5". The other order would remove the new point
    // too.
    t.remove(locale.groupSeparator());
    t.replace(locale.decimalPoint(), QStringLiteral("."));
    const double v = core::Val(t);
    return std::isnan(v) ? 0.0 : v;
}

QString FadeText(int32_t tenths) {
    const QLocale locale;
    if (tenths % 10 == 0) return locale.toString(tenths / 10);
    return locale.toString(tenths / 10.0, 'f', 1);
}

int32_t FadeTenths(const QString& text) {
    // "1.26" gives 12.6 and is kept as 13; an empty field gives 0 and is held to 1.
    const double v = std::clamp(FieldSeconds(text) * 10.0, 1.0, 255.0);
    return Common::CInt(v);
}

int32_t PackLengths(const QString& fadeIn, const QString& fadeOut) {
    const double a = FieldSeconds(fadeIn), b = FieldSeconds(fadeOut);
    // Fade-in 1.5 and fade-out 2 give 20 * 256 + 15 = 5135.
    const double word = std::trunc(b * 10.0 * 256.0 + a * 10.0);
    // Only nan differs from itself; it arises here when infinities of opposite sign are added.
    if (!(word == word)) return 0;
    return int32_t(std::clamp(word, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

int32_t PackOptions(const Options& o) {
    return (o.cut ? kCut : 0) | (o.repeat ? kRepeat : 0) | (o.fadeIn ? kFadeIn : 0) | (o.fadeOut ? kFadeOut : 0);
}

Options OptionsOf(int32_t para2) {
    // The values follow the order of the members in Options; 5 gives cut and fadeIn.
    return {(para2 & kCut) != 0, (para2 & kRepeat) != 0, (para2 & kFadeIn) != 0, (para2 & kFadeOut) != 0};
}

}  // namespace EffectSound
