// Work cut into slices and run on all cores: one set of worker threads for the whole process, started
// when first needed, which every caller shares. The calling thread works on its own slices too, so a
// call never waits for a worker that another caller keeps busy.
#pragma once

#include <functional>

namespace threads {

// Runs work(first, end) over the items [0, count), cut into slices of `grain` items (the last may be
// shorter), and returns when every slice is done. Slices run in any order and at once, so `work` must
// only touch what its own slice owns. A call from a worker of the pool, or from a thread that gives
// way to rendering (whose work must not take the renderer's cores), runs all slices on the calling
// thread. An exception thrown by `work` is thrown again here once the slices started are done; the
// slices not yet started are then left undone.
void ForEachSlice(int count, int grain, const std::function<void(int first, int end)>& work);

// The threads that take slices: the pool's workers and the calling thread.
int SliceThreads();

}  // namespace threads
