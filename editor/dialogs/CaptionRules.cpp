// The caption dialog's field rules.
#include "editor/dialogs/CaptionRules.h"

#include "editor/foundation/ShownNumbers.h"

#include <algorithm>
#include <cmath>

namespace CaptionRules {

// Supplies a caption's starting values and converts between its stored numbers and what the
// dialog's fields show. Typed text goes through ReadNumber, then SizeValue or ReadPosition limits
// the result before it is stored. The size box index selects the rows, the limit and the field
// alike, so SizeRows, SizeValue and SizeField must agree on its meaning. Nothing is kept between
// calls.
std::shared_ptr<CaptionPack> NewCaption() {
    auto c = std::make_shared<CaptionPack>();
    c->Name = QStringLiteral("Arial");
    c->TSize = 24;
    c->TColor = int32_t(0xFFFFFFFFu);
    c->BSize = 0;
    c->BColor = int32_t(0x80000000u);
    c->Style = 1;
    c->Alignment = 0;
    c->SDAngle = 135;
    c->SDColor = int32_t(0xC0000000u);
    c->SDDistance = 3;
    c->SDSize = 3;
    c->Text.clear();
    c->XPos = 0.0f;
    c->YPos = 0.7f;
    return c;
}

QStringList SizeRows(int index) {
    QStringList rows;
    switch (index) {
    case 0: {
        // Sixteen entries of two characters each, one-digit sizes padded with a blank that
        // trimmed() removes; a three-digit size would not fit this layout.
        const QString sizes = QStringLiteral(" 8 91011121416182022242628364872");
        for (int i = 0; i < 16; ++i) rows << sizes.mid(i * 2, 2).trimmed();
        break;
    }
    case 1:
        for (int i = 0; i <= 5; ++i) rows << QString::number(i);
        break;
    case 2:
        // Angles above 180 are listed as negative ones: k = 5 gives 225, shown as -135, so the
        // rows run 0, 45, 90, 135, 180, -135, -90, -45.
        for (int k = 0; k <= 7; ++k) rows << QString::number(k * 45 > 180 ? k * 45 - 360 : k * 45);
        break;
    case 3:
    case 4:
        for (int i = 0; i <= 9; ++i) rows << QString::number(i);
        break;
    default: break;
    }
    return rows;
}

double ReadNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    double value = 0, scale = 0.1;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // A second point falls through to the break, so "1.2.3" reads as 1.2.
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            if (point) {
                // Each digit after the point weighs a tenth of the one before: "2.75" adds 7 * 0.1
                // and then 5 * 0.01 to 2.
                value += digit * scale;
                scale /= 10;
            } else {
                value = value * 10 + digit;
            }
        } else {
            break;
        }
    }
    // Hundreds of digits could still overflow a double: such a number is no number.
    if (!std::isfinite(value)) return 0;
    return negative ? -value : value;
}

float ReadPosition(const QString& text) {
    const double v = ReadNumber(Common::TypedNumber(text));
    // Tested while still a double, because a value beyond float's range must not reach the
    // conversion.
    return std::fabs(v) > 1e30 ? 0.0f : float(v);
}

int32_t SizeValue(int index, const QString& text) {
    // Cut toward zero, held to the 32-bit range first.
    const double number = std::trunc(std::clamp(ReadNumber(text), -2147483648.0, 2147483647.0));
    // The conversion is defined only for values that fit, which the clamp above ensures.
    const auto v = int32_t(number);
    switch (index) {
    case 0: return std::clamp(v, 1, CaptionPack::kMostTextSize);
    case 1: return std::clamp(v, 0, CaptionPack::kMostBorderSize);
    // The remainder keeps the sign: -405 becomes -45, and 360 becomes 0.
    case 2: return v % 360;
    case 3: return std::clamp(v, 0, CaptionPack::kMostShadowDistance);
    case 4: return std::clamp(v, 0, CaptionPack::kMostShadowSize);
    default: return v;
    }
}

int32_t& SizeField(CaptionPack& caption, int index) {
    switch (index) {
    case 0: return caption.TSize;
    case 1: return caption.BSize;
    case 2: return caption.SDAngle;
    case 3: return caption.SDDistance;
    // Index 4 and any index outside the boxes both end here.
    default: return caption.SDSize;
    }
}

// The cast only lets both overloads share one switch; the caption is read and never written.
int32_t SizeField(const CaptionPack& caption, int index) { return SizeField(const_cast<CaptionPack&>(caption), index); }

QString PositionText(float value) {
    // In the user's locale; a negative zero shows as zero.
    return Common::ShownNumber(std::fabs(double(value)) < 0.0005 ? 0.0 : double(value), 3);
}

// Seven significant digits hide the noise of widening: 0.1f is about 0.10000000149 as a double and
// shows as 0.1.
QString TypedPositionText(float value) { return Common::ShownLocale().toString(double(value), 'g', 7); }

int32_t StyleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strikeout ? 8 : 0);
}

bool StyleBoxTicked(int32_t style, int index) { return (style & (1 << index)) != 0; }

int AlignmentOption(int32_t alignment) {
    // The low part is the option and the 4 is the vertical flag: 6 gives option 2, while 3 and
    // negative remainders give -1.
    const int low = int(alignment % 4);
    return low >= 0 && low <= 2 ? low : -1;
}

bool VerticalTicked(int32_t alignment) { return alignment / 4 != 0; }

int32_t AlignmentOf(int option, bool vertical) { return option + (vertical ? 4 : 0); }

}  // namespace CaptionRules
