// Connect lines between runs of dots.
#include "tools/samples/dot_lines.h"

namespace samples {

// Appends lines between consecutive dots; the modulo closes the loop, so first 3 and count 4 give
// 3-4, 4-5, 5-6, 6-3.
void AddLoop(std::vector<std::pair<int, int>>& lines, int first, int count) {
    for (int i = 0; i < count; ++i) lines.emplace_back(first + i, first + (i + 1) % count);
}

// Leaves the ends unjoined; a count of 0 or 1 adds nothing.
void AddRun(std::vector<std::pair<int, int>>& lines, int first, int count) {
    for (int i = 0; i + 1 < count; ++i) lines.emplace_back(first + i, first + i + 1);
}

}  // namespace samples
