// The skin's radio button: one of a numbered group in which at most one button is checked. It is
// checked on the press; its click tells the editor of the tool, the dot or line mode or the project
// type it stands for.
#pragma once

#include "editor/ui/UIControl.h"

#include <cstdint>
#include <vector>

class UIGroupButton : public UIControl {
public:
    UIGroupButton() = default;
    ~UIGroupButton() override;

    int32_t GroupID() const { return mGroupID; }
    // Sets the group and enters the button in ButtonList (once more at every call).
    void GroupID(int32_t group);

    using UIControl::Checked;
    // Checking a button first unchecks the checked one of its group; then it repaints.
    void Checked(bool value) override;

    // Unchecks the first checked button of the group whose id is not `id`.
    static void TurnOffOtherThan(int32_t group, int32_t id);
    // Every button whose group was set, in the order they were entered; the only place where the
    // buttons of a group are found. A button leaves it when it is destroyed.
    static std::vector<UIGroupButton*>& ButtonList();

protected:
    void Event_Click() override;
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseEnter(int32_t x, int32_t y) override;
    void Event_MouseExit() override;

private:
    int32_t mGroupID = 0;
};
