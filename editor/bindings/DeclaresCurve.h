// The curve, track-curve, transform and geometry wrappers of Declares: timing curves of the sequence
// and of the cameras, the sequence's track curve, the engine's one edit matrix, and turned points,
// turned sizes and the inside test of a four-cornered box.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CurvePack.h"
#include "editor/project/records/TrackCurvePack.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/records/LocalPoints.h"

#include <cstdint>
#include <vector>

namespace Declares {

// The engine holds at most this many points of a curve or a track; a longer record sends its first ones.
constexpr int32_t kMaxCurvePoints = 100;

// Timing curves: kind 0 master, 1 feature, 2 shape, 3 + k the speed curve of camera kind k. An absent
// record, or one without points, gives the engine's default of the kind (no thrown point then);
// thrownPoint is the 1-based number of a point to leave out, 0 none. A record whose Point exceeds its
// XY raises std::out_of_range before anything is sent.
void libCurveSetPoint(int32_t kind, const CurvePack* curve, int32_t thrownPoint);
void libCurveDraw(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t xRange, int32_t yRange, int32_t selected);
// An absent record raises std::invalid_argument.
void libCurveDrawThumb(EnginePicture& pic, int32_t width, int32_t height, const CurvePack* curve);

// The track curve, in track units (the default track runs from (0, 0) to (255, 0)).
void libTrackSetPoint(const TrackCurvePack* track);
void libTrackDraw(EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height, float viewLeft,
                  float viewTop, float viewWidth, float viewHeight, int32_t selected);
void libTrackDrawEditGrid(EnginePicture& pic, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t unit,
                          int32_t unused, int32_t width, int32_t height);
void libTrackDrawThumb(EnginePicture& pic, int32_t width, int32_t height, const TrackCurvePack* track);
bool libTrackCheck(float x, float y, float tolerance);
int32_t libTrackCatch(float x, float y);

// The edit matrix (a, b, c, d, tx, ty). TransformGet moves points 0 to count - 1 into result 0 to
// count - 1: too few points (or a negative count) raise std::out_of_range before the call, too short a
// result during the copy-back, the results before it written. The matrix arrays hold six values; a
// shorter one raises std::out_of_range (for GetMatrix after the call, the values before it written).
void libTransformReset();
void libTransformSet(int32_t kind, float x, float y, float centreX, float centreY, float boxAngle);
void libTransformGet(int32_t count, const std::vector<Local::FLOATPOINT>& points,
                     std::vector<Local::FLOATPOINT>& result);
void libTransformGetMatrix(std::vector<float>& matrix);
void libTransformSetMatrix(const std::vector<float>& matrix);

// (x, y) turned by the whole degrees about the centre, measured from the centre.
void libCalcRotatePoint(float centreX, float centreY, float& x, float& y, int32_t angle);
// The upright size that holds a width x height rectangle turned by the whole degrees.
void libCalcRotateSize(float width, float height, int32_t angle, float& turnedWidth, float& turnedHeight);
// Whether (x, y) lies inside the closed path p1, p2, p3, p4 (nonzero winding).
bool libCheckInEditBox(Local::FLOATPOINT p1, Local::FLOATPOINT p2, Local::FLOATPOINT p3, Local::FLOATPOINT p4,
                       float x, float y);

}  // namespace Declares
