// CurvePointEdit: the mouse editing of a curve's list of points that the timing curve and the track
// curve share, without widgets: the pick of the point within reach, the press that adds a point,
// deletes the picked one or begins a drag, the removal of a middle point and the repair of a
// damaged list. Each kind of curve says how canvas pixels map to its units, what the pointer over
// no point means, where an added point goes, and how a drag moves and a release ends.
#pragma once

#include <cstdint>
#include <functional>

template <typename Pack>
class CurvePointEdit {
public:
    static constexpr int32_t kMaxPoints = 99;   // a press on a fuller curve adds nothing
    static constexpr double kReach = 5;         // how near, in curve units, a point is picked

    // The cursors the canvas shows (Resource.CURSORS numbers); kCursorHidden hides the pointer.
    static constexpr int32_t kCursorHidden = -1, kCursorCross = 27, kCursorMove = 28;

    // The curve being edited; none makes every handler do nothing.
    Pack* Curve = nullptr;

    // 1: a press adds a point; 2: the pointer is over point EditPT (a kind may give 2 with EditPT 0
    // a meaning of its own).
    int32_t MouseID = 1;
    int32_t EditPT = 0;   // the picked point, from 1; 0 none
    bool DragStart = false;
    float DownX = 0, DownY = 0;
    int32_t CursorShown = kCursorCross;

    virtual ~CurvePointEdit() = default;

    // Back to the pointer's idle state: over no point, nothing dragged.
    void Idle();

    // Canvas pixels to curve units.
    virtual float MapX(int32_t x) const = 0;
    virtual float MapY(int32_t y) const = 0;
    virtual void PickObjectFromPoint(float x, float y) = 0;

    // Each answers true when the window must store and redraw the curve.
    bool MouseMove(int32_t x, int32_t y);
    // contextual: the secondary button (or a Control-click); command: Ctrl held.
    bool MouseDown(int32_t x, int32_t y, bool contextual, bool command);
    // Removes the picked point when it is a middle one.
    virtual bool DeletePoint();

    // Makes a damaged list safe to edit and to send: Point agrees with the points held, a list of
    // fewer than two points is reset, and one of more than 99 keeps its first 98 points and its
    // last. True when something changed.
    static bool RepairPoints(Pack& pack, const std::function<void(Pack&)>& reset);

protected:
    int32_t Count() const;
    // Picks the first point within reach of (x, y); false, with nothing changed, when none is.
    bool PickPoint(float x, float y);
    // Removes point `index` (from 1) when it is neither end; false otherwise.
    bool RemoveMiddlePoint(int32_t index);
    // A press over no point, at DownX, DownY.
    virtual bool AddPoint() = 0;
    // A press that neither adds nor deletes begins the drag.
    virtual void StartDrag();
};
