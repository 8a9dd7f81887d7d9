// The edit-box transform exports (reset, build, read, set, apply) and the geometry tests: rotated
// sizes and points, point in a four-cornered box, point near a segment.
#include "engine/geometry/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The one matrix that the Transform functions below share: TransformSet appends to it and
// TransformGet maps points through it. Anything appended to the initial zeros still sends all
// points to one place, so TransformReset or TransformSetMatrix has to come first.
Affine mMatrix;

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Twice the signed area of (a, b, p): positive when p lies left of a->b.
double Side(const FPOINT& a, const FPOINT& b, double x, double y) {
    // The floats are widened before subtracting, so the sign tested in PointInQuad does not suffer
    // from float rounding.
    return (double(b.x) - a.x) * (y - a.y) - (x - a.x) * (double(b.y) - a.y);
}

double DistanceToSegment(const FPOINT& a, const FPOINT& b, double x, double y) {
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the nearest place on the segment, 0 at a and 1 at b. Coinciding ends take t = 0, which
    // gives the plain distance to a.
    double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// The cosine and sine of whole degrees, each narrowed to a single float.
void CosSin(int32_t degrees, float& c, float& s) {
    double r = degrees * std::numbers::pi / 180.0;
    c = float(std::cos(r));
    s = float(std::sin(r));
}

}  // namespace

