// The movie's and the sequences' shared effect-set steps (EffectSetSteps.h).
#include "editor/model/EffectSetSteps.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"

namespace EffectSet {

// Passes a filter chain between its owner, the shared Local::EditFilter and the engine: one
// function copies the edited chain out, the other loads it for editing and starts a render.
void TakeEditedFilter(Local::FILTER_PARAM& filter, int32_t set) {
    filter = Local::EditFilter;
    Declares::libMorphSetFilter(set, filter);
}

bool StartFilterRender(const Local::FILTER_PARAM& filter, clsMovie& movie) {
    Local::EditFilter = filter;
    const bool software = Local::PROF && Local::PROF->ExportForceSoftware();
    if (!Declares::libMorphRenderStart(software, movie.Width(), movie.Height(), 0)) return false;
    // Set only after a successful start; on failure EditFilter has still been replaced.
    movie.SetSegment();
    return true;
}

}  // namespace EffectSet
