// zorHaar: rectangle (Haar) features on integral images, and the two ways of turning binned weak
// classifiers into a score: the flat weak list and the nested cascade, with the weak-list text file.
//
// A weak classifier bins its feature's value v over [min, max] into B bins (bin 0 at or below min,
// bin B-1 at or above max, else (v - min) * scale truncated) and contributes its table row's entry
// at that bin; scale = B / (max - min) when max > min, else 0, filled in by whoever fills the tables.
#pragma once

#include "engine/zor/zorBase.h"

// Feature types. 1 to 8 are the edge, line, diagonal and centre features of the library; 10 and 11
// are the balanced three-block lines (the middle third against the whole box, so a flat window
// gives 0), which the cascades trained elsewhere use. Types 0, 9 and any other have no rectangles.
enum : int32_t {
    ZOR_HAAR_EDGE_H = 1,      // 2 x 1 blocks: left +1, right -1
    ZOR_HAAR_EDGE_V = 2,      // 1 x 2 blocks: top -1, bottom +1
    ZOR_HAAR_LINE3_H = 3,     // 3 x 1: whole box +1, middle third -2
    ZOR_HAAR_DIAG = 4,        // 2 x 2: top-left and bottom-right +1, the other two -1
    ZOR_HAAR_LINE3_V = 5,     // 1 x 3: whole box +1, middle third -2
    ZOR_HAAR_DIAG_UP = 6,     // 2 x 2: top-right +1, bottom-left -1
    ZOR_HAAR_DIAG_DOWN = 7,   // 2 x 2: top-left -1, bottom-right +1
    ZOR_HAAR_CENTRE = 8,      // 3 x 3: whole box +1, centre ninth -2
    ZOR_HAAR_LINE_H = 10,     // 3 x 1: left and right thirds -1, middle third +2
    ZOR_HAAR_LINE_V = 11,     // 1 x 3: top and bottom thirds -1, middle third +2
    ZOR_HAAR_TYPES = 12,      // size of the block tables
};

// Horizontal and vertical block counts of each type (0 for types without rectangles).
extern const int32_t ZOR_HAAR_HBLOCKS[ZOR_HAAR_TYPES];
extern const int32_t ZOR_HAAR_VBLOCKS[ZOR_HAAR_TYPES];

// One rectangle feature: 26 int32. count rectangles are in use (0 to 4); a rectangle is x, y (offset
// from the window's top-left pixel), wm1, hm1 (width and height less one) and its weight; the field
// spec holds type, x, y, wm1, hm1 of the whole box.
struct ZORhaar {
    int32_t count;
    int32_t rects[4][5];
    int32_t spec[5];
};

// One allocation: the header, then features, min, max, scale (n each) and table (n x bins).
struct ZORweaklist {
    int32_t headerSize;  // always 64
    int32_t n;
    int32_t bins;
    int32_t windowWidth;   // the window over which the standard deviation is taken
    int32_t windowHeight;
    ZORhaar* features;
    float* min;
    float* max;
    float* scale;
    float* table;
};

// One allocation: the header, then counts and thresholds (layers each), features, min, max and scale
// (total each) and table (total x bins). The first classifier of every layer after the first is the
// nested one: it bins the previous layer's score and its feature is never evaluated.
//
// Values of the cascade's features are normalised as the cascades it is made from were trained:
// v = s * 1024 / sqrt(A*Q - S*S), with s the feature's sum and A, S, Q the area, sum and sum of
// squares of the normalisation box (the window less a one-pixel border). That value does not change
// with the window's size, so norm, kept for the record's users, does not enter it; windows whose
// box has a standard deviation of at most 10 grey levels are rejected at depth 0 with score 0.
struct ZORnestcas {
    float norm;      // 1 at the trained size, 1/s^2 once scaled by s
    int32_t window;  // side of the square window in pixels
    int32_t bins;
    int32_t layers;
    int32_t total;
    int32_t box[4];  // the normalisation box at the current window: x, y, wm1, hm1
    int32_t* counts;
    float* thresholds;
    ZORhaar* features;
    float* min;
    float* max;
    float* scale;
    float* table;
};

// The factor of the cascade's feature values (above): a power of two, so scaling is exact.
constexpr double kZorCascadeValueScale = 1024.0;

// Features.
void zorSpecHaarFeature(ZORhaar* feature, int32_t type, int32_t x, int32_t y, int32_t wm1, int32_t hm1);
void zorSpecHaarFeature2(ZORhaar* feature);
void zorMirrHaarFeature(ZORhaar* feature, int32_t width, int32_t height, int32_t mode);
int32_t zorCountHaarFeatures(int32_t side, int32_t n, const int32_t* types);

// Weak lists.
ZORweaklist* zorMakeWeakList(int32_t n, int32_t bins, int32_t windowWidth, int32_t windowHeight);
ZORweaklist* zorCloneWeakList(const ZORweaklist* list, int32_t mode);
void zorFreeWeakList(ZORweaklist** list);
// The score of the window whose top-left pixel is (x, y): each value is the feature's sum over the
// window's standard deviation (0 for a window of one brightness). Both integral images 64-bit or
// both 32-bit, else 0.
float zorRunWeakList(const ZORweaklist* list, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y);
// 0, or 6 when the file cannot be created or a write fails.
int32_t zorSaveWeakList(const char* path, const ZORweaklist* list);
// 0, or 6 when the file cannot be opened. Values a short or damaged file does not give keep their old
// contents; rectangles and scales are left to the caller.
int32_t zorLoadWeakList(const char* path, ZORweaklist* list);

// Nested cascades.
ZORnestcas* zorMakeNestCas(int32_t window, int32_t bins, int32_t layers, const int32_t* counts,
                           const float* thresholds);
void zorFreeNestCas(ZORnestcas** cascade);
ZORnestcas* zorNestCasClone(const ZORnestcas* cascade);
void zorNestCasScaleUp(const ZORnestcas* source, ZORnestcas* target, float s);
// 1 when the window passes every layer, else 0; score is the last layer's score, margin the score
// less the last threshold when accepted (else 0), depth the layers passed. Outputs may be null.
int32_t zorRunNestCas(const ZORnestcas* cascade, const ZORarr* integral, const ZORarr* squared, int32_t x,
                      int32_t y, float* score, float* margin, int32_t* depth);

// Integral images of an 8-bit image: (w+1) x (h+1), row and column 0 zero. 0, 3 for a missing
// argument, 4 for a wrong type code, 10 when the target is not (w+1) x (h+1).
int32_t zorIntegImageC1I32(const ZORarr* image, ZORarr* integral);
int32_t zorIntegImageC1I32SQ(const ZORarr* image, ZORarr* integral);
int32_t zorIntegImageC1I64(const ZORarr* image, ZORarr* integral);
int32_t zorIntegImageC1I64SQ(const ZORarr* image, ZORarr* integral);
