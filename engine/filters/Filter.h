// Filter chains: FilterHub runs a FILTER record's blocks in order over a picture, and the 22 kinds
// it can run, each in its own file under filters/ (the eleven effects that need more than a formula
// go through the pixel processors of filters/processors/).
#pragma once

#include "engine/Blendivore.h"

#include <cstdint>

// The most blocks a chain holds; a count outside 0..kFilterBlocks is read as the nearest end.
constexpr int32_t kFilterBlocks = 10;
constexpr int32_t kFilterKinds = 22;

// The number of blocks of `chain` to run: its count clamped to 0..kFilterBlocks (0 for none).
int32_t FilterChainCount(const FILTER* chain);

// Applies the chain in place to width x height premultiplied ARGB words (rows contiguous, width * 4
// bytes each): colour is made straight once, the enabled blocks of known kinds run in order, and
// colour is premultiplied again. A chain of count 0 touches nothing. The work is shared out over
// `slices` threads at once (0: FilterSlices of the picture); the pixels come out the same whatever
// the number.
void FilterHub(uint8_t* pixels, int width, int height, const FILTER* chain, int slices = 0);

// How many slices a picture of width x height is worth sharing a filter's work out over: one for
// every 16384 pixels, at most four a core.
int FilterSlices(int width, int height);

// The kinds, in place over width x height words of straight colour; alpha is left alone except by
// Conv3x3 and the two kinds made with it, which treat alpha as a fourth channel. Each shares its work
// out over `slices` threads as FilterHub does, with the same pixels for any number.
void FT_Bright(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Contrast(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Balance(int red, int green, int blue, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Hue(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Saturation(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Negative(uint8_t* pixels, int width, int height, int slices = 0);
void FT_Gray(uint8_t* pixels, int width, int height, int slices = 0);
void FT_Smooth(uint8_t* pixels, int width, int height, int slices = 0);
void FT_Blur(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_GaussBlur(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_ZoomBlur(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_RadialBlur(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Sharpen(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Emboss(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Mosaic(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_OilPaint(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Splash(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Cylinder(uint8_t* pixels, int width, int height, int slices = 0);
void FT_Whirl(int value, uint8_t* pixels, int width, int height, int slices = 0);
void FT_Pinch(int value, uint8_t* pixels, int width, int height, int slices = 0);

// 3 x 3 convolution of all four bytes of every pixel but the border ones: the weights row by row
// (row 0 is the row before in memory), divided by their sum (at least 1, truncating toward zero),
// plus `offset`, clamped to 0..255. Does nothing when its working copy cannot be made. Rows are
// shared out over `slices` threads as FilterHub does.
void Conv3x3(uint8_t* pixels, int width, int height, const int weights[9], int offset, int slices = 0);

// Whether width x height 4-byte pixels make a buffer the filters accept (both sides above 0 and
// fewer than 2^31 bytes).
bool FilterSizeOK(int width, int height);
