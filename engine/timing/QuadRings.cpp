// Thin convex outlines laid by area: each edge leaves, in every pixel it crosses, the signed area to
// its right, and a row's coverage is the sum of those areas from the left. Only the cells the edges
// touch and the runs between them that the ring covers are visited, so an outline costs what its
// line costs, not what its box does.
#include "engine/timing/QuadRings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quadrings {

namespace {

// Farther out than this a corner is no longer one Cairo's fixed-point numbers hold as they are.
constexpr double kFarthest = 1e6;

double Cross(const PathPoint& a, const PathPoint& b) { return a.x * b.y - a.y * b.x; }

PathPoint Apply(const cairo_matrix_t& m, PathPoint p) {
    cairo_matrix_transform_point(&m, &p.x, &p.y);
    return p;
}

// Cairo takes a path's points in device space to 1/256 of a pixel.
double ToFixed(double v) { return std::round(v * 256) / 256; }

// x * a / 255 in each byte of x, rounded as pixman rounds, two bytes at a time.
uint32_t Scale(uint32_t x, uint32_t a) {
    uint32_t rb = (x & 0xFF00FFu) * a + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t ag = ((x >> 8) & 0xFF00FFu) * a + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// The colour as laid with coverage `alpha` (0 to 255), and over a pixel. The sum cannot pass 255 in
// any byte: the colour's bytes are at most its alpha, and the pixel's scaled bytes at most 255 less it.
uint32_t Covered(uint32_t colour, uint32_t alpha) { return alpha == 255 ? colour : Scale(colour, alpha); }
uint32_t Over(uint32_t covered, uint32_t pixel) { return covered + Scale(pixel, 255 - (covered >> 24)); }

uint32_t AlphaOf(float cover) { return uint32_t(std::min(std::abs(cover), 1.0f) * 255 + 0.5f); }

}  // namespace

void CoveredColours(uint32_t argb, std::array<uint32_t, 256>& covered) {
    const uint32_t colour = Premultiplied(argb);
    for (uint32_t a = 0; a < 256; ++a) covered[a] = Covered(colour, a);
}

uint32_t Premultiplied(uint32_t argb) {
    const double a = double((argb >> 24) & 0xFF) / 255;
    const auto channel = [a](uint32_t c) { return uint32_t(double(c & 0xFF) / 255 * a * 65535 + 0.5) >> 8; };
    return (uint32_t(a * 65535 + 0.5) >> 8) << 24 | channel(argb >> 16) << 16 | channel(argb >> 8) << 8 | channel(argb);
}

bool RingOf(const Quad& quad, const Pen& pen, Ring& ring) {
    cairo_matrix_t inverse = pen.matrix;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS || !(pen.width > 0)) return false;
    // The corners where Cairo holds them, back in user space, where the pen is round.
    std::array<PathPoint, 4> u;
    for (size_t i = 0; i < 4; ++i) {
        PathPoint d = Apply(pen.matrix, quad[i]);
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || std::abs(d.x) > kFarthest || std::abs(d.y) > kFarthest)
            return false;
        u[i] = Apply(inverse, {ToFixed(d.x), ToFixed(d.y)});
    }
    std::array<PathPoint, 4> along, normal;
    for (size_t i = 0; i < 4; ++i) {
        const PathPoint e{u[(i + 1) % 4].x - u[i].x, u[(i + 1) % 4].y - u[i].y};
        const double length = std::hypot(e.x, e.y);
        if (!(length > pen.width)) return false;
        along[i] = {e.x / length, e.y / length};
    }
    // Strictly convex, every corner turning the same way; the outward normals follow from the turn.
    const double turn = Cross(along[3], along[0]);
    for (size_t i = 0; i < 4; ++i) {
        const double t = Cross(along[(i + 3) % 4], along[i]);
        if (!(std::abs(t) > 1e-3) || (t > 0) != (turn > 0)) return false;
    }
    const double side = turn > 0 ? 1 : -1;
    for (size_t i = 0; i < 4; ++i) normal[i] = {along[i].y * side, -along[i].x * side};
    const double half = pen.width / 2;
    std::array<PathPoint, 4> outer, inner;
    for (size_t i = 0; i < 4; ++i) {
        const PathPoint &in = along[(i + 3) % 4], &out = along[i];
        // The miter test Cairo makes: 1 / sin(psi / 2) within the limit, psi the angle at the corner.
        const double cosPsi = -(in.x * out.x + in.y * out.y);
        if (!(2 < pen.miterLimit * pen.miterLimit * (1 - cosPsi) * 0.999)) return false;
        const PathPoint &n0 = normal[(i + 3) % 4], &n1 = normal[i];
        const double k = half / (1 + n0.x * n1.x + n0.y * n1.y);
        const PathPoint miter{(n0.x + n1.x) * k, (n0.y + n1.y) * k};
        outer[i] = {u[i].x + miter.x, u[i].y + miter.y};
        inner[i] = {u[i].x - miter.x, u[i].y - miter.y};
    }
    // The inside is left only where each inner corner lies well inside the two sides it does not join.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j : {(i + 1) % 4, (i + 2) % 4}) {
            const double depth = (inner[i].x - u[j].x) * normal[j].x + (inner[i].y - u[j].y) * normal[j].y;
            if (!(depth < -half - 1e-3)) return false;
        }
    for (size_t i = 0; i < 4; ++i) {
        const PathPoint o = Apply(pen.matrix, outer[i]), n = Apply(pen.matrix, inner[i]);
        ring.outer[i] = {ToFixed(o.x), ToFixed(o.y)};
        ring.inner[i] = {ToFixed(n.x), ToFixed(n.y)};
    }
    return true;
}

