// The length dialogs' number rules.
#include "editor/dialogs/LengthNumbers.h"

#include "editor/foundation/CommonValues.h"
#include "platform/framework/LeadingNumber.h"

#include <QLocale>

#include <cmath>

namespace LengthNumbers {
namespace {

// Converts between field text, frame counts and durations. Text that gives no finite number reads
// as 0 in PlainNumber and LocaleNumber. DurationText and NumberText write with the default locale,
// the one LocaleNumber reads with, but without group separators.
QLocale Here() {
    QLocale here;
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    return here;
}

}  // namespace

double PlainNumber(const QString& text) {
    const double v = core::Val(text);
    return std::isfinite(v) ? v : 0.0;
}

double LocaleNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int32_t PlainInteger(const QString& text) { return core::ValInteger32(text); }

QString DurationText(double frames, float rate) {
    // Written this way the test also refuses a NaN rate. 75 frames at rate 25 give 3 seconds,
    // shown with two decimals.
    if (!(rate > 0)) return {};
    return Here().toString(frames / double(rate), 'f', 2);
}

QString CountText(int32_t count) { return QString::number(count); }

QString NumberText(double value) { return Here().toString(value, 'g', 7); }

std::optional<int32_t> FramesOfDuration(float rate, float seconds) {
    if (!(rate > 0)) return std::nullopt;
    // The product is rounded to single precision before CInt sees it; multiplying in double could
    // give a different frame count for some inputs.
    const float product = rate * seconds;
    return Common::CInt(double(product));
}

}  // namespace LengthNumbers
