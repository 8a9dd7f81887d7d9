// A drawing region of the main window's skin (the edit views, the magnifier, the preview area and
// the storyboard panel): it passes the mouse on to the editor or the storyboard, and draws into
// the main window's picture in logical coordinates (the part of the key frame on view) or in pixels.
#pragma once

#include "editor/ui/UIControl.h"

#include <QColor>
#include <QImage>

#include <cstdint>

class UICanvas : public UIControl {
public:
    // The logical rectangle that the region's Width x Height pixels show; 0 until the editor sets it.
    float ScaleLeft = 0;
    float ScaleTop = 0;
    float ScaleWidth = 0;
    float ScaleHeight = 0;

    // Region pixels to logical coordinates, and back (ClipX, ClipY cut toward zero). A region or a
    // logical rectangle of no size maps everything to its left or top edge.
    float LogicalX(int32_t x) const;
    float LogicalY(int32_t y) const;
    int32_t ClipX(float x) const;
    int32_t ClipY(float y) const;

    // Puts the skin's background back over the whole region.
    void Cls();
    // A dashed line and a dashed rectangle outline one pixel wide, between logical points, drawn by
    // the engine and clipped to the region; the colour is 0xAARRGGBB.
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour);
    void DrawRect(float x1, float y1, float x2, float y2, uint32_t colour);
    // A solid line and a rectangle outline in region pixels, clipped to the region; a pen of 0 (or
    // less) is one pixel wide.
    void DrawLineDirect(float x1, float y1, float x2, float y2, const QColor& colour, int32_t pen);
    void DrawRectDirect(float x, float y, float w, float h, const QColor& colour, int32_t pen);
    // The picture at (x, y) of the region: not clipped, and clipped.
    void DrawPicture(const QImage& picture, int32_t x, int32_t y);
    void DrawPictureDirect(const QImage& picture, int32_t x, int32_t y);
    // The w x h part of the picture at (sx, sy), at (x, y) of the region with opacity alpha (0
    // invisible to 255 opaque), clipped.
    void OverPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h,
                     int32_t alpha);
    // Shows custom cursor n (Resource.CURSORS) on the canvas at once; the region's own cursor comes
    // back at the next hover.
    void SetMouseCursor(int32_t cursor);
    // Keeps the cursor for the hover, and shows it at once while the region has the pointer.
    void MouseCursor(const std::optional<QCursor>& cursor) override;

protected:
    void Event_DoubleClick(int32_t x, int32_t y) override;
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseDrag(int32_t x, int32_t y) override;
    void Event_MouseMove(int32_t x, int32_t y) override;
    void Event_MouseUp(int32_t x, int32_t y) override;
    void Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;

private:
    // 0 or 1 for the edit views, -1 for the other regions.
    int32_t EditView() const;
    bool IsStoryboard() const;
    void ZoomEditViews(int32_t view, int32_t x, int32_t y, int32_t deltaY);
    void ScrollStoryboard(int32_t deltaY);
};
