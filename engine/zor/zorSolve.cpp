// zorSolve: the matrix-level decomposition and what rests on it: back-substitution through a
// decomposition, least squares, the pseudo-inverse and the matrix square root.
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorSVD.h"

#include <cstring>

// Decomposes a matrix as U * W * V^T and solves with the parts. zorSVD checks the shapes, arranges
// storage and hands the work to this kernel, which is given a matrix at least as tall as wide and
// returns the vectors as rows. zorSVBkSb turns the factors into a solution or, without a right
// side, a pseudo-inverse; SolveThrough chains the two for zorInvert and zorSolve, and the square
// roots build on those. Working memory comes from one Block per call, sized in full before any
// part is taken.
void zorSVDKernelWithScratch(float* a, int32_t lda, int32_t m, int32_t n, float* w, float* uT, int32_t lduT,
                             int32_t nu, float* vT, int32_t ldvT, float* buffer, float* scratch);

namespace {

// Compares whole byte ranges, row padding included, so two views lying side by side in one parent
// matrix count as overlapping; that costs a copy but not correctness. The ranges are half-open, so
// matrices that merely touch do not overlap.
bool Overlaps(const ZORarr* a, const ZORarr* b) {
    if (!a || !b) return false;
    const uint8_t* a0 = a->data;
    const uint8_t* a1 = a0 + size_t(a->stride) * size_t(a->height > 0 ? a->height : 0);
    const uint8_t* b0 = b->data;
    const uint8_t* b1 = b0 + size_t(b->stride) * size_t(b->height > 0 ? b->height : 0);
    return a0 < b1 && b0 < a1;
}

// The stride is in bytes and the kernels step in floats: a stride of 32 gives 8.
int32_t Ld(const ZORarr* m) { return m->stride / int32_t(sizeof(float)); }

// A working block counted in floats; the parts are handed out in order. `ok` is false when the
// total passes the library's size limit or memory runs out.
class Block {
public:
    void Reserve(int64_t floats) { mTotal += floats; }
    bool Allocate() {
        if (mTotal <= 0) mTotal = 1;
        // The limit is divided rather than the total multiplied, so the check itself cannot
        // overflow.
        if (mTotal > kZorMaxBytes / int64_t(sizeof(float))) return false;
        mBase = static_cast<float*>(zorAlloc(sizeof(float) * size_t(mTotal)));
        return mBase != nullptr;
    }
    // Nothing is checked against the total here. Each Take needs a Reserve of the same size under
    // the same condition, or the parts run past the end of the block.
    float* Take(int64_t floats) {
        float* p = mBase + mUsed;
        mUsed += floats;
        return p;
    }
    // The parts are freed together, so no pointer from Take may outlive the Block.
    ~Block() { zorFree(mBase); }

private:
    float* mBase = nullptr;
    int64_t mTotal = 0, mUsed = 0;
};

// The first k vectors of a factor as rows of len floats: a transposed factor holds them as rows, an
// untransposed one as columns.
void VectorsAsRows(const ZORarr* f, bool transposed, int32_t k, int32_t len, float* out) {
    for (int32_t i = 0; i < k; ++i)
        for (int32_t j = 0; j < len; ++j) out[size_t(i) * len + j] = transposed ? zorRow(f, i)[j] : zorRow(f, j)[i];
}

}  // namespace

