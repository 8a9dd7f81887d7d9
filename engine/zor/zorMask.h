// zorMask: operations on one-byte images (masks: 0 outside, anything else inside): filling and masked
// copies, flag arrays and float vectors, polygon masks, window filters (box mean, dilation, erosion),
// the Gaussian and Laplacian filters, relighting, float-to-byte rescaling and 256-bin histograms.
#pragma once

#include "engine/zor/zorBase.h"
#include "engine/zor/zorPoints.h"

void zorImageFillC1B8(ZORarr* image, int32_t value);
void zorCopyImageWithMaskC1B8(const ZORarr* source, ZORarr* target, const ZORarr* mask, int32_t flag);
void zorBinImage(ZORarr* image, int32_t value);
void zorInvertAlpha(ZORarr* image);
int32_t* zorMaskToFlag(const ZORarr* mask, int32_t* count);
int32_t zorImageToVector(const ZORarr* image, const int32_t* flags, float* vector);
int32_t zorVectorToImage(const float* vector, const int32_t* flags, ZORarr* image);
void zorMaskDigHole(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t value);
int32_t zorMaskByPoly(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t mode, int32_t inside, int32_t outside);
void zorMaskByPoly2(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t key, int32_t inside, int32_t outside);

void zorLowFilter(ZORarr* target, const ZORarr* source, int32_t r);
void zorMaskExtend(ZORarr* target, const ZORarr* source, int32_t r);
void zorMaskShrink(ZORarr* target, const ZORarr* source, int32_t r);
void zorMaskShrink3(ZORarr* target, const ZORarr* source, int32_t r, const ZORrect* rect);
void zorLowFilter2(ZORarr* image, int32_t r);
void zorMaskExtend2(ZORarr* image, int32_t r);
void zorMaskShrink2(ZORarr* image, int32_t r, ZORarr* ring);
void zorGussianMatrix(int32_t r, float* kernel);
void zorGuassianBlur(ZORarr* target, const ZORarr* source, int32_t r, const float* kernel, int32_t border,
                     const ZORrect* rect);
void zorLaplacianC1F32(const ZORarr* source, ZORarr* target);
void zorRelighting(ZORarr* image, const ZORarr* reference, int32_t r);
void zorRelighting2(ZORarr* image, const ZORarr* reference, const int32_t* flags, int32_t count);
void zorImageReRange_C1F32_TO_C1B8(const ZORarr* source, ZORarr* target);
void zorRescaleFltImage(const ZORarr* source, ZORarr* target);

void zorGetHistC1B8(const ZORarr* image, const ZORarr* mask, double* histogram, double* cumulative);
void zorHistEqualC1B8(ZORarr* image, const ZORarr* mask);
void zorHistMatchingC1B8(ZORarr* image, const ZORarr* imageMask, const ZORarr* reference, const ZORarr* referenceMask);
