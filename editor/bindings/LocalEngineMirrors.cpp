// The records of Local that the engine reads as packed memory must keep its layouts; the build
// stops here when one of them drifts from engine/Blendivore.h.
#include "editor/foundation/records/LocalRecords.h"

#include "engine/Blendivore.h"

#include <cstddef>

namespace Local {

static_assert(sizeof(KEYPOINT) == sizeof(::KEYPOINT) && offsetof(KEYPOINT, y) == offsetof(::KEYPOINT, y) &&
              offsetof(KEYPOINT, Status) == offsetof(::KEYPOINT, status) &&
              offsetof(KEYPOINT, Selected) == offsetof(::KEYPOINT, selected));
static_assert(sizeof(FLOATPOINT) == sizeof(::FPOINT) && offsetof(FLOATPOINT, y) == offsetof(::FPOINT, y));
static_assert(sizeof(EDITRECT) == sizeof(::FRECT) && offsetof(EDITRECT, x2) == offsetof(::FRECT, right) &&
              offsetof(EDITRECT, y2) == offsetof(::FRECT, bottom));
static_assert(sizeof(FRECT) == sizeof(::FRECT));
static_assert(sizeof(BYTEPOINT) == sizeof(::BYTEPOINT));
static_assert(sizeof(FILTER_BLOCK) == sizeof(::FILTER_BLOCK) &&
              offsetof(FILTER_BLOCK, Param) == offsetof(::FILTER_BLOCK, param));
static_assert(sizeof(FILTER_PARAM) == sizeof(::FILTER) && offsetof(FILTER_PARAM, Blocks) == offsetof(::FILTER, block));
// The two the bindings widen: 5 bytes against 6, 22 against 24.
static_assert(sizeof(CONNECTLINE) + 1 == sizeof(::CONNECTLINE));
static_assert(sizeof(CAMERAPOINT) + 2 == sizeof(::CAMERAPOINT));

}  // namespace Local
