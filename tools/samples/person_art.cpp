// The features only people have: hair, a nose of skin, lips, blushing cheeks and shaded eyes.
#include "tools/samples/head_parts.h"

#include "tools/samples/paint_helpers.h"
#include "tools/samples/picture_size.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace samples {

void DrawHairBack(QPainter& g, const HeadFrame& f) {
    if (f.h.hair == Hair::Long) {
        QPainterPath back;
        back.addEllipse(QPointF(f.cx, f.cy - 0.1 * f.hh), f.hw * 1.3, f.hh * 1.15);
        back.addRoundedRect(QRectF(f.cx - 1.25 * f.hw, f.cy - 0.1 * f.hh, 2.5 * f.hw, 1.45 * f.hh), 40, 40);
        back.setFillRule(Qt::WindingFill);
        FillShaded(g, back.simplified(), f.h.hairColour, QPointF(f.cx - 0.3 * f.hw, f.cy - f.hh), f.hh * 2.2);
    } else if (f.h.hair == Hair::Curls) {
        for (int i = 0; i <= 16; ++i) {
            const double t = 3.14159265 * (1.0 + i / 16.0) - 0.35 + 0.7 * (i / 16.0);
            const QPointF at(f.cx + 1.08 * f.hw * std::cos(t), f.cy - 0.05 * f.hh + 1.02 * f.hh * std::sin(t));
            QPainterPath curl;
            curl.addEllipse(at, 0.32 * f.hw, 0.32 * f.hw);
            FillShaded(g, curl, f.h.hairColour, at - QPointF(0.1 * f.hw, 0.1 * f.hw), 0.4 * f.hw);
        }
    }
}

void DrawHairFront(QPainter& g, const HeadFrame& f) {
    if (f.h.hair == Hair::None || f.h.hair == Hair::Curls) return;
    // A cap over the crown, ending in a fringe above the brows.
    const double fringe = f.p.leftBrow[1].y() - 0.1 * f.hh;
    QPainterPath cap;
    cap.moveTo(f.cx - 1.04 * f.hw, f.cy - 0.05 * f.hh);
    cap.cubicTo(QPointF(f.cx - 1.15 * f.hw, f.cy - 1.3 * f.hh), QPointF(f.cx + 1.15 * f.hw, f.cy - 1.3 * f.hh),
                QPointF(f.cx + 1.04 * f.hw, f.cy - 0.05 * f.hh));
    if (f.h.hair == Hair::Short) {
        // Short hair leaves the forehead open above the brows and the temples beside the eyes: a
        // face the detector looks for is dark at the eyes and light above and beside them.
        const double high = f.p.leftBrow[1].y() - 0.18 * f.hh;
        cap.quadTo(QPointF(f.cx + 0.8 * f.hw, high - 0.2 * f.hh), QPointF(f.cx + 0.2 * f.hw, high - 0.05 * f.hh));
        cap.quadTo(QPointF(f.cx - 0.5 * f.hw, high), QPointF(f.cx - 0.97 * f.hw, high + 0.1 * f.hh));
    } else {
        // A side parting: the fringe sweeps from the right down over the left temple.
        cap.quadTo(QPointF(f.cx + 0.75 * f.hw, fringe - 0.25 * f.hh), QPointF(f.cx + 0.25 * f.hw, fringe - 0.2 * f.hh));
        cap.quadTo(QPointF(f.cx - 0.6 * f.hw, fringe + 0.02 * f.hh), QPointF(f.cx - 0.97 * f.hw, f.cy - 0.3 * f.hh));
    }
    cap.closeSubpath();
    FillShaded(g, cap, f.h.hairColour, QPointF(f.cx - 0.3 * f.hw, f.cy - 1.0 * f.hh), f.hh * 1.3);
}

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
    for (const QPointF& wing : {n[1], n[3]}) g.drawEllipse(Lerp(wing, n[2], 0.45) + QPointF(0, -0.012 * f.hh), 0.03 * f.hw, 0.016 * f.hh);
    g.setBrush(QColor(255, 255, 255, 70));
    g.drawEllipse(n[2] + QPointF(0, -0.04 * f.hh), 0.04 * f.hw, 0.025 * f.hh);
}

void DrawPersonMouth(QPainter& g, const HeadFrame& f) {
    const auto& m = f.p.mouth;
    const QPointF middle((m[1].x() + m[3].x()) / 2, (m[1].y() + m[3].y()) / 2 - 0.015 * f.hh);
    QPainterPath lips;
    lips.moveTo(m[0]);
    lips.quadTo(Through(m[0], m[1], m[2]), m[2]);
    lips.quadTo(Through(m[2], m[3], m[0]), m[0]);
    FillShaded(g, lips, f.h.lips, m[1] + QPointF(-0.1 * f.hw, 0), 0.5 * f.hw);
    const double open = f.h.mouthOpen * f.hh;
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

void DrawEyeShadows(QPainter& g, const HeadFrame& f) {
    for (const auto* eye : {&f.p.leftEye, &f.p.rightEye}) {
        // A soft oval a little above the eye, at least a quarter of the face wide: a small eye on
        // flat skin is too faint a mark for the face detector, which looks for eyes darker than
        // the cheeks below them and the bridge of the nose between them.
        const QPointF centre = ((*eye)[0] + (*eye)[2]) / 2 + QPointF(0, -0.03 * f.hh);
        const double rx = std::max(std::abs((*eye)[2].x() - (*eye)[0].x()), 0.28 * f.hw);
        const double ry = rx * 0.8;
        // The skin's own hue, deeper: a shade rather than a grey smudge.
        const QColor skin = f.h.skin.toHsv();
        QColor dark = QColor::fromHsv(skin.hsvHue(), std::min(255, skin.hsvSaturation() * 3 / 2), skin.value() * 10 / 18);
        QRadialGradient shade(QPointF(0, 0), 1.0);
        dark.setAlpha(150);
        shade.setColorAt(0, dark);
        dark.setAlpha(100);
        shade.setColorAt(0.6, dark);
        dark.setAlpha(0);
        shade.setColorAt(1, dark);
        g.save();
        g.translate(centre);
        g.scale(rx, ry);
        g.setPen(Qt::NoPen);
        g.setBrush(shade);
        g.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        g.restore();
    }
}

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

}  // namespace samples
