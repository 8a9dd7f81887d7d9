// The cores this program may run on: those of its affinity (as `taskset` or a container's CPU set
// gives them), not every core the machine has, so that the thread counts of the pools, the writers
// and the encoders follow what the program is given.
#pragma once

namespace threads {

// The processors the calling thread may be scheduled on, at least 1: its affinity mask counted, or
// the machine's count when the mask cannot be read.
unsigned Cores();

}  // namespace threads
