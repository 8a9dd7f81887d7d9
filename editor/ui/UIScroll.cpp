// The scroll bar's value, its mouse handling with the timed auto-repeat of arrow and track presses,
// and the change dispatch to its owner.
#include "editor/ui/UIScroll.h"

#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIRouting.h"
#include "editor/ui/UITrunc.h"

#include <algorithm>
#include <cmath>

// Turns presses, drags, wheel turns and timer ticks into a new m_Value, then repaints with Flush
// and tells the owner through Change. A press stores the part it hit in EnterID, and the drag and
// the repeat go by it. The repeat timer is single-shot and AutoRepeat arms it again after each
// step, so ticks cannot pile up behind a slow owner. Sums on the value are done in 64 bits or in
// double, so they do not overflow near the int32_t limits.
UIScroll::UIScroll() {
    mRepeat.setSingleShot(true);
    QObject::connect(&mRepeat, &QTimer::timeout, [this] {
        try {
            AutoRepeat();
        } catch (const std::exception&) {
            // A failing owner ends this repeat, as a failing event handler would; no more follow.
            mRepeat.stop();
        }
    });
}

// The page test comes last and so wins: with a range of 0 to 100 and a length of 20, 95 becomes
// 80, while a page longer than the range gives a value below MinValue.
int32_t UIScroll::ClampToPage(int64_t v) const {
    if (v < MinValue) v = MinValue;
    if (v + m_ValueLength > MaxValue) v = int64_t(MaxValue) - m_ValueLength;
    return int32_t(v);
}

void UIScroll::Value(int32_t v) {
    if (v == m_Value) return;
    m_Value = ClampToPage(v);
    Flush();
    Change();
}

// Moves by one ValueStep without repainting or telling the owner; callers compare m_Value before
// and after and call Change themselves.
void UIScroll::ChangeOnDown(bool forward) {
    int64_t v = int64_t(m_Value) + (forward ? m_ValueStep : -int64_t(m_ValueStep));
    if (v < MinValue) v = MinValue;
    if (v > MaxValue) v = MaxValue;
    if (v + m_ValueLength >= MaxValue) v = int64_t(MaxValue) - m_ValueLength;
    m_Value = int32_t(v);
}

void UIScroll::Change() {
    // The id picks the owner and the arguments: 67 to 69 are windows 0 to 2 horizontally, 70 to 72
    // the same windows vertically, so id 71 calls ChangeViewport(1, 1). An id not tested here
    // tells nobody.
    if (ID >= 67 && ID <= 69) {
        UI::Need(UI::Neighbours.ChangeViewport, "clsEdit.ChangeViewport")(ID - 67, 0);
    } else if (ID >= 70 && ID <= 72) {
        UI::Need(UI::Neighbours.ChangeViewport, "clsEdit.ChangeViewport")(ID - 70, 1);
    } else if (ID == 88) {
        UI::Need(UI::Neighbours.SeqScrollList, "clsSequenceList.SeqScrollList")();
    } else if (ID == 90) {
        UI::Need(UI::Neighbours.ShowFramePage, "clsSkin.ShowFramePage")(m_Value);
        Canvas().Invalidate();
    }
}

void UIScroll::StartRepeat(int milliseconds) {
    mRepeat.setInterval(milliseconds);
    mRepeat.start();
}

void UIScroll::ResetStates(int32_t x, int32_t y) {
    CtrlStatus.fill(Resource::BUTTON_NORMAL);
    EnterID = CheckCursorIn(x, y);
    if (EnterID >= 0) CtrlStatus[size_t(EnterID)] = Resource::BUTTON_HOVER;
    DragStart = false;
}

void UIScroll::Event_MouseMove(int32_t x, int32_t y) {
    const int32_t part = CheckCursorIn(x, y);
    EnterID = part;
    if (part < 0 || part == LastEnterID) return;
    CtrlStatus.fill(Resource::BUTTON_NORMAL);
    CtrlStatus[size_t(part)] = Resource::BUTTON_HOVER;
    Flush();
    LastEnterID = part;
}

void UIScroll::Event_MouseExit() {
    if (EnterID >= 0) CtrlStatus[size_t(EnterID)] = Resource::BUTTON_NORMAL;
    LastEnterID = -1;
    Flush();
}

