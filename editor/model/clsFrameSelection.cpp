// The key frame's selection and hit tests: picking a dot or the dots in a rubber band, the
// selection zone, positions in the edit view and on the screen, the measure that places a new
// dot's partner, the bounds with dots outside the frame, and the magnifier.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/foundation/BundlePictures.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/FrameRects.h"
#include "editor/ui/MainImageDrawing.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace {

// Cuts towards zero, so 12.9 gives 12 and -3.7 gives -3. Converting a float that int32_t cannot
// hold is undefined in C++, hence 0 for those and for values that are not finite.
int32_t Truncated(float v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0f ? int32_t(v) : 0; }

}  // namespace

// An index out of range, such as -1, simply clears the selection.
void clsFrame::DotSelect(int32_t i) {
    if (mIndex < 0) return;
    ClearSelect();
    if (i >= 0 && i < TotalPT) {
        PT[size_t(i)].Selected = 1;
        mSelPTTotal = 1;
        // The place at the time of picking is kept because DotMove adds its offset to this, not to
        // the current position. For a dot picked at 100, offsets of 5 and then 8 lead to 108, not
        // 113.
        mSelPT.assign(1, {PT[size_t(i)].x, PT[size_t(i)].y});
        mHasSelect = true;
    }
    DotTrans();
    LineTrans();
}

void clsFrame::DotsSelect(std::span<const int32_t> dots) {
    if (mIndex < 0) return;
    // Checked before ClearSelect, so a bad index throws while the old selection is still whole.
    for (int32_t d : dots) {
        if (d < 0 || d >= TotalPT) throw std::out_of_range("no such dot");
    }
    ClearSelect();
    mSelPTTotal = int32_t(dots.size());
    mSelPT.resize(dots.size());
    for (size_t k = 0; k < dots.size(); ++k) {
        Local::KEYPOINT& dot = PT[size_t(dots[k])];
        dot.Selected = 1;
        // mSelPT runs parallel to the list passed in, so entry k belongs to dots[k] and not to dot
        // k.
        mSelPT[k] = {dot.x, dot.y};
    }
    mHasSelect = true;
    DotTrans();
}

// Writes the indexes in rising order. Entries behind the last selected dot stay as they were and
// no count is returned, so the caller must know how many dots are selected.
void clsFrame::GetSelect(std::span<int32_t> list) const {
    size_t k = 0;
    for (int32_t j = 0; j < TotalPT; ++j) {
        if (PT[size_t(j)].Selected != 1) continue;
        if (k >= list.size()) throw std::out_of_range("the list is too short for the selected dots");
        list[k++] = j;
    }
}

// Reads the first mSelPTTotal entries, so the dots have to be picked beforehand. Dots at (100,50)
// and (140,90) give a zone from (90,40) to (150,100).
void clsFrame::DotsMakeSelection(std::span<const int32_t> dots) {
    if (mIndex < 0) return;
    if (dots.size() < size_t(mSelPTTotal)) throw std::out_of_range("fewer dots listed than picked");
    // Starts inside out, with left and top at the far edges, so that a dot within the frame pulls
    // each side to itself.
    float left = float(FrameWidth()), top = float(FrameHeight()), right = 0, bottom = 0;
    for (int32_t k = 0; k < mSelPTTotal; ++k) {
        const int32_t d = dots[size_t(k)];
        if (d < 0 || d >= TotalPT) throw std::out_of_range("no such dot");
        const Local::KEYPOINT& dot = PT[size_t(d)];
        left = std::min(left, dot.x);
        top = std::min(top, dot.y);
        right = std::max(right, dot.x);
        bottom = std::max(bottom, dot.y);
    }
    mSelZone = {float(double(left) - 10), float(double(top) - 10), float(double(right) + 10), float(double(bottom) + 10)};
}

// The reach is a square around the point, and of several dots inside it the lowest index wins, not
// the nearest.
int32_t clsFrame::PickObjectFromPoint(float x, float y) const {
    const float t = PickTolerance();
    for (int32_t n = 0; n < TotalPT; ++n) {
        const Local::KEYPOINT& dot = PT[size_t(n)];
        if (dot.Status == Local::Dummy) continue;
        if (x - t <= dot.x && dot.x <= x + t && y - t <= dot.y && dot.y <= y + t) return n;
    }
    // HaveDumyDot counts from 1 with 0 for none, so a miss answers the first dummy's index, or -1
    // without one.
    return HaveDumyDot() - 1;
}

