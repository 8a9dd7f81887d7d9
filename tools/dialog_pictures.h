// The project dialogs' pictures, drawn with Cairo into the Resources folder: the colour chooser's
// picture palette "colorpal.png" (156 x 40, the size it is shown at, so the unscaled pick matches
// what is seen) and the movie-writer notice's "download.png" (24 x 24, shown unscaled).
#pragma once

#include <string>

bool DrawDialogPictures(const std::string& dir);
