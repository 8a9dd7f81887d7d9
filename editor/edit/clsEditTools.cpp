// The current tool and its buttons, the space bar's hand, the Option key's opposite zoom, and the
// dot and line modes.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIControl.h"

namespace {

// These numbers index Local::uiCont directly and must stay consecutive, because SetNowDo loops
// from the first to the last.
constexpr int32_t kEditTool = 8, kAddTool = 9, kDeleteTool = 10, kHandTool = 11, kZoomIn = 12, kZoomOut = 13;
// An undo action handed to Undo.Add. It has the same number as button 14 of the dot mode but
// nothing to do with it.
constexpr int32_t kSelectionClear = 14;

UIControl& Control(int32_t id) { return Edit::Need(Local::uiCont[size_t(id)], "skinned control"); }

}  // namespace

// Makes `tool` current, brings all tool and option buttons in line with it and with the settings,
// then sets the mouse mode and the pointers. A number outside 8 to 13 checks no tool button and
// leaves the mouse mode alone.
void clsEdit::SetNowDo(int32_t tool) {
    NowDoID = tool;
    for (int32_t id = kEditTool; id <= kZoomOut; ++id) {
        UIControl& button = Control(id);
        button.Enabled = true;
        if (id == tool)
            button.Checked(true);
        else
            button.Flush();
    }
    const clsProfile& profile = Edit::Need(Local::PROF, "settings");
    for (int32_t id = 14; id <= 19; ++id) Control(id).Enabled = true;
    Control(14).Checked(profile.DotMode());
    Control(15).Checked(!profile.DotMode());
    Control(16).Checked(profile.AddDotSync());
    Control(17).Checked(profile.AddDotJump());
    Control(18).Checked(profile.SyncSource());
    Control(19).Checked(profile.SyncPreview());

    switch (tool) {
    case kEditTool:
        MouseID = MOUSE_PICK;
        SetMousePointer(8, -1);
        CursorShown[2] = -1;
        Edit::Host().PreviewStandardCursor();
        break;
    case kAddTool:
    case kDeleteTool:
        if (PickBoxVisible) {
            // Zeroed before Undo.Add, which stores this total in the new record.
            Local::EditObjectTotal = 0;
            for (int32_t w = 0; w <= 1; ++w) {
                if (HasFrame(w) && Local::EF[size_t(w)]->HasSelect()) {
                    // Recorded before HideSelect, because Add puts a copy of the frame in the
                    // editor and leaves the earlier one, with its selection, to the earlier
                    // record. The break keeps this to one step.
                    Undo.Add(kSelectionClear, w, false);
                    break;
                }
            }
        }
        HideSelect();
        MouseID = MOUSE_TOOL;
        SetMousePointer(tool == kDeleteTool ? 1 : (profile.DotMode() ? 0 : 7), -1);
        CursorShown[2] = -1;
        Edit::Host().PreviewStandardCursor();
        break;
    case kHandTool:
        MouseID = MOUSE_GRAB;
        SetMousePointer(4, -1);
        SetMousePointer(4, 2);
        break;
    case kZoomIn:
    case kZoomOut:
        MouseID = MOUSE_TOOL;
        SetMousePointer(tool == kZoomIn ? 2 : 3, -1);
        SetMousePointer(tool == kZoomIn ? 2 : 3, 2);
        break;
    default:
        break;
    }
    Edit::Host().KeyTimer(NowDoID == kZoomIn || NowDoID == kZoomOut);
}

void clsEdit::ALTHand(bool pressed) {
    // The flag lets repeated presses pass without effect. With tool 9 current, the first press
    // remembers 9 and switches to 11; a second one would otherwise remember 11, and the release
    // could not return to 9.
    if (pressed && !mAltHandStarted) {
        mAltHandStarted = true;
        mAltHandLastTool = NowDoID;
        SetNowDo(kHandTool);
    } else if (!pressed && mAltHandStarted) {
        mAltHandStarted = false;
        SetNowDo(mAltHandLastTool);
    }
}

void clsEdit::ALTZoom(bool optionDown) {
    if (optionDown == mAltZoomStarted) return;
    // Kept up to date under every tool, so that a press and its release stay paired. Under a zoom
    // tool each change swaps the two: 12 becomes 13 on the press and 12 again on the release.
    mAltZoomStarted = optionDown;
    if (NowDoID == kZoomIn)
        SetNowDo(kZoomOut);
    else if (NowDoID == kZoomOut)
        SetNowDo(kZoomIn);
}

void clsEdit::SetDotLineMode(int32_t button) {
    clsProfile& profile = Edit::Need(Local::PROF, "settings");
    if (button == 14) profile.DotMode(true);
    if (button == 15) profile.DotMode(false);
    // Only the add tool's pointer depends on the mode; for other tools SetNowDo picks it once the
    // add tool is chosen.
    if (NowDoID == kAddTool) SetMousePointer(profile.DotMode() ? 0 : 7, -1);
}
