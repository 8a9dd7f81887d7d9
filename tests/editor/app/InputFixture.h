// The main window's input bench: the editor controller's bench (the recording stand-in of the
// engine, the Standard skin's controls) on the main window's own canvas with its routing, the
// storyboard made and wired as the program wires it, and the editor entry points that other parts
// complete recorded instead.
#pragma once

#include "editor/app/frmMainInput.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/edit/EditFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace inputtest {

class InputFixture : public edittest::EditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The calls made to the recorded entry points, as "MenuSeq 16", "SetEditFrame 1 /a.png", ...
    std::vector<std::string> commands;

    // A movie of `count` sequences, each with two 64 x 48 key frames and the description "s<i>",
    // the first current; the storyboard shown and the window laid out.
    void Storyboard(int32_t count);
    // The descriptions of the sequences in movie order, comma-separated.
    std::string Order() const;
    // A press, drag steps and release in the storyboard panel, in panel pixels; `held` makes the
    // press a drag (the button is still down after the click time).
    void PanelPress(int32_t x, int32_t y, bool held);
    void PanelDrag(int32_t x, int32_t y);
    void PanelRelease(int32_t x, int32_t y);

    std::unique_ptr<MainCanvas> mMain;
    std::unique_ptr<TextFieldAS> mSeqField;
    bool mHeld = false;
};

}  // namespace inputtest
