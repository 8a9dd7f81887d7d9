// Colour packing of Common.
#include "editor/foundation/CommonColors.h"

#include "editor/foundation/LocalGlobals.h"
#include "platform/framework/LeadingNumber.h"

namespace Common {

int32_t ARGB(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    // Each channel keeps only its low byte, so 256 becomes 0 and -1 becomes 255 without spilling
    // into its neighbours. The shifts are done unsigned because an alpha of 128 or more reaches
    // the sign bit: opaque black is 0xFF000000, returned as -16777216.
    return int32_t(uint32_t(alpha & 255) << 24 | uint32_t(red & 255) << 16 | uint32_t(green & 255) << 8 |
                   uint32_t(blue & 255));
}

int32_t ARGB(const QColor& color) { return ARGB(color.alpha(), color.red(), color.green(), color.blue()); }

int32_t ARGB(const Local::MyColor& color) { return ARGB(color.A, color.R, color.G, color.B); }

void ARGB2EColor(int32_t argb) {
    const uint32_t w = uint32_t(argb);
    // Replaces the whole shared record. The values are positional, with alpha last, whereas ARGB
    // takes it first.
    Local::ChooseEColor = {uint8_t(GetRedValue(w)), uint8_t(GetGreenValue(w)), uint8_t(GetBlueValue(w)),
                           uint8_t(GetAlphaValue(w))};
}

QColor RBColor(uint32_t argb) {
    return QColor(GetRedValue(argb), GetGreenValue(argb), GetBlueValue(argb), GetAlphaValue(argb));
}

QColor RBColor(const Local::MyColor& color) { return QColor(color.R, color.G, color.B, color.A); }

QColor RGBColor(uint32_t argb) { return QColor(GetRedValue(argb), GetGreenValue(argb), GetBlueValue(argb)); }

// Needs no mask: the unsigned shift fills with zeros, so 0xC0FF0000 gives 192, not a negative
// number.
int32_t GetAlphaValue(uint32_t argb) { return int32_t(argb >> 24); }
int32_t GetRedValue(uint32_t argb) { return int32_t((argb >> 16) & 255); }
int32_t GetGreenValue(uint32_t argb) { return int32_t((argb >> 8) & 255); }
int32_t GetBlueValue(uint32_t argb) { return int32_t(argb & 255); }

uint32_t ColorValue(const QString& text) { return uint32_t(core::HexDigitsValue(text)); }

QString ColorHelpString(uint32_t argb) {
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order red,
    // green, blue, alpha.
    return QStringLiteral("R:%1 G:%2 B:%3 A:%4")
        .arg(GetRedValue(argb))
        .arg(GetGreenValue(argb))
        .arg(GetBlueValue(argb))
        .arg(GetAlphaValue(argb));
}

}  // namespace Common
