// Worker threads that encode beside the renderer give way to it: while an export runs, the renderer's
// threads (the one that draws and the OpenGL driver's rasterizer threads) take the cores they ask for
// at once, and the encoders run on what they leave. A rasterizer thread that waits for its core holds
// up the whole frame, so sharing the cores evenly slows rendering more than it speeds encoding.
#pragma once

namespace threads {

// Lowers the calling thread to the scheduling class of idle work; threads it starts from then on
// inherit it. Where the system refuses that, the thread is niced instead. True when either took.
bool GiveWayToRendering();

// Whether the calling thread runs in the class of idle work.
bool GivesWay();

}  // namespace threads
