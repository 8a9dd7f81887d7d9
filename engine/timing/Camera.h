// Camera tracks: 15 tracks of up to 100 keys (offset, scale, rotation), one per camera kind (0 the
// sequence's own camera, 1 to 14 the overlay layers'), smoothed into 256 entries at equal path length.
#pragma once

#include "engine/timing/Curve.h"

#include <cstdint>

constexpr int32_t kCameraKinds = 15;

struct CAMERADATA {
    int32_t mCount = 0;                        // keys in use
    int32_t mTension = 0;                      // the spline uses 0.1 x mTension
    CAMERAPOINT mPoint[kCurveMaxPoints] = {};  // in time order
    CAMERAPOINT mTable[256] = {};              // five values at equal path lengths; aspect unused
};

// Each point (px, py) becomes move + (px sx cos a - py sy sin a, px sx sin a + py sy cos a).
void ScaleRotateTranslatePoints(FPOINT* points, int32_t count, float scaleX, float scaleY, float angle, float moveX,
                                float moveY);

// The corners of a w x h frame as a camera with these values shows it: (0, 0), (w, 0), (w, h), (0, h)
// scaled and turned about the frame's centre and moved by the offset times the frame size.
void CameraFrameBox(float width, float height, float offsetX, float offsetY, float scaleX, float scaleY,
                    float rotation, FPOINT corners[4]);
