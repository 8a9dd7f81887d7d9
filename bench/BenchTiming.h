// Timing for the benchmarks: a steady clock, the time since a start, the median of the runs, and the
// runs' values as a line.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace benchtiming {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of every thread of this process so far, in seconds.
inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// How long a user's machine has been idle when a click starts a wait, as a benchmark has its machine
// idle before each timed step that stands for one: a step timed right after another finds the
// cores awake and their caches warm, which a click does not. The wait wakes every 5 ms, as a window
// waiting for events does in the benchmarks that drive one.
constexpr int kIdleBeforeClickMs = 300, kIdleWakeMs = 5;
inline void IdleAsBeforeAClick() {
    for (int waited = 0; waited < kIdleBeforeClickMs; waited += kIdleWakeMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleWakeMs));
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The values with two decimals, a space between them, as the benchmarks print each round's ratio.
inline std::string RoundsText(const std::vector<double>& values) {
    std::string text;
    char one[24];
    for (double v : values) {
        std::snprintf(one, sizeof one, "%s%.2f", text.empty() ? "" : " ", v);
        text += one;
    }
    return text;
}

}  // namespace benchtiming
