// The shape search with its built-in tables, compiled from the trained model file.
#include "engine/zor/zorApeModel.h"

#include "engine/zor/zorTrace.h"

namespace {
#include "engine/zor/zorApeTables.inc"
}  // namespace

const ZORapemodel* zorApeBuiltinModel() {
    static const ZORapemodel model = zorApeModelOf(&kApeBuiltinTables);
    return &model;
}

ZORape* zorApeCreate(int32_t stateCount) {
    zor::Trace("zorApeCreate");
    return zorApeCreateWithModel(zorApeBuiltinModel(), stateCount);
}
