// The layout state of the window skin that its layout expressions read: the layout area and its
// origin, the splitter offsets, the objects' computed rectangles and codes, the thumbnail size.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/ui/skin/SkinObjects.h"

#include <QString>

#include <array>
#include <cstdint>

namespace Skin {

struct LayoutFields {
    LayoutFields();

    int32_t Width = 0;   // W: width of the layout area
    int32_t Height = 0;  // H: height of the layout area
    Local::POINTAPI UI;  // origin of the layout area in the window picture
    Local::POINTAPI SEQW;                  // origin of the storyboard column
    std::array<int32_t, 3> SplitXYZ{};     // X, Y, Z
    std::array<OBJ_SET, kObjects> OBJ;     // by object number
    std::array<QString, kObjects> OBJSTR;  // object codes, filled by the constructor
    Local::POINTAPI mCurrentFrameShowSize; // FCW, FCH: the frame thumbnail's size
};

}  // namespace Skin
