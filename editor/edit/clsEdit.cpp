// The controller's set-up, its small queries, the change mark and the tool and cursor basics.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresGraphics.h"
#include "editor/edit/EditFileTypes.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UISlider.h"

#include <stdexcept>

// Puts the editor controller into its starting state and answers small queries about loaded frames
// and cursors. The constructor reads the open settings and throws without them before it changes
// anything; the engine gets its styles first, then the shared view flags and sliders are reset.
// TotalFrames is a stored count, so GetTotalFrame has to run again after Local::EF changes.
clsEdit::clsEdit() {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    const clsProfile& profile = *Local::PROF;
    Declares::libDotStyleMake();
    for (int32_t k = 0; k <= 6; ++k) Declares::libSetTrColor(k, profile.TrackColor(k));
    Declares::libSetGridStyle(profile.GridEvery(), profile.GridSubdivisions());
    Local::ShowGrid = false;
    Local::ShowDots = true;
    Local::ShowLines = true;
    Local::ShowTriangle = false;
    Local::ShowTrack = false;
    mMagScale = 2.0f;
    {
        // The inner block ends the silence as soon as both sliders are set.
        const Local::QuietChange quiet;
        if (Local::scrMag) {
            Local::scrMag->MaxValue = 30;
            Local::scrMag->Value(10);
        }
        if (Local::scrP) {
            Local::scrP->MaxValue = 100;
            Local::scrP->Value(0);
        }
    }
    Edit::BuildFileTypes();
}

bool clsEdit::HasFrame(int32_t i) const { return i >= 0 && i <= 1 && Local::EF[size_t(i)] != nullptr; }

void clsEdit::GetTotalFrame() {
    TotalFrames = (HasFrame(0) ? 1 : 0) + (HasFrame(1) ? 1 : 0);
}


// A negative target means both edit canvases; a target above 2 changes nothing.
void clsEdit::SetMousePointer(int32_t cursor, int32_t target) {
    if (target == 2) {
        CursorShown[2] = cursor;
        Edit::Host().PreviewCursor(cursor);
        return;
    }
    for (int32_t i = 0; i <= 1; ++i) {
        if (target >= 0 && target != i) continue;
        // Recorded even when the canvas is not there yet, so CursorShown holds the cursor last
        // asked for, not proof that it was shown.
        CursorShown[size_t(i)] = cursor;
        const std::shared_ptr<UICanvas>& canvas = Local::PSF[size_t(i)];
        if (canvas && canvas->Container) canvas->SetMouseCursor(cursor);
    }
}
