// zorDol: the cascade face detector. It slides a nested cascade over a picture at a series of window
// sizes, merges neighbouring hits into faces and keeps the rejected window that came closest to
// passing; its cascade is built in, or read from a model folder of text files.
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
    ZORnestcas* work;  // a clone of base, rescaled for every window size of a search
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

// One window size of a search: its side, the cascade's scale and the step between windows.
struct DolScale {
    int32_t side;
    float s;
    int32_t step;
};
// The window sizes a search of a picture whose shorter side is shortSide tries, largest first; the
// count, at most capacity of them written.
int32_t DolScales(int32_t shortSide, int32_t window, int32_t minSize, DolScale* out, int32_t capacity);

// Classifier i of a cascade filled from its feature box and type (five numbers), range and table
// row: the rectangles built, the scale worked out. False when the range is not max > min, a value
// is not a finite number, or a rectangle is empty or reaches outside the cascade's window.
bool DolSetClassifier(ZORnestcas* cascade, int32_t i, const int32_t* spec, float min, float max, const float* row);

void DolTrace(const char* name);

}  // namespace zor