bool UIScroll::Event_MouseDown(int32_t x, int32_t y) {
    if (UI::IsContextualClick()) return false;
    const int32_t part = CheckCursorIn(x, y);
    EnterID = part;
    if (part < 0) return false;
    CtrlStatus[size_t(part)] = Resource::BUTTON_DOWN;
    // Lets the owner be told only of a real change, so not when an arrow is pressed at the end of
    // the range.
    const int32_t before = m_Value;
    mRepeatX = x;
    mRepeatY = y;
    switch (part) {
        case kFirstButton:
        case kSecondButton: ChangeOnDown(part == kSecondButton); break;
        case kSlider:
            DragStart = true;
            DownX = x;
            DownY = y;
            DownPos.x = m_Slider.x;
            DownPos.y = m_Slider.y;
            break;
        default: {
            bool forward = false;
            if (Direction == Local::SLIDER_HORIZONTAL)
                forward = x > m_Slider.x + m_Slider.w;
            else if (Direction == Local::SLIDER_VERTICAL)
                forward = y > m_Slider.y + m_Slider.h;
            ChangeOnDown(forward);
            break;
        }
    }
    Flush();
    if (m_Value != before) Change();
    // Arrows and track repeat while the button stays down: first after a pause, then steadily.
    if (part != kSlider) StartRepeat(kFirstRepeatMs);
    return true;
}

void UIScroll::Event_MouseDrag(int32_t x, int32_t y) {
    // Recorded before the early return, because a held track press compares this point with the
    // slider at each tick.
    mRepeatX = x;
    mRepeatY = y;
    // Arrows and track step on the repeat timer; the slider follows the pointer at once.
    if (EnterID != kSlider || !DragStart) return;
    double v = 0;
    if (Direction == Local::SLIDER_HORIZONTAL) {
        if (x == DownX) return;
        // The slider's start at the press plus the pointer's travel, as a share of the track,
        // gives the share of the range, so the slider does not jump to the pointer. With a track
        // from 16 of width 200, a range of 0 to 100, the slider at 66 and travel from 70 to 120,
        // this is (50 + 66 - 16) / 200 * 100 = 50.
        v = std::trunc(MinValue + double(x - DownX + DownPos.x - m_SliderZone.x) / m_SliderZone.w *
                                      (double(MaxValue) - MinValue));
    } else if (Direction == Local::SLIDER_VERTICAL) {
        if (y == DownY) return;
        v = std::trunc(MinValue + double(y - DownY + DownPos.y - m_SliderZone.y) / m_SliderZone.h *
                                      (double(MaxValue) - MinValue));
    }
    if (std::isnan(v)) v = MinValue;  // a track of no length
    int64_t value = UI::Trunc32(v);
    // std::clamp requires a low bound not above the high one, hence the min for a MinValue above
    // MaxValue.
    value = std::clamp<int64_t>(value, std::min(MinValue, MaxValue), MaxValue);
    if (value + m_ValueLength > MaxValue) value = int64_t(MaxValue) - m_ValueLength;
    const int32_t before = m_Value;
    m_Value = int32_t(value);
    Flush();
    if (m_Value != before) Change();
}

void UIScroll::AutoRepeat() {
    if (!Downed || !Live() || (EnterID != kFirstButton && EnterID != kSecondButton && EnterID != kTrack)) {
        mRepeat.stop();
        return;
    }
    const int32_t before = m_Value;
    if (EnterID == kTrack) {
        // Paging stops once the slider has reached the pointer.
        const bool horizontal = Direction == Local::SLIDER_HORIZONTAL;
        if (horizontal || Direction == Local::SLIDER_VERTICAL) {
            // The slider's place is that of the last Draw, so paging ends once a redraw has
            // brought the slider to the pointer.
            const int32_t p = horizontal ? mRepeatX : mRepeatY;
            const int32_t start = horizontal ? m_Slider.x : m_Slider.y;
            const int32_t end = start + (horizontal ? m_Slider.w : m_Slider.h);
            if (p > end)
                ChangeOnDown(true);
            else if (p < start)
                ChangeOnDown(false);
            else
                CtrlStatus[kSlider] = Resource::BUTTON_HOVER;
        }
    } else {
        ChangeOnDown(EnterID == kSecondButton);
    }
    Flush();
    if (m_Value != before) Change();
    StartRepeat(kRepeatMs);
}

void UIScroll::Event_MouseUp(int32_t x, int32_t y) {
    mRepeat.stop();
    ResetStates(x, y);
    Flush();
}

void UIScroll::Event_DoubleClick(int32_t x, int32_t y) {
    ResetStates(x, y);
    Flush();
}

void UIScroll::Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    // A step of 0 or less counts as 1, so the wheel still moves the bar. deltaY counts steps: at
    // 50 with a step of 5, -2 gives 40.
    const int64_t step = m_ValueStep > 1 ? m_ValueStep : 1;
    const int32_t v = ClampToPage(int64_t(m_Value) + int64_t(deltaY) * step);
    // Compared after clamping, so turning further at the end of the range neither repaints nor
    // tells the owner.
    if (v == m_Value) return;
    m_Value = v;
    Flush();
    Change();
}
