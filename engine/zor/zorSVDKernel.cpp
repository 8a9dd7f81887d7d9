// zorSVDKernel: the decomposition and back-substitution kernels on strided float arrays, with their
// hypotenuse and row-update helpers. Scalars and sums in double, one rounding per stored element.
#include "engine/zor/zorSVD.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr double kFloatEpsilon = 1.1920928955078125e-7;  // 2^-23
constexpr int32_t kMaxSweeps = 30;

// Rows p and q of n entries: p becomes c p + s q, q becomes c q - s p.
void Rotate(int32_t n, float* p, float* q, double c, double s) {
    for (int32_t j = 0; j < n; ++j) {
        double a = p[j], b = q[j];
        p[j] = float(a * c + b * s);
        q[j] = float(b * c - a * s);
    }
}

// The Householder vector h of count values, scaled by the sum of their magnitudes; returns that
// scale and, when it is not 0, g and the factor hh = 1 / (f g - s) of the reflection.
double Householder(float* h, int32_t count, double* g, double* hh) {
    double scale = 0;
    for (int32_t j = 0; j < count; ++j) scale += std::fabs(double(h[j]));
    *hh = 0;
    if (scale == 0) return 0;
    double inv = 1.0 / scale, s = 0;
    for (int32_t j = 0; j < count; ++j) {
        double t = h[j] = float(h[j] * inv);
        s += t * t;
    }
    double f = h[0];
    double root = std::sqrt(s);
    *g = f >= 0 ? -root : root;
    h[0] = float(f - *g);
    *hh = 1.0 / (f * *g - s);
    return scale;
}

// Applies the stored reflections backward into the rows of a factor (U^T or V^T): rows `first` ..
// count-1 become unit rows beyond column `first`, then reflection i = first-1 .. 0 (the reflection
// of row i sits from column i, its factor just before it, or in h0 for row 0).
void Accumulate(float* f, int32_t ld, int32_t len, int32_t count, int32_t first, double h0) {
    for (int32_t i = first; i < count; ++i) {
        float* row = f + size_t(i) * ld;
        std::memset(row + first, 0, sizeof(float) * size_t(len - first));
        row[i] = 1.0f;
    }
    for (int32_t i = first - 1; i >= 0; --i) {
        float* hv = f + size_t(i) * (ld + 1);
        double h = i == 0 ? h0 : hv[-1];
        int32_t l = len - i, lh = count - i;
        if (h != 0) {
            zorMatrAXPY3_32f(lh, l - 1, hv + 1, ld, hv + 1, h);
            double s = hv[0] * h;
            for (int32_t k = 0; k < l; ++k) hv[k] = float(hv[k] * s);
            hv[0] += 1.0f;
        } else {
            for (int32_t j = 1; j < l; ++j) hv[j] = 0;
            for (int32_t j = 1; j < lh; ++j) hv[size_t(j) * ld] = 0;
            hv[0] = 1.0f;
        }
    }
}

}  // namespace

double zorPythag(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    if (a > b) {
        double r = b / a;
        return a * std::sqrt(1.0 + r * r);
    }
    if (b != 0) {
        double r = a / b;
        return b * std::sqrt(1.0 + r * r);
    }
    return a;
}

void zorMatrAXPY_32f(int32_t m, int32_t n, const float* x, int32_t dx, const float* a, float* y, int32_t dy) {
    for (int32_t i = 0; i < m; ++i, x += dx, y += dy) {
        double s = a[i];
        for (int32_t j = 0; j < n; ++j) y[j] = float(y[j] + s * x[j]);
    }
}

void zorMatrAXPY3_32f(int32_t m, int32_t n, const float* x, int32_t l, float* y, double h) {
    for (int32_t r = 1; r < m; ++r) {
        y += l;
        double s = 0;
        int32_t j = 0;
        for (; j + 4 <= n; j += 4) s += x[j] * y[j] + x[j + 1] * y[j + 1] + x[j + 2] * y[j + 2] + x[j + 3] * y[j + 3];
        for (; j < n; ++j) s += x[j] * y[j];
        s *= h;
        y[-1] = float(s * x[-1]);
        for (j = 0; j < n; ++j) y[j] = float(y[j] + s * x[j]);
    }
}

