// zorApe: the face-shape fitter. A grey picture of one face is resampled into a normalised square
// frame at three resolutions (180, 90 and 45 pixels); at each, from coarse to fine, every point looks
// for the best-scoring 6 x 6 window near its place with its own boosted list of Haar features (its place
// refined between pixels by the scores beside the best), and the found places are reconciled with the
// shape model by the regularised fit SASM (zorASM.h). The coarsest level is searched again, up to three
// times in all, while the shape still moves. Points the caller holds take part in the fit with the
// combined weight of all searched points.
//
// Shapes are 112 points; the model state is 50 floats: a - 1, b, tx, ty of the pose that places the
// model frame in the image (x = a u + b v + tx, y = -b u + a v + ty), then the 46 shape parameters.
// With the trace switch on (zorTrace.h), every function prints "libzor: <name>" on standard output
// when entered. Results: 0, 3 for a null object, a missing image or a null point array, 5 for a state
// index out of range, 9 when the image cannot be converted.
#pragma once

#include "engine/zor/zorASM.h"
#include "engine/zor/zorHaar.h"

constexpr int32_t kApePoints = 112;
constexpr int32_t kApeModes = 46;
constexpr int32_t kApeLevels = 3;
constexpr int32_t kApeOwnPoints = 60;     // points with weak lists of their own
constexpr int32_t kApeFeatures = 32;      // features per weak list
constexpr int32_t kApeBins = 16;
constexpr int32_t kApeWindow = 6;
constexpr int32_t kApeStateSize = 4 + kApeModes;
constexpr int32_t kApeFrame[kApeLevels] = {180, 90, 45};
constexpr int32_t kApeRefPoint0 = 40;     // the two reference points of a reset: a left-right pair
constexpr int32_t kApeRefPoint1 = 29;
constexpr int32_t kApeListCount = kApeLevels * kApeOwnPoints * kApeFeatures;

// The trained tables. Per-feature tables run level 2 first, then 1, then 0; inside a level the points
// with lists of their own in ascending order; inside a point its features in order. hf holds five
// bytes a feature (type, x, y, width - 1, height - 1 in the 6 x 6 window); tb 16 bins a feature.
// mirror[i] is -1 for a point with lists of its own, else the lower point whose lists it uses mirrored.
// meanXY is the mean shape in level-0 frame pixels (all x, then all y); eigenValues all 224 variances,
// largest first; eigenVectors 224 rows of 46 modes. mapx and mapy place the mean shape in units of the
// face detector's square (x from its left edge, y from its top edge).
struct ZORapemodel {
    const uint8_t* hf;
    const float* mi;
    const float* ma;
    const float* tb;
    const int32_t* mirror;
    const float* meanXY;
    const float* eigenValues;
    const float* eigenVectors;
    const float* mapx;
    const float* mapy;
    const float* brows;  // the brows' second look (zorApeBrows.h), or null for none
};

struct ZORape {
    ZORweaklist* lists[kApeLevels * kApePoints];  // level-major; null where a list could not be made
    ZORpca* shape;
    ZORarr* input;
    ZORarr* level[kApeLevels];
    ZORarr* integral[kApeLevels];
    ZORarr* squared[kApeLevels];
    ZORpointf levelMean[kApeLevels][kApePoints];
    ZORpointf ref[2];
    float state[kApeStateSize];
    int32_t stateCount;
    float* states;
    float modeWeights[kApeModes];
    float dataWeight;
    ZORarr* system;
    ZORarr* rhs;
    int32_t mask[kApePoints];
    int32_t held[kApePoints];
    int32_t status[kApePoints];
    float similarity[4];
    float shapeVector[2 * kApePoints];
    float scores[kApePoints];
    float step[kApeStateSize];
    float candidate[kApeStateSize];
    float baseWeights[2 * kApePoints];
    float scaledWeights[2 * kApePoints];
    ZORpointf imagePoints[kApePoints];
    ZORpointf modelPoints[kApePoints];
    ZORpointf targets[kApePoints];
    ZORpointf levelPoints[kApePoints];
    const float* brows;                // the model's brow weights, or null
    struct ZORbrowframe* browFrame;    // made with the object when the model has brow weights
};

// The tables compiled into the library (bv_zor); the trainer makes objects from its own tables.
const ZORapemodel* zorApeBuiltinModel();
ZORape* zorApeCreate(int32_t stateCount);
ZORape* zorApeCreateWithModel(const ZORapemodel* model, int32_t stateCount);
void zorApeRelease(ZORape** ape);
int32_t zorApeSetSearchMask(ZORape* ape, const int32_t* mask);
int32_t zorApeSetImage(ZORape* ape, const ZORimginfo* image);
int32_t zorApeResetModel(ZORape* ape, int32_t state, const float pts[2][2]);
int32_t zorApeResetModelEx(ZORape* ape, int32_t state, const ZORpointf* pts);
int32_t zorApeReconModel(ZORape* ape, int32_t state, ZORpointf* out);
int32_t zorApeSearch(ZORape* ape, int32_t state, const int32_t* held, const ZORpointf* heldPositions, ZORpointf* out);
