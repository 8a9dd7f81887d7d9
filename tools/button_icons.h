// The list tools' button icons of the Resources folder, drawn by the resource picture tool.
#pragma once

#include <string>

// Writes "But_Add.png", "But_Del.png", "But_MoveUp.png" and "But_MoveDown.png" (16 x 16) into the
// folder; False, with a message on standard error, when one cannot be written.
bool DrawButtonIcons(const std::string& folder);
