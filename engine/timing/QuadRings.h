// The ring a thin stroke of a convex four-point outline covers, and that ring laid straight onto a
// band of rows of a premultiplied ARGB32 picture by its exact area in each pixel: the cheap way to
// stroke the camera editor's box for every frame, which Cairo would stroke one costly call at a time.
#pragma once

#include "engine/timing/CurveDrawing.h"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <vector>

namespace quadrings {

// A stroke's pen: its width and miter limit in user space and the user-to-device matrix.
struct Pen {
    double width = 1, miterLimit = 10;
    cairo_matrix_t matrix{};
};

// The miter-joined stroke of a closed outline, in device space: the outer outline minus the inner.
struct Ring {
    std::array<PathPoint, 4> outer{}, inner{};
};

// The ring of the outline's stroke; false where a ring does not describe what Cairo strokes: an
// outline that is not strictly convex, a corner not finite or far outside any picture, a side
// shorter than the pen, a join past the miter limit or a pen that leaves no inside.
bool RingOf(const Quad& quad, const Pen& pen, Ring& ring);

// A ring as bands lay it, found once for all of them: the rows it touches, and either the boxes of
// its outlines where both lie along the axes, or its edges, the outer outline one way round and the
// inner the other, so that only the ring is covered.
struct LaidRing {
    // An edge from its upper end `top` down, `dxdy` pixels across for each row, over rows [y0, y1),
    // adding coverage `dir` (1 where it goes down, -1 where it goes up).
    struct Edge {
        PathPoint top;
        double dxdy, dir, y0, y1;
    };
    double low = 0, high = 0;
    bool boxes = false;
    double outerBox[4]{}, innerBox[4]{};  // left, top, right, bottom
    int edgeCount = 0;
    std::array<Edge, 8> edges{};
};
// The ring as bands lay it.
void LayOut(const Ring& ring, LaidRing& laid);

// Rows [top, bottom) and columns [left, right) of a picture, on which rings are laid one after
// another in a colour over what is there, as Cairo lays a stroke.
class Band {
public:
    Band(unsigned char* pixels, int stride, int width, int top, int bottom, int left, int right);
    // `covered` holds the colour as laid at each coverage from 0 to 255 (CoveredColours).
    void Lay(const LaidRing& ring, const uint32_t* covered);

private:
    struct Span {
        int from, to;  // the cells an edge touches in a row, both included
    };
    void AddPiece(double xa, double xb, double dy);
    void LayRow(int row, const uint32_t* covered);
    // A ring of two boxes along the axes, by the areas of its boxes in each pixel.
    void LayBox(const double outer[4], const double inner[4], const uint32_t* covered);

    unsigned char* mPixels;
    int mStride, mWidth, mTop, mBottom, mLeft, mRight;
    // The row being laid: its signed area left in each cell and the next, to be summed from the left,
    // and the spans of cells its edges touch, up to one an edge.
    std::vector<float> mCells;
    static constexpr int kSpansARow = 8;
    std::array<Span, kSpansARow> mSpans{};
    int mSpanCount = 0;
};

// Cairo's premultiplied 8-bit colour for a colour word.
uint32_t Premultiplied(uint32_t argb);
// That colour as pixman lays it at each coverage from 0 to 255.
void CoveredColours(uint32_t argb, std::array<uint32_t, 256>& covered);

}  // namespace quadrings
