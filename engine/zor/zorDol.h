// zorDol: the cascade face detector. It runs a nested cascade at its trained size over the equalised
// grey picture reduced for a series of window sizes, groups neighbouring hits into faces (a face
// needs more than three) and keeps the rejected window that came closest to passing; its cascade is
// built in, or read from a model folder of text files.
//
// Model folder: "<folder>/<k>.lay" holds layer k's classifier count and threshold ("%d %f"), the
// layers being the consecutive files from k = 0; "<folder>/<k>.btm" holds that layer's classifiers
// in the weak-list text format, each record's first line carrying the cascade's window and bins.
// With the library's trace switch on (zorTrace.h), every function prints "libzor: <its name>" on
// standard output when it is entered.
#pragma once

#include "engine/zor/zorBase.h"
#include "engine/zor/zorHaar.h"

// The library's 32-bit integer and float types, as the source-code form of a cascade names them.
using ZORint32 = int32_t;
using ZORflt32 = float;

struct ZORdol {
    ZORnestcas* base;  // the cascade at its trained size
    ZORnestcas* work;  // a clone of base, for rescaling (zorNestCasScaleUp); a search runs base itself
};

struct ZORdolresult {
    int32_t count;
    ZORrect* faces;  // count squares in picture pixels; null when count is 0
    ZORrect best;    // the rejected window that reached the deepest layer; all 0 when none was scanned
};

ZORdolresult* zorDolResultCreate();
void zorDolResultClear(ZORdolresult* result);
void zorDolResultRelease(ZORdolresult** result);

// Null when the folder is missing, damaged or not a cascade: counts, sizes, bin ranges (max > min)
// and every feature rectangle (inside the window) are checked before use.
ZORnestcas* zorDolLoadCascadeFromFile(const char* folder);
// 0, or 1 when the file cannot be created or written, or the cascade holds a value that is not a
// finite number.
int32_t zorDolSaveCascadeToCode(const ZORnestcas* cascade, const char* path);
int32_t zorDolConvertDataFileToCode(const char* folder, const char* path);

// A list of ZORrect merged into a new list; the input list is emptied.
ZORlist* zorDolCombineDetectedRects(ZORlist* input);

// The built-in cascade when folder is null, else the folder's; null when either cannot be made.
ZORdol* zorDolCreate(const char* folder);
void zorDolRelease(ZORdol** handle);
int32_t zorDolMinSize();
// 0; 3 for a null handle, image or result (or an image without pixels); 5 for a minimum size below
// 20; 9 when the image's type code has no grey conversion; 2 when the search's images cannot be
// allocated. A picture of size 0 or smaller than the window finds nothing and returns 0.
int32_t zorDolSearch(ZORdol* handle, const ZORimginfo* image, int32_t minSize, ZORdolresult* result);
int32_t zorDolEyecenters(ZORrect rect, ZORpointf* out);

namespace zor {

// One window size of a search: the picture is reduced by the factor s (to width x height) and the
// cascade runs at its trained size on every step-th row and column of the reduced picture; a window
// found there is a square of side `side` in the picture.
struct DolScale {
    int32_t side;
    float s;
    int32_t step;
    int32_t width, height;
};
// The window sizes a search of a width x height picture tries, the factors growing by 1.1 from 1,
// smallest first: those whose side is at least minSize and at most the picture's shorter side. The
// count, at most capacity of them written.
int32_t DolScales(int32_t width, int32_t height, int32_t window, int32_t minSize, DolScale* out, int32_t capacity);

// The grey picture equalised in place over its histogram less its darkest grey: that grey becomes 0,
// every other grey its share of the remaining pixels at or below it, times 255, rounded. A picture of
// one grey is left as it is.
void DolEqualise(ZORarr* grey);
// A grey picture reduced to the size of target (at most its own) by bilinear interpolation in fixed
// point: 8 fraction bits for the weights of each pass, the result rounded.
void DolReduce(const ZORarr* grey, ZORarr* target);

// The hits of a search grouped into faces: hits whose four sides lie within eps times their mean
// side of each other's join one group (and groups join through any member); a group of at most
// minNeighbours hits is dropped; a group's face is the rounded mean of its hits; a face lying inside
// another (eps of its side to spare) is dropped when the other has more hits than max(3, its own)
// or it has fewer than 3. Faces come in the order of their groups' first hits.
int32_t DolGroup(const ZORrect* hits, int32_t count, int32_t minNeighbours, double eps, ZORrect* faces);

// Classifier i of a cascade filled from its feature box and type (five numbers), range and table
// row: the rectangles built, the scale worked out. False when the range is not max > min, a value
// is not a finite number, or a rectangle is empty or reaches outside the cascade's window.
bool DolSetClassifier(ZORnestcas* cascade, int32_t i, const int32_t* spec, float min, float max, const float* row);

void DolTrace(const char* name);

}  // namespace zor
