// A layer's picture that is not where its record names it, looked for as a key frame's missing
// picture is.
#pragma once

#include "editor/project/records/StuffPack.h"

// Looks for the picture by its name in the project folder, then in the folder where the user last
// found a missing picture of the project; the record takes the file found. True when it took one.
bool FindLayerPicture(StuffPack& layer);
