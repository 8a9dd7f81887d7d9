// The fourteen fields of a caption record, colours as packed words.
#include "editor/model/CaptionFieldsOf.h"

Declares::CaptionFields CaptionFieldsOf(const CaptionPack& c) {
    Declares::CaptionFields f;
    f.Text = c.Text;
    f.Name = c.Name;
    f.TSize = c.TSize;
    f.TColor = uint32_t(c.TColor);
    f.BSize = c.BSize;
    f.XPos = c.XPos;
    f.YPos = c.YPos;
    f.BColor = uint32_t(c.BColor);
    f.Style = c.Style;
    f.Alignment = c.Alignment;
    f.SDAngle = c.SDAngle;
    f.SDColor = uint32_t(c.SDColor);
    f.SDDistance = c.SDDistance;
    f.SDSize = c.SDSize;
    return f;
}
