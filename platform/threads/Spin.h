// Waiting without sleeping for something another thread is about to do, where a sleep and a wake
// would cost far longer than the wait.
#pragma once

#include <chrono>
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

// Spins until `ready()` holds or, looked at every 64 spins, `over()` does; whether `ready()` holds.
// There too a `yielding` spin lets other threads run.
template <typename Ready, typename Over>
bool Spin(const Ready& ready, bool yielding, const Over& over) {
    for (int spins = 1; !ready(); ++spins) {
        if (spins % 64 != 0) {
            Pause();
            continue;
        }
        if (yielding) std::this_thread::yield();
        if (over()) return ready();
    }
    return true;
}

// Spins until `ready()` holds, letting other threads run now and then, so that a thread the system
// has stopped in the middle of what it is about to do can finish it.
template <typename Ready>
void SpinUntil(const Ready& ready) {
    Spin(ready, true, [] { return false; });
}

// Spins until `ready()` holds or `awake` has passed, for a thread about to sleep on something that
// often comes soon; whether it holds. A spin that may last long enough for the threads it waits for
// to want its core (`yielding`) lets other threads run now and then, as SpinUntil does.
template <typename Ready>
bool SpinFor(std::chrono::microseconds awake, const Ready& ready, bool yielding = false) {
    const auto until = std::chrono::steady_clock::now() + awake;
    return Spin(ready, yielding, [&] { return std::chrono::steady_clock::now() >= until; });
}

}  // namespace threads
