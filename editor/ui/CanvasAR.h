// The drawing canvas of the dialogs: a widget with its own back-buffer picture, drawing calls on
// that buffer, an optional one-pixel grey frame, and the buffer copied to the screen when Qt paints.
#pragma once

#include "editor/bindings/EnginePicture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

// Drawing calls take drawing coordinates: with the frame on, the drawable area starts at (1, 1) of
// the buffer and is Width - 2 by Height - 2; without it, it is the whole buffer. Colours are Qt
// colours with their alpha; pens of 0 or less are one pixel. Every drawing call does nothing while
// there is no buffer (before the first AutoRedraw or HasBorder).
// Mouse events reach the window as signals in the same coordinates, offset by 2 (not 1) with the
// frame on. Every press is taken without the frame; with it, only one at least two pixels inside
// the frame (a refused press has no drags or release). Click follows every release.
class CanvasAR : public QWidget {
    Q_OBJECT

public:
    explicit CanvasAR(QWidget* parent = nullptr);

    QColor BackColor() const { return mBackColor; }
    void BackColor(const QColor& colour) { mBackColor = colour; }

    // Makes the buffer when it is missing or not of the widget's size; a new buffer starts
    // transparent. A buffer that cannot be made leaves the canvas without one, silently.
    void AutoRedraw();
    // Turns the frame on for good; a new buffer (made as by AutoRedraw) is filled with BackColor,
    // one of the right size keeps its contents. Raises std::runtime_error when no buffer can be made.
    void HasBorder();

    // The whole buffer, frame included, cleared to transparent and then filled with BackColor
    // unless that is the system's window colour.
    void Cls();
    // The whole buffer, frame included, set to `colour`, as Cls and an opaque fill of it would leave
    // it, in one pass.
    void Fill(const QColor& colour);
    void ClearRect(int32_t x, int32_t y, int32_t w, int32_t h);
    // The frame: a one-pixel RGB 0x909090 outline around the whole buffer.
    void DrawBorder();
    void DrawDot(int32_t x, int32_t y, const QColor& colour);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QColor& colour, int32_t pen);
    void DrawRect(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour, int32_t pen);
    void DrawOval(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour, int32_t pen);
    // Corner arcs r wide and r high.
    void DrawRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const QColor& colour, int32_t pen);
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour);
    void FillOval(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour);
    void FillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, const QColor& colour);
    // The picture at its own size when w < 1, else scaled to w x h.
    void DrawPicture(const QImage& picture, int32_t x, int32_t y, int32_t w, int32_t h);
    // The w x h part at (sx, sy), unscaled.
    void DrawPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);
    // The same with opacity alpha, 0 invisible to 255 opaque, for this drawing only.
    void OverPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h,
                     int32_t alpha);
    // The whole picture scaled into the drawable area.
    void Picture(const QImage& picture);
    // The w x h part of the buffer at drawing point (sx, sy) copied unscaled to (x, y) of another
    // painter.
    void DrawPictureTo(QPainter& target, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);
    // The colour over the transparency checkerboard across the drawable area.
    void FillColorDemo(const QColor& colour);
    void FillColorDemo(int32_t argb);
    // Text in the small system font whose top-left corner is (x, y): its baseline lies one text
    // height below. Centred, it is centred on the widget's full width when it fits the drawable
    // width, else drawn from x and shortened with an ellipsis.
    void Print(const QString& text, int32_t x, int32_t y, const QColor& colour, bool centre);

    // A painter on the buffer, or none without a buffer.
    std::unique_ptr<QPainter> Graph();
    // The buffer as the engine's drawing target, or none without a buffer.
    Declares::EnginePicture* Handle() { return MemPic.get(); }
    // The buffer itself, or none.
    const QImage* Buffer() const { return MemPic ? &MemPic->Image() : nullptr; }

    bool Bordered() const { return mHasBorder; }
    int32_t OrigiX() const { return mHasBorder ? 1 : 0; }
    int32_t OrigiY() const { return mHasBorder ? 1 : 0; }
    int32_t ScaleWidth() const { return mHasBorder ? width() - 2 : width(); }
    int32_t ScaleHeight() const { return mHasBorder ? height() - 2 : height(); }

    // A repaint of the whole canvas at Qt's next opportunity; Refresh and ForceRefresh at once.
    void Flush();
    void Refresh();
    void ForceRefresh();
    // A repaint of a rectangle in drawing coordinates.
    void RefreshBlock(int32_t x, int32_t y, int32_t w, int32_t h);
    // The next paint copies only the w leftmost columns of the buffer.
    void RefreshWidth(int32_t w);

signals:
    void Click();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // True when a buffer of the widget's size exists or was made now.
    bool MakeBuffer();
    // A painter on the buffer with the drawing origin, or none.
    std::unique_ptr<QPainter> Drawing();
    int32_t MouseOffset() const { return mHasBorder ? 2 : 0; }

    std::unique_ptr<Declares::EnginePicture> MemPic;
    QColor mBackColor = QColor(0xFF, 0xFF, 0xFF);
    QColor mSystemFill;
    int32_t mFlushWidth = 0;
    bool mHasBorder = false;
    Qt::MouseButton mHeldButton = Qt::NoButton;
    bool mPressTaken = false;
    QPoint mLastPoint;  // the press's last point, in the coordinates the signals give
    // Ends a press whose release never came.
    void EndLostPress();
};