// The kernel proper; `scratch` holds m + 2 floats for the reflections that no factor receives.
void zorSVDKernelWithScratch(float* a, int32_t lda, int32_t m, int32_t n, float* w, float* uT, int32_t lduT,
                             int32_t nu, float* vT, int32_t ldvT, float* buffer, float* scratch) {
    float* e = buffer;
    float* t = buffer + n;
    float* hv0 = scratch + 1;
    float* const u0 = uT;
    float* const v0 = vT;
    double hu0 = 0;
    std::memset(w, 0, sizeof(float) * size_t(n));
    std::memset(e, 0, sizeof(float) * size_t(n));

    // Bidiagonalisation: step i works on the block of m1 x n1 whose corner is a[i][i].
    int32_t m1 = m, n1 = n, i = 0;
    float* blk = a;
    for (;;) {
        // Column reflection.
        float* hv = uT ? u0 + size_t(i) * (lduT + 1) : hv0;
        for (int32_t j = 0; j < m1; ++j) hv[j] = blk[size_t(j) * lda];
        double g = 0, h = 0;
        double scale = Householder(hv, m1, &g, &h);
        if (scale != 0) {
            std::memset(t, 0, sizeof(float) * size_t(n1));
            zorMatrAXPY_32f(m1, n1 - 1, blk + 1, lda, hv, t + 1, 0);
            for (int32_t k = 1; k < n1; ++k) t[k] = float(t[k] * h);
            zorMatrAXPY_32f(m1, n1 - 1, t + 1, 0, hv, blk + 1, lda);
            w[i] = float(g * scale);
        }
        if (uT) {
            if (i == 0) hu0 = h;
            else hv[-1] = float(h);
        }
        --n1;
        if (n1 == 0) break;

        // Row reflection, applied to the rows below row i.
        hv = vT ? v0 + size_t(i + 1) * (ldvT + 1) : hv0;
        float* row = blk + 1;
        for (int32_t j = 0; j < n1; ++j) hv[j] = row[j];
        scale = Householder(hv, n1, &g, &h);
        if (scale != 0) {
            hv[-1] = 0.0f;
            zorMatrAXPY3_32f(m1, n1, hv, lda, row, h);
            e[i + 1] = float(g * scale);
        }
        if (vT) hv[-1] = float(h);

        --m1;
        ++i;
        blk += lda + 1;
        if (m1 == 0) break;
    }

    if (uT) Accumulate(u0, lduT, m, nu, n, hu0);
    if (vT) Accumulate(v0, ldvT, n, n, n, 0.0);

    double eps = 0;
    for (int32_t k = 0; k < n; ++k) eps = std::fmax(eps, std::fabs(double(w[k])) + std::fabs(double(e[k])));
    eps *= kFloatEpsilon;

    // Diagonalisation of the bidiagonal form.
    for (int32_t k = n - 1; k >= 0; --k) {
        double z = 0;
        int32_t sweeps = 0;
        for (;;) {
            int32_t l = k;
            bool cancel = true;
            for (; l >= 0; --l) {
                if (std::fabs(double(e[l])) <= eps) {
                    cancel = false;
                    break;
                }
                // e[0] is 0, so the search ends at l = 0 (also when NaN input spoils the test).
                if (l == 0) {
                    cancel = false;
                    break;
                }
                if (std::fabs(double(w[l - 1])) <= eps) break;
            }
            if (cancel) {
                double c = 0, s = 1;
                for (int32_t p = l; p <= k; ++p) {
                    double f = s * e[p];
                    e[p] = float(c * e[p]);
                    if (eps + std::fabs(f) == eps) break;
                    double g = w[p];
                    double h = zorPythag(f, g);
                    w[p] = float(h);
                    c = g / h;
                    s = -f / h;
                    if (uT) Rotate(m, u0 + size_t(l - 1) * lduT, u0 + size_t(p) * lduT, c, s);
                }
            }
            z = w[k];
            if (l == k) break;
            if (sweeps == kMaxSweeps) {
                sweeps = kMaxSweeps + 1;
                break;
            }
            ++sweeps;

            // Shift from the bottom 2 x 2 minor.
            double x = w[l], y = w[k - 1], g = e[k - 1], h = e[k];
            double f = 0.5 * (((g + z) / h) * ((g - z) / y) + y / h - h / y);
            g = zorPythag(f, 1.0);
            if (f < 0) g = -g;
            f = x - (z / x) * z + (h / x) * (y / (f + g) - h);

            double c = 1, s = 1;
            for (int32_t p = l + 1; p <= k; ++p) {
                g = e[p];
                y = w[p];
                h = s * g;
                g = c * g;
                z = zorPythag(f, h);
                e[p - 1] = float(z);
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y = y * c;
                if (vT) Rotate(n, v0 + size_t(p - 1) * ldvT, v0 + size_t(p) * ldvT, c, s);
                z = zorPythag(f, h);
                w[p - 1] = float(z);
                if (z != 0) {
                    c = f / z;
                    s = h / z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                if (uT) Rotate(m, u0 + size_t(p - 1) * lduT, u0 + size_t(p) * lduT, c, s);
            }
            e[l] = 0;
            e[k] = float(f);
            w[k] = float(x);
        }
        if (sweeps > kMaxSweeps) break;
        if (z < 0) {
            w[k] = float(-z);
            if (vT)
                for (int32_t j = 0; j < n; ++j) v0[size_t(k) * ldvT + j] = -v0[size_t(k) * ldvT + j];
        }
    }

    // Selection sort, largest first; the first of equal values is taken.
    for (int32_t p = 0; p < n; ++p) {
        int32_t best = p;
        for (int32_t q = p + 1; q < n; ++q)
            if (w[best] < w[q]) best = q;
        if (best == p) continue;
        std::swap(w[p], w[best]);
        if (vT)
            for (int32_t j = 0; j < n; ++j) std::swap(v0[size_t(best) * ldvT + j], v0[size_t(p) * ldvT + j]);
        if (uT)
            for (int32_t j = 0; j < m; ++j) std::swap(u0[size_t(best) * lduT + j], u0[size_t(p) * lduT + j]);
    }
}

void zorSVD_32f(float* a, int32_t lda, int32_t m, int32_t n, float* w, float* uT, int32_t lduT, int32_t nu,
                float* vT, int32_t ldvT, float* buffer) {
    if (n <= 0 || m < n) return;
    auto* scratch = static_cast<float*>(zorAlloc(sizeof(float) * (size_t(m) + 2)));
    if (!scratch) {
        std::memset(w, 0, sizeof(float) * size_t(n));  // no values rather than stale ones
        return;
    }
    zorSVDKernelWithScratch(a, lda, m, n, w, uT, lduT, nu, vT, ldvT, buffer, scratch);
    zorFree(scratch);
}

void zorSVBkSb_32f(int32_t m, int32_t n, const float* w, const float* uT, int32_t lduT, const float* vT,
                   int32_t ldvT, const float* b, int32_t ldb, int32_t nb, float* x, int32_t ldx, float* buffer) {
    if (!b) nb = m;
    int32_t k = m < n ? m : n;
    for (int32_t i = 0; i < n; ++i) std::memset(x + size_t(i) * ldx, 0, sizeof(float) * size_t(nb));
    float threshold = 0;
    for (int32_t i = 0; i < k; ++i) threshold += w[i];
    threshold *= float(2 * kFloatEpsilon);

    for (int32_t i = 0; i < k; ++i, uT += lduT, vT += ldvT) {
        if (!(w[i] > threshold)) continue;
        double r = 1.0 / w[i];
        if (nb == 1) {
            double s = 0;
            if (b) {
                for (int32_t j = 0; j < m; ++j) s += uT[j] * b[size_t(j) * ldb];
            } else {
                s = uT[0];
            }
            s *= r;
            for (int32_t j = 0; j < n; ++j) x[size_t(j) * ldx] = float(x[size_t(j) * ldx] + s * vT[j]);
        } else {
            if (b) {
                std::memset(buffer, 0, sizeof(float) * size_t(nb));
                zorMatrAXPY_32f(m, nb, b, ldb, uT, buffer, 0);
                for (int32_t j = 0; j < nb; ++j) buffer[j] = float(buffer[j] * r);
            } else {
                for (int32_t j = 0; j < nb; ++j) buffer[j] = float(uT[j] * r);
            }
            zorMatrAXPY_32f(n, nb, buffer, 0, vT, x, ldx);
        }
    }
}
