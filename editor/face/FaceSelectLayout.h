// The face selector's sizes without widgets: the window's opening size for a picture space on a
// screen, and for a window size the scale of the shown picture, the canvas's place and the hand zone.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QRect>
#include <QSize>

#include <cstdint>

namespace Face {

struct SelectorOpening {
    QSize Size;             // the window's size when it is not maximised
    bool Maximise = false;  // the picture does not fit the screen
};

struct SelectorShow {
    float D = 1;            // display scale, never above 1
    int32_t E = 0, F = 0;   // the picture's shown size
    QRect Hand;             // the canvas, in window coordinates
    Local::RECTWH HandZone; // the picture on the canvas
    float S = 0;            // canvas pixels per picture pixel (E / view width)
};

class FaceSelectLayout {
public:
    static constexpr int32_t kPanelWidth = 104;  // the buttons' panel at the top right
    static constexpr int32_t kMinWidth = 300, kMinHeight = 200;

    static SelectorOpening Opening(int32_t viewWidth, int32_t viewHeight, QSize screen);
    static SelectorShow Show(QSize window, int32_t viewWidth, int32_t viewHeight);
};

}  // namespace Face
