// Gaussian blur by recursive (IIR) filtering, after Young and van Vliet: a third-order filter run
// forward and backward along each row, then each column, costing the same per pixel for any radius.
// A radius is the distance at which the Gaussian's weight has fallen to 1/255 of its peak, so
// sigma = radius / sqrt(2 ln 255) (radius 32 gives sigma 9.6); sigmas under 0.5, where the
// recursion no longer holds, count as 0.5. The horizontal and vertical radius are separate; a
// radius of 0 or below leaves that direction alone. Places beyond the picture take the edge's colour.
// The rows are shared out over threads in bands and the columns in strips, each run whole, so the
// pixels are the same however the picture is cut.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>

namespace filters {

namespace {

struct Coefficients {
    double b, a1, a2, a3;  // y[n] = b x[n] + a1 y[n-1] + a2 y[n-2] + a3 y[n-3]
};

Coefficients ForRadius(int radius) {
    double sigma = std::max(0.5, radius / std::sqrt(2 * std::log(255.0)));
    const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
    const double q2 = q * q, q3 = q2 * q;
    const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    const double b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
    const double b2 = -(1.4281 * q2 + 1.26661 * q3);
    const double b3 = 0.422205 * q3;
    return {1 - (b1 + b2 + b3) / b0, b1 / b0, b2 / b0, b3 / b0};
}

// Forward then backward over n values spaced `step` apart, `lanes` neighbouring values at a time
// (the three components of a pixel, or a whole row of them); the values before the start and past
// the end count as copies of the edge ones, where the filter has settled.
void Recurse(double* v, int n, size_t step, size_t lanes, const Coefficients& k) {
    for (size_t lane = 0; lane < lanes; ++lane) {
        double* x = v + lane;
        double y1 = x[0], y2 = y1, y3 = y1;
        for (int i = 0; i < n; ++i) {
            const double y = k.b * x[i * step] + k.a1 * y1 + k.a2 * y2 + k.a3 * y3;
            x[i * step] = y;
            y3 = y2, y2 = y1, y1 = y;
        }
        y1 = y2 = y3 = x[size_t(n - 1) * step];
        for (int i = n - 1; i >= 0; --i) {
            const double y = k.b * x[i * step] + k.a1 * y1 + k.a2 * y2 + k.a3 * y3;
            x[i * step] = y;
            y3 = y2, y2 = y1, y1 = y;
        }
    }
}

// The same down the values [from, to) of every row (a strip of columns), a row at a time, so memory
// is read in order.
void RecurseColumns(double* v, int w, int h, size_t from, size_t to, const Coefficients& k) {
    const size_t stride = size_t(w) * 3, n = to - from;
    std::vector<double> y1(v + from, v + to), y2 = y1, y3 = y1;
    auto pass = [&](int y) {
        double* row = v + size_t(y) * stride + from;
        for (size_t i = 0; i < n; ++i) {
            const double out = k.b * row[i] + k.a1 * y1[i] + k.a2 * y2[i] + k.a3 * y3[i];
            row[i] = out;
            y3[i] = y2[i], y2[i] = y1[i], y1[i] = out;
        }
    };
    for (int y = 0; y < h; ++y) pass(y);
    const double* bottom = v + size_t(h - 1) * stride + from;
    y1.assign(bottom, bottom + n), y2 = y1, y3 = y1;
    for (int y = h - 1; y >= 0; --y) pass(y);
}

}  // namespace

void GaussBlurIIR::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || (mRadiusX <= 0 && mRadiusY <= 0)) return;
    const int w = plane.Width(), h = plane.Height();
    std::vector<double> v(plane.Count() * 3);
    uint32_t* px = plane.Bits();
    const Coefficients across = ForRadius(mRadiusX);
    // The values of a band of rows, blurred along each row.
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (size_t i = size_t(begin) * w, n = size_t(end) * w; i < n; ++i) {
            v[i * 3] = Red(px[i]);
            v[i * 3 + 1] = Green(px[i]);
            v[i * 3 + 2] = Blue(px[i]);
        }
        if (mRadiusX > 0)
            for (int y = begin; y < end; ++y) Recurse(v.data() + size_t(y) * w * 3, w, 3, 3, across);
    });
    if (mRadiusY > 0) {
        const Coefficients down = ForRadius(mRadiusY);
        threads::RunInSlices(w, slices, [&](int first, int last) {
            RecurseColumns(v.data(), w, h, size_t(first) * 3, size_t(last) * 3, down);
        });
    }
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (size_t i = size_t(begin) * w, n = size_t(end) * w; i < n; ++i)
            px[i] = WithColour(px[i], ToComponent(v[i * 3]), ToComponent(v[i * 3 + 1]), ToComponent(v[i * 3 + 2]));
    });
}

}  // namespace filters
