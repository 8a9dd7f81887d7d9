// Picture helpers of Common over QImage and QPainter.
#include "editor/foundation/CommonPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Common {
namespace {

// Tiles, recolours and greys pictures held in memory, and puts them on buttons. TransColor builds
// one 256-entry table per colour channel, then maps each pixel through them. Enable shows the
// picture as given or, for a disabled button, the half-opaque copy from DisabledPicture.
std::array<uint8_t, 256> ChannelTable(float scale, int32_t offset) {
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double mapped = std::trunc(double(v) * double(scale) + offset);
        table[size_t(v)] = std::isnan(mapped) ? 0 : uint8_t(std::clamp(mapped, 0.0, 255.0));
    }
    return table;
}

}  // namespace

void FillPattern(QPainter& g, const QImage& picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    const int pw = picture.width(), ph = picture.height();
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0) return;
    // The 64-bit counters cannot overflow when the last step passes a width near the int32_t
    // limit. A width of 250 with a 100-pixel picture draws columns of 100, 100 and 50.
    for (int64_t left = 0; left < width; left += pw) {
        const int w = int(std::min<int64_t>(pw, width - left));
        for (int64_t top = 0; top < height; top += ph) {
            const int h = int(std::min<int64_t>(ph, height - top));
            g.drawImage(QPoint(int(x + left), int(y + top)), picture, QRect(0, 0, w, h));
        }
    }
}

void TransColor(QImage& picture, float redScale, float greenScale, float blueScale, int32_t redOffset,
                int32_t greenOffset, int32_t blueOffset) {
    if (picture.isNull()) return;
    const auto red = ChannelTable(redScale, redOffset);
    const auto green = ChannelTable(greenScale, greenOffset);
    const auto blue = ChannelTable(blueScale, blueOffset);
    const QImage::Format format = picture.format();
    // Both direct formats hold 32-bit pixels with colours not multiplied by alpha, so the loop can
    // change colours and leave alpha alone. The source format is noted first because the move
    // empties `picture`.
    QImage straight = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32
                          ? std::move(picture)
                          : picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < straight.height(); ++row) {
        auto* px = reinterpret_cast<QRgb*>(straight.scanLine(row));
        for (int col = 0; col < straight.width(); ++col) {
            const QRgb c = px[col];
            px[col] = qRgba(red[size_t(qRed(c))], green[size_t(qGreen(c))], blue[size_t(qBlue(c))], qAlpha(c));
        }
    }
    picture = straight.format() == format ? std::move(straight) : straight.convertToFormat(format);
}

QImage DisabledPicture(const QImage& picture) {
    QImage disabled(picture.size(), QImage::Format_ARGB32_Premultiplied);
    disabled.fill(Qt::transparent);
    // A null picture comes back as a null image, on which no painter could begin.
    if (picture.isNull()) return disabled;
    QPainter g(&disabled);
    g.setOpacity(0.5);
    g.drawImage(0, 0, picture);
    return disabled;
}

void Enable(QAbstractButton& button, bool enabled, const QImage& picture) {
    button.setEnabled(enabled);
    const QPixmap shown = QPixmap::fromImage(enabled ? picture : DisabledPicture(picture));
    // The same pixmap in every mode, so that the style adds no greying of its own.
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) icon.addPixmap(shown, mode);
    button.setIcon(icon);
    // Without a picture the button keeps its earlier icon size.
    if (!picture.isNull()) button.setIconSize(picture.size());
    // Paints at once, without waiting for the event loop.
    button.repaint();
}

}  // namespace Common
