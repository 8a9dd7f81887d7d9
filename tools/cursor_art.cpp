// The cursor raster: lines, boxes, rings, polygons and the arrows and signs the cursors share.
#include "tools/cursor_art.h"

namespace cursorart {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Pixels off the grid are dropped silently, so the shapes drawn through here may overhang its
// border.
void Art::Set(int x, int y, Pixel value) {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) mGrid[y][x] = value;
}

// Outside the grid reads as clear, which lets Rim look at all neighbours of a border pixel.
Pixel Art::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return kClear;
    return Pixel(mGrid[y][x]);
}

void Art::Box(int x0, int y0, int x1, int y1, Pixel value) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Set(x, y, value);
}

// Bresenham's line, with dy kept at or below zero so that one error term serves every direction.
// From (0, 0) to (4, 2) it visits (1, 1), (2, 1) and (3, 2) on the way.
void Art::Line(int x0, int y0, int x1, int y1, Pixel value, int thickness) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, sx = x0 < x1 ? 1 : -1;
    const int dy = y1 > y0 ? y0 - y1 : y1 - y0, sy = y0 < y1 ? 1 : -1;
    // An even brush has its extra pixel to the right and below: thickness 2 gives lo 0 and hi 1,
    // thickness 3 gives 1 and 1.
    const int lo = (thickness - 1) / 2, hi = thickness / 2;
    int error = dx + dy;
    for (;;) {
        Box(x0 - lo, y0 - lo, x0 + hi, y0 + hi, value);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use this one value, so a single pass can step in x and y together.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Art::Ring(int cx, int cy, int outer, int inner, Pixel value) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 > inner * inner && d2 <= outer * outer) Set(x, y, value);
        }
}

void Art::Disc(int cx, int cy, int radius, Pixel value) { Ring(cx, cy, radius, -1, value); }

void Art::Polygon(const std::vector<Point>& corners, Pixel fill, Pixel edge) {
    const size_t n = corners.size();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            bool inside = false;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point a = corners[i], b = corners[j];
                // Counting an end on one side only makes a shared corner count once and skips
                // horizontal edges, which would divide by zero below.
                if ((a.y > y) != (b.y > y) &&
                    x < double(b.x - a.x) * double(y - a.y) / double(b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside) Set(x, y, fill);
        }
    // Stroked after the fill so the edge stays on top; starting with j at the last corner closes
    // the outline.
    for (size_t i = 0, j = n - 1; i < n; j = i++) Line(corners[j].x, corners[j].y, corners[i].x, corners[i].y, edge);
}

void Art::Triangle(Point a, Point b, Point c, Pixel value) { Polygon({a, b, c}, value, value); }

// Only ink gets a rim, and ink drawn after this call has none, so it belongs after the last shape.
void Art::Rim() {
    bool rim[kSide][kSide] = {};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (mGrid[y][x] != kClear) continue;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    if (At(nx, ny) == kInk) rim[y][x] = true;
        }
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (rim[y][x]) mGrid[y][x] = kFill;
}

// Alpha is either 0 or 255, so the values are the same straight or premultiplied.
std::vector<uint32_t> Art::Pixels() const {
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint32_t& p = pixels[size_t(y) * kSide + size_t(x)];
            if (mGrid[y][x] == kInk) p = 0xFF000000u;
            if (mGrid[y][x] == kFill) p = 0xFFFFFFFFu;
        }
    return pixels;
}

void Arrow(Art& art, int x, int y) {
    const Point shape[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
    std::vector<Point> corners;
    for (const Point& p : shape) corners.push_back({x + p.x, y + p.y});
    art.Polygon(corners, kFill, kInk);
}

// The base lies head steps behind the tip, spread along the perpendicular (-dy, dx). Tip (28, 16)
// with step (1, 0) and head 4 gives base corners (24, 20) and (24, 12).
void Head(Art& art, Point p, int dx, int dy, int head) {
    const Point back{p.x - head * dx, p.y - head * dy};
    const int nx = -dy, ny = dx;
    // Diagonal heads reach as far sideways as straight ones do.
    const int side = (dx != 0 && dy != 0) ? head / 2 + 1 : head;
    art.Triangle(p, {back.x + side * nx, back.y + side * ny}, {back.x - side * nx, back.y - side * ny});
}

// The signs turn the direction into a unit step, (7, 24) to (23, 8) giving (1, -1); on any other
// slope the heads would not line up with the shaft.
void DoubleArrow(Art& art, Point a, Point b, int head) {
    const int dx = Sign(b.x - a.x), dy = Sign(b.y - a.y);
    art.Line(a.x, a.y, b.x, b.y);
    Head(art, b, dx, dy, head);
    Head(art, a, -dx, -dy, head);
}

void FourWay(Art& art, int cx, int cy, int r, int head) {
    DoubleArrow(art, {cx - r, cy}, {cx + r, cy}, head);
    DoubleArrow(art, {cx, cy - r}, {cx, cy + r}, head);
}

void Plus(Art& art, int cx, int cy, int r) {
    art.Line(cx - r, cy, cx + r, cy, kInk, 2);
    art.Line(cx, cy - r, cx, cy + r, kInk, 2);
}

// The two-pixel brush reaches one further right and down: centre (25, 5) with r 4 inks x 21 to 30,
// y 5 to 6.
void Minus(Art& art, int cx, int cy, int r) { art.Line(cx - r, cy, cx + r, cy, kInk, 2); }

}  // namespace cursorart
