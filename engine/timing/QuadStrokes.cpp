// Many closed outlines on one target, such as the camera editor's box for every frame of a long
// sequence. The target's rows are cut into bands worked on at once, each about as costly as the
// next: rows along which the tops and bottoms of many boxes run are cut finer. An outline whose
// stroke is a plain ring (a convex outline, miter-joined, with an inside left) is laid on its band by
// area; any other goes through a Cairo context of the band's own over the same pixels, clipped to
// the band's rows: a clip along whole rows leaves the coverage of every pixel inside it as it is
// without the clip. Within a band the outlines keep their order, so every pixel sees them as drawn
// one by one. Each core begins with one band, and a core done early takes the lower rows of the band
// with the most left to lay, from the outline that band has reached on.
#include "engine/timing/CurveDrawing.h"

#include "engine/draw/Graph.h"
#include "engine/timing/ContextState.h"
#include "engine/timing/QuadRings.h"
#include "platform/threads/RowShares.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Fewer outlines than this are not worth the bands.
constexpr size_t kQuadsWorthBands = 32;
// Rows a band holds on average, at the least.
constexpr int kRowsABand = 4;
// Outlines whose rows and rings are found in one piece of work: small pieces, a few for every core,
// so that the cores awake first take most of them and none waits for the last to wake.
constexpr int64_t kQuadsASlice = 16;
// Pieces of that work made for every core at most.
constexpr int kPiecesACore = 4;
// The least part of a band of rings worth another core's taking, in rings crossing a row: about what
// starting on it costs.
constexpr double kLeastTaken = 500;
// What a pixel along an edge costs, in rings crossing a row.
constexpr double kRingsAPixel = 1.0 / 16;

void StrokeQuad(cairo_t* cr, const gfx::RGBA& c, const Quad& q) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, q[0].x, q[0].y);
    for (size_t i = 1; i < 4; ++i) cairo_line_to(cr, q[i].x, q[i].y);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Whether the context strokes as the rings are laid: solid, miter-joined, antialiased, over what is
// there, on a target with an alpha channel, inside one rectangle.
bool RingsStrokeAsCairo(cairo_t* cr, cairo_format_t format, const std::vector<cairo_rectangle_int_t>& clip) {
    const cairo_antialias_t aa = cairo_get_antialias(cr);
    return format == CAIRO_FORMAT_ARGB32 && clip.size() == 1 && cairo_get_dash_count(cr) == 0 &&
           cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER && cairo_get_operator(cr) == CAIRO_OPERATOR_OVER &&
           aa != CAIRO_ANTIALIAS_NONE && aa != CAIRO_ANTIALIAS_FAST;
}

// A cost laid on rows [from, to) of the target, in rings crossing a row.
struct RowRun {
    int from = 0, to = 0;
    double cost = 0;
};
// An outline's costs: one for each row it can touch, and for a ring one more for each of its eight
// edges, for the pixels the edge runs along in each row it crosses.
using OutlineRuns = std::array<RowRun, 9>;

RowRun RunOver(double from, double to, double cost, int height) {
    const int a = int(std::clamp(std::floor(from), 0.0, double(height)));
    const int b = int(std::clamp(std::ceil(to), double(a), double(height)));
    return {a, b, cost};
}

// What laying an outline costs in each row: a ring costs about as much in each row it crosses, and an
// edge more in a row for every pixel it runs along it, as the top and bottom of a box do. An outline
// Cairo strokes costs like a ring.
OutlineRuns RunsOf(const std::pair<double, double>& span, const quadrings::Ring* ring, int height) {
    OutlineRuns runs{};
    runs[0] = RunOver(span.first, span.second, 1, height);
    if (!ring) return runs;
    size_t next = 1;
    for (const auto* outline : {&ring->outer, &ring->inner})
        for (size_t k = 0; k < 4; ++k) {
            const PathPoint &a = (*outline)[k], &b = (*outline)[(k + 1) % 4];
            const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            const double crossed = std::max(1.0, std::ceil(high) - std::floor(low));
            runs[next++] = RunOver(low, high, std::abs(b.x - a.x) / crossed * kRingsAPixel, height);
        }
    return runs;
}

// What laying the outlines costs in each of rows [first, first + rows), in rings crossing a row.
std::vector<double> RowCosts(const std::vector<OutlineRuns>& runs, int first, int rows, int height) {
    // The costs as steps from one row to the next, summed into each row's cost.
    std::vector<double> steps(size_t(height) + 1, 0.0);
    for (const OutlineRuns& outline : runs)
        for (const RowRun& run : outline) {
            if (run.to <= run.from) continue;
            steps[size_t(run.from)] += run.cost;
            steps[size_t(run.to)] -= run.cost;
        }
    std::vector<double> costs(static_cast<size_t>(rows));
    double cost = 0;
    for (int row = 0; row < first + rows; ++row) {
        cost += steps[size_t(row)];
        if (row >= first) costs[size_t(row - first)] = std::max(cost, 0.0);
    }
    return costs;
}

