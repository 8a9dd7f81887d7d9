/* Blendivore.h: every export of the engine library Blendivore.so, and the records that cross it.
 * The engine includes this header, so a definition that strays from its declaration does not compile.
 *
 * How to call
 * - Plain C functions under plain names. The editor looks each one up by name in Blendivore.so at the
 *   moment of the call. Everything is called on one thread (the editor's user-interface thread), one
 *   call at a time; no export blocks on anything but its own work. The exception: ImageSetViewHeight,
 *   ImageShowThumb, ImageFileFailure, DrawTargetRelease and ImageReleaseIdleMemory may be called on
 *   other threads too, at the same time as each other and as the rest, each thread with targets of
 *   its own.
 * - Arguments are int32, float32, pointers to the packed little-endian records below, 64-bit key-frame
 *   handles, drawing targets (BVDrawTarget*) and files as NUL-terminated UTF-8 "file://" URL strings.
 *   A flag is an int32 of which only the lowest bit counts.
 * - Results are int32: 1 success and 0 failure, a count, or an index with -1 for none where an export
 *   says so. The only negative error codes are MorphInit's and the SWF starts' refusal of a link
 *   address (BV_SWF_LINK_REFUSED). No export throws, prints or logs.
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
 *   ImageSetViewHeight on the calling thread.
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
 * triangle room ran out, 0 for fewer than 4 or more than 2048 points. */
BV_EXPORT int32_t Triangulate(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCorners);

/* ---- Key frames, edit-box transforms and the caption kernel ---- */

/* The edit box: one affine transform (a, b, c, d, tx, ty; (x, y) -> (a*x + c*y + tx, b*x + d*y + ty)) that
 * steps are appended to, and the geometry tests. TransformSet kinds: 1 scale by (x, y) along the box's axes,
 * 2 rotate by x degrees, 3 vertical and 4 horizontal shear by x (y: slope of the shear's frame), 7 horizontal
 * and 8 vertical flip, 9 move by (x, y), each about the centre (cx, cy) of a box turned by `degrees`; other
 * kinds change nothing. TransformGet may write over its input. CalcRotatePoint gives the turned point
 * relative to the centre. CheckInEditBox: four corners in drawing order, non-zero winding. */
BV_EXPORT void TransformReset(void);
BV_EXPORT void TransformSet(int32_t kind, float x, float y, float cx, float cy, float degrees);
BV_EXPORT void TransformGet(int32_t count, const FPOINT* input, FPOINT* output);
BV_EXPORT void TransformGetMatrix(float* a, float* b, float* c, float* d, float* tx, float* ty);
BV_EXPORT void TransformSetMatrix(float a, float b, float c, float d, float tx, float ty);
BV_EXPORT void CalcRotateSize(float width, float height, int32_t degrees, float* rotatedWidth, float* rotatedHeight);
BV_EXPORT void CalcRotatePoint(float centreX, float centreY, float* x, float* y, int32_t degrees);
BV_EXPORT int32_t CheckInEditBox(const FPOINT* corners, float x, float y);
BV_EXPORT int32_t CheckDotCloseToLine(float x1, float y1, float x2, float y2, float px, float py, float tolerance);

/* Captions: the engine has no text code and asks the editor's two callbacks, registered once at start-up.
 * The measure callback gets the box (x, y: top left; w, h: the room, w also the wrap width) and returns the
 * caption picture's size in w, h and the text origin in x, y (only the moves of x and y count).
 * The draw callback fills a bw x bh buffer of words 0xAARRGGBB, rows from the top, bw words a row, zeroed
 * on entry, with straight (not premultiplied) colour; ox, oy is the text origin in it and wrapWidth the w
 * the measure callback was given. Style bits: 1 bold, 2 italic, 4 underline. Alignment: 1 centre, 2 right,
 * else left. A shadow colour of alpha 0 means no shadow. Where only part of a caption can be seen, the
 * buffer is that part of the caption's picture, with the origin moved (it may lie outside the buffer):
 * every pixel farther than SDSize from an edge of the buffer must be the pixel the whole picture holds there. */
typedef void (*BVCaptionCalcKernel)(const char* text, float* x, float* y, float* w, float* h, const char* fontName,
                                    int32_t TSize, int32_t BSize, int32_t Style, int32_t Alignment, int32_t SDAngle,
                                    int32_t SDDistance, int32_t SDSize);
typedef void (*BVCaptionDrawKernel)(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth,
                                    const char* text, const char* fontName, int32_t TSize, uint32_t TColor,
                                    int32_t BSize, uint32_t BColor, int32_t Style, int32_t SDAngle, uint32_t SDColor,
                                    int32_t SDDistance, int32_t SDSize);
BV_EXPORT void SetCaptionDrawKernel(BVCaptionCalcKernel measure, BVCaptionDrawKernel draw);
/* Draws a caption on the target. In: the box at zoom 1 in top-left coordinates; out: the rectangle drawn,
 * zoomed. Without callbacks, or when the caption picture cannot be made, nothing is drawn or changed. */
BV_EXPORT void CaptionDraw(BVDrawTarget* context, float zoom, const char* text, float* x, float* y, float* w,
                           float* h, const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize,
                           uint32_t BColor, int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor,
                           int32_t SDDistance, int32_t SDSize);
/* Text drawing state the engine keeps with a target for the draw callback: fill with a shadow (angle in
 * degrees, 0 casts it to the left; nothing changes for a colour of alpha 0), stroke with a border width,
 * and a fixed shadow preset. Safe to call from inside the draw callback. */
