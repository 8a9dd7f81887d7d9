// Face detection for a face-cache entry, run once an entry by both face windows: the widest face
// as the face box in key-frame pixels, and every face in source pixels when there are several.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>

namespace Face {

// Detects on the key frame `keyFrame` when the entry has not been through detection yet, with the
// busy cursor however it ends; marks the entry detected whatever was found. An engine error leaves
// the entry undetected.
void DetectOnce(FACEBASE& e, int64_t keyFrame);

}  // namespace Face
