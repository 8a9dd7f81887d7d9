// The preview surface moved out of sight.
#include "editor/foundation/LocalPreview.h"

#include "editor/foundation/NeighbourServices.h"

namespace Local {

void HidePreview() {
    QWidget* p = Neighbours.frmMAIN_P;
    if (p) p->move(-p->width(), p->y());
}

}  // namespace Local