BV_EXPORT void CaptionDrawSetShadow(BVDrawTarget* context, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                                    int32_t SDSize);
BV_EXPORT void CaptionDrawSetBorder(BVDrawTarget* context, int32_t width);
BV_EXPORT void SetTextMode(BVDrawTarget* context);

/* Key frames. A slot index is 0 (source) or 1 (target) of the segment being edited; an empty slot or a
 * null handle answers 0 (-1 for KeyFrameSelectLineCheck) or does nothing. A key frame holds at most 2044
 * dots and 32767 connect lines; larger counts, and lines whose ends are not among its dots, are refused
 * with 0 and change nothing. Dots and lines are set after the frame size is known (KeyFrameSetCrop or
 * KeyFrameCreateFrame). */
/* A new key frame in the slot from a picture file; its handle, or 0 (slot left empty) when unreadable. */
BV_EXPORT int64_t KeyFrameSetSource(int32_t index, const char* url);
BV_EXPORT int32_t KeyFrameReplaceSource(int32_t index, const char* url);
/* Rotation in degrees (clockwise on screen), mirror bits 1 horizontal and 2 vertical, the crop in pixels
 * of the bounding box of the turned and mirrored picture. */
BV_EXPORT int32_t KeyFrameSetCrop(int32_t index, int32_t rotation, int32_t mirror, const FRECT* crop);
BV_EXPORT void KeyFrameSetFilter(int32_t index, const FILTER* filter);
/* A null text or font name removes the caption; an empty text keeps the one set before. x and y: the
 * caption's top left as fractions of the frame size. */
BV_EXPORT void KeyFrameSetCaption(int32_t index, const char* text, const char* fontName, int32_t TSize,
                                  uint32_t TColor, int32_t BSize, uint32_t BColor, int32_t Style, int32_t Alignment,
                                  int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize, float x,
                                  float y);
/* Builds the frame: crop, filters, caption, thumbnail and texture picture; the source picture is let go. */
BV_EXPORT int32_t KeyFrameCreateFrame(int32_t index);
/* Uploads the texture picture again to the texture the key frame was last given. */
BV_EXPORT int32_t KeyFrameResetTextureParam(int32_t index);
/* Starts, beside the caller, the halved copies of the texture picture that a draw of the frame at `scale`
 * view pixels a frame pixel draws from (KeyFrameShowFrame); that draw waits for them. Nothing for a scale
 * of 0.75 or more, or of no number. */
BV_EXPORT void KeyFrameHalveAhead(int32_t index, float scale);
/* The key frame's picture given to the texture MorphSegment would give it as `which` (0 source, 1
 * target), done while the picture files named ahead are decoding, at a moment the loading waits for one
 * (ImageFileComing); MorphSegment then finds it there. Nothing when no wait comes before
 * ImageFilesComingDone. */
BV_EXPORT void KeyFrameUploadWhileLoading(int64_t keyFrame, int32_t which);
/* Frees the texture picture (the OpenGL texture keeps its contents); it is rebuilt when needed. */
BV_EXPORT void KeyFrameReleaseMemory(int64_t keyFrame);
BV_EXPORT int32_t KeyFrameSetPoints(int32_t index, int32_t count, const KEYPOINT* points);
BV_EXPORT int32_t KeyFrameSetPointsDirect(int64_t keyFrame, int32_t count, const KEYPOINT* points);
BV_EXPORT int32_t KeyFrameSetLines(int32_t index, int32_t count, const CONNECTLINE* lines);
/* The first connect line within `tolerance` frame pixels of (x, y), skipping lines with a dot of status 2. */
BV_EXPORT int32_t KeyFrameSelectLineCheck(int32_t index, float x, float y, float tolerance);
BV_EXPORT void KeyFrameSwap(void);
/* The slot's key frame as edited (crop, turn, mirror, adjustments, caption) written to the file URL in
 * the format its extension names (bmp, jpg, jpeg, tif, tiff, png, tga, gif; any letter case), JPEG at
 * the quality of MorphSaveSetQuality. 1 when written whole; 0 for another extension, an empty slot or a
 * failed write, which leaves no file behind. */
BV_EXPORT int32_t KeyFrameSaveFrame(int32_t index, const char* url);
/* Frees the key frame; the slots and the morph view forget it. */
BV_EXPORT void KeyFrameClear(int64_t keyFrame);

/* The segment: the two key frames the morph view warps (either may be 0), uploaded as its textures. */
BV_EXPORT void MorphSegment(int64_t source, int64_t target);

/* ---- Timing curves, track curve and camera tracks ---- */

/* Timing curves and the track curve of the morph view. Curves 0 master, 1 feature, 2 shape, 3 + k the speed
 * curve of camera kind k; points x, y from 0 to 255 with x rising. The track runs from the source position
 * (0, 0) to the target position (255, 0) in track units, a spline through its points of tightness 0.1 x
 * tension (the straight line for just (0, 0) and (255, 0)). At most 100 points; fewer than 2 give the default
 * (curve 0: (0, 255)-(255, 255), others (0, 0)-(255, 255); track (0, 0)-(255, 0)). A curve number out of
 * range, a count below 0 or above 100, a skip outside 0..count or points that are not finite change nothing.
 * linear: nonzero for straight segments. skip: 1-based number of a given point to leave out, 0 none.
 * Drawing is in the target's coordinates as the caller set them up (the editor brackets it with
 * FaceGraphDrawBegin/End, so y runs downward); selected is a 1-based point number, 0 none. The frame marks
 * are the frames of the frame-view strip. The thumbnails and the grid use no morph view; the thumbnails
 * need 2 to 100 points. TrackCheck: 1 when (x, y) is within the tolerance of the path (track units);
 * TrackCatch: the point after which a point put at (x, y) belongs, 0 for a track of two points. */
