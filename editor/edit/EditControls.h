// The main window's objects the controller works on, each the nil-object error when missing: the
// skinned controls of Local, the movie, the current sequence and the edit frames.
#pragma once

#include "editor/foundation/LocalGlobals.h"

#include <memory>
#include <stdexcept>
#include <string>

class clsMovie;
class clsSequence;
class clsFrame;

namespace Edit {

template <typename T>
T& Need(const std::shared_ptr<T>& object, const char* what) {
    if (!object) throw std::logic_error(std::string("missing ") + what);
    return *object;
}

clsMovie& Movie();
clsSequence& NowSeq();
clsFrame& Frame(int32_t i);

}  // namespace Edit
