// The slider: value and knob mapping, snapping, the knob drag, the jump of a press beside the knob,
// the wheel, drawing, and the change dispatch to the magnifier and the play position.
#include "editor/ui/UISlider.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIRouting.h"
#include "editor/ui/UITrunc.h"

#include <algorithm>

int32_t UISlider::KnobLeft(int32_t value) const {
    const double travel = double(Width) - m_SliderWidth;
    const double range = double(MaxValue) - MinValue;
    if (travel <= 0 || range == 0) return 0;
    return UI::Trunc32((double(value) - MinValue) / range * travel);
}

int32_t UISlider::ValueAt(double knobLeft) const {
    const double travel = double(Width) - m_SliderWidth;
    const double range = double(MaxValue) - MinValue;
    if (travel <= 0 || range == 0) return MinValue;
    return UI::Trunc32(MinValue + knobLeft / travel * range);
}

int32_t UISlider::Snap(int32_t value) const {
    if (m_ValueStep <= 1) return value;
    const int64_t near = int64_t(UI::Trunc32(value + m_ValueStep / 2.0));
    return int32_t(int64_t(m_ValueStep) * (near / m_ValueStep));
}

int32_t UISlider::Clamp(int64_t value) const {
    if (value < MinValue) value = MinValue;
    if (value > MaxValue) value = MaxValue;
    return int32_t(value);
}

void UISlider::Value(int32_t v) {
    if (v == m_Value) return;
    m_Value = Clamp(v);
    m_SliderLeft = KnobLeft(m_Value);
    Flush();
    Change();
}

void UISlider::PictureSlider(int32_t n) {
    FaceGraphNo = n;
    const QSize size = UI::Need(UI::Neighbours.FaceGraphSize, "clsSkin.FaceGraphSize")(n);
    m_SliderWidth = size.width();
    m_SliderHeight = size.height() / 4;
}

void UISlider::Change() {
    if (Local::NoAutoChange) return;
    if (ID == 73)
        UI::Need(UI::Neighbours.ReshowMagZone, "clsEdit.ReshowMagZone")(float(m_Value * 0.1 + 1));
    else if (ID == 74)
        UI::Need(UI::Neighbours.ChangeMoviePos, "clsEdit.ChangeMoviePos")(true);
}

bool UISlider::Event_MouseDown(int32_t x, int32_t y) {
    if (m_SliderLeft <= x && int64_t(x) < int64_t(m_SliderLeft) + m_SliderWidth) {
        // On the knob: a contextual click is taken and does nothing; any other press grabs it.
        if (UI::IsContextualClick()) return true;
        DragStart = true;
        DownX = x;
        DownLeft = m_SliderLeft;
        Flush();
        return true;
    }
    // Beside the knob: the knob jumps to centre under the pointer; no drag follows.
    const int32_t before = m_Value;
    m_Value = Clamp(Snap(ValueAt(x - m_SliderWidth / 2.0)));
    if (m_Value == before) return false;
    Flush();
    Change();
    return true;
}

void UISlider::Event_MouseDrag(int32_t x, int32_t y) {
    if (!DragStart || x == DownX) return;
    const int32_t v = Clamp(Snap(ValueAt(double(DownLeft) + x - DownX)));
    if (v == m_Value) return;
    m_Value = v;
    Flush();
    Change();
}

void UISlider::Event_MouseUp(int32_t x, int32_t y) {
    if (!DragStart) return;
    DragStart = false;
    Flush();
}

void UISlider::Event_MouseEnter(int32_t x, int32_t y) { Flush(); }

void UISlider::Event_MouseExit() { Flush(); }

void UISlider::Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    const int64_t step = m_ValueStep > 1 ? m_ValueStep : 1;
    const int32_t v = Clamp(int64_t(m_Value) + int64_t(deltaY) * step);
    if (v == m_Value) return;
    m_Value = v;
    Flush();
    Change();
}

void UISlider::Draw() {
    if (!Visible || FaceGraphNo == 0) return;
    int32_t state = Resource::BUTTON_NORMAL;
    if (!Enabled)
        state = Resource::BUTTON_DISABLED;
    else if (Focused)
        state = Resource::BUTTON_HOVER;
    else if (Downed)
        state = Resource::BUTTON_DOWN;
    m_SliderLeft = std::max(KnobLeft(m_Value), 0);
    // The background holds the track; the knob is drawn over it in one state.
    RestoreBackground();
    UI::Need(UI::Neighbours.FaceGraphControlDraw, "clsSkin.FaceGraphControlDraw")(
        Left + m_SliderLeft, Top, m_SliderWidth, m_SliderHeight, FaceGraphNo, state);
}