BV_EXPORT void CurveSetPoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip);
BV_EXPORT void CurveDraw(int32_t curve, BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t xRange, int32_t yRange, int32_t selected);
BV_EXPORT void CurveDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count,
                              const BYTEPOINT* points, int32_t linear);
BV_EXPORT void TrackSetPoint(int32_t count, const FPOINT* points, int32_t tension);
BV_EXPORT void TrackDraw(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
                         float originY, float xRange, float yRange, int32_t selected);
BV_EXPORT void TrackDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count,
                              const FPOINT* points, int32_t tension);
BV_EXPORT int32_t TrackCheck(float x, float y, float tolerance);
BV_EXPORT int32_t TrackCatch(float x, float y);
/* The track editor's grid: lines every size / 10 through (x + originX, y + originY); nothing for size <= 0. */
BV_EXPORT void TrackDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY,
                                 int32_t size, int32_t unused, int32_t width, int32_t height);

/* Camera tracks of the morph view, kinds 0 (the sequence's camera) to 14 (overlay layers): 2 to 100 keys,
 * fewer than 2 give a camera that does not move. A kind out of range, a count below 0 or above 100, a key
 * index outside 0..99 (and outside the track for CameraPercentCatch) or keys that are not finite change
 * nothing and answer 0. Positions run from 0 to 1 and are clamped; CameraGetPos maps them through the speed
 * curve (curve 3 + kind) unless bit 0 of raw is set, CameraDrawPreviewBox always, CameraPercentLocate never.
 * Corners: 4 points written when not null. Edit-view units: the frame spans 0 to 1 with its centre at 0.5, so a key shows at its offset
 * + 0.5; a drawing maps (u, v) to (x + width / xRange * (u - originX), y + height / yRange * (v - originY)).
 * CameraTrackCatch takes its point in edit-view units (CameraPercentLocate's) and answers the key after
 * which a key put there belongs (0 for a track of two keys). CameraTrackCheck (the drawing's mapping without
 * x and y): key number + 1 when the point is on a key, -1 on the path, 0 elsewhere. CameraTrackDraw: selected > 0 shows the keys with that 1-based
 * key filled; selected <= 0 is minus the current frame, whose mark is red. CameraDrawEditBox boxes the key
 * at `index` of the caller's `count` keys (an index outside them: nothing drawn, corners untouched);
 * CameraCheckInEditBox answers 1 + the first key from first to last whose box holds (x, y), 0 for none
 * and 0 when first or last lies outside the `count` keys. ScaleRotateTranslate (angle in radians; nothing
 * for a count below 1), the key boxes and CameraDrawEditGrid (centred: nonzero) use no morph view. */
BV_EXPORT void CameraSetTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension);
BV_EXPORT void CameraGetPos(int32_t kind, int32_t width, int32_t height, float position, FPOINT* corners,
                            int32_t raw);
BV_EXPORT void ScaleRotateTranslate(int32_t count, FPOINT* points, float scaleX, float scaleY, float angle,
                                    float moveX, float moveY);
BV_EXPORT void CameraDrawEditBox(BVDrawTarget* context, int32_t x, int32_t y, const CAMERAPOINT* keys,
                                 int32_t count, int32_t index, int32_t originX, int32_t originY, int32_t width,
                                 int32_t height, uint32_t colour, FPOINT* corners);
BV_EXPORT int32_t CameraCheckInEditBox(int32_t first, int32_t last, const CAMERAPOINT* keys, int32_t count,
                                       int32_t originX, int32_t originY, int32_t width, int32_t height, float x,
                                       float y);
BV_EXPORT void CameraDrawPreviewBox(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, float position,
                                    int32_t originX, int32_t originY, int32_t width, int32_t height,
                                    uint32_t colour, FPOINT* corners);
/* CameraDrawPreviewBoxes: CameraDrawPreviewBox for each of `count` frames evenly along the sequence, frame i
 * at position i / (count - 1) (0 for a single frame), in that order; the corners are the last box's. */
BV_EXPORT void CameraDrawPreviewBoxes(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t count,
                                      int32_t originX, int32_t originY, int32_t width, int32_t height,
                                      uint32_t colour, FPOINT* corners);
BV_EXPORT void CameraDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY,
                                  int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height,
                                  int32_t centred);
BV_EXPORT void CameraTrackDraw(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t width,
                               int32_t height, float originX, float originY, float xRange, float yRange,
                               int32_t selected);
BV_EXPORT int32_t CameraTrackCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY,
                                   float xRange, float yRange, float x, float y, float tolerance);
BV_EXPORT int32_t CameraTrackCatch(int32_t kind, float x, float y);
BV_EXPORT float CameraPercentCatch(int32_t kind, int32_t index);
BV_EXPORT void CameraPercentLocate(int32_t kind, float position, float* x, float* y);

/* ---- Mesh building and morph frame rendering ---- */

/* The segment's mesh and its frames. MorphGen builds the mesh from the dots of the segment's key frames
 * (dots of status 2 left out) and answers the number of points, four corners included: the smaller of the
 * two key frames' counts, 0 without key frames. MorphGetMidPoint copies the dots' positions of the last
 * frame (frame pixels, corners left out) into `points` when it is not null and answers their number, 0 for
 * none. The renders draw one frame into the current target at a segment, sequence and movie position
 * (0 to 1 each) and answer 1; the flags of MorphRenderFrameEx choose the sequence's filter and caption and
 * the movie's layers, filter and caption, which MorphRenderFrame all applies. */