int32_t zorSVD(ZORarr* a, ZORarr* w, ZORarr* u, ZORarr* v, int32_t flags) {
    if (!a || !w) return ZOR_NULL_ARG;
    int32_t rows = a->height, cols = a->width;
    if (rows <= 0 || cols <= 0) return ZOR_BAD_SHAPE;
    // The kernel needs m >= n. A wide matrix is therefore decomposed as its transpose, which swaps
    // the roles of U and V and of their flags: for 2 rows and 5 columns, m = 5, n = 2, left is v
    // and right is u.
    bool tall = rows >= cols;
    int32_t m = tall ? rows : cols, n = tall ? cols : rows;
    ZORarr* left = tall ? u : v;
    ZORarr* right = tall ? v : u;
    bool leftT = (flags & (tall ? ZOR_SVD_U_T : ZOR_SVD_V_T)) != 0;
    bool rightT = (flags & (tall ? ZOR_SVD_V_T : ZOR_SVD_U_T)) != 0;
    // A wide matrix has to be copied in transposed form anyway, so it stays intact even when the
    // flag is set.
    bool modify = tall && (flags & ZOR_SVD_MODIFY_A);

    int32_t nu = 0;
    if (left) {
        int32_t len = leftT ? left->width : left->height;
        nu = leftT ? left->height : left->width;
        // The left factor may hold the full set of m vectors or just the first n. For 5 rows and 3
        // columns that is 5 or 3 vectors, each of length 5.
        if (len != m || (nu != m && nu != n)) return ZOR_BAD_SHAPE;
    }
    if (right && (right->width != n || right->height != n)) return ZOR_BAD_SHAPE;
    bool wDirect = false;
    if (w->height > 1 && w->width > 1) {
        if (u && w->height != ((flags & ZOR_SVD_U_T) ? u->height : u->width)) return ZOR_BAD_SHAPE;
        if (v && w->width != ((flags & ZOR_SVD_V_T) ? v->height : v->width)) return ZOR_BAD_SHAPE;
        // A matrix W holds the n values on its diagonal, so both sides must have room for them.
        if (w->height < n || w->width < n) return ZOR_BAD_SHAPE;
    } else if (w->height == 1 && w->width != 1) {
        if (w->width != n) return ZOR_BAD_SHAPE;
        wDirect = true;
    } else {  // a single column (or 1 x 1)
        // A column longer than n is accepted; the values then go through a temporary and the rest
        // of the column is set to 0.
        if (w->height < n) return ZOR_BAD_SHAPE;
        wDirect = w->height == n;
    }

    const ZORarr* work = modify ? a : nullptr;  // the storage the kernel destroys, when it is A's
    // The kernel writes vectors as rows. Three vectors of length 5 do not fit the rows of an
    // untransposed factor of 5 rows by 3 columns, and a non-square result cannot be turned in
    // place, so it goes through a temporary. So does a factor lying in the storage the kernel is
    // destroying.
    bool leftTemp = left && ((!leftT && nu != m) || Overlaps(left, work));
    bool rightTemp = right && Overlaps(right, work);

    Block block;
    block.Reserve(2 * int64_t(n));
    block.Reserve(int64_t(m) + 2);
    if (!wDirect) block.Reserve(n);
    if (!modify) block.Reserve(int64_t(m) * n);
    if (leftTemp) block.Reserve(int64_t(nu) * m);
    if (rightTemp) block.Reserve(int64_t(n) * n);
    // The last place that can fail: up to here neither A nor an output has been written, so an
    // error code means they are unchanged.
    if (!block.Allocate()) return ZOR_NO_MEMORY;
    float* buffer = block.Take(2 * int64_t(n));
    float* scratch = block.Take(int64_t(m) + 2);
    float* values = wDirect ? reinterpret_cast<float*>(w->data) : block.Take(n);

    float* data;
    int32_t lda;
    if (modify) {
        data = reinterpret_cast<float*>(a->data);
        lda = Ld(a);
    } else {
        data = block.Take(int64_t(m) * n);
        lda = n;
        // Filled before any output is written, so without the modify flag U or V may share A's
        // storage.
        for (int32_t i = 0; i < m; ++i)
            for (int32_t j = 0; j < n; ++j) data[size_t(i) * n + j] = tall ? zorRow(a, i)[j] : zorRow(a, j)[i];
    }
    float* uT = nullptr;
    int32_t lduT = 0;
    if (left) {
        uT = leftTemp ? block.Take(int64_t(nu) * m) : reinterpret_cast<float*>(left->data);
        lduT = leftTemp ? m : Ld(left);
    }
    float* vT = nullptr;
    int32_t ldvT = 0;
    if (right) {
        vT = rightTemp ? block.Take(int64_t(n) * n) : reinterpret_cast<float*>(right->data);
        ldvT = rightTemp ? n : Ld(right);
    }

    zorSVDKernelWithScratch(data, lda, m, n, values, uT, lduT, nu, vT, ldvT, buffer, scratch);

    if (!wDirect) {
        // The whole of W is cleared first, since just n entries are set below: the diagonal of a
        // matrix or the top of a column.
        for (int32_t i = 0; i < w->height; ++i) std::memset(zorRow(w, i), 0, sizeof(float) * size_t(w->width));
        for (int32_t i = 0; i < n; ++i) zorRow(w, i)[w->width > 1 ? i : 0] = values[i];
    }
    if (left) {
        if (leftTemp) {
            for (int32_t i = 0; i < nu; ++i)
                for (int32_t j = 0; j < m; ++j) {
                    if (leftT) zorRow(left, i)[j] = uT[size_t(i) * m + j];
                    else zorRow(left, j)[i] = uT[size_t(i) * m + j];
                }
        } else if (!leftT) {
            // Reached only with nu == m, so the factor is square and can be transposed in place.
            zorTranspose(left, left);
        }
    }
    if (right) {
        if (rightTemp)
            for (int32_t i = 0; i < n; ++i) std::memcpy(zorRow(right, i), vT + size_t(i) * n, sizeof(float) * size_t(n));
        // The right factor is n by n in every case, so it can be turned in place whether or not it
        // came through a temporary.
        if (!rightT) zorTranspose(right, right);
    }
    return ZOR_OK;
}

