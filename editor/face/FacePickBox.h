// The face pick box without widgets: a square box with eight handles over a hand zone (the shown
// picture or frame), moved and resized with the mouse, and for the face selector the detected faces
// that a press takes as the box. Positions are canvas pixels. The host window draws, writes the box
// back into its model rectangle and sets the cursor the hit test names.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Face {

// A rectangle by its left, top, width and height.
Local::RECTWH Rect(int32_t x, int32_t y, int32_t w, int32_t h);

// What differs between the hosts of a pick box.
struct PickBoxRules {
    bool PickFaces = true;           // detected faces are hit-tested and taken by a press
    bool ContextClears = true;       // a contextual press sets PickMode 0 (else it is ignored)
    bool ClampMoveAlways = false;    // a moved box stays on the hand zone whatever AllowOutside says
    bool RefreshOnOtherDrag = true;  // a drag in mode 0 or over a face writes the box back
    bool ReleaseAnyMode = true;      // a release after any PickMode > 0 writes back (else 1..9 only)
    bool ContextGestureActs = true;  // drags after a contextual press act (else that gesture is inert)
};

// The face selector's rules.
constexpr PickBoxRules kSelectorRules{};
// The face extractor's: no faces to pick, a contextual press and its drags do nothing, a moved box
// always stays on the frame, and only a handle or move gesture is written back.
constexpr PickBoxRules kExtractorRules{false, false, true, false, false, false};

class FacePickBox {
public:
    // The cursor the hit test asks for when it finds nothing: the system's standard pointer.
    static constexpr int32_t kStandardCursor = -1;
    static constexpr int32_t kHandleTolerance = 8;

    explicit FacePickBox(PickBoxRules rules = kSelectorRules) : mRules(rules) {}

    // Model width -> canvas scale: the hand zone's width over the model width, kept as a single.
    static float Scale(int32_t handWidth, int32_t modelWidth);
    // A model rectangle as the box shows it, and the box as a model rectangle (both truncated).
    Local::RECTWH ToCanvas(const Local::RECTWH& model, float s) const;
    Local::RECTWH ToModel(float s) const;
    // Grows a box narrower or lower than `minimum` model pixels to trunc(minimum x s) canvas pixels,
    // to the right and downwards.
    void GrowToMinimum(float s, int32_t minimum);

    // The handle points from the box: corners and edge midpoints counter-clockwise from top-left.
    void InitBlockPickPoint();
    // The hit test: sets PickMode and returns the cursor to show.
    int32_t CheckInPickBox(int32_t x, int32_t y);
    // Press, drag and release. Drag and Release answer whether the host writes the box back and
    // redraws (the selector's RefreshCrop); after a Release that did, the host also calls
    // InitBlockPickPoint.
    void Press(int32_t x, int32_t y, bool contextual);
    bool Drag(int32_t x, int32_t y);
    bool Release(bool contextual);

    Local::RECTWH HandZone;
    Local::RECTWH EditZone;
    std::array<Local::POINTAPI, 8> BlockPickPoint{};
    int32_t PickMode = 0;
    int32_t DownX = 0, DownY = 0;
    int32_t mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    // Detected faces in canvas pixels; only shown and picked when FaceTotal > 1.
    std::vector<Local::RECTWH> FaceRect;
    int32_t FaceTotal = 0;
    // Which of FaceRect the box is: the face last taken by a press, kept until a handle or a move
    // drag changes the box (-1 then: a box of the user's own).
    int32_t PickedFace = -1;
    // A moved box may leave the hand zone (the crop setting that allows it).
    bool AllowOutside = false;

private:
    void DragHandle(int32_t x, int32_t y);
    void DragMove(int32_t x, int32_t y);

    PickBoxRules mRules;
    bool mContextGesture = false;  // the gesture under way began with a contextual press
};

}  // namespace Face
