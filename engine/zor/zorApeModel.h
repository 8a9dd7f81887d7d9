// zorApeModel: the trained tables of the shape search held in one record, and the model file that
// keeps them: the eight bytes "BVFSM\x03\0\0", then the tables in the record's order, little-endian
// (bytes, then 32-bit floats and integers), nothing after. The trainers write it; the build reads it and
// compiles the tables into the library. A file of the first kind ("BVFSM\x01\0\0") has no brow
// weights, and one of the second kind ("BVFSM\x02\0\0") holds a map for the brows' earlier
// features (kApeEarlierBrowWeights), which no longer fits: both are read with the brow weights all 0,
// a search without the brows' second look.
#pragma once

#include "engine/zor/zorApe.h"
#include "engine/zor/zorApeBrows.h"

#include <cstddef>

struct ZORapetables {
    uint8_t hf[kApeListCount * 5];
    float mi[kApeListCount];
    float ma[kApeListCount];
    float tb[kApeListCount * kApeBins];
    int32_t mirror[kApePoints];
    float meanXY[2 * kApePoints];
    float eigenValues[2 * kApePoints];
    float eigenVectors[2 * kApePoints * kApeModes];
    float mapx[kApePoints];
    float mapy[kApePoints];
    float brows[kApeBrowWeights];
};

// The left-right partner of each point (itself for a point on the middle line): the points with lists
// of their own are those whose partner is not lower.
extern const int32_t kApeMirrorPartner[kApePoints];

// The second kind's map: two rounds over 1,713 features (the grids without the directions).
constexpr int32_t kApeEarlierBrowWeights = 2 * 1713 * kApeBrowOutputs;

// Size of the model file in bytes (of the first kind: zorApeModelFileSizeWithoutBrows; of the second,
// that and kApeEarlierBrowWeights floats).
size_t zorApeModelFileSize();
size_t zorApeModelFileSizeWithoutBrows();
// The tables as the shape search takes them; brow weights all 0 are none.
ZORapemodel zorApeModelOf(const ZORapetables* tables);
// 0, or 6 when the bytes are not a whole, sound model file of any kind: wrong size or header, a mirror list whose
// copies do not name a lower point with lists of its own or that has not 60 such points, a feature
// outside the 6 x 6 window or of an unknown type, a value that is not a finite number, eigenvalues
// that are negative or not in falling order.
int32_t zorReadApeModel(const uint8_t* data, size_t size, ZORapetables* tables);
// 0, or 6 when the file cannot be created or a write fails.
int32_t zorSaveApeModel(const char* path, const ZORapetables* tables);
// 0, or 6 when the file cannot be read or is not a sound model file.
int32_t zorLoadApeModel(const char* path, ZORapetables* tables);
