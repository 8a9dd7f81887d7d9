// The face selector's hand-off record and its picture space.
#include "editor/face/FaceSelectZone.h"

#include "editor/bindings/DeclaresCurve.h"

#include <cmath>

namespace Face {

FACEZONE ChooseFaceZone;

void SelectorViewSize(int32_t width, int32_t height, int32_t rotate, int32_t& viewWidth, int32_t& viewHeight) {
    if (rotate == 0 || rotate == 180 || rotate == -180) {
        viewWidth = width;
        viewHeight = height;
        return;
    }
    float w = 0, h = 0;
    Declares::libCalcRotateSize(float(width), float(height), rotate, w, h);
    viewWidth = int32_t(std::trunc(w));
    viewHeight = int32_t(std::trunc(h));
}

void ChooseFaceOf(const FACEBASE& e, int32_t fdNo, int64_t keyFrame) {
    FACEZONE& z = ChooseFaceZone;
    SelectorViewSize(e.SourceSize.x, e.SourceSize.y, e.Rotate, z.ViewWidth, z.ViewHeight);
    z.FDNo = fdNo;
    z.Zone.x = e.FrameZone.x + e.FaceZone.x;
    z.Zone.y = e.FrameZone.y + e.FaceZone.y;
    z.Zone.w = e.FaceZone.w;
    z.Zone.h = e.FaceZone.h;
    z.KFClass = keyFrame;
}

Local::RECTWH ChosenFaceZone(const FACEBASE& e) {
    const Local::RECTWH& zone = ChooseFaceZone.Zone;
    Local::RECTWH r;
    r.x = zone.x - e.FrameZone.x;
    r.y = zone.y - e.FrameZone.y;
    r.w = zone.w;
    r.h = zone.h;
    return r;
}

bool TakeChosenFace(FACEBASE& e) {
    const Local::RECTWH was = e.FaceZone;
    e.FaceZone = ChosenFaceZone(e);
    e.Guessed = false;
    const bool moved = e.FaceZone.x != was.x || e.FaceZone.y != was.y || e.FaceZone.w != was.w || e.FaceZone.h != was.h;
    if (moved) e.Located = false;
    return moved;
}

}  // namespace Face
