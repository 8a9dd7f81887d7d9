// A whole sample head: background, body, ears, face, features, as a person or an animal, or the
// head's shadow on a wall.
#include "tools/samples/head_parts.h"
#include "tools/samples/sample_art.h"

#include "tools/samples/paint_helpers.h"
#include "tools/samples/picture_size.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace samples {

// Heads are painted back to front by DrawHead, which calls the other functions here and those for
// hair, face and animal features. It works out the feature points once and hands them on in a
// HeadFrame, together with the centre and half sizes that the parts measure themselves by. Because
// later parts cover earlier ones, the order of calls decides what is seen: the body and ears go
// under the face, the eyes and brows over it. A silhouette takes a separate path and returns
// early.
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
        // Under the default odd-even rule the overlap of ellipse and rectangle would be a hole.
        // Winding fill joins them, and simplified() makes one outline of the result.
        body.setFillRule(Qt::WindingFill);
        body = body.simplified();
    }
    FillShaded(g, body, colour, QPointF(f.cx - f.hw * 0.6, top + f.hh * 0.3), f.hw * 2.2);
}

// Points 0 and 2 are the corners of the eye, 1 and 3 the lids between them. The same function
// serves people and animals, with different colours and pupils.
void DrawEye(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& e) {
    QPainterPath eye;
    eye.moveTo(e[0]);
    eye.quadTo(Through(e[0], e[1], e[2]), e[2]);
    eye.quadTo(Through(e[2], e[3], e[0]), e[0]);
    const bool animal = f.h.species != Species::Person;
    g.fillPath(eye, animal ? f.h.iris.lighter(130) : QColor(250, 248, 245));
    g.save();
    // The iris may be taller than the opening; the clip lets the lids cover what sticks out.
    g.setClipPath(eye);
    const QPointF centre = (e[0] + e[2]) / 2;
    const double width = std::abs(e[2].x() - e[0].x());
    // An animal's iris fills most of the eye. A person's takes the larger of two sizes, so it
    // grows when the eye opens wide: 60 wide and 30 open gives max(13.8, 16.5) = 16.5.
    const double iris = animal ? width * 0.42 : std::max(width * 0.23, std::abs(e[3].y() - e[1].y()) * 0.55);
    QRadialGradient colour(centre, iris);
    colour.setColorAt(0, f.h.iris.lighter(140));
    colour.setColorAt(1, f.h.iris.darker(150));
    g.setBrush(colour);
    g.setPen(Qt::NoPen);
    g.drawEllipse(centre, iris, iris);
    g.setBrush(QColor(15, 10, 10));
    // Cat and cheetah get a tall slit, the others a round pupil.
    if (f.h.species == Species::Cat || f.h.species == Species::Cheetah) g.drawEllipse(centre, iris * 0.22, iris * 0.9);
    else g.drawEllipse(centre, iris * 0.45, iris * 0.45);
    g.setBrush(QColor(255, 255, 255, 220));
    g.drawEllipse(centre + QPointF(-iris * 0.3, -iris * 0.35), iris * 0.18, iris * 0.18);
    g.restore();
    // The upper lid is stroked again, heavier than the rest of the rim, and outside the clip so
    // that its full width shows.
    QPainterPath lid;
    lid.moveTo(e[0]);
    lid.quadTo(Through(e[0], e[1], e[2]), e[2]);
    g.strokePath(lid, QPen(QColor(40, 25, 20), 3, Qt::SolidLine, Qt::RoundCap));
    g.strokePath(eye, QPen(QColor(60, 40, 30, 150), 1.2));
}

void DrawBrow(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& b) {
    QPainterPath brow;
    brow.moveTo(b[0]);
    brow.quadTo(Through(b[0], b[1], b[2]), b[2]);
    // An animal's brow is a thin line in darkened skin colour, so it reads as fur rather than
    // hair.
    const QColor colour = f.h.species == Species::Person ? f.h.hairColour.darker(130) : f.h.skin.darker(150);
    g.strokePath(brow, QPen(colour, f.h.species == Species::Person ? 0.045 * f.hh : 0.025 * f.hh, Qt::SolidLine, Qt::RoundCap));
}

