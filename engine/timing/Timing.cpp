// The timing of the morph view, made in its default state.
#include "engine/timing/Timing.h"

Timing::Timing() {
    ResetCurves();
    ResetCameras();
}
