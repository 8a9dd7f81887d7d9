// The start of the benchmarks that render with the engine: the morph view on the off-screen OpenGL
// host, and off-screen rendering at a size when one is given.
#pragma once

#include "engine/Blendivore.h"
#include "platform/gl/OffscreenGLHost.h"

#include <cstdio>

namespace benchstart {

// Makes the morph view on the host's context and, for a width and height above 0, starts off-screen
// rendering at that size; false, with the reason printed, when either cannot start.
inline bool StartMorphView(gl::OffscreenGLHost& host, int width = 0, int height = 0) {
    if (!host.IsReady()) {
        std::fprintf(stderr, "no OpenGL context: %s\n", host.Error().c_str());
        return false;
    }
    if (MorphInit(0, nullptr, nullptr) != 1) {
        std::fprintf(stderr, "MorphInit failed\n");
        return false;
    }
    if (width > 0 && height > 0 && MorphRenderStart(width, height, 1) != 1) {
        std::fprintf(stderr, "the morph view cannot render off screen\n");
        return false;
    }
    return true;
}

}  // namespace benchstart
