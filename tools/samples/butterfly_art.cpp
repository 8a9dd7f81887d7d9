// A sample butterfly: wings with veins, edges and spots round a dark body with feelers.
#include "tools/samples/paint_helpers.h"
#include "tools/samples/sample_art.h"

#include <QPainterPath>

namespace samples {

// Paints a butterfly from back to front: background, wings, body, head, feelers. The positions of
// wings, body and head come from PointsOf, so the picture agrees with the dots placed on the same
// points. Each wing is finished, with veins, edge and spots, before the next one covers it.
void DrawButterfly(QPainter& g, const ButterflyShape& b) {
    Background(g, b.backTop, b.backBottom);
    const ButterflyPoints p = PointsOf(b);
    // Hind wings first, the fore wings over them.
    for (const int w : {2, 3, 0, 1}) {
        // Wings 2 and 3 are the hind pair, in the order PointsOf adds them.
        const auto& wing = p.wings[size_t(w)];
        const QPainterPath path = SmoothLoop(wing);
        FillShaded(g, path, b.wing, Lerp(wing[0], wing[1], 0.35), b.span * 0.9);
        g.save();
        g.setClipPath(path);
        for (int v = 1; v <= 3; ++v) {
            g.setPen(QPen(b.edge, 2.5));
            // The modulo wraps the last vein: for v = 3 it aims between points 3 and 1, not at the
            // root, point 0.
            g.drawLine(wing[0], Lerp(wing[v], wing[(v % 3) + 1], 0.3));
        }
        g.restore();
        // Stroked after the clip is lifted, or the outer half of the 9 pixel edge would be lost.
        g.strokePath(path, QPen(b.edge, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setPen(Qt::NoPen);
        g.setBrush(b.spots);
        for (int s = 0; s < 5; ++s) {
            // Dividing by 4.0 spaces the spots at 0, 0.25, 0.5, 0.75 and 1; the step towards the
            // root brings them inward. On the default right fore wing the middle spot lands at
            // (406.4, 209).
            const QPointF at = Lerp(Lerp(wing[1], wing[2], s / 4.0), wing[0], 0.08);
            g.drawEllipse(at, 4.5, 4.5);
        }
    }
    QPainterPath body;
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

}  // namespace samples
