// The face selector's request and answer: the picture space the source is shown in, the face box
// to start from (and, after OK, the one chosen), the key frame whose picture is shown and the
// face-cache entry whose detected faces are outlined. Callers fill Face::ChooseFaceZone, open the
// selector and read Zone back when Local::ChooseCancel is false.
#pragma once

#include "editor/face/FaceBase.h"
#include "editor/foundation/records/LocalRects.h"

#include <cstdint>

namespace Face {

struct FACEZONE {
    int32_t ViewWidth = 0;   // the picture space, in pixels: the source as its key frame turns it
    int32_t ViewHeight = 0;
    Local::RECTWH Zone;      // the face box in that space
    int64_t KFClass = 0;     // the engine key frame that draws the picture
    int32_t FDNo = 0;        // the face-cache entry (its FaceTotal and FaceRectList)
};

extern FACEZONE ChooseFaceZone;

// The picture space of a source whose turned size is (width, height) and whose key frame turns it by
// `rotate` degrees: the size itself for 0 and +-180, otherwise the bounding box of the turned
// rectangle, truncated.
void SelectorViewSize(int32_t width, int32_t height, int32_t rotate, int32_t& viewWidth, int32_t& viewHeight);

// Fills ChooseFaceZone for the face box of cache entry `fdNo` (`e`), shown by key frame `keyFrame`:
// its picture space and the box moved into source pixels.
void ChooseFaceOf(const FACEBASE& e, int32_t fdNo, int64_t keyFrame);
// The box the selector left in ChooseFaceZone, back in the entry's key-frame pixels.
Local::RECTWH ChosenFaceZone(const FACEBASE& e);
// The entry takes the box the selector left: the user's choice, no longer a guess; a box that moved
// drops the entry's fit. True when the box moved.
bool TakeChosenFace(FACEBASE& e);

}  // namespace Face
