// Slices run at once on threads of their own.
#include "platform/threads/Slices.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace threads {

int SliceCount(int64_t items, int64_t itemsPerSlice) {
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    if (items <= 0) return 1;
    return int(std::clamp<int64_t>(items / std::max<int64_t>(itemsPerSlice, 1), 1, cores));
}

void RunInSlices(int count, int slices, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    const int parts = std::clamp(slices, 1, count);
    if (parts == 1) {
        body(0, count);
        return;
    }
    auto bound = [&](int part) { return int(int64_t(count) * part / parts); };
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&](int part) {
        try {
            body(bound(part), bound(part + 1));
        } catch (...) {
            const std::lock_guard<std::mutex> hold(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(size_t(parts - 1));
    for (int part = 1; part < parts; ++part) {
        try {
            workers.emplace_back(run, part);
        } catch (...) {
            run(part);  // no thread to be had: this part here
        }
    }
    run(0);
    for (std::thread& w : workers) w.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace threads
