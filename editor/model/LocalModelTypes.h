// The enumerations of Local that the key frames, the sequences and the editor share: a dot's status,
// the selection transforms, the zoom modes of the views and the kinds of undoable edit.
#pragma once

#include <cstdint>

namespace Local {

// The status byte of a dot.
enum KEYPOINT_STATUS : uint8_t {
    Paired = 0,    // a real dot whose partner in the other key frame is real too
    Unpaired = 1,  // a real dot without a real partner
    Dummy = 2,     // a placeholder at the index of a real dot of the other key frame
};

// One gesture of the selection transform; the values are the engine transform's modes.
enum TRANSFORM_MODE : int32_t {
    TransformNone = 0,
    TransformScale = 1,
    TransformRotate = 2,
    TransformSkew = 3,
    TransformFlipHorizontal = 7,
    TransformFlipVertical = 8,
    TransformMove = 9,
};

// The zoom mode of an edit view or the preview; the editor's zoom gives the values their meaning.
using VIEWSCALE_MODE = int32_t;

// The most dots a key frame holds: the mesh's 2048 points less the four corners.
constexpr int32_t kMaxDots = 2044;

}  // namespace Local
