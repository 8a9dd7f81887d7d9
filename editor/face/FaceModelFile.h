// Reading a face-model file ("blo"): a 16-byte header (the text and a version, passed over unread),
// one kind byte for each of the 112 points, a little-endian Int16 line count and the lines as two
// Int16 point indices each. What a damaged or short file holds is read as far as it goes.
#pragma once

#include <QIODevice>

#include <cstdint>
#include <utility>
#include <vector>

namespace Face {

struct FaceModelData {
    std::vector<uint8_t> Kinds;  // as many kinds as were read, at most 112
    // The lines read whole whose two ends are points 0 to 111; a line to another index is left out,
    // so the editor's lines and the engine's keep the same numbers.
    std::vector<std::pair<int16_t, int16_t>> Lines;
    bool CountRead = false;  // the line count was there: Lines replace the model's lines
    bool Complete = false;  // the kinds, the count and every counted line were there
};

// Reads from the device's start; never throws for its contents.
FaceModelData ReadFaceModel(QIODevice& device);

}  // namespace Face
