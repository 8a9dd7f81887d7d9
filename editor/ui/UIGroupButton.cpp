// The radio button: its group list, the press that checks it and the click that tells the editor.
#include "editor/ui/UIGroupButton.h"

#include "editor/ui/UINeighbours.h"

#include <algorithm>

std::vector<UIGroupButton*>& UIGroupButton::ButtonList() {
    // Never destroyed: buttons still held by the globals at exit leave it after it would have gone.
    static auto* list = new std::vector<UIGroupButton*>;
    return *list;
}

UIGroupButton::~UIGroupButton() { std::erase(ButtonList(), this); }

void UIGroupButton::GroupID(int32_t group) {
    mGroupID = group;
    ButtonList().push_back(this);
}

void UIGroupButton::TurnOffOtherThan(int32_t group, int32_t id) {
    const std::vector<UIGroupButton*>& list = ButtonList();
    if (list.size() < 2) return;
    for (UIGroupButton* button : list) {
        if (button->GroupID() == group && button->ID != id && button->Checked()) {
            button->Checked(false);
            return;
        }
    }
}

void UIGroupButton::Checked(bool value) {
    if (value) TurnOffOtherThan(mGroupID, ID);
    mChecked = value;
    Flush();
}

bool UIGroupButton::Event_MouseDown(int32_t x, int32_t y) {
    // The checked button of a group refuses the press: nothing changes and no click follows.
    if (mChecked) return false;
    TurnOffOtherThan(mGroupID, ID);
    mChecked = true;
    Flush();
    return true;
}

void UIGroupButton::Event_Click() {
    if (ID >= 8 && ID <= 13)
        UI::Need(UI::Neighbours.SetNowDo, "clsEdit.SetNowDo")(ID);
    else if (ID == 14 || ID == 15)
        UI::Need(UI::Neighbours.SetDotLineMode, "clsEdit.SetDotLineMode")(ID);
    else if (ID == 50 || ID == 51)
        UI::Need(UI::Neighbours.SetProjectType, "clsEdit.SetProjectType")(ID - 50);
}

void UIGroupButton::Event_MouseEnter(int32_t x, int32_t y) { Flush(); }

void UIGroupButton::Event_MouseExit() { Flush(); }
