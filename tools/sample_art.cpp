// Heads and butterflies drawn with QPainter: gradients for shading, smooth paths through the
// feature points for outlines, eyes, lips and wings.
#include "tools/sample_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace samples {

namespace {

// A closed curve through every point (Catmull-Rom turned into cubic pieces).
QPainterPath SmoothLoop(const std::vector<QPointF>& p) {
    // The list must hold at least one point, because the first is read before the loop and the
    // indices are taken modulo the count.
    QPainterPath path;
    const size_t n = p.size();
    path.moveTo(p[0]);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with 8
        // points, i = 0 gives (0 + 8 - 1) % 8 = 7, the last point, so the curve runs on smoothly
        // across its own start.
        const QPointF& p0 = p[(i + n - 1) % n];
        const QPointF& p1 = p[i];
        const QPointF& p2 = p[(i + 1) % n];
        const QPointF& p3 = p[(i + 2) % n];
        // Each handle is a sixth of the line between a point's two neighbours. The pieces before
        // and after a point use the same pair of neighbours there, so they share a direction and
        // leave no corner.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

// The control point that makes a quadratic curve from a to b pass through m at its middle.
QPointF Through(QPointF a, QPointF m, QPointF b) { return 2 * m - (a + b) / 2; }

// t is not clamped: 0 gives a, 1 gives b, and values outside that range would run past the ends.
QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A small fixed sequence of pseudo-random numbers in [0, 1): the same on every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : mState(seed) {}
    double Next() {
        // The unsigned 32-bit product is meant to wrap round, which the language defines, so a
        // seed gives the same states on every platform.
        mState = mState * 1664525u + 1013904223u;
        // The low 8 bits are dropped, being the least random in this kind of generator, and the
        // other 24 are divided by 2^24, so 1 is never reached. Seed 7 steps to 1025555898, which
        // shifts down to 4006077 and gives about 0.239.
        return double(mState >> 8) / double(1u << 24);
    }

private:
    // The whole sequence follows from this one value, so adding or removing a call to Next changes
    // every number after it.
    uint32_t mState;
};

// Covers the whole picture with a vertical blend, so it has to come before anything else is drawn.
void Background(QPainter& g, QColor top, QColor bottom) {
    QLinearGradient fill(0, 0, 0, kPictureHeight);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    g.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), fill);
}

// Shades a shape as if lit from one point: brighter than the colour at light, the plain colour at
// 55% of the radius, darker at the full radius. Beyond the radius the gradient keeps its last,
// darkest colour, so a small radius darkens the far side. The light may lie outside the path. The
// painter's own pen and brush are neither used nor changed.
void FillShaded(QPainter& g, const QPainterPath& path, QColor colour, QPointF light, double radius) {
    QRadialGradient fill(light, radius);
    fill.setColorAt(0, colour.lighter(118));
    fill.setColorAt(0.55, colour);
    fill.setColorAt(1, colour.darker(135));
    g.fillPath(path, fill);
}

// The measures that the head's drawing steps share. Offsets are given as fractions of the half
// width hw and half height hh from the centre (cx, cy), with y growing downwards, so the features
// scale with the head. h and p are references: the shape and its points must outlive the frame, as
// they do inside DrawHead.
struct HeadFrame {
    const HeadShape& h;
    const HeadPoints& p;
    double cx, cy, hw, hh;
};

// The neck reaches up behind the head and down into the body so that no gap shows. With cy = 200
// and hh = 100 the neck runs from 240 to 320 and the body ellipse from 295 to 445. The colour is
// for the body alone; the neck takes the skin's.
void DrawBody(QPainter& g, const HeadFrame& f, QColor colour) {
    const double top = f.cy + f.hh * 0.75;
    QPainterPath neck;
    neck.addRect(QRectF(f.cx - 0.42 * f.hw, f.cy + 0.4 * f.hh, 0.84 * f.hw, f.hh * 0.8));
    FillShaded(g, neck, f.h.species == Species::Person ? f.h.skin.darker(115) : f.h.skin, QPointF(f.cx, top), f.hw);
    QPainterPath body;
    body.addEllipse(QPointF(f.cx, top + f.hh * 0.95), f.hw * 1.9, f.hh * 0.75);
    if (f.h.cutout) {
        // A smaller figure stands on the picture's bottom edge rather than float above it.
        body.addRect(QRectF(f.cx - 1.9 * f.hw, top + f.hh * 0.95, 3.8 * f.hw, kPictureHeight));
        // The rectangle overlaps the lower half of the ellipse. Under the default odd-even rule
        // that overlap would become a hole; the winding rule keeps it filled, and simplified()
        // then merges both into one outline.
        body.setFillRule(Qt::WindingFill);
        body = body.simplified();
    }
    FillShaded(g, body, colour, QPointF(f.cx - f.hw * 0.6, top + f.hh * 0.3), f.hw * 2.2);
}

