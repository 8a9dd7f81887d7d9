// The graphics exports: dot styles, track colours, the grid, colour words, premultiplication, the
// checkerboard, sub-image drawing, tinted copies and the face tools' drawing.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"

// Passes plain C calls on to the drawing code of the same name, either in the draw namespace or as
// an overload on the engine's own context. The line-colour, sub-image and checkerboard calls first
// turn the caller's BVDrawTarget into that context with ContextForTarget, while the face tools'
// calls hand the target over as it is. Nothing is stored or checked at this level, so ranges and
// nulls are left to the functions called.
extern "C" int32_t GraphInit(void) { return draw::GraphInit(); }

extern "C" void GraphQuit(void) { draw::GraphQuit(); }

extern "C" int32_t DotStyleMake(const int32_t* styles, const uint32_t* colours, int32_t multiColor,
                                const uint8_t* sheet, int32_t byteCount) {
    return draw::DotStyleMake(styles, colours, multiColor, sheet, byteCount);
}

extern "C" void SetTrColor(int32_t index, uint32_t colour) { draw::SetTrColor(index, colour); }

extern "C" void SetGridStyle(int32_t every, int32_t subdivisions) { draw::SetGridStyle(every, subdivisions); }

extern "C" void ImageSetViewHeight(int32_t height) { draw::ImageSetViewHeight(height); }

// Width and height are read as well as written: the caller puts the picture's size in and finds
// the fitted size there afterwards, as ImageShowThumb does.
extern "C" void CalcBestWH(int32_t* width, int32_t* height, int32_t maxWidth, int32_t maxHeight) {
    draw::CalcBestWH(width, height, maxWidth, maxHeight);
}

extern "C" float GetRedValue(uint32_t colour) { return draw::GetRedValue(colour); }

extern "C" float GetGreenValue(uint32_t colour) { return draw::GetGreenValue(colour); }

extern "C" float GetBlueValue(uint32_t colour) { return draw::GetBlueValue(colour); }

extern "C" float GetAlphaValue(uint32_t colour) { return draw::GetAlphaValue(colour); }

extern "C" void CGContextSetLineColor(BVDrawTarget* context, uint32_t colour) {
    // The converted argument picks the overload on the engine's context. Passing the BVDrawTarget
    // itself would match this export again and recurse without end.
    CGContextSetLineColor(ContextForTarget(context), colour);
}

// Works in place on the caller's buffer. The count is in pixels, not bytes.
extern "C" void ConvertRGBAtoPRGBA(uint8_t* pixels, int32_t pixelCount) {
    draw::ConvertRGBAtoPRGBA(pixels, pixelCount);
}

extern "C" void ConvertPRGBAtoRGBA(uint8_t* pixels, int32_t pixelCount) {
    draw::ConvertPRGBAtoRGBA(pixels, pixelCount);
}

extern "C" void CGContextDrawSubImage(BVDrawTarget* context, BVImage* image, float dx, float dy, float dw, float dh,
                                      float sx, float sy, float sw, float sh) {
    CGContextDrawSubImage(ContextForTarget(context), image, dx, dy, dw, dh, sx, sy, sw, sh);
}

// The rectangle goes on unchanged, with no flip of y. ImageShowThumb does flip before it draws its
// checkerboard: with a view height of 600, a top of 50 and a height of 200 it passes 350.
extern "C" void DrawAlphaBack(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height) {
    DrawAlphaBack(ContextForTarget(context), x, y, width, height);
}

extern "C" BVImage* CreateColoredImage(BVImage* image, int32_t width, int32_t height, int32_t redOffset,
                                       int32_t greenOffset, int32_t blueOffset, float redFactor, float greenFactor,
                                       float blueFactor, float alphaFactor) {
    return draw::CreateColoredImage(image, width, height, redOffset, greenOffset, blueOffset, redFactor, greenFactor,
                                    blueFactor, alphaFactor);
}

extern "C" void FaceGraphDrawBegin(BVDrawTarget* context, int32_t height) { draw::FaceGraphDrawBegin(context, height); }

extern "C" void FaceGraphDrawEnd(BVDrawTarget* context) { draw::FaceGraphDrawEnd(context); }

extern "C" void FaceDrawLine(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                             int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    draw::FaceDrawLine(context, clipX, clipY, clipWidth, clipHeight, x1, y1, x2, y2, colour);
}

// Takes a corner and a size where FaceDrawLine takes two end points, so the last two numbers
// before the colour differ in meaning.
extern "C" void FaceDrawRect(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                             int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    draw::FaceDrawRect(context, clipX, clipY, clipWidth, clipHeight, x, y, width, height, colour);
}
