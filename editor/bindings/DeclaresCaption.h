// The caption callbacks: the engine has no text code, so it asks the editor to measure a caption and
// to draw it, with Qt's text drawing, into the engine's buffer; and the caption preview wrapper.
#pragma once

#include "editor/bindings/EnginePicture.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace Declares {

// The caption font: family, size in pixels, bold (1), italic (2), underline (4).
QFont CaptionFont(const char* fontName, int32_t TSize, int32_t Style);

// The measure callback: in x, y the area's top left and w the room; out the text origin and the
// caption picture's size (see the engine header's caption kernels).
void CaptionCalcKernel(const char* text, float* x, float* y, float* w, float* h, const char* fontName, int32_t TSize,
                       int32_t BSize, int32_t Style, int32_t Alignment, int32_t SDAngle, int32_t SDDistance,
                       int32_t SDSize);
// The draw callback: fills bw x bh straight 0xAARRGGBB words, shadow, text and border drawn here.
void CaptionDrawKernel(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth,
                       const char* text, const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize,
                       uint32_t BColor, int32_t Style, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                       int32_t SDSize);

// A premultiplied pixel of Qt's drawing as the straight one the engine's premultiplying turns back into
// exactly that pixel. (Qt's own conversion divides with the processor's reciprocal estimate, which
// rounds differently on different processors: the same caption came out a level apart at its soft
// edges from one machine to another.)
QRgb CaptionStraightPixel(QRgb premultiplied);

// Hands both callbacks to the engine (once, at start-up).
void CaptionCallBackSet();

// The caption preview: the caption drawn on the picture at the zoom; x, y, w, h in: the box, out: the
// rectangle drawn. An error inside the callbacks is raised here after the export returns.
void libCaptionDraw(EnginePicture& pic, float zoom, const QString& text, float& x, float& y, float& w, float& h,
                    const QString& fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                    int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                    int32_t SDSize);

}  // namespace Declares
