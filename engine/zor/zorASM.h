// zorASM: the statistical shape model (a PCA over shape vectors of n points, 2n floats) and its fits:
// building from training shapes, projection with pose, reconstruction, the classic constrained update,
// a Bayesian estimate, and SASM, the regularised Gauss-Newton fit of pose and shape parameters.
//
// A pose is the similarity (a, b, tx, ty) of zorPoints.h. The SASM parameter vector is m + 4 floats:
// a - 1, b, tx, ty, then the m shape parameters. Point weights are 2n floats (x and y weight of
// point i at 2i and 2i + 1); point status 0 not used, 1 searched, 2 held.
#pragma once

#include "engine/zor/zorPCA.h"
#include "engine/zor/zorPoints.h"

ZORpca* zorBuildASM(const ZORpointfrows* shapes, ZORarr* covariance, ZORarr* residualCovariance, float ratio);
ZORpca* zorBuildASM2(ZORpointfrows* shapes, const ZORpointflist* reference, ZORarr* covariance,
                     ZORarr* residualCovariance, float ratio);
void zorGetProjectASM(ZORpca* model, int32_t n, const ZORpointf* points, const float* weights, int32_t modes,
                      int32_t clamp, float* pose, float* parameters);
void zorGetReconASM(int32_t n, ZORpointf* points, ZORpca* model, int32_t modes, const float* pose,
                    const float* parameters);
void zorUpdateASM(ZORpca* model, int32_t n, ZORpointf* points, const float* weights, int32_t modes);
void zorBayesianASM(ZORpca* model, int32_t n, ZORpointf* points, const float* weights, int32_t modes,
                    int32_t iterations);

void zorGetModPaWeSASM(const float* eigenvalues, int32_t m, float* modeWeights);
void zorGetPntDistWeSASM(float dataWeight, int32_t n, const int32_t* status, const float* scores,
                         float* pointWeights);
void zorInitA1matSASM(const float* modeWeights, int32_t m, ZORarr* system);
float zorUpdateA2matSASM(const float* modeWeights, int32_t m, int32_t n, const float* parameters,
                         const ZORpointf* targets, const ZORpointf* current, const int32_t* status,
                         const float* pointWeights, ZORarr* rhs);
void zorGetDdDpSASM(const ZORarr* eigenvectors, const float* parameters, const ZORpointf* modelPoints,
                    const float* pointWeights, const int32_t* status, ZORarr* jacobian);
int32_t zorSASM(float dataWeight, const ZORpointf* targets, const float* scores, const int32_t* status,
                ZORpca* model, float* parameters, const float* modeWeights, int32_t maxIterations,
                int32_t stepCount, const float* stepFactors, float* shapeVector, ZORpointf* modelPoints,
                ZORpointf* imagePoints, float* step, float* candidate, float* baseWeights, float* scaledWeights,
                ZORarr* system, ZORarr* rhs);
