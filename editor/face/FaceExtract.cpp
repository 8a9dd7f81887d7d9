// The face extractor's template, crop, preview place and cache update.
#include "editor/face/FaceExtract.h"
#include "editor/ui/UITrunc.h"

#include "editor/foundation/CommonSizes.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Face {

namespace {

// Truncation toward zero, kept within the range of the result.
int32_t Trunc(double v) { return UI::Trunc32(v); }

Local::RECTWH Rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    Local::RECTWH r;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}

}  // namespace

// Starts from a W x W square and fits it into the frame: for 640 x 480 it shrinks to 480 x 480 and
// lands at x = 80, y = 0. Taking the smaller side keeps the result square.
Local::RECTWH ExtractTemplate(int32_t W, int32_t H) {
    int32_t w = W, h = W;
    Common::CalcBestWH(w, h, W, H);
    const int32_t s = std::min(w, h);
    return Rect(Trunc((double(W) - s) / 2.0), Trunc((double(H) - s) / 2.0), s, s);
}

// The 10 pixels taken off each drawable side leave a margin of about 5 around the frame: 1920 x
// 1080 on an 810 x 460 canvas becomes 800 x 450 at (5, 5).
Local::RECTWH ExtractHandZone(int32_t W, int32_t H, int32_t drawW, int32_t drawH) {
    int32_t w = W, h = H;
    Common::CalcBestWH(w, h, drawW - 10, drawH - 10);
    return Rect(Trunc((double(drawW) - w) / 2.0), Trunc((double(drawH) - h) / 2.0), w, h);
}

ExtractCrop ExtractCropFor(const FACEBASE& e, const Local::RECTWH& tmpl, int32_t W, int32_t H) {
    // FaceZone is measured from the key frame's crop corner, so adding that corner gives source
    // pixels.
    const int32_t X = e.FaceZone.x + e.FrameZone.x;
    const int32_t Y = e.FaceZone.y + e.FrameZone.y;
    const int32_t tw = std::max(tmpl.w, 1);
    const double k = double(float(double(e.FaceZone.w) / double(tw)));
    ExtractCrop c;
    // With the face 200 wide at X = 300 and the template 400 wide at x = 120, k is 0.5 and left is
    // 300 - 60 = 240; for W = 640, right is 240 + 320 = 560.
    c.left = Trunc(double(X) - double(tmpl.x) * k);
    c.top = Trunc(double(Y) - double(tmpl.y) * k);
    c.right = Trunc(double(c.left) + double(W) * k);
    c.bottom = Trunc(double(c.top) + double(H) * k);
    return c;
}

ExtractCrop ExtractCropByEyes(const FACEBASE& e, const Shape& mean, const Local::RECTWH& tmpl, int32_t W, int32_t H) {
    if (!e.Located || e.FaceZone.w < 1 || e.FaceZone.h < 1 || tmpl.w < 1) return ExtractCropFor(e, tmpl, W, H);
    // The pupils in source pixels, and the guide's in movie pixels.
    const double fx = double(e.FaceZone.w) / 256.0, fy = double(e.FaceZone.h) / 256.0;
    const double X = double(e.FaceZone.x) + e.FrameZone.x, Y = double(e.FaceZone.y) + e.FrameZone.y;
    const double g = double(tmpl.w) / 256.0;
    double sx[2], sy[2], tx[2], ty[2];
    for (int i = 0; i < 2; ++i) {
        const size_t p = size_t(kPupilPoints[i]);
        // Fitted points are in units of 1/256 of the face box, so x and y scale by its width and
        // height separately; the guide uses the template's width for both.
        sx[i] = X + double(e.DotXY[p]) * fx;
        sy[i] = Y + double(e.DotXY[p + kPoints]) * fy;
        tx[i] = double(tmpl.x) + double(mean[p]) * g;
        ty[i] = double(tmpl.y) + double(mean[p + kPoints]) * g;
    }
    const double source = std::hypot(sx[1] - sx[0], sy[1] - sy[0]);
    const double guide = std::hypot(tx[1] - tx[0], ty[1] - ty[0]);
    // The negated comparisons also send a NaN distance to the box's crop, and k never divides by a
    // near-zero guide distance.
    if (!(source > 1e-3) || !(guide > 1e-3)) return ExtractCropFor(e, tmpl, W, H);
    const double k = source / guide;  // source pixels per movie pixel
    ExtractCrop c;
    // Source eyes at x = 400 and 500 against guide eyes 200 apart about x = 320 give k = 0.5 and
    // left = 450 - 160 = 290.
    c.left = Trunc((sx[0] + sx[1]) / 2.0 - (tx[0] + tx[1]) / 2.0 * k);
    c.top = Trunc((sy[0] + sy[1]) / 2.0 - (ty[0] + ty[1]) / 2.0 * k);
    c.right = Trunc(double(c.left) + double(W) * k);
    c.bottom = Trunc(double(c.top) + double(H) * k);
    return c;
}

Local::RECTWH ExtractPreviewPlace(const ExtractCrop& c, int32_t scaleW, int32_t scaleH, int32_t originX,
                                  int32_t originY) {
    int32_t vw = c.Width(), vh = c.Height();
    Common::CalcBestWH(vw, vh, scaleW, scaleH);
    return Rect(originX + Trunc((double(scaleW) - vw) / 2.0), originY + Trunc((double(scaleH) - vh) / 2.0), vw, vh);
}

// Edges are cut one by one, so the proportions may change, and a crop wholly beyond the picture
// comes out with no positive width or height, which UsableZone rejects.
Local::RECTWH ExtractZoneOf(ExtractCrop c, const Local::POINTAPI& sourceSize, bool allowOutside) {
    if (!allowOutside) {
        if (c.left < 0) c.left = 0;
        if (c.top < 0) c.top = 0;
        if (c.right > sourceSize.x) c.right = sourceSize.x;
        if (c.bottom > sourceSize.y) c.bottom = sourceSize.y;
    }
    return Rect(c.left, c.top, c.Width(), c.Height());
}

void ExtractUpdateEntry(FACEBASE& e, const Local::RECTWH& z) {
    // Must run before FrameZone is replaced, since it needs the old corner: a face at 50 in a crop
    // at 100 moves to 30 in a crop at 120, still 150 in the source. The fitted points are relative
    // to the box and stay valid.
    e.FaceZone.x = e.FaceZone.x + e.FrameZone.x - z.x;
    e.FaceZone.y = e.FaceZone.y + e.FrameZone.y - z.y;
    e.FrameZone = z;
    e.FrameLeft = float(z.x);
    e.FrameTop = float(z.y);
}

int32_t ExtractInitialSource(const std::vector<int32_t>& fdNo, const std::vector<FACEBASE>& cache) {
    if (fdNo.size() < 2) return 0;
    // Slot 0 stands for no source, and a source whose entry number is below 1 or outside the cache
    // is passed over.
    for (size_t k = 1; k < fdNo.size(); ++k) {
        const int32_t n = fdNo[k];
        if (n >= 1 && size_t(n) < cache.size() && !cache[size_t(n)].Detected) return int32_t(k);
    }
    return 1;
}

}  // namespace Face
