// Fuzzes the shape search's model file reader: any bytes give a whole, sound set of tables or none, and
// sound tables make a shape search (with the brows' second look when the file has brow weights) that
// runs on a picture. The file has three sizes (zorApeModelFileSize, the largest; without brow weights
// zorApeModelFileSizeWithoutBrows; and that with kApeEarlierBrowWeights floats), so run with -max_len
// at least the first and seed with engine/zor/face-shape-model.bin.
#include "engine/zor/zorApeModel.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto tables = std::make_unique<ZORapetables>();
    if (zorReadApeModel(data, size, tables.get()) != ZOR_OK) return 0;
    const ZORapemodel model = zorApeModelOf(tables.get());
    ZORape* ape = zorApeCreateWithModel(&model, 1);
    if (!ape) return 0;
    std::vector<uint8_t> pixels(64 * 64);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 37);
    ZORimginfo info = zorImginfo(pixels.data(), ZOR_C1B8, 64, 64, 64);
    zorApeSetImage(ape, &info);
    const float pupils[2][2] = {{40, 30}, {24, 30}};
    zorApeResetModel(ape, 0, pupils);
    ZORpointf out[kApePoints];
    zorApeSearch(ape, 0, nullptr, nullptr, out);
    zorApeRelease(&ape);
    return 0;
}