// Has to be drawn before the body, ears and head, which cover its middle and leave only the rim
// showing. Short hair and none have nothing to draw here.
void DrawHairBack(QPainter& g, const HeadFrame& f) {
    if (f.h.hair == Hair::Long) {
        QPainterPath back;
        back.addEllipse(QPointF(f.cx, f.cy - 0.1 * f.hh), f.hw * 1.3, f.hh * 1.15);
        back.addRoundedRect(QRectF(f.cx - 1.25 * f.hw, f.cy - 0.1 * f.hh, 2.5 * f.hw, 1.45 * f.hh), 40, 40);
        // As with the body, the ellipse and the rounded rectangle overlap and need the winding
        // rule to stay solid.
        back.setFillRule(Qt::WindingFill);
        FillShaded(g, back.simplified(), f.h.hairColour, QPointF(f.cx - 0.3 * f.hw, f.cy - f.hh), f.hh * 2.2);
    } else if (f.h.hair == Hair::Curls) {
        // Seventeen overlapping curls run from the left over the crown to the right. As y grows
        // downwards, angles between pi and 2 pi lie above the centre; the 0.35 at both ends
        // carries the arc a little below it. For i = 0 the angle is about 2.79, which puts the
        // curl 0.30 hh under the centre; i = 8 is the top.
        for (int i = 0; i <= 16; ++i) {
            const double t = 3.14159265 * (1.0 + i / 16.0) - 0.35 + 0.7 * (i / 16.0);
            const QPointF at(f.cx + 1.08 * f.hw * std::cos(t), f.cy - 0.05 * f.hh + 1.02 * f.hh * std::sin(t));
            QPainterPath curl;
            curl.addEllipse(at, 0.32 * f.hw, 0.32 * f.hw);
            FillShaded(g, curl, f.h.hairColour, at - QPointF(0.1 * f.hw, 0.1 * f.hw), 0.4 * f.hw);
        }
    }
}

// Belongs after the head is filled and before the eyes and brows, so that the fringe covers the
// forehead without hiding them. Curls leave here because DrawHead adds their front part at the
// very end.
void DrawHairFront(QPainter& g, const HeadFrame& f) {
    if (f.h.hair == Hair::None || f.h.hair == Hair::Curls) return;
    // A cap over the crown, ending in a fringe above the brows.
    const double fringe = f.p.leftBrow[1].y() - 0.1 * f.hh;
    QPainterPath cap;
    cap.moveTo(f.cx - 1.04 * f.hw, f.cy - 0.05 * f.hh);
    // The curve does not reach its control points: its middle lies at 0.25 * 0.05 + 0.75 * 1.3 =
    // 0.9875 hh above the centre, not at 1.3.
    cap.cubicTo(QPointF(f.cx - 1.15 * f.hw, f.cy - 1.3 * f.hh), QPointF(f.cx + 1.15 * f.hw, f.cy - 1.3 * f.hh),
                QPointF(f.cx + 1.04 * f.hw, f.cy - 0.05 * f.hh));
    if (f.h.hair == Hair::Short) {
        // The path now runs back from right to left along the fringe, and closeSubpath joins its
        // end to the starting point at the left temple.
        cap.quadTo(QPointF(f.cx + 0.9 * f.hw, fringe), QPointF(f.cx + 0.2 * f.hw, fringe - 0.05 * f.hh));
        cap.quadTo(QPointF(f.cx - 0.5 * f.hw, fringe + 0.02 * f.hh), QPointF(f.cx - 0.9 * f.hw, f.cy - 0.05 * f.hh));
    } else {
        // A side parting: the fringe sweeps from the right down over the left temple.
        cap.quadTo(QPointF(f.cx + 0.75 * f.hw, fringe - 0.25 * f.hh), QPointF(f.cx + 0.25 * f.hw, fringe - 0.2 * f.hh));
        cap.quadTo(QPointF(f.cx - 0.6 * f.hw, fringe + 0.02 * f.hh), QPointF(f.cx - 0.97 * f.hw, f.cy - 0.3 * f.hh));
    }
    cap.closeSubpath();
    FillShaded(g, cap, f.h.hairColour, QPointF(f.cx - 0.3 * f.hw, f.cy - 1.0 * f.hh), f.hh * 1.3);
}

