// Crop handles, checker-board and option bars drawn with QPainter.
#include "editor/foundation/LocalDrawing.h"

#include "editor/foundation/BundlePictures.h"
#include "editor/foundation/CommonPictures.h"

#include <QGuiApplication>
#include <QPalette>

namespace Local {

// Draws decorations straight onto a caller's painter. The crop handles are cut from one sheet of 3
// x 3 cells: the same column and row pick the source cell and its place, going round the edge
// without the centre (1, 1). The option bar asks the palette for its colour first and takes an
// invalid one as the signal to draw nothing.
void CropDrawBorder(QPainter& g, int32_t x, int32_t y, int32_t width, int32_t height) {
    constexpr int kCell = 18;
    // With x 100 and width 200 the cells start at 95, 191 and 288, so the middle one is centred on
    // 200 and the last ends at 306.
    const double left[3] = {x - 5.0, x + width / 2.0 - 9.0, x + width - 12.0};
    const double top[3] = {y - 5.0, y + height / 2.0 - 9.0, y + height - 12.0};
    constexpr int kOrder[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
    const QImage& icon = ICON_CROPBORDER();
    if (icon.isNull()) return;
    for (const auto& [column, row] : kOrder)
        g.drawImage(QPointF(left[column], top[row]), icon, QRectF(column * kCell, row * kCell, kCell, kCell));
}

void DrawAlphaBack(QPainter* g, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!g) return;
    Common::FillPattern(*g, CHECKER_BOARD(), x, y, width, height);
}

QColor OptListBarColor(int32_t status) {
    const QPalette palette = QGuiApplication::palette();
    switch (status) {
        case Resource::OPT_DISABLED: return palette.color(QPalette::Window);
        case Resource::OPT_NORMAL: return palette.color(QPalette::Base);
        case Resource::OPT_SELECTED: return palette.color(QPalette::Highlight);
        default: return {};
    }
}

void DrawOptListBar(QPainter& g, int32_t width, int32_t height, int32_t arc, int32_t status) {
    const QColor colour = OptListBarColor(status);
    if (!colour.isValid()) return;
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    // arc is the corner's full width, so the radius is half of it.
    g.drawRoundedRect(QRectF(0, 0, width, height), arc / 2.0, arc / 2.0, Qt::AbsoluteSize);
    g.restore();
}

}  // namespace Local