// The four sides and the list serve as input and output. Without Shift or Alt the dots inside
// replace the list and the sides stay; Shift adds them to the selection and Alt takes them out,
// with Shift winning when both are held.
bool clsFrame::PickObjectFromBox(float& left, float& top, float& right, float& bottom, std::vector<int32_t>& list,
                                 float zoneLeft, float zoneTop, float zoneRight, float zoneBottom) const {
    if (TotalPT == 0) return false;
    std::vector<int32_t> inside;
    for (int32_t i = 0; i < TotalPT; ++i) {
        const Local::KEYPOINT& dot = PT[size_t(i)];
        // Expects left <= right and top <= bottom; a band with swapped sides holds no dots.
        if (dot.Status != Local::Dummy && left <= dot.x && dot.x <= right && top <= dot.y && dot.y <= bottom)
            inside.push_back(i);
    }
    if (!Common::ShiftKey && !Common::AltKey) {
        if (inside.empty()) return false;
        list = inside;
        return true;
    }
    std::vector<bool> marked(static_cast<size_t>(TotalPT), false);
    // The starting point is the Selected flags of the dots, not what the caller has in list.
    for (int32_t i = 0; i < TotalPT; ++i) marked[size_t(i)] = PT[size_t(i)].Selected == 1;
    const Local::RECTPOS zone{Truncated(zoneLeft), Truncated(zoneTop), Truncated(zoneRight), Truncated(zoneBottom)};
    const Local::RECTPOS box{Truncated(left), Truncated(top), Truncated(right), Truncated(bottom)};
    Local::RECTPOS next;
    if (Common::ShiftKey) {
        next = FrameRects::UnionRect(zone, box);
        for (int32_t i : inside) marked[size_t(i)] = true;
    } else {
        next = FrameRects::libSubtractRect(zone, box);
        for (int32_t i : inside) marked[size_t(i)] = false;
    }
    left = float(next.left);
    top = float(next.top);
    right = float(next.right);
    bottom = float(next.bottom);
    std::vector<int32_t> result;
    for (int32_t i = 0; i < TotalPT; ++i) {
        if (marked[size_t(i)]) result.push_back(i);
    }
    // Taking out the last dot also answers false. The list is unchanged then, but the sides
    // already hold the new zone.
    if (result.empty()) return false;
    list = result;
    return true;
}

void clsFrame::DotPos(int32_t i, float& x, float& y) const {
    if (i < 0 || i >= TotalPT) throw std::out_of_range("no such dot");
    x = PT[size_t(i)].x;
    y = PT[size_t(i)].y;
}

// Measures the last dot against its two nearest dots, a and b, in the terms DotAddDotsSimilar
// takes. With A at (0,0), B at (30,0) and the last dot at (0,10), scale is 30 / 10 = 3, so where A
// and B lie 60 apart the partner lands 20 from A. With fewer than three dots the arguments stay as
// they are.
void clsFrame::DotPosScale(int32_t& a, int32_t& b, float& scale, float& angle) const {
    if (TotalPT < 3) return;
    const Local::KEYPOINT last = PT[size_t(TotalPT - 1)];
    float best = 1e10f, second = 1e10f;
    for (int32_t i = 0; i <= TotalPT - 2; ++i) {
        const float dx = PT[size_t(i)].x - last.x;
        const float dy = PT[size_t(i)].y - last.y;
        const float d = dx * dx + dy * dy;
        // The former nearest dot moves down to second place. For squared distances 50, 20 and 30,
        // a goes from 0 to 1 and b from 0 to 2.
        if (d < best) {
            b = a;
            a = i;
            second = best;
            best = d;
        } else if (d < second) {
            b = i;
            second = d;
        }
    }
    if (a < 0 || a >= TotalPT || b < 0 || b >= TotalPT) return;
    const Local::KEYPOINT A = PT[size_t(a)];
    const Local::KEYPOINT B = PT[size_t(b)];
    const double ab = std::sqrt(double((B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y)));
    // best is still a squared distance, from the last dot to A.
    const double al = std::sqrt(double(best));
    // A last dot on its nearest one has no distance to keep: scale 0 puts the partner there too.
    scale = al > 0 && std::isfinite(ab / al) ? float(ab / al) : 0.0f;
    // The turn from the direction A to B to the direction A to the last dot; DotAddDotsSimilar
    // adds it to the direction of its own pair.
    angle = Declares::libCameraCalcRotate(last.x - A.x, last.y - A.y) - Declares::libCameraCalcRotate(B.x - A.x, B.y - A.y);
}

// x and y are written only when a position can be given, so the caller should set them beforehand.
void clsFrame::DotScreenPos(int32_t i, int32_t& x, int32_t& y) const {
    if (i < 0 || i >= TotalPT || mShowSrc.w == 0 || mShowSrc.h == 0 || mIndex < 0) return;
    const std::shared_ptr<UICanvas>& canvas = Local::PSF[size_t(mIndex)];
    // The edit canvases are regions of the main window's picture canvas: its own place on the
    // screen, below the title and the menu bar, is the origin.
    const QWidget* view = UI::Neighbours.PB.data();
    if (!view) view = Local::Neighbours.frmMAIN.data();
    const QPoint origin = view ? view->mapToGlobal(QPoint(0, 0)) : QPoint();
    const int64_t windowLeft = origin.x();
    const int64_t windowTop = origin.y();
    const int64_t canvasLeft = canvas ? canvas->Left : 0;
    const int64_t canvasTop = canvas ? canvas->Top : 0;
    const Local::KEYPOINT dot = PT[size_t(i)];
    // The dot's share of the visible source part is carried over to the target. With a source from
    // 100, 200 wide, and a target at 10, 400 wide, x = 150 gives 10 + 50 / 200 * 400 = 110, to
    // which the origins of window and canvas are added.
    const double sx = double(windowLeft + canvasLeft + mShowDest.x) +
                      (double(dot.x) - mShowSrc.x) / mShowSrc.w * mShowDest.w;
    const double sy = double(windowTop + canvasTop + mShowDest.y) +
                      (double(dot.y) - mShowSrc.y) / mShowSrc.h * mShowDest.h;
    // The bound lies below the int32_t maximum of 2147483647, so the casts that follow stay
    // defined.
    if (!std::isfinite(sx) || !std::isfinite(sy) || std::fabs(sx) > 2e9 || std::fabs(sy) > 2e9) return;
    x = int32_t(sx);
    y = int32_t(sy);
}

