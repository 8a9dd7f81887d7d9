// The ten drawing modes of skin picture sets.
#include "editor/ui/skin/SkinPictureSet.h"

#include <QBrush>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Skin {

namespace {

// The device's rectangle; a painter without one takes nothing.
QRect DeviceRect(const QPainter& g) {
    const QPaintDevice* device = g.device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

void DrawAt(QPainter& g, const QImage& picture, int64_t x, int64_t y) {
    const QRect device = DeviceRect(g);
    if (x >= device.right() + 1 || y >= device.bottom() + 1 || x + picture.width() <= 0 ||
        y + picture.height() <= 0)
        return;
    g.drawImage(QPoint(int(x), int(y)), picture);
}

void Stretch(QPainter& g, const QImage& picture, int64_t x, int64_t y, int64_t w, int64_t h) {
    if (w <= 0 || h <= 0) return;
    const QRect device = DeviceRect(g);
    if (x > device.right() || y > device.bottom() || x + w <= 0 || y + h <= 0) return;
    // Past the device only the visible part of the stretched picture is drawn.
    const int64_t left = std::max<int64_t>(x, -1), top = std::max<int64_t>(y, -1);
    const int64_t right = std::min<int64_t>(x + w, int64_t(device.width()) + 1);
    const int64_t bottom = std::min<int64_t>(y + h, int64_t(device.height()) + 1);
    const QRectF source((left - x) * double(picture.width()) / double(w), (top - y) * double(picture.height()) / double(h),
                        (right - left) * double(picture.width()) / double(w),
                        (bottom - top) * double(picture.height()) / double(h));
    g.drawImage(QRectF(double(left), double(top), double(right - left), double(bottom - top)), picture, source);
}

// The painter's picture when it draws straight into it: a premultiplied picture that shares its pixels
// with no copy (writing them leaves the painter's pixels its own), no clip, no transform, full
// opacity, the source laid over what is there.
QImage* PlainTarget(QPainter& g) {
    QPaintDevice* device = g.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied || !image->isDetached() || g.hasClipping() ||
        g.compositionMode() != QPainter::CompositionMode_SourceOver || g.opacity() != 1.0 ||
        !g.worldTransform().isIdentity())
        return nullptr;
    return image;
}

// A premultiplied pixel over another, as the painter lays it: (d * (255 - alpha)) / 255 per channel
// rounded as the painter rounds, plus the source.
uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t a = 255 - (s >> 24);
    uint32_t rb = (d & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint32_t ag = ((d >> 8) & 0xff00ff) * a;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return s + (ag | rb);
}

// The premultiplied tile laid over `area` of the target, tile pixel (sx, sy) at the area's corner.
void LayTiles(QImage& target, const QImage& tile, const QRect& area, int sx, int sy) {
    const int tw = tile.width(), th = tile.height();
    // Rows of the tile without a translucent pixel are copied.
    std::vector<bool> opaque(size_t(th), true);
    for (int r = 0; r < th; ++r) {
        const auto* p = reinterpret_cast<const uint32_t*>(tile.constScanLine(r));
        for (int c = 0; c < tw && opaque[size_t(r)]; ++c) opaque[size_t(r)] = p[c] >= 0xff000000u;
    }
    uchar* bits = target.bits();
    const qsizetype pitch = target.bytesPerLine();
    for (int row = 0, r = sy; row < area.height(); ++row, r = r + 1 == th ? 0 : r + 1) {
        const auto* from = reinterpret_cast<const uint32_t*>(tile.constScanLine(r));
        auto* to = reinterpret_cast<uint32_t*>(bits + (area.top() + row) * pitch) + area.left();
        for (int done = 0, c = sx; done < area.width(); c = 0) {
            const int run = std::min(tw - c, area.width() - done);
            if (opaque[size_t(r)]) {
                std::memcpy(to + done, from + c, size_t(run) * 4);
            } else {
                for (int i = 0; i < run; ++i) {
                    const uint32_t s = from[c + i];
                    if (s >= 0xff000000u) to[done + i] = s;
                    else if (s != 0) to[done + i] = Over(s, to[done + i]);
                }
            }
            done += run;
        }
    }
}

}  // namespace

void TileClipped(QPainter& g, const QImage& picture, int64_t x, int64_t y, int64_t w, int64_t h) {
    const int64_t tw = picture.width(), th = picture.height();
    if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) return;
    // Only the part of the rectangle on the device is laid, the pattern running from the
    // rectangle's corner. The skins' tiles are often a few pixels wide: a drawing a tile cost
    // thousands of calls a layout, and a painter's pattern fill a call a row.
    const QRect device = DeviceRect(g);
    const int64_t left = std::max<int64_t>(x, device.left()), top = std::max<int64_t>(y, device.top());
    const int64_t right = std::min<int64_t>(x + w, int64_t(device.right()) + 1);
    const int64_t bottom = std::min<int64_t>(y + h, int64_t(device.bottom()) + 1);
    if (left >= right || top >= bottom) return;
    const auto offset = [](int64_t at, int64_t tile) { return int((at % tile + tile) % tile); };
    const QRect area(int(left), int(top), int(right - left), int(bottom - top));
    if (QImage* target = PlainTarget(g); target && picture.format() == QImage::Format_ARGB32_Premultiplied) {
        LayTiles(*target, picture, area, offset(left - x, tw), offset(top - y, th));
        return;
    }
    const QPointF kept = g.brushOrigin();
    g.setBrushOrigin(offset(x, tw), offset(y, th));
    g.fillRect(area, QBrush(picture));
    g.setBrushOrigin(kept);
}

