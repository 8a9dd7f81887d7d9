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

namespace {

bool Same(const Local::RECTWH& a, const Local::RECTWH& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The selector left the box of the face of the list the entry's box stands for, as detection found it:
// a press on that face took it again.
bool SameListedFace(const FACEBASE& e, const FACEZONE& z) {
    return z.Face >= 0 && z.Face == e.ChosenFace && size_t(z.Face) < e.FaceRectList.size() &&
           ClampTurn(z.Turn) == e.FaceTurn && Same(z.Zone, InKeyFrame(e, e.FaceRectList[size_t(z.Face)]));
}

}  // namespace

bool TakeChosenFace(FACEBASE& e) {
    // The fit may have put the entry's box where the face's outline shows it, off the detected one; the
    // same face taken again keeps that box and the points on it.
    if (SameListedFace(e, ChooseFaceZone)) {
        e.Guessed = false;
        return false;
    }
    const Local::RECTWH was = e.FaceZone;
    const int32_t turnWas = e.FaceTurn;
    e.FaceZone = ChooseFaceZone.Zone;
    e.FaceTurn = ClampTurn(ChooseFaceZone.Turn);
    e.Guessed = false;
    e.ChosenFace = ChooseFaceZone.Face;
    const bool moved = !Same(e.FaceZone, was) || e.FaceTurn != turnWas;
    if (moved) e.Located = false, e.Doubtful = false;
    return moved;
}

}  // namespace Face
