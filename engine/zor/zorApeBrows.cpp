// zorApeBrows: the brows' second look (see zorApeBrows.h).
#include "engine/zor/zorApeBrows.h"

#include "engine/zor/zorImage.h"
#include "engine/zor/zorPoints.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kSide = kApeBrowFrame;
// Added to a grid's root mean square before dividing by it, so that a flat patch stays near zero.
constexpr float kFlat = 4.0f;
// The points' places relative to the pupil are given in units of about a pupil distance of the frame.
constexpr float kPlaceUnit = 60.0f;

// The smoothed frame between pixels, its edge repeated outside.
float At(const ZORbrowframe* f, float x, float y) {
    constexpr float kLast = float(kSide - 1) - 0.001f;
    // Written so that a place that is not a number reads the corner, never outside the frame.
    x = !(x >= 0) ? 0 : x > kLast ? kLast : x;
    y = !(y >= 0) ? 0 : y > kLast ? kLast : y;
    const int32_t xi = int32_t(x), yi = int32_t(y);
    const float fx = x - float(xi), fy = y - float(yi);
    const float* r0 = f->pixels + yi * kSide + xi;
    const float* r1 = r0 + kSide;
    return (1 - fy) * ((1 - fx) * r0[0] + fx * r0[1]) + fy * ((1 - fx) * r1[0] + fx * r1[1]);
}

// The grey gradient at (x, y) in the brow's view, by differences h pixels either side: read in the
// frame mirrored for the image-right brow (side 1), its across part turned with the mirror.
struct Slope {
    float across, down;
};
Slope Gradient(const ZORbrowframe* f, int32_t side, float x, float y, float h) {
    if (side) x = 2 * f->middle - x;
    const float across = At(f, x + h, y) - At(f, x - h, y), down = At(f, x, y + h) - At(f, x, y - h);
    return {side ? -across : across, down};
}

// One grid of gradients around `centre` (view pixels), scaled by its root mean square, appended to out.
float* Grid(const ZORbrowframe* f, int32_t side, ZORpointf centre, int32_t grid, float step, float* out) {
    const float h = step > 2 ? step / 2 : 1;
    const float half = float(grid - 1) / 2;
    float* begin = out;
    float sum = 0;
    for (int32_t gy = 0; gy < grid; ++gy)
        for (int32_t gx = 0; gx < grid; ++gx) {
            const Slope g = Gradient(f, side, centre.x + (float(gx) - half) * step, centre.y + (float(gy) - half) * step, h);
            *out++ = g.across;
            *out++ = g.down;
            sum += g.across * g.across + g.down * g.down;
        }
    const float rms = std::sqrt(std::fmax(1e-6f, sum / float(out - begin)));
    for (float* v = begin; v < out; ++v) *v /= rms + kFlat;
    return out;
}

