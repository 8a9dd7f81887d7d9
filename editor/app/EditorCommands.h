// The editor entry points that the main window's input routing calls and that other parts of the
// editor complete: the command half of the controller (the ten menus' command methods, the menu
// enabling), the picture loading, the sample and recent projects, the editing half's space-bar hand
// tool and edit-view test, and the modal dialogs the skin buttons open. The program fills every
// entry (App::WireEditorCommands, once the controller exists); before that the commands do nothing
// and the edit-view test raises the missing-neighbour error.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace App {

// The ten top menus in menu-bar order; the index of a menu's command method in MenuFunc.
enum MenuId : int32_t {
    MenuFile = 0,
    MenuEdit,
    MenuView,
    MenuImage,
    MenuSeq,
    MenuMovie,
    MenuPlay,
    MenuTool,
    MenuAddin,
    MenuHelp,
    kMenus
};

struct EditorCommands {
    // clsEdit.MenuFileFunc .. clsEdit.MenuHelpFunc by MenuId, each given the item's index.
    std::array<std::function<void(int32_t item)>, kMenus> MenuFunc;
    // clsEdit.TransformSelect (Edit > Transform).
    std::function<void(int32_t item)> TransformSelect;
    // clsEdit.MenuCheckEnabled and clsEdit.CheckMovieSizeMenu, before a menu opens.
    std::function<void()> MenuCheckEnabled;
    std::function<void()> CheckMovieSizeMenu;
    // clsEdit.ProjectOpenSamples(caption) and clsProfile.FileRecentClick(index).
    std::function<void(const QString& caption)> ProjectOpenSamples;
    std::function<void(int32_t index)> FileRecentClick;

    // clsEdit.LoadSource(i): the picture import for image i (0 or 1) of the current sequence.
    std::function<void(int32_t i)> LoadSource;
    // clsEdit.SetEditFrame(i, file): a picture, edit-frame or dot file loaded into image i.
    std::function<void(int32_t i, const core::FolderItem& file)> SetEditFrame;
    // clsEdit.CheckInEditWin(x, y): 1 or 2 when the canvas point lies strictly inside edit view 1
    // or 2, else 0.
    std::function<int32_t(int32_t x, int32_t y)> CheckInEditWin;
    // clsEdit.ALTHand(held): the hand tool while the space bar is held.
    std::function<void(bool held)> ALTHand;
    // clsEdit.SetProjectType(type): 0 sequence morph, 1 layer morph (the group buttons 50, 51).
    std::function<void(int32_t type)> SetProjectType;

    // Modal dialogs: frmCrop, frmFilter, frmCaption (for the edited key frame), frmCustomSize;
    // frmSeqLength.Reload while the sequence-length palette is open.
    std::function<void()> ShowCrop;
    std::function<void()> ShowFilter;
    std::function<void()> ShowCaption;
    std::function<void()> ShowCustomSize;
    std::function<void()> ReloadSeqLength;
};

// The entries in use.
EditorCommands& Commands();

// Calls the entry when it is there.
template <typename Entry, typename... Args>
void Call(const Entry& entry, Args&&... args) {
    if (entry) entry(std::forward<Args>(args)...);
}

// CheckInEditWin through its entry; MissingNeighbour while it is empty.
int32_t CheckInEditWin(int32_t x, int32_t y);

}  // namespace App
