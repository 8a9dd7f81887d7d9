// A sample landscape: sky, a glowing sun and grassy hills.
#include "tools/samples/paint_helpers.h"
#include "tools/samples/picture_size.h"
#include "tools/samples/sample_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace samples {

void DrawScene(QPainter& g, const SceneShape& s) {
    Background(g, s.skyTop, s.skyBottom);
    QRadialGradient glow(s.sun, s.sunRadius * 3);
    glow.setColorAt(0, s.sunColour);
    glow.setColorAt(0.33, s.sunColour);
    glow.setColorAt(0.36, QColor(s.sunColour.red(), s.sunColour.green(), s.sunColour.blue(), 90));
    glow.setColorAt(1, QColor(s.sunColour.red(), s.sunColour.green(), s.sunColour.blue(), 0));
    g.setPen(Qt::NoPen);
    g.setBrush(glow);
    g.drawEllipse(s.sun, s.sunRadius * 3, s.sunRadius * 3);
    // The hills: a smooth line through the points, from beyond the left edge to beyond the right.
    std::vector<QPointF> line = PointsOf(s);
    line.insert(line.begin(), line.front() - QPointF(40, 0));
    line.push_back(line.back() + QPointF(40, 0));
    QPainterPath hills;
    hills.moveTo(line[1]);
    for (size_t i = 1; i + 2 < line.size(); ++i)
        hills.cubicTo(line[i] + (line[i + 1] - line[i - 1]) / 6, line[i + 1] - (line[i + 2] - line[i]) / 6, line[i + 1]);
    hills.lineTo(kPictureWidth, kPictureHeight);
    hills.lineTo(0, kPictureHeight);
    hills.closeSubpath();
    QLinearGradient fill(0, kPictureHeight * 0.5, 0, kPictureHeight);
    fill.setColorAt(0, s.hillColour);
    fill.setColorAt(1, s.groundColour);
    g.fillPath(hills, fill);
    // Tufts of grass, the same on every build.
    Dice dice(11);
    g.setPen(QPen(s.groundColour.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 90; ++i) {
        const QPointF at(dice.Next() * kPictureWidth, kPictureHeight * (0.7 + 0.3 * dice.Next()));
        g.drawLine(at, at + QPointF(dice.Next() * 6 - 3, -8 - 6 * dice.Next()));
    }
}

}  // namespace samples
