// zorASM: building shape models from training shapes and the classic active-shape-model steps:
// projection with pose, reconstruction, the constrained update and the Bayesian estimate.
#include "engine/zor/zorASM.h"

#include "engine/zor/zorMatrix.h"

#include <cstring>

namespace {

// Temporary point arrays of the steps, freed together.
struct Points {
    ZORpointf* p = nullptr;
    // Room for at least one element, so n = 0 never asks for zero bytes. The allocation can fail,
    // so callers test p before use.
    explicit Points(int32_t n) { p = static_cast<ZORpointf*>(zorAlloc(sizeof(ZORpointf) * size_t(n > 0 ? n : 1))); }
    ~Points() { zorFree(p); }
    // A copy would free the same array twice.
    Points(const Points&) = delete;
    Points& operator=(const Points&) = delete;
};

// The model's vector length must be exactly 2n; the steps below read and write its buffers by that
// length without further checks.
bool Fits(const ZORpca* model, int32_t n) { return model && n > 0 && model->n == 2 * n; }

int32_t Modes(const ZORpca* model, int32_t modes) { return modes > model->m ? model->m : modes; }

}  // namespace

// Takes the shapes as they stand: without prior alignment, differences in position, turn and size
// would enter the modes as shape variation.
ZORpca* zorBuildASM(const ZORpointfrows* shapes, ZORarr* covariance, ZORarr* residualCovariance, float ratio) {
    // The upper limit on points keeps 2 * n within int32_t.
    if (!shapes || shapes->shapes <= 0 || shapes->points <= 0 || shapes->points > INT32_MAX / 2) return nullptr;
    int32_t n = shapes->points;
    ZORarr* samples = zorMakeArr(2 * n, shapes->shapes, ZOR_C1F32);
    if (!samples) return nullptr;
    for (int32_t s = 0; s < shapes->shapes; ++s) zorPointsToVector(n, shapes->data + size_t(s) * n, zorRow(samples, s));
    ZORpca* pca = zorGetPCA(samples, covariance, residualCovariance, ratio);
    zorFreeArr(&samples);
    return pca;
}

// Aligns the shapes first, then builds from the aligned copy. The caller's shapes are passed as
// the output of the first alignment too, so their contents are not preserved.
ZORpca* zorBuildASM2(ZORpointfrows* shapes, const ZORpointflist* reference, ZORarr* covariance,
                     ZORarr* residualCovariance, float ratio) {
    if (!shapes || !reference || reference->count != shapes->points || shapes->points <= 0) return nullptr;
    // One weight per point, unlike the 2n layout of the SASM weights.
    auto* weights = static_cast<float*>(zorAlloc(sizeof(float) * size_t(shapes->points)));
    ZORpointfrows* aligned = zorMakePointfRows(shapes->shapes, shapes->points);
    ZORpca* pca = nullptr;
    if (weights && aligned) {
        zorGetPointsWeight(shapes, weights);
        zorAlignPointsRows(shapes, reference->points, weights, shapes);
        // A result other than 31 leaves pca null, and the temporaries are still freed below.
        if (zorAlignPointsRowsIterly(shapes, aligned, weights) == 31)
            pca = zorBuildASM(aligned, covariance, residualCovariance, ratio);
    }
    zorFree(weights);
    zorFreePointfRows(&aligned);
    return pca;
}

// Fits the points to the mean for the pose, then projects the points as mapped by it. A model that
// does not fit or a failed allocation leaves pose and parameters unwritten. model->work is
// overwritten, so calls sharing a model must not overlap.
void zorGetProjectASM(ZORpca* model, int32_t n, const ZORpointf* points, const float* weights, int32_t modes,
                      int32_t clamp, float* pose, float* parameters) {
    if (!Fits(model, n)) return;
    Points mean(n), mapped(n);
    if (!mean.p || !mapped.p) return;
    zorVectorToPoints(model->mean, n, mean.p);
    zorAffinePoints(n, points, mean.p, weights, nullptr, mapped.p, pose);
    zorPointsToVector(n, mapped.p, model->work);
    zorGetProjectPCA(model->work, model, parameters, Modes(model, modes), clamp);
}

