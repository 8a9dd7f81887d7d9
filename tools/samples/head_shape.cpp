// The feature points of a sample head, worked out from its shape numbers.
#include "tools/samples/head_shape.h"

#include "tools/samples/dot_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace samples {

namespace {

// Five points over the head: the hair's edge at both sides, its upper corners and its top; for a
// cat or a cheetah the ears' outer bases and tips, for a dog its ears.
std::vector<QPointF> CrownOf(const HeadShape& h) {
    const double cx = h.centre.x(), cy = h.centre.y(), hw = h.halfWidth, hh = h.halfHeight;
    if (h.species == Species::Cat || h.species == Species::Cheetah) {
        const double tall = h.species == Species::Cat ? 0.75 : 0.35;
        return {{cx - 0.92 * hw, cy - 0.45 * hh}, {cx - 0.75 * hw, cy - (0.95 + tall) * hh}, {cx, cy - 1.05 * hh},
                {cx + 0.75 * hw, cy - (0.95 + tall) * hh}, {cx + 0.92 * hw, cy - 0.45 * hh}};
    }
    if (h.species == Species::Dog) {
        return {{cx - 1.2 * hw, cy + 0.05 * hh}, {cx - 0.95 * hw, cy - 0.6 * hh}, {cx, cy - 1.06 * hh},
                {cx + 0.95 * hw, cy - 0.6 * hh}, {cx + 1.2 * hw, cy + 0.05 * hh}};
    }
    // The ellipse the hair's edge follows.
    QPointF centre(cx, cy);
    double rx = 1.08 * hw, ry = 1.08 * hh;
    switch (h.hair) {
    case Hair::Long:
        centre = {cx, cy - 0.1 * hh};
        rx = 1.3 * hw;
        ry = 1.15 * hh;
        break;
    case Hair::Short:
        centre = {cx, cy - 0.05 * hh};
        rx = 1.04 * hw;
        ry = 0.97 * hh;
        break;
    case Hair::Curls:
        centre = {cx, cy - 0.05 * hh};
        rx = 1.08 * hw + 0.28 * hw;
        ry = 1.02 * hh + 0.28 * hw;
        break;
    case Hair::None: break;
    }
    std::vector<QPointF> crown;
    for (int i = 0; i < HeadPoints::kCrown; ++i) {
        const double angle = std::numbers::pi * (1 + i / 4.0);
        crown.emplace_back(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
    }
    return crown;
}

}  // namespace

std::vector<QPointF> HeadPoints::All() const {
    std::vector<QPointF> all;
    for (const auto* part : {&outline, &leftEye, &rightEye, &leftBrow, &rightBrow, &nose, &mouth, &crown, &shoulders})
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

HeadPoints PointsOf(const HeadShape& h) {
    HeadPoints p;
    const double cx = h.centre.x(), cy = h.centre.y(), hw = h.halfWidth, hh = h.halfHeight;
    for (int i = 0; i < HeadPoints::kOutline; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / HeadPoints::kOutline;
        const double below = std::max(0.0, std::sin(angle));
        const double narrow = 1 - h.jaw * 0.35 * below * below;
        p.outline.emplace_back(cx + hw * std::cos(angle) * narrow, cy + hh * std::sin(angle));
    }
    const double eyeY = cy - h.eyeLevel * hh;
    const double eyeW = h.eyeSize * hw, eyeH = eyeW * h.eyeOpen;
    const double browY = eyeY - h.browLift * hh;
    // side -1 is the picture's left: its outer corner lies further left.
    for (const int side : {-1, 1}) {
        const double ex = cx + side * h.eyeSpacing * hw;
        auto& eye = side < 0 ? p.leftEye : p.rightEye;
        eye = {{ex + side * eyeW / 2, eyeY}, {ex, eyeY - eyeH / 2}, {ex - side * eyeW / 2, eyeY}, {ex, eyeY + eyeH / 2}};
        auto& brow = side < 0 ? p.leftBrow : p.rightBrow;
        brow = {{ex + side * eyeW * 0.65, browY + 0.03 * hh}, {ex, browY - 0.02 * hh}, {ex - side * eyeW * 0.55, browY + 0.01 * hh}};
    }
    const double tipY = eyeY + h.noseLength * hh;
    p.nose = {{cx, eyeY + 0.06 * hh}, {cx - h.noseWidth * hw, tipY - 0.03 * hh}, {cx, tipY}, {cx + h.noseWidth * hw, tipY - 0.03 * hh}};
    const double mouthY = cy + h.mouthLevel * hh;
    const double mouthX = h.mouthWidth * hw;
    p.mouth = {{cx - mouthX, mouthY - h.smile * hh},
               {cx, mouthY - 0.035 * hh - h.mouthOpen * hh / 2},
               {cx + mouthX, mouthY - h.smile * hh},
               {cx, mouthY + 0.06 * hh + h.mouthOpen * hh / 2}};
    p.crown = CrownOf(h);
    // Where the shoulders meet the body's ellipse (centre 1.7 half heights down, 1.9 x 0.75 wide).
    const double across = 1.2 / 1.9;
    const double shoulderY = cy + 1.7 * hh - 0.75 * hh * std::sqrt(1 - across * across);
    p.shoulders = {{cx - 1.2 * hw, shoulderY}, {cx + 1.2 * hw, shoulderY}};
    return p;
}

std::vector<std::pair<int, int>> HeadLines() {
    std::vector<std::pair<int, int>> lines;
    int at = 0;
    AddLoop(lines, at, HeadPoints::kOutline);
    at += HeadPoints::kOutline;
    AddLoop(lines, at, HeadPoints::kEye);
    at += HeadPoints::kEye;
    AddLoop(lines, at, HeadPoints::kEye);
    at += HeadPoints::kEye;
    AddRun(lines, at, HeadPoints::kBrow);
    at += HeadPoints::kBrow;
    AddRun(lines, at, HeadPoints::kBrow);
    at += HeadPoints::kBrow;
    // The bridge runs down to the tip; the wings meet at the tip.
    lines.emplace_back(at, at + 2);
    lines.emplace_back(at + 1, at + 2);
    lines.emplace_back(at + 2, at + 3);
    at += HeadPoints::kNose;
    AddLoop(lines, at, HeadPoints::kMouth);
    at += HeadPoints::kMouth;
    AddRun(lines, at, HeadPoints::kCrown);
    return lines;
}

}  // namespace samples
