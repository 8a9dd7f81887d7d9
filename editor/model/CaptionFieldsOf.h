// A caption record as the engine wrappers take it.
#pragma once

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/project/records/CaptionPack.h"

Declares::CaptionFields CaptionFieldsOf(const CaptionPack& caption);
