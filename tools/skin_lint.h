// skin_tool lint's checks of one layout case, on the window skin's own layout pass.
#pragma once

#include "editor/ui/skin/clsSkin.h"

#include <QString>

namespace SkinLint {

// Checks the skin at the case: every expression in range, every drawn or placed rectangle of a
// positive size inside its area, no two shown controls overlapping, button pictures holding their
// four cells, and a splitter drag starting where the panels are. The first fault as one line naming
// its entry, or the empty text.
QString LintLayout(clsSkin& skin, const Skin::LayoutCase& c);

}  // namespace SkinLint