// Takes four points: e[0] and e[2] are the corners, e[1] the middle of the lid that gets the heavy
// line, e[3] the middle of the opposite one.
void DrawEye(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& e) {
    QPainterPath eye;
    eye.moveTo(e[0]);
    // Through makes the lid touch e[1] itself rather than merely lean towards it. For corners (0,
    // 0) and (10, 0) and a lid point (5, -4) the control point is (5, -8), and the curve's middle
    // is back at (5, -4).
    eye.quadTo(Through(e[0], e[1], e[2]), e[2]);
    eye.quadTo(Through(e[2], e[3], e[0]), e[0]);
    const bool animal = f.h.species != Species::Person;
    g.fillPath(eye, animal ? f.h.iris.lighter(130) : QColor(250, 248, 245));
    g.save();
    // The iris may be taller than the opening, so the lids have to cut it off. The matching
    // restore also comes before the outlines are stroked, as the clip would take away the outer
    // half of their width.
    g.setClipPath(eye);
    const QPointF centre = (e[0] + e[2]) / 2;
    // The absolute value lets the corners come in either order from left to right.
    const double width = std::abs(e[2].x() - e[0].x());
    // This is a radius. A person's iris is the larger of two measures: an eye 60 wide and 30 open
    // gives max(13.8, 16.5) = 16.5, so its diameter of 33 still spans the opening when the eye is
    // wide open. An animal's, 25.2 for the same eye, fills most of the width.
    const double iris = animal ? width * 0.42 : std::max(width * 0.23, std::abs(e[3].y() - e[1].y()) * 0.55);
    QRadialGradient colour(centre, iris);
    colour.setColorAt(0, f.h.iris.lighter(140));
    colour.setColorAt(1, f.h.iris.darker(150));
    g.setBrush(colour);
    g.setPen(Qt::NoPen);
    g.drawEllipse(centre, iris, iris);
    g.setBrush(QColor(15, 10, 10));
    // Cats and cheetahs get a narrow upright slit, the other species a round pupil.
    if (f.h.species == Species::Cat || f.h.species == Species::Cheetah) g.drawEllipse(centre, iris * 0.22, iris * 0.9);
    else g.drawEllipse(centre, iris * 0.45, iris * 0.45);
    g.setBrush(QColor(255, 255, 255, 220));
    // The glint is shifted up and left in both eyes alike, not mirrored, so that they seem lit
    // from the same side.
    g.drawEllipse(centre + QPointF(-iris * 0.3, -iris * 0.35), iris * 0.18, iris * 0.18);
    g.restore();
    QPainterPath lid;
    // The lid is traced again as an open path so that the thick line follows this edge alone; the
    // thin line then goes round the whole eye.
    lid.moveTo(e[0]);
    lid.quadTo(Through(e[0], e[1], e[2]), e[2]);
    g.strokePath(lid, QPen(QColor(40, 25, 20), 3, Qt::SolidLine, Qt::RoundCap));
    g.strokePath(eye, QPen(QColor(60, 40, 30, 150), 1.2));
}

// Three points make a brow, and the curve passes through the middle one. The line's width follows
// the head's height, so small heads do not get heavy brows.
void DrawBrow(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& b) {
    QPainterPath brow;
    brow.moveTo(b[0]);
    brow.quadTo(Through(b[0], b[1], b[2]), b[2]);
    const QColor colour = f.h.species == Species::Person ? f.h.hairColour.darker(130) : f.h.skin.darker(150);
    g.strokePath(brow, QPen(colour, f.h.species == Species::Person ? 0.045 * f.hh : 0.025 * f.hh, Qt::SolidLine, Qt::RoundCap));
}

