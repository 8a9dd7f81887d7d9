// Loading a 24-megapixel phone photo with an embedded Display P3 profile (decoded, then converted to
// sRGB with Little CMS), timed against decoding the same JPEG without its profile.
#include "BenchTiming.h"
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <lcms2.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 15;

using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

std::vector<uint8_t> DisplayP3Profile() {
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number params[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(p, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(p, bytes.data(), &size);
    cmsCloseProfile(p);
    return bytes;
}

// The JPEG with the profile as one APP2 chunk right after SOI.
std::vector<uint8_t> WithProfile(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& profile) {
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    const size_t length = 2 + 12 + 2 + profile.size();
    out.insert(out.end(), {0xFF, 0xE2, uint8_t(length >> 8), uint8_t(length)});
    const char tag[] = "ICC_PROFILE";
    out.insert(out.end(), tag, tag + sizeof tag);
    out.insert(out.end(), {1, 1});
    out.insert(out.end(), profile.begin(), profile.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// One decode of the JPEG in milliseconds, or -1 when it fails.
double DecodeMilliseconds(const std::vector<uint8_t>& jpeg) {
    imageio::Decoded d;
    const Clock::time_point start = Clock::now();
    if (!imageio::DecodePicture(jpeg, d)) {
        std::fprintf(stderr, "decoding failed\n");
        return -1;
    }
    return MillisecondsSince(start);
}

}  // namespace

int main() {
    fixtures::Pixels photo = fixtures::Gradient(kWidth, kHeight);
    const std::vector<uint8_t> plain = fixtures::MakeSampleJpeg(photo);
    const std::vector<uint8_t> profiled = WithProfile(plain, DisplayP3Profile());
    // The two files are decoded in turn, so that a burst of load from elsewhere falls on both alike.
    std::vector<double> bareRuns, managedRuns;
    for (int i = 0; i < kRuns; ++i) {
        const double bare = DecodeMilliseconds(plain), managed = DecodeMilliseconds(profiled);
        if (bare <= 0 || managed <= 0) return 1;
        bareRuns.push_back(bare);
        managedRuns.push_back(managed);
    }
    const double bare = Median(bareRuns), managed = Median(managedRuns);
    std::printf("%dx%d JPEG, medians of %d decodes of each in turn: without profile %.1f ms, with Display P3 profile "
                "%.1f ms, ratio %.2f\n",
                kWidth, kHeight, kRuns, bare, managed, managed / bare);
    return 0;
}
