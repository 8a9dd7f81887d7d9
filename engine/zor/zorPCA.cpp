// zorPCA: building a principal component analysis from samples through the decomposition of their
// covariance, projection and reconstruction, truncation, transfer between two analyses.
#include "engine/zor/zorPCA.h"

#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorSVD.h"

#include <cmath>
#include <cstring>

// Builds and applies linear models of n-dimensional vectors: a mean plus m weighted modes. Each
// model is one zeroed allocation, header first and arrays behind it, so a single free releases it
// all. The eigenvectors lie in n rows of m, with mode k in column k, and projection,
// reconstruction and truncation all index them that way. Eigenvalues are kept for all n dimensions
// even when m is smaller, because zorCutPCA measures its share against the full total. zorRunPCA
// and zorGetRecInAnotherPCAspace use the models' own parameters array as scratch, so they change
// the models they are given.
ZORpca* zorMakePCA(int32_t n, int32_t m) {
    if (n < 0 || m < 0 || m > n) return nullptr;
    int64_t floats = 3 * int64_t(m) + 3 * int64_t(n) + int64_t(n) * m;
    if (floats > (kZorMaxBytes - int64_t(sizeof(ZORpca))) / int64_t(sizeof(float))) return nullptr;
    size_t bytes = sizeof(ZORpca) + sizeof(float) * size_t(floats);
    auto* block = static_cast<uint8_t*>(zorAlloc(bytes));
    if (!block) return nullptr;
    std::memset(block, 0, bytes);
    auto* pca = reinterpret_cast<ZORpca*>(block);
    float* f = reinterpret_cast<float*>(block + sizeof(ZORpca));
    pca->headerSize = int32_t(sizeof(ZORpca));
    pca->n = n;
    pca->m = m;
    pca->parameters = f;
    // Each assignment first steps f past the array before it, so the order and step sizes here
    // must add up to the float count above: 3m, then 3n, then n * m.
    pca->minima = f += m;
    pca->maxima = f += m;
    pca->work = f += m;
    pca->mean = f += n;
    pca->eigenvalues = f += n;
    pca->eigenvectors = f += n;
    return pca;
}

void zorFreePCA(ZORpca** pca) {
    if (!pca || !*pca) return;
    zorFree(*pca);
    *pca = nullptr;
}

// Limits each parameter to range standard deviations either side of zero: an eigenvalue of 4 with
// range 3 gives -6 to 6.
void zorSetParaRangePCA(ZORpca* pca, float range) {
    for (int32_t k = 0; k < pca->m; ++k) {
        float ev = pca->eigenvalues[k];
        float r = range * std::sqrt(ev > 0 ? ev : 0.0f);  // a negative rounding residue has no spread
        pca->maxima[k] = r;
        pca->minima[k] = -r;
    }
}

ZORpca* zorMakePCA2(int32_t n, int32_t m, const float* mean, const float* eigenvalues, const float* eigenvectors,
                    float range) {
    ZORpca* pca = zorMakePCA(n, m);
    if (!pca) return nullptr;
    std::memcpy(pca->mean, mean, sizeof(float) * size_t(n));
    std::memcpy(pca->eigenvectors, eigenvectors, sizeof(float) * size_t(n) * size_t(m));
    // The eigenvalues must number n, not m. Without them the limits stay zero, and a clamped
    // projection then returns only zeros.
    if (eigenvalues) {
        std::memcpy(pca->eigenvalues, eigenvalues, sizeof(float) * size_t(n));
        zorSetParaRangePCA(pca, range);
    }
    return pca;
}

// Takes the dot product of the centred vector with each mode's column. These are the coefficients
// zorReconPCA expects as long as the modes are orthonormal; entries of parameters from count on
// are left alone.
void zorGetProjectPCA(const float* vector, const ZORpca* pca, float* parameters, int32_t count, int32_t clamp) {
    int32_t m = pca->m, n = pca->n;
    if (count > m) count = m;
    for (int32_t k = 0; k < count; ++k) {
        float s = 0;
        for (int32_t i = 0; i < n; ++i) s += (vector[i] - pca->mean[i]) * pca->eigenvectors[size_t(i) * m + k];
        if (clamp) {
            if (s < pca->minima[k]) s = pca->minima[k];
            else if (s > pca->maxima[k]) s = pca->maxima[k];
        }
        parameters[k] = s;
    }
}

