// The skin's check box: each press flips it and runs its command (the main window's dispatch on
// its id) at once, whatever happens at the release.
#pragma once

#include "editor/ui/UIControl.h"

class UICheckBox : public UIControl {
public:
    using UIControl::Checked;
    // Sets the checked state and repaints.
    void Checked(bool value) override;

protected:
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseEnter(int32_t x, int32_t y) override;
    void Event_MouseExit() override;
};