// Computes X = V * W^-1 * U^T * B. Without B the identity stands in for it, and X becomes the
// pseudo-inverse with n rows and m columns. A shape that does not fit, or a failed allocation,
// returns with X unwritten and no report.
void zorSVBkSb(const ZORarr* w, const ZORarr* u, const ZORarr* v, const ZORarr* b, ZORarr* x, int32_t flags) {
    if (!w || !u || !v || !x) return;
    bool uTransposed = (flags & ZOR_SVD_U_T) != 0, vTransposed = (flags & ZOR_SVD_V_T) != 0;
    int32_t m = uTransposed ? u->width : u->height, ku = uTransposed ? u->height : u->width;
    int32_t n = vTransposed ? v->width : v->height, kv = vTransposed ? v->height : v->width;
    int32_t k = m < n ? m : n;
    // At least one factor must be square, and both must hold the first k vectors. For m = 5 and n
    // = 3, a U of 5 by 3 with a V of 3 by 3 passes.
    if (k <= 0 || (m != ku && n != kv) || ku < k || kv < k || x->height != n) return;
    bool wVector = (w->height == 1 && w->width == k) || (w->width == 1 && w->height == k);
    if (!wVector && !(w->height == ku && w->width == kv)) return;
    int32_t nb = b ? b->width : m;
    if (b && b->height != m) return;
    if (x->width != nb) return;  // the result has one column per column of B (or m without B)

    // Inputs the result overlaps are read from copies, so X may be written over B.
    bool copyU = !uTransposed || Overlaps(u, x);
    bool copyV = !vTransposed || Overlaps(v, x);
    // A matrix W has its values a full row plus one apart, so they are gathered into a run.
    bool copyW = !wVector || Overlaps(w, x);
    bool copyB = b && Overlaps(b, x);
    Block block;
    block.Reserve(int64_t(m > n ? m : n) + nb);
    if (copyU) block.Reserve(int64_t(k) * m);
    if (copyV) block.Reserve(int64_t(k) * n);
    if (copyW) block.Reserve(k);
    if (copyB) block.Reserve(int64_t(m) * nb);
    if (!block.Allocate()) return;
    float* buffer = block.Take(int64_t(m > n ? m : n) + nb);

    const float* uT = reinterpret_cast<const float*>(u->data);
    int32_t lduT = Ld(u);
    if (copyU) {
        float* c = block.Take(int64_t(k) * m);
        VectorsAsRows(u, uTransposed, k, m, c);
        uT = c;
        lduT = m;
    }
    const float* vT = reinterpret_cast<const float*>(v->data);
    int32_t ldvT = Ld(v);
    if (copyV) {
        float* c = block.Take(int64_t(k) * n);
        VectorsAsRows(v, vTransposed, k, n, c);
        vT = c;
        ldvT = n;
    }
    const float* values = reinterpret_cast<const float*>(w->data);
    if (copyW) {
        float* c = block.Take(k);
        for (int32_t i = 0; i < k; ++i) c[i] = wVector ? (w->width == 1 ? zorRow(w, i)[0] : zorRow(w, 0)[i]) : zorRow(w, i)[i];
        values = c;
    }
    const float* bData = b ? reinterpret_cast<const float*>(b->data) : nullptr;
    int32_t ldb = b ? Ld(b) : 0;
    if (copyB) {
        float* c = block.Take(int64_t(m) * nb);
        for (int32_t i = 0; i < m; ++i) std::memcpy(c + size_t(i) * nb, zorRow(b, i), sizeof(float) * size_t(nb));
        bData = c;
        ldb = nb;
    }
    zorSVBkSb_32f(m, n, values, uT, lduT, vT, ldvT, bData, ldb, nb, reinterpret_cast<float*>(x->data), Ld(x), buffer);
}

