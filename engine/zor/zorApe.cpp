// zorApe: the three-level shape search (see zorApe.h).
#include "engine/zor/zorApe.h"

#include "engine/zor/zorApeBrows.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorTrace.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr float kStepFactors[8] = {1.0f, 0.5f, 0.25f, 0.125f, 0.0625f, 0, 0, 0};
constexpr int32_t kStepCount = 5;
constexpr int32_t kMaxIterations = 10;
constexpr float kDataWeight = 2.0f / 3.0f;
constexpr int32_t kRows = kApeModes + 2 * kApePoints;

// Where the best window puts its point, from the window's corner, per level (0 the finest): the places
// at which the trained lists' answers lie closest to the true points, measured on training faces held
// out of the training. At the coarse levels the best window lies about half a pixel above its point.
constexpr ZORpointf kFoundAt[kApeLevels] = {{2.75f, 3.0f}, {3.25f, 3.5f}, {3.25f, 3.5f}};
// Searches and fits per level, at most: the coarsest repeats until the shape stops moving, so that a
// tilted head, which the first search only begins to turn, is turned the rest of the way there.
constexpr int32_t kPasses[kApeLevels] = {1, 1, 3};
// The mean movement of the points, in level pixels, below which a level's shape counts as settled.
constexpr float kSettled = 0.5f;
// Candidate window corners per axis: the centre moves at most 6 pixels back and 5 forward.
constexpr int32_t kReach = 12;

using zor::Trace;

bool BadState(const ZORape* ape, int32_t state) { return state < 0 || state >= ape->stateCount; }

// The current state's shape: model points from its parameters, image points placed with its pose.
void PlaceState(ZORape* ape) {
    zorReconPCA(ape->shapeVector, ape->shape, ape->state + 4, kApeModes);
    zorVectorToPoints(ape->shapeVector, kApePoints, ape->modelPoints);
    const float pose[4] = {ape->state[0] + 1, ape->state[1], ape->state[2], ape->state[3]};
    zorAffinePointsBack(kApePoints, ape->modelPoints, ape->imagePoints, pose);
}

void LoadState(ZORape* ape, int32_t state) {
    std::memcpy(ape->state, ape->states + size_t(state) * kApeStateSize, sizeof(ape->state));
}

void StoreState(ZORape* ape, int32_t state) {
    std::memcpy(ape->states + size_t(state) * kApeStateSize, ape->state, sizeof(ape->state));
}

void Fit(ZORape* ape, float dataWeight) {
    zorSASM(dataWeight, ape->targets, ape->scores, ape->status, ape->shape, ape->state, ape->modeWeights,
            kMaxIterations, kStepCount, kStepFactors, ape->shapeVector, ape->modelPoints, ape->imagePoints,
            ape->step, ape->candidate, ape->baseWeights, ape->scaledWeights, ape->system, ape->rhs);
}

// The pose that places the two reference points of the mean onto the two given points.
void ResetPose(ZORape* ape, const ZORpointf given[2]) {
    std::memset(ape->state, 0, sizeof(ape->state));
    float s[4];
    zorGetAffMat(given, ape->ref, nullptr, nullptr, s, 0, 1);
    ape->state[0] = s[0] - 1;
    ape->state[1] = s[1];
    ape->state[2] = s[2];
    ape->state[3] = s[3];
}

// The peak of a parabola through three neighbouring scores, as an offset from the middle one: within
// half a pixel, or 0 where the scores do not bend down.
float PeakOffset(float before, float at, float after) {
    const float bend = before - 2 * at + after;
    if (!(bend < 0)) return 0.0f;
    const float offset = 0.5f * (before - after) / bend;
    return offset < -0.5f ? -0.5f : offset > 0.5f ? 0.5f : offset;
}

