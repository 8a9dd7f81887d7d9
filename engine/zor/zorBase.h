// zorBase: the face-analysis library's value records, type codes, images, arrays, lists, square
// roots, sorts, random helpers and memory. Every other file of the library builds on these.
//
// Conventions of the library: plain functions with the prefix `zor` on caller-owned records, no
// hidden state but the random seed. Status results are int codes (the ZOR_* codes below); a make or
// create function has a free or release function that takes the address of the caller's pointer,
// frees, sets it to null and ignores null. All memory goes through zorAlloc and zorFree.
#pragma once

#include <cstddef>
#include <cstdint>

// Result codes shared by the whole library.
enum : int32_t {
    ZOR_OK = 0,
    ZOR_NO_MEMORY = 2,
    ZOR_NULL_ARG = 3,       // missing argument, empty image, or a file that cannot be created
    ZOR_BAD_TYPE = 4,       // wrong type code for the operation
    ZOR_OUT_OF_RANGE = 5,   // argument out of range
    ZOR_NO_FILE = 6,        // file cannot be opened or loaded
    ZOR_BAD_SHAPE = 7,      // sizes do not fit a decomposition
    ZOR_UNSUPPORTED = 9,    // conversion between these type codes not supported
    ZOR_SIZE_MISMATCH = 10, // sizes do not match
};

// Type codes: the pixel or element layout of an image or array.
enum : int32_t {
    ZOR_C1B8 = 1,     // one unsigned byte
    ZOR_C1I32 = 2,    // signed 32-bit integer
    ZOR_C1F32 = 3,    // 32-bit float, also the matrix type
    ZOR_C1I64 = 4,    // signed 64-bit integer
    ZOR_BGR24 = 101,  // B, G, R
    ZOR_ARGB32 = 102, // A, R, G, B
    ZOR_BGRA32 = 103, // B, G, R, A
    ZOR_RGB24 = 104,  // R, G, B
    ZOR_RGBA32 = 105, // R, G, B, A
    ZOR_ABGR32 = 106, // A, B, G, R
};

// The largest pixel block, array or table the library makes: every size worked out from outside
// numbers (a file, a caller's width and height) is checked against it before anything is allocated.
constexpr int64_t kZorMaxBytes = INT32_MAX;

struct ZORpoint {
    int32_t x, y;
};
struct ZORpointf {
    float x, y;
};
struct ZORsize {
    int32_t width, height;
};
struct ZORrect {
    int32_t x, y, width, height;
};
struct ZORrectf {
    float x, y, width, height;
};

// An image described by caller pixels, or owning them (zorImgCreate / zorImgRelease).
struct ZORimginfo {
    uint8_t* pixels;
    int32_t code;
    int32_t width;
    int32_t height;
    int32_t stride;  // bytes from one row to the next
};

// An array: an image or, with code ZOR_C1F32, a matrix of height rows and width columns. Made by
// zorMakeArr or zorCloneArr it is one allocation with the data behind the header; filled by zorArr
// or zorSetArr it lies in the caller's storage over the caller's data.
struct ZORarr {
    int32_t headerSize;  // always 40
    int32_t code;
    int32_t width;
    int32_t height;
    int32_t bits;       // bits per channel
    int32_t channels;
    int32_t stride;     // bytes per row, a multiple of 4
    uint8_t* data;
};

// A doubly linked list whose elements are byte copies of elementSize bytes.
struct ZORlistnode {
    void* data;
    ZORlistnode* previous;
    ZORlistnode* next;
};
struct ZORlist {
    ZORlistnode* head;
    ZORlistnode* tail;
    int32_t count;
    int32_t elementSize;
};

// ZOR_SQRT_TABLE[i] = floor(16 * sqrt(i)).
extern const int32_t ZOR_SQRT_TABLE[256];

// Value records and version.
const char* zorVersion();
ZORpoint zorPoint(int32_t x, int32_t y);
ZORpointf zorPointf(float x, float y);
ZORsize zorSize(int32_t width, int32_t height);
ZORrect zorRect(int32_t x, int32_t y, int32_t width, int32_t height);
ZORrectf zorRectf(float x, float y, float width, float height);
void zorSetRect(ZORrect* rect, int32_t x, int32_t y, int32_t width, int32_t height);

// Image-info records and owned images.
ZORimginfo zorImginfo(uint8_t* pixels, int32_t code, int32_t width, int32_t height, int32_t stride);
void zorSetImginfo(ZORimginfo* record, uint8_t* pixels, int32_t code, int32_t width, int32_t height,
                   int32_t stride);
void zorGetSpecWithFormat(int32_t code, int32_t* channels, int32_t* bits);
// The row stride of width pixels of a code, ((w * channels * bits + 31) >> 3) & ~3; -1 when it does
// not fit an int32 or the width is negative. Not an export of the library's own: its shared rule.
int64_t zorRowStride(int32_t code, int64_t width);
ZORimginfo* zorImgCreate(const uint8_t* source, int32_t code, int32_t width, int32_t height);
void zorImgRelease(ZORimginfo** record);

// Arrays.
ZORarr* zorMakeArr(int32_t width, int32_t height, int32_t code);
ZORarr* zorCloneArr(const ZORarr* array);
ZORarr* zorArr(ZORarr* header, int32_t code, int32_t width, int32_t height, void* data);
int32_t zorSetArr(ZORarr* header, int32_t code, int32_t width, int32_t height, void* data);
void zorFreeArr(ZORarr** array);
void zorCopyArr(const ZORarr* source, ZORarr* target);
void zorArrZeroROI(ZORarr* array, ZORpoint origin, ZORsize extent, int32_t bytesPerPixel);
void zorArrROI(const ZORarr* source, ZORarr* target, int32_t x, int32_t y, int32_t bytesPerPixel);

// Lists.
ZORlist* zorMakeList(int32_t elementSize);
void zorListAddData(ZORlist* list, const void* element);
void zorListDelNode(ZORlist* list, ZORlistnode* node);
void zorEmptyList(ZORlist* list);
void zorFreeList(ZORlist** list);

// Numbers, order and randomness.
int32_t zorSqrtLong(int32_t x);
uint32_t zorSqrtUint64(uint64_t x, uint32_t* remainder);
uint32_t zorSqrt(uint64_t x);
float zorSqrtFloat(float x);
float zorAbsVal(float x);
int32_t zorAbsVali(int32_t x);
void zorSortd(int32_t n, double* values);
void zorSortf(int32_t n, float* values);
int32_t zorRandIn(int32_t low, int32_t high);
void zorRndDisorderArray(int32_t n, int32_t* values);
void zorGetMirFlag(int32_t n, const int32_t* first, const int32_t* second, int32_t* out);

// Memory.
void* zorAlloc(size_t size);
void zorFree(void* block);
void* zorAlignPtr(void* address, size_t alignment);