namespace {

// Asks for the short form, k vectors per factor, stored as rows so that zorSVBkSb can read them
// without copying. A tall or wide matrix fits alike: for r = 5 and c = 3, u holds 3 rows of 5 and
// v 3 rows of 3.
void SolveThrough(const ZORarr* a, const ZORarr* b, ZORarr* x) {
    int32_t r = a->height, c = a->width, k = r < c ? r : c;
    if (k <= 0) return;
    ZORarr* u = zorMakeArr(r, k, ZOR_C1F32);
    ZORarr* v = zorMakeArr(c, k, ZOR_C1F32);
    ZORarr* w = zorMakeArr(1, k, ZOR_C1F32);
    // The cast is sound because the modify flag is not passed, so zorSVD works on a copy of A.
    if (u && v && w && zorSVD(const_cast<ZORarr*>(a), w, u, v, ZOR_SVD_U_T | ZOR_SVD_V_T) == ZOR_OK)
        zorSVBkSb(w, u, v, b, x, ZOR_SVD_U_T | ZOR_SVD_V_T);
    zorFreeArr(&u);
    zorFreeArr(&v);
    zorFreeArr(&w);
}

}  // namespace

// X needs as many rows as A has columns and the reverse; zorSVBkSb checks that. X may be A itself,
// because A is fully decomposed before X is written.
void zorInvert(const ZORarr* a, ZORarr* x) {
    if (!a || !x) return;
    SolveThrough(a, nullptr, x);
}

// Finds the least-squares X of A * X = B, each column of B being a problem of its own. X may share
// storage with B, which is then read from a copy.
void zorSolve(const ZORarr* a, const ZORarr* b, ZORarr* x) {
    if (!a || !b || !x) return;
    if (b->height != a->height || x->height != a->width || x->width != b->width) return;
    SolveThrough(a, b, x);
}

// Uses V as the basis in which A is diagonal, takes roots there and returns: S = V * sqrt(D) *
// V^-1. This holds for a symmetric A with no negative eigenvalue, whose right singular vectors are
// eigenvectors. For diag(4, 9) the roots are 2 and 3 and S is diag(2, 3), whatever the order of
// the vectors.
void zorSqrtMatrix(const ZORarr* a, ZORarr* s) {
    if (!a || !s || a->width != a->height || a->width <= 0) return;
    if (s->width != a->width || s->height != a->height) return;
    int32_t n = a->width;
    ZORarr* t[7];
    for (ZORarr*& m : t) m = zorMakeArr(n, n, ZOR_C1F32);
    ZORarr *w = t[0], *u = t[1], *v = t[2], *vinv = t[3], *tm = t[4], *d = t[5], *q = t[6];
    bool ok = w && u && v && vinv && tm && d && q && zorSVD(const_cast<ZORarr*>(a), w, u, v, 0) == ZOR_OK;
    if (ok) {
        zorInvert(v, vinv);
        zorMatrixMul(a, v, tm);
        zorMatrixMul(vinv, tm, d);
        // Only the diagonal of D is carried over. The other entries of q are not written and must
        // be 0 from zorMakeArr.
        for (int32_t i = 0; i < n; ++i) zorRow(q, i)[i] = zorSqrtFloat(zorRow(d, i)[i]);
        zorMatrixMul(q, vinv, tm);
        // S is written last, from temporaries, so it may be A itself.
        zorMatrixMul(v, tm, s);
    }
    for (ZORarr*& m : t) zorFreeArr(&m);
}

// Inverts first, then takes the root: diag(4, 16) becomes diag(0.25, 0.0625), then diag(0.5,
// 0.25). The caller owns the result, and the conditions of zorSqrtMatrix apply to A.
ZORarr* zorGetInvSqrt(const ZORarr* a) {
    if (!a || a->width != a->height || a->width <= 0) return nullptr;
    int32_t n = a->width;
    ZORarr* p = zorMakeArr(n, n, ZOR_C1F32);
    ZORarr* s = zorMakeArr(n, n, ZOR_C1F32);
    if (p && s) {
        zorInvert(a, p);
        zorSqrtMatrix(p, s);
    } else {
        // The return below relies on zorFreeArr leaving s null.
        zorFreeArr(&s);
    }
    zorFreeArr(&p);
    return s;
}
