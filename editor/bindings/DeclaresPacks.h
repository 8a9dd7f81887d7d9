// The project's camera track, timing curve and track curve records, holding the fields the camera,
// curve and track wrappers hand to the engine.
#pragma once

#include "editor/foundation/LocalCameraPoint.h"
#include "editor/foundation/LocalPoints.h"

#include <cstdint>
#include <memory>
#include <vector>

// A timing curve: points 0 to Point - 1 of XY, x rising, each value 0 to 255.
class CurvePack {
public:
    int32_t Point = 0;                  // points in use
    int32_t Style = 0;                  // 0 smooth, anything else straight lines between the points
    std::vector<Local::BYTEPOINT> XY;
};

// A track curve in track units: the default track runs from (0, 0) to (255, 0).
class TrackCurvePack {
public:
    int32_t Point = 0;
    int32_t Tension = 0;
    std::vector<Local::FLOATPOINT> XY;
};

// A camera track: keys 0 to Point - 1 of TSR, the path's tension and the speed curve.
class CameraPack {
public:
    int32_t Point = 0;
    int32_t Tension = 0;
    std::vector<Local::CAMERAPOINT> TSR;
    std::shared_ptr<CurvePack> Curve;   // absent: the engine's default speed curve
};