BV_EXPORT int32_t MorphGen(void);
BV_EXPORT int32_t MorphGetMidPoint(FPOINT* points);
BV_EXPORT int32_t MorphRenderFrame(float segment, float sequence, float movie);
BV_EXPORT int32_t MorphRenderFrameEx(float segment, float sequence, float movie, int32_t sequenceFilter,
                                     int32_t sequenceCaption, int32_t movieLayers, int32_t movieFilter,
                                     int32_t movieCaption);

/* ---- Still frames, animated GIF, SWF movies and picture files ---- */

/* Writers answer 1 only when the whole file was written; a file that fails is not left behind, and
 * one that existed under the name stays as it was. */

/* Still frames: the morph view's output image (the frame last read back) saved as format 0 BMP, 1 JPEG,
 * 2 TIFF, 3 PNG, 4 TGA or 5 GIF (a palette of at most 256 colours, transparent where alpha is 0, after
 * the GIF transparency pass when that is on). Alpha is kept at output depth 32 (MorphSaveBMPStart bit 0),
 * as straight colour; JPEG keeps none. Quality 0 to 100, anything else 75. Resolution in dots per inch,
 * 0 or less for none (TGA and GIF have no field for it). 0 without a morph view, output image or
 * known format. */
BV_EXPORT void MorphSaveSetQuality(int32_t quality);
BV_EXPORT void MorphSaveBMPStart(int32_t alpha);
BV_EXPORT int32_t MorphSaveBMPFrame(const char* url, int32_t format, int32_t resolution);
/* Between MorphSaveBMPQueueStart and MorphSaveBMPQueueEnd, MorphSaveBMPFrame copies the output image and
 * hands it to worker threads that encode and write the file while the next frames render, a few frames
 * at a time; it answers 1 when the frame was taken (waiting while the workers are full), 0 when it could
 * not be or an earlier frame failed. MorphSaveBMPQueueEnd waits for every frame taken and answers 1 when
 * all were written; with `abandon` it drops the frames not yet started (those written stay) and answers
 * 0. A start while a queue is open ends that queue as an abandon would. */
BV_EXPORT int32_t MorphSaveBMPQueueStart(void);
BV_EXPORT int32_t MorphSaveBMPQueueEnd(int32_t abandon);

/* Animated GIF, one at a time: transparency (on: bit 0; pixels of alpha at most the threshold become
 * transparent, all others opaque), then a start (a file URL; looping 1 repeats for ever, 0 plays once;
 * frames per second above 0), frames, and ImagePackGIFEnd, which ends either start. MorphSaveGIFStart
 * takes the morph view's frame size and sets the output depth (32 with transparency, else 24);
 * MorphSaveGIFFrame adds the output image repeat + 1 times, ImagePackGIFFrame a picture file stretched
 * to the animation's size, shown hold + 1 frame times. Delays are in hundredths of a second, rounded so
 * that they do not drift, at least 2. The image count is not needed. */
BV_EXPORT void MorphSaveGIFSetTrans(int32_t on, int32_t threshold);
BV_EXPORT int32_t MorphSaveGIFStart(const char* url, int32_t imageCount, int32_t looping, int32_t framesPerSecond);
BV_EXPORT int32_t MorphSaveGIFFrame(int32_t repeat);
BV_EXPORT int32_t ImagePackGIFStart(const char* url, int32_t width, int32_t height, int32_t imageCount,
                                    int32_t looping, int32_t framesPerSecond);
BV_EXPORT int32_t ImagePackGIFFrame(const char* url, int32_t hold);
BV_EXPORT int32_t ImagePackGIFEnd(void);

/* SWF movies, one at a time, kept in memory until the end writes them. A start fixes the frame count (1
 * to 32000) and size, a stop on the last frame unless loop is set, and with link set a transparent button
 * over the whole stage that opens the address on a click. The address loses surrounding blanks, and one
 * without a scheme ("www.example.org") gets "https://" before it; an address with a scheme other than
 * http, https and mailto, an empty one, or one with a blank or control character inside makes the start
 * answer BV_SWF_LINK_REFUSED, with no movie made. Frames (indices from 0, any order) are JPEG pictures
 * stretched to the movie's size: the output image at the MorphSaveSetQuality quality, or a picture file
 * at a quality of 0 to 100; each frame shows only its own picture, or the last one before it. The sound:
 * 16-bit samples, channels (1 or 2) interleaved, byteCount bytes; flags 1 cut to the movie length, 2
 * repeat, 4 fade in, 8 fade out; fades: low byte in, second byte out, tenths of a second, applied with
 * the cut flag when both fit the movie length. Rates other than 11025, 22050 and 44100 Hz are resampled
 * to 44100. It starts with the movie, as SWF ADPCM. The end writes the file at a native path with a
 * frame rate of 1 to 255, or with cancel set writes nothing (and answers 1); it frees the movie. */
#define BV_SWF_LINK_REFUSED (-2)
BV_EXPORT int32_t ImagePackSWFStart(int32_t frameCount, int32_t width, int32_t height, int32_t loop, int32_t link,
                                    const char* linkAddress);
