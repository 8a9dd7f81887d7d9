// The camera track wrappers of Declares: the engine's 15 camera tracks (kind 0 the sequence's own
// camera, 1 to 6 the movie's overlay slots, 7 to 14 the sequence's), their boxes, paths and hit tests in
// the camera track editor, and the angle of a vector.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CurvePack.h"
#include "editor/project/records/TrackCurvePack.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/foundation/records/LocalPoints.h"

#include <cstdint>
#include <vector>

namespace Declares {

// The engine holds at most this many keys of a track; a longer track sends its first ones.
constexpr int32_t kMaxCameraKeys = 100;

// Sends the keys, then the speed curve (curve kind + 3). An absent track, or one of no keys, gives the
// engine's default track; an absent track also the default speed curve. A Point beyond TSR raises
// std::out_of_range before anything is sent.
void libCameraSetTrack(int32_t kind, const CameraPack* track);

// Corner arrays: elements 0 to 3 take the box's four corners (the frame's top left, top right, bottom
// right and bottom left as the camera moves them); others keep their values. Fewer than four raise
// std::out_of_range during the copy-back, the corners before it written.
void libCameraGetPos(int32_t kind, int32_t frameWidth, int32_t frameHeight, float position,
                     std::vector<Local::FLOATPOINT>& corners, bool raw);
void libCameraDrawPreviewBox(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, float position,
                             int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                             uint32_t colour, std::vector<Local::FLOATPOINT>& corners);
// libCameraDrawPreviewBox for each of `count` frames evenly along the sequence (frame i at i / (count - 1)),
// in one call; the corners are the last box's.
void libCameraDrawPreviewBoxes(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t count,
                               int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                               uint32_t colour, std::vector<Local::FLOATPOINT>& corners);
// The box of keys[index]; an index outside the keys raises std::out_of_range before the call.
void libCameraDrawEditBox(EnginePicture& pic, int32_t x, int32_t y, const std::vector<Local::CAMERAPOINT>& keys,
                          int32_t index, int32_t frameLeft, int32_t frameTop, int32_t frameWidth,
                          int32_t frameHeight, uint32_t colour, std::vector<Local::FLOATPOINT>& corners);
// 1 + the first key from first to last whose box holds (x, y), 0 for none. When first <= last, both must
// index the keys, else std::out_of_range before the call; first > last tests nothing.
int32_t libCameraCheckInEditBox(int32_t first, int32_t last, const std::vector<Local::CAMERAPOINT>& keys,
                                int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                                float x, float y);
void libCameraDrawEditGrid(EnginePicture& pic, int32_t x, int32_t y, int32_t originX, int32_t originY,
                           int32_t frameWidth, int32_t frameHeight, int32_t areaWidth, int32_t areaHeight,
                           int32_t centred);

// Paths are drawn through a view in edit-view units (the frame spans 0 to 1, a key shows at its offset
// + 0.5): a point (u, v) lands at (x + width / viewWidth * (u - viewLeft), y + height / viewHeight *
// (v - viewTop)). mark >= 1 shows the keys with that 1-based key filled; mark <= 0 shows the frame marks
// with frame -mark in red.
void libCameraTrackDraw(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                        float viewLeft, float viewTop, float viewWidth, float viewHeight, int32_t mark);
// (x, y) relative to the drawing's (x, y), tolerance in pixels: the 1-based key hit, -1 on the path, 0 none.
int32_t libCameraTrackCheck(int32_t kind, int32_t width, int32_t height, float viewLeft, float viewTop,
                            float viewWidth, float viewHeight, float x, float y, float tolerance);
// (x, y) in edit-view units (see CameraViewUnits): the key after which a new key there belongs, 0 for a
// track of two keys.
int32_t libCameraTrackCatch(int32_t kind, float x, float y);
float libCameraPercentCatch(int32_t kind, int32_t index);
// The path point at the position (0 to 1) in edit-view units.
void libCameraPercentLocate(int32_t kind, float position, float& x, float& y);
// The direction of (x, y) in degrees, -180 to 180: 0 along +x, 90 along +y; 0 for (0, 0).
float libCameraCalcRotate(float x, float y);

// A canvas pixel (px, py) of a path drawn at (x, y, width, height) through the view, in edit-view units:
// the inverse of the drawing's mapping. A side of no pixels maps everything to the view's left or top.
Local::FLOATPOINT CameraViewUnits(float px, float py, int32_t x, int32_t y, int32_t width, int32_t height,
                                  float viewLeft, float viewTop, float viewWidth, float viewHeight);

}  // namespace Declares
