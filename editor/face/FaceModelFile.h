// Face-model files ("blo"): a 16-byte header (the text "ZelvoFaceModel" and the version 1, passed over
// when read), one kind byte for each of the 112 points, a little-endian Int16 line count and the lines
// as two Int16 point indices each; nothing follows the last line. Also the built-in default model.
// Free of the toolkit, so the build tools and the fuzz target use it as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Face {

constexpr int kModelPoints = 112;
constexpr size_t kFaceModelHeadBytes = 130;  // header, kinds and count: the size of a file without lines

struct FaceModelData {
    std::vector<uint8_t> Kinds;  // 112 point kinds, 0 to 3
    std::vector<std::pair<int16_t, int16_t>> Lines;  // both ends 0 to 111, in file order
};

// The model of a whole file, or nothing when the file is not one: shorter than 130 + 4n bytes for
// its count n (a count below 1 means no lines), a kind above 3 or a line end outside 0..111. The
// header and version are not looked at and bytes after the last line are ignored.
std::optional<FaceModelData> ParseFaceModel(const uint8_t* data, size_t size);
// The file of a model: 130 + 4n bytes. The kinds are taken as 112 (missing ones 0, extra ones left
// out) and at most 32767 lines are written.
std::vector<uint8_t> FaceModelBytes(const FaceModelData& model);

// The built-in model: every point kind 1 but eight of kind 2, and 110 lines joining the jaw, eyes,
// brows, lips, nose and head outline.
FaceModelData DefaultFaceModel();

}  // namespace Face
