// The fourteen fields of a caption record, colours as packed words.
#include "editor/model/CaptionFieldsOf.h"

#include <algorithm>

// Copies a caption record into the engine's form and leaves the record untouched: text, position,
// style, alignment and angle pass unchanged, while text size, border size, shadow distance and
// shadow size are each cut to their maximum.
Declares::CaptionFields CaptionFieldsOf(const CaptionPack& c) {
    Declares::CaptionFields f;
    f.Text = c.Text;
    f.Name = c.Name;
    f.TSize = std::min(c.TSize, CaptionPack::kMostTextSize);
    f.TColor = uint32_t(c.TColor);
    f.BSize = std::min(c.BSize, CaptionPack::kMostBorderSize);
    f.XPos = c.XPos;
    f.YPos = c.YPos;
    f.BColor = uint32_t(c.BColor);
    f.Style = c.Style;
    f.Alignment = c.Alignment;
    f.SDAngle = c.SDAngle;
    f.SDColor = uint32_t(c.SDColor);
    f.SDDistance = std::min(c.SDDistance, CaptionPack::kMostShadowDistance);
    f.SDSize = std::min(c.SDSize, CaptionPack::kMostShadowSize);
    return f;
}
