// The editor's menu bar (MenuMain): the ten top menus File, Edit, View, Image, Sequence, Movie,
// Play, Tools, Add-Ins and Help with every item, built once. Each node is a QAction (a top menu or
// a submenu parent is its QMenu's menu action) that carries:
//   objectName  the node's name; the members of one item array share it and differ by "Index";
//   "Index"     the member's index in its item array, which is its command number (unset for top
//               menus, submenu parents and the one Open Samples separator outside an array);
//   "AutoEnabled", "Shortcut" (the shortcut's own text, "Cmd+Shift+Z"), "ItemClass".
// Shortcuts reach Qt with the command key as Ctrl and the control key as Alt. Items built with
// AutoEnabled False start disabled until the enabling pass turns them on.
#pragma once

#include <QMenuBar>
#include <QString>

#include <cstdint>

class QAction;
class QMenu;

namespace App {

class MenuMain : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuMain(QWidget* parent = nullptr);

    // The direct child of `node` (nullptr: the bar) named `name`; nullptr when there is none.
    QAction* Child(QAction* node, const QString& name) const;
    // The member `index` of the item array `name` anywhere in the bar; nullptr when there is none.
    QAction* Item(const QString& name, int32_t index) const;
    // The top menu `name` (mnuFile ... mnuHelp) or a submenu parent's menu; nullptr when none.
    QMenu* Menu(const QString& name) const;

    // The tree as text, one node a line, for comparison with a stored table.
    QString Dump() const;

    // The Qt key sequence text of a shortcut written as "Cmd+Shift+]" ("" for none): Cmd is Ctrl and
    // Control is Alt.
    static QString QtShortcut(const QString& shortcut);

    // The menus build one after another, in the bar's order.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
    void Untitled8();
    void Untitled9();
};

// Puts the menu bar into the start-up: the main window gets a MenuMain, and the language tables and
// the recent-file logic learn its submenus.
void AttachMenuBar();

}  // namespace App
