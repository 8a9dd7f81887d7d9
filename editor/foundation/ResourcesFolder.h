// The application folder's Resources/: language files, skins and pictures. The editor finds it from
// its own executable (/proc/self/exe: its folder's parent, then "Resources"), never from the current
// directory.
#pragma once

#include "platform/framework/FolderItem.h"

namespace Local {

// The application folder: the parent of the folder holding the running executable, or the folder
// set below.
core::FolderItem ApplicationFolder();
// Points every later lookup of the application folder (its Resources/, Stuff/, Curve/ and the
// engine library in bin/) at another folder: a tool that is not part of the application folder
// names the one it works with. The empty reference goes back to the executable's own.
void ApplicationFolder(const core::FolderItem& folder);
// The Resources folder of the application folder, or the folder set below.
core::FolderItem ResourcesFolder();
// Points every later lookup at another folder (tests and tools); the empty reference goes back to
// the executable's own.
void ResourcesFolder(const core::FolderItem& folder);
// Whether the file lies inside the application folder around ResourcesFolder() (the shipped
// samples, curves, skins and overlay content), which the program never writes.
bool IsInstalledFile(const core::FolderItem& file);

}  // namespace Local
