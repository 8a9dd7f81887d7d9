// Worker threads that encode beside the renderer give way to it: while an export runs, the renderer's
// threads (the one that draws and the OpenGL driver's rasterizer threads) come first when they want a
// core, and the encoders run on what they leave. A rasterizer thread that waits for its core holds up
// the whole frame, so sharing the cores evenly slows rendering more than it speeds encoding. They give
// way by a few steps of niceness in the normal class, not by the class of idle work: in that class any
// other program on the machine, a build say, would starve them and the export with them.
#pragma once

namespace threads {

// How much nicer than the process a thread that gives way runs.
constexpr int kGiveWayNiceness = 4;

// Makes the calling thread kGiveWayNiceness nicer than the process (at most the nicest value there
// is); threads it starts from then on inherit that. The scheduling class stays the one the program
// was started in. Nothing when it gives way already. True when it gives way.
bool GiveWayToRendering();

// Whether the calling thread gives way: at least kGiveWayNiceness nicer than the process (or at the
// nicest value, and nicer than the process or asked to give way).
bool GivesWay();

}  // namespace threads
