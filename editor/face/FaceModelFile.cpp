// Face-model files: the strict reader, the writer and the default model.
#include "editor/face/FaceModelFile.h"

#include <algorithm>

namespace Face {

namespace {

// Converts face models to and from their byte layout and builds the default one from a compact
// table. The reader checks everything it uses and returns a model only when all of it passes, so a
// bad file never yields a partial one. Point indexes are 0-based in the model and in files, but
// 1-based in the default rows.
constexpr char kHeader[] = "ZelvoFaceModel";
constexpr int16_t kVersion = 1;
constexpr uint8_t kMaxKind = 3;

// Assembling the value from single bytes gives the same result on any host byte order and needs no
// alignment.
int16_t Int16At(const uint8_t* p) { return int16_t(uint16_t(p[0]) | uint16_t(uint16_t(p[1]) << 8)); }

void PutInt16(std::vector<uint8_t>& out, int v) {
    const uint16_t u = uint16_t(int16_t(v));
    out.push_back(uint8_t(u & 0xFF));
    out.push_back(uint8_t(u >> 8));
}

// A row of the default model: kind 0 a closed loop, 1 an open chain, 2 one line from `to` back to
// `from`; points numbered from 1.
struct ModelRow {
    int kind, from, to;
};

// The row {0, 20, 27} yields eight lines: 19-20 up to 25-26, then 26-19 to close the loop.
constexpr ModelRow kDefaultRows[] = {
    {1, 1, 19},  {0, 20, 27},   {2, 22, 28},   {2, 22, 29},  {2, 26, 28},  {2, 26, 29}, {0, 31, 38}, {2, 33, 39},
    {2, 33, 40}, {2, 37, 39},   {2, 37, 40},   {0, 42, 49},  {0, 50, 57},  {0, 58, 69}, {0, 70, 77}, {2, 58, 70},
    {2, 64, 74}, {1, 78, 90},   {1, 94, 102},  {1, 108, 112}, {1, 103, 107}, {2, 19, 94}, {2, 1, 102},
};

// These indexes are already 0-based, unlike the rows above.
constexpr int kKindTwoPoints[] = {0, 3, 9, 15, 18, 71, 92, 97};

}  // namespace

std::optional<FaceModelData> ParseFaceModel(const uint8_t* data, size_t size) {
    if (!data || size < kFaceModelHeadBytes) return std::nullopt;
    FaceModelData model;
    model.Kinds.assign(data + 16, data + 16 + kModelPoints);
    for (uint8_t kind : model.Kinds)
        if (kind > kMaxKind) return std::nullopt;
    const int count = std::max<int>(0, Int16At(data + 128));
    // The size is checked before any line is read: 110 lines need 130 + 440 = 570 bytes.
    if (size < kFaceModelHeadBytes + 4 * size_t(count)) return std::nullopt;
    model.Lines.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const uint8_t* p = data + kFaceModelHeadBytes + 4 * size_t(i);
        const int16_t a = Int16At(p), b = Int16At(p + 2);
        if (a < 0 || a >= kModelPoints || b < 0 || b >= kModelPoints) return std::nullopt;
        model.Lines.emplace_back(a, b);
    }
    return model;
}

std::vector<uint8_t> FaceModelBytes(const FaceModelData& model) {
    // The count is stored as a signed Int16; 32768 would wrap to a negative number, which the
    // reader takes as no lines.
    const size_t lines = std::min<size_t>(model.Lines.size(), 32767);
    std::vector<uint8_t> out;
    out.reserve(kFaceModelHeadBytes + 4 * lines);
    // Fourteen letters are written without the terminating zero, so the version fills bytes 14 and
    // 15 and the kinds start at 16.
    out.insert(out.end(), kHeader, kHeader + 14);
    PutInt16(out, kVersion);
    // Padding to 112 keeps the count at byte 128 whatever the vector's length.
    for (int i = 0; i < kModelPoints; ++i) out.push_back(size_t(i) < model.Kinds.size() ? model.Kinds[size_t(i)] : 0);
    PutInt16(out, int(lines));
    for (size_t i = 0; i < lines; ++i) {
        PutInt16(out, model.Lines[i].first);
        PutInt16(out, model.Lines[i].second);
    }
    return out;
}

FaceModelData DefaultFaceModel() {
    FaceModelData model;
    auto add = [&](int a, int b) { model.Lines.emplace_back(int16_t(a), int16_t(b)); };
    for (const ModelRow& row : kDefaultRows) {
        switch (row.kind) {
        case 0:
            for (int i = row.from - 1; i <= row.to - 2; ++i) add(i, i + 1);
            add(row.to - 1, row.from - 1);
            break;
        case 1:
            for (int i = row.from - 1; i <= row.to - 2; ++i) add(i, i + 1);
            break;
        default:
            add(row.to - 1, row.from - 1);
            break;
        }
    }
    model.Kinds.assign(size_t(kModelPoints), 1);
    for (int i : kKindTwoPoints) model.Kinds[size_t(i)] = 2;
    return model;
}

}  // namespace Face
