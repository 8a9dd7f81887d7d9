// The enabling pass and the check marks on the real menu bar, for the editor's typical states.
#include "editor/app/MenuMain.h"
#include "editor/edit/EditMenus.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test here runs a pass over a newly built menu bar and reads the result back by position,
// not by item name. The enumerators index bar.actions(), so their order has to follow the
// top-level menus from left to right. The enabling tests fill a MenuState, call ApplyMenuEnabling
// and mostly compare through Check, which walks rows of expected positions and fetches the items
// with At. The last test calls ApplyMenuMarks instead and reads check marks and visibility.
enum Top { kFile, kEdit, kView, kImage, kSeq, kMovie, kPlay, kTool, kAddIns, kHelp };

// Positions count whatever QMenu::actions() lists, submenu parents included. Nothing is
// bounds-checked, and the top-level action must own a menu.
QAction* At(QMenuBar& bar, int32_t top, int32_t position) {
    return bar.actions()[top]->menu()->actions()[position];
}

// "menu:positions" lists of the items that must be enabled (+) or disabled (-).
struct Expect {
    // A Top value, kept as a plain integer so that it can index the bar.
    int32_t top;
    std::vector<int32_t> on;
    std::vector<int32_t> off;
};

// EXPECT rather than ASSERT lets one run report all the wrong items of a state. The state name and
// both positions go into the message because the rows share the same source lines. A position in
// neither list is not checked.
void Check(QMenuBar& bar, const std::vector<Expect>& table, const char* state) {
    for (const Expect& e : table) {
        for (int32_t p : e.on)
            EXPECT_TRUE(At(bar, e.top, p)->isEnabled()) << state << ": menu " << e.top << " item " << p;
        for (int32_t p : e.off)
            EXPECT_FALSE(At(bar, e.top, p)->isEnabled()) << state << ": menu " << e.top << " item " << p;
    }
}

// Both ends are included: Range(0, 10) gives eleven positions. It is empty when first is greater
// than last.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t i = first; i <= last; ++i) out.push_back(i);
    return out;
}

TEST(MenuEnabling, EmptyEditor) {
    App::MenuMain bar;
    Edit::MenuState empty;
    // Edit item 5 is expected on because of this, even without a frame; the tests below that do
    // not set it expect that item off.
    empty.clipboard = true;  // dots copied in an earlier project
    // Everything on first, so that the pass must turn items off.
    for (QAction* top : bar.actions())
        for (QAction* item : top->menu()->actions()) item->setEnabled(true);
    Edit::ApplyMenuEnabling(&bar, empty);
    Check(bar,
          {{kFile, {0, 3, 4, 6, 7, 21}, {1, 9, 10, 11, 13, 14}},
           {kEdit, {5}, {0, 1, 3, 4, 6, 7, 8, 10}},
           {kView, {0, 1, 2, 4, 7}, {3, 5, 9, 10, 11, 12, 13}},
           {kImage, {0, 7}, {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 14}},
           {kSeq, {}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 24, 26, 27, 28}},
           {kMovie, {}, {0, 1, 3, 4, 5, 7, 8}},
           {kPlay, {}, Range(0, 10)},
           {kTool, Range(0, 9), {}},
           {kAddIns, Range(0, 6), {}}},
          "empty");
    // Actions in a submenu keep their own enabled flag, so the parent being off does not prove
    // that they are off.
    for (QAction* item : bar.actions()[kEdit]->menu()->actions()[10]->menu()->actions())
        EXPECT_FALSE(item->isEnabled());
    // File item 6 opens a menu of groups, and the samples lie one level deeper. Entries without a
    // submenu are skipped.
    for (QAction* group : bar.actions()[kFile]->menu()->actions()[6]->menu()->actions())
        if (group->menu())
            for (QAction* sample : group->menu()->actions()) EXPECT_TRUE(sample->isEnabled());
}

TEST(MenuEnabling, OnlyTheFirstFrame) {
    App::MenuMain bar;
    Edit::MenuState s;
    s.frame1 = true;
    Edit::ApplyMenuEnabling(&bar, s);
    // Compared with the empty editor, View 9 to 12 turn on with one frame, while 3 and 13 stay
    // off.
    Check(bar,
          {{kFile, {1, 10, 11}, {9, 13, 14}},
           {kEdit, {7, 8}, {3, 4, 5, 6}},
           {kView, {9, 10, 11, 12}, {3, 13}},
           {kImage, {1, 2, 3, 4, 5}, {8, 9, 10, 11, 12, 14}}},
          "one frame");
}

