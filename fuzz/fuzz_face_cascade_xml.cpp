// Fuzzes the reader of cascades in OpenCV's XML form that tools/make_face_cascade_model converts: any
// bytes give a whole cascade whose features all have a detector type and whose stumps name known
// features, or a refusal.
#include "tools/FaceCascadeXml.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > INT_MAX) return 0;
    facecascade::Cascade cascade;
    std::string error;
    if (!facecascade::ReadCascadeXmlText(reinterpret_cast<const char*>(data), int(size), &cascade, &error)) return 0;
    for (const facecascade::Stage& stage : cascade.stages)
        for (const facecascade::Stump& stump : stage.stumps)
            if (stump.feature < 0 || size_t(stump.feature) >= cascade.features.size()) std::abort();
    for (const facecascade::Feature& f : cascade.features)
        if (f.x < 0 || f.y < 0 || f.x + f.wm1 + 1 > cascade.window || f.y + f.hm1 + 1 > cascade.window) std::abort();
    return 0;
}
