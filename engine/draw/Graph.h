// The drawing state the editor sets for everything the engine draws (dot pictures, line colours,
// grid, the height of the surface drawn on) and the small drawing helpers all drawing shares.
#pragma once

#include "engine/Blendivore.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>

struct DotSizeT {
    double width = 0;
    double height = 0;
};

extern gfx::ImageRef DotStyle[5];
extern gfx::ImageRef DotMultiColorStyle[8];
extern DotSizeT DotSize;
extern int32_t DotMultiColor;
extern uint32_t TrackColor[7];
extern int32_t GridEvery;
extern int32_t GridSubdivisions;
// The height set by ImageSetViewHeight on the calling thread: thumbnails are drawn on threads of
// their own while the editor's thread draws with heights of its own.
extern thread_local int32_t CurrentViewHeight;

// The engine's own forms of the drawing exports, on its own contexts and images.
void CGContextSetLineColor(gfx::Context* context, uint32_t colour);
void CGContextDrawSubImage(gfx::Context* context, gfx::ImageRef image, float dx, float dy, float dw, float dh,
                           float sx, float sy, float sw, float sh);
// The same inside `clip` (the context's coordinates, whole pixels) with the interpolation `quality`.
// On a context in its first state (no transform or clip of its own) the clip's rows are drawn in
// bands at once on all cores, each through a context of its own over the same pixels, so that a
// large picture scaled down with a wide filter does not hold up the caller for long; on any other,
// in one draw. Every pixel comes out as one draw of the whole makes it, but for a channel that rounds
// the other way by one (each band's filter positions are reckoned from its own rows). False when a
// band could not be drawn.
bool CGContextDrawSubImageInBands(gfx::Context& context, gfx::Rect clip, gfx::Interpolation quality,
                                  gfx::ImageRef image, float dx, float dy, float dw, float dh, float sx, float sy,
                                  float sw, float sh);
void DrawAlphaBack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height);
// CreateColoredImage takes and gives engine images as they are: the export serves the engine too.

// What the exports of this part forward to.
namespace draw {
int32_t GraphInit(void);
void GraphQuit(void);
int32_t DotStyleMake(const int32_t* styles, const uint32_t* colours, int32_t multiColor, const uint8_t* sheet,
                     int32_t byteCount);
void SetTrColor(int32_t index, uint32_t colour);
void SetGridStyle(int32_t every, int32_t subdivisions);
void ImageSetViewHeight(int32_t height);
void CalcBestWH(int32_t* width, int32_t* height, int32_t maxWidth, int32_t maxHeight);
float GetRedValue(uint32_t colour);
float GetGreenValue(uint32_t colour);
float GetBlueValue(uint32_t colour);
float GetAlphaValue(uint32_t colour);
void ConvertRGBAtoPRGBA(uint8_t* pixels, int32_t pixelCount);
void ConvertPRGBAtoRGBA(uint8_t* pixels, int32_t pixelCount);
BVImage* CreateColoredImage(BVImage* image, int32_t width, int32_t height, int32_t redOffset, int32_t greenOffset,
                            int32_t blueOffset, float redFactor, float greenFactor, float blueFactor,
                            float alphaFactor);
void FaceGraphDrawBegin(BVDrawTarget* context, int32_t height);
void FaceGraphDrawEnd(BVDrawTarget* context);
void FaceDrawLine(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                  int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void FaceDrawRect(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight, int32_t x,
                  int32_t y, int32_t width, int32_t height, uint32_t colour);
}  // namespace draw
