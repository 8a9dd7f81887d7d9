// zorParallel: a small pool of worker threads for the library's long loops. ParallelFor runs body(i)
// for every i in [0, count), the calling thread taking its share; it returns when all have run. The
// order in which indices run is not fixed: a caller that needs one thread's answer keeps each index's
// result apart and merges them in index order. A call made while another is running (from another
// thread, or from inside a body) runs its indices on the calling thread alone.
#pragma once

#include <cstdint>
#include <functional>

namespace zor {

void ParallelFor(int32_t count, const std::function<void(int32_t)>& body);
// The threads a ParallelFor uses, the caller's included: at least 1.
int32_t ParallelThreads();
// Off: every ParallelFor runs on its caller alone (for measuring against single-threaded code). On
// from the start.
void SetParallel(bool on);

}  // namespace zor