BV_EXPORT int32_t MorphSaveSWFStart(int32_t frameCount, int32_t loop, int32_t link, const char* linkAddress);
BV_EXPORT int32_t ImagePackSWFFrame(int32_t index, const char* url, float quality);
BV_EXPORT int32_t MorphSaveSWFFrame(int32_t index);
BV_EXPORT int32_t MorphSaveSWFAddSound(const int16_t* samples, int32_t byteCount, int32_t rate, int32_t channels,
                                       int32_t fades, int32_t flags, float movieLength);
BV_EXPORT int32_t ImagePackSWFEnd(int32_t frameCount, const char* outputPath, int32_t framesPerSecond,
                                  int32_t cancel);
/* The address a movie bound to the typed one opens, as the starts above take it: written with a closing 0
 * into address when capacity is larger than its length (address may be null). Answers its length in
 * bytes, 0 when the starts would refuse it. */
BV_EXPORT int32_t SWFLinkAddress(const char* typed, char* address, int32_t capacity);

/* Why the last export failed: the first failure of the still frames (a single one, or those of a queue
 * since its start), the animated GIF, the SWF movie, the key frame's picture or ImageFileResize's copy
 * since its start. The reason's words (the system's, or the picture library's) go into text, at most
 * capacity - 1 bytes and a closing 0 (text may be null); *systemError (when not null) gets the system's
 * error number, 0 when the failure was not the system's. Answers the length of the words, 0 when no
 * failure was noted. With clear the reason is forgotten after it was handed out. */
BV_EXPORT int32_t ExportLastError(char* text, int32_t capacity, int32_t* systemError, int32_t clear);

/* Picture files: size and alpha (reserved: always 0), a thumbnail (the file's embedded one where it shows
 * the picture at its proportions, upright) fitted without enlarging and centred in a box, with the size of
 * the upright picture itself, with the checkerboard under a picture with alpha,
 * and a picture stretched into a rectangle; boxes in top-left coordinates (ImageSetViewHeight). 0 and no
 * output written when the file cannot be read. ImageFileResize writes a copy fitted into the limits (never
 * enlarged; the size written back into them, even when writing then fails): JPEG at quality 85 for the
 * format "jpg" exactly, else PNG keeping the picture's alpha. ImageFileResizedSize gives, without a file,
 * the size ImageFileResize makes of a width x height picture with those limits. */
BV_EXPORT int32_t ImageFileInfo(const char* url, int32_t* width, int32_t* height);
BV_EXPORT int32_t ImageFileFullInfo(const char* url, int32_t* width, int32_t* height, uint8_t* hasAlpha,
                                    int32_t* reserved);
BV_EXPORT int32_t ImageShowThumb(BVDrawTarget* context, int32_t x, int32_t y, int32_t boxWidth, int32_t boxHeight,
                                 const char* url, int32_t* pictureWidth, int32_t* pictureHeight);
BV_EXPORT int32_t ImageShow(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                            const char* url);
BV_EXPORT int32_t ImageFileResize(const char* sourceUrl, const char* destinationUrl, const char* format,
                                  int32_t* maxWidth, int32_t* maxHeight);
BV_EXPORT void ImageFileResizedSize(int32_t width, int32_t height, int32_t* maxWidth, int32_t* maxHeight);
/* The picture files key frames are about to load, in the order of their loads (an open names each key
 * frame's file as it reads the record): the first load of a named file decodes it together with the
 * next few named ones on the engine's worker threads, which ImageFileFullInfo and KeyFrameSetSource then
 * take instead of decoding. A file named again before its load, or whose pictures key frames already
 * hold, counts once. ImageFilesComingDone forgets the named files not loaded. */
BV_EXPORT void ImageFileComing(const char* url);
BV_EXPORT void ImageFilesComingDone(void);

/* Why the last picture file the engine read on the calling thread (for any export: a key frame's
 * source, the picture files above, overlays, movie frames) could not be had: the system's words for
 * a file that cannot be read ("No such file or directory", "Permission denied"), or the decoder's for
 * data it refused ("Premature end of JPEG file", "Not a JPEG file: starts with 0x74 0x65"). UTF-8,
 * cut to fit `size` bytes with its NUL; the answer is the whole text's byte count without the NUL,
 * 0 when that picture was read. */
BV_EXPORT int32_t ImageFileFailure(char* text, int32_t size);

/* Gives back to the system the memory the engine keeps for the next large pictures it decodes (the
 * blocks of pictures let go), and the allocator's free pages: for a caller that has let go of many
 * pictures and will not decode more for a while. */
BV_EXPORT void ImageReleaseIdleMemory(void);

/* ---- Filters, crop editing and the key frame's previews ---- */

/* Filter chains of the morph view: which 0 is the current sequence's chain, 1 the movie's (other values
 * change and draw nothing). A chain runs its first `count` blocks (count read within 0..10) in order,
 * skipping disabled blocks and kinds outside 1..22, over every rendered frame whose filter flag is on.
 * The filter preview: render a frame off screen, MorphStartFilter (1 ready; 0 when no frame was rendered
 * off screen or the work picture cannot be made; it ends the off-screen rendering either way), then
 * MorphShowFilter as often as needed: the rendered frame with chain `which` applied afresh, scaled into
 * (x, y, w, h) of the target (bottom-left coordinates) over the checkerboard; MorphEndFilter at the end. */
BV_EXPORT void MorphSetFilter(int32_t which, const FILTER* chain);
BV_EXPORT int32_t MorphStartFilter(void);
BV_EXPORT void MorphShowFilter(int32_t which, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h);
BV_EXPORT void MorphEndFilter(void);