// True means the view has to move, and x and y are then the top left corner that centres the dot.
// For a view of 200 by 100 at the origin, a dot at (300,50) gives (200,0). The corner is not held
// within the frame.
bool clsFrame::EnsureDotVisible(int32_t i, float& x, float& y) const {
    if (i < 0 || i >= TotalPT) return false;
    const Local::KEYPOINT dot = PT[size_t(i)];
    const float rx = dot.x - float(mShowSrc.x);
    const float ry = dot.y - float(mShowSrc.y);
    if (!(rx < 0 || ry < 0 || rx > float(mShowSrc.w) || ry > float(mShowSrc.h))) return false;
    x = float(double(dot.x) - mShowSrc.w / 2.0);
    y = float(double(dot.y) - mShowSrc.h / 2.0);
    return true;
}

// Starts from the frame and grows only for dots outside it, with a margin of 2. In a frame 640
// wide a dot at x = -10 moves left to -12 and makes the width 652.
void clsFrame::GetBoundSize(int32_t& width, int32_t& height, float& left, float& top, float& right, float& bottom) const {
    width = FrameWidth();
    height = FrameHeight();
    left = 0;
    top = 0;
    right = float(width);
    bottom = float(height);
    if (TotalPT <= 0) return;
    for (int32_t i = 0; i < TotalPT; ++i) {
        const Local::KEYPOINT& dot = PT[size_t(i)];
        if (dot.x < left) left = float(double(dot.x) - 2);
        if (dot.y < top) top = float(double(dot.y) - 2);
        if (dot.x > right) right = float(double(dot.x) + 2);
        if (dot.y > bottom) bottom = float(double(dot.y) + 2);
    }
    width = Truncated(right - left);
    height = Truncated(bottom - top);
}

void clsFrame::Magnify(float x, float y, float magnification) {
    if (mShowSrc.w == 0 || mShowSrc.h == 0 || mShowDest.w == 0 || mShowDest.h == 0) return;
    const std::shared_ptr<UICanvas>& mag = Local::pMag;
    if (!mag || mIndex < 0) return;
    // The magnifier enlarges on top of the edit view's own zoom: 200 source pixels shown on 400,
    // magnified by 2, give a scale of 4. A magnifier 160 wide then shows 40 pixels of the frame
    // around x.
    const float scaleX = float(double(mShowDest.w) / double(mShowSrc.w) * double(magnification));
    const float scaleY = float(double(mShowDest.h) / double(mShowSrc.h) * double(magnification));
    if (!(scaleX != 0) || !(scaleY != 0) || !std::isfinite(scaleX) || !std::isfinite(scaleY)) return;
    const float vw = float(mag->Width) / scaleX;
    const float vh = float(mag->Height) / scaleY;
    const float left = x - vw / 2;
    const float top = y - vh / 2;
    // Where the part shown reaches past the frame's edge, the background is painted first and the
    // frame is drawn afterwards. The block ends the painter before the image is lent to the
    // engine.
    if (left < 0 || top < 0 || left + vw > float(FrameWidth()) || top + vh > float(FrameHeight())) {
        QPainter g(&Local::MainImage);
        Local::DrawAlphaBack(&g, mag->Left, mag->Top, mag->Width, mag->Height);
    }
    Declares::libImageSetViewHeight(Local::MainHeight);
    UI::LendMainImage([&](Declares::EnginePicture& picture) {
        Declares::libKeyFrameShowFrame(mIndex, picture, mag->Left, mag->Top, mag->Width, mag->Height, mag->Left, mag->Top,
                                       mag->Width, mag->Height, left, top, vw, vh, Local::ShowGrid, Local::ShowDots,
                                       Local::ShowLines, Local::ShowTriangle);
    });
    const QImage& cross = MAG_CROSS();
    if (!cross.isNull() && !Local::MainImage.isNull()) {
        // Drawn after the frame so that the cross lies on top, centred in the magnifier.
        QPainter g(&Local::MainImage);
        g.drawImage(mag->Left + (mag->Width - cross.width()) / 2, mag->Top + (mag->Height - cross.height()) / 2, cross);
    }
    mag->Refresh();
}
