// The controls a skin makes for the main window (the skinned controls, the edit views' labels and
// scroll bars, the canvases, the magnifier, the preview, the storyboard and frame-view panels)
// dropped, so that a test leaves none of them to the next.
#pragma once

#include "editor/foundation/LocalGlobals.h"

namespace skintest {

inline void DropSkinControls() {
    for (auto& control : Local::uiCont) control.reset();
    for (auto& label : Local::lblEdit) label.reset();
    for (auto& bar : Local::scrH) bar.reset();
    for (auto& bar : Local::scrV) bar.reset();
    for (auto& canvas : Local::PSF) canvas.reset();
    Local::scrMag.reset();
    Local::scrP.reset();
    Local::pMag.reset();
    Local::PS.reset();
    Local::scrSeq.reset();
    Local::panSeq.reset();
    Local::scrPF.reset();
}

}  // namespace skintest
