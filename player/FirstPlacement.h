// The main window's first size and place on a screen: the frame fitted with margins, the panel
// below it, the whole window centred; a window that would be taller than the screen has its frame
// fitted to the height that is left.
#pragma once

#include <cstdint>

namespace player {

struct Placement {
    int64_t left = 0, top = 0;     // of the window, menu bar included, on a screen at the origin
    int64_t width = 0, height = 0; // of the content, the menu bar not included
};

// For a screen of sw x sh and a menu bar barHeight high inside the window; uses Local.PW and
// Local.PH and sets Local.ShowW and Local.ShowH.
Placement FirstPlacement(int64_t sw, int64_t sh, int64_t barHeight);

}  // namespace player
