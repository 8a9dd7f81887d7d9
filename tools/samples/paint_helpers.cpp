// Drawing helpers of the sample pictures.
#include "tools/samples/paint_helpers.h"

#include "tools/samples/picture_size.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace samples {

// Builds closed curves through points and paints gradient fills, either over the whole picture or
// spreading out from a light point.
QPainterPath SmoothLoop(const std::vector<QPointF>& p) {
    QPainterPath path;
    const size_t n = p.size();
    path.moveTo(p[0]);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before taking away 1 keeps the unsigned index from wrapping: for i = 0 and n =
        // 4, p0 is p[3].
        const QPointF& p0 = p[(i + n - 1) % n];
        const QPointF& p1 = p[i];
        const QPointF& p2 = p[(i + 1) % n];
        const QPointF& p3 = p[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

void Background(QPainter& g, QColor top, QColor bottom) {
    QLinearGradient fill(0, 0, 0, kPictureHeight);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    g.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), fill);
}

void FillShaded(QPainter& g, const QPainterPath& path, QColor colour, QPointF light, double radius) {
    QRadialGradient fill(light, radius);
    fill.setColorAt(0, colour.lighter(118));
    fill.setColorAt(0.55, colour);
    // Past radius this last colour carries on, so the far parts stay evenly dark.
    fill.setColorAt(1, colour.darker(135));
    g.fillPath(path, fill);
}

}  // namespace samples
