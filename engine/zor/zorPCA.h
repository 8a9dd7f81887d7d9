// zorPCA: principal component analysis: a mean, all eigenvalues (largest first) and the leading
// eigenvectors of a data set's covariance with per-mode parameter ranges; building from samples,
// projection and reconstruction, truncation, transfer between two analyses, and the PCA text file.
#pragma once

#include "engine/zor/zorBase.h"

// One allocation: the header, then parameters, minima, maxima, work vector, mean, eigenvalues and
// eigenvectors (n x m, element i of mode k at i * m + k).
struct ZORpca {
    int32_t headerSize;  // always 72
    int32_t n;           // dimension
    int32_t m;           // modes kept
    float* parameters;
    float* minima;
    float* maxima;
    float* work;
    float* mean;
    float* eigenvalues;
    float* eigenvectors;
};

ZORpca* zorMakePCA(int32_t n, int32_t m);
ZORpca* zorMakePCA2(int32_t n, int32_t m, const float* mean, const float* eigenvalues, const float* eigenvectors,
                    float range);
void zorSetParaRangePCA(ZORpca* pca, float range);
// The result of closing the file (0 when written), 3 when it cannot be created, 6 when a write fails.
int32_t zorSavePCA(const ZORpca* pca, const char* path);
// Null when the file cannot be opened or is short or damaged: sizes not positive, more modes than
// dimensions, fewer values than the sizes ask, a value that is not a finite number.
ZORpca* zorLoadPCA(const char* path);
void zorFreePCA(ZORpca** pca);
void zorGetProjectPCA(const float* vector, const ZORpca* pca, float* parameters, int32_t count, int32_t clamp);
void zorReconPCA(float* vector, const ZORpca* pca, const float* parameters, int32_t count);
void zorRunPCA(float* vector, ZORpca* pca, int32_t count, int32_t clamp);
void zorGetRecInAnotherPCAspace(float* vector, ZORpca* source, ZORpca* target);
ZORpca* zorCutPCA(const ZORpca* pca, float ratio);
void zorGetReconVarMat(const ZORarr* samples, const ZORpca* pca, ZORarr* covariance);
ZORpca* zorGetPCA(const ZORarr* samples, ZORarr* covariance, ZORarr* residualCovariance, float ratio);
float zorRatioPCAs(const ZORpca* first, const ZORpca* second);
