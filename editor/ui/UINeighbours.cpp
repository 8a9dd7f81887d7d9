// The skinned controls' neighbour entries, empty until their subsystems fill them, and the
// toolkit's entries in the foundation's.
#include "editor/ui/UINeighbours.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/ui/UIControl.h"

namespace UI {

UINeighbours Neighbours;

void FillFoundationNeighbours() {
    Local::Neighbours.SetTooltip = [](int32_t control, const QString& tooltip) {
        if (control < 0 || control >= Local::kUIControls) return;
        if (UIControl* c = Local::uiCont[size_t(control)].get()) c->Tooltip = tooltip;
    };
}

}  // namespace UI
