// The morph-view wrappers of Declares: the engine's one morph view, its preview and its off-screen
// render, the layers, filter chains and captions of the sequence and the movie, the layer and
// multi-source morphs, and the frame-view strip.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/EnginePicture.h"

#include <cstdint>

namespace Declares {

// Reads the rendered frame back and draws it into the picture at (x, y, w, h), y counted from the top
// of a picture whose height was last given to libImageSetViewHeight.
void libMorphRenderFrameShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace Declares