// Every point of one level: the best-scoring window near it, its place refined between pixels by the
// scores beside it, or its place when none scores above 0.
void SearchLevel(ZORape* ape, int32_t level) {
    const ZORarr* image = ape->level[level];
    const ZORarr* in = ape->integral[level];
    const ZORarr* sq = ape->squared[level];
    const int32_t w = image->width, h = image->height;
    const ZORpointf found = kFoundAt[level];
    for (int32_t j = 0; j < kApePoints; ++j) {
        ape->scores[j] = 0;
        ape->status[j] = 0;
        const ZORweaklist* list = ape->lists[level * kApePoints + j];
        if (ape->held[j] || !ape->mask[j] || !list) continue;
        // A point a damaged model has put nowhere (not a number, or far off any picture) keeps its place.
        const float px = ape->levelPoints[j].x, py = ape->levelPoints[j].y;
        if (!(std::fabs(px) < 1.0e6f) || !(std::fabs(py) < 1.0e6f)) continue;
        const int32_t x0 = int32_t(px), y0 = int32_t(py);
        const int32_t xBegin = x0 - 9 > 0 ? x0 - 9 : 0, yBegin = y0 - 9 > 0 ? y0 - 9 : 0;
        const int32_t xEnd = x0 + 3 < w - 7 ? x0 + 3 : w - 7, yEnd = y0 + 3 < h - 7 ? y0 + 3 : h - 7;
        float best = 0;
        float scores[kReach][kReach];
        int32_t bx = -1, by = -1;
        for (int32_t y = yBegin; y < yEnd; ++y)
            for (int32_t x = xBegin; x < xEnd; ++x) {
                const float score = zorRunWeakList(list, in, sq, x, y);
                scores[y - yBegin][x - xBegin] = score;
                if (score > best) best = score, bx = x, by = y;
            }
        if (bx >= 0) {
            const int32_t gx = bx - xBegin, gy = by - yBegin;
            ZORpointf p{float(bx) + found.x, float(by) + found.y};
            if (bx > xBegin && bx + 1 < xEnd) p.x += PeakOffset(scores[gy][gx - 1], scores[gy][gx], scores[gy][gx + 1]);
            if (by > yBegin && by + 1 < yEnd) p.y += PeakOffset(scores[gy - 1][gx], scores[gy][gx], scores[gy + 1][gx]);
            ape->levelPoints[j] = p;
        }
        ape->scores[j] = best;
        ape->status[j] = 1;
    }
}

// The mean distance the points moved from `before`, in pixels of the current level picture.
float MovedInLevel(const ZORape* ape, const ZORpointf* before) {
    const float scale = std::hypot(ape->similarity[0], ape->similarity[1]);
    float moved = 0;
    for (int32_t j = 0; j < kApePoints; ++j)
        moved += std::hypot(ape->imagePoints[j].x - before[j].x, ape->imagePoints[j].y - before[j].y);
    return moved / float(kApePoints) / (scale > 0 ? scale : 1.0f);
}

// The brows of the found shape (`out`, picture pixels) moved onto the brows the picture shows; held and
// unsearched points stay. The search's own state keeps the shape model's brows.
void LookAgainAtTheBrows(ZORape* ape, ZORpointf* out) {
    ZORbrowframe* frame = ape->browFrame;
    if (!zorApeBrowFrame(ape->input, out, ape->levelMean[0], frame)) return;
    int32_t keep[kApePoints];
    for (int32_t j = 0; j < kApePoints; ++j) keep[j] = ape->held[j] || !ape->mask[j];
    ZORpointf points[kApePoints], moved[kApePoints];
    std::memcpy(points, frame->points, sizeof(points));
    zorApeBrowRefine(frame, ape->brows, keep, points);
    zorAffinePointsBack(kApePoints, points, moved, frame->similarity);
    for (int32_t j = kApeBrowFirst; j < kApeBrowFirst + 2 * kApeBrowPoints; ++j)
        if (!keep[j]) out[j] = moved[j];
}

}  // namespace

