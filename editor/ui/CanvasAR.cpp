// The dialog canvas: its buffer's life, the drawing calls, painting, and the mouse handed on.
#include "editor/ui/CanvasAR.h"

#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/ui/SmallFont.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>
#include <stdexcept>

namespace {

// A width of 0 would give Qt's cosmetic pen and a negative one is not valid for QPen, so both
// become 1 here.
double PenWidth(int32_t pen) { return pen > 0 ? pen : 1; }

// An outline whose pen lies inside the shape's box.
QRectF InsetBox(int32_t x, int32_t y, int32_t w, int32_t h, double pen) {
    // Qt centres a stroke on its path, so half a pen is taken off each side. A pen of 4 on a 20 x
    // 10 box at (0, 0) gives the path (2, 2, 16, 6), whose stroke reaches exactly the box's edges.
    return QRectF(x + pen / 2, y + pen / 2, w - pen, h - pen);
}

}  // namespace

CanvasAR::CanvasAR(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is down, and MouseMove would never be
    // emitted.
    setMouseTracking(true);
    // Read once, at construction; Cls compares BackColor with this value to decide whether the
    // buffer stays transparent.
    mSystemFill = palette().color(QPalette::Window);
    mBackColor = mSystemFill;
}

// True covers both a buffer kept with its drawing and a new empty one, so a caller that must tell
// them apart checks the size first, as HasBorder does.
bool CanvasAR::MakeBuffer() {
    if (MemPic && MemPic->Image().size() == size()) return true;
    // The old buffer goes before the new one is tried: after a resize its drawing is lost, and a
    // failure leaves no buffer rather than one of the wrong size.
    MemPic.reset();
    if (width() < 1 || height() < 1) return false;
    auto picture = std::make_unique<Declares::EnginePicture>(width(), height());
    if (picture->Image().isNull()) return false;
    MemPic = std::move(picture);
    return true;
}

void CanvasAR::AutoRedraw() { MakeBuffer(); }

void CanvasAR::HasBorder() {
    mHasBorder = true;
    // Tested before MakeBuffer because only a new buffer may be filled; one of the right size
    // would lose its drawing.
    if (MemPic && MemPic->Image().size() == size()) return;
    if (!MakeBuffer()) throw std::runtime_error("cannot make the canvas buffer");
    MemPic->Image().fill(mBackColor);
}

// The caller owns the painter and must let it go before asking for another: Qt allows one active
// painter on an image at a time.
std::unique_ptr<QPainter> CanvasAR::Graph() {
    if (!MemPic) return nullptr;
    return std::make_unique<QPainter>(&MemPic->Image());
}

// With the frame on, (0, 0) lands on buffer pixel (1, 1). Nothing is clipped, so a shape that is
// too large can run over the frame, which paintEvent draws again.
std::unique_ptr<QPainter> CanvasAR::Drawing() {
    std::unique_ptr<QPainter> g = Graph();
    if (g) g->translate(OrigiX(), OrigiY());
    return g;
}

void CanvasAR::Cls() {
    if (!MemPic) return;
    QImage& buffer = MemPic->Image();
    buffer.fill(Qt::transparent);
    // QImage::fill replaces pixels and does not blend, so a translucent BackColor is stored with
    // its own alpha. For the system colour the buffer stays transparent and the window shows
    // through.
    if (mBackColor != mSystemFill) buffer.fill(mBackColor);
}

void CanvasAR::Fill(const QColor& colour) {
    if (MemPic) MemPic->Image().fill(colour);
}

void CanvasAR::ClearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (auto g = Drawing()) {
        // Under the default mode a transparent fill would change nothing; Clear sets the pixels to
        // zero whatever the source.
        g->setCompositionMode(QPainter::CompositionMode_Clear);
        g->fillRect(QRect(x, y, w, h), Qt::transparent);
    }
}

void CanvasAR::DrawBorder() {
    // Graph, not Drawing: the frame lies outside the drawing area, so it needs the buffer's own
    // coordinates.
    if (auto g = Graph()) {
        const QColor grey(0x90, 0x90, 0x90);
        const int32_t w = width(), h = height();
        g->fillRect(QRect(0, 0, w, 1), grey);
        g->fillRect(QRect(0, h - 1, w, 1), grey);
        g->fillRect(QRect(0, 0, 1, h), grey);
        g->fillRect(QRect(w - 1, 0, 1, h), grey);
    }
}

void CanvasAR::DrawDot(int32_t x, int32_t y, const QColor& colour) {
    if (auto g = Drawing()) {
        // Source stores the colour with its alpha in place of the old pixel, where the other fills
        // blend with it.
        g->setCompositionMode(QPainter::CompositionMode_Source);
        g->fillRect(QRect(x, y, 1, 1), colour);
    }
}