Affine Affine::Rotation(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Affine Affine::Then(const Affine& n) const {
    // The order matters: Scale(2, 2).Then(Translation(3, 0)) takes x = 1 to 5, while the reverse
    // order takes it to 8.
    return {a * n.a + b * n.c,         a * n.b + b * n.d,         c * n.a + d * n.c,
            c * n.b + d * n.d,         tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

void Affine::Apply(double& x, double& y) const {
    // Kept aside because the next line still needs the old x.
    double nx = a * x + c * y + tx;
    y = b * x + d * y + ty;
    x = nx;
}

void ConcatCTM(gfx::Context& context, const Affine& t) {
    // Cairo's fields xx, yx, xy, yy, x0, y0 come in the same order as a to ty, so the values pass
    // straight across.
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(context.Cairo(), &m);
}

bool PointInQuad(const FPOINT corners[4], double x, double y) {
    int winding = 0;
    for (int i = 0; i < 4; ++i) {
        const FPOINT& a = corners[i];
        const FPOINT& b = corners[(i + 1) % 4];
        // Each edge counts its lower end but not its upper one, so a corner level with the point
        // is not counted twice and level edges never count.
        if (a.y <= y) {
            if (b.y > y && Side(a, b, x, y) > 0) ++winding;
        } else if (b.y <= y && Side(a, b, x, y) < 0) {
            --winding;
        }
    }
    return winding != 0;
}

bool PointInQuad(const FPOINT corners[4], double x, double y, double slack) {
    if (PointInQuad(corners, x, y)) return true;
    for (int i = 0; i < 4; ++i)
        if (DistanceToSegment(corners[i], corners[(i + 1) % 4], x, y) <= slack) return true;
    return false;
}

void geometry::TransformReset(void) { mMatrix = Affine::Identity(); }

void geometry::TransformSet(int32_t kind, float x, float y, float cx, float cy, float degrees) {
    const float theta = degrees * kRadiansPerDegree;
    // Used by kinds 3 and 4 only, where y is a slope: the shear runs in axes turned by a further
    // atan(y), and y = 0 leaves the box's own axes.
    const float phi = std::atan(y);
    const Affine toCentre = Affine::Translation(-cx, -cy), back = Affine::Translation(cx, cy);
    const Affine unturn = Affine::Rotation(-theta), turn = Affine::Rotation(theta);
    Affine step;
    switch (kind) {
        // Scales along the box's own axes by undoing its turn first. With degrees = 90, x = 2, y =
        // 1, the offset (0, 1) unturns to (1, 0), stretches to (2, 0) and turns back to (0, 2).
        case 1: step = toCentre.Then(unturn).Then(Affine::Scale(x, y)).Then(turn).Then(back); break;
        // Here x is the angle in degrees; the degrees argument plays no part.
        case 2: step = toCentre.Then(Affine::Rotation(x * kRadiansPerDegree)).Then(back); break;
        case 3:
            step = toCentre.Then(unturn).Then(Affine::Rotation(-phi)).Then({1, x, 0, 1, 0, 0});
            step = step.Then(Affine::Rotation(phi)).Then(turn).Then(back);
            break;
        case 4:
            step = toCentre.Then(unturn).Then(Affine::Rotation(phi)).Then({1, 0, x, 1, 0, 0});
            step = step.Then(Affine::Rotation(-phi)).Then(turn).Then(back);
            break;
        case 7: step = toCentre.Then(Affine::Scale(-1, 1)).Then(back); break;
        case 8: step = toCentre.Then(Affine::Scale(1, -1)).Then(back); break;
        case 9: step = Affine::Translation(x, y); break;
        // Other kinds leave mMatrix as it was.
        default: return;
    }
    // The new step acts after those already gathered, so cx and cy are in the coordinates the
    // earlier steps produce.
    mMatrix = mMatrix.Then(step);
}

void geometry::TransformGet(int32_t count, const FPOINT* input, FPOINT* output) {
    if (!input || !output) return;
    for (int32_t i = 0; i < count; ++i) {
        double x = input[i].x, y = input[i].y;  // read first: input and output may be one array
        mMatrix.Apply(x, y);
        output[i] = {float(x), float(y)};
    }
}

void geometry::TransformGetMatrix(float* a, float* b, float* c, float* d, float* tx, float* ty) {
    // Each output may be null to skip it. Values narrow to float, so reading the matrix and
    // setting it again can lose precision.
    if (a) *a = float(mMatrix.a);
    if (b) *b = float(mMatrix.b);
    if (c) *c = float(mMatrix.c);
    if (d) *d = float(mMatrix.d);
    if (tx) *tx = float(mMatrix.tx);
    if (ty) *ty = float(mMatrix.ty);
}

void geometry::TransformSetMatrix(float a, float b, float c, float d, float tx, float ty) {
    mMatrix = {a, b, c, d, tx, ty};
}

void geometry::CalcRotateSize(float width, float height, int32_t degrees, float* rotatedWidth, float* rotatedHeight) {
    float c, s;
    CosSin(degrees, c, s);
    // The corner (0, 0) stays where it is, so every extent starts at 0.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // For 4 x 2 turned by 90 degrees these land at about (0, 4), (-2, 4) and (-2, 0), giving a
    // size of 2 x 4.
    const float corners[3][2] = {{width, 0}, {width, height}, {0, height}};
    for (const auto& p : corners) {
        float x = p[0] * c - p[1] * s, y = p[0] * s + p[1] * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (rotatedWidth) *rotatedWidth = maxX - minX;
    if (rotatedHeight) *rotatedHeight = maxY - minY;
}

void geometry::CalcRotatePoint(float centreX, float centreY, float* x, float* y, int32_t degrees) {
    if (!x || !y) return;
    float c, s;
    CosSin(degrees, c, s);
    // Both offsets are taken before either output is written, since each result needs both.
    float dx = *x - centreX, dy = *y - centreY;
    *x = dx * c - dy * s;
    *y = dx * s + dy * c;
}

int32_t geometry::CheckInEditBox(const FPOINT* corners, float x, float y) {
    return corners && PointInQuad(corners, x, y) ? 1 : 0;
}

int32_t geometry::CheckDotCloseToLine(float x1, float y1, float x2, float y2, float px, float py, float tolerance) {
    float dx = x2 - x1, dy = y2 - y1;
    float len2 = dx * dx + dy * dy;
    if (len2 == 0) return 0;  // no projection onto a segment whose ends coincide
    // Beyond an end, the distance is to that end: for (0, 0) to (10, 0) and the point (13, 4), t
    // is cut to 1 and the distance is 5, so a tolerance of 5 still hits.
    float t = std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0f, 1.0f);
    float ex = px - (x1 + t * dx), ey = py - (y1 + t * dy);
    return std::sqrt(double(ex * ex + ey * ey)) <= tolerance ? 1 : 0;
}
