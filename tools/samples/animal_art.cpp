// The features only the animals have: markings in the fur and a muzzle with nose and whiskers.
#include "tools/samples/head_parts.h"

#include "tools/samples/paint_helpers.h"
#include "tools/samples/picture_size.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace samples {

// Animal heads get their fur markings from DrawMarkings and then their muzzle from
// DrawAnimalMuzzle, both called by DrawHead once the head is filled. Sizes and places are
// fractions of the frame's half width and half height or come from its feature points, so the
// features scale and move with the head. Markings are clipped to the head outline, which lets
// strokes begin outside it and still end at its edge. The save and restore pair keeps that clip
// from cutting off whatever is painted next. A species without a branch here gets no markings.
void DrawMarkings(QPainter& g, const HeadFrame& f, const QPainterPath& head) {
    g.save();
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
                // Cheek stripes start at 1.05 half widths, just beyond the face, and the clip
                // trims them. The rows lie at -0.08, 0.08 and 0.24 half heights from the centre.
                QPainterPath stripe;
                const double y = f.cy + (i - 0.5) * 0.16 * f.hh;
                stripe.moveTo(f.cx + side * 1.05 * f.hw, y);
                stripe.lineTo(f.cx + side * 0.7 * f.hw, y + 0.04 * f.hh);
                g.strokePath(stripe, QPen(f.h.hairColour, 0.05 * f.hh, Qt::SolidLine, Qt::RoundCap));
            }
    } else if (f.h.species == Species::Cheetah) {
        // The fixed seed repeats the same spots at each drawing, as the same picture must give the
        // same pixels.
        Dice dice(7);
        g.setBrush(f.h.hairColour);
        for (int i = 0; i < 70; ++i) {
            const QPointF at(f.cx + (dice.Next() * 2 - 1) * f.hw, f.cy + (dice.Next() * 2 - 1.15) * f.hh);
            // The radius is drawn before the test below, so a rejected spot uses up as many
            // numbers as a painted one and the exclusion zones don't shift later spots.
            const double r = (0.025 + 0.02 * dice.Next()) * f.hw;
            // No spots on the eyes and the muzzle.
            const bool muzzle = std::abs(at.x() - f.cx) < 0.45 * f.hw && at.y() > f.p.nose[0].y() - 0.1 * f.hh;
            const bool eyes = std::abs(at.y() - f.p.leftEye[0].y()) < 0.15 * f.hh && std::abs(at.x() - f.cx) < 0.75 * f.hw;
            if (!muzzle && !eyes) g.drawEllipse(at, r, r);
        }
        // Each tear line runs to the mouth corner on its own side: corner 0 for an eye left of the
        // centre, corner 2 otherwise.
        for (const auto* eye : {&f.p.leftEye, &f.p.rightEye}) {
            QPainterPath tear;
            tear.moveTo((*eye)[2]);
            tear.quadTo((*eye)[2] + QPointF(0, 0.25 * f.hh), f.p.mouth[(*eye)[0].x() < f.cx ? 0 : 2]);
            g.strokePath(tear, QPen(f.h.hairColour, 0.035 * f.hw, Qt::SolidLine, Qt::RoundCap));
        }
    } else if (f.h.species == Species::Dog) {
        // The blaze widens from 0.16 half widths at the top of the head to 0.9 at the muzzle.
        QPainterPath blaze;
        blaze.moveTo(f.cx - 0.08 * f.hw, f.cy - 1.0 * f.hh);
        blaze.quadTo(QPointF(f.cx - 0.05 * f.hw, f.cy - 0.3 * f.hh), QPointF(f.cx - 0.45 * f.hw, f.cy + 0.8 * f.hh));
        blaze.lineTo(f.cx + 0.45 * f.hw, f.cy + 0.8 * f.hh);
        blaze.quadTo(QPointF(f.cx + 0.05 * f.hw, f.cy - 0.3 * f.hh), QPointF(f.cx + 0.08 * f.hw, f.cy - 1.0 * f.hh));
        blaze.closeSubpath();
        g.fillPath(blaze, f.h.skin.lighter(150));
    }
    g.restore();
}

// Paints from back to front: pads, open mouth, mouth line, nose, whiskers. It leaves its last pen
// set on the painter, so later code must choose its own.
void DrawAnimalMuzzle(QPainter& g, const HeadFrame& f) {
    const auto& n = f.p.nose;
    const auto& m = f.p.mouth;
    const QColor pad = f.h.skin.lighter(f.h.species == Species::Dog ? 135 : 150);
    for (const int side : {-1, 1}) {
        // The pads sit 0.17 half widths to each side with a radius of 0.22, so they overlap in the
        // middle and leave no gap under the nose.
        const QPointF at(n[2].x() + side * 0.17 * f.hw, n[2].y() + 0.1 * f.hh);
        QPainterPath muzzle;
        muzzle.addEllipse(at, 0.22 * f.hw, 0.15 * f.hh);
        FillShaded(g, muzzle, pad, at - QPointF(0, 0.05 * f.hh), 0.3 * f.hw);
    }
    // The mouth: down from the nose, then out to both corners.
    const double open = f.h.mouthOpen * f.hh;
    // At a mouthOpen of 0.08 or less only the mouth line is drawn, with no inside or tongue.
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
    mouth.moveTo(m[0]);
    mouth.quadTo(m[0] + QPointF(0.05 * f.hw, 0.08 * f.hh), m[1]);
    mouth.quadTo(m[2] + QPointF(-0.05 * f.hw, 0.08 * f.hh), m[2]);
    g.strokePath(mouth, QPen(QColor(50, 30, 25), 3, Qt::SolidLine, Qt::RoundCap));
    // The nose.
    QPainterPath nose;
    // Starting 70% of the way down from the bridge keeps the nose pad short, at the lower end of
    // the nose points.
    const QPointF top = Lerp(n[0], n[2], 0.7);
    nose.moveTo(n[1]);
    nose.quadTo(top + QPointF(0, -0.04 * f.hh), n[3]);
    nose.quadTo(n[3] + QPointF(0, 0.06 * f.hh), n[2]);
    nose.quadTo(n[1] + QPointF(0, 0.06 * f.hh), n[1]);
    FillShaded(g, nose, f.h.species == Species::Cat ? QColor(220, 130, 140) : QColor(40, 30, 30), top, 0.25 * f.hw);
    // Whiskers.
    for (const int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            // Whiskers start 0.07, 0.12 and 0.17 half heights below the nose and fan out: the
            // first rises, the second is level, the third falls.
            const QPointF from(n[2].x() + side * 0.25 * f.hw, n[2].y() + (0.07 + 0.05 * i) * f.hh);
            g.setPen(QPen(QColor(250, 250, 245, 200), 1.5));
            g.drawLine(from, from + QPointF(side * 0.75 * f.hw, (i - 1) * 0.12 * f.hh));
        }
}

}  // namespace samples
