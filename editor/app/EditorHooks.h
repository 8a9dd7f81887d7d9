// Where the parts of the editor that are built on top of the main window attach to the start-up and
// to the window: the editor controller (clsEdit), the storyboard (clsSequenceList), the exporter
// (clsExport), the configuration dialog and the new-project wizard, the face engine and the menu
// bar. Each part puts its entries in when it is built (before App::Start runs); an entry left empty
// keeps the stand-in described beside it, so that the editor starts and runs without that part.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QMenuBar>

#include <functional>

class frmMain;

namespace App {

struct EditorHooks {
    // ---- Start-up (called in the order of the start-up steps).
    // frmConfig on its language page (Local.ConfigTask = 0), modal. Stand-in: nothing; the language
    // the language tables settled on stays.
    std::function<void()> ConfigFirstRun;
    // The menu bar MenuMain for the main window (Local.Neighbours.MenuMain gets it). Stand-in: an
    // empty menu bar.
    std::function<QMenuBar*(frmMain& window)> MakeMenuBar;
    // Makes Local.EDIT, then Local.SEQLIST, then Local.EXPORT (each after the objects before it in
    // the start-up order). Stand-in: nothing; the window's handlers then take their stand-ins.
    std::function<void()> MakeEditor;
    std::function<void()> MakeSequenceList;
    std::function<void()> MakeExporter;
    // clsEdit.Clear: an empty project and the plain title. Stand-in: the movie cleared to one empty
    // sequence, the plain product title.
    std::function<void()> EditClear;
    // clsEdit.ProjectOpen(file, append) (crash recovery, the launch document, a later start's
    // document). Stand-in: nothing is opened.
    std::function<void(const core::FolderItem& file, bool append)> ProjectOpen;
    // frmConfig on its diagnosis pages (Local.ConfigTask = 4), modal; the new-project wizard,
    // modal. Stand-in: neither is shown.
    std::function<void()> ConfigDiagnosis;
    std::function<void()> ProjectWizard;

    // ---- The main window.
    // The layout pass of the skin for the window's current size (clsEdit.ChangeFormSize with the
    // skin's ResizeOn set). Stand-in: the skin's layout pass for the canvas's size painted into Local.MainImage.
    std::function<void(frmMain& window)> ChangeFormSize;
    // clsEdit.Preview: draws the current frame through the engine (the preview surface's context is
    // current). Stand-in: the movie's preview kernel when a movie exists.
    std::function<void()> Preview;
    // Timer actions: clsEdit.AutoSaveCheck, clsEdit.FlashSelectDot, clsEdit.ALTZoom(Alt held).
    // Stand-in: nothing.
    std::function<void()> AutoSaveCheck;
    std::function<void()> FlashSelectDot;
    std::function<void(bool altHeld)> ALTZoom;
    // clsEdit.ProjectCheckChange on Local.EDIT: offers to save a changed project; False when the user
    // cancelled. Stand-in (no editor controller): True, nothing to save.
    std::function<bool()> ProjectCheckChange;
    // The session ends (the system logs out or the editor is told to stop): the autosave project is
    // written now, before the window closes. Stand-in: nothing.
    std::function<void()> WriteAutoSaveNow;
    // Face.QuitFaceEngine at closing. Stand-in: nothing.
    std::function<void()> QuitFaceEngine;
};

// The entries in use; empty at start.
EditorHooks& Hooks();

}  // namespace App
