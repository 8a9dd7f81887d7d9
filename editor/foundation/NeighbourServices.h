// What the foundation uses of the subsystems built on top of it: the user settings, the menu bar,
// the skinned controls, the undo history, the key frames, the movie and the main window. The
// program fills every entry: the settings' entries and the windows at start-up (App::Startup), the
// menus with the menu bar (App::AttachMenuBar), the tooltips with the controls
// (UI::FillFoundationNeighbours), the undo history's names and the sizes before the start-up
// (App::AttachFoundationNeighbours). Until then an entry keeps the stand-in written beside it, so
// that the foundation works, and is tested, on its own.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace Local {

struct NeighbourServices {
    // clsProfile.Language: the interface language's file name without ".lng", empty when none is
    // set; assigning writes it into the settings file at once. Stand-in: kept in memory.
    std::function<QString()> GetLanguage;
    std::function<void(const QString&)> SetLanguage;
    // clsProfile.AutoOpen: whether an export result is opened after it is written. Stand-in: False.
    std::function<bool()> GetAutoOpen;
    // clsProfile.ExportPath assignment: the folder offered for export results. Stand-in: dropped.
    std::function<void(const core::FolderItem&)> SetExportPath;

    // MenuMain: top menus 0 to 9 (File ... Help), each with its items by command number, separators
    // included; and the submenus Open Samples, Transform, Size, Project Type and the recent files.
    QPointer<QMenuBar> MenuMain;
    QPointer<QMenu> mnuFileOpenSamples;
    QPointer<QMenu> mnuEditTrasform;
    QPointer<QMenu> mnuMovieMovieSize;
    QPointer<QMenu> mnuMovieProjectType;
    QPointer<QMenu> mnuFileRecent;

    // UIControl.Tooltip of the skinned control at that index of Local.uiCont. Stand-in: nothing.
    std::function<void(int32_t control, const QString& tooltip)> SetTooltip;
    // clsEdit.InitActionString: the undo history reloads its action names. Stand-in: nothing.
    std::function<void()> InitActionString;

    // clsFrame.FrameWidth and FrameHeight of the key frame Local.EF(index). Stand-in: 0 x 0.
    std::function<QSize(int32_t index)> FrameSize;
    // clsMovie.CustomWidth and CustomHeight of Local.MORPH. Stand-in: 0 x 0.
    std::function<QSize()> MovieCustomSize;

    // frmMAIN, the window that the project dialog opens on. Stand-in: none (application modal).
    QPointer<QWidget> frmMAIN;
    // frmMAIN.P, the main window's preview surface. Stand-in: none.
    QPointer<QWidget> frmMAIN_P;
};

// The entries in use; starts with every stand-in. An entry left empty is skipped by its callers.
extern NeighbourServices Neighbours;
// A set of entries holding only the stand-ins (tests put it back after replacing entries).
NeighbourServices StandInNeighbours();

}  // namespace Local