// Adds the weighted modes to the mean, so a count of zero gives the mean itself.
void zorReconPCA(float* vector, const ZORpca* pca, const float* parameters, int32_t count) {
    int32_t m = pca->m, n = pca->n;
    if (count > m) count = m;
    for (int32_t i = 0; i < n; ++i) {
        float s = pca->mean[i];
        for (int32_t k = 0; k < count; ++k) s += pca->eigenvectors[size_t(i) * m + k] * parameters[k];
        vector[i] = s;
    }
}

void zorRunPCA(float* vector, ZORpca* pca, int32_t count, int32_t clamp) {
    // A count of -1, or one of m or more, means every mode; any other negative count runs none and
    // turns the vector into the mean.
    int32_t c = (count < pca->m && count != -1) ? count : pca->m;
    zorGetProjectPCA(vector, pca, pca->parameters, c, clamp);
    zorReconPCA(vector, pca, pca->parameters, c);
}

// Carries a vector over by scaling each coefficient with the ratio of the two eigenvalues: 6 under
// a source value of 4 becomes 3 under a target value of 2. The vector is read with the source's n
// and written with the target's, so it must hold both.
void zorGetRecInAnotherPCAspace(float* vector, ZORpca* source, ZORpca* target) {
    if (source->m != target->m) return;
    int32_t m = source->m;
    zorGetProjectPCA(vector, source, source->parameters, m, 0);
    for (int32_t k = 0; k < m; ++k) {
        float from = source->eigenvalues[k];
        target->parameters[k] = from != 0 ? source->parameters[k] * target->eigenvalues[k] / from : 0.0f;
    }
    zorReconPCA(vector, target, target->parameters, m);
}

namespace {

// The smallest k whose leading share of the values reaches the ratio; n + 1 when it is never reached.
int32_t ModesFor(const float* values, int32_t n, float ratio) {
    float total = 0;
    for (int32_t i = 0; i < n; ++i) total += values[i];
    float sum = 0;
    for (int32_t k = 1; k <= n; ++k) {
        sum += values[k - 1];
        // Values 6, 3, 1 with ratio 0.8 give 2, since 6/10 falls short and 9/10 does not. A zero
        // total makes the share NaN, which never passes. The values must come largest first for
        // this k to be the smallest possible.
        if (sum / total >= ratio) return k;
    }
    return n + 1;
}

}  // namespace

ZORpca* zorCutPCA(const ZORpca* pca, float ratio) {
    int32_t k = ModesFor(pca->eigenvalues, pca->n, ratio);
    // The model cannot supply modes it does not hold, so a ratio that needs more than m of them
    // gives null.
    if (k > pca->m) return nullptr;
    auto* vectors = static_cast<float*>(zorAlloc(sizeof(float) * size_t(pca->n) * size_t(k)));
    if (!vectors) return nullptr;
    // Rows shrink from m to k entries, so the kept columns have to be repacked rather than copied
    // as one block.
    for (int32_t i = 0; i < pca->n; ++i)
        for (int32_t j = 0; j < k; ++j) vectors[size_t(i) * k + j] = pca->eigenvectors[size_t(i) * pca->m + j];
    ZORpca* cut = zorMakePCA2(pca->n, k, pca->mean, pca->eigenvalues, vectors, 3.0f);
    zorFree(vectors);
    return cut;
}