// The rows at which `bands` bands begin, and the row after the last, for the rows from `first` on
// whose costs are `costs`: cut so that every band costs about the same.
std::vector<int> BandCuts(const std::vector<double>& costs, int first, int bands) {
    double total = 0;
    for (double c : costs) total += c;
    const int rows = int(costs.size());
    std::vector<int> cuts{first};
    double laid = 0;
    for (int r = 0; r < rows; ++r) {
        laid += costs[size_t(r)];
        const bool full = laid >= total * double(cuts.size()) / bands;
        if ((full && int(cuts.size()) < bands) || r == rows - 1) cuts.push_back(first + r + 1);
    }
    return cuts;
}

void StrokeOneByOne(gfx::Context* context, uint32_t colour, const std::vector<Quad>& quads) {
    for (const Quad& q : quads) {
        context->SaveGState();
        StrokePolyline(context, colour, q.data(), 4, true);
        context->RestoreGState();
    }
}

// An image target's pixels and the clip in device space.
struct Target {
    unsigned char* pixels;
    cairo_format_t format;
    int width, height, stride;
    std::vector<cairo_rectangle_int_t> clip;
};

// The outlines as the bands lay them: each one's rows, its ring where it has one and what it costs in
// each row.
struct Outlines {
    std::vector<Quad> quads;
    std::vector<std::pair<double, double>> spans;
    std::vector<quadrings::LaidRing> laid;
    std::vector<char> ringed;
    std::vector<OutlineRuns> runs;
    std::array<uint32_t, 256> covered{};

    bool Reaches(size_t i, int top, int bottom) const { return !(spans[i].second < top || spans[i].first > bottom); }
};

// The ring band over rows [top, bottom) inside the clip's one rectangle: none without rings to lay.
quadrings::Band RingBand(const Target& t, bool ringsFit, int top, int bottom) {
    const cairo_rectangle_int_t r = ringsFit ? t.clip.front() : cairo_rectangle_int_t{0, 0, 0, 0};
    return quadrings::Band(t.pixels, t.stride, t.width, std::max(top, r.y), std::min(bottom, r.y + r.height), r.x,
                           r.x + r.width);
}

// Each core begins with a band of about equal cost, and a core done early takes the lower rows of the
// band with the most left to lay. A band lays its rings and strokes the other outlines through a Cairo
// context of its own over the same pixels, clipped to its rows.
void LayInShares(cairo_t* cr, uint32_t colour, const Target& t, const Outlines& o, const std::vector<double>& costs,
                 int first, bool ringsFit) {
    const gfx::RGBA c = gfx::ColourFromWord(colour);
    const int count = int(o.quads.size());
    const std::vector<int> cuts = BandCuts(costs, first, threads::SliceCount(int(costs.size()), kRowsABand));
    threads::LayInRowShares(cuts, costs, count, kLeastTaken, [&](int top, int bottom, int from, threads::RowShare& share) {
        cairo_surface_t* s = nullptr;
        cairo_t* b = nullptr;
        bool open = false, laid = false;
        const auto dropCairo = [&]() {
            if (b) cairo_destroy(b);
            if (s) cairo_surface_destroy(s);
            s = nullptr;
            b = nullptr;
            open = false;
        };
        // The band's own Cairo context, made for the first outline that needs it.
        const auto cairoBand = [&]() {
            if (s) return open;
            s = cairo_image_surface_create_for_data(t.pixels, t.format, t.width, t.height, t.stride);
            b = cairo_create(s);
            for (const cairo_rectangle_int_t& r : t.clip) {
                const int y0 = std::max(top, r.y), y1 = std::min(bottom, r.y + r.height);
                if (y1 <= y0 || r.width <= 0) continue;
                cairo_rectangle(b, r.x, y0, r.width, y1 - y0);
                open = true;
            }
            if (open) {
                cairo_clip(b);
                CopyStrokeState(cr, b);
            }
            return open;
        };
        quadrings::Band ringBand = RingBand(t, ringsFit, top, bottom);
        for (int i = from; i < count; ++i) {
            if (share.Asked()) {
                // Fewer rows: the ring band and the Cairo context's clip are made again for them.
                bottom = share.Give(i);
                ringBand = RingBand(t, ringsFit, top, bottom);
                dropCairo();
            }
            const size_t k = size_t(i);
            if (o.Reaches(k, top, bottom)) {
                if (o.ringed[k]) {
                    ringBand.Lay(o.laid[k], o.covered.data());
                    laid = true;
                } else if (cairoBand()) {
                    // Cairo keeps nothing of an image's pixels between calls; it is told of the rings all the same.
                    if (laid) cairo_surface_mark_dirty(s);
                    laid = false;
                    StrokeQuad(b, c, o.quads[k]);
                }
            }
            share.Reached(i + 1);
        }
        dropCairo();
    });
}

}  // namespace

