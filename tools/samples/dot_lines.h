// Connect lines between runs of dots: a closed loop or an open run of consecutive dot numbers.
#pragma once

#include <utility>
#include <vector>

namespace samples {

void AddLoop(std::vector<std::pair<int, int>>& lines, int first, int count);
void AddRun(std::vector<std::pair<int, int>>& lines, int first, int count);

}  // namespace samples
