// Waiting without sleeping for something another thread is about to do, where a sleep and a wake
// would cost far longer than the wait.
#pragma once

#include <thread>

namespace threads {

// One short pause of a spinning thread.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins until `ready()` holds, letting other threads run now and then, so that a thread the system
// has stopped in the middle of what it is about to do can finish it.
template <typename Ready>
void SpinUntil(const Ready& ready) {
    for (int spins = 1; !ready(); ++spins) {
        if (spins % 64 == 0)
            std::this_thread::yield();
        else
            Pause();
    }
}

}  // namespace threads
