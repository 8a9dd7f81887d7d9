// The pictures of the Resources folder that the editor's windows show: the splash, the language
// flags, the page and button icons, the skin previews and the small markers, drawn by the resource
// picture tool.
#pragma once

#include <string>

// Writes every one of them into the folder under its name; False, with a message on standard error,
// when one cannot be drawn or written. The same build draws the same bytes every time.
bool DrawBundlePictures(const std::string& folder);
