// The drawing region: coordinate conversions, the mouse passed to the editor and the storyboard,
// the wheel's zoom and scroll, and drawing into Local.MainImage.
#include "editor/ui/UICanvas.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/MainImageDrawing.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UITrunc.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The edit views are the controls with IDs 75 and 76; EditView turns these into view numbers 0 and
// 1.
constexpr int32_t kFirstEditView = 75;
constexpr int32_t kStoryboard = 89;
// The view number that stands for the preview in the zoom call, next to 0 and 1 for the edit
// views.
constexpr int32_t kPreviewWindow = 2;

// A painter on the main picture, clipped to the rectangle and with its origin at its corner.
struct RegionPainter {
    // The painter stays open on the main picture until this object goes out of scope. The drawing
    // methods return early on a null picture, before they create one.
    QPainter g;
    RegionPainter(const UIControl& region, bool clip) : g(&Local::MainImage) {
        // The clip is set before the origin moves, so it is given in coordinates of the main
        // picture; after the translate the same rectangle would be offset twice.
        if (clip) g.setClipRect(QRect(region.Left, region.Top, region.Width, region.Height));
        g.translate(region.Left, region.Top);
    }
};

QPen Pen(const QColor& colour, int32_t pen) {
    return QPen(colour, pen > 0 ? pen : 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

float UICanvas::LogicalX(int32_t x) const {
    if (Width == 0) return ScaleLeft;
    // With ScaleLeft 100, ScaleWidth 400 and a region 200 pixels wide, pixel 50 gives 100 + 50 /
    // 200 * 400 = 200.
    return float(double(ScaleLeft) + double(x) / Width * ScaleWidth);
}

float UICanvas::LogicalY(int32_t y) const {
    if (Height == 0) return ScaleTop;
    return float(double(ScaleTop) + double(y) / Height * ScaleHeight);
}

int32_t UICanvas::ClipX(float x) const {
    if (ScaleWidth == 0) return 0;
    // The inverse of LogicalX: with the same numbers, 200 gives (200 - 100) / 400 * 200 = 50.
    // Because of the cut toward zero, 99 gives -0.5 and so pixel 0, the same as 100 does.
    return UI::Trunc32(double(x - ScaleLeft) / ScaleWidth * Width);
}

int32_t UICanvas::ClipY(float y) const {
    if (ScaleHeight == 0) return 0;
    return UI::Trunc32(double(y - ScaleTop) / ScaleHeight * Height);
}

int32_t UICanvas::EditView() const {
    return (ID == kFirstEditView || ID == kFirstEditView + 1) ? ID - kFirstEditView : -1;
}

bool UICanvas::IsStoryboard() const { return ID == kStoryboard; }

// ---- The mouse, passed on.

bool UICanvas::Event_MouseDown(int32_t x, int32_t y) {
    // Edit views receive logical coordinates, the storyboard region pixels. The result decides
    // whether the press lives on: on false, CheckDown clears Downed and neither drag nor release
    // follows.
    const int32_t view = EditView();
    if (view >= 0)
        return UI::Need(UI::Neighbours.CheckMouseDown, "clsEdit.CheckMouseDown")(view, LogicalX(x), LogicalY(y));
    if (IsStoryboard()) return UI::Need(UI::Neighbours.SeqMouseDown, "clsSequenceList.CheckMouseDown")(x, y);
    return false;
}

// CheckDrag calls this for as long as the button is held, also outside the region, so coordinates
// can be negative or beyond Width and Height.
void UICanvas::Event_MouseDrag(int32_t x, int32_t y) {
    const int32_t view = EditView();
    if (view >= 0)
        UI::Need(UI::Neighbours.CheckMouseDrag, "clsEdit.CheckMouseDrag")(view, LogicalX(x), LogicalY(y));
    else if (IsStoryboard())
        UI::Need(UI::Neighbours.SeqMouseDrag, "clsSequenceList.CheckMouseDrag")(x, y);
}

// Runs for a cancelled press as well, since CheckCancel ends a press through the same event.
void UICanvas::Event_MouseUp(int32_t x, int32_t y) {
    const int32_t view = EditView();
    if (view >= 0)
        UI::Need(UI::Neighbours.CheckMouseUp, "clsEdit.CheckMouseUp")(view, LogicalX(x), LogicalY(y));
    else if (IsStoryboard())
        UI::Need(UI::Neighbours.SeqMouseUp, "clsSequenceList.CheckMouseUp")(x, y);
}

void UICanvas::Event_MouseMove(int32_t x, int32_t y) {
    const int32_t view = EditView();
    if (view >= 0) UI::Need(UI::Neighbours.CheckMouseMove, "clsEdit.CheckMouseMove")(view, LogicalX(x), LogicalY(y));
}

void UICanvas::Event_DoubleClick(int32_t x, int32_t y) {
    // The position is not passed on; the storyboard is told only that a double click came.
    if (IsStoryboard()) UI::Need(UI::Neighbours.SeqDoubleClick, "clsSequenceList.DoubleClick")();
}

void UICanvas::Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    const int32_t view = EditView();
    if (view >= 0)
        ZoomEditViews(view, x, y, deltaY);
    else if (IsStoryboard())
        ScrollStoryboard(deltaY);
}

void UICanvas::ZoomEditViews(int32_t view, int32_t x, int32_t y, int32_t deltaY) {
    if (deltaY == 0) return;
    const int32_t direction = deltaY > 0 ? 1 : 0;
    // The point is read once, before any view zooms, so a change of this region's scale cannot
    // shift the point the other views are given.
    const float lx = LogicalX(x);
    const float ly = LogicalY(y);
    const auto& zoom = UI::Need(UI::Neighbours.ZoomFree, "clsEdit.ZoomFree");
    zoom(view, direction, lx, ly);

    if (!Local::PROF) throw UI::MissingNeighbour("Local.PROF");
    const auto& frameSize = UI::Need(Local::Neighbours.FrameSize, "clsFrame.FrameWidth");
    // The same relative point in the other windows; a key frame of no size gives them none.
    const QSize here = frameSize(view);
    if (here.width() == 0 || here.height() == 0) return;
    // Swaps 0 and 1.
    const int32_t other = 1 - view;
    if (Local::PROF->SyncSource() && UI::Need(UI::Neighbours.HasFrame, "clsEdit.HasFrame")(other)) {
        // The point is scaled by the ratio of the frame sizes: x 300 in a frame 1200 wide becomes
        // 200 in one 800 wide.
        const QSize there = frameSize(other);
        zoom(other, direction, float(double(lx) * there.width() / here.width()),
             float(double(ly) * there.height() / here.height()));
    }
    // The preview follows on its own setting, whether or not the other edit view did.
    if (Local::PROF->SyncPreview()) {
        const QSize movie = UI::Need(UI::Neighbours.MovieSize, "clsMovie.Width")();
        if (movie.width() >= 1)
            zoom(kPreviewWindow, direction, float(double(lx) * movie.width() / here.width()),
                 float(double(ly) * movie.height() / here.height()));
    }
}

void UICanvas::ScrollStoryboard(int32_t deltaY) {
    // With a step of 3, a wheel delta of 120 moves the value by 120 * 3 / 6 = 60; a positive delta
    // raises it.
    UIScroll* bar = Local::scrSeq.get();
    if (!bar) throw UI::MissingNeighbour("Local.scrSeq");
    // Six wheel units scroll by one step of the bar.
    int64_t value = UI::Trunc32(double(int64_t(deltaY) * bar->ValueStep()) / 6.0 + bar->Value());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    value = std::clamp<int64_t>(value, 0, std::max(0, bar->MaxValue));
    bar->Value(int32_t(value));
}

// ---- Drawing.

void UICanvas::Cls() { RestoreBackground(); }

void UICanvas::DrawLine(float x1, float y1, float x2, float y2, uint32_t colour) {
    // ClipX and ClipY give region pixels; adding Left and Top makes them main picture pixels,
    // which the engine call takes together with the region's rectangle.
    const int32_t px1 = ClipX(x1) + Left, py1 = ClipY(y1) + Top;
    const int32_t px2 = ClipX(x2) + Left, py2 = ClipY(y2) + Top;
    UI::DrawOnMainImage([&](Declares::EnginePicture& picture) {
        Declares::libFaceDrawLine(picture, Left, Top, Width, Height, px1, py1, px2, py2, colour);
    });
}

void UICanvas::DrawRect(float x1, float y1, float x2, float y2, uint32_t colour) {
    const int32_t px1 = ClipX(x1) + Left, py1 = ClipY(y1) + Top;
    const int32_t px2 = ClipX(x2) + Left, py2 = ClipY(y2) + Top;
    UI::DrawOnMainImage([&](Declares::EnginePicture& picture) {
        // The corners may come in any order: with px1 50 and px2 20, the left edge is 20 and the
        // width 30.
        Declares::libFaceDrawRect(picture, Left, Top, Width, Height, std::min(px1, px2), std::min(py1, py2),
                                  std::abs(px2 - px1), std::abs(py2 - py1), colour);
    });
}

void UICanvas::DrawLineDirect(float x1, float y1, float x2, float y2, const QColor& colour, int32_t pen) {
    if (Local::MainImage.isNull()) return;
    RegionPainter p(*this, true);
    p.g.setPen(Pen(colour, pen));
    p.g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void UICanvas::DrawRectDirect(float x, float y, float w, float h, const QColor& colour, int32_t pen) {
    if (Local::MainImage.isNull()) return;
    RegionPainter p(*this, true);
    // The pen lies inside the rectangle.
    const double t = pen > 0 ? pen : 1;
    // Four filled strips form the outline: for x 10, w 50 and a pen of 2, the vertical ones cover
    // 10 to 12 and 58 to 60.
    p.g.fillRect(QRectF(x, y, w, t), colour);
    p.g.fillRect(QRectF(x, y + h - t, w, t), colour);
    p.g.fillRect(QRectF(x, y, t, h), colour);
    p.g.fillRect(QRectF(x + w - t, y, t, h), colour);
}

void UICanvas::DrawPicture(const QImage& picture, int32_t x, int32_t y) {
    if (Local::MainImage.isNull()) return;
    // Without the clip, a picture larger than the region also paints over what lies beside it.
    RegionPainter p(*this, false);
    p.g.drawImage(QPoint(x, y), picture);
}

void UICanvas::DrawPictureDirect(const QImage& picture, int32_t x, int32_t y) {
    if (Local::MainImage.isNull()) return;
    RegionPainter p(*this, true);
    p.g.drawImage(QPoint(x, y), picture);
}

void UICanvas::OverPicture(const QImage& picture, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h,
                           int32_t alpha) {
    if (Local::MainImage.isNull()) return;
    RegionPainter p(*this, true);
    // An alpha outside 0 to 255 counts as the nearer end, so 300 draws opaque.
    p.g.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    p.g.drawImage(QPoint(x, y), picture, QRect(sx, sy, w, h));
}

void UICanvas::SetMouseCursor(int32_t cursor) { Canvas().setCursor(Resource::LoadCustomMouseCursor(cursor)); }

void UICanvas::MouseCursor(const std::optional<QCursor>& cursor) {
    mCursor = cursor;
    // An empty cursor clears the stored one but changes nothing on the canvas here.
    if (Focused && cursor) Canvas().setCursor(*cursor);
}
