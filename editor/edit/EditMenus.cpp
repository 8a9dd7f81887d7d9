/*
 * Turns the state of the controller, the movie and the display switches into enabled flags and
 * check marks on the menu bar, and into the state of the skin's control groups. A menu refresh
 * first takes a snapshot (MenuState, MenuMarks) and then applies it, so the applying functions
 * depend only on the values passed in. Enabling runs before DisableUnavailable, which only ever
 * turns items off; the other way round, the enabling pass would switch unusable commands on again.
 * Items are found by position, so adding or moving a menu entry means changing the numbers here
 * too. The skin functions work separately, on Local::uiCont by control number.
 */
#include "editor/edit/EditMenus.h"

#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QAction>
#include <QMenu>

namespace Edit {

namespace {

// The order is that of the menus in the bar: the values index its actions in TopMenu and are also
// the first half of the key in the hooks' Windows table.
enum Top { kFile, kEdit, kView, kImage, kSeq, kMovie, kPlay, kTool, kAddIns, kHelp };

QMenu* TopMenu(QMenuBar* bar, int32_t top) {
    const QList<QAction*> tops = bar->actions();
    return top < tops.size() ? tops[top]->menu() : nullptr;
}

// Separators and hidden items count as positions too, because actions() lists them. A missing menu
// or a position past the end gives null, which lets Set and Sub pass over shorter menus silently.
QAction* At(QMenu* menu, int32_t position) {
    if (!menu) return nullptr;
    const QList<QAction*> items = menu->actions();
    return position < items.size() ? items[position] : nullptr;
}

void Set(QMenu* menu, int32_t position, bool on) {
    if (QAction* item = At(menu, position)) item->setEnabled(on);
}

// Reaches the direct items only. For an item that opens a submenu this sets its title, so the
// submenu's own items need another call with Sub.
void SetAll(QMenu* menu, bool on) {
    if (!menu) return;
    for (QAction* item : menu->actions()) item->setEnabled(on);
}

QMenu* Sub(QMenu* menu, int32_t position) {
    QAction* item = At(menu, position);
    return item ? item->menu() : nullptr;
}

}  // namespace

MenuState ReadMenuState(const clsEdit& edit) {
    MenuState s;
    s.frame1 = edit.HasFrame(0);
    s.frame2 = edit.HasFrame(1);
    s.preview = edit.PreviewCreated;
    s.selection = edit.PickBoxVisible;
    s.picked = edit.DotPicked();
    s.clipboard = edit.CopyEditObjectTotal > 0;
    s.changed = edit.EditChange;
    const EditCommandHooks& hooks = CommandHooks();
    // A hook that has not been put in counts as nothing to undo or redo.
    s.undo = hooks.UndoEnabled && hooks.UndoEnabled();
    s.redo = hooks.RedoEnabled && hooks.RedoEnabled();
    s.previewShown = Local::SKIN && Local::SKIN->PVVisible() && edit.PreviewCreated;
    if (Local::MORPH) s.seqTotal = Local::MORPH->SeqTotal;
    if (Local::NOWSEQ) s.seqIndex = Local::NOWSEQ->Index();
    return s;
}

void ApplyMenuEnabling(QMenuBar* bar, const MenuState& s) {
    if (!bar) return;
    const bool either = s.frame1 || s.frame2;
    const bool notFirst = s.seqIndex > 0;
    // With three sequences, index 0 gives only notLast, index 1 both and index 2 only notFirst.
    // Without a current sequence the index is -1 and both are false; a single sequence also gives
    // neither.
    const bool notLast = s.seqIndex >= 0 && s.seqIndex < s.seqTotal - 1;

    QMenu* file = TopMenu(bar, kFile);
    for (int32_t i : {0, 3, 4, 6, 7, 17, 21}) Set(file, i, true);
    Set(file, 1, either);
    Set(file, 9, s.changed);
    for (int32_t i : {10, 11}) Set(file, i, either);
    for (int32_t i : {13, 14, 18, 19}) Set(file, i, s.preview);
    // Two levels deep: the loop enables the items inside each group and leaves the group titles as
    // they are. An entry without a submenu is harmless, since SetAll accepts null.
    if (QMenu* samples = Sub(file, 6))
        for (QAction* group : samples->actions()) SetAll(group->menu(), true);

    QMenu* edit = TopMenu(bar, kEdit);
    Set(edit, 0, s.undo);
    Set(edit, 1, s.redo);
    for (int32_t i : {3, 4, 10}) Set(edit, i, s.selection);
    // Delete is also offered for a single picked dot, which has no pick box; the items above need
    // a real selection.
    Set(edit, 6, s.selection || s.picked);
    Set(edit, 5, s.clipboard);
    for (int32_t i : {7, 8}) Set(edit, i, either);
    SetAll(Sub(edit, 10), s.selection);

    QMenu* view = TopMenu(bar, kView);
    for (int32_t i : {0, 1, 2, 4, 7}) Set(view, i, true);
    Set(view, 3, s.preview);
    Set(view, 5, s.previewShown);
    for (int32_t i = 9; i <= 12; ++i) Set(view, i, either);
    Set(view, 13, s.preview);

    QMenu* image = TopMenu(bar, kImage);
    Set(image, 0, true);
    Set(image, 7, true);
    for (int32_t i = 1; i <= 5; ++i) Set(image, i, s.frame1);
    for (int32_t i = 8; i <= 12; ++i) Set(image, i, s.frame2);
    Set(image, 14, s.preview);

    QMenu* seq = TopMenu(bar, kSeq);
    for (int32_t i : {0, 1, 4}) Set(seq, i, s.preview);
    Set(seq, 2, s.seqTotal > 1);
    for (int32_t i : {3, 6, 8, 11, 13}) Set(seq, i, notFirst);
    for (int32_t i : {7, 9, 12, 14}) Set(seq, i, notLast);
    for (int32_t i : {16, 17, 19, 20, 21, 22, 24, 26, 27, 28}) Set(seq, i, s.preview);

    QMenu* movie = TopMenu(bar, kMovie);
    for (int32_t i : {0, 1, 3, 4, 5, 7, 8}) Set(movie, i, s.preview);
    SetAll(Sub(movie, 0), s.preview);
    SetAll(Sub(movie, 7), s.preview);

    SetAll(TopMenu(bar, kPlay), s.preview);
    SetAll(TopMenu(bar, kTool), true);
    SetAll(TopMenu(bar, kAddIns), true);
    // Help follows visibility, so an entry that has been hidden is also disabled rather than
    // switched on with the rest.
    if (QMenu* help = TopMenu(bar, kHelp))
        for (QAction* item : help->actions()) item->setEnabled(item->isVisible());
}

MenuMarks ReadMenuMarks() {
    MenuMarks m;
    if (Local::SKIN) m.viewMode = Local::SKIN->ViewMode();
    m.storyboard = Skin::Neighbours.StoryboardVisible && Skin::Neighbours.StoryboardVisible();
    m.grid = Local::ShowGrid;
    m.dots = Local::ShowDots;
    m.lines = Local::ShowLines;
    m.triangles = Local::ShowTriangle;
    m.track = Local::ShowTrack;
    if (Local::MORPH) {
        m.projectType = Local::MORPH->ProjectType;
        m.autoLoop = Local::MORPH->AutoLoop;
        m.autoReverse = Local::MORPH->AutoReverse;
        m.autoAll = Local::MORPH->AutoAll;
        m.autoSwitch = Local::MORPH->AutoSwitch;
    }
    return m;
}

void ApplyMenuMarks(QMenuBar* bar, const MenuMarks& m) {
    if (!bar) return;
    // An action shows a check only when it is checkable, so that is set first, on every pass; the
    // menus need not be built with checkable items.
    auto mark = [](QAction* item, bool on) {
        if (!item) return;
        item->setCheckable(true);
        item->setChecked(on);
    };
    QMenu* view = TopMenu(bar, kView);
    for (int32_t i : {4, 5})
        if (QAction* item = At(view, i)) item->setVisible(false);
    // The item's position is the view mode: mode 2 checks item 2 and clears the other five. In
    // modes 4 and 5 no visible item carries the mark, because those two were just hidden.
    for (int32_t i = 0; i <= 5; ++i) mark(At(view, i), i == m.viewMode);
    mark(At(view, 7), m.storyboard);
    mark(At(view, 9), m.grid);
    mark(At(view, 10), m.dots);
    mark(At(view, 11), m.lines);
    mark(At(view, 12), m.triangles);
    mark(At(view, 13), m.track);
    QMenu* type = Sub(TopMenu(bar, kMovie), 7);
    for (int32_t i = 0; i < 2; ++i) mark(At(type, i), i == m.projectType);
    QMenu* play = TopMenu(bar, kPlay);
    mark(At(play, 2), m.autoLoop);
    mark(At(play, 3), m.autoReverse);
    mark(At(play, 4), m.autoAll);
    mark(At(play, 5), m.autoSwitch);
}

namespace {

// An entry that is present but empty counts as no window. The lookup uses find, so asking never
// adds an entry to the table.
bool HasWindow(int32_t top, int32_t item) {
    const auto& windows = CommandHooks().Windows;
    const auto found = windows.find({top, item});
    return found != windows.end() && found->second;
}

}  // namespace

// Looks only at which hooks and windows are registered, never at the project's state, which
// ApplyMenuEnabling covers. Numbers without a rule of their own, and the Play and Help menus,
// count as available.
bool CommandAvailable(int32_t top, int32_t item) {
    const EditCommandHooks& h = CommandHooks();
    switch (top) {
    case kFile:
        switch (item) {
        case 0: return h.Clear && HasWindow(kFile, 0);
        case 1: return bool(h.Clear);
        case 3: return HasWindow(kFile, 3);
        case 4:
        // Both halves are required, since choosing a project is of no use without the hook that
        // then opens it; saving below follows the same rule.
        case 7: return h.ChooseProjectToOpen && h.ProjectOpen;
        case 9:
        case 10:
        case 11: return h.ChooseProjectToSave && h.ProjectSave;
        case 13: return bool(h.ExportFrame);
        case 14: return bool(h.ExportStart);
        default: return true;
        }
    case kEdit:
        if (item == 3 || item == 6) return bool(h.DeleteSelectDots);
        if (item == 10) return bool(h.TransformSelect);
        return true;
    case kImage:
        // Import, Export, Save to Face Library and Swap are the controller's own commands.
        if (item == 0 || item == 4 || item == 5 || item == 7 || item == 11 || item == 12 || item == 14) return true;
        return HasWindow(kImage, item);
    case kAddIns: return HasWindow(top, item);
    // Items below 16 need no window; from 16 on, each needs its own entry in the table.
    case kSeq: return item < 16 || HasWindow(kSeq, item);
    case kMovie: return item == 0 || item == 7 || HasWindow(kMovie, item);
    case kTool: return item == 4 || HasWindow(kTool, item);
    case kView: return item != 7 || HasWindow(kView, 7);
    default: return true;
    }
}

void DisableUnavailable(QMenuBar* bar) {
    if (!bar) return;
    for (int32_t top : {kFile, kEdit, kView, kImage, kSeq, kMovie, kTool, kAddIns}) {
        QMenu* menu = TopMenu(bar, top);
        if (!menu) continue;
        const QList<QAction*> items = menu->actions();
        for (int32_t i = 0; i < items.size(); ++i)
            if (!items[i]->isSeparator() && !CommandAvailable(top, i)) items[i]->setEnabled(false);
    }
    // The loop above reaches only the title of the Transform submenu (Edit item 10), so its items
    // are switched off here.
    if (!CommandHooks().TransformSelect) SetAll(Sub(TopMenu(bar, kEdit), 10), false);
}

void MenuCheckEnabled(const clsEdit& edit, QMenuBar* bar) {
    if (!bar) return;
    ApplyMenuEnabling(bar, ReadMenuState(edit));
    DisableUnavailable(bar);
    if (Local::PROF) Local::PROF->FileRecentCheckMenu();
    ApplyMenuMarks(bar, ReadMenuMarks());
    CheckMovieSizeMenu(edit);
}

// Controls 14 to 19 belong to this group and to EnablePVControl's as well, so while both panels
// are shown the later of the two calls decides their state.
void EnableESControl(bool enable) {
    auto& c = Local::uiCont;
    if (Local::SKIN && Local::SKIN->ESVisible())
        for (int32_t i = 0; i <= 21; ++i)
            if (c[i]) c[i]->Enabled = enable;
    if (c[73]) c[73]->Enabled = enable;
    // Has to follow the loop, which with enable false has just switched 0 and 4 off along with the
    // others. It also runs while the edit views are hidden.
    for (int32_t i : {0, 4})
        if (c[i]) c[i]->Enabled = true;
}

void EnablePVControl(bool enable) {
    auto& c = Local::uiCont;
    const bool storyboard = Skin::Neighbours.StoryboardVisible && Skin::Neighbours.StoryboardVisible();
    // The storyboard buttons depend on the movie alone and ignore the argument. They come before
    // the panel check below, so they are updated even while the preview panel is hidden.
    if (storyboard && Local::MORPH) {
        const int32_t total = Local::MORPH->SeqTotal;
        // No current sequence counts as index 0 here, not -1 as in MenuState. With a total of 3
        // and index 0, buttons 81, 83 and 85 are enabled while 82 and 84 are disabled.
        const int32_t index = Local::NOWSEQ ? Local::NOWSEQ->Index() : 0;
        auto enable1 = [&c](int32_t id, bool on) {
            if (c[id]) c[id]->Enable(on);
        };
        enable1(80, true);
        enable1(85, total > 0);
        enable1(81, total > 1);
        enable1(82, index > 0);
        enable1(84, index > 0);
        enable1(83, index < total - 1);
        enable1(87, true);
        enable1(86, true);
    }
    // Without a shown preview panel the rest is skipped, including the option marks and the play
    // slider, which then keep their last state.
    if (!Local::SKIN || !Local::SKIN->PVVisible()) return;
    for (int32_t i = 22; i <= 53; ++i)
        if (c[i] && c[i]->Visible) c[i]->Enable(enable);
    for (int32_t i = 14; i <= 19; ++i)
        if (c[i]) c[i]->Enable(enable);
    if (Local::MORPH) {
        const clsMovie& m = *Local::MORPH;
        const std::pair<int32_t, bool> marks[] = {{33, m.AutoLoop},        {34, m.AutoReverse},
                                                  {35, m.AutoAll},         {36, m.AutoSwitch},
                                                  {50, m.ProjectType == 0}, {51, m.ProjectType == 1}};
        // The marks follow the movie whatever the argument is, so a disabled button still shows
        // the right option. Of 50 and 51 at most one is checked, as both compare the same project
        // type.
        for (const auto& [id, on] : marks)
            if (c[id]) c[id]->Checked(on);
    }
    if (Local::scrP) Local::scrP->Enabled = enable;
}

}  // namespace Edit
