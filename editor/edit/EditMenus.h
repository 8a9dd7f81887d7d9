// The menu state of the editor controller: which commands of the ten menus are offered (the
// enabling pass run before a menu opens), the check marks the main window sets after it, and the
// group enabling of the skin buttons of the edit side, the preview side and the storyboard.
// Items are addressed by their position in their menu, which is their command number.
#pragma once

#include <QMenuBar>

#include <array>
#include <cstdint>

class clsEdit;

namespace Edit {

// What the enabling pass reads, taken from the controller and the model.
struct MenuState {
    bool frame1 = false;        // the first edit frame exists
    bool frame2 = false;        // the second edit frame exists
    bool preview = false;       // the project's preview has been created
    bool selection = false;     // a selection is shown with its pick box
    bool picked = false;        // one dot is picked without a pick box (Delete takes it)
    bool clipboard = false;     // the dot clipboard holds dots
    bool changed = false;       // unsaved changes
    bool undo = false;
    bool redo = false;
    bool previewShown = false;  // the preview panel is in the layout and the preview exists
    int32_t seqTotal = 0;
    int32_t seqIndex = -1;      // the current sequence's position; -1: none
};

MenuState ReadMenuState(const clsEdit& edit);

// Sets the enabled flag of every command item of the ten menus and their submenus from `state`;
// items a pass leaves alone (separators, the Open Samples groups) keep theirs. The Open Recent
// submenu is the recent-file logic's.
void ApplyMenuEnabling(QMenuBar* bar, const MenuState& state);

// Whether the command has what it needs in this build of the editor (its window, its part of the
// project life cycle); DisableUnavailable turns the others off after the enabling pass, so that
// they are shown but cannot be chosen.
bool CommandAvailable(int32_t top, int32_t item);
void DisableUnavailable(QMenuBar* bar);

// The check marks: the layout item of the view mode, the storyboard and display switches, the
// project type and the four play options. View items 4 and 5 are hidden first.
struct MenuMarks {
    int32_t viewMode = 0;
    bool storyboard = false;
    bool grid = false, dots = false, lines = false, triangles = false, track = false;
    int32_t projectType = 0;
    bool autoLoop = false, autoReverse = false, autoAll = false, autoSwitch = false;
};
MenuMarks ReadMenuMarks();
void ApplyMenuMarks(QMenuBar* bar, const MenuMarks& marks);

// The Movie > Size items in menu order: the size mode each applies (kSizeDialog: the custom size
// dialog; kSizeSeparator: a separator) and its caption before the language's sizes are put in.
struct MovieSizeItem {
    int32_t mode;
    const char* caption;
};
constexpr int32_t kSizeDialog = -1;
constexpr int32_t kSizeSeparator = -2;
constexpr std::array<MovieSizeItem, 20> kMovieSizeItems{{
    {0, "Same as Image 1"}, {1, "Same as Image 2"}, {2, "Average of Images"}, {3, "Custom Size"},
    {kSizeSeparator, "-"}, {kSizeDialog, "Set Custom Size..."}, {kSizeSeparator, "-"},
    {15, "1920 x 1080 (FULL HD)"}, {16, "1280 x 720 (HD)"}, {5, "720 x 480 (DVD NTSC)"}, {6, "720 x 576 (DVD PAL)"},
    {7, "352 x 240 (VCD NTSC)"}, {8, "352 x 288 (VCD PAL)"}, {kSizeSeparator, "-"},
    {9, "640 x 480"}, {10, "320 x 240"}, {11, "256 x 256"}, {12, "160 x 160"}, {17, "128 x 128"}, {18, "96 x 96"},
}};
// The size mode of an item (kSizeSeparator also for a number that is no item).
int32_t MovieSizeModeOf(int32_t item);
// The item of a size mode (-1: none).
int32_t SizeItemOfMode(int32_t mode);

// The Size submenu: captions of items 0 to 3 with the sizes they stand for, and the mark on the item
// of the movie's size mode; nothing while the movie has no width.
void CheckMovieSizeMenu(const clsEdit& edit);

// The whole refresh before a menu opens: enabling from the controller, the recent files, the marks.
void MenuCheckEnabled(const clsEdit& edit, QMenuBar* bar);

// Skin buttons, as whole groups: the edit side (0-21 when the edit views are shown, the magnifier
// slider 73 always; the import buttons 0 and 4 stay enabled), and the preview side (22-53 where
// shown, 14-19, the play slider) with the storyboard buttons 80-87 from the movie's state and the
// play-option and project-type marks.
void EnableESControl(bool enable);
void EnablePVControl(bool enable);

}  // namespace Edit
