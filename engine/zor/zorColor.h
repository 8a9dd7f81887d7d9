// zorColor: colour planes (one C1B8 image a channel): YUV, grey and HSV conversion, brightness,
// contrast, saturation and hue adjustment, single-colour HSV, and the colour PCA of masked pixels with
// the re-expression of colours from one colour PCA in another. Hue in degrees 0..360, saturation 0..1.
#pragma once

#include "engine/zor/zorBase.h"
#include "engine/zor/zorPCA.h"

void zorRGB2YUV(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* y, ZORarr* u, ZORarr* v);
void zorYUV2RGB(const ZORarr* y, const ZORarr* u, const ZORarr* v, ZORarr* r, ZORarr* g, ZORarr* b);
void zorRGBtoGray(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* grey);
void zorChangeBC(ZORarr* plane, int32_t offset, float gain);
void zorAdjustBCS(ZORarr* r, ZORarr* g, ZORarr* b, int32_t brightness, int32_t contrast, int32_t saturation);
void zorAdjustSatHue(ZORarr* r, ZORarr* g, ZORarr* b, float saturationChange, float hueChange);
void zorRGBtoHSV(float* h, float* s, float* v, float r, float g, float b);
void zorHSVtoRGB(float* r, float* g, float* b, float h, float s, float v);
void zorRGBtoHSVimg(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* h, ZORarr* s, ZORarr* v);
void zorHSVtoRGBimg(const ZORarr* h, const ZORarr* s, const ZORarr* v, ZORarr* r, ZORarr* g, ZORarr* b);
ZORpca* zorGetColorPCA(const ZORarr* image, const ZORarr* mask, int32_t count);
ZORpca* zorGetColorPCA3(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, const ZORarr* mask,
                        int32_t count);
void zorRecByColorPCA3(ZORarr* plane0, ZORarr* plane1, ZORarr* plane2, const ZORarr* sizeImage, ZORpca* from,
                       ZORpca* to);