ZORape* zorApeCreateWithModel(const ZORapemodel* model, int32_t stateCount) {
    if (stateCount <= 0 || !model) return nullptr;
    auto* ape = static_cast<ZORape*>(zorAlloc(sizeof(ZORape)));
    if (!ape) return nullptr;
    std::memset(ape, 0, sizeof(ZORape));
    ape->stateCount = stateCount;
    if (int64_t(stateCount) > kZorMaxBytes / int64_t(sizeof(float) * kApeStateSize) ||
        !(ape->states = static_cast<float*>(zorAlloc(sizeof(float) * kApeStateSize * size_t(stateCount))))) {
        zorApeRelease(&ape);
        return nullptr;
    }
    std::memset(ape->states, 0, sizeof(float) * kApeStateSize * size_t(stateCount));
    // Weak lists: level 2 first; a point without lists of its own clones its lower partner's, mirrored.
    const uint8_t* hf = model->hf;
    const float *mi = model->mi, *ma = model->ma, *tb = model->tb;
    for (int32_t level = kApeLevels - 1; level >= 0; --level)
        for (int32_t j = 0; j < kApePoints; ++j) {
            ZORweaklist*& slot = ape->lists[level * kApePoints + j];
            const int32_t source = model->mirror[j];
            if (source >= 0) {
                if (source < j) slot = zorCloneWeakList(ape->lists[level * kApePoints + source], 1);
                continue;
            }
            slot = zorMakeWeakList(kApeFeatures, kApeBins, kApeWindow, kApeWindow);
            if (!slot) {
                zorApeRelease(&ape);
                return nullptr;
            }
            for (int32_t k = 0; k < kApeFeatures; ++k, hf += 5, ++mi, ++ma, tb += kApeBins) {
                zorSpecHaarFeature(&slot->features[k], hf[0], hf[1], hf[2], hf[3], hf[4]);
                slot->min[k] = *mi;
                slot->max[k] = *ma;
                slot->scale[k] = *ma > *mi ? float(kApeBins) / (*ma - *mi) : 0.0f;
                std::memcpy(slot->table + size_t(k) * kApeBins, tb, sizeof(float) * kApeBins);
            }
        }
    ape->shape = zorMakePCA2(2 * kApePoints, kApeModes, model->meanXY, model->eigenValues, model->eigenVectors, 3.0f);
    for (int32_t level = 0; level < kApeLevels; ++level) {
        const int32_t side = kApeFrame[level];
        ape->level[level] = zorMakeArr(side, side, ZOR_C1B8);
        ape->integral[level] = zorMakeArr(side + 1, side + 1, ZOR_C1I32);
        ape->squared[level] = zorMakeArr(side + 1, side + 1, ZOR_C1I32);
    }
    ape->system = zorMakeArr(kApeStateSize, kRows, ZOR_C1F32);
    ape->rhs = zorMakeArr(1, kRows, ZOR_C1F32);
    bool made = ape->shape && ape->system && ape->rhs;
    for (int32_t level = 0; level < kApeLevels; ++level)
        made = made && ape->level[level] && ape->integral[level] && ape->squared[level];
    if (!made) {
        zorApeRelease(&ape);
        return nullptr;
    }
    zorVectorToPoints(model->meanXY, kApePoints, ape->levelMean[0]);
    for (int32_t level = 1; level < kApeLevels; ++level)
        zorScalePoints2(kApePoints, ape->levelMean[level - 1], ape->levelMean[level], 0.5f);
    ape->ref[0] = ape->levelMean[0][kApeRefPoint0];
    ape->ref[1] = ape->levelMean[0][kApeRefPoint1];
    zorGetModPaWeSASM(model->eigenValues, kApeModes, ape->modeWeights);
    ape->dataWeight = kDataWeight;
    zorInitA1matSASM(ape->modeWeights, kApeModes, ape->system);
    std::memset(ape->mask, 1, sizeof(ape->mask));
    if (model->brows) {
        ape->brows = model->brows;
        ape->browFrame = static_cast<ZORbrowframe*>(zorAlloc(sizeof(ZORbrowframe)));
        if (!ape->browFrame) {
            zorApeRelease(&ape);
            return nullptr;
        }
    }
    return ape;
}

void zorApeRelease(ZORape** ape) {
    Trace("zorApeRelease");
    if (!ape || !*ape) return;
    ZORape* a = *ape;
    zorFree(a->states);
    for (ZORweaklist*& list : a->lists) zorFreeWeakList(&list);
    zorFreePCA(&a->shape);
    zorFreeArr(&a->input);
    for (int32_t level = 0; level < kApeLevels; ++level) {
        zorFreeArr(&a->level[level]);
        zorFreeArr(&a->integral[level]);
        zorFreeArr(&a->squared[level]);
    }
    zorFreeArr(&a->system);
    zorFreeArr(&a->rhs);
    zorFree(a->browFrame);
    zorFree(a);
    *ape = nullptr;
}

int32_t zorApeSetSearchMask(ZORape* ape, const int32_t* mask) {
    Trace("zorApeSetSearchMask");
    if (!ape || !mask) return ZOR_NULL_ARG;
    std::memcpy(ape->mask, mask, sizeof(ape->mask));
    return ZOR_OK;
}

int32_t zorApeSetImage(ZORape* ape, const ZORimginfo* image) {
    Trace("zorApeSetImage");
    if (!ape || !image || !image->pixels || image->width <= 0 || image->height <= 0) return ZOR_NULL_ARG;
    zorFreeArr(&ape->input);
    ape->input = zorMakeArr(image->width, image->height, ZOR_C1B8);
    if (!ape->input) return ZOR_NO_MEMORY;
    // The caller's rows may be longer than the pixels need, never shorter.
    int32_t channels = 0, bits = 0;
    zorGetSpecWithFormat(image->code, &channels, &bits);
    if (channels <= 0 || bits <= 0 || int64_t(image->stride) * 8 < int64_t(image->width) * channels * bits)
        return ZOR_UNSUPPORTED;
    ZORarr view;
    zorSetArr(&view, image->code, image->width, image->height, image->pixels);
    view.stride = image->stride;
    return zorConvertImage(&view, ape->input) == ZOR_OK ? ZOR_OK : ZOR_UNSUPPORTED;
}

