/*
 * Finds each entry by its position in the built menu bar and hides its action, leaving it in the
 * list so later positions stay valid.
 */
#include "editor/app/MenuVisibility.h"

#include <QAction>
#include <QMenu>

namespace App {

namespace {

QAction* Item(QMenuBar* bar, int32_t menu, int32_t item) {
    if (!bar) return nullptr;
    const QList<QAction*> tops = bar->actions();
    if (menu >= tops.size() || !tops[menu]->menu()) return nullptr;
    const QList<QAction*> items = tops[menu]->menu()->actions();
    return item < items.size() ? items[item] : nullptr;
}

}  // namespace

int32_t MenuCheckVisible(QMenuBar* menuBar) {
    constexpr int32_t kFile = 0, kHelp = 9;
    const int32_t order[][2] = {{kFile, 15}, {kHelp, 1}, {kHelp, 2}, {kHelp, 4},
                                {kFile, 16}, {kFile, 17}, {kFile, 18}, {kFile, 19}};
    int32_t hidden = 0;
    for (const auto& [menu, item] : order) {
        QAction* action = Item(menuBar, menu, item);
        // With only two Help items, File 15 and Help 1 are hidden, Help 2 ends the loop and the
        // result is 2.
        if (!action) break;
        action->setVisible(false);
        ++hidden;
    }
    return hidden;
}

}  // namespace App
