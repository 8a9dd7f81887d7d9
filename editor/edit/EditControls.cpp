// The movie, the current sequence and the edit frames, or the nil-object error.
#include "editor/edit/EditControls.h"

#include "editor/model/clsMovie.h"

namespace Edit {

clsMovie& Movie() { return Need(Local::MORPH, "movie"); }

clsSequence& NowSeq() { return Need(Local::NOWSEQ, "current sequence"); }

clsFrame& Frame(int32_t i) {
    if (i < 0 || i > 1) throw std::out_of_range("edit frame index");
    return Need(Local::EF[size_t(i)], "edit frame");
}

}  // namespace Edit