// n[0] is the top of the nose, n[1] and n[3] its wings and n[2] the middle of its base. Only the
// flank that ends at n[1] gets a line.
void DrawPersonNose(QPainter& g, const HeadFrame& f) {
    const auto& n = f.p.nose;
    QPainterPath side;
    side.moveTo(n[0] + QPointF(-0.05 * f.hw, 0.05 * f.hh));
    side.quadTo(n[0] + QPointF(-0.09 * f.hw, (n[2].y() - n[0].y()) * 0.6), n[1]);
    g.strokePath(side, QPen(f.h.skin.darker(135), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath base;
    base.moveTo(n[1]);
    base.quadTo(Through(n[1], n[2], n[3]), n[3]);
    g.strokePath(base, QPen(f.h.skin.darker(150), 2.5, Qt::SolidLine, Qt::RoundCap));
    g.setPen(Qt::NoPen);
    g.setBrush(f.h.skin.darker(190));
    // Each nostril sits 45% of the way from its wing to the middle of the base: a wing at x = 100
    // and a base at 120 put it at 109.
    for (const QPointF& wing : {n[1], n[3]}) g.drawEllipse(Lerp(wing, n[2], 0.45) + QPointF(0, -0.012 * f.hh), 0.03 * f.hw, 0.016 * f.hh);
    g.setBrush(QColor(255, 255, 255, 70));
    g.drawEllipse(n[2] + QPointF(0, -0.04 * f.hh), 0.04 * f.hw, 0.025 * f.hh);
}

// m[0] and m[2] are the corners, m[1] and m[3] the middles of the two lip edges. The lips are
// filled first as one shape, and the gap or the closing line is drawn over them.
void DrawPersonMouth(QPainter& g, const HeadFrame& f) {
    const auto& m = f.p.mouth;
    const QPointF middle((m[1].x() + m[3].x()) / 2, (m[1].y() + m[3].y()) / 2 - 0.015 * f.hh);
    QPainterPath lips;
    lips.moveTo(m[0]);
    lips.quadTo(Through(m[0], m[1], m[2]), m[2]);
    lips.quadTo(Through(m[2], m[3], m[0]), m[0]);
    FillShaded(g, lips, f.h.lips, m[1] + QPointF(-0.1 * f.hw, 0), 0.5 * f.hw);
    const double open = f.h.mouthOpen * f.hh;
    // mouthOpen is a fraction of the half height. With hh = 200 the limit is 8: a mouthOpen of
    // 0.03 gives 6 and is drawn as a line, while 0.1 gives 20 and a dark gap reaching 10 above and
    // 10 below the middle.
    if (open > 0.04 * f.hh) {
        QPainterPath inside;
        inside.moveTo(m[0]);
        inside.quadTo(Through(m[0], middle - QPointF(0, open / 2), m[2]), m[2]);
        inside.quadTo(Through(m[2], middle + QPointF(0, open / 2), m[0]), m[0]);
        g.fillPath(inside, QColor(70, 20, 25));
    } else {
        QPainterPath line;
        line.moveTo(m[0]);
        line.quadTo(Through(m[0], middle, m[2]), m[2]);
        g.strokePath(line, QPen(f.h.lips.darker(200), 2, Qt::SolidLine, Qt::RoundCap));
    }
}

// Each blush lies below the eye, nearer to e[0] than to e[2]. The outer colour is the same red
// with no opacity, so it fades out without a visible rim. It must come after the head's fill,
// which would cover it.
void DrawCheeks(QPainter& g, const HeadFrame& f) {
    for (const auto* eye : {&f.p.leftEye, &f.p.rightEye}) {
        const QPointF at((*eye)[0].x() * 0.6 + (*eye)[2].x() * 0.4, (*eye)[3].y() + 0.3 * f.hh);
        QRadialGradient blush(at, 0.28 * f.hw);
        blush.setColorAt(0, QColor(235, 120, 120, 70));
        blush.setColorAt(1, QColor(235, 120, 120, 0));
        g.setPen(Qt::NoPen);
        g.setBrush(blush);
        g.drawEllipse(at, 0.28 * f.hw, 0.28 * f.hw);
    }
}

// Drawn before the head, which hides the inner part of each ear. The side, -1 or 1, mirrors the
// horizontal offsets.
void DrawEars(QPainter& g, const HeadFrame& f) {
    const double y = f.p.leftEye[0].y() + 0.15 * f.hh;
    for (const int side : {-1, 1}) {
        QPainterPath ear;
        if (f.h.species == Species::Person) {
            ear.addEllipse(QPointF(f.cx + side * 0.98 * f.hw, y), 0.16 * f.hw, 0.26 * f.hh);
            FillShaded(g, ear, f.h.skin.darker(108), QPointF(f.cx + side * 0.95 * f.hw, y - 0.1 * f.hh), 0.3 * f.hw);
        } else if (f.h.species == Species::Dog) {
            ear.addEllipse(QPointF(f.cx + side * 0.95 * f.hw, f.cy + 0.05 * f.hh), 0.28 * f.hw, 0.7 * f.hh);
            FillShaded(g, ear, f.h.hairColour, QPointF(f.cx + side * 0.9 * f.hw, f.cy - 0.4 * f.hh), 0.9 * f.hh);
        } else {
            // Species other than Person and Dog come here. With hh = 100 a cat's tips are 170
            // above the centre and the others' 130.
            const double tall = f.h.species == Species::Cat ? 0.75 : 0.35;
            const QPointF base0(f.cx + side * 0.25 * f.hw, f.cy - 0.85 * f.hh);
            const QPointF base1(f.cx + side * 0.92 * f.hw, f.cy - 0.45 * f.hh);
            const QPointF tip(f.cx + side * 0.75 * f.hw, f.cy - (0.95 + tall) * f.hh);
            ear.moveTo(base0);
            ear.quadTo(Lerp(base0, tip, 0.5) + QPointF(-side * 0.05 * f.hw, 0), tip);
            ear.quadTo(Lerp(tip, base1, 0.5) + QPointF(side * 0.08 * f.hw, 0), base1);
            ear.closeSubpath();
            FillShaded(g, ear, f.h.skin.darker(110), tip, f.hh);
            QPainterPath inner;
            // The inner triangle keeps a fifth of the way in from the outer corners, which leaves
            // a rim of the ear's own colour around it.
            inner.moveTo(Lerp(base0, base1, 0.2));
            inner.lineTo(Lerp(tip, Lerp(base0, base1, 0.5), 0.2));
            inner.lineTo(Lerp(base0, base1, 0.8));
            inner.closeSubpath();
            g.fillPath(inner, QColor(230, 170, 160));
        }
    }
}

void DrawMarkings(QPainter& g, const HeadFrame& f, const QPainterPath& head) {
    g.save();
    // The marks below deliberately start or fall outside the head, such as the cheek stripes at
    // 1.05 hw; the clip trims them to its outline.
    g.setClipPath(head);
    g.setPen(Qt::NoPen);
    if (f.h.species == Species::Cat) {
        for (int i = -1; i <= 1; ++i) {
            QPainterPath stripe;
            const double x = f.cx + i * 0.18 * f.hw;
            stripe.moveTo(x - 0.04 * f.hw, f.cy - 1.0 * f.hh);
            stripe.quadTo(QPointF(x, f.cy - 0.55 * f.hh), QPointF(x + 0.01 * f.hw, f.cy - 0.42 * f.hh));
            g.strokePath(stripe, QPen(f.h.hairColour, 0.07 * f.hw, Qt::SolidLine, Qt::RoundCap));
        }
        for (const int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                QPainterPath stripe;
                // The three stripes lie at -0.08, 0.08 and 0.24 hh from the centre, so the group
                // sits slightly below it.
                const double y = f.cy + (i - 0.5) * 0.16 * f.hh;
                stripe.moveTo(f.cx + side * 1.05 * f.hw, y);
                stripe.lineTo(f.cx + side * 0.7 * f.hw, y + 0.04 * f.hh);
                g.strokePath(stripe, QPen(f.h.hairColour, 0.05 * f.hh, Qt::SolidLine, Qt::RoundCap));
            }
    } else if (f.h.species == Species::Cheetah) {
        // The generator starts afresh from a fixed seed for each head, so the spots keep their
        // places relative to the head from one picture to another.
        Dice dice(7);
        g.setBrush(f.h.hairColour);
        for (int i = 0; i < 70; ++i) {
            // Horizontally the spots span the full width, vertically from 1.15 hh above the centre
            // to 0.85 hh below. Three numbers are taken for each spot even if it is then left out,
            // so a change to the excluded areas does not move the others.
            const QPointF at(f.cx + (dice.Next() * 2 - 1) * f.hw, f.cy + (dice.Next() * 2 - 1.15) * f.hh);
            const double r = (0.025 + 0.02 * dice.Next()) * f.hw;
            // No spots on the eyes and the muzzle.
            const bool muzzle = std::abs(at.x() - f.cx) < 0.45 * f.hw && at.y() > f.p.nose[0].y() - 0.1 * f.hh;
            const bool eyes = std::abs(at.y() - f.p.leftEye[0].y()) < 0.15 * f.hh && std::abs(at.x() - f.cx) < 0.75 * f.hw;
            if (!muzzle && !eyes) g.drawEllipse(at, r, r);
        }
        for (const auto* eye : {&f.p.leftEye, &f.p.rightEye}) {
            QPainterPath tear;
            tear.moveTo((*eye)[2]);
            // The tear line ends at the mouth corner on its own side, found by whether the eye's
            // first corner lies left of the centre.
            tear.quadTo((*eye)[2] + QPointF(0, 0.25 * f.hh), f.p.mouth[(*eye)[0].x() < f.cx ? 0 : 2]);
            g.strokePath(tear, QPen(f.h.hairColour, 0.035 * f.hw, Qt::SolidLine, Qt::RoundCap));
        }
    } else if (f.h.species == Species::Dog) {
        QPainterPath blaze;
        // The blaze widens from 0.16 hw at the crown to 0.9 hw at the muzzle.
        blaze.moveTo(f.cx - 0.08 * f.hw, f.cy - 1.0 * f.hh);
        blaze.quadTo(QPointF(f.cx - 0.05 * f.hw, f.cy - 0.3 * f.hh), QPointF(f.cx - 0.45 * f.hw, f.cy + 0.8 * f.hh));
        blaze.lineTo(f.cx + 0.45 * f.hw, f.cy + 0.8 * f.hh);
        blaze.quadTo(QPointF(f.cx + 0.05 * f.hw, f.cy - 0.3 * f.hh), QPointF(f.cx + 0.08 * f.hw, f.cy - 1.0 * f.hh));
        blaze.closeSubpath();
        g.fillPath(blaze, f.h.skin.lighter(150));
    }
    g.restore();
}

// The order matters: the pads come first, the mouth over them, then the nose, which covers the top
// of the line running down from it, and the whiskers last.
void DrawAnimalMuzzle(QPainter& g, const HeadFrame& f) {
    const auto& n = f.p.nose;
    const auto& m = f.p.mouth;
    const QColor pad = f.h.skin.lighter(f.h.species == Species::Dog ? 135 : 150);
    for (const int side : {-1, 1}) {
        const QPointF at(n[2].x() + side * 0.17 * f.hw, n[2].y() + 0.1 * f.hh);
        QPainterPath muzzle;
        muzzle.addEllipse(at, 0.22 * f.hw, 0.15 * f.hh);
        FillShaded(g, muzzle, pad, at - QPointF(0, 0.05 * f.hh), 0.3 * f.hw);
    }
    // The mouth: down from the nose, then out to both corners.
    const double open = f.h.mouthOpen * f.hh;
    // An animal's mouth shows its inside only from twice the opening a person's needs. The
    // tongue's height, 0.9 of the opening, follows it too.
    if (open > 0.08 * f.hh) {
        QPainterPath inside;
        inside.moveTo(m[0]);
        inside.quadTo(Through(m[0], m[1], m[2]), m[2]);
        inside.quadTo(Through(m[2], m[3], m[0]), m[0]);
        g.fillPath(inside, QColor(80, 25, 30));
        QPainterPath tongue;
        tongue.addEllipse(Lerp(m[1], m[3], 0.65), 0.12 * f.hw, open * 0.45);
        g.fillPath(tongue, QColor(225, 110, 120));
    }
    QPainterPath mouth;
    mouth.moveTo(n[2]);
    mouth.lineTo(m[1]);
    // The second moveTo starts a separate stroke at the corner, so no line joins m[1] to m[0]; the
    // curves then meet again at m[1].
    mouth.moveTo(m[0]);
    mouth.quadTo(m[0] + QPointF(0.05 * f.hw, 0.08 * f.hh), m[1]);
    mouth.quadTo(m[2] + QPointF(-0.05 * f.hw, 0.08 * f.hh), m[2]);
    g.strokePath(mouth, QPen(QColor(50, 30, 25), 3, Qt::SolidLine, Qt::RoundCap));
    // The nose.
    QPainterPath nose;
    const QPointF top = Lerp(n[0], n[2], 0.7);
    nose.moveTo(n[1]);
    nose.quadTo(top + QPointF(0, -0.04 * f.hh), n[3]);
    nose.quadTo(n[3] + QPointF(0, 0.06 * f.hh), n[2]);
    nose.quadTo(n[1] + QPointF(0, 0.06 * f.hh), n[1]);
    FillShaded(g, nose, f.h.species == Species::Cat ? QColor(220, 130, 140) : QColor(40, 30, 30), top, 0.25 * f.hw);
    // Whiskers.
    for (const int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const QPointF from(n[2].x() + side * 0.25 * f.hw, n[2].y() + (0.07 + 0.05 * i) * f.hh);
            g.setPen(QPen(QColor(250, 250, 245, 200), 1.5));
            // The factor i - 1 fans the whiskers: the first rises, the second is level and the
            // third droops. Their pen stays set on the painter, which does no harm to the later
            // steps, as those set their own or use fillPath and strokePath.
            g.drawLine(from, from + QPointF(side * 0.75 * f.hw, (i - 1) * 0.12 * f.hh));
        }
}

// Paints from back to front, each step covering part of the one before, so the order of the calls
// decides what is seen. A silhouette takes its own path and returns early, and gets a background
// even when cutout is set.
void DrawHead(QPainter& g, const HeadShape& h) {
    const HeadPoints points = PointsOf(h);
    const HeadFrame f{h, points, h.centre.x(), h.centre.y(), h.halfWidth, h.halfHeight};
    if (h.silhouette) {
        // The head as its shadow on a wall: one soft dark shape with the same outline.
        Background(g, QColor(236, 230, 218), QColor(196, 188, 172));
        QPainterPath shape = SmoothLoop(points.outline);
        QPainterPath hair;
        // These shapes repeat the long hair of DrawHairBack and the neck and body of DrawBody,
        // whatever hair the shape names, so a change of proportions there has to be made here as
        // well.
        hair.addEllipse(QPointF(f.cx, f.cy - 0.1 * f.hh), f.hw * 1.3, f.hh * 1.15);
        hair.addRoundedRect(QRectF(f.cx - 1.25 * f.hw, f.cy - 0.1 * f.hh, 2.5 * f.hw, 1.45 * f.hh), 40, 40);
        QPainterPath body;
        body.addRect(QRectF(f.cx - 0.42 * f.hw, f.cy + 0.4 * f.hh, 0.84 * f.hw, f.hh * 0.8));
        body.addEllipse(QPointF(f.cx, f.cy + f.hh * 1.7), f.hw * 1.9, f.hh * 0.75);
        hair.setFillRule(Qt::WindingFill);
        body.setFillRule(Qt::WindingFill);
        // Uniting the parts lets one gradient run over the whole figure; filled one by one they
        // would show smoothed seams where their edges meet.
        const QPainterPath all = shape.united(hair.simplified()).united(body.simplified());
        QRadialGradient fill(QPointF(f.cx, f.cy), f.hh * 2);
        fill.setColorAt(0, QColor(55, 50, 60));
        fill.setColorAt(1, QColor(25, 22, 28));
        g.fillPath(all, fill);
        return;
    }
    // Without a background the image keeps the transparency that Draw filled it with.
    if (!h.cutout) Background(g, h.backTop, h.backBottom);
    DrawHairBack(g, f);
    DrawBody(g, f, h.species == Species::Person ? h.clothes : h.skin.darker(115));
    DrawEars(g, f);
    const QPainterPath head = SmoothLoop(points.outline);
    FillShaded(g, head, h.skin, QPointF(f.cx - 0.25 * f.hw, f.cy - 0.35 * f.hh), f.hh * 1.5);
    if (h.species == Species::Person) {
        DrawCheeks(g, f);
        DrawHairFront(g, f);
        DrawPersonNose(g, f);
        DrawPersonMouth(g, f);
    } else {
        DrawMarkings(g, f, head);
        DrawAnimalMuzzle(g, f);
    }
    // The eyes and brows follow the hair and the markings so that neither covers them.
    DrawEye(g, f, points.leftEye);
    DrawEye(g, f, points.rightEye);
    DrawBrow(g, f, points.leftBrow);
    DrawBrow(g, f, points.rightBrow);
    if (h.hair == Hair::Curls) {
        // The curls fall over the forehead in front of the face.
        for (int i = 0; i < 5; ++i) {
            // The row is an arch: the middle curl sits 0.9 hh above the centre, the outermost ones
            // only 0.74 hh, at 0.6 hw to either side.
            const QPointF at(f.cx + (i - 2) * 0.3 * f.hw, f.cy - 0.9 * f.hh + std::abs(i - 2) * 0.08 * f.hh);
            QPainterPath curl;
            curl.addEllipse(at, 0.22 * f.hw, 0.2 * f.hw);
            FillShaded(g, curl, h.hairColour, at - QPointF(0.06 * f.hw, 0.06 * f.hw), 0.3 * f.hw);
        }
    }
}

void DrawButterfly(QPainter& g, const ButterflyShape& b) {
    Background(g, b.backTop, b.backBottom);
    const ButterflyPoints p = PointsOf(b);
    // Hind wings first, the fore wings over them.
    for (const int w : {2, 3, 0, 1}) {
        // A wing needs at least four points: wing[0] is the root from which the veins start, and 1
        // to 3 are used as points of the rim.
        const auto& wing = p.wings[size_t(w)];
        const QPainterPath path = SmoothLoop(wing);
        FillShaded(g, path, b.wing, Lerp(wing[0], wing[1], 0.35), b.span * 0.9);
        g.save();
        g.setClipPath(path);
        for (int v = 1; v <= 3; ++v) {
            g.setPen(QPen(b.edge, 2.5));
            // (v % 3) + 1 pairs the rim points 1 with 2, 2 with 3 and 3 with 1 again, skipping the
            // root. Each vein aims 30% of the way from the first of the pair to the second.
            g.drawLine(wing[0], Lerp(wing[v], wing[(v % 3) + 1], 0.3));
        }
        // The clip has to go before the edge is stroked, or only the inner half of its width of 9
        // would remain.
        g.restore();
        g.strokePath(path, QPen(b.edge, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setPen(Qt::NoPen);
        g.setBrush(b.spots);
        for (int s = 0; s < 5; ++s) {
            // Five spots at 0, 1/4, 1/2, 3/4 and 1 of the way between two rim points, each drawn
            // 8% towards the root. The 4.0 matters: a whole-number division would give 0 for the
            // first four.
            const QPointF at = Lerp(Lerp(wing[1], wing[2], s / 4.0), wing[0], 0.08);
            g.drawEllipse(at, 4.5, 4.5);
        }
    }
    QPainterPath body;
    // The height follows the body's points, but the half width of 11 is in pixels and does not
    // grow with the span.
    body.addEllipse(QPointF(b.centre.x(), (p.body[0].y() + p.body[2].y()) / 2), 11, (p.body[2].y() - p.body[0].y()) / 2);
    FillShaded(g, body, QColor(50, 40, 35), p.body[1] - QPointF(4, 10), 40);
    QPainterPath head;
    head.addEllipse(p.body[0], 13, 13);
    FillShaded(g, head, QColor(45, 35, 30), p.body[0] - QPointF(4, 4), 16);
    for (const int side : {-1, 1}) {
        QPainterPath feeler;
        const QPointF end = p.body[0] + QPointF(side * 0.35 * b.span, -0.4 * b.span);
        feeler.moveTo(p.body[0]);
        feeler.quadTo(p.body[0] + QPointF(side * 0.05 * b.span, -0.35 * b.span), end);
        g.strokePath(feeler, QPen(QColor(40, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 30, 30));
        g.drawEllipse(end, 6, 6);
    }
}

void DrawScene(QPainter& g, const SceneShape& s) {
    Background(g, s.skyTop, s.skyBottom);
    QRadialGradient glow(s.sun, s.sunRadius * 3);
    // The gradient is three sun radii wide, so the stop at 0.33 is about the sun's own edge. For a
    // radius of 50 the disc is solid to 49.5, drops to a faint halo by 54 and fades to nothing at
    // 150.
    glow.setColorAt(0, s.sunColour);
    glow.setColorAt(0.33, s.sunColour);
    glow.setColorAt(0.36, QColor(s.sunColour.red(), s.sunColour.green(), s.sunColour.blue(), 90));
    glow.setColorAt(1, QColor(s.sunColour.red(), s.sunColour.green(), s.sunColour.blue(), 0));
    g.setPen(Qt::NoPen);
    g.setBrush(glow);
    g.drawEllipse(s.sun, s.sunRadius * 3, s.sunRadius * 3);
    // The hills: a smooth line through the points, from beyond the left edge to beyond the right.
    std::vector<QPointF> line = PointsOf(s);
    // The added points are never drawn to. They only serve as the missing neighbours that give the
    // first and last pieces their direction. At least one point must be there for front() and
    // back().
    line.insert(line.begin(), line.front() - QPointF(40, 0));
    line.push_back(line.back() + QPointF(40, 0));
    QPainterPath hills;
    hills.moveTo(line[1]);
    // Written as i + 2 < size so that nothing is subtracted from an unsigned size. Five points
    // become seven entries, and i runs from 1 to 4: four pieces joining the five original points.
    for (size_t i = 1; i + 2 < line.size(); ++i)
        hills.cubicTo(line[i] + (line[i + 1] - line[i - 1]) / 6, line[i + 1] - (line[i + 2] - line[i]) / 6, line[i + 1]);
    hills.lineTo(kPictureWidth, kPictureHeight);
    hills.lineTo(0, kPictureHeight);
    hills.closeSubpath();
    // Above half the picture's height the gradient stays at the hill colour, so only the lower
    // half blends into the ground.
    QLinearGradient fill(0, kPictureHeight * 0.5, 0, kPictureHeight);
    fill.setColorAt(0, s.hillColour);
    fill.setColorAt(1, s.groundColour);
    g.fillPath(hills, fill);
    // Tufts of grass, the same on every build.
    Dice dice(11);
    g.setPen(QPen(s.groundColour.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 90; ++i) {
        // The tufts start in the lowest 30% of the picture; each blade leans up to 3 pixels to
        // either side and rises 8 to 14.
        const QPointF at(dice.Next() * kPictureWidth, kPictureHeight * (0.7 + 0.3 * dice.Next()));
        g.drawLine(at, at + QPointF(dice.Next() * 6 - 3, -8 - 6 * dice.Next()));
    }
}

}  // namespace

// Makes a fresh image for each call and passes the painter to the step that fits the kind of shape
// held. The last branch assumes a SceneShape: std::get throws if the variant holds anything else,
// so a new kind needs its own branch before it.
QImage Draw(const SamplePicture& picture) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and a cutout head does not paint them all, so they must
    // be cleared first.
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    if (const auto* head = std::get_if<HeadShape>(&picture.shape)) DrawHead(g, *head);
    else if (const auto* butterfly = std::get_if<ButterflyShape>(&picture.shape)) DrawButterfly(g, *butterfly);
    else DrawScene(g, std::get<SceneShape>(picture.shape));
    // Ends the painting before the image is returned, so that it is not handed over while a
    // painter is still active on it.
    g.end();
    return image;
}

}  // namespace samples
