// Writing a located face into key frames without widgets: the face model's points of a face-cache
// entry, mapped from face space into key frame K, become dots, and the model's lines connect lines.
// The partner key frame P (none in lone mode) receives dummy partners at the same relative place,
// so that the two frames keep pairing their dots by index. Nothing is written for a frame that would
// pass the key frame's dot limit.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>

class clsFrame;

namespace Face {

enum class ApplyResult {
    Written,      // the face's points (and lines) are in the key frame
    NotLocated,   // the entry holds no fitted points: nothing written
    TooManyDots,  // a key frame would pass the dot limit: nothing written
};

// Replaces K's first dots by the face's points (moving them when K has enough; otherwise K takes
// exactly the face's points and P gets dummies for the new ones), and puts the model's lines first.
ApplyResult ApplyFace(const FACEBASE& face, clsFrame& K, clsFrame* P);
// Adds the face's points after K's dots and the model's lines after its lines, with dummies in P;
// when K ends with as many dummies as the model has points (an earlier append on P), moves those
// onto the face instead.
ApplyResult AppendFace(const FACEBASE& face, clsFrame& K, clsFrame* P);

}  // namespace Face
