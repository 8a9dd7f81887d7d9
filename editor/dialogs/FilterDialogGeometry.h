// The filter dialog's geometry without its widgets: the preview fitted left of the panel, the
// window fitted to the picture and centred over the main window, and the panel's two groups
// sharing its height.
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

namespace FilterGeometry {

constexpr int32_t kDesignWidth = 559, kDesignHeight = 424;
constexpr int32_t kMinimumWidth = 380, kMinimumHeight = 424;
constexpr int32_t kPanelWidth = 144;

// InitShowFilter: the preview's rectangle in a window of that size, the picture never enlarged and
// centred in the area 20 pixels from the left and 14 from the top, aw = window width - 60 - panel
// wide and ah = window height - 34 high. An empty picture gets an empty rectangle there.
QRect PreviewFit(QSize window, int32_t panelWidth, int32_t frameWidth, int32_t frameHeight);

struct WindowPlace {
    bool maximized = false;
    QRect rect;  // when not maximized
};
// The window for a picture: maximized when it does not fit the screen, otherwise at least the
// minimum size and centred over the main window, never left of or above the origin.
WindowPlace WindowFit(int32_t frameWidth, int32_t frameHeight, int32_t panelWidth, QSize screen, QRect mainWindow);

struct PanelPlace {
    int32_t group0Height = 187;   // fraFilter(0)
    int32_t group1Top = 205;      // fraFilter(1), in the coordinates of group0Top
    int32_t group1Height = 141;
    int32_t kindsHeight = 95;     // lstFilters
    int32_t chainHeight = 79;     // lstFilter
};
// AdjustPanel: the groups share the height between the top of fraFilter(0) and the top of cmdOK in
// the design ratio 187 : 141.
PanelPlace AdjustPanel(int32_t group0Top, int32_t okTop);

}  // namespace FilterGeometry
