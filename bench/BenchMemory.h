// Memory for the benchmarks: the peak resident size of this process since the last reset, and the
// processor time spent in the kernel.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace benchmemory {

// Starts the peak resident size afresh from what the process holds now (Linux 4.0 and later).
// False when the kernel refused; the peak then counts from the start of the process.
inline bool ResetPeak() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

// The peak resident size in MiB since the last reset (VmHWM), or the whole run's (ru_maxrss) when
// /proc cannot be read.
inline double PeakMiB() {
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
        std::fclose(f);
        if (kb >= 0) return double(kb) / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The processor time this process has spent in the kernel so far, in seconds.
inline double SystemSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace benchmemory
