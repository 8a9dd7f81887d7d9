// Drawing pieces the curve, track and camera editors share: polylines, frame crosses, point boxes
// and the editors' grids, drawn in the user space the caller has set up on the context.
#pragma once

#include "platform/graphics/GraphicsContext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct PathPoint {
    double x = 0, y = 0;
};

void SetAntialias(gfx::Context* context, bool on);
// Dashes of `on` drawn and `off` left out; on 0 draws solid lines.
void SetDash(gfx::Context* context, double on, double off);
// One path through the points (closed back to the first with `closed`), stroked in the colour.
void StrokePolyline(gfx::Context* context, uint32_t colour, const PathPoint* points, int count, bool closed);
// Closed outlines through four points each, stroked one after another in the colour as StrokePolyline
// strokes them, each in a state saved and restored around it. Many of them are stroked in bands of rows
// on all cores, a convex outline laid by its exact area rather than through Cairo: within a level or
// so of stroking them one by one, and exactly so for any other outline.
using Quad = std::array<PathPoint, 4>;
void StrokeClosedQuads(gfx::Context* context, uint32_t colour, const std::vector<Quad>& quads);
// The same for `count` outlines that quadAt(i) makes, called at once on many threads where the
// outlines are many.
void StrokeClosedQuads(gfx::Context* context, uint32_t colour, int count, const std::function<Quad(int)>& quadAt);
// The 256 points of an editor's table path dotted 1-1 in black, antialiased; afterwards lines are
// solid and not antialiased again, as the frame marks and point boxes are drawn.
void StrokeTablePath(gfx::Context* context, const PathPoint* path);
void StrokeLine(gfx::Context* context, uint32_t colour, double x1, double y1, double x2, double y2);
// Two lines of 2 x arm through (x, y), one across and one down.
void DrawCross(gfx::Context* context, uint32_t colour, double x, double y, double arm);
// Crosses drawn one after another as DrawCross draws them, such as a mark at every frame of a long
// sequence. Solid, unsmoothed crosses of opaque colours on whole pixels are stamped straight onto the
// target from one cross Cairo draws aside, with the same pixels.
struct Cross {
    double x = 0, y = 0;
    uint32_t colour = 0;
};
void DrawCrosses(gfx::Context* context, const std::vector<Cross>& crosses, double arm);
// A 6 x 6 box with its corner at (x, y): filled in black, or stroked in the line colour.
void DrawPointBox(gfx::Context* context, uint32_t lineColour, double x, double y, bool filled);
// The editors' grid over width x height from (x, y): lines every step through (x + originX, y + originY),
// every tenth solid, every fifth dotted 1-1 and the others 1-2, in the context's line width; then the two
// axes through that point, solid and 2 wide; the line width is 1 afterwards. Lines outside the
// context's clip are not drawn, so a fine grid over a huge area costs only what can be seen.
void DrawEditGrid(gfx::Context* context, double x, double y, double originX, double originY, float stepX,
                  float stepY, int32_t width, int32_t height);
// Where the editors mark frame f of the frame-view strip's `count` frames, 0 to 255 along the
// sequence; a strip of one frame is marked at 0.
inline float FrameMarkPosition(int32_t f, int32_t count) {
    return count < 2 ? 0.0f : float(f) / float(count - 1) * 255.0f;
}
// Pushes what was drawn into the caller's pixels.
void FinishDrawing(gfx::Context* context);