// The histogram of gradient directions around `centre` (view pixels), appended to out: kApeBrowCells
// x kApeBrowCells cells, each gradient of the patch shared between its two nearest directions and its
// four nearest cells by its length and a Gaussian of its distance from the centre. Divided by its
// length, clipped at 0.2 (so that one strong edge does not take it all) and divided by its length
// again, each time with kFlatNorm added to the length (which keeps only a patch with no gradient at
// all at zero, and leaves the second pass below unit length, shorter for one edge than for texture),
// then scaled to weigh about as much as a grid under the map's common ridge. The map was trained on
// exactly this.
float* Directions(const ZORbrowframe* f, int32_t side, ZORpointf centre, float* out) {
    constexpr int32_t cells = kApeBrowCells, bins = kApeBrowDirections, size = cells * cells * bins;
    constexpr float half = kApeBrowCell * float(cells) / 2;
    constexpr int32_t span = int32_t(2 * half);
    constexpr float kClip = 0.2f, kWeight = 8.0f, kTwoPi = 6.28318531f;
    float* h = out;
    for (int32_t k = 0; k < size; ++k) h[k] = 0;
    for (int32_t py = 0; py < span; ++py)
        for (int32_t px = 0; px < span; ++px) {
            const float ox = float(px) + 0.5f - half, oy = float(py) + 0.5f - half;
            const auto [across, down] = Gradient(f, side, centre.x + ox, centre.y + oy, 1);
            const float length = std::sqrt(across * across + down * down) * std::exp(-(ox * ox + oy * oy) / (2 * half * half));
            if (!(length > 0)) continue;
            float a = std::atan2(down, across) / kTwoPi * float(bins);
            if (a < 0) a += float(bins);
            const int32_t b0 = int32_t(a) % bins, b1 = (b0 + 1) % bins;
            const float fb = a - std::floor(a);
            const float cx = (ox + half) / kApeBrowCell - 0.5f, cy = (oy + half) / kApeBrowCell - 0.5f;
            const int32_t x0 = int32_t(std::floor(cx)), y0 = int32_t(std::floor(cy));
            const float fx = cx - float(x0), fy = cy - float(y0);
            for (int32_t dy = 0; dy < 2; ++dy)
                for (int32_t dx = 0; dx < 2; ++dx) {
                    const int32_t gx = x0 + dx, gy = y0 + dy;
                    if (gx < 0 || gy < 0 || gx >= cells || gy >= cells) continue;
                    const float w = length * (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                    float* cell = h + (gy * cells + gx) * bins;
                    cell[b0] += w * (1 - fb);
                    cell[b1] += w * fb;
                }
        }
    constexpr float kFlatNorm = 1e-3f * float(span * span);
    for (int32_t pass = 0; pass < 2; ++pass) {
        float sum = 0;
        for (int32_t k = 0; k < size; ++k) sum += h[k] * h[k];
        const float norm = std::sqrt(sum) + kFlatNorm;
        for (int32_t k = 0; k < size; ++k) h[k] = pass ? h[k] / norm * kWeight : std::fmin(h[k] / norm, kClip);
    }
    return out + size;
}

ZORpointf Mirror(const ZORbrowframe* f, ZORpointf p, int32_t side) { return side ? ZORpointf{2 * f->middle - p.x, p.y} : p; }

// A brow's two edges, each a run of its points from end to end (the ends are points 0 and 5).
constexpr int32_t kUpperEdge[] = {0, 1, 2, 3, 4, 5};
constexpr int32_t kLowerEdge[] = {5, 6, 7, 0};

// The length of `edge` through `brow` up to each of its points; false when the edge has no length.
template <size_t N>
bool EdgeLengths(const ZORpointf* brow, const int32_t (&edge)[N], float (&lengths)[N]) {
    lengths[0] = 0;
    for (size_t i = 1; i < N; ++i)
        lengths[i] = lengths[i - 1] + std::hypot(brow[edge[i]].x - brow[edge[i - 1]].x, brow[edge[i]].y - brow[edge[i - 1]].y);
    return std::isfinite(lengths[N - 1]) && lengths[N - 1] > 0;
}

template <size_t N>
void EdgePlaces(const ZORpointf* brow, const int32_t (&edge)[N], float* places) {
    float lengths[N];
    const bool some = EdgeLengths(brow, edge, lengths);
    for (size_t i = 1; i + 1 < N; ++i) places[edge[i]] = some ? lengths[i] / lengths[N - 1] : float(i) / float(N - 1);
}

// The inner points of `edge` moved `share` of the way to `places` along the edge as it runs now.
template <size_t N>
void SpaceEdge(const int32_t (&edge)[N], const float* places, float share, const bool* stays, ZORpointf* brow) {
    float lengths[N];
    if (!EdgeLengths(brow, edge, lengths)) return;
    ZORpointf run[N];
    for (size_t i = 0; i < N; ++i) run[i] = brow[edge[i]];
    for (size_t i = 1; i + 1 < N; ++i) {
        if (stays[edge[i]]) continue;
        const float at = places[edge[i]] * lengths[N - 1];
        size_t k = 0;
        while (k + 2 < N && lengths[k + 1] < at) ++k;
        const float step = lengths[k + 1] - lengths[k];
        const float u = step > 0 ? (at - lengths[k]) / step : 0.0f;
        const ZORpointf to{run[k].x + u * (run[k + 1].x - run[k].x), run[k].y + u * (run[k + 1].y - run[k].y)};
        brow[edge[i]] = ZORpointf{run[i].x + share * (to.x - run[i].x), run[i].y + share * (to.y - run[i].y)};
    }
}

// One brow's edge points moved `share` of the way to the mean shape's spacing (zorApeBrowSpace).
void SpaceBrow(const ZORbrowframe* frame, int32_t side, float share, const int32_t* keep, ZORpointf* points) {
    ZORpointf* brow = points + kApeBrowFirst + side * kApeBrowPoints;
    bool stays[kApeBrowPoints];
    for (int32_t i = 0; i < kApeBrowPoints; ++i) {
        if (!std::isfinite(brow[i].x) || !std::isfinite(brow[i].y)) return;
        stays[i] = keep && keep[kApeBrowFirst + side * kApeBrowPoints + i];
    }
    SpaceEdge(kUpperEdge, frame->places[side], share, stays, brow);
    SpaceEdge(kLowerEdge, frame->places[side], share, stays, brow);
}

}  // namespace