Band::Band(unsigned char* pixels, int stride, int width, int top, int bottom, int left, int right)
    : mPixels(pixels),
      mStride(stride),
      mWidth(width),
      mTop(top),
      mBottom(std::max(top, bottom)),
      mLeft(std::max(0, left)),
      mRight(std::min(width, right)),
      mCells(size_t(width + 2), 0.0f) {}

void Band::AddPiece(double xa, double xb, double dy) {
    if (xa > xb) std::swap(xa, xb);
    float* cells = mCells.data();
    int& spans = mSpanCount;
    if (spans == kSpansARow) return;  // a ring's eight edges cross a row at most once each
    Span& span = mSpans[size_t(spans)];
    const double w = mWidth;
    // Most pieces of a thin ring's edges lie in one pixel.
    if (xa >= 0 && xb < w) {
        const int cell = int(xa);
        if (xb < cell + 1) {
            const double m = (xa + xb) / 2 - cell;
            cells[cell] += float(dy * (1 - m));
            cells[cell + 1] += float(dy * m);
            span = {cell, cell + 1};
            ++spans;
            return;
        }
    }
    if (xb <= 0) {
        cells[0] += float(dy);
        span = {0, 0};
        ++spans;
        return;
    }
    if (xa >= w) return;  // right of every pixel: it covers none
    // The part left of the picture covers the whole row from the first pixel on; the part right of
    // it covers nothing.
    if (xa < 0) {
        const double left = dy * (0 - xa) / (xb - xa);
        cells[0] += float(left);
        dy -= left;
        xa = 0;
    }
    if (xb > w) {
        dy -= dy * (xb - w) / (xb - xa);
        xb = w;
    }
    const int first = std::min(int(std::floor(xa)), mWidth - 1);
    int last = std::min(int(std::floor(xb)), mWidth - 1);
    if (last > first && double(last) == xb) --last;
    if (first == last) {
        const double m = (xa + xb) / 2 - first;
        cells[first] += float(dy * (1 - m));
        cells[first + 1] += float(dy * m);
    } else {
        const double slope = dy / (xb - xa);
        const double head = first + 1 - xa, tail = xb - last;
        cells[first] += float(slope * head * head / 2);
        cells[first + 1] += float(slope * head * (1 - head / 2));
        for (int c = first + 1; c < last; ++c) {
            cells[c] += float(slope / 2);
            cells[c + 1] += float(slope / 2);
        }
        cells[last] += float(slope * tail * (1 - tail / 2));
        cells[last + 1] += float(slope * tail * tail / 2);
    }
    span = {first, last + 1};
    ++spans;
}

void Band::LayRow(int row, const uint32_t* covered) {
    int& count = mSpanCount;
    if (count == 0) return;
    Span* spans = mSpans.data();
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && spans[j].from < spans[j - 1].from; --j) std::swap(spans[j], spans[j - 1]);
    float* cells = mCells.data();
    auto* pixels = reinterpret_cast<uint32_t*>(mPixels + size_t(row) * size_t(mStride));
    float cover = 0;
    int x = spans[0].from;
    for (int i = 0; i < count; ++i) {
        const Span span = spans[i];
        if (span.from > x) {
            // Between the edges the coverage stays what it was.
            const uint32_t colour = covered[AlphaOf(cover)];
            if (colour)
                for (int p = std::max(x, mLeft), end = std::min(span.from, mRight); p < end; ++p)
                    pixels[p] = Over(colour, pixels[p]);
            x = span.from;
        }
        for (; x <= span.to; ++x) {
            cover += cells[x];
            cells[x] = 0;
            const uint32_t colour = covered[AlphaOf(cover)];
            if (colour && x >= mLeft && x < mRight) pixels[x] = Over(colour, pixels[x]);
        }
    }
    count = 0;
}

