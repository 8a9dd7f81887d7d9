// The skin's push button: lit under the pointer, pressed while held, and its command (the main
// window's dispatch on its id) run when released on it.
#pragma once

#include "editor/ui/UIControl.h"

class UICommandButton : public UIControl {
protected:
    void Event_Click() override;
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseEnter(int32_t x, int32_t y) override;
    void Event_MouseExit() override;
    void Event_MouseUp(int32_t x, int32_t y) override;
};
