// TrackCurveEdit: the track-curve window's view and mouse editing without widgets: the view of the
// track plane (scale, shown area, where the straight path lies in pixels), zoom about the view's
// centre, mirror and flip, and on the shared point editing the pick of the line, adding a point on
// the nearest stretch, free point drags and panning. The engine's tests of the line are handed in,
// so the rules run on the engine in the window and on stand-ins in tests.
#pragma once

#include "editor/effects/CurvePointEdit.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/project/records/TrackCurvePack.h"

#include <cstdint>
#include <functional>

// A point's reach is in track units, whatever the zoom. MouseID 1: the pointer is near the line (a
// press adds a point); 2: over point EditPT, or over empty ground with EditPT 0 (a press pans).
class TrackCurveEdit : public CurvePointEdit<TrackCurvePack> {
public:
    static constexpr float kMinScale = 0.25f, kMaxScale = 2.0f, kScaleStep = 0.25f;

    // The pointer over empty ground and while it pans (Resource.CURSORS numbers); it is hidden
    // during a point drag.
    static constexpr int32_t kCursorHand = 4, kCursorHandDrag = 5;

    // The engine's tests on the track it holds: whether (x, y) lies within the tolerance of the
    // line, and the index of the point that begins the stretch nearest to (x, y).
    std::function<bool(float x, float y, float tolerance)> Check;
    std::function<int32_t(float x, float y)> Catch;

    int32_t pw = 506, ph = 256;     // the canvas's drawable size
    float mScale = 1;               // pixels per track unit
    Local::EDITRECT mViewPos;       // the shown part of the plane: left, top, right, bottom
    Local::RECTWH mMoviePos;        // the axes' crossing in pixels and the pixel lengths of 255 and 1 units

    // Back to the idle state and scale 1.0 after the window loaded a track, and the view centred.
    void Load();
    // The straight path centred in the canvas at the current scale.
    void InitView();
    // kind 0 one step in, any other one step out, about the centre of the view.
    void DoZoom(int32_t kind);
    // kind 0 mirrors x about 127.5, 1 flips y; false (nothing done) on a track of two points or fewer.
    bool DoFlip(int32_t kind);

    float MapX(int32_t x) const override;
    float MapY(int32_t y) const override;

    void PickObjectFromPoint(float x, float y) override;
    // Each answers true when the window must store and redraw the track.
    bool MouseDrag(int32_t x, int32_t y);
    bool MouseUp(int32_t x, int32_t y);
    // deltaY > 0 zooms in, < 0 out; true when it zoomed.
    bool MouseWheel(int32_t deltaY);

    // Makes a damaged track safe to edit and to send, as CurveEdit::Repair does for timing curves
    // (fewer than two points give the default track).
    static bool Repair(TrackCurvePack& track);

private:
    bool AddPoint() override;
    void StartDrag() override;
};
