// The main window's menu routing: each item group of the menu bar passes the chosen item's index
// to the editor's command method for its menu, with the exit item, the sample and recent projects,
// the movie-size and project-type submenus and the transform submenu handled here; and the menu
// enabling that runs before any menu opens.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace App {

// How an item group is routed.
enum class MenuRouteKind {
    Command,     // the menu's command method (MenuId) with the index
    File,        // playback stops; 21 closes the window, the rest to the File command method
    View,        // items 1 and 3 stop playback first; then the View command method
    Recent,      // clsProfile.FileRecentClick
    Sample,      // the item's caption to clsEdit.ProjectOpenSamples
    Transform,   // clsEdit.TransformSelect
    MovieSize,   // the movie-size algorithm
    ProjectType  // as the skin's project-type buttons 50 and 51
};

struct MenuRoute {
    const char* group;  // the item group's name in the menu bar
    MenuRouteKind kind;
    int32_t menu;       // MenuId for Command
};

// The routing table, one row per item group.
const std::vector<MenuRoute>& MenuRoutes();

// A choice of item `index` in item group `group`; `caption` is the item's present caption (used by
// the sample groups). An unknown group does nothing.
void MenuAction(const QString& group, int32_t index, const QString& caption = {});

// The closing of the main window (File > Exit). The main window puts it in.
void SetCloseMainWindow(std::function<void()> close);

// frmMAIN.Event_EnableMenuItems, before a menu opens or a shortcut acts: nothing before start-up is
// done, then the controller's enabling pass, which also sets the check marks and the Movie > Size
// captions.
void Event_EnableMenuItems();

}  // namespace App
