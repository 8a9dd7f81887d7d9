// Every packed record of Local in one include.
#pragma once

#include "editor/foundation/LocalCameraPoint.h"
#include "editor/foundation/LocalCropParam.h"
#include "editor/foundation/LocalFilterParam.h"
#include "editor/foundation/LocalFontProp.h"
#include "editor/foundation/LocalFrameView.h"
#include "editor/foundation/LocalHeadPack.h"
#include "editor/foundation/LocalMyColor.h"
#include "editor/foundation/LocalPoints.h"
#include "editor/foundation/LocalRects.h"
