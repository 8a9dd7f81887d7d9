// The main window's owner-drawn scroll bar: an arrow button at each end, a track between them, and
// a slider whose length stands for the visible page. It tells its owner of a new value through a
// dispatch on its own id.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/ui/UIControl.h"

#include <QTimer>

#include <array>
#include <cstdint>

namespace Local {

enum SLIDER_DIRECTION : int32_t {
    SLIDER_HORIZONTAL = 0,
    SLIDER_VERTICAL = 1,
};

}  // namespace Local

class UIScroll : public UIControl {
public:
    // The parts of the bar: the index of the part states and the answer of CheckCursorIn.
    enum BarPart : int32_t {
        kOutside = -1,
        kFirstButton = 0,   // left or top arrow
        kSecondButton = 1,  // right or bottom arrow
        kSlider = 2,
        kTrack = 3,
    };
    // A held arrow or track press steps once at the press, again after this long, ...
    static constexpr int kFirstRepeatMs = 200;
    // ... and then at this pace for as long as the button stays down.
    static constexpr int kRepeatMs = 50;

    UIScroll();

    int32_t Direction = Local::SLIDER_HORIZONTAL;
    int32_t MaxValue = 0;
    int32_t MinValue = 0;
    int32_t TagValue = 0;  // the owner's; the bar never reads it

    int32_t Value() const { return m_Value; }
    // A value other than the present one is kept within the range (the page's end wins over the
    // minimum), drawn and told to the owner, even when clamping brings it back where it was.
    void Value(int32_t v);
    int32_t ValueLength() const { return m_ValueLength; }
    void ValueLength(int32_t length) { m_ValueLength = length; }
    int32_t ValueStep() const { return m_ValueStep; }
    void ValueStep(int32_t step) { m_ValueStep = step; }

    // The skin pictures of the track (one tile), the arrow buttons (2 x 4 cells) and the slider
    // (4 x 4 cells).
    void Picture(int32_t n);
    void PictureButton(int32_t n);
    void PictureSlider(int32_t n);

    void Draw() override;

    // The part at a control-relative point, by the geometry of the last draw.
    int32_t CheckCursorIn(int32_t x, int32_t y) const;
    // The geometry of the last draw and the state of each part.
    Local::RECTWH SliderRect() const { return m_Slider; }
    Local::RECTWH SliderZone() const { return m_SliderZone; }
    Local::POINTAPI ButtonSize() const { return m_ButtonSize; }
    Local::POINTAPI SliderCellSize() const { return m_SliderSize; }
    int32_t SliderSizeMin() const { return m_SliderSizeMin; }
    int32_t PartStatus(int32_t part) const { return CtrlStatus[size_t(part)]; }
    int32_t LastEnter() const { return LastEnterID; }

    // One repeat of a held arrow or track press, as the repeat timer runs it; the timer stops once
    // the button is up or the bar is hidden or disabled.
    void AutoRepeat();
    bool AutoRepeatPending() const { return mRepeat.isActive(); }
    int AutoRepeatInterval() const { return mRepeat.interval(); }

protected:
    void Event_DoubleClick(int32_t x, int32_t y) override;
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseDrag(int32_t x, int32_t y) override;
    void Event_MouseExit() override;
    void Event_MouseMove(int32_t x, int32_t y) override;
    void Event_MouseUp(int32_t x, int32_t y) override;
    void Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;

private:
    void Change();
    void ChangeOnDown(bool forward);
    // Track zone and slider length for the present range and size, then the slider's place.
    void Geometry();
    void GetSliderPos();
    void DrawButton(int32_t part, int32_t state);
    void DrawSlider(int32_t state);
    // Every part NORMAL, the part under the point HOVER; the slider drag ends.
    void ResetStates(int32_t x, int32_t y);
    // The value kept within MinValue and MaxValue - ValueLength, the page's end winning.
    int32_t ClampToPage(int64_t v) const;
    void StartRepeat(int milliseconds);

    std::array<int32_t, 4> CtrlStatus{};
    Local::POINTAPI DownPos{};
    int32_t DownX = 0;
    int32_t DownY = 0;
    bool DragStart = false;
    int32_t EnterID = 0;
    int32_t LastEnterID = -1;
    Local::POINTAPI m_ButtonSize{};
    int32_t m_Picture = 0;
    int32_t m_PictureButton = 0;
    int32_t m_PictureSlider = 0;
    Local::RECTWH m_Slider{};
    Local::POINTAPI m_SliderSize{};
    int32_t m_SliderSizeMin = 0;
    Local::RECTWH m_SliderZone{};
    int32_t m_Value = 0;
    int32_t m_ValueLength = 1;
    int32_t m_ValueStep = 1;

    QTimer mRepeat;
    int32_t mRepeatX = 0;  // the pointer during a held press, control-relative
    int32_t mRepeatY = 0;
};
