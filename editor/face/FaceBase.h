// One entry of the face cache: a placement of a source picture (file, crop, turn, flip and filters) with its
// detected faces, the chosen face box and the 112 fitted points, kept for the run of the project.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Face {

constexpr int32_t kPoints = 112;
constexpr int32_t kShapeValues = 2 * kPoints;

using Shape = std::array<float, kShapeValues>;  // x of point i at i, y at kPoints + i
using HeldFlags = std::array<bool, kPoints>;
using HeldPositions = std::array<float, kShapeValues>;  // x of point i at 2i, y at 2i + 1

struct FACEBASE {
    QString FileName;                 // the picture's native path, kept whole
    Local::POINTAPI SourceSize;       // as the key frame turns it: x and y exchanged at +-90 degrees
    Local::RECTWH FrameZone;          // the crop in source pixels, its left and top truncated
    float FrameLeft = 0;              // the crop's left and top as the key frame holds them, so that
    float FrameTop = 0;               // a fractional origin finds its entry again
    int32_t Rotate = 0;
    int32_t Flip = 0;
    QByteArray Filter;                // the key frame's filter chain: a filtered picture shows another face
    Local::RECTWH FaceZone;           // the chosen face box in key-frame pixels; w < 1: no usable face
    int32_t FaceTurn = 0;             // the box's turn about its centre, degrees clockwise on the screen
    int32_t FaceTotal = 0;
    // Every face found, in source pixels, largest first (the first is the box detection takes), when
    // FaceTotal > 1: FaceTotal entries then, none otherwise.
    std::vector<Local::RECTWH> FaceRectList;
    // Which face of the list the box is: 0 the largest, as detection takes it, another when the user
    // chose it in Choose a Face, -1 for a box the user moved or sized there.
    int32_t ChosenFace = 0;
    Shape DotXY{};
    HeldFlags RefineFlags{};
    HeldPositions RefinePositions{};
    bool Detected = false;
    bool Guessed = false;             // the face box is the search's best partial candidate, no face found
    bool Located = false;
    bool Doubtful = false;            // the fit's own measures say the points may not sit on a face
};

}  // namespace Face
