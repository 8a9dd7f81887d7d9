// The shape search with its built-in tables, compiled from the trained model file.
#include "engine/zor/zorApeModel.h"

#include <cstdio>

namespace {
#include "engine/zor/zorApeTables.inc"
}  // namespace

const ZORapemodel* zorApeBuiltinModel() {
    static const ZORapemodel model = zorApeModelOf(&kApeBuiltinTables);
    return &model;
}

ZORape* zorApeCreate(int32_t stateCount) {
    std::printf("libzor: %s\n", "zorApeCreate");
    return zorApeCreateWithModel(zorApeBuiltinModel(), stateCount);
}
