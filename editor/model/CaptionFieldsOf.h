// A caption record as the engine wrappers take it, its sizes held to the largest a caption can be
// given (a file may hold any).
#pragma once

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/project/records/CaptionPack.h"

Declares::CaptionFields CaptionFieldsOf(const CaptionPack& caption);
