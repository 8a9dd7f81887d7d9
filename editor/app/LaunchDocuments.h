// The files the editor is started with, from the desktop or the command line, or that a later start
// hands to the running editor: the project to open, and the files meant for the two edit views.
#pragma once

#include <QString>
#include <QStringList>

namespace App {

struct LaunchDocuments {
    // The project file (".blp" or ".xml") to open; each project named replaces the one before, so
    // the last one wins. Empty when none was named.
    QString Project;
    // Pictures, edit-frame, face-library and dot-data files: the first is loaded into image 1 and
    // the second into image 2, as a drop on each edit view would load it; any further ones are left.
    QStringList EditFiles;
    // A skin package (".bls"): offered to the user as the skin to use, never loaded as a picture;
    // the last one named wins. Empty when none was named.
    QString Skin;
};

// Sorts the files by their extension, as the editor tells every file kind (the text after the last
// "." of the name, in any letter case). Relative paths are made absolute against the current folder;
// empty arguments are skipped.
LaunchDocuments SortLaunchDocuments(const QStringList& files);

}  // namespace App