TEST(MenuEnabling, SequencePositions) {
    struct Case {
        const char* name;
        int32_t total, index;
        std::vector<int32_t> on, off;
    };
    // The index is zero-based and -1 means no current sequence. With a total of 3, index 0 turns
    // off 3, 6, 8, 11 and 13, and index 2 turns off 7, 9, 12 and 14. A single sequence loses both
    // groups and item 2 as well; with two sequences and none current, item 2 stays on.
    const Case cases[] = {
        {"first of three", 3, 0, {2, 7, 9, 12, 14}, {3, 6, 8, 11, 13}},
        {"last of three", 3, 2, {2, 3, 6, 8, 11, 13}, {7, 9, 12, 14}},
        {"middle of three", 3, 1, {2, 3, 6, 7, 8, 9, 11, 12, 13, 14}, {}},
        {"only one", 1, 0, {}, {2, 3, 6, 7, 8, 9, 11, 12, 13, 14}},
        {"none current", 2, -1, {2}, {3, 6, 7, 8, 9, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        // A new bar for each case keeps the flags left by one case from hiding a failure in the
        // next.
        App::MenuMain bar;
        Edit::MenuState s;
        s.frame1 = s.frame2 = s.preview = true;
        s.seqTotal = c.total;
        s.seqIndex = c.index;
        Edit::ApplyMenuEnabling(&bar, s);
        // The second and third rows are the items that stay on whatever the position in the
        // sequence list.
        Check(bar, {{kSeq, c.on, c.off}, {kSeq, {0, 1, 4, 16, 28}, {}}, {kPlay, Range(0, 10), {}}}, c.name);
    }
}

TEST(MenuEnabling, SelectionUndoAndChanges) {
    App::MenuMain bar;
    Edit::MenuState s;
    s.frame1 = s.frame2 = true;
    s.selection = true;
    s.undo = true;
    s.changed = true;
    Edit::ApplyMenuEnabling(&bar, s);
    Check(bar, {{kEdit, {0, 3, 4, 6, 10}, {1, 5}}, {kFile, {9}, {}}}, "selection");
    for (QAction* item : bar.actions()[kEdit]->menu()->actions()[10]->menu()->actions())
        EXPECT_TRUE(item->isEnabled());
}

TEST(MenuEnabling, HelpItemsAreEnabledExactlyWhenShown) {
    App::MenuMain bar;
    QMenu* help = bar.actions()[kHelp]->menu();
    // Hidden by hand before the pass, so that the comparison below meets both visible and hidden
    // items.
    for (int32_t p : {1, 2, 4}) help->actions()[p]->setVisible(false);
    Edit::ApplyMenuEnabling(&bar, Edit::MenuState{});
    for (QAction* item : help->actions()) EXPECT_EQ(item->isEnabled(), item->isVisible()) << item->text().toStdString();
    // The loop only compares the two flags with each other; these lines pin one item that is on
    // and one that is off.
    EXPECT_TRUE(help->actions()[0]->isEnabled());
    EXPECT_FALSE(help->actions()[1]->isEnabled());
}

TEST(MenuEnabling, MarksShowOneLayoutAndTheSwitches) {
    App::MenuMain bar;
    Edit::MenuMarks m;
    m.viewMode = 2;
    m.dots = true;
    m.projectType = 1;
    m.autoLoop = true;
    Edit::ApplyMenuMarks(&bar, m);
    m.viewMode = 1;
    // The second pass runs on the same bar, so it also has to clear the mark that view mode 2 left
    // behind.
    Edit::ApplyMenuMarks(&bar, m);
    QMenu* view = bar.actions()[kView]->menu();
    for (int32_t i = 0; i <= 5; ++i) EXPECT_EQ(view->actions()[i]->isChecked(), i == 1) << i;
    EXPECT_FALSE(view->actions()[4]->isVisible());
    EXPECT_FALSE(view->actions()[5]->isVisible());
    EXPECT_TRUE(view->actions()[10]->isChecked());
    EXPECT_FALSE(view->actions()[9]->isChecked());
    // Movie item 7 is a submenu; project type 1 marks its entry at position 1 and leaves entry 0
    // unmarked.
    QMenu* type = bar.actions()[kMovie]->menu()->actions()[7]->menu();
    EXPECT_FALSE(type->actions()[0]->isChecked());
    EXPECT_TRUE(type->actions()[1]->isChecked());
    EXPECT_TRUE(At(bar, kPlay, 2)->isChecked());
    EXPECT_FALSE(At(bar, kPlay, 3)->isChecked());
}

}  // namespace