void zorGetReconASM(int32_t n, ZORpointf* points, ZORpca* model, int32_t modes, const float* pose,
                    const float* parameters) {
    if (!Fits(model, n)) return;
    zorReconPCA(model->work, model, parameters, Modes(model, modes));
    zorVectorToPoints(model->work, n, points);
    zorAffinePointsBack(n, points, points, pose);
}

// Replaces the points by their clamped projection onto the model, and leaves the parameters in
// model->parameters.
void zorUpdateASM(ZORpca* model, int32_t n, ZORpointf* points, const float* weights, int32_t modes) {
    if (!Fits(model, n)) return;
    float pose[4];
    int32_t count = Modes(model, modes);
    zorGetProjectASM(model, n, points, weights, count, 1, pose, model->parameters);
    zorGetReconASM(n, points, model, count, pose, model->parameters);
}

void zorBayesianASM(ZORpca* model, int32_t n, ZORpointf* points, const float* weights, int32_t modes,
                    int32_t iterations) {
    if (!Fits(model, n)) return;
    int32_t r = Modes(model, modes), N = model->n;
    float sigma2 = 0;
    if (r < N - 4) {
        // Averages the variance outside the kept modes, leaving out the last four, as a similarity
        // pose takes up four degrees of freedom. With N = 224 and r = 46 it sums eigenvalues 46 to
        // 219 and divides by 220, so the array must reach beyond the model's m modes.
        for (int32_t k = r; k <= N - 5; ++k) sigma2 += model->eigenvalues[k];
        sigma2 /= float(N - 4);
    }
    Points x(n), y(n), mixed(n);
    if (!x.p || !y.p || !mixed.p) return;
    float pose[4];
    zorVectorToPoints(model->mean, n, x.p);
    zorAffinePoints(n, points, x.p, weights, nullptr, nullptr, pose);
    float* b = model->parameters;
    for (int32_t it = 0; it < iterations; ++it) {
        // The observed points are mapped afresh each round because the pose changes below; x holds
        // the current model shape in the same frame.
        zorAffinePointsForword(n, points, y.p, pose);
        for (int32_t i = 0; i < n; ++i) {
            float dx = y.p[i].x - x.p[i].x, dy = y.p[i].y - x.p[i].y;
            float d2 = dx * dx + dy * dy;
            // q is the share given to the model: sigma2 = 4 and d2 = 12 give 0.75, so a far point
            // is pulled harder towards the model than a near one. The test avoids 0 / 0.
            float q = sigma2 + d2 > 0 ? d2 / (sigma2 + d2) : 0.0f;
            mixed.p[i] = ZORpointf{(1 - q) * y.p[i].x + q * x.p[i].x, (1 - q) * y.p[i].y + q * x.p[i].y};
        }
        zorPointsToVector(n, mixed.p, model->work);
        zorGetProjectPCA(model->work, model, b, r, 0);
        for (int32_t k = 0; k < r; ++k) {
            float lambda = model->eigenvalues[k];
            // Shrinks each parameter instead of clamping it: lambda = 3 and sigma2 = 1 keep 0.75
            // of it, and modes of smaller variance lose more.
            b[k] = lambda + sigma2 != 0 ? b[k] * lambda / (lambda + sigma2) : 0.0f;
        }
        zorAffinePoints(n, points, mixed.p, weights, nullptr, nullptr, pose);
        zorReconPCA(model->work, model, b, r);
        zorVectorToPoints(model->work, n, x.p);
    }
    // The points are overwritten only here, since every round needs the observed ones. With no
    // iterations they become the mean placed by the first pose.
    zorAffinePointsBack(n, x.p, points, pose);
}
