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

}  // namespace Face