/* Crop editing of a key frame. The preview is width x height, origin top left; the turned picture's
 * bounding box (rotatedWidth x rotatedHeight, from CalcRotateSize) lies in it at (x0, y0, w0, h0), scaled
 * by `scale` and centred. KeyFramePrepareCropDots: once, while the key frame still has the crop its dots
 * were set on. KeyFrameStartCrop: after every change of rotation, mirroring or zoom; builds the previews
 * from the picture file (the background colour around the picture, red and green halved inside).
 * KeyFrameShowCrop: the preview with the crop untinted; with `ghost`, the other slot's key frame faintly
 * over the crop. KeyFrameCalcCropNewDots: the prepared dots through the crop as now set, written into x
 * and y of at most `capacity` of the caller's records (the key frame's dots, in order); nothing without
 * prepared dots. KeyFrameEndCrop frees the previews and the picture. */
BV_EXPORT void KeyFramePrepareCropDots(int32_t index, float rotatedWidth, float rotatedHeight);
BV_EXPORT void KeyFrameStartCrop(int32_t index, int32_t width, int32_t height, uint32_t background, float scale,
                                 float x0, float y0, float w0, float h0);
BV_EXPORT void KeyFrameShowCrop(int32_t index, BVDrawTarget* context, int32_t width, int32_t height, int32_t ghost,
                                float scale, float x0, float y0);
BV_EXPORT void KeyFrameCalcCropNewDots(int32_t index, KEYPOINT* points, int32_t capacity);
BV_EXPORT void KeyFrameEndCrop(int32_t index);
/* The filter and caption dialogs' previews of a key frame's cropped picture, drawn scaled into (x, y, w, h)
 * of the target in its own coordinates. The filter preview applies the chain last set with
 * KeyFrameSetFilter afresh at every show; the caption preview shows the filtered frame, and
 * KeyFrameEndCaption with `apply` renders the caption into it and rebuilds the key frame's thumbnail and
 * texture picture from it (the OpenGL texture is refreshed by KeyFrameResetTextureParam). The starts
 * answer 1, or 0 when the picture or an image cannot be made. */
BV_EXPORT int32_t KeyFrameStartFilter(int32_t index);
BV_EXPORT void KeyFrameShowFilter(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h);
BV_EXPORT void KeyFrameEndFilter(int32_t index);
BV_EXPORT int32_t KeyFrameStartCaption(int32_t index);
BV_EXPORT void KeyFrameShowCaption(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h);
BV_EXPORT void KeyFrameEndCaption(int32_t index, int32_t apply);

/* ---- Preview display, frame-view strip and key-frame display ---- */

/* The preview: MorphPreviewPercent renders the frame at a segment, sequence and movie position (the
 * sequence's and the movie's filters as `filter` says, captions and the movie's layers on) and draws over
 * it, in frame coordinates, the edit grid (SetGridStyle; colour 5 of SetTrColor, lines every GridEvery /
 * GridSubdivisions frame pixels, dotted but for each subdivision-th), the mesh (colour 2) and each dot's
 * tracks (3 the straight track and the dot's place on the feature curve, 4 the shape track and a square
 * where the dot stands), mesh and tracks only with both key frames and at least one dot; answers 1. */
BV_EXPORT int32_t MorphPreviewPercent(float segment, float sequence, float movie, int32_t grid, int32_t mesh,
                                      int32_t tracks, int32_t filter);
/* The frame last rendered off screen, read back and drawn on the target: MorphShowRender at its own size at
 * the target's origin over the checkerboard (keeping alpha), MorphRenderFrameShow into (x, y, width, height)
 * in top-left coordinates (ImageSetViewHeight). Nothing while no off-screen rendering runs. */
BV_EXPORT void MorphShowRender(BVDrawTarget* context);
BV_EXPORT void MorphRenderFrameShow(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height);
/* The frame last rendered off screen read back straight into the target's pixels, top row first: the
 * pixels MorphRenderFrameShow draws over the whole target when it is cleared to transparent black (with
 * alpha 255 when the frame is opaque), without drawing and without the picture MorphShowRender and the
 * still writers read (a frame that MorphRenderFrameShow has read back already is copied from that picture,
 * not read twice). Answers 1; 0, the target untouched, while no off-screen rendering runs or when the
 * target is not the frame's size. */
BV_EXPORT int32_t MorphRenderFrameRead(BVDrawTarget* target);
/* The frame-view strip: MorphInitFrameView(frames) makes that many empty entries and answers their number
 * (0 for a negative count); MorphCreateFrameViewStart(thumbnail size) starts off-screen rendering at that
 * size and empties the entries (0, strip untouched, when rendering cannot start); after each frame is
 * rendered, MorphCreateFrameViewFrame(i) keeps a copy of it in entry i (nothing for an index outside the
 * strip); then MorphRenderEnd. MorphDrawFrameView draws the entries in rows of `columns`, top-left
 * coordinates in a view `viewHeight` high: entry i at (xOrigin + (i mod columns) * columnStep + xOffset,
 * (i / columns) * rowStep + 12 - scroll + yOffset); rows wholly above or below the view and empty entries
 * are skipped. */
BV_EXPORT int32_t MorphInitFrameView(int32_t count);
BV_EXPORT int32_t MorphCreateFrameViewStart(int32_t width, int32_t height);
BV_EXPORT void MorphCreateFrameViewFrame(int32_t index);
BV_EXPORT void MorphDrawFrameView(BVDrawTarget* context, int32_t columns, int32_t columnStep, int32_t rowStep,
                                  int32_t xOffset, int32_t yOffset, int32_t xOrigin, int32_t scroll,
                                  int32_t rowHeight, int32_t viewHeight);

