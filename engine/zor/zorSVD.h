// zorSVD: singular value decomposition (Golub-Reinsch: Householder bidiagonalisation, backward
// accumulation, implicit-shift QR with Givens rotations) of float matrices, back-substitution through
// it, and what rests on the two: least squares, pseudo-inverse, matrix square root.
//
// The kernels work on raw float arrays with row strides counted in floats and give the singular
// vectors as the rows of U^T and V^T; the matrix operations take ZOR_C1F32 matrices, check shapes and
// arrange transposition. Kernels carry their arithmetic in double and store floats.
#pragma once

#include "engine/zor/zorBase.h"

// Flags of zorSVD and zorSVBkSb.
enum : int32_t {
    ZOR_SVD_MODIFY_A = 1,  // the decomposition may work in A's own storage (zorSVD only)
    ZOR_SVD_U_T = 2,       // U is given transposed (holds U^T)
    ZOR_SVD_V_T = 4,       // V is given transposed (holds V^T)
};

double zorPythag(double a, double b);
void zorMatrAXPY_32f(int32_t m, int32_t n, const float* x, int32_t dx, const float* a, float* y, int32_t dy);
void zorMatrAXPY3_32f(int32_t m, int32_t n, const float* x, int32_t l, float* y, double h);
// Decomposes the m x n array a (m >= n, destroyed): w gets n values, uT (null or nu x m) the left
// vectors as rows, vT (null or n x n) the right ones; buffer holds 2n floats.
void zorSVD_32f(float* a, int32_t lda, int32_t m, int32_t n, float* w, float* uT, int32_t lduT, int32_t nu,
                float* vT, int32_t ldvT, float* buffer);
// x = V * W^+ * U^T * b (without b: V * W^+ * U^T, nb taken as m); buffer holds nb floats.
void zorSVBkSb_32f(int32_t m, int32_t n, const float* w, const float* uT, int32_t lduT, const float* vT,
                   int32_t ldvT, const float* b, int32_t ldb, int32_t nb, float* x, int32_t ldx, float* buffer);

// 0 done, 2 no memory, 3 A or W missing, 7 a factor or W does not fit.
int32_t zorSVD(ZORarr* a, ZORarr* w, ZORarr* u, ZORarr* v, int32_t flags);
void zorSVBkSb(const ZORarr* w, const ZORarr* u, const ZORarr* v, const ZORarr* b, ZORarr* x, int32_t flags);
void zorInvert(const ZORarr* a, ZORarr* x);
void zorSolve(const ZORarr* a, const ZORarr* b, ZORarr* x);
void zorSqrtMatrix(const ZORarr* a, ZORarr* s);
ZORarr* zorGetInvSqrt(const ZORarr* a);
