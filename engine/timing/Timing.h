// The timing of the morph view: the 18 timing curves, the track curve and the 15 camera tracks,
// their tables, the lookups every frame makes, and the editors' drawing and hit tests. Curve numbers
// 0 to 17 and camera kinds 0 to 14; counts above 100, indexes out of range and points that are not
// finite are refused (false, 0 or nothing drawn) and change nothing. Positions outside 0..1 (0..255
// for curves) are clamped. The drawing marks every frame of the frame-view strip (stripFrames of them).
#pragma once

#include "engine/Blendivore.h"
#include "engine/timing/Camera.h"
#include "engine/timing/Curve.h"
#include "engine/timing/Track.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>

class Timing {
public:
    // Every curve, the track and every camera in their default state.
    Timing();

    bool SetCurvePoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip);
    static int32_t Paraboic_V2(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x);
    // The curve's value (0 to 1) at a position from 0 to 255; 0 for a curve number out of range.
    float CalcCurveFramePos(int32_t curve, float position) const;
    void DrawCurve(int32_t curve, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t xRange, int32_t yRange, int32_t selected, int32_t stripFrames) const;
    static void DrawCurveThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count,
                               const BYTEPOINT* points, int32_t linear);
    bool SetTrackPoint(int32_t count, const FPOINT* points, int32_t tension);
    void DrawTrack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
                   float originY, float xRange, float yRange, int32_t selected, int32_t stripFrames) const;
    static void DrawTrackThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count,
                               const FPOINT* points, int32_t tension);
    bool TrackLineCheck(float x, float y, float tolerance) const;
    int32_t TrackPointCatch(float x, float y) const;
    bool SetCameraTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension);
    // The camera of a kind at a position 0 to 1, through its speed curve unless raw; false (outputs
    // untouched) for a kind out of range.
    bool CalcCameraPos(int32_t kind, float position, float& offsetX, float& offsetY, float& scaleX, float& scaleY,
                       float& rotation, bool raw) const;
    void DrawCameraTrack(int32_t kind, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                         float originX, float originY, float xRange, float yRange, int32_t selected,
                         int32_t stripFrames) const;
    int32_t CameraTrackLineCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY,
                                 float xRange, float yRange, float x, float y, float tolerance) const;
    int32_t CameraTrackPointCatch(int32_t kind, float x, float y) const;
    float CameraTrackPercentCatch(int32_t kind, int32_t index) const;
    bool CameraTrackPercentLocate(int32_t kind, float position, float& x, float& y) const;
    // Every curve, the track and every camera in their default state (what fewer than two points give).
    void ResetCurves();
    void ResetCameras();

    CURVEDATA mCurve[kCurveCount];
    TRACKDATA mTrack;
    CAMERADATA mCamera[kCameraKinds];
    uint8_t mCameraSegment[kCameraKinds][256] = {};
    float mCameraKeyPos[kCameraKinds][kCurveMaxPoints] = {};
};
