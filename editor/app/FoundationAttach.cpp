// The foundation's entries over Local.EF, Local.MORPH and Local.EDIT.
#include "editor/app/FoundationAttach.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UINeighbours.h"

namespace App {

void AttachFoundationNeighbours() {
    Local::NeighbourServices& n = Local::Neighbours;
    // A missing key frame or movie is the nil-object error of the caller.
    n.FrameSize = [](int32_t index) {
        const clsFrame& frame = *UI::Need(Local::EF.at(size_t(index)), "Local.EF");
        return QSize(frame.FrameWidth(), frame.FrameHeight());
    };
    n.MovieCustomSize = [] {
        const clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
        return QSize(movie.CustomWidth(), movie.CustomHeight());
    };
    // The first run's set-up window sets the language before the editor controller exists; the
    // start-up loads the language again once it does.
    n.InitActionString = [] {
        if (Local::EDIT) Local::EDIT->InitActionString();
    };
}

}  // namespace App
