// The drawing state the editor sets for everything the engine draws (dot pictures, line colours,
// grid, the height of the surface drawn on) and the small drawing helpers all drawing shares.
#pragma once

#include "Blendivore.h"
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
extern int32_t CurrentViewHeight;

// The engine's own forms of the drawing exports, on its own contexts and images.
void CGContextSetLineColor(gfx::Context* context, uint32_t colour);
void CGContextDrawSubImage(gfx::Context* context, gfx::ImageRef image, float dx, float dy, float dw, float dh,
                           float sx, float sy, float sw, float sh);
void DrawAlphaBack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height);
// CreateColoredImage takes and gives engine images as they are: the export serves the engine too.
