// CurveCanvasMouse: hands a curve window's edit canvas to its point editing, for the timing-curve
// and the track-curve windows alike: the press's button and Ctrl, the moves, presses, drags and
// releases (and the wheel, where the editing zooms), the redraw after each change the editing
// reports, and the cursor it asks for.
#pragma once

#include "editor/ui/CanvasAR.h"

#include <QObject>

#include <cstdint>
#include <functional>

class CurveCanvasMouse : public QObject {
public:
    // ready: whether the window holds a curve (without one the canvas does nothing); redraw: stores
    // and redraws the curve after a change.
    CurveCanvasMouse(CanvasAR* canvas, std::function<bool()> ready, std::function<void()> redraw);

    // Gives the canvas's events to the editing; each of its handlers answers whether to redraw.
    template <typename PointEdit> void Attach(PointEdit& edit);

    // Shows the cursor the editing asks for.
    void ApplyCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A handler's step: a failure (a missing engine export) ends it; the cursor follows in any case.
    void Handle(const std::function<bool()>& step);

    CanvasAR* mCanvas;
    std::function<bool()> mReady;
    std::function<void()> mRedraw;
    std::function<bool(int deltaY)> mWheel;
    const int32_t* mCursor = nullptr;
    int32_t mApplied = INT32_MIN;  // the cursor the canvas shows; none yet
    bool mContextual = false;
    bool mCommand = false;
};

template <typename PointEdit> void CurveCanvasMouse::Attach(PointEdit& edit) {
    mCursor = &edit.CursorShown;
    connect(mCanvas, &CanvasAR::MouseMove, this, [this, &edit](int x, int y) {
        Handle([&] { return edit.MouseMove(x, y); });
    });
    connect(mCanvas, &CanvasAR::MouseDown, this, [this, &edit](int x, int y) {
        Handle([&] { return edit.MouseDown(x, y, mContextual, mCommand); });
    });
    connect(mCanvas, &CanvasAR::MouseDrag, this, [this, &edit](int x, int y) {
        Handle([&] { return edit.MouseDrag(x, y); });
    });
    connect(mCanvas, &CanvasAR::MouseUp, this, [this, &edit](int x, int y) {
        Handle([&] { return edit.MouseUp(x, y); });
    });
    if constexpr (requires { edit.MouseWheel(0); })
        mWheel = [&edit](int deltaY) { return edit.MouseWheel(deltaY); };
}
