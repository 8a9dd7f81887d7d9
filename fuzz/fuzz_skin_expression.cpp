// Fuzzes the layout expression reader: any text evaluates, to the same value twice, over a layout
// state at the edges of the Int32 range.
#include "editor/ui/skin/SkinExpression.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Skin::LayoutFields fields;
    fields.Width = 2147483647;
    fields.Height = -2147483647 - 1;
    fields.UI = {2147483647, 164};
    fields.SplitXYZ = {-2147483647 - 1, 5, 2147483647};
    fields.OBJ[Skin::OBJ_ES].Left = -2147483647 - 1;
    fields.OBJ[Skin::OBJ_PV].Width = 2147483647;
    fields.mCurrentFrameShowSize = {512, 512};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (Skin::GetExpValue(text, fields) != Skin::GetExpValue(text, fields)) std::abort();
    return 0;
}
