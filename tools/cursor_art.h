// A small pixel raster for the cursor pictures: black ink and white fill on a transparent 32 x 32
// grid, drawn with integer and plain floating-point arithmetic only (no library maths), so that
// every build draws the same pixels; a white rim is added around the ink at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cursorart {

enum Pixel : uint8_t {
    kClear = 0,
    kInk = 1,   // black
    kFill = 2,  // white
};

struct Point {
    int x;
    int y;
};

class Art {
public:
    static constexpr int kSide = 32;

    void Set(int x, int y, Pixel value = kInk);
    Pixel At(int x, int y) const;
    // Filled rectangle, corners included.
    void Box(int x0, int y0, int x1, int y1, Pixel value = kInk);
    // A one-pixel line, both ends included; thickness grows it into a square brush.
    void Line(int x0, int y0, int x1, int y1, Pixel value = kInk, int thickness = 1);
    // Pixels whose centre offset (dx, dy) from the centre pixel has inner^2 < dx^2 + dy^2 <= outer^2.
    void Ring(int cx, int cy, int outer, int inner, Pixel value = kInk);
    void Disc(int cx, int cy, int radius, Pixel value = kInk);
    // Fills the polygon (pixel centres inside by the even-odd rule), then strokes its edges.
    void Polygon(const std::vector<Point>& corners, Pixel fill, Pixel edge);
    // A filled triangle of ink.
    void Triangle(Point a, Point b, Point c, Pixel value = kInk);
    // A white rim on every clear pixel touching ink, the eight neighbours counted.
    void Rim();

    // Straight ARGB32 rows, top row first: ink opaque black, fill and rim opaque white.
    std::vector<uint32_t> Pixels() const;

private:
    uint8_t mGrid[kSide][kSide] = {};
};

// The arrow pointer with its tip at (x, y): white with a black edge.
void Arrow(Art& art, int x, int y);
// A double-headed arrow from a to b along a straight or 45-degree direction, heads `head` long.
void DoubleArrow(Art& art, Point a, Point b, int head = 4);
// A single arrowhead at p pointing along the unit step (dx, dy).
void Head(Art& art, Point p, int dx, int dy, int head = 4);
// Arrowheads on four sides of (cx, cy), reach r: the move cross.
void FourWay(Art& art, int cx, int cy, int r, int head = 3);
void Plus(Art& art, int cx, int cy, int r);
void Minus(Art& art, int cx, int cy, int r);

}  // namespace cursorart
