// The face selector's hand-off record and its picture space.
#include "editor/face/FaceSelectZone.h"

namespace Face {

FACEZONE ChooseFaceZone;

void ChooseFaceOf(const FACEBASE& e, int32_t fdNo, int64_t keyFrame) {
    FACEZONE& z = ChooseFaceZone;
    z.ViewWidth = e.FrameZone.w;
    z.ViewHeight = e.FrameZone.h;
    z.FDNo = fdNo;
    z.Zone = e.FaceZone;
    z.KFClass = keyFrame;
}

Local::RECTWH InKeyFrame(const FACEBASE& e, const Local::RECTWH& sourceBox) {
    Local::RECTWH r = sourceBox;
    r.x -= e.FrameZone.x;
    r.y -= e.FrameZone.y;
    return r;
}

bool TakeChosenFace(FACEBASE& e) {
    const Local::RECTWH was = e.FaceZone;
    e.FaceZone = ChooseFaceZone.Zone;
    e.Guessed = false;
    const bool moved = e.FaceZone.x != was.x || e.FaceZone.y != was.y || e.FaceZone.w != was.w || e.FaceZone.h != was.h;
    if (moved) e.Located = false;
    return moved;
}

}  // namespace Face
