// The doubt of a face fit.
#include "editor/face/FaceDoubt.h"

#include <algorithm>
#include <cmath>

namespace Face {

namespace {
constexpr int kPoints = 112;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

FitPlace PlaceOfFit(const float* fitted, const float* mean) {
    FitPlace place;
    if (!fitted || !mean) return place;
    double mx = 0, my = 0, fx = 0, fy = 0;
    for (int i = 0; i < kPoints; ++i) mx += mean[i], my += mean[kPoints + i], fx += fitted[i], fy += fitted[kPoints + i];
    mx /= kPoints, my /= kPoints, fx /= kPoints, fy /= kPoints;
    // Least squares: fitted - its middle = (a -b; b a) (mean - its middle).
    double p = 0, q = 0, r = 0;
    for (int i = 0; i < kPoints; ++i) {
        const double u = mean[i] - mx, v = mean[kPoints + i] - my;
        const double x = fitted[i] - fx, y = fitted[kPoints + i] - fy;
        p += u * x + v * y;
        q += u * y - v * x;
        r += u * u + v * v;
    }
    if (r <= 0) return place;
    const double a = p / r, b = q / r;
    place.scale = std::hypot(a, b);
    place.degrees = std::atan2(b, a) * 180.0 / kPi;
    place.offset = std::hypot(fx - mx, fy - my) / 256.0;
    return place;
}

float DoubtfulFitError(int32_t side) {
    const float k = std::clamp(float(side - kBlurredSide) / float(kSharpSide - kBlurredSide), 0.0f, 1.0f);
    return kDoubtfulFitErrorSmall + (kDoubtfulFitError - kDoubtfulFitErrorSmall) * k;
}

bool FitInDoubt(float error, int32_t side, const FitPlace& place) {
    if (error > DoubtfulFitError(side)) return true;
    if (place.offset > kDoubtfulOffset) return true;
    if (place.scale > kDoubtfulScale || place.scale * kDoubtfulScale < 1) return true;
    return std::fabs(place.degrees) > kDoubtfulDegrees;
}

}  // namespace Face
