// A skinned control for the tests that logs the events raised to it, with their coordinates, and
// whether a press was contextual.
#pragma once

#include "editor/ui/UIControl.h"
#include "editor/ui/UIRouting.h"

#include <string>
#include <utility>
#include <vector>

namespace uitest {

// Turns each event raised to it into a line of text such as "MouseDown 3,4", so that a test can
// compare a whole run of events in order.
class LoggingControl : public UIControl {
public:
    std::vector<std::string> events;
    // The answer to each press; a test sets it to false to have the control refuse presses.
    bool takePress = true;

    // Hands over the log and leaves it empty, so each call gives only what came since the one
    // before.
    std::vector<std::string> Events() { return std::exchange(events, {}); }

protected:
    void Log(const std::string& name, int32_t x, int32_t y) {
        events.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_Click() override { events.push_back("Click"); }
    void Event_DoubleClick(int32_t x, int32_t y) override { Log("DoubleClick", x, y); }
    bool Event_MouseDown(int32_t x, int32_t y) override {
        Log(UI::IsContextualClick() ? "ContextualMouseDown" : "MouseDown", x, y);
        return takePress;
    }
    void Event_MouseDrag(int32_t x, int32_t y) override { Log("MouseDrag", x, y); }
    void Event_MouseEnter(int32_t x, int32_t y) override { Log("MouseEnter", x, y); }
    void Event_MouseExit() override { events.push_back("MouseExit"); }
    void Event_MouseMove(int32_t x, int32_t y) override { Log("MouseMove", x, y); }
    void Event_MouseUp(int32_t x, int32_t y) override { Log("MouseUp", x, y); }
    void Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override {
        Log("MouseWheel", x, y);
        // Adds the deltas to the line Log() has just written, giving for example "MouseWheel 5,6
        // 0,-1".
        events.back() += " " + std::to_string(deltaX) + "," + std::to_string(deltaY);
    }
};

}  // namespace uitest
