/* Blendivore.h: every export of the engine library Blendivore.so, and the records that cross it.
 * The engine includes this header, so a definition that strays from its declaration does not compile.
 *
 * How to call
 * - Plain C functions under plain names. The editor looks each one up by name in Blendivore.so at the
 *   moment of the call. Everything is called on one thread (the editor's user-interface thread), one
 *   call at a time; no export blocks on anything but its own work.
 * - Arguments are int32, float32, pointers to the packed little-endian records below, 64-bit key-frame
 *   handles, drawing targets (BVDrawTarget*) and files as NUL-terminated UTF-8 "file://" URL strings.
 *   A flag is an int32 of which only the lowest bit counts.
 * - Results are int32: 1 success and 0 failure, a count, or an index with -1 for none where an export
 *   says so. The only negative error code is MorphInit's. No export throws, prints or logs.
 * - Colours are packed words 0xAARRGGBB (alpha 255 opaque).
 *
 * Ownership
 * - A key frame is an opaque 64-bit handle made by the engine and owned by the editor, which frees it
 *   with KeyFrameClear. The morph view only points to key frames.
 * - Buffers passed in stay the caller's; the engine copies what it keeps. Images the engine returns
 *   (BVImage*) belong to the caller, who releases them with cairo_surface_destroy.
 * - A drawing target belongs to the caller. The engine keeps its drawing state for the target in
 *   `engineState` (set it to 0 before first use); release it with DrawTargetRelease before the
 *   struct or its pixels go away.
 *
 * Pictures and coordinates
 * - Every picture inside the engine is premultiplied ARGB in native-endian 32-bit words: on the
 *   little-endian machines we build for, bytes blue, green, red, alpha. That is the layout of Cairo's
 *   CAIRO_FORMAT_ARGB32 and of QImage::Format_ARGB32_Premultiplied, so editor pictures are drawn on
 *   in place.
 * - Drawing on a target uses bottom-left coordinates with y upward, unless an export says otherwise;
 *   rectangles given in the editor's top-left coordinates are flipped with the height set by
 *   ImageSetViewHeight.
 *
 * OpenGL
 * - Exports that draw with OpenGL draw on the context that is current when they are called; the
 *   caller makes its preview surface's context current around them.
 */
#ifndef BLENDIVORE_ENGINE_H
#define BLENDIVORE_ENGINE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(BV_BUILDING_ENGINE)
#define BV_EXPORT __attribute__((visibility("default")))
#else
#define BV_EXPORT
#endif

/* ---- Records that cross the boundary: packed, little-endian. ---- */
#pragma pack(push, 1)

/* One dot of a key frame (12 bytes). Status 2: the dot takes no part in the morph. */
typedef struct KEYPOINT {
    float x;          /* pixels of the key frame's frame image, origin top left */
    float y;          /* downward */
    uint8_t status;
    uint8_t lineGroup; /* carried for the editor */
    uint8_t lineIndex; /* carried for the editor */
    uint8_t selected;
} KEYPOINT;

/* One connect line (6 bytes): dot indices among the caller's dots (dot k is point k + 4). */
typedef struct CONNECTLINE {
    int16_t dot0;
    int16_t dot1;
    int16_t selected;
} CONNECTLINE;

typedef struct FPOINT {
    float x;
    float y;
} FPOINT;

typedef struct FRECT {
    float left;
    float top;
    float right;
    float bottom;
} FRECT;

/* A point of a timing curve, 0 to 255 each. */
typedef struct BYTEPOINT {
    uint8_t x;
    uint8_t y;
} BYTEPOINT;

/* One camera key (24 bytes). */
typedef struct CAMERAPOINT {
    float offsetX;  /* move of the picture's centre, fraction of the frame width */
    float offsetY;  /* fraction of the frame height */
    float scaleX;   /* 1 = the picture's own size */
    float scaleY;
    float rotation; /* degrees */
    int32_t aspect; /* carried, not used */
} CAMERAPOINT;

/* One block of a filter chain: kind 1 to 22, enabled flag, parameter. */
typedef struct FILTER_BLOCK {
    uint8_t kind;
    uint8_t enabled;
    int16_t param;
} FILTER_BLOCK;

/* A filter chain (44 bytes): n blocks in use of ten. */
typedef struct FILTER {
    int32_t count;
    FILTER_BLOCK block[10];
} FILTER;

/* One triangle of the mesh: indices into the point list it was built from. */
typedef struct TRIANGLE {
    uint16_t p[3];
} TRIANGLE;

#pragma pack(pop)

/* A drawing target: a picture of the caller's, premultiplied ARGB32 (see Pictures above). */
typedef struct BVDrawTarget {
    uint8_t* pixels;
    int32_t width;
    int32_t height;
    int32_t bytesPerRow;
    void* engineState; /* the engine's; 0 before first use, freed by DrawTargetRelease */
} BVDrawTarget;

/* An image made by the engine: a Cairo image surface, released with cairo_surface_destroy. */
typedef struct _cairo_surface BVImage;

/* ---- Drawing targets ---- */

/* Frees the drawing state the engine keeps for the target; the target may be used again later. */
BV_EXPORT void DrawTargetRelease(BVDrawTarget* target);

/* ---- Graphics start, dot styles, colours and small drawing helpers ---- */

