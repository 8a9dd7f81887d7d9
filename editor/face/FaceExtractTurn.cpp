// A leaning face's lean and its crop turned upright.
#include "editor/face/FaceExtractTurn.h"

#include "editor/dialogs/clsCropView.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/ui/UITrunc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Face {

namespace {

struct Point {
    double x = 0, y = 0;
};

// (dx, dy)'s direction in degrees, clockwise on the screen from the x axis.
double Direction(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / std::numbers::pi; }

double Within180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// `p` turned about `about` by `degrees`, clockwise on the screen.
Point Turned(Point p, Point about, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + c * dx - s * dy, about.y + s * dx + c * dy};
}

// The source picture's size before its key frame's turn.
Local::POINTAPI UnturnedSize(const FACEBASE& e) {
    const bool quarter = e.Rotate == 90 || e.Rotate == -90;
    return quarter ? Local::POINTAPI{e.SourceSize.y, e.SourceSize.x} : e.SourceSize;
}

// The fitted pupils of the entry in pixels of its key frame's turned picture, and the guide's in the
// template's movie pixels.
struct Eyes {
    Point source[2], guide[2];
};

Eyes EyesOf(const FACEBASE& e, const Shape& mean, const Local::RECTWH& tmpl) {
    Eyes eyes;
    const double fx = double(e.FaceZone.w) / 256.0, fy = double(e.FaceZone.h) / 256.0;
    const double X = double(e.FrameLeft) + e.FaceZone.x, Y = double(e.FrameTop) + e.FaceZone.y;
    const double g = double(tmpl.w) / 256.0;
    for (int i = 0; i < 2; ++i) {
        const size_t p = size_t(kPupilPoints[i]);
        eyes.source[i] = {X + double(e.DotXY[p]) * fx, Y + double(e.DotXY[p + kPoints]) * fy};
        eyes.guide[i] = {double(tmpl.x) + double(mean[p]) * g, double(tmpl.y) + double(mean[p + kPoints]) * g};
    }
    return eyes;
}

double Distance(const Point (&p)[2]) { return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y); }

}  // namespace

int32_t FaceLean(const FACEBASE& e, const Shape& mean) {
    if (e.FaceZone.w < 1 || e.FaceZone.h < 1) return 0;
    // Points fitted on a guessed box tell nothing of a lean: such a face leans only as its box was turned.
    if (e.Located && !e.Guessed) {
        Local::RECTWH guide;
        guide.w = guide.h = 256;
        const Eyes eyes = EyesOf(e, mean, guide);
        if (Distance(eyes.source) > 1e-3 && Distance(eyes.guide) > 1e-3) {
            const Point (&s)[2] = eyes.source;
            const Point (&g)[2] = eyes.guide;
            const double lean = Within180(Direction(s[1].x - s[0].x, s[1].y - s[0].y) - Direction(g[1].x - g[0].x, g[1].y - g[0].y));
            if (e.FaceTurn == 0 && std::fabs(lean) < kLeastLean) return 0;
            return std::clamp(int32_t(std::lround(lean)), -kMaxTurn, kMaxTurn);
        }
    }
    return std::clamp(e.FaceTurn, -kMaxTurn, kMaxTurn);
}

TurnedCrop ExtractCropTurned(const FACEBASE& e, const Shape& mean, const Local::RECTWH& tmpl, int32_t W, int32_t H) {
    const int32_t lean = FaceLean(e, mean);
    if (lean == 0 || tmpl.w < 1) return {ExtractCropByEyes(e, mean, tmpl, W, H), e.Rotate};
    // The crop's top-left corner from a pivot on the face, as it lies with the face upright about the
    // pivot: the eyes' midpoint (the scale from their distance), else the box's centre (from its width).
    Point pivot, corner;
    double k = 0;
    const Eyes eyes = EyesOf(e, mean, tmpl);
    if (e.Located && Distance(eyes.source) > 1e-3 && Distance(eyes.guide) > 1e-3) {
        k = Distance(eyes.source) / Distance(eyes.guide);
        pivot = {(eyes.source[0].x + eyes.source[1].x) / 2, (eyes.source[0].y + eyes.source[1].y) / 2};
        corner = {-(eyes.guide[0].x + eyes.guide[1].x) / 2 * k, -(eyes.guide[0].y + eyes.guide[1].y) / 2 * k};
    } else {
        k = double(float(double(e.FaceZone.w) / double(tmpl.w)));
        pivot = {double(e.FrameLeft) + e.FaceZone.x + e.FaceZone.w / 2.0, double(e.FrameTop) + e.FaceZone.y + e.FaceZone.h / 2.0};
        corner = {-e.FaceZone.w / 2.0 - tmpl.x * k, -e.FaceZone.h / 2.0 - tmpl.y * k};
    }
    const double cw = double(W) * k, ch = double(H) * k;
    // In the key frame's picture the crop leans with the face about the pivot.
    const Point centre = Turned({pivot.x + corner.x + cw / 2, pivot.y + corner.y + ch / 2}, pivot, lean);
    Local::CROP_PARAM crop;
    crop.Rotate = int16_t(e.Rotate);
    crop.Flip = int16_t(e.Flip & 3);
    crop.Zone = {float(centre.x - cw / 2), float(centre.y - ch / 2), float(centre.x + cw / 2), float(centre.y + ch / 2)};
    clsCropView view(crop);
    view.SourceSize = UnturnedSize(e);
    view.ShowSize = clsCropView::ShownSizeOf(view.SourceSize, e.Rotate);
    // The crop dialog turns its zone on the picture as it lies before the mirror: the zone goes there for
    // the turn and comes back after it. A mirror turns the lean the other way there.
    const bool horizontal = (crop.Flip & 1) != 0, vertical = (crop.Flip & 2) != 0;
    const auto mirror = [&] {
        if (horizontal) view.Flip(0, horizontal, vertical);
        if (vertical) view.Flip(1, horizontal, vertical);
    };
    mirror();
    const int32_t rotate = int32_t(Within180(double(e.Rotate) - (horizontal != vertical ? -lean : lean)));
    view.Turn(rotate);
    mirror();
    TurnedCrop turned;
    turned.Rotate = rotate;
    ExtractCrop& c = turned.Crop;
    c.left = UI::Trunc32(double(crop.Zone.x1));
    c.top = UI::Trunc32(double(crop.Zone.y1));
    c.right = UI::Trunc32(double(c.left) + cw);
    c.bottom = UI::Trunc32(double(c.top) + ch);
    return turned;
}

void ExtractUpdateTurnedEntry(FACEBASE& e, const Local::RECTWH& z, int32_t rotate) {
    FACEBASE next;
    next.FileName = e.FileName;
    const Local::POINTAPI source = UnturnedSize(e);
    const bool quarter = rotate == 90 || rotate == -90;
    next.SourceSize = quarter ? Local::POINTAPI{source.y, source.x} : source;
    next.FrameZone = z;
    next.FrameLeft = float(z.x);
    next.FrameTop = float(z.y);
    next.Rotate = rotate;
    next.Flip = e.Flip;
    next.Filter = e.Filter;
    e = next;
}

}  // namespace Face