namespace {

// The part of [from, to) within the pixel [p, p + 1).
double Overlap(double from, double to, int p) { return std::max(0.0, std::min(to, p + 1.0) - std::max(from, double(p))); }

// An edge's run down the rows; false for a level edge, which covers nothing.
bool EdgeOf(const PathPoint& a, const PathPoint& b, LaidRing::Edge& edge) {
    if (a.y == b.y) return false;
    const PathPoint& p = a.y < b.y ? a : b;
    const PathPoint& q = a.y < b.y ? b : a;
    edge = {p, (q.x - p.x) / (q.y - p.y), a.y < b.y ? 1.0 : -1.0, p.y, q.y};
    return true;
}

// The left, top, right and bottom of an outline that is a rectangle along the axes.
bool AlongTheAxes(const std::array<PathPoint, 4>& q, double box[4]) {
    const bool across = q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
    const bool down = q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
    if (!across && !down) return false;
    box[0] = std::min(q[0].x, q[2].x);
    box[1] = std::min(q[0].y, q[2].y);
    box[2] = std::max(q[0].x, q[2].x);
    box[3] = std::max(q[0].y, q[2].y);
    return true;
}

}  // namespace

void LayOut(const Ring& ring, LaidRing& laid) {
    laid.low = laid.high = ring.outer[0].y;
    for (const PathPoint& p : ring.outer) {
        laid.low = std::min(laid.low, p.y);
        laid.high = std::max(laid.high, p.y);
    }
    laid.boxes = AlongTheAxes(ring.outer, laid.outerBox) && AlongTheAxes(ring.inner, laid.innerBox);
    laid.edgeCount = 0;
    if (laid.boxes) return;
    for (size_t i = 0; i < 4; ++i) {
        laid.edgeCount += EdgeOf(ring.outer[i], ring.outer[(i + 1) % 4], laid.edges[size_t(laid.edgeCount)]);
        laid.edgeCount += EdgeOf(ring.inner[(i + 1) % 4], ring.inner[i], laid.edges[size_t(laid.edgeCount)]);
    }
}

void Band::LayBox(const double outer[4], const double inner[4], const uint32_t* covered) {
    const int from = std::max(mTop, int(std::floor(outer[1]))), to = std::min(mBottom, int(std::ceil(outer[3])));
    const int left = std::max(mLeft, int(std::floor(outer[0]))), right = std::min(mRight, int(std::ceil(outer[2])));
    // Columns [innerLeft, innerRight) lie wholly inside both boxes' sides.
    const int innerLeft = std::clamp(int(std::ceil(inner[0])), left, right);
    const int innerRight = std::clamp(int(std::floor(inner[2])), innerLeft, right);
    for (int row = from; row < to; ++row) {
        const double oy = Overlap(outer[1], outer[3], row), iy = Overlap(inner[1], inner[3], row);
        auto* pixels = reinterpret_cast<uint32_t*>(mPixels + size_t(row) * size_t(mStride));
        const auto side = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const double cover = Overlap(outer[0], outer[2], x) * oy - Overlap(inner[0], inner[2], x) * iy;
                pixels[x] = Over(covered[AlphaOf(float(cover))], pixels[x]);
            }
        };
        side(left, innerLeft);
        // Between the sides a row is covered by what the outer box's height leaves of the inner's.
        if (const uint32_t colour = covered[AlphaOf(float(oy - iy))])
            for (int x = innerLeft; x < innerRight; ++x) pixels[x] = Over(colour, pixels[x]);
        side(innerRight, right);
    }
}

void Band::Lay(const LaidRing& ring, const uint32_t* covered) {
    if (mBottom <= mTop || mRight <= mLeft) return;
    if (ring.boxes) {
        LayBox(ring.outerBox, ring.innerBox, covered);
        return;
    }
    const int from = std::max(mTop, int(std::floor(ring.low))), to = std::min(mBottom, int(std::ceil(ring.high)));
    if (from >= to) return;
    // Each edge within the band's rows.
    struct Run {
        const LaidRing::Edge* edge;
        double y0, y1;
        int firstRow;
    };
    std::array<Run, 8> runs;
    size_t count = 0;
    for (int k = 0; k < ring.edgeCount; ++k) {
        const LaidRing::Edge& e = ring.edges[size_t(k)];
        const double y0 = std::max(e.y0, double(mTop)), y1 = std::min(e.y1, double(mBottom));
        if (y0 < y1) runs[count++] = {&e, y0, y1, int(std::floor(y0))};
    }
    // Row by row, each row's pieces in the edges' order, so that a cell sums its pieces in that order
    // however the rows are cut into bands; one row of cells serves them all and stays in the cache.
    for (int row = from; row < to; ++row) {
        for (size_t k = 0; k < count; ++k) {
            const Run& r = runs[k];
            if (row < r.firstRow || !(row < r.y1)) continue;
            const double r0 = std::max(r.y0, double(row)), r1 = std::min(r.y1, double(row + 1));
            if (r1 <= r0) continue;
            const LaidRing::Edge& e = *r.edge;
            AddPiece(e.top.x + (r0 - e.top.y) * e.dxdy, e.top.x + (r1 - e.top.y) * e.dxdy, e.dir * (r1 - r0));
        }
        LayRow(row, covered);
    }
}

}  // namespace quadrings