BV_EXPORT int32_t GraphInit(void);
BV_EXPORT void GraphQuit(void);
/* styles: 5 cell columns; colours: 5 packed colours; sheet: an encoded picture of two rows of square cells.
 * 1 done, 0 when the sheet cannot be read (earlier dot pictures stay). */
BV_EXPORT int32_t DotStyleMake(const int32_t* styles, const uint32_t* colours, int32_t multiColor,
                               const uint8_t* sheet, int32_t byteCount);
BV_EXPORT void SetTrColor(int32_t index, uint32_t colour);
BV_EXPORT void SetGridStyle(int32_t every, int32_t subdivisions);
BV_EXPORT void ImageSetViewHeight(int32_t height);
BV_EXPORT void CalcBestWH(int32_t* width, int32_t* height, int32_t maxWidth, int32_t maxHeight);
BV_EXPORT float GetRedValue(uint32_t colour);
BV_EXPORT float GetGreenValue(uint32_t colour);
BV_EXPORT float GetBlueValue(uint32_t colour);
BV_EXPORT float GetAlphaValue(uint32_t colour);
BV_EXPORT void CGContextSetLineColor(BVDrawTarget* context, uint32_t colour);
/* In place over pixelCount 4-byte pixels whose fourth byte is alpha. */
BV_EXPORT void ConvertRGBAtoPRGBA(uint8_t* pixels, int32_t pixelCount);
BV_EXPORT void ConvertPRGBAtoRGBA(uint8_t* pixels, int32_t pixelCount);
/* Destination in bottom-left coordinates; source in image pixels from the image's top left. */
BV_EXPORT void CGContextDrawSubImage(BVDrawTarget* context, BVImage* image, float dx, float dy, float dw, float dh,
                                     float sx, float sy, float sw, float sh);
BV_EXPORT void DrawAlphaBack(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height);
/* A tinted copy at width x height; the caller owns the result (0 when it cannot be made). */
BV_EXPORT BVImage* CreateColoredImage(BVImage* image, int32_t width, int32_t height, int32_t redOffset,
                                      int32_t greenOffset, int32_t blueOffset, float redFactor, float greenFactor,
                                      float blueFactor, float alphaFactor);
/* Face-tool drawing: a flipped bracket (top-left coordinates inside it) and dashed lines and rectangles. */
BV_EXPORT void FaceGraphDrawBegin(BVDrawTarget* context, int32_t height);
BV_EXPORT void FaceGraphDrawEnd(BVDrawTarget* context);
BV_EXPORT void FaceDrawLine(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth,
                            int32_t clipHeight, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
BV_EXPORT void FaceDrawRect(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth,
                            int32_t clipHeight, int32_t x, int32_t y, int32_t width, int32_t height,
                            uint32_t colour);

/* ---- The morph view: one per process, on the OpenGL context current at each call ---- */

/* Makes the morph view (replacing an earlier one) on the current context and reports the largest
 * viewport. 1, or -5 when the preview background cannot be made. `context` is not read. */
BV_EXPORT int32_t MorphInit(int64_t context, int32_t* maxViewportWidth, int32_t* maxViewportHeight);
BV_EXPORT void MorphEnd(void);
BV_EXPORT void MorphClear(void);
BV_EXPORT int32_t MorphCheckAcceleration(void);
BV_EXPORT int32_t MorphCreatePreviewBack(void);
/* The preview shows frame coordinates left..right, top..bottom on a preview of that size. */
BV_EXPORT void MorphSetSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                            int32_t frameHeight, int32_t previewWidth, int32_t previewHeight, int32_t flip);
/* Morph type 0 to 6 in the low byte; flags 512 remove corners, 1024 retriangulate. */
BV_EXPORT void MorphSetType(int32_t typeWord);
/* Off-screen rendering into a framebuffer object of width x height; 0 when it cannot start. */
BV_EXPORT int32_t MorphRenderStart(int32_t width, int32_t height, int32_t flip);
BV_EXPORT void MorphRenderEnd(void);

/* ---- The mesh: Delaunay triangulation of frame corners and dots ---- */

/* n points (room for n + 3: the function writes an enclosing triangle behind them), the first four the
 * frame corners; the mesh goes into `triangles` (room for 4096). The number of triangles, 4096 when the
 * room ran out, 0 for fewer than 4 or more than 2048 points. */
BV_EXPORT int32_t Triangulate(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCorners);

/* ---- Key frames, edit-box transforms and the caption kernel ---- */

/* ---- Timing curves, track curve and camera tracks ---- */

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(KEYPOINT) == 12, "KEYPOINT is 12 bytes");
static_assert(sizeof(CONNECTLINE) == 6, "CONNECTLINE is 6 bytes");
static_assert(sizeof(FPOINT) == 8, "FPOINT is 8 bytes");
static_assert(sizeof(FRECT) == 16, "FRECT is 16 bytes");
static_assert(sizeof(BYTEPOINT) == 2, "BYTEPOINT is 2 bytes");
static_assert(sizeof(CAMERAPOINT) == 24, "CAMERAPOINT is 24 bytes");
static_assert(sizeof(FILTER) == 44, "FILTER is 44 bytes");
static_assert(sizeof(TRIANGLE) == 6, "TRIANGLE is 6 bytes");
#endif

#endif /* BLENDIVORE_ENGINE_H */
