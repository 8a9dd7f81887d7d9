// The main window's owner-drawn horizontal slider: a knob moving along the control's width over the
// skin's background, for the magnifier's factor (73) and the play position (74).
#pragma once

#include "editor/ui/UIControl.h"

#include <cstdint>

class UISlider : public UIControl {
public:
    UISlider() = default;

    int32_t MaxValue = 0;
    int32_t MinValue = 0;

    int32_t Value() const { return m_Value; }
    // A value other than the present one is kept within MinValue..MaxValue, drawn and told to the
    // owner, even when clamping brings it back where it was.
    void Value(int32_t v);
    int32_t ValueStep() const { return m_ValueStep; }
    void ValueStep(int32_t step) { m_ValueStep = step; }

    // The skin picture of the knob: one column of four state cells.
    void PictureSlider(int32_t n);

    void Draw() override;

    int32_t SliderLeft() const { return m_SliderLeft; }
    int32_t SliderWidth() const { return m_SliderWidth; }
    int32_t SliderHeight() const { return m_SliderHeight; }
    bool Dragging() const { return DragStart; }

    // The knob's left edge for a value, and the value at a knob's left edge. A control no wider
    // than its knob, or an empty range, puts the knob at the left end and reads MinValue.
    int32_t KnobLeft(int32_t value) const;
    int32_t ValueAt(double knobLeft) const;
    // Rounded to the nearest multiple of the step (halves up) when the step is above 1.
    int32_t Snap(int32_t value) const;

protected:
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseDrag(int32_t x, int32_t y) override;
    void Event_MouseEnter(int32_t x, int32_t y) override;
    void Event_MouseExit() override;
    void Event_MouseUp(int32_t x, int32_t y) override;
    void Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;

private:
    void Change();
    int32_t Clamp(int64_t value) const;

    int32_t DownLeft = 0;
    int32_t DownX = 0;
    bool DragStart = false;
    int32_t m_SliderHeight = 0;
    int32_t m_SliderLeft = 0;
    int32_t m_SliderWidth = 0;
    int32_t m_Value = 0;
    int32_t m_ValueStep = 1;
};