bool zorApeBrowFrame(const ZORarr* input, const ZORpointf* points, const ZORpointf* mean, ZORbrowframe* frame) {
    zorGetAffMat(points, mean, nullptr, nullptr, frame->similarity, 0, kApePoints - 1);
    const float* sim = frame->similarity;
    if (!std::isfinite(sim[0] + sim[1] + sim[2] + sim[3]) || !(sim[0] * sim[0] + sim[1] * sim[1] > 0)) return false;
    zorAffinePointsForword(kApePoints, points, frame->points, frame->similarity);
    std::vector<uint8_t> drawn(size_t(kSide) * kSide);
    ZORarr target;
    zorSetArr(&target, ZOR_C1B8, kSide, kSide, drawn.data());
    zorImageSRT(input, &target, frame->similarity, 1);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            float sum = 0;
            int32_t n = 0;
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    const int32_t xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= kSide || yy >= kSide) continue;
                    sum += float(drawn[size_t(yy) * size_t(target.stride) + size_t(xx)]), ++n;
                }
            frame->pixels[y * kSide + x] = sum / float(n);
        }
    float middle = 0;
    for (int32_t i = 0; i < kApePoints; ++i) middle += mean[i].x;
    frame->middle = middle / float(kApePoints);
    for (int32_t side = 0; side < 2; ++side) {
        const ZORpointf* brow = mean + kApeBrowFirst + side * kApeBrowPoints;
        EdgePlaces(brow, kUpperEdge, frame->places[side]);
        EdgePlaces(brow, kLowerEdge, frame->places[side]);
    }
    return true;
}

void zorApeBrowView(const ZORbrowframe* frame, const ZORpointf* points, int32_t side, ZORpointf* view) {
    for (int32_t i = 0; i < kApeBrowPoints; ++i) view[i] = Mirror(frame, points[kApeBrowFirst + side * kApeBrowPoints + i], side);
}

void zorApeBrowUnview(const ZORbrowframe* frame, const ZORpointf* view, int32_t side, ZORpointf* points) {
    for (int32_t i = 0; i < kApeBrowPoints; ++i) points[kApeBrowFirst + side * kApeBrowPoints + i] = Mirror(frame, view[i], side);
}

void zorApeBrowFeatures(const ZORbrowframe* frame, int32_t side, const ZORpointf* view, float* out) {
    for (int32_t i = 0; i < kApeBrowPoints; ++i) {
        out = Grid(frame, side, view[i], kApeBrowFine, kApeBrowFineStep, out);
        out = Grid(frame, side, view[i], kApeBrowWide, kApeBrowWideStep, out);
        out = Directions(frame, side, view[i], out);
    }
    const ZORpointf pupil = Mirror(frame, frame->points[side ? 40 : 29], side);
    for (int32_t i = 0; i < kApeBrowPoints; ++i) {
        *out++ = (view[i].x - pupil.x) / kPlaceUnit;
        *out++ = (view[i].y - pupil.y) / kPlaceUnit;
    }
    *out = 1.0f;
}

void zorApeBrowRound(const ZORbrowframe* frame, const float* w, const int32_t* keep, ZORpointf* points) {
    std::vector<float> features(kApeBrowFeatures);
    for (int32_t side = 0; side < 2; ++side) {
        ZORpointf view[kApeBrowPoints];
        zorApeBrowView(frame, points, side, view);
        zorApeBrowFeatures(frame, side, view, features.data());
        float move[kApeBrowOutputs] = {};
        for (int32_t k = 0; k < kApeBrowFeatures; ++k) {
            const float v = features[size_t(k)];
            const float* row = w + size_t(k) * kApeBrowOutputs;
            for (int32_t c = 0; c < kApeBrowOutputs; ++c) move[c] += v * row[c];
        }
        // A brow one of whose points is not a number (a search gone astray) stays as it is.
        bool sound = true;
        for (const float m : move) sound = sound && std::isfinite(m);
        if (!sound) continue;
        ZORpointf moved[kApePoints];
        for (int32_t i = 0; i < kApeBrowPoints; ++i) view[i] = ZORpointf{view[i].x + move[2 * i], view[i].y + move[2 * i + 1]};
        zorApeBrowUnview(frame, view, side, moved);
        for (int32_t i = 0; i < kApeBrowPoints; ++i) {
            const int32_t j = kApeBrowFirst + side * kApeBrowPoints + i;
            if (!(keep && keep[j])) points[j] = moved[j];
        }
        SpaceBrow(frame, side, kApeBrowSpacing, keep, points);
    }
}

void zorApeBrowRefine(const ZORbrowframe* frame, const float* weights, const int32_t* keep, ZORpointf* points) {
    for (int32_t round = 0; round < kApeBrowRounds; ++round)
        zorApeBrowRound(frame, weights + size_t(round) * kApeBrowFeatures * kApeBrowOutputs, keep, points);
}

void zorApeBrowSpace(const ZORbrowframe* frame, float share, const int32_t* keep, ZORpointf* points) {
    for (int32_t side = 0; side < 2; ++side) SpaceBrow(frame, side, share, keep, points);
}
