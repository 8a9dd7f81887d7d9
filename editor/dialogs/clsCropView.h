// clsCropView: the crop dialog's geometry without widgets: the shown (turned) picture on the preview
// canvas, the crop zone's eight handles, hit tests, handle drags, zone moves, panning, arrow steps,
// aspect presets and their refit, and the zone carried through flips and turns. Picture coordinates
// are pixels of the turned picture (origin top left, extent ShowSize); canvas coordinates are pixels
// of the preview canvas. The zone edited is the crop handed at construction (Local::EditCrop).
#pragma once

#include "editor/foundation/records/LocalCropParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"

#include <array>
#include <cstdint>

class clsCropView {
public:
    static constexpr float kZoomStep = 0.25f, kMinScale = 0.25f, kMaxScale = 4.0f;
    static constexpr float kPickReach = 8.0f;  // half the side of a handle's pick box, canvas pixels

    explicit clsCropView(Local::CROP_PARAM& crop) : Crop(crop) {}

    // The turned picture's size: the source itself for 0, 180 and -180 degrees, else the bounding box
    // of the source turned by `rotate` (the engine's CalcRotateSize).
    static Local::FLOATPOINT ShownSizeOf(Local::POINTAPI source, int32_t rotate);

    // Brings a stored crop into what the dialog can show: the rotation into -180..180 (whole turns
    // taken off), the flips to the bits 1 and 2, a preset outside 0..7, or 7 without a movie width,
    // to the free one, and a zone with a value that is not finite to the whole shown picture (for
    // SourceSize). True when anything changed.
    bool Normalise(bool movieHasWidth);

    // ---- The view.
    // Fits the shown picture into fitWidth x fitHeight (scale 1 when it fits, never larger; an area
    // without room counts as one pixel) and centres it on a canvas of canvasWidth x canvasHeight.
    void Fit(float fitWidth, float fitHeight, int32_t canvasWidth, int32_t canvasHeight);
    // One zoom step (direction 0 in, other out) of 0.25 within 0.25..4, keeping the picture point
    // under the canvas centre in place.
    void Zoom(int32_t direction, int32_t canvasWidth, int32_t canvasHeight);
    // The view moved by (dx, dy) canvas pixels.
    void MoveView(float dx, float dy);
    float ShownWidth() const { return ShowSize.x * ViewScale; }
    float ShownHeight() const { return ShowSize.y * ViewScale; }

    // ---- Handles and hit tests.
    void InitBlockPickPoint();
    // The frame's outline: handle 0 truncated, and the distances to handle 4 truncated.
    struct Box {
        int32_t x, y, w, h;
    };
    Box PickBox() const;
    // PickMode for the canvas point: 1 to 8 a handle (lowest index first), 9 inside the zone (its
    // frame included), 10 outside while the zone may leave the picture, else 0.
    int32_t CheckInPickBox(float x, float y, bool allowOutside);

    // ---- Aspect presets. Sets AspectRatio for presets 1 to 7 (inverted in portrait; preset 7 from the
    // movie's size, left as it was when that size gives no ratio); the free preset leaves it. True
    // when the orientation buttons are enabled (any fixed preset).
    bool GetAspectRatio(int32_t movieWidth, int32_t movieHeight);
    // The zone refitted to AspectRatio around its centre (enlarged, or shrunk when the enlarged zone
    // would leave the picture and it may not). True when the zone changed.
    bool Refit(bool allowOutside);

    // ---- Mouse and keys. Each returns true when the zone changed.
    // A press at the canvas point: remembered; on a handle or inside the zone the working rectangle
    // is loaded from the zone.
    void Press(float x, float y);
    bool DragHandle(float x, float y, bool allowOutside);
    bool MoveZone(float x, float y, bool allowOutside);
    // Pans the view to follow the mouse; the zone stays.
    void Pan(float x, float y);
    // Moves the zone by (dx, dy) picture pixels, held inside the picture unless it may leave it.
    void Step(float dx, float dy, bool allowOutside);

    // ---- Flips and turns; both keep the view's scale and its centre on the canvas.
    // Mirrors the zone for the box that changed (0 horizontal, 1 vertical) and sets Flip from both.
    void Flip(int32_t which, bool horizontal, bool vertical);
    // Turns the picture to `rotate` degrees (0 none): ShowSize follows, the zone keeps its size and
    // its centre stays on the same point of the picture.
    void Turn(int32_t rotate);

    Local::CROP_PARAM& Crop;
    float AspectRatio = 0;
    std::array<Local::FLOATPOINT, 8> BlockPickPoint{};
    float DownX = 0, DownY = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    int32_t PickMode = 0;
    Local::FLOATPOINT ShowSize;
    Local::POINTAPI SourceSize;
    Local::EDITRECT ViewPos;
    float ViewScale = 0;

private:
    // Picture coordinates of a canvas point.
    float PictureX(float x) const { return float((double(x) - ViewPos.x1) / ViewScale); }
    float PictureY(float y) const { return float((double(y) - ViewPos.y1) / ViewScale); }
    void ClampZoneInside(float w, float h);
    void KeepViewCentre(float centreX, float centreY);
};