int32_t zorApeResetModel(ZORape* ape, int32_t state, const float pts[2][2]) {
    Trace("zorApeResetModel");
    if (!ape) return ZOR_NULL_ARG;
    if (BadState(ape, state)) return ZOR_OUT_OF_RANGE;
    if (!pts) return ZOR_NULL_ARG;
    const ZORpointf given[2] = {{pts[0][0], pts[0][1]}, {pts[1][0], pts[1][1]}};
    ResetPose(ape, given);
    StoreState(ape, state);
    return ZOR_OK;
}

int32_t zorApeResetModelEx(ZORape* ape, int32_t state, const ZORpointf* pts) {
    Trace("zorApeResetModelEx");
    if (!ape) return ZOR_NULL_ARG;
    if (BadState(ape, state)) return ZOR_OUT_OF_RANGE;
    if (!pts) return ZOR_NULL_ARG;
    const float two[2][2] = {{pts[kApeRefPoint0].x, pts[kApeRefPoint0].y}, {pts[kApeRefPoint1].x, pts[kApeRefPoint1].y}};
    zorApeResetModel(ape, state, two);
    LoadState(ape, state);
    PlaceState(ape);
    for (int32_t i = 0; i < kApePoints; ++i) {
        ape->status[i] = 1;
        ape->scores[i] = 1.0f;
        ape->targets[i] = pts[i];
    }
    Fit(ape, ape->dataWeight);
    StoreState(ape, state);
    return ZOR_OK;
}

int32_t zorApeReconModel(ZORape* ape, int32_t state, ZORpointf* out) {
    Trace("zorApeReconModel");
    if (!ape) return ZOR_NULL_ARG;
    if (BadState(ape, state)) return ZOR_OUT_OF_RANGE;
    if (!out) return ZOR_NULL_ARG;
    LoadState(ape, state);
    PlaceState(ape);
    std::memcpy(out, ape->imagePoints, sizeof(ape->imagePoints));
    return ZOR_OK;
}

int32_t zorApeSearch(ZORape* ape, int32_t state, const int32_t* held, const ZORpointf* heldPositions, ZORpointf* out) {
    Trace("zorApeSearch");
    if (!ape) return ZOR_NULL_ARG;
    if (BadState(ape, state)) return ZOR_OUT_OF_RANGE;
    if (!ape->input || !out) return ZOR_NULL_ARG;
    std::memset(ape->held, 0, sizeof(ape->held));
    std::memset(ape->status, 0, sizeof(ape->status));
    // Held points need their positions; without them nothing is held.
    if (held && heldPositions) std::memcpy(ape->held, held, sizeof(ape->held));
    LoadState(ape, state);
    PlaceState(ape);
    for (int32_t level = kApeLevels - 1; level >= 0; --level)
        for (int32_t pass = 0; pass < kPasses[level]; ++pass) {
            ZORpointf before[kApePoints];
            std::memcpy(before, ape->imagePoints, sizeof(before));
            zorGetAffMat(ape->imagePoints, ape->levelMean[level], nullptr, nullptr, ape->similarity, 0, kApePoints - 1);
            zorAffinePointsForword(kApePoints, ape->imagePoints, ape->levelPoints, ape->similarity);
            zorImageSRT(ape->input, ape->level[level], ape->similarity, 1);
            zorIntegImageC1I32(ape->level[level], ape->integral[level]);
            zorIntegImageC1I32SQ(ape->level[level], ape->squared[level]);
            SearchLevel(ape, level);
            zorAffinePointsBack(kApePoints, ape->levelPoints, ape->targets, ape->similarity);
            for (int32_t j = 0; j < kApePoints; ++j)
                if (ape->held[j]) {
                    ape->targets[j] = heldPositions[j];
                    ape->status[j] = 2;
                }
            Fit(ape, ape->dataWeight / float(1 << level));
            if (pass + 1 < kPasses[level] && MovedInLevel(ape, before) < kSettled) break;
        }
    StoreState(ape, state);
    std::memcpy(out, ape->imagePoints, sizeof(ape->imagePoints));
    if (ape->brows) LookAgainAtTheBrows(ape, out);
    return ZOR_OK;
}
