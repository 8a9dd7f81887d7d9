// zorMatrix: transposition, products, column means, covariance, diagonal matrices and row and
// column edits of float matrices.
#include "engine/zor/zorMatrix.h"

#include "engine/zor/zorVector.h"

#include <cstring>
#include <utility>

namespace {

bool Overlaps(const ZORarr* a, const ZORarr* b) {
    const uint8_t* a0 = a->data;
    const uint8_t* a1 = a0 + size_t(a->stride) * size_t(a->height > 0 ? a->height : 0);
    const uint8_t* b0 = b->data;
    const uint8_t* b1 = b0 + size_t(b->stride) * size_t(b->height > 0 ? b->height : 0);
    return a0 < b1 && b0 < a1;
}

}  // namespace

ZORarr zorMatrix(int32_t rows, int32_t cols, float* data) {
    ZORarr m;
    zorSetArr(&m, ZOR_C1F32, cols, rows, data);
    return m;
}

int32_t zorTranspose(const ZORarr* a, ZORarr* b) {
    if (b->height != a->width || b->width != a->height) return ZOR_SIZE_MISMATCH;
    b->stride = int32_t(((int64_t(b->width) * b->bits * b->channels + 31) >> 3) & ~int64_t(3));
    if ((a == b || a->data == b->data) && a->width == a->height) {
        // The same square matrix: swapped across the diagonal.
        for (int32_t i = 0; i < b->height; ++i)
            for (int32_t j = i + 1; j < b->width; ++j) std::swap(zorRow(b, i)[j], zorRow(b, j)[i]);
        return ZOR_OK;
    }
    if (Overlaps(a, b)) {
        ZORarr* copy = zorCloneArr(a);
        if (!copy) return ZOR_NO_MEMORY;
        int32_t r = zorTranspose(copy, b);
        zorFreeArr(&copy);
        return r;
    }
    for (int32_t i = 0; i < b->height; ++i)
        for (int32_t j = 0; j < b->width; ++j) zorRow(b, i)[j] = zorRow(a, j)[i];
    return ZOR_OK;
}

ZORarr* zorTranspose2(const ZORarr* a) {
    ZORarr* t = zorMakeArr(a->height, a->width, ZOR_C1F32);
    if (t) zorTranspose(a, t);
    return t;
}

void zorMatrixMul(const ZORarr* a, const ZORarr* b, ZORarr* c) {
    if (a->width != b->height || c->height != a->height || c->width != b->width) return;
    if (c->height <= 0 || c->width <= 0) return;
    ZORarr* bt = zorTranspose2(b);
    if (!bt) return;
    // A product written over its own first operand is formed in a temporary first.
    ZORarr* target = c;
    if (Overlaps(a, c)) {
        target = zorMakeArr(c->width, c->height, ZOR_C1F32);
        if (!target) {
            zorFreeArr(&bt);
            return;
        }
    }
    for (int32_t i = 0; i < c->height; ++i)
        for (int32_t j = 0; j < c->width; ++j)
            zorRow(target, i)[j] = zorVectorDotProduct(a->width, zorRow(a, i), zorRow(bt, j));
    if (target != c) {
        for (int32_t i = 0; i < c->height; ++i)
            std::memcpy(zorRow(c, i), zorRow(target, i), sizeof(float) * size_t(c->width));
        zorFreeArr(&target);
    }
    zorFreeArr(&bt);
}

void zorMatrixMtM(const ZORarr* mt, const ZORarr* m, const ZORarr* r, ZORarr* out) {
    ZORarr* made = nullptr;
    if (!mt) {
        made = zorTranspose2(m);
        if (!made) return;
        mt = made;
    }
    if (!r) {
        zorMatrixMul(mt, m, out);
    } else {
        ZORarr* mtr = zorMakeArr(mt->width, mt->height, ZOR_C1F32);
        if (mtr) {
            zorMatrixMul(mt, r, mtr);
            zorMatrixMul(mtr, m, out);
            zorFreeArr(&mtr);
        }
    }
    zorFreeArr(&made);
}

void zorReconVec(float* out, const float* mean, const ZORarr* basis, const float* coef) {
    ZORarr outHeader = zorMatrix(basis->height, 1, out);
    ZORarr coefHeader = zorMatrix(basis->width, 1, const_cast<float*>(coef));
    zorMatrixMul(basis, &coefHeader, &outHeader);
    zorVectorAdd(basis->height, out, mean, out);
}

