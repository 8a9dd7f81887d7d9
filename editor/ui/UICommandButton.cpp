// The push button's handlers: every change of look is repainted, the click dispatched.
#include "editor/ui/UICommandButton.h"

#include "editor/ui/UINeighbours.h"

void UICommandButton::Event_Click() { UI::Need(UI::Neighbours.DOButtonAction, "frmMAIN.DOButtonAction")(ID); }

bool UICommandButton::Event_MouseDown(int32_t x, int32_t y) {
    Flush();
    return true;
}

void UICommandButton::Event_MouseEnter(int32_t x, int32_t y) { Flush(); }

void UICommandButton::Event_MouseExit() { Flush(); }

void UICommandButton::Event_MouseUp(int32_t x, int32_t y) { Flush(); }