void CanvasAR::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QColor& colour, int32_t pen) {
    if (auto g = Drawing()) {
        // The square cap makes the line include its end point, which a flat cap would leave out.
        g->setPen(QPen(colour, PenWidth(pen), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        g->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    }
}

void CanvasAR::DrawRect(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour, int32_t pen) {
    if (auto g = Drawing()) {
        // The four strips never share a pixel, so a translucent colour is blended once even at the
        // corners. A 10 x 8 box with pen 2 gets two 10 x 2 strips and two 2 x 4 sides between
        // them.
        const int32_t t = int32_t(PenWidth(pen));
        g->fillRect(QRect(x, y, w, t), colour);
        g->fillRect(QRect(x, y + h - t, w, t), colour);
        g->fillRect(QRect(x, y + t, t, h - 2 * t), colour);
        g->fillRect(QRect(x + w - t, y + t, t, h - 2 * t), colour);
    }
}

void CanvasAR::DrawOval(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour, int32_t pen) {
    if (auto g = Drawing()) {
        g->setRenderHint(QPainter::Antialiasing);
        g->setPen(QPen(colour, PenWidth(pen)));
        g->drawEllipse(InsetBox(x, y, w, h, PenWidth(pen)));
    }
}

void CanvasAR::DrawRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const QColor& colour,
                             int32_t pen) {
    if (auto g = Drawing()) {
        g->setRenderHint(QPainter::Antialiasing);
        g->setPen(QPen(colour, PenWidth(pen)));
        // Qt takes radii while r is the full width of the corner arc, hence the halving in
        // floating point: r = 9 gives 4.5.
        g->drawRoundedRect(InsetBox(x, y, w, h, PenWidth(pen)), r / 2.0, r / 2.0);
    }
}

void CanvasAR::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour) {
    if (auto g = Drawing()) g->fillRect(QRect(x, y, w, h), colour);
}

void CanvasAR::FillOval(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour) {
    if (auto g = Drawing()) {
        g->setRenderHint(QPainter::Antialiasing);
        // The painter's default pen would add a black outline round the fill.
        g->setPen(Qt::NoPen);
        g->setBrush(colour);
        g->drawEllipse(QRect(x, y, w, h));
    }
}

void CanvasAR::FillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const QColor& colour) {
    if (auto g = Drawing()) {
        g->setRenderHint(QPainter::Antialiasing);
        g->setPen(Qt::NoPen);
        g->setBrush(colour);
        g->drawRoundedRect(QRect(x, y, w, h), r / 2.0, r / 2.0);
    }
}

void CanvasAR::DrawPicture(const QImage& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (auto g = Drawing()) {
        // Only w selects the natural size; h is then ignored.
        if (w < 1)
            g->drawImage(QPoint(x, y), picture);
        else
            g->drawImage(QRect(x, y, w, h), picture);
    }
}

void CanvasAR::DrawPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w,
                           int32_t h) {
    if (auto g = Drawing()) g->drawImage(QPoint(x, y), picture, QRect(sx, sy, w, h));
}

void CanvasAR::OverPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w,
                           int32_t h, int32_t alpha) {
    if (auto g = Drawing()) {
        // Transparency (255 - alpha) / 255 x 100 percent.
        const double transparency = (255.0 - alpha) / 255.0 * 100.0;
        // Alpha 51 gives 80 percent transparency and so opacity 0.2. The clamp holds an alpha
        // outside 0 to 255, so 300 draws as opaque.
        g->setOpacity(std::clamp(1.0 - transparency / 100.0, 0.0, 1.0));
        g->drawImage(QPoint(x, y), picture, QRect(sx, sy, w, h));
    }
}

void CanvasAR::Picture(const QImage& picture) {
    if (auto g = Graph()) g->drawImage(QRect(OrigiX(), OrigiY(), ScaleWidth(), ScaleHeight()), picture);
}

void CanvasAR::DrawPictureTo(QPainter& target, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    if (!MemPic) return;
    // The source is shifted past the frame: with it on, a copy from (0, 0) starts at buffer pixel
    // (1, 1).
    target.drawImage(QPoint(x, y), MemPic->Image(), QRect(sx + OrigiX(), sy + OrigiY(), w, h));
}

void CanvasAR::FillColorDemo(const QColor& colour) {
    if (auto g = Graph()) {
        // The checkerboard must come first, as the colour is blended over it and its alpha shows
        // by how much of the pattern remains.
        Local::DrawAlphaBack(g.get(), OrigiX(), OrigiY(), ScaleWidth(), ScaleHeight());
        g->fillRect(QRect(OrigiX(), OrigiY(), ScaleWidth(), ScaleHeight()), colour);
    }
}

void CanvasAR::FillColorDemo(int32_t argb) { FillColorDemo(Common::RBColor(uint32_t(argb))); }

