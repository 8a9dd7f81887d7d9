// The preview fit, the window fit and the panel relayout of the filter dialog.
#include "editor/dialogs/FilterDialogGeometry.h"

#include <algorithm>

namespace FilterGeometry {

// Computes rectangles and heights from plain sizes, without any state. WindowFit chooses the
// window, PreviewFit places the picture inside a window, and AdjustPanel splits the panel's
// height. The two fits use the same margins of 60 and 34, so a window that WindowFit does not
// maximize shows its picture unscaled when both get the same panel width.
QRect PreviewFit(QSize window, int32_t panelWidth, int32_t frameWidth, int32_t frameHeight) {
    const int32_t aw = window.width() - 60 - panelWidth;
    const int32_t ah = window.height() - 34;
    float s = 1;
    if (frameWidth > aw || frameHeight > ah) {
        // An empty size would divide by zero in the scale below.
        if (frameWidth < 1 || frameHeight < 1) return QRect(20, 14, 0, 0);
        // The tighter direction decides: an 800 x 400 picture in a 400 x 300 area gets min(0.5,
        // 0.75) = 0.5, so 400 x 200 with its top at 14 + 50 = 64.
        s = std::min(float(aw) / float(frameWidth), float(ah) / float(frameHeight));
    }
    const int32_t w = std::max(0, int32_t(double(frameWidth) * double(s)));
    const int32_t h = std::max(0, int32_t(double(frameHeight) * double(s)));
    const int32_t left = 20 + int32_t((double(aw) - w) / 2);
    const int32_t top = 14 + int32_t((double(ah) - h) / 2);
    return QRect(left, top, w, h);
}

WindowPlace WindowFit(int32_t frameWidth, int32_t frameHeight, int32_t panelWidth, QSize screen, QRect mainWindow) {
    const int32_t w = frameWidth + panelWidth + 60;
    const int32_t h = frameHeight + 34;
    if (!(w < screen.width() - 60 - panelWidth && h < screen.height() - 60)) return {true, {}};
    const int32_t width = std::max(w, kMinimumWidth);
    const int32_t height = std::max(h, kMinimumHeight);
    const double left = std::max(0.0, mainWindow.left() + (double(mainWindow.width()) - width) / 2);
    const double top = std::max(0.0, mainWindow.top() + (double(mainWindow.height()) - height) / 2);
    return {false, QRect(int32_t(left), int32_t(top), width, height)};
}

PanelPlace AdjustPanel(int32_t group0Top, int32_t okTop) {
    // 328 is 187 + 141, so k is 1 at the design size: tops 14 and 354 give heights 187 and 141, a
    // second group at 205, and lists of 95 and 79.
    const float k = float(okTop - group0Top - 12) / 328.0f;
    PanelPlace p;
    p.group0Height = int32_t(187 * k);
    p.group1Height = int32_t(141 * k);
    p.group1Top = group0Top + p.group0Height + 4;
    p.chainHeight = p.group1Height - 62;
    p.kindsHeight = p.group0Height - 92;
    return p;
}

}  // namespace FilterGeometry
