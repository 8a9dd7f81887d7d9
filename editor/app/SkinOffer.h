// A skin package given to the program from outside (the desktop or the command line, a later
// start, a drop on the main window) is offered as the skin, never taken for a picture.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

class QWidget;

namespace App {

// Whether the file is a skin package by its name (".bls", any letter case), as the launch files
// are sorted.
bool IsSkinPackage(const QString& path);
// Asks over `over` whether to use the skin; Yes imports it as Tools > Import Skin does (a copy kept
// in the user's skin folder) and shows the window in it. True when it is the skin now. A file that
// is not there is told; a package that cannot be used is told by the import, and the skin stays.
bool OfferSkin(const core::FolderItem& file, QWidget* over);

}  // namespace App
