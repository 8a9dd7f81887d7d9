// The face selector's hand-off record and its picture space.
#include "editor/face/FaceSelectZone.h"

#include "editor/face/FaceFitRoad.h"

namespace Face {

FACEZONE ChooseFaceZone;

void ChooseFaceOf(const FACEBASE& e, int32_t fdNo, int64_t keyFrame) {
    FACEZONE& z = ChooseFaceZone;
    z.ViewWidth = e.FrameZone.w;
    z.ViewHeight = e.FrameZone.h;
    z.FDNo = fdNo;
    z.Zone = e.FaceZone;
    z.Turn = e.FaceTurn;
    z.Face = e.ChosenFace;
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
    const int32_t turnWas = e.FaceTurn;
    e.FaceZone = ChooseFaceZone.Zone;
    e.FaceTurn = ClampTurn(ChooseFaceZone.Turn);
    e.Guessed = false;
    e.ChosenFace = ChooseFaceZone.Face;
    const bool moved = e.FaceZone.x != was.x || e.FaceZone.y != was.y || e.FaceZone.w != was.w ||
                       e.FaceZone.h != was.h || e.FaceTurn != turnWas;
    if (moved) e.Located = false, e.Doubtful = false;
    return moved;
}

}  // namespace Face
