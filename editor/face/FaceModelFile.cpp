// Reading face-model files.
#include "editor/face/FaceModelFile.h"

#include "platform/framework/BinaryStream.h"

namespace Face {

FaceModelData ReadFaceModel(QIODevice& device) {
    FaceModelData model;
    try {
        if (!device.seek(16)) return model;
        core::BinaryStream stream(device);
        for (int i = 0; i < 112; ++i) model.Kinds.push_back(stream.ReadUInt8());
        const int16_t count = stream.ReadInt16();
        model.CountRead = true;
        for (int16_t i = 0; i < count; ++i) {
            const int16_t a = stream.ReadInt16();
            const int16_t b = stream.ReadInt16();
            if (a >= 0 && a < 112 && b >= 0 && b < 112) model.Lines.emplace_back(a, b);
        }
        model.Complete = true;
    } catch (const core::StreamError&) {
        // A short file: what was read stays.
    }
    return model;
}

}  // namespace Face
