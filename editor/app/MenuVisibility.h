// The menu items whose commands this system does not offer, hidden once at start-up
// (clsEdit.MenuCheckVisible): File 15 to 19 (lenticular and the print group with its separator) and
// Help 1, 2 and 4. The items keep their places, so every other item keeps its command number.
#pragma once

#include <QMenuBar>

#include <cstdint>

namespace App {

// Hides them in this order: File 15, Help 1, Help 2, Help 4, File 16, 17, 18, 19 (File is top menu
// 0, Help top menu 9; items are counted with separators). Stops at the first item the menu bar does
// not have; the number of items hidden.
int32_t MenuCheckVisible(QMenuBar* menuBar);

}  // namespace App
