// face_shape_model_to_code: the shape search's model file written as the source-code tables compiled
// into the engine (a ZORapetables record named kApeBuiltinTables). Refuses a damaged file.
//   face_shape_model_to_code MODEL-FILE OUT.inc
#include "engine/zor/zorApeModel.h"

#include <cstdio>
#include <memory>

namespace {

const char* Separator(size_t i, size_t perLine) { return i == 0 ? "\n        " : i % perLine ? ", " : ",\n        "; }

void Floats(FILE* out, const char* name, const float* v, size_t n) {
    std::fprintf(out, "    /* %s */ {", name);
    for (size_t i = 0; i < n; ++i) std::fprintf(out, "%s%af", Separator(i, 6), double(v[i]));
    std::fprintf(out, "},\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: face_shape_model_to_code MODEL-FILE OUT.inc\n");
        return 2;
    }
    auto t = std::make_unique<ZORapetables>();
    if (zorLoadApeModel(argv[1], t.get()) != ZOR_OK) {
        std::fprintf(stderr, "face_shape_model_to_code: %s is not a sound model file\n", argv[1]);
        return 1;
    }
    FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    std::fprintf(out, "// Written by face_shape_model_to_code from the shape model file; do not edit.\n");
    std::fprintf(out, "static const ZORapetables kApeBuiltinTables = {\n    /* hf */ {");
    for (size_t i = 0; i < sizeof(t->hf); ++i) std::fprintf(out, "%s%u", Separator(i, 20), t->hf[i]);
    std::fprintf(out, "},\n");
    Floats(out, "mi", t->mi, kApeListCount);
    Floats(out, "ma", t->ma, kApeListCount);
    Floats(out, "tb", t->tb, size_t(kApeListCount) * kApeBins);
    std::fprintf(out, "    /* mirror */ {");
    for (int i = 0; i < kApePoints; ++i) std::fprintf(out, "%s%d", Separator(size_t(i), 20), t->mirror[i]);
    std::fprintf(out, "},\n");
    Floats(out, "meanXY", t->meanXY, 2 * kApePoints);
    Floats(out, "eigenValues", t->eigenValues, 2 * kApePoints);
    Floats(out, "eigenVectors", t->eigenVectors, 2 * kApePoints * kApeModes);
    Floats(out, "mapx", t->mapx, kApePoints);
    Floats(out, "mapy", t->mapy, kApePoints);
    Floats(out, "brows", t->brows, kApeBrowWeights);
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
