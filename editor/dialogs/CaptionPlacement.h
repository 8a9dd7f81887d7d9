// The caption preview's geometry, free of widgets: where the preview canvas lies in its frame box and
// at what scale, the anchor and room that the caption is drawn with, and a move in preview pixels
// turned into the caption's fractional position.
#pragma once

#include <QRect>

#include <cstdint>

namespace CaptionPlacement {

struct Preview {
    QRect rect;              // the preview canvas in window coordinates
    float viewScale = 1.0f;  // preview pixels per frame pixel
};

// The frame fitted into the box's usable area (never enlarged) and centred in it; the box's usable
// area starts at (boxLeft + origin, boxTop + origin).
Preview Fit(int32_t frameWidth, int32_t frameHeight, int32_t boxLeft, int32_t boxTop, int32_t origin,
            int32_t usableWidth, int32_t usableHeight);

// The anchor (x, y) and the room (w, h) in frame pixels of a caption at (xPos, yPos): the room reaches
// to the frame's right and bottom edges, cut to the frame's size.
struct Room {
    float x = 0, y = 0, w = 0, h = 0;
};
Room RoomOf(float xPos, float yPos, int32_t frameWidth, int32_t frameHeight);

// A position moved by `step` preview pixels on a preview `extent` pixels wide (or high); unlimited.
float Moved(float position, int32_t step, int32_t extent);

// The arrow key's step in preview pixels: 28 left, 29 right, 30 up, 31 down; ten times with Ctrl.
// False for any other key.
bool ArrowStep(int32_t code, bool ctrl, int32_t& dx, int32_t& dy);

}  // namespace CaptionPlacement
