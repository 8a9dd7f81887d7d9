// The project dialogs' pictures, drawn with Cairo into the Resources folder: the colour chooser's
// picture palette "colorpal.png" (156 x 40, the size it is shown at, so the unscaled pick matches
// what is seen), the set-to-all button "But_SetAll.png" and the movie-writer notice's
// "download.png".
#pragma once

#include <string>

bool DrawDialogPictures(const std::string& dir);
