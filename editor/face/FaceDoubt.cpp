// The doubt of a face fit.
#include "editor/face/FaceDoubt.h"

#include <algorithm>
#include <cmath>

namespace Face {

namespace {
constexpr int kPoints = 112;
constexpr double kSide = 256.0;  // face space: the box is 256 units a side
constexpr double kPi = 3.14159265358979323846;

bool SizeIsOff(const FitPlace& place) { return place.scale > kDoubtfulScale || place.scale * kDoubtfulScale < 1; }
}  // namespace

FitPlace PlaceOfFit(const float* fitted, const float* mean) {
    FitPlace place;
    if (!fitted || !mean) return place;
    double mx = 0, my = 0, fx = 0, fy = 0;
    for (int i = 0; i < kPoints; ++i) mx += mean[i], my += mean[kPoints + i], fx += fitted[i], fy += fitted[kPoints + i];
    mx /= kPoints, my /= kPoints, fx /= kPoints, fy /= kPoints;
    place.meanX = mx, place.meanY = my, place.fittedX = fx, place.fittedY = fy;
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
    place.offset = std::hypot(fx - mx, fy - my) / kSide;
    return place;
}

float DoubtfulFitError(int32_t side) {
    const float k = std::clamp(float(side - kBlurredSide) / float(kSharpSide - kBlurredSide), 0.0f, 1.0f);
    return kDoubtfulFitErrorSmall + (kDoubtfulFitError - kDoubtfulFitErrorSmall) * k;
}

bool FitInDoubt(float error, float score, int32_t side, const FitPlace& place) {
    if (error > DoubtfulFitError(side) && score >= 0 && score < kDoubtfulFitScore) return true;
    if (place.offset > kDoubtfulOffset || SizeIsOff(place)) return true;
    return std::fabs(place.degrees) > kDoubtfulDegrees;
}

bool OnlyTheSizeIsOff(const FitPlace& place) {
    return SizeIsOff(place) && place.offset <= kDoubtfulOffset && std::fabs(place.degrees) <= kDoubtfulDegrees;
}

bool BoxOfFit(const FitBox& box, double turn, const FitPlace& place, FitBox& out) {
    const double s = place.scale;
    // The new box's middle in the old box's upright face space: the mean's middle, scaled by s and
    // turned with the box about that middle, lands on the fitted middle.
    const double a = turn * kPi / 180.0, c = std::cos(a), n = std::sin(a);
    const double du = place.meanX - kSide / 2, dv = place.meanY - kSide / 2;
    const double cx = place.fittedX - s * (c * du - n * dv), cy = place.fittedY - s * (n * du + c * dv);
    const double kx = box.w / kSide, ky = box.h / kSide;
    const double w = box.w * s, h = box.h * s;
    if (!(w >= kLeastFitBox && h >= kLeastFitBox)) return false;
    out.w = int32_t(std::lround(w));
    out.h = int32_t(std::lround(h));
    out.x = int32_t(std::lround(box.x + cx * kx - out.w / 2.0));
    out.y = int32_t(std::lround(box.y + cy * ky - out.h / 2.0));
    return true;
}

}  // namespace Face
