// Fuzzes the reading of face-model files: any bytes give at most 112 kinds and only lines between
// points 0 to 111, without a crash.
#include "editor/face/FaceModelFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) std::abort();
    const Face::FaceModelData model = Face::ReadFaceModel(buffer);
    if (model.Kinds.size() > 112) std::abort();
    for (const auto& [a, b] : model.Lines)
        if (a < 0 || a > 111 || b < 0 || b > 111) std::abort();
    if (model.Complete && !model.CountRead) std::abort();
    return 0;
}
