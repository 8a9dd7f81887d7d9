// Every packed record of Local in one include.
#pragma once

#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/foundation/records/LocalCropParam.h"
#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalFontProp.h"
#include "editor/foundation/records/LocalFrameView.h"
#include "editor/foundation/records/LocalHeadPack.h"
#include "editor/foundation/records/LocalMyColor.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