// Measures what the model fails to reproduce: each row of a cloned sample matrix is replaced by
// its reconstruction minus itself, and the covariance of those differences is the result. Separate
// buffers leave pca->parameters untouched.
void zorGetReconVarMat(const ZORarr* samples, const ZORpca* pca, ZORarr* covariance) {
    int32_t n = pca->n;
    if (!covariance || covariance->width != n || covariance->height != n || samples->width != n) return;
    ZORarr* residuals = zorCloneArr(samples);
    auto* params = static_cast<float*>(zorAlloc(sizeof(float) * size_t(pca->m > 0 ? pca->m : 1)));
    auto* recon = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n > 0 ? n : 1)));
    if (residuals && params && recon) {
        for (int32_t s = 0; s < residuals->height; ++s) {
            float* row = zorRow(residuals, s);
            zorGetProjectPCA(row, pca, params, pca->m, 0);
            zorReconPCA(recon, pca, params, pca->m);
            for (int32_t i = 0; i < n; ++i) row[i] = recon[i] - row[i];
        }
        ZORarr* c = zorGetCovMatrix(residuals, nullptr);
        if (c) zorCopyArr(c, covariance);
        zorFreeArr(&c);
    }
    zorFree(recon);
    zorFree(params);
    zorFreeArr(&residuals);
}

// Each row of samples is one observation. The parameter limits of the returned model are still
// zero, so zorSetParaRangePCA has to run before any clamped projection.
ZORpca* zorGetPCA(const ZORarr* samples, ZORarr* covariance, ZORarr* residualCovariance, float ratio) {
    int32_t n = samples->width;
    if (n <= 0 || samples->height <= 0) return nullptr;
    if (covariance && (covariance->width != n || covariance->height != n)) return nullptr;
    auto* mean = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n)));
    ZORarr* cov = nullptr;
    ZORarr* w = zorMakeArr(1, n, ZOR_C1F32);
    ZORarr* ut = zorMakeArr(n, n, ZOR_C1F32);
    ZORarr* vt = zorMakeArr(n, n, ZOR_C1F32);
    ZORpca* pca = nullptr;
    if (mean && w && ut && vt) {
        zorGetMeanVector(samples, mean);
        cov = zorGetCovMatrix(samples, mean);
    }
    if (cov) {
        // Copied out before the decomposition, which is allowed to overwrite cov.
        if (covariance) zorCopyArr(cov, covariance);
        // A covariance matrix is symmetric with no negative eigenvalues, so its singular values
        // are its eigenvalues and its left singular vectors the modes.
        if (zorSVD(cov, w, ut, vt, ZOR_SVD_MODIFY_A | ZOR_SVD_U_T | ZOR_SVD_V_T) == ZOR_OK) {
            const float* values = reinterpret_cast<const float*>(w->data);
            int32_t k = ratio <= 0 ? n : ModesFor(values, n, ratio);
            // ModesFor answers n + 1 when the ratio is never reached, for instance when all
            // samples are equal; every mode is kept then.
            if (k > n) k = n;
            pca = zorMakePCA(n, k);
            if (pca) {
                std::memcpy(pca->mean, mean, sizeof(float) * size_t(n));
                std::memcpy(pca->eigenvalues, values, sizeof(float) * size_t(n));
                // Mode j is row j of the transposed U, and becomes column j of the model.
                for (int32_t i = 0; i < n; ++i)
                    for (int32_t j = 0; j < k; ++j) pca->eigenvectors[size_t(i) * k + j] = zorRow(ut, j)[i];
                if (residualCovariance) zorGetReconVarMat(samples, pca, residualCovariance);
            }
        }
    }
    zorFree(mean);
    zorFreeArr(&cov);
    zorFreeArr(&w);
    zorFreeArr(&ut);
    zorFreeArr(&vt);
    return pca;
}

// Compares overall spread, second against first, over the modes each model keeps: sums of 4 and 9
// give 1.5.
float zorRatioPCAs(const ZORpca* first, const ZORpca* second) {
    float a = 0, b = 0;
    for (int32_t k = 0; k < first->m; ++k) a += first->eigenvalues[k];
    for (int32_t k = 0; k < second->m; ++k) b += second->eigenvalues[k];
    return a > 0 ? std::sqrt(b / a) : 0.0f;
}
