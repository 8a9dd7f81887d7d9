// The custom cursor pictures of the Resources folder, drawn by the resource picture tool.
#pragma once

#include <string>

// Writes the 34 cursor pictures into the folder under their names (number and hot spot); False,
// with a message on standard error, when one cannot be drawn or written.
bool DrawCursorPictures(const std::string& folder);
