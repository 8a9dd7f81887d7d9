// CurveEdit: the mouse editing of a timing curve's points on the curve window's edit box, without
// widgets: picking, adding, dragging within the neighbours, throwing a point out past a neighbour
// and deleting. The window hands it mapped canvas positions and applies the cursor and redraws
// that it asks for.
#pragma once

#include "editor/project/records/CurvePack.h"

#include <cstdint>

class CurveEdit {
public:
    static constexpr int32_t kMaxPoints = 99;   // a press on a fuller curve adds nothing
    static constexpr double kReach = 5;         // how near, in curve units, a point is picked

    // The cursor the canvas shows after picking (Resource.CURSORS numbers).
    enum Cursor : int32_t { kCursorCross = 27, kCursorMove = 28 };

    // The curve being edited; none makes every handler do nothing.
    CurvePack* Curve = nullptr;

    // 1: the pointer is over no point (a press adds one); 2: it is over point EditPT.
    int32_t MouseID = 1;
    int32_t EditPT = 0;       // the picked point, from 1; 0 none
    int32_t ThrowPT = 0;      // the point, from 1, that the release removes; 0 none
    bool DragStart = false;
    float DownX = 0, DownY = 0;
    int32_t CursorShown = kCursorCross;

    float ShowScale = 1;       // canvas pixels per curve unit
    int32_t ScaleHeight = 256; // the canvas's drawable height

    // Back to the idle state after the window loaded a curve.
    void Load();

    // Canvas pixels to curve units (y upwards).
    float MapX(int32_t x) const;
    float MapY(int32_t y) const;

    void PickObjectFromPoint(float x, float y);
    // Each answers true when the window must store and redraw the curve.
    bool MouseMove(int32_t x, int32_t y);
    // contextual: the secondary button (or a Control-click); command: Ctrl held.
    bool MouseDown(int32_t x, int32_t y, bool contextual, bool command);
    bool MouseDrag(int32_t x, int32_t y);
    bool MouseUp(int32_t x, int32_t y);
    bool DeletePoint();

    // Makes a damaged record safe to edit and to send: Point agrees with the points held, a curve
    // of fewer than two points becomes the type's default, and one of more than 99 keeps its first
    // 98 points and its last. A sound record is left as it is. True when something changed.
    static bool Repair(CurvePack& curve, int32_t curveType);

private:
    int32_t Count() const;
    bool AddPoint();
    // The picked point is a point of the list.
    bool PickValid() const;
};