void CanvasAR::Print(const QString& text, int32_t x, int32_t y, const QColor& colour, bool centre) {
    auto g = Graph();
    if (!g) return;
    // The font is set before the metrics are taken, or the text would be measured in another font.
    g->setFont(UI::SmallFont(font()));
    const QFontMetricsF metrics(g->fontMetrics());  // as the painter draws it
    g->setPen(colour);
    const int32_t textWidth = int32_t(std::trunc(metrics.horizontalAdvance(text)));
    // With the frame on, y = 4 and a height of 12.6 put the baseline at 4 + 1 + 12 = 17.
    const int32_t baseline = y + OrigiY() + int32_t(std::trunc(metrics.height()));
    if (!centre) {
        g->drawText(QPointF(x + OrigiX(), baseline), text);
    } else if (textWidth <= ScaleWidth()) {
        // Here x is ignored. The frame is equally wide on both sides, so the full width has the
        // same centre as the drawable area: width 101 and text 40 start at 30.
        g->drawText(QPointF(int32_t(std::trunc((width() - textWidth) / 2.0)), baseline), text);
    } else {
        g->drawText(QPointF(x + OrigiX(), baseline), metrics.elidedText(text, Qt::ElideRight, ScaleWidth()));
    }
}

void CanvasAR::Flush() { update(); }

// repaint paints before it returns, so it must not be reached from paintEvent, where it would
// recurse.
void CanvasAR::Refresh() { repaint(); }

void CanvasAR::ForceRefresh() { repaint(); }

void CanvasAR::RefreshBlock(int32_t x, int32_t y, int32_t w, int32_t h) {
    update(QRect(x + OrigiX(), y + OrigiY(), w, h));
}

void CanvasAR::RefreshWidth(int32_t w) {
    mFlushWidth = w;
    update(QRect(0, 0, w, height()));
}

void CanvasAR::paintEvent(QPaintEvent* event) {
    if (!MemPic) return;
    // DrawBorder's painter on the buffer is closed again before the buffer is copied, so the copy
    // includes a fresh frame.
    if (mHasBorder) DrawBorder();
    QPainter g(this);
    const QImage& buffer = MemPic->Image();
    if (mFlushWidth < 1) {
        g.drawImage(QPoint(0, 0), buffer);
    } else {
        g.drawImage(QPoint(0, 0), buffer, QRect(0, 0, mFlushWidth, buffer.height()));
        // The limit serves one paint; the next copies the whole buffer again.
        mFlushWidth = 0;
    }
}

void CanvasAR::EndLostPress() {
    // The state is cleared before the signal, so a slot that brings on further mouse events finds
    // the press already over.
    mHeldButton = Qt::NoButton;
    if (!mPressTaken) return;
    mPressTaken = false;
    // The gesture ends where it was last seen, as a release there would end it; no click.
    emit MouseUp(mLastPoint.x(), mLastPoint.y());
}

void CanvasAR::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The held button pressed again lost its release on the way (a menu or a dialog took it).
    if (mHeldButton != Qt::NoButton && event->button() == mHeldButton) EndLostPress();
    // A second button is ignored while the first is held; its release is dropped too, as it does
    // not match mHeldButton.
    if (mHeldButton != Qt::NoButton) return;
    mHeldButton = event->button();
    // p stays in widget coordinates for the frame test below. At width 100 with the frame, x from
    // 2 to 97 is taken and reported as 0 to 95.
    const QPoint p = event->position().toPoint();
    mLastPoint = p - QPoint(MouseOffset(), MouseOffset());
    // With the frame, a press must land at least two pixels inside it.
    mPressTaken = !mHasBorder || (p.x() >= 2 && p.x() <= width() - 3 && p.y() >= 2 && p.y() <= height() - 3);
    if (mPressTaken) emit MouseDown(p.x() - MouseOffset(), p.y() - MouseOffset());
}

void CanvasAR::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = event->position().toPoint() - QPoint(MouseOffset(), MouseOffset());
    // A move with the held button up: its release went elsewhere.
    if (mHeldButton != Qt::NoButton && !event->buttons().testFlag(mHeldButton)) EndLostPress();
    // After a lost release this same move goes out as a plain MouseMove. While a refused press is
    // held, neither branch runs and the window hears nothing.
    if (mHeldButton == Qt::NoButton) {
        emit MouseMove(p.x(), p.y());
    } else if (mPressTaken) {
        mLastPoint = p;
        emit MouseDrag(p.x(), p.y());
    }
}

void CanvasAR::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != mHeldButton) return;
    mHeldButton = Qt::NoButton;
    if (!mPressTaken) return;
    mPressTaken = false;
    const QPoint p = event->position().toPoint() - QPoint(MouseOffset(), MouseOffset());
    emit MouseUp(p.x(), p.y());
    // Click comes after MouseUp and does not depend on the position, so a drag that ends outside
    // the canvas also clicks.
    emit Click();
}
