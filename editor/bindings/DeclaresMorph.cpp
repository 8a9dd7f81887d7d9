// The morph-view wrappers: plain values through, blocks where the engine takes records.
#include "editor/bindings/DeclaresMorph.h"

namespace Declares {

void libMorphRenderFrameShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    BV_BIND(MorphRenderFrameShow)(pic.Target(), x, y, w, h);
}

}  // namespace Declares