/* Key frames drawn on the editor's pictures, rectangles in top-left coordinates (ImageSetViewHeight).
 * KeyFrameShowFrame: the source rectangle (frame pixels) of the key frame in the slot scaled into the
 * destination rectangle, cut by the clip rectangle, over the checkerboard when it has transparency, with
 * the chosen overlays: grid (colour 5, every GridSubdivisions-th line solid, the others dotted), the mesh's
 * triangles (colour 2), connect lines (colour 1 selected, else 0; not to dots of status 2) and dots
 * (dot pictures at their own size: selected dots as the selection mark, status 2 not at all). A smaller
 * view than 3/4 of the source in both directions is drawn at high interpolation quality. The frame is
 * built first when it is not. 1 for a slot holding a key frame, whatever could be drawn.
 * KeyFrameShowFrameDirect: the whole frame into (x, y, w, h), no overlays. KeyFrameShowFrameThumb: the
 * thumbnail scaled into (x, y, w, h). KeyFrameShowSource: a region of the turned and mirrored source
 * picture (its pixels, crop ignored) into the destination; the picture stays loaded.
 * KeyFrameShowSourceTurned: the same with the source turned by `rotation` degrees in place of the key
 * frame's own turn, its flips kept (a turned crop previewed before the key frame takes it). A null
 * handle answers 0 or does nothing. */
BV_EXPORT int32_t KeyFrameShowFrame(int32_t index, BVDrawTarget* context, int32_t clipX, int32_t clipY,
                                    int32_t clipW, int32_t clipH, int32_t x, int32_t y, int32_t w, int32_t h,
                                    float sourceX, float sourceY, float sourceW, float sourceH, int32_t grid,
                                    int32_t dots, int32_t lines, int32_t triangles);
BV_EXPORT int32_t KeyFrameShowFrameDirect(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                          int32_t h);
BV_EXPORT void KeyFrameShowFrameThumb(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                      int32_t h);
BV_EXPORT int32_t KeyFrameShowSource(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                     int32_t h, int32_t sourceX, int32_t sourceY, int32_t sourceW, int32_t sourceH);
BV_EXPORT int32_t KeyFrameShowSourceTurned(int64_t keyFrame, BVDrawTarget* context, int32_t rotation, int32_t x,
                                           int32_t y, int32_t w, int32_t h, int32_t sourceX, int32_t sourceY,
                                           int32_t sourceW, int32_t sourceH);

/* ---- Overlay layers, overlay effects, morph-view captions, layer and multi-source morphs ---- */
/* Overlay layer slots 0 to 13 (0-5 the movie's, 6-13 the sequence's): a layer picture from a "file://" URL,
   on/off (lowest bit), two parameters (the second narrowed to a signed 16-bit value), and the re-upload of a
   slot's texture at the next frame. A slot out of range or no morph view: nothing. */
BV_EXPORT void MorphStuff(int32_t slot, const char* url);
BV_EXPORT void MorphTurnOnStuff(int32_t slot, int32_t on);
BV_EXPORT void MorphStuffParam(int32_t slot, int32_t para1, int32_t para2);
BV_EXPORT void MorphPrepareStuffForML(int32_t slot);
/* Captions over every frame, 0 the sequence's and 1 the movie's, laid out for a frame of width x height with
   their top left at (xPos, yPos) as fractions of it. A null text or font removes the picture (the caption is
   kept for MorphReCreateCaption); an empty text changes nothing. */
BV_EXPORT void MorphSetCaption(int32_t slot, const char* text, int32_t width, int32_t height, const char* fontName,
                               int32_t TSize, float xPos, float yPos, uint32_t TColor, int32_t BSize, uint32_t BColor,
                               int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                               int32_t SDSize);
BV_EXPORT void MorphReCreateCaption(int32_t slot, float xPos, float yPos, int32_t width, int32_t height);
/* The layer morph: the visible sequences drawn as layers of one frame, bottom up (layer blend off for the
   first), then the movie's layers, filter and caption for the preview or for saving. */
BV_EXPORT void MorphLayerStart(void);
BV_EXPORT int32_t MorphLayerPercent(float segment, float sequence, float movie, int32_t sequenceFilter,
                                    int32_t sequenceCaption, int32_t layerBlend);
BV_EXPORT void MorphLayerPreview(float segment, float sequence, float movie, int32_t grid, int32_t mesh,
                                 int32_t tracks, int32_t filter);
BV_EXPORT void MorphLayerRender(float movie, int32_t movieLayers, int32_t movieFilter, int32_t movieCaption);
/* The multi-source morph: one face from several key frames of `dots` dots each, its shape the weighted mean of
   theirs and its picture their weighted sum. */
BV_EXPORT int32_t MorphMultiComposeStart(int32_t dots);
BV_EXPORT void MorphMultiCalc(int64_t keyFrame, int32_t dots, float weight);
BV_EXPORT void MorphMultiCalcTri(int32_t dots);
BV_EXPORT int32_t MorphMultiCompose(int64_t keyFrame, float weight, int32_t last);

