// The steps the movie and a sequence take alike on their effect set in the engine (set 0 the
// sequences', set 1 the movie's): the edited filter chain, and the start of the filter preview's
// rendering.
#pragma once

#include "editor/foundation/records/LocalFilterParam.h"

#include <cstdint>

class clsMovie;

namespace EffectSet {

// `filter` takes the chain the filter dialog edits (Local.EditFilter), and the engine's set `set`
// takes it too.
void TakeEditedFilter(Local::FILTER_PARAM& filter, int32_t set);
// The filter dialog edits `filter` from now on, and the engine starts rendering a frame of the
// movie's size (in software when the exports are forced to) with the movie's segment set. False when
// the engine cannot render.
bool StartFilterRender(const Local::FILTER_PARAM& filter, clsMovie& movie);

}  // namespace EffectSet