void FaceGraphDrawKernel(QPainter& g, const std::vector<QImage>& pictures, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t n, int32_t mode) {
    if (n < 0 || size_t(n) >= pictures.size())
        throw std::out_of_range("skin picture " + std::to_string(n) + " is outside the picture list");
    const QImage& p0 = pictures[size_t(n)];
    if (p0.isNull()) return;
    // Piece k of the set, or the error that ends the drawing there.
    auto piece = [&](int32_t k) -> const QImage& {
        const int64_t at = int64_t(n) + k;
        if (at >= int64_t(pictures.size()))
            throw std::out_of_range("skin picture " + std::to_string(at) + " is outside the picture list");
        const QImage& p = pictures[size_t(at)];
        if (p.isNull()) throw MissingPicture(int32_t(at));
        return p;
    };
    const int64_t X = x, Y = y, W = w, H = h;
    const int64_t w0 = p0.width(), h0 = p0.height();
    switch (mode) {
    case 1: DrawAt(g, p0, X, Y); break;
    case 2: TileClipped(g, p0, X, Y, W, H); break;
    case 3: Stretch(g, p0, X, Y, W, H); break;
    case 4: {
        DrawAt(g, p0, X, Y);
        const QImage& p2 = piece(2);
        const QImage& p1 = piece(1);
        TileClipped(g, p1, X + w0, Y, W - w0 - p2.width(), p1.height());
        DrawAt(g, p2, X + W - p2.width(), Y);
        break;
    }
    case 5: {
        Stretch(g, p0, X, Y, w0, H);
        const QImage& p2 = piece(2);
        const QImage& p1 = piece(1);
        const int64_t w1 = p1.width(), w2 = p2.width();
        const int64_t rest = W - w0 - w2;
        if (rest > 0) {
            const int64_t count = int64_t(std::ceil(double(rest) / double(w1)));
            // Tiles wholly left of the device are skipped, and none is started right of it.
            const int64_t first = std::max<int64_t>(0, (int64_t(DeviceRect(g).left()) - X - w0) / w1 - 1);
            for (int64_t i = first; i < count && X + w0 + i * w1 <= DeviceRect(g).right(); ++i)
                Stretch(g, p1, X + w0 + i * w1, Y, w1, H);
        }
        Stretch(g, p2, X + W - w2, Y, w2, H);
        break;
    }
    case 6: {
        DrawAt(g, p0, X, Y);
        const QImage& p2 = piece(2);
        const QImage& p1 = piece(1);
        TileClipped(g, p1, X, Y + h0, p1.width(), H - h0 - p2.height());
        DrawAt(g, p2, X, Y + H - p2.height());
        break;
    }
    case 7: {
        Stretch(g, p0, X, Y, W, h0);
        const QImage& p2 = piece(2);
        const QImage& p1 = piece(1);
        const int64_t h1 = p1.height(), h2 = p2.height();
        const int64_t rest = H - h0 - h2;
        if (rest > 0) {
            const int64_t count = int64_t(std::ceil(double(rest) / double(h1)));
            const int64_t first = std::max<int64_t>(0, (int64_t(DeviceRect(g).top()) - Y - h0) / h1 - 1);
            for (int64_t i = first; i < count && Y + h0 + i * h1 <= DeviceRect(g).bottom(); ++i)
                Stretch(g, p1, X, Y + h0 + i * h1, W, h1);
        }
        Stretch(g, p2, X, Y + H - h2, W, h2);
        break;
    }
    case 8:
    case 9: {
        DrawAt(g, p0, X, Y);
        const QImage& p1 = piece(1);
        const QImage& p2 = piece(2);
        TileClipped(g, p1, X + w0, Y, W - w0 - p2.width(), p1.height());
        DrawAt(g, p2, X + W - p2.width(), Y);
        const QImage& p3 = piece(3);
        const QImage& p5 = piece(5);
        TileClipped(g, p3, X, Y + h0, p3.width(), H - h0 - p5.height());
        const QImage& p4 = piece(4);
        const QImage& p7 = piece(7);
        TileClipped(g, p4, X + W - p4.width(), Y + p2.height(), p4.width(), H - p2.height() - p7.height());
        DrawAt(g, p5, X, Y + H - p5.height());
        const QImage& p6 = piece(6);
        TileClipped(g, p6, X + p5.width(), Y + H - p6.height(), W - p5.width() - p7.width(), p6.height());
        DrawAt(g, p7, X + W - p7.width(), Y + H - p7.height());
        if (mode == 9) {
            const QImage& p8 = piece(8);
            TileClipped(g, p8, X + w0, Y + h0, W - w0 - p7.width(), H - h0 - p7.height());
        }
        break;
    }
    default: break;
    }
}

}  // namespace Skin
