// The zoom of the edit views and the preview as numbers: the factor of each zoom mode, the zoom
// ladder and the wheel's free zoom steps, the zoom label's text and the preview's percent text.
#pragma once

#include "editor/model/LocalModelTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace Edit {

// The zoom modes (Local.VIEWSCALE_MODE): 0 to 9 the fixed factors of the ladder, 10 the menu's
// separator (never a mode), 11 best fit, 12 fit to width, 13 fit to height, 14 free zoom; 21 and
// 22 step the ladder out and in and are never stored.
enum ViewScaleMode : int32_t {
    SCALE_800 = 0,
    SCALE_100 = 4,
    SCALE_12 = 9,
    BEST_FIT = 11,
    FIT_WIDTH = 12,
    FIT_HEIGHT = 13,
    FREE_ZOOM = 14,
    ZOOM_OUT = 21,
    ZOOM_IN = 22,
};

// The ladder's factors by fixed mode 0 to 9: 8, 4, 3, 2, 1, 2/3, 1/2, 1/3, 1/4, 1/8 as Singles.
extern const std::array<float, 10> kZoomLadder;

// What a window's zoom factor is worked out from: the window (W x H), the picture bound it scrolls
// over (PW x PH), its scroll bars' thickness and the factor stored with the window.
struct ZoomInput {
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    int32_t barWidth = 0;   // the vertical bar's width
    int32_t barHeight = 0;  // the horizontal bar's height
    float stored = 0;       // the free zoom's factor
};

// The factor of the mode in screen pixels per picture pixel. A mode outside the table (the
// separator or a value from a damaged project) is laid out as best fit, and a factor that is not a
// finite number above 0 (a picture or window of no size, a stored free factor of 0) as 1, so no
// layout ever divides by a zero factor.
float ModeFactor(Local::VIEWSCALE_MODE mode, const ZoomInput& in);

// One step of the ladder (ZOOM_IN or ZOOM_OUT) from the window's mode and the factor in effect;
// none when the window stays as it is.
std::optional<Local::VIEWSCALE_MODE> LadderStep(Local::VIEWSCALE_MODE mode, float factor, int32_t step);

// One notch of the wheel's free zoom from the factor in effect: steps of 0.1 up to 2 and of 0.5
// above, between 0.1 and 16; none when the factor would leave that range.
std::optional<float> FreeZoomStep(float factor, bool zoomIn);

// The zoom label's text of a factor, without the "%": 100, 66.7, 12.5, 800, and 133 for 1.333.
QString ZoomText(float factor);
// A fraction 0 to 1 as a whole percentage with "%": 0.5 gives "50%".
QString PercentText(float fraction);

}  // namespace Edit
