// The caption-kernel exports: the editor's text callbacks, captions drawn on a target and the text
// drawing state kept with it.
#include "engine/Blendivore.h"
#include "engine/captions/Caption.h"

// Passes each caption call, arguments unchanged, to the function of the same name in the captions
// namespace; the text callbacks, the drawing and the state kept for a target are all handled
// there.
extern "C" void SetCaptionDrawKernel(BVCaptionCalcKernel measure, BVCaptionDrawKernel draw) {
    captions::SetCaptionDrawKernel(measure, draw);
}

// x, y, w and h travel as pointers, so the captions code is handed the caller's own floats and not
// copies of them.
extern "C" void CaptionDraw(BVDrawTarget* context, float zoom, const char* text, float* x, float* y, float* w, float* h,
                            const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                            int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                            int32_t SDSize) {
    captions::CaptionDraw(context, zoom, text, x, y, w, h, fontName, TSize, TColor, BSize, BColor, Style, Alignment,
                          SDAngle, SDColor, SDDistance, SDSize);
}

// Takes the same four SD values as CaptionDraw, but no text.
extern "C" void CaptionDrawSetShadow(BVDrawTarget* context, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                                     int32_t SDSize) {
    captions::CaptionDrawSetShadow(context, SDAngle, SDColor, SDDistance, SDSize);
}

extern "C" void CaptionDrawSetBorder(BVDrawTarget* context, int32_t width) {
    captions::CaptionDrawSetBorder(context, width);
}

extern "C" void SetTextMode(BVDrawTarget* context) { captions::SetTextMode(context); }
