// zorSimilarity: least-squares similarity and affine fits between point sets, placing points with a
// similarity and mapping them back, and the held-point reconstruction of a shape from a model.
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorPoints.h"
#include "engine/zor/zorSVD.h"

// Fits the four numbers a, b, tx, ty that take a source point (u, v) to x = a*u + b*v + tx, y =
// -b*u + a*v + ty, and carries points through that map in either direction. The fits are least
// squares, done through zorSolve or in closed form; zorAffinePointsBack applies the map and
// zorAffinePointsForword inverts it. A six-number affine fit has its own pair of functions. The
// reconstruction joins the two steps: it fits a model to some points of a shape, then replaces the
// shape by the placed model.
void zorGetAffMat(const ZORpointf* target, const ZORpointf* source, const float* weights, const int32_t* flags,
                  float* similarity, int32_t first, int32_t last) {
    // Zeroed before anything can fail, so an empty range or a failed allocation leaves four zeros,
    // which the callers can still apply.
    for (int32_t k = 0; k < 4; ++k) similarity[k] = 0;
    int32_t c = last - first + 1;
    if (c <= 0) return;
    ZORarr* a = zorMakeArr(4, 2 * c, ZOR_C1F32);
    ZORarr* b = zorMakeArr(1, 2 * c, ZOR_C1F32);
    ZORarr x;
    zorSetArr(&x, ZOR_C1F32, 1, 4, similarity);
    if (a && b) {
        for (int32_t i = 0; i < c; ++i) {
            int32_t p = first + i;
            // A skipped point still owns rows i and c + i. They are not written, so the fit counts
            // on zorMakeArr handing out zeroed storage, where a row of zeros adds nothing.
            if (flags && !flags[p]) continue;
            float w = weights ? weights[p] : 1.0f;
            float u = source[p].x, v = source[p].y;
            float* xr = zorRow(a, i);
            float* yr = zorRow(a, c + i);
            // Both rows share the unknowns a and b, which is what limits the fit to rotation,
            // uniform scale and shift. The weight multiplies the row and its right side, so a
            // squared error counts with w * w: weight 2 counts four times.
            xr[0] = w * u, xr[1] = w * v, xr[2] = w, xr[3] = 0;
            yr[0] = w * v, yr[1] = -w * u, yr[2] = 0, yr[3] = w;
            zorRow(b, i)[0] = w * target[p].x;
            zorRow(b, c + i)[0] = w * target[p].y;
        }
        zorSolve(a, b, &x);
    }
    zorFreeArr(&a);
    zorFreeArr(&b);
}

// Solves the normal equations of the same map directly from running sums, without a matrix. Here a
// squared error counts with the weight itself, not its square. Source (0,0), (2,0) and target
// (1,1), (1,5) give W = 2, Su = 2, R = 4, P = 2, Q = 10 and D = 4, hence a = 0, b = -2, tx = 1, ty
// = 1.
void zorGetAffine4Param(const ZORpointf* target, const ZORpointf* source, const float* weights,
                        const int32_t* flags, float* similarity, int32_t first, int32_t last) {
    float W = 0, Su = 0, Sv = 0, Sx = 0, Sy = 0, P = 0, Q = 0, R = 0;
    for (int32_t p = first; p <= last; ++p) {
        if (flags && !flags[p]) continue;
        float c = weights ? weights[p] : 1.0f;
        float u = source[p].x, v = source[p].y, x = target[p].x, y = target[p].y;
        W += c;
        Su += c * u;
        Sv += c * v;
        Sx += c * x;
        Sy += c * y;
        P += c * (x * u + y * v);
        Q += c * (y * u - x * v);
        R += c * (u * u + v * v);
    }
    // D measures the spread of the source points; it is 0 for an empty range or a single point,
    // where rotation and scale are undetermined.
    float D = R * W - Su * Su - Sv * Sv;
    if (D == 0) {
        for (int32_t k = 0; k < 4; ++k) similarity[k] = 0;
        return;
    }
    similarity[0] = (P * W - Sx * Su - Sy * Sv) / D;
    similarity[1] = (Su * Sy - Sv * Sx - W * Q) / D;
    similarity[2] = (Sv * Q + Sx * R - Su * P) / D;
    similarity[3] = (Sy * R - Sv * P - Su * Q) / D;
}

// Undoes the map, taking target coordinates to source coordinates: subtract the shift, then
// multiply by the transposed matrix over d, the squared scale. With s = {0, -2, 1, 1} the point
// (1,5) becomes (0,4), then (8/4, 0/4) = (2,0).
void zorAffinePointsForword(int32_t n, const ZORpointf* points, ZORpointf* out, const float* s) {
    float a = s[0], b = s[1], tx = s[2], ty = s[3];
    float d = a * a + b * b;
    // An all-zero similarity then sends the points to (0,0) instead of dividing 0 by 0.
    if (d == 0) d = 1;
    for (int32_t i = 0; i < n; ++i) {
        float x = points[i].x - tx, y = points[i].y - ty;
        out[i] = ZORpointf{(a * x - b * y) / d, (b * x + a * y) / d};
    }
}