// Must run before the face is filled, which then hides the inner part of each ear.
void DrawEars(QPainter& g, const HeadFrame& f) {
    // Only a person's ears hang from the eye line; the animals' are placed from the head's centre.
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
            // Tips stand 1.7 half heights above the centre for a cat and 1.3 for the remaining
            // species.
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
            inner.moveTo(Lerp(base0, base1, 0.2));
            // The inner ear's tip stops 20% short of the outer tip, and its base is inset by as
            // much at both ends, leaving a rim of fur.
            inner.lineTo(Lerp(tip, Lerp(base0, base1, 0.5), 0.2));
            inner.lineTo(Lerp(base0, base1, 0.8));
            inner.closeSubpath();
            g.fillPath(inner, QColor(230, 170, 160));
        }
    }
}

void DrawHead(QPainter& g, const HeadShape& h) {
    const HeadPoints points = PointsOf(h);
    // The values must follow the field order of HeadFrame, since they are matched by position.
    const HeadFrame f{h, points, h.centre.x(), h.centre.y(), h.halfWidth, h.halfHeight};
    if (h.silhouette) {
        // The head as its shadow on a wall: one soft dark shape with the same outline.
        Background(g, QColor(236, 230, 218), QColor(196, 188, 172));
        QPainterPath shape = SmoothLoop(points.outline);
        QPainterPath hair;
        hair.addEllipse(QPointF(f.cx, f.cy - 0.1 * f.hh), f.hw * 1.3, f.hh * 1.15);
        hair.addRoundedRect(QRectF(f.cx - 1.25 * f.hw, f.cy - 0.1 * f.hh, 2.5 * f.hw, 1.45 * f.hh), 40, 40);
        QPainterPath body;
        body.addRect(QRectF(f.cx - 0.42 * f.hw, f.cy + 0.4 * f.hh, 0.84 * f.hw, f.hh * 0.8));
        body.addEllipse(QPointF(f.cx, f.cy + f.hh * 1.7), f.hw * 1.9, f.hh * 0.75);
        hair.setFillRule(Qt::WindingFill);
        body.setFillRule(Qt::WindingFill);
        // One united path takes a single gradient, so no seams show between head, hair and body.
        // The hair and body are simplified first, under winding fill, so that their own overlaps
        // stay solid.
        const QPainterPath all = shape.united(hair.simplified()).united(body.simplified());
        QRadialGradient fill(QPointF(f.cx, f.cy), f.hh * 2);
        fill.setColorAt(0, QColor(55, 50, 60));
        fill.setColorAt(1, QColor(25, 22, 28));
        g.fillPath(all, fill);
        return;
    }
    // A cut-out figure gets no background, which leaves its ground as the painter had it.
    if (!h.cutout) Background(g, h.backTop, h.backBottom);
    DrawHairBack(g, f);
    DrawBody(g, f, h.species == Species::Person ? h.clothes : h.skin.darker(115));
    DrawEars(g, f);
    // The same outline fills the face and clips the markings, which must come after the fill or be
    // covered by it.
    const QPainterPath head = SmoothLoop(points.outline);
    FillShaded(g, head, h.skin, QPointF(f.cx - 0.25 * f.hw, f.cy - 0.35 * f.hh), f.hh * 1.5);
    if (h.species == Species::Person) {
        DrawCheeks(g, f);
        DrawEyeShadows(g, f);
        DrawHairFront(g, f);
        DrawPersonNose(g, f);
        DrawPersonMouth(g, f);
    } else {
        DrawMarkings(g, f, head);
        DrawAnimalMuzzle(g, f);
    }
    DrawEye(g, f, points.leftEye);
    DrawEye(g, f, points.rightEye);
    DrawBrow(g, f, points.leftBrow);
    DrawBrow(g, f, points.rightBrow);
    if (h.hair == Hair::Curls) {
        // The curls fall over the forehead in front of the face.
        for (int i = 0; i < 5; ++i) {
            // Five curls form an arch: the middle one is highest and the outer two, 0.6 half
            // widths away, sit 0.16 half heights lower. Painted last, they also cover any part of
            // the brows they reach.
            const QPointF at(f.cx + (i - 2) * 0.3 * f.hw, f.cy - 0.9 * f.hh + std::abs(i - 2) * 0.08 * f.hh);
            QPainterPath curl;
            curl.addEllipse(at, 0.22 * f.hw, 0.2 * f.hw);
            FillShaded(g, curl, h.hairColour, at - QPointF(0.06 * f.hw, 0.06 * f.hw), 0.3 * f.hw);
        }
    }
}

}  // namespace samples
