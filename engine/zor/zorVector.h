// zorVector: operations on runs of floats (element-wise arithmetic, reductions, clamping, stretching)
// and the normalisations of pixel samples: zero mean and unit norm, against a reference, relighting.
//
// A vector is n floats from its first element; the caller owns it. An output may be the same run as
// an input (the operation then works in place); an output overlapping an input at a shifted position
// is read through a copy, so every form gives the result of separate runs. Sums are single precision,
// in index order; norms use zorSqrtFloat.
#pragma once

#include <cstdint>

void zorVectorInit(float* v, int32_t n, float x);
void zorVectorShift(float* v, int32_t n, float x);
void zorVectorScale(float* v, int32_t n, float x);
void zorVectorScale2(const float* src, int32_t n, float* dst, float x);
void zorVectorScaleShift(float* dst, int32_t n, const float* a, const float* b, float x);
void zorVectorAdd(int32_t n, const float* a, const float* b, float* dst);
void zorVectorSub(int32_t n, const float* a, const float* b, float* dst);
void zorVectorNeg(int32_t n, const float* src, float* dst);
void zorVector1X(const float* src, int32_t n, float* dst);
void zorVectorSqrt(const float* src, int32_t n, float* dst);
void zorVectorRange(int32_t n, float* v, const float* lo, const float* hi);

float zorVectorMean(const float* v, int32_t n);
float zorVectorVar(int32_t n, const float* v);
float zorComputeVTV(const float* v, int32_t n);
float zorVectorNorm(const float* v, int32_t n);
float zorVectorDotProduct(int32_t n, const float* a, const float* b);
float zorVectorsNorm(int32_t n, const float* a, const float* b);
float zorVectorGetMin(const float* v, int32_t n);
float zorVectorGetMax(const float* v, int32_t n);
float zorVectorMaxVal(const float* v, int32_t n);
int32_t zorVectorChecked(int32_t n, const int32_t* flags);

void zorVectorStretch2(float* v, int32_t n, float lo, float hi);
void zorVectorZeroMean(float* v, int32_t n);
void zorVectorZeroMean2(float* v, int32_t n, float* meanOut, float* normOut);
void zorVectorNormalize(const float* ref, float* v, int32_t n);
void zorVectorStretch(const float* ref, float* v, int32_t n);
void zorVectorRelighting(const float* src, float* v, int32_t n);
void zorPrintVector(int32_t n, const float* v, int32_t framed);
