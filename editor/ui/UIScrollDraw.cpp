// The scroll bar's geometry (track zone, slider length and place), its hit test, and its drawing
// from the skin's track tile, arrow-button cells and slider cells.
#include "editor/ui/UIScroll.h"

#include "editor/ui/UINeighbours.h"
#include "editor/ui/UITrunc.h"

#include <algorithm>
#include <cmath>

namespace {

using UI::Trunc32;

// Works out the bar's geometry from its range, value and size, paints it from skin pictures and
// hit-tests points against the result. The picture setters have to run first, as they supply the
// cell sizes. Draw then stores the geometry in m_SliderZone and m_Slider, which CheckCursorIn and
// the mouse handling read, so a changed value or range reaches the hit test only with the next
// Draw.
constexpr int32_t kTileMode = 2;  // FaceGraphDraw: tile from the top-left corner

}  // namespace

void UIScroll::Picture(int32_t n) {
    m_Picture = n;
    FaceGraphNo = n;
}

void UIScroll::PictureButton(int32_t n) {
    m_PictureButton = n;
    const QSize size = UI::Need(UI::Neighbours.FaceGraphSize, "clsSkin.FaceGraphSize")(n);
    // Two columns, one for each arrow, by four rows, one for each state: a picture of 32 x 64
    // gives cells of 16 x 16.
    m_ButtonSize.x = size.width() / 2;
    m_ButtonSize.y = size.height() / 4;
}

void UIScroll::PictureSlider(int32_t n) {
    m_PictureSlider = n;
    const QSize size = UI::Need(UI::Neighbours.FaceGraphSize, "clsSkin.FaceGraphSize")(n);
    m_SliderSize.x = size.width() / 4;
    m_SliderSize.y = size.height() / 4;
    // Three cells hold both caps and one middle tile. Direction has to be set before this call,
    // since the minimum is taken along it and Geometry does not work it out again.
    if (Direction == Local::SLIDER_HORIZONTAL)
        m_SliderSizeMin = 3 * m_SliderSize.x;
    else if (Direction == Local::SLIDER_VERTICAL)
        m_SliderSizeMin = 3 * m_SliderSize.y;
}

void UIScroll::Geometry() {
    const double range = double(MaxValue) - MinValue;
    // An empty range has no page to show: the slider then fills the track.
    const float r = float(double(m_ValueLength) / range);
    if (Direction == Local::SLIDER_HORIZONTAL) {
        m_SliderZone = Local::RECTWH{0, m_ButtonSize.x, Width - 2 * m_ButtonSize.x, m_ButtonSize.y};
        // With a width of 232 and 16-pixel arrows the track is 200 wide, and a page of 25 in a
        // range of 100 gives a slider of 50. The range is tested because r is not finite when it
        // is 0.
        const int32_t length = range == 0 ? m_SliderZone.w : Trunc32(double(r) * m_SliderZone.w);
        m_Slider.w = std::max(length, m_SliderSizeMin);
        m_Slider.h = m_SliderSize.y;
    } else if (Direction == Local::SLIDER_VERTICAL) {
        m_SliderZone = Local::RECTWH{m_ButtonSize.y, 0, m_ButtonSize.x, Height - 2 * m_ButtonSize.y};
        const int32_t length = range == 0 ? m_SliderZone.h : Trunc32(double(r) * m_SliderZone.h);
        m_Slider.w = m_SliderSize.x;
        m_Slider.h = std::max(length, m_SliderSizeMin);
    }
    GetSliderPos();
}

void UIScroll::GetSliderPos() {
    const double range = double(MaxValue) - MinValue;
    const double fraction = range == 0 ? 0.0 : (double(m_Value) - MinValue) / range;
    if (Direction == Local::SLIDER_HORIZONTAL) {
        // On a track from 16 of width 200 and a range of 0 to 100, value 50 gives 116. At value 95
        // a slider of 30 would start at 206 and end at 236, past the track's end at 216, so it is
        // moved back to 186.
        m_Slider.x = Trunc32(m_SliderZone.x + fraction * m_SliderZone.w);
        // A slider lengthened to its minimum still ends inside the track.
        if (int64_t(m_Slider.x) + m_Slider.w > int64_t(m_SliderZone.x) + m_SliderZone.w)
            m_Slider.x = m_SliderZone.x + m_SliderZone.w - m_Slider.w;
        m_Slider.y = m_SliderZone.y;
    } else if (Direction == Local::SLIDER_VERTICAL) {
        m_Slider.y = Trunc32(m_SliderZone.y + fraction * m_SliderZone.h);
        if (int64_t(m_Slider.y) + m_Slider.h > int64_t(m_SliderZone.y) + m_SliderZone.h)
            m_Slider.y = m_SliderZone.y + m_SliderZone.h - m_Slider.h;
        m_Slider.x = m_SliderZone.x;
    }
}

