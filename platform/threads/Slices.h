// Work cut into consecutive slices that run at once on a pool of threads shared by the program, the
// calling thread taking slices too: for pictures worked on in bands of rows (or strips of columns)
// whose results do not depend on how the picture was cut.
#pragma once

#include <cstdint>
#include <functional>

namespace threads {

// How many slices `items` units of work are worth when each slice should hold at least
// `itemsPerSlice` of them: between 1 and `perCore` times the number of cores (more slices than
// threads even out the threads the system runs late).
int SliceCount(int64_t items, int64_t itemsPerSlice, int perCore = 1);

// Whether slices asked for on the calling thread spread over the pool: not inside a slice, nor on a
// thread that gives way to the renderer.
bool SlicesSpread();

// Runs body(begin, end) over [0, count) cut into min(slices, count) consecutive parts of nearly
// equal size, at once as far as threads are free, and returns when every part is done. Nothing runs
// for a count of 0 or less; slices below 1 count as 1. Called from inside a part, or from a thread
// that gives way to the renderer, the parts run on the calling thread one after another. The first exception a part throws is thrown again here once
// all parts have ended.
void RunInSlices(int count, int slices, const std::function<void(int begin, int end)>& body);

}  // namespace threads
