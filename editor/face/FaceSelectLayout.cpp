// The face selector's opening size and its layout at a window size.
#include "editor/face/FaceSelectLayout.h"

#include "editor/face/FacePickBox.h"

#include <algorithm>
#include <cmath>

namespace Face {

SelectorOpening FaceSelectLayout::Opening(int32_t viewWidth, int32_t viewHeight, QSize screen) {
    SelectorOpening o;
    const int32_t wanted = viewWidth + kPanelWidth + 50;
    // For a view 800 wide, wanted is 954, and on a screen 1920 wide the limit is 1766, so the
    // width fits. Both directions must fit, or the window is maximised.
    if (wanted < screen.width() - kPanelWidth - 50 && viewHeight < screen.height() - 134) {
        o.Size = QSize(std::max(wanted, kMinWidth), std::max(viewHeight, kMinHeight));
    } else {
        o.Maximise = true;
        o.Size = QSize(std::max(std::min(wanted, screen.width()), kMinWidth),
                       std::max(std::min(viewHeight, screen.height()), kMinHeight));
    }
    return o;
}

SelectorShow FaceSelectLayout::Show(QSize window, int32_t viewWidth, int32_t viewHeight) {
    SelectorShow s;
    const int32_t availW = window.width() - kPanelWidth - 50;
    const int32_t availH = window.height() - 34;
    if (viewWidth <= availW && viewHeight <= availH) s.D = 1.0f;
    else if (viewWidth > 0 && viewHeight > 0)
        s.D = float(std::min(double(availW) / double(viewWidth), double(availH) / double(viewHeight)));
    // A window smaller than its margins gives a negative ratio; zero makes the picture empty
    // instead.
    if (s.D < 0) s.D = 0;
    s.E = std::max(0, int32_t(std::trunc(double(viewWidth) * double(s.D))));
    s.F = std::max(0, int32_t(std::trunc(double(viewHeight) * double(s.D))));
    s.Hand = QRect(int32_t(std::trunc(20.0 + double(availW - s.E) / 2.0)),
                   int32_t(std::trunc(14.0 + double(availH - s.F) / 2.0)), s.E + 10, s.F + 10);
    // The canvas is 10 pixels larger than the picture each way, which leaves a border of 5.
    s.HandZone = Rect((s.Hand.width() - s.E) / 2, (s.Hand.height() - s.F) / 2, s.E, s.F);
    // Taken from the truncated width, so it can differ slightly from D.
    s.S = FacePickBox::Scale(s.E, viewWidth);
    return s;
}

}  // namespace Face