int32_t UIScroll::CheckCursorIn(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x > Width || y > Height) return kOutside;
    if (Direction == Local::SLIDER_HORIZONTAL) {
        // For a width of 232 and 16-pixel arrows, 0 to 15 is the first arrow, 217 to 232 the
        // second, far edge included, and 16 to 216 is slider or track.
        if (x < m_ButtonSize.x) return kFirstButton;
        if (x > Width - m_ButtonSize.x) return kSecondButton;
        // The slider's first and last columns count as track.
        return (m_Slider.x < x && x < m_Slider.x + m_Slider.w) ? kSlider : kTrack;
    }
    if (Direction == Local::SLIDER_VERTICAL) {
        if (y < m_ButtonSize.y) return kFirstButton;
        if (y > Height - m_ButtonSize.y) return kSecondButton;
        return (m_Slider.y < y && y < m_Slider.y + m_Slider.h) ? kSlider : kTrack;
    }
    return kTrack;
}

void UIScroll::Draw() {
    if (!Visible) return;
    // Has to precede the painting, as DrawSlider reads m_Slider; a hidden bar has already returned
    // and keeps its old geometry.
    Geometry();
    UI::Need(UI::Neighbours.FaceGraphDraw, "clsSkin.FaceGraphDraw")(Left, Top, Width, Height, m_Picture, kTileMode);
    DrawSlider(Enabled ? CtrlStatus[kSlider] : Resource::BUTTON_DISABLED);
    DrawButton(kFirstButton, Enabled ? CtrlStatus[kFirstButton] : Resource::BUTTON_DISABLED);
    DrawButton(kSecondButton, Enabled ? CtrlStatus[kSecondButton] : Resource::BUTTON_DISABLED);
}

void UIScroll::DrawButton(int32_t part, int32_t state) {
    int32_t dx = 0, dy = 0;
    // The part, 0 or 1, serves as a factor: the first arrow stays at the start and the second goes
    // to the far end. The same number picks the picture's column, and the state its row.
    if (Direction == Local::SLIDER_HORIZONTAL) dx = (Width - m_ButtonSize.x) * part;
    if (Direction == Local::SLIDER_VERTICAL) dy = (Height - m_ButtonSize.y) * part;
    UI::Need(UI::Neighbours.FaceGraphDrawFree, "clsSkin.FaceGraphDrawFree")(
        Left + dx, Top + dy, m_ButtonSize.x, m_ButtonSize.y, m_PictureButton, m_ButtonSize.x * part,
        m_ButtonSize.y * state);
}

void UIScroll::DrawSlider(int32_t state) {
    const auto& drawFree = UI::Need(UI::Neighbours.FaceGraphDrawFree, "clsSkin.FaceGraphDrawFree");
    const Local::POINTAPI s = m_SliderSize;
    const int32_t x = Left + m_Slider.x;
    const int32_t y = Top + m_Slider.y;
    // Pieces of the slider picture: leading cap, middle tile, grip, trailing cap.
    enum { kLead = 0, kMiddle = 1, kGrip = 2, kTrail = 3 };
    if (Direction == Local::SLIDER_HORIZONTAL) {
        const int32_t w = m_Slider.w;
        // Kinds run across the slider picture and states down it; the vertical bar swaps the two
        // axes.
        auto piece = [&](int32_t at, int32_t kind) {
            drawFree(at, y, s.x, s.y, m_PictureSlider, kind * s.x, state * s.y);
        };
        piece(x, kLead);
        // Middle tiles up to the slider's end; none can be drawn from cells of no width.
        if (s.x > 0 && w - 2 * s.x >= 0)
            for (int32_t i = 0; i <= (w - 2 * s.x) / s.x; ++i) piece(x + s.x + i * s.x, kMiddle);
        // Painted after the middle tiles because the last of them may reach under this cap: with
        // cells of 10 and a slider of 35, the tiles cover 10 to 30 and the cap 25 to 35. The grip
        // follows, so it lies on top.
        piece(x + w - s.x, kTrail);
        piece(Trunc32(x + (w - s.x) / 2.0), kGrip);
    } else if (Direction == Local::SLIDER_VERTICAL) {
        const int32_t h = m_Slider.h;
        auto piece = [&](int32_t at, int32_t kind) {
            drawFree(x, at, s.x, s.y, m_PictureSlider, state * s.x, kind * s.y);
        };
        piece(y, kLead);
        if (s.y > 0 && h - 2 * s.y >= 0)
            for (int32_t i = 0; i <= (h - 2 * s.y) / s.y; ++i) piece(y + s.y + i * s.y, kMiddle);
        piece(y + h - s.y, kTrail);
        piece(Trunc32(y + (h - s.y) / 2.0), kGrip);
    }
}
