// zorMatrix: float matrices (ZORarr of code ZOR_C1F32, height rows by width columns, row-major and
// contiguous): headers over caller storage, transposition, products, column means and covariance,
// diagonal matrices, row and column edits, and printing. Arithmetic is single precision.
#pragma once

#include "engine/zor/zorBase.h"

ZORarr zorMatrix(int32_t rows, int32_t cols, float* data);
int32_t zorTranspose(const ZORarr* a, ZORarr* b);
ZORarr* zorTranspose2(const ZORarr* a);
void zorMatrixMul(const ZORarr* a, const ZORarr* b, ZORarr* c);
void zorMatrixMtM(const ZORarr* mt, const ZORarr* m, const ZORarr* r, ZORarr* out);
void zorReconVec(float* out, const float* mean, const ZORarr* basis, const float* coef);
void zorGetMeanVector(const ZORarr* a, float* mean);
int32_t zorGetCovMatrix2(const ZORarr* a, const float* mean, ZORarr** c);
ZORarr* zorGetCovMatrix(const ZORarr* a, const float* mean);
ZORarr* zorMakeMatrixI(int32_t n, float value);
ZORarr* zorMakeDiagMatrix(int32_t n, const float* values);
void zorDiagToVector(const ZORarr* m, float* out);
void zorVectorToDiag(const float* values, ZORarr* m);
float zorMatrixTrace(const ZORarr* m);
void zorSetMatrixRowCol(ZORarr* m, int32_t r, int32_t c, float value);
void zorScaleMatrixRowCol(ZORarr* m, int32_t r, int32_t c, float s);
int32_t zorMirHalfRows(ZORarr* m, int32_t k);
void zorPrintMatrix(const ZORarr* m, int32_t framed);
int32_t zorPrintMatrixDiag(const ZORarr* m, int32_t framed);
// The result of closing the file (0 when written), or 3 when it cannot be created.
int32_t zorPrintMatrixToFile(const ZORarr* m, const char* path);

// Element access of a float matrix, walking rows by the matrix's stride.
inline float* zorRow(const ZORarr* m, int32_t r) {
    return reinterpret_cast<float*>(m->data + size_t(r) * size_t(m->stride));
}
