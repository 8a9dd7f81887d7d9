// The camera window's rules without widgets: the frame's place on the edit canvas and its zoom, the
// gestures on a key's box (move, scale by a corner, turn), the aspect lock's ratio, the numbers the
// fields show and read, and the key bar's and the position slider's scales.
#pragma once

#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/project/records/CameraPack.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace CameraEdit {

// The frame rectangle on the canvas, pixels from its inner origin.
struct FrameRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FrameRect&) const = default;
};

// The frame's size at zoom 1 for a movie of mw x mh: twice the movie fitted into the canvas's full
// size (never enlarged), halved.
void ViewSize(int32_t mw, int32_t mh, int32_t canvasWidth, int32_t canvasHeight, int32_t& vw, int32_t& vh);
// The frame at the zoom, centred in the canvas's inner size.
FrameRect CentredFrame(int32_t vw, int32_t vh, float scale, int32_t innerWidth, int32_t innerHeight);
// One zoom step about the canvas centre: direction 0 in (+0.2), any other out (-0.2), held to 0.2 .. 2.0.
// The frame point under the centre stays there.
void ZoomStep(int32_t direction, int32_t vw, int32_t vh, int32_t innerWidth, int32_t innerHeight, float& scale,
              FrameRect& frame);

// An angle folded into 0 up to but not including 360, its fraction kept.
float PureRotateAngle(float angle);
// The cursor (Resource.CURSORS) of scale handle 1, 2 or 3 for a key turned by `rotate` degrees.
int32_t ScaleHandleCursor(int32_t handle, float rotate);

// What a drag-starting press recorded.
struct PressValues {
    int32_t DownX = 0, DownY = 0;
    float DownSx = 0, DownSy = 0, DownTx = 0, DownTy = 0;
    float OrigiX = 0, OrigiY = 0;
};

// The box centre follows the pointer by (dx, dy) canvas pixels.
void MoveKey(Local::CAMERAPOINT& key, int32_t dx, int32_t dy, const FrameRect& frame);
// The grabbed corner goes to (x, y) while the anchor stays. `lock` keeps the ratio of the scales.
// An axis whose press lay level with the anchor has no ratio: it keeps its values.
void ScaleKey(Local::CAMERAPOINT& key, int32_t x, int32_t y, const PressValues& press, bool lock,
              const FrameRect& frame);
// The box's top edge turns toward (x, y), measured from its top-left corner (cx0, cy0).
void RotateKey(Local::CAMERAPOINT& key, int32_t x, int32_t y, float cx0, float cy0);
// One arrow-key step of (dx, dy) canvas pixels.
void NudgeKey(Local::CAMERAPOINT& key, int32_t dx, int32_t dy, const FrameRect& frame);

// The width-to-height ratio of an aspect row: 1 and 2 the key frames' crop sizes when they are
// there (a size of no pixels does not count), otherwise the movie's.
float AspectRatio(int32_t row, int32_t movieWidth, int32_t movieHeight, bool hasFrame1, int32_t w1, int32_t h1,
                  bool hasFrame2, int32_t w2, int32_t h2);
// ScaleX made to give the box the ratio k on the movie; the sign of ScaleX stays.
void ApplyAspect(Local::CAMERAPOINT& key, float k, int32_t movieWidth, int32_t movieHeight);
// The other scale field under the lock while scale field `field` (2 or 3) reads `typed`; `sign` is
// the sign of the typed member's stored value.
float CoupledScale(int32_t field, float typed, int32_t sign, float k, int32_t movieWidth, int32_t movieHeight);

// A key value as the fields show it: three decimals.
QString FieldText(float value);
// The leading number of a field's text as a Single, 0 when there is none.
float FieldNumber(const QString& text);
// The tension slider's value (1 .. 21) for a typed tension text.
int32_t TensionSliderValue(const QString& text);

// The slider value (1 .. maximum) of a position 0 .. 1.
int32_t SliderForPosition(int32_t maximum, float position);
// The slider's position of value v on 1 .. maximum.
float PositionOfSlider(int32_t value, int32_t maximum);
// The index of the key nearest to t; the lower on a tie.
int32_t NearestKey(float t, const std::vector<float>& positions);
// The key bar: a marker's left edge, the 1-based marker under x (0 none), and the position a press
// at x stands for.
int32_t MarkerLeft(int32_t barWidth, int32_t markerWidth, float position);
int32_t MarkerAt(int32_t x, int32_t barWidth, int32_t markerWidth, const std::vector<float>& positions);
float BarPosition(int32_t x, int32_t barWidth, int32_t markerWidth);

// A new key after index `after` at the offset, scales 1 and no turn; the slot's Aspect stays as the
// displaced key left it (0 at the end). The camera must hold Point keys.
void InsertKeyAfter(CameraPack& camera, int32_t after, float offsetX, float offsetY);
// Removes key `nowPos` (1-based) unless it is the first or the last; true when removed.
bool DeleteKey(CameraPack& camera, int32_t nowPos);

}  // namespace CameraEdit
