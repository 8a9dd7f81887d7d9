// Fuzzes the reading of face-model files: any bytes are refused or give exactly 112 kinds of 0 to 3
// and lines between points 0 to 111, without a crash; a model taken writes back to a file that
// reads as the same model.
#include "editor/face/FaceModelFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Face::FaceModelData> model = Face::ParseFaceModel(data, size);
    if (!model) return 0;
    if (model->Kinds.size() != 112) std::abort();
    for (uint8_t kind : model->Kinds)
        if (kind > 3) std::abort();
    for (const auto& [a, b] : model->Lines)
        if (a < 0 || a > 111 || b < 0 || b > 111) std::abort();
    if (size < 130 + 4 * model->Lines.size()) std::abort();
    const std::vector<uint8_t> bytes = Face::FaceModelBytes(*model);
    const std::optional<Face::FaceModelData> again = Face::ParseFaceModel(bytes.data(), bytes.size());
    if (!again || again->Kinds != model->Kinds || again->Lines != model->Lines) std::abort();
    return 0;
}