void StrokeClosedQuads(gfx::Context* context, uint32_t colour, const std::vector<Quad>& quads) {
    StrokeClosedQuads(context, colour, int(quads.size()), [&](int i) { return quads[size_t(i)]; });
}

void StrokeClosedQuads(gfx::Context* context, uint32_t colour, int count, const std::function<Quad(int)>& quadAt) {
    if (!context || count <= 0) return;
    cairo_t* cr = context->Cairo();
    cairo_surface_t* surface = cairo_get_target(cr);
    const bool image = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
    Target t{nullptr, CAIRO_FORMAT_INVALID, image ? cairo_image_surface_get_width(surface) : 0,
             image ? cairo_image_surface_get_height(surface) : 0, 0, {}};
    // Kept from one call to the next on each thread: a window that draws the same many outlines again
    // on every step of a drag would otherwise make and clear the same storage every time. Every entry
    // is written below before it is read.
    thread_local Outlines kept;
    Outlines& o = kept;
    o.quads.resize(size_t(count));
    if (size_t(count) < kQuadsWorthBands || t.height < 2 * kRowsABand || !DeviceClip(cr, t.width, t.height, t.clip)) {
        for (int i = 0; i < count; ++i) o.quads[size_t(i)] = quadAt(i);
        StrokeOneByOne(context, colour, o.quads);
        return;
    }
    t.pixels = cairo_image_surface_get_data(surface);
    t.format = cairo_image_surface_get_format(surface);
    t.stride = cairo_image_surface_get_stride(surface);
    // The rows each outline can touch: its corners in device space, widened by the longest miter.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double reach = cairo_get_line_width(cr) * std::max(1.0, cairo_get_miter_limit(cr)) *
                             (std::abs(m.yx) + std::abs(m.yy)) + 2;
    const bool ringsFit = RingsStrokeAsCairo(cr, t.format, t.clip);
    quadrings::Pen pen;
    pen.width = cairo_get_line_width(cr);
    pen.miterLimit = cairo_get_miter_limit(cr);
    pen.matrix = m;
    // Every outline, its rows, its ring where it has one and what it costs in each row, found once for
    // all bands in slices on all cores.
    o.spans.resize(o.quads.size());
    o.laid.resize(o.quads.size());
    o.ringed.assign(o.quads.size(), 0);
    o.runs.resize(o.quads.size());
    threads::RunInSlices(count, threads::SliceCount(count, kQuadsASlice, kPiecesACore), [&](int from, int to) {
        for (size_t i = size_t(from); i < size_t(to); ++i) {
            o.quads[i] = quadAt(int(i));
            double low = std::numeric_limits<double>::infinity(), high = -low;
            for (const PathPoint& p : o.quads[i]) {
                double x = p.x, y = p.y;
                cairo_matrix_transform_point(&m, &x, &y);
                low = std::min(low, y);
                high = std::max(high, y);
            }
            // A corner that is not a number leaves the outline to every band, as it would be drawn.
            constexpr double kAll = std::numeric_limits<double>::infinity();
            o.spans[i] = std::isfinite(low) && std::isfinite(high) ? std::pair(low - reach, high + reach)
                                                                  : std::pair(-kAll, kAll);
            quadrings::Ring ring;
            if (ringsFit) o.ringed[i] = quadrings::RingOf(o.quads[i], pen, ring);
            if (o.ringed[i]) quadrings::LayOut(ring, o.laid[i]);
            o.runs[i] = RunsOf(o.spans[i], o.ringed[i] ? &ring : nullptr, t.height);
        }
    });
    quadrings::CoveredColours(colour, o.covered);
    // The bands are cut from the rows the outlines reach, so that every band has its share of them.
    double reached = std::numeric_limits<double>::infinity(), reachedTo = -reached;
    for (const auto& [low, high] : o.spans) {
        reached = std::min(reached, low);
        reachedTo = std::max(reachedTo, high);
    }
    const int first = int(std::clamp(std::floor(reached), 0.0, double(t.height)));
    const int rows = int(std::clamp(std::ceil(reachedTo), double(first), double(t.height))) - first;
    if (rows <= 0) return;
    cairo_surface_flush(surface);
    const std::vector<double> costs = RowCosts(o.runs, first, rows, t.height);
    LayInShares(cr, colour, t, o, costs, first, ringsFit);
    cairo_surface_mark_dirty(surface);
}
