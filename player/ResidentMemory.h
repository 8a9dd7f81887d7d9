// The memory the player's process holds in RAM now, as the kernel counts it.
#pragma once

#include <cstdint>

namespace player {

// Resident bytes of this process; 0 when the kernel's count cannot be read.
int64_t ResidentBytes();

}  // namespace player
