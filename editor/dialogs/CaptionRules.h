// The caption dialog's rules, free of widgets: the values of a new caption, the rows of the five
// size boxes, how a typed number is read and limited, how a position is shown, and the style and
// alignment bits as the check boxes and options show and build them.
#pragma once

#include "editor/project/records/CaptionPack.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace CaptionRules {

// The size boxes by index: 0 text size, 1 border width, 2 shadow angle, 3 shadow distance, 4 shadow size.
constexpr int kSizeBoxes = 5;

// A caption as the dialog starts one for a target without a caption: "Arial" 24, opaque white, bold,
// near, shadow 135 degrees in black of alpha 192, at (0, 0.7), no text.
std::shared_ptr<CaptionPack> NewCaption();

// The rows of size box `index`, in order.
QStringList SizeRows(int index);

// The number at the start of the text: blanks, an optional sign, digits and at most one point; no
// exponent, no infinity, no NaN. 0 when the text starts with none of that.
double ReadNumber(const QString& text);
// A typed position: the number read as above in single precision; one so large that a frame's
// pixels could not hold it (beyond 1e30) is no number, so no position ever becomes infinite.
float ReadPosition(const QString& text);
// The value a size box stores for its text: the number cut toward zero, then limited by the box's
// rule (text size 1..1000, border 0..100, angle the remainder by 360 with the entry's sign, distance
// 0..100, shadow size 0..32).
int32_t SizeValue(int index, const QString& text);
// The field of the caption that size box `index` edits.
int32_t& SizeField(CaptionPack& caption, int index);
int32_t SizeField(const CaptionPack& caption, int index);

// A position as its field shows it: three decimals, a minus sign only for a negative value.
QString PositionText(float value);
// A typed position as the field shows it once read: the shortest plain form of the single value.
QString TypedPositionText(float value);

// Style from the four style boxes: 1 bold, 2 italic, 4 underline, 8 strikeout; nothing else kept.
int32_t StyleOf(bool bold, bool italic, bool underline, bool strikeout);
// Whether style box `index` (0..3) is ticked for the style.
bool StyleBoxTicked(int32_t style, int index);
// The alignment option (0 near, 1 centre, 2 far) shown for the value; -1 for low bits 3, which have no
// option.
int AlignmentOption(int32_t alignment);
// Whether the Vertical box is ticked: the value divided by 4 (whole-number division) is not 0.
bool VerticalTicked(int32_t alignment);
// The value of option `option` with the Vertical box as shown.
int32_t AlignmentOf(int option, bool vertical);

}  // namespace CaptionRules