/* ---- Face detection and face fitting ---- */
/* The editor's face tools. A face shape is 224 floats for the 112 feature points: x of point i
 * at element i, y at element 112 + i (FFEditMove's fixed positions instead hold (x, y) pairs, point i at
 * elements 2i and 2i + 1). Shapes of FFGetMeanShape and FFSearchKernel are in the coordinates of the
 * fitter's 256 x 256 search picture; the drawings place point i at (xOffset + x * scale, yOffset + y * scale).
 * Face boxes are x, y, width, height in pixels of the key frame's picture. A null key-frame handle makes
 * FDDetect answer 0 with its outputs untouched, FFSetAndPrepare answer 0 and FFDrawFaceImage draw nothing.
 * FDDetect searches the key frame's picture as it shows (crop, filters and caption) for faces of at least
 * 64 pixels, a picture whose shorter side is above 1024 on a copy whose shorter side is 640, for faces of
 * at least 40 pixels there (a sixteenth of the shorter side); it keeps every face found, answers their
 * number (1 and the best partial box when none is found) and writes the largest box; FDGetFace writes box
 * `index` of the last detection and leaves the outputs alone for an index outside it. FDFound answers how many faces the last FDDetect found: 0 when its one
 * box is the search's best partial candidate, a guess and not a face (and after a null key-frame handle).
 * FDInit answers 1, or 0 when the detector cannot be made. FFSetFaceModel copies 112 point kinds (when not
 * null) and `lineCount` connect lines whose dot indices are points 0 to 111; a model with a kind above 3, a
 * line outside those points or a negative count is refused whole and the previous one stays. Selections:
 * point indices 0 to 111, line indices among the model's lines; others are ignored. FFSetAndPrepare clears
 * the search picture before it draws the box into it. */
BV_EXPORT int32_t FDInit(void);
BV_EXPORT void FDQuit(void);
BV_EXPORT int32_t FDDetect(int64_t keyFrame, int32_t* x, int32_t* y, int32_t* width, int32_t* height);
BV_EXPORT void FDGetFace(int32_t index, int32_t* x, int32_t* y, int32_t* width, int32_t* height);
BV_EXPORT int32_t FDFound(void);
/* FDDetect in three steps, so that the search can run beside the thread that owns the key frames:
 * FDDetectTake copies the key frame's picture as FDDetect searches it and answers a search handle (0 for a
 * null key-frame handle); FDDetectRun searches that copy and reads nothing else, on any thread, while no
 * other FD call runs; FDDetectEnd makes what it found the last detection, answers and writes as FDDetect
 * does, and frees the handle (0 and nothing written for a null one); FDDetectDrop frees a handle whose
 * result is not wanted. FFSearchKernel likewise reads only the fitter's search picture: it may run on
 * another thread while no other FF call runs. */
BV_EXPORT int64_t FDDetectTake(int64_t keyFrame);
BV_EXPORT void FDDetectRun(int64_t search);
BV_EXPORT int32_t FDDetectEnd(int64_t search, int32_t* x, int32_t* y, int32_t* width, int32_t* height);
BV_EXPORT void FDDetectDrop(int64_t search);
BV_EXPORT int32_t FFInit(void);
BV_EXPORT void FFQuit(void);
BV_EXPORT void FFGetMeanShape(float* points);
BV_EXPORT void FFSetFaceModel(const uint8_t* pointKinds, int32_t lineCount, const CONNECTLINE* lines);
BV_EXPORT int32_t FFSetAndPrepare(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                                  int32_t sourceHeight);
/* FFSetAndPrepare with the box turned `degrees` (clockwise on the screen) about its centre: the search
 * picture shows the box along its turned axes, and the points of FFSearchKernel and FFEditMove (held places
 * too) stay in the upright box's search-picture coordinates, turned into the search and back. */
BV_EXPORT int32_t FFSetAndPrepareTurned(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                                        int32_t sourceHeight, float degrees);
BV_EXPORT void FFSearchKernel(float* points);
/* The error of the last FFSearchKernel's fit, the cost its shape search lowered (each point's distance from
 * the place its own search found, weighted and measured in units of the face's size, with the shape's
 * prior): lower for a better fit, comparable between face boxes; -1 after FFSetAndPrepare, before any
 * search and without the fitter. */
BV_EXPORT float FFFitError(void);
/* How well the last FFSearchKernel's point searches matched the face where its shape ended: the mean of
 * their windows' scores at the finest level. A box on a face scores about 1 or more, one beside it less;
 * -1 when FFFitError is. */
BV_EXPORT float FFFitScore(void);
/* angle in radians: x' = xOffset + scale (cos a x - sin a y), y' = yOffset + scale (sin a x + cos a y). */
BV_EXPORT void FFGetInitPos(float* points, float scale, float angle, float xOffset, float yOffset);
BV_EXPORT void FFDrawFaceImage(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t width,
                               int32_t height, float sourceX, float sourceY, float sourceWidth, float sourceHeight);
BV_EXPORT void FFDrawFace(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                          uint32_t lineColour, uint32_t selectedColour);
BV_EXPORT void FFDrawFaceModel(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                               int32_t selectedPoint, int32_t selectedLine, uint32_t lineColour,
                               uint32_t highlightColour);
BV_EXPORT void FFDrawDots(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset);
/* The first connect line within the tolerance of (x, y), -1 for none. */
BV_EXPORT int32_t FFEditCheck(const float* points, float x, float y, float tolerance);
BV_EXPORT void FFEditSelectClear(void);
BV_EXPORT void FFEditSelectSet(int32_t pointCount, const int32_t* points, int32_t lineCount, const int32_t* lines);
/* fixedFlags: 112 words; with one point selected it is fixed, and moveOnly 0 refits the shape around every
 * fixed point; otherwise the selected points move by (dx, dy) and flags and positions stay. */
BV_EXPORT void FFEditMove(float* points, int32_t* fixedFlags, float* fixedPositions, float dx, float dy,
                          int32_t moveOnly);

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
