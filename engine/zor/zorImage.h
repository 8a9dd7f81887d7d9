// zorImage: conversion between the pixel formats (type codes of zorBase.h), the raw image text file,
// channel planes, resampling through a similarity or a six-parameter affine map, resizing, mirroring,
// rectangular regions, alpha blending and the mean of two images.
//
// Similarity (a, b, tx, ty): target pixel (c, r) samples the source at x = a c + b r + tx,
// y = -b c + a r + ty. Affine (m0 .. m5): x = m0 c + m2 r + m4, y = m1 c + m3 r + m5. Bilinear samples
// are held to 0..255 before they become bytes. Functions without a result code do nothing when the
// images they would walk are too small or of another format.
#pragma once

#include "engine/zor/zorBase.h"

int32_t zorConvertImage(const ZORarr* source, ZORarr* target);
ZORarr* zorMakeImageWithInfo(const ZORimginfo* info);
int32_t zorImgConvert(const ZORimginfo* source, ZORimginfo* target);
int32_t zorSaveRawFormat(const ZORimginfo* image, const char* path);
ZORimginfo* zorLoadRawFormat(const char* path, int32_t code);
void zorRGB2BGR24(uint8_t* data, int32_t width, int32_t height, int32_t stride);
int32_t zorSplitChannels(const ZORimginfo* source, ZORarr* plane0, ZORarr* plane1, ZORarr* plane2);
int32_t zorSplitChannels4(const ZORimginfo* source, ZORarr* plane0, ZORarr* plane1, ZORarr* plane2, ZORarr* plane3);
int32_t zorCombineChannels(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, ZORimginfo* target);
int32_t zorCombineChannels4(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, const ZORarr* plane3,
                            ZORimginfo* target);

int32_t zorImageSRT(const ZORarr* source, ZORarr* target, const float* similarity, int32_t clear);
void zorImageAffine6C1B8NoAlpha(ZORarr* target, const ZORarr* source, const float* affine);
void zorImageAffine6NoAlpha_C1B8_TO_C1F32(ZORarr* target, const ZORarr* source, const float* affine);
void zorImageAffine6C1B8(ZORarr* target, const ZORarr* source, const ZORarr* alpha, const float* affine);
int32_t zorResize(const ZORarr* source, ZORarr* target, int32_t method);
int32_t zorImageMir(const ZORarr* source, ZORarr* target);
int32_t zorImageMir2(ZORarr* image);
void zorGetImageCorners(const ZORarr* image, float* corners);

void zorGetoutROIC1B8(const ZORarr* source, ZORarr* region, int32_t x, int32_t y);
void zorPutbackROIC1B8(const ZORarr* region, int32_t x, int32_t y, ZORarr* target);
void zorImageAlphaBlend(const ZORarr* source, ZORarr* target, const ZORarr* alpha, int32_t invert, const ZORrect* rect);
int32_t zorMeanImage(const ZORarr* a, const ZORarr* b, ZORarr* out);

namespace zor {

// A colour picture turned into grey by its rounded luma (0.299 R + 0.587 G + 0.114 B), the grey a
// JPEG's own luminance channel holds; any other code converted as zorConvertImage converts it.
int32_t ConvertToLuma(const ZORarr* source, ZORarr* grey);

}  // namespace zor
