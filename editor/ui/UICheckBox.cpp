// The check box's handlers and checked setter.
#include "editor/ui/UICheckBox.h"

#include "editor/ui/UINeighbours.h"

// Setting the state from code runs no command.
void UICheckBox::Checked(bool value) {
    mChecked = value;
    Flush();
}

bool UICheckBox::Event_MouseDown(int32_t x, int32_t y) {
    // The flip comes before the dispatch, so the command already finds the new state.
    mChecked = !mChecked;
    Flush();
    UI::Need(UI::Neighbours.DOButtonAction, "frmMAIN.DOButtonAction")(ID);
    return true;
}

void UICheckBox::Event_MouseEnter(int32_t x, int32_t y) { Flush(); }

void UICheckBox::Event_MouseExit() { Flush(); }