void zorGetMeanVector(const ZORarr* a, float* mean) {
    zorVectorInit(mean, a->width, 0.0f);
    if (a->height <= 0) return;  // no samples: the mean stays 0
    for (int32_t k = 0; k < a->height; ++k) zorVectorAdd(a->width, mean, zorRow(a, k), mean);
    for (int32_t j = 0; j < a->width; ++j) mean[j] /= float(a->height);
}

int32_t zorGetCovMatrix2(const ZORarr* a, const float* mean, ZORarr** c) {
    if (!c || !*c) return ZOR_NULL_ARG;
    int32_t n = a->height, cols = a->width;
    if ((*c)->width != cols || (*c)->height != cols) {
        zorFreeArr(c);
        return ZOR_SIZE_MISMATCH;
    }
    ZORarr* d = zorMakeArr(cols, n, ZOR_C1F32);
    ZORarr* dt = d ? zorMakeArr(n, cols, ZOR_C1F32) : nullptr;
    if (!d || !dt) {
        zorFreeArr(&d);
        zorFreeArr(c);
        return ZOR_NO_MEMORY;
    }
    for (int32_t k = 0; k < n; ++k)
        for (int32_t j = 0; j < cols; ++j) zorRow(d, k)[j] = zorRow(a, k)[j] - (mean ? mean[j] : 0.0f);
    zorTranspose(d, dt);
    // One sample has no spread: its covariance is 0 rather than 0 / 0.
    float divisor = n > 1 ? float(n - 1) : 1.0f;
    for (int32_t i = 0; i < cols; ++i)
        for (int32_t j = 0; j < cols; ++j)
            zorRow(*c, i)[j] = zorVectorDotProduct(n, zorRow(dt, i), zorRow(dt, j)) / divisor;
    zorFreeArr(&dt);
    zorFreeArr(&d);
    return ZOR_OK;
}

ZORarr* zorGetCovMatrix(const ZORarr* a, const float* mean) {
    ZORarr* c = zorMakeArr(a->width, a->width, ZOR_C1F32);
    if (!c) return nullptr;
    if (zorGetCovMatrix2(a, mean, &c) != ZOR_OK) return nullptr;
    return c;
}

ZORarr* zorMakeMatrixI(int32_t n, float value) {
    ZORarr* m = zorMakeArr(n, n, ZOR_C1F32);
    if (!m) return nullptr;
    for (int32_t i = 0; i < n; ++i) zorRow(m, i)[i] = value;
    return m;
}

ZORarr* zorMakeDiagMatrix(int32_t n, const float* values) {
    ZORarr* m = zorMakeArr(n, n, ZOR_C1F32);
    if (!m) return nullptr;
    for (int32_t i = 0; i < n; ++i) zorRow(m, i)[i] = values[i];
    return m;
}

void zorDiagToVector(const ZORarr* m, float* out) {
    if (m->width != m->height || m->width <= 0) return;
    for (int32_t i = 0; i < m->height; ++i) out[i] = zorRow(m, i)[i];
}

void zorVectorToDiag(const float* values, ZORarr* m) {
    if (m->width < m->height) return;
    for (int32_t i = 0; i < m->height; ++i) {
        zorVectorInit(zorRow(m, i), m->width, 0.0f);
        zorRow(m, i)[i] = values[i];
    }
}

float zorMatrixTrace(const ZORarr* m) {
    if (m->width != m->height || m->width <= 0) return 0.0f;
    float s = 0;
    for (int32_t i = 0; i < m->height; ++i) s += zorRow(m, i)[i];
    return s;
}

void zorSetMatrixRowCol(ZORarr* m, int32_t r, int32_t c, float value) {
    if (r >= 0 && r < m->height) zorVectorInit(zorRow(m, r), m->width, value);
    if (c >= 0 && c < m->width)
        for (int32_t i = 0; i < m->height; ++i) zorRow(m, i)[c] = value;
}

void zorScaleMatrixRowCol(ZORarr* m, int32_t r, int32_t c, float s) {
    if (r < 0 || r >= m->height || c < 0 || c >= m->width) return;
    zorVectorScale(zorRow(m, r), m->width, s);
    for (int32_t i = 0; i < m->height; ++i) zorRow(m, i)[c] *= s;
    zorRow(m, r)[c] /= s;
}

int32_t zorMirHalfRows(ZORarr* m, int32_t k) {
    if (k < 0 || int64_t(m->height) < 2 * int64_t(k)) return ZOR_BAD_SHAPE;
    for (int32_t i = 0; i < k; ++i) zorVectorNeg(m->width, zorRow(m, i), zorRow(m, k + i));
    return ZOR_OK;
}
