// Settings made by code rather than by the user: while a QuietChange lives, Local.NoAutoChange is
// set, and the controls' change handlers write nothing back; however the scope ends, the flag is
// put back as it was, so a quiet span inside another keeps the outer one quiet to its end.
#pragma once

#include "editor/foundation/FlagScope.h"
#include "editor/foundation/LocalGlobals.h"

#include <utility>

namespace Local {

class QuietChange : public Common::FlagScope {
public:
    QuietChange() : FlagScope(NoAutoChange) {}
};

// Runs `set` (putting values into controls) without their handlers writing back.
template <typename F> void Quietly(F&& set) {
    const QuietChange quiet;
    std::forward<F>(set)();
}

}  // namespace Local
