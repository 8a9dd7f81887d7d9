// The face selector's request and answer: the picture space the source is shown in (the key frame's
// picture as it shows it, cropped and filtered, in key-frame pixels), the face box to start from (and,
// after OK, the one chosen), the key frame whose picture is shown and the face-cache entry whose
// detected faces are outlined. Callers fill Face::ChooseFaceZone, open the
// selector and read Zone back when Local::ChooseCancel is false.
#pragma once

#include "editor/face/FaceBase.h"
#include "editor/foundation/records/LocalRects.h"

#include <cstdint>

namespace Face {

struct FACEZONE {
    int32_t ViewWidth = 0;   // the picture space, in pixels: the key frame's picture
    int32_t ViewHeight = 0;
    Local::RECTWH Zone;      // the face box in that space
    int32_t Turn = 0;        // the box's turn about its centre, degrees clockwise on the screen
    int64_t KFClass = 0;     // the engine key frame that draws the picture
    int32_t FDNo = 0;        // the face-cache entry (its FaceTotal and FaceRectList)
    int32_t Face = 0;        // which of the entry's faces the box is (FACEBASE::ChosenFace)
};

extern FACEZONE ChooseFaceZone;

// Fills ChooseFaceZone for the face box of cache entry `fdNo` (`e`), shown by key frame `keyFrame`:
// the key frame's picture space and the box in it.
void ChooseFaceOf(const FACEBASE& e, int32_t fdNo, int64_t keyFrame);
// A detected face of the entry's list (source pixels) in its key-frame pixels.
Local::RECTWH InKeyFrame(const FACEBASE& e, const Local::RECTWH& sourceBox);
// The entry takes the box and turn the selector left: the user's choice, no longer a guess; a box that
// moved or turned drops the entry's fit. True when it did. The face of the entry's list its box stands
// for, taken again as detection found it, keeps the entry's box (which the fit may have set from the
// face's outline) and its fit.
bool TakeChosenFace(FACEBASE& e);

}  // namespace Face
