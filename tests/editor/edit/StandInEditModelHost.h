// The model's host over the controller for tests without a main window: the controller's entries
// as the program has them, and the main window's own (storyboard rows, preview size, play timer)
// answering nothing.
#pragma once

#include "editor/edit/EditNeighbours.h"

namespace edittest {

class StandInEditModelHost : public Edit::EditModelHost {
public:
    void SeqAppendList(int32_t) override {}
    void ResizePreview(int32_t, int32_t) override {}
    void StartPlayTimer(int32_t) override {}
};

}  // namespace edittest