void zorAffinePointsBack(int32_t n, const ZORpointf* points, ZORpointf* out, const float* s) {
    float a = s[0], b = s[1], tx = s[2], ty = s[3];
    for (int32_t i = 0; i < n; ++i) {
        float u = points[i].x, v = points[i].y;
        // u and v are read before the write, so out may be the same array as points.
        out[i] = ZORpointf{a * u + b * v + tx, -b * u + a * v + ty};
    }
}

// The fit takes source onto target, and mapped receives the target points carried back into the
// source's frame, ready to compare with source.
void zorAffinePoints(int32_t n, const ZORpointf* target, const ZORpointf* source, const float* weights,
                     const int32_t* flags, ZORpointf* mapped, float* similarity) {
    zorGetAffMat(target, source, weights, flags, similarity, 0, n - 1);
    if (mapped) zorAffinePointsForword(n, target, mapped, similarity);
}

void zorAffineShapeSetForword(const ZORpointfrows* in, const float* similarity, ZORpointfrows* out) {
    if (in->points != out->points) return;
    // Sets of different length are handled up to the shorter one; further shapes in out keep their
    // content.
    int32_t shapes = in->shapes < out->shapes ? in->shapes : out->shapes;
    for (int32_t s = 0; s < shapes; ++s)
        zorAffinePointsForword(in->points, in->data + size_t(s) * in->points, out->data + size_t(s) * out->points,
                               similarity);
}

// Source comes before target here, the reverse of zorGetAffMat. The solution has three rows of
// two, so affine holds the x factors of both outputs, then the y factors, then the shifts, the
// order zorAffinePoints6 reads.
void zorGetAffMat6(int32_t n, const ZORpointf* source, const ZORpointf* target, float* affine) {
    for (int32_t k = 0; k < 6; ++k) affine[k] = 0;
    if (n <= 0) return;
    ZORarr* a = zorMakeArr(3, n, ZOR_C1F32);
    ZORarr* b = zorMakeArr(2, n, ZOR_C1F32);
    ZORarr x;
    zorSetArr(&x, ZOR_C1F32, 2, 3, affine);
    if (a && b) {
        for (int32_t i = 0; i < n; ++i) {
            float* r = zorRow(a, i);
            r[0] = source[i].x, r[1] = source[i].y, r[2] = 1;
            zorRow(b, i)[0] = target[i].x;
            zorRow(b, i)[1] = target[i].y;
        }
        zorSolve(a, b, &x);
    }
    zorFreeArr(&a);
    zorFreeArr(&b);
}

void zorAffinePoints6(int32_t n, const ZORpointf* in, ZORpointf* out, const float* m) {
    for (int32_t i = 0; i < n; ++i) {
        float x = in[i].x, y = in[i].y;
        out[i] = ZORpointf{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
    }
}

// With two or more flagged points, these too are overwritten by their fitted places, so they move
// unless the model fits them exactly. With no flagged point the shape stays as it is.
void zorGetReconPoints(int32_t n, ZORpointf* points, const int32_t* flags, const ZORpointf* model) {
    int32_t k = 0, held = -1;
    for (int32_t i = 0; i < n; ++i)
        if (flags[i]) ++k, held = i;
    if (k == 0) return;
    float s[4];
    if (k >= 2) {
        zorGetAffMat(points, model, nullptr, flags, s, 0, n - 1);
    } else {
        // One held point: rotation and scale from the others, placed so that the held point stays.
        auto* others = static_cast<int32_t*>(zorAlloc(sizeof(int32_t) * size_t(n)));
        if (!others) return;
        for (int32_t i = 0; i < n; ++i) others[i] = flags[i] ? 0 : 1;
        zorGetAffMat(points, model, nullptr, others, s, 0, n - 1);
        zorFree(others);
        const ZORpointf& u = model[held];
        // The fitted shift is replaced by the one that sends model[held] to points[held]. With
        // s[0] = 0, s[1] = -2, model point (2,0) and held point (1,5), the shift is (1 - 0, 5 - 4)
        // = (1,1).
        s[2] = points[held].x - (s[0] * u.x + s[1] * u.y);
        s[3] = points[held].y - (-s[1] * u.x + s[0] * u.y);
    }
    zorAffinePointsBack(n, model, points, s);
}

// The similarity takes second onto first, so zorPntAffForword carries points from first's frame to
// second's and zorPntAffBackword the other way.
int32_t zorPntAffMat(int32_t n, const ZORpointf* first, const ZORpointf* second, float* similarity) {
    zorAffinePoints(n, first, second, nullptr, nullptr, nullptr, similarity);
    return 0;
}

int32_t zorPntAffForword(const float* similarity, int32_t n, const ZORpointf* points, ZORpointf* out) {
    zorAffinePointsForword(n, points, out, similarity);
    return 0;
}

int32_t zorPntAffBackword(const float* similarity, int32_t n, const ZORpointf* points, ZORpointf* out) {
    zorAffinePointsBack(n, points, out, similarity);
    return 0;
}

ZORrectf zorPntBoundRect(int32_t n, const ZORpointf* points) {
    return zorGetBoundRect(n, points, nullptr);
}
