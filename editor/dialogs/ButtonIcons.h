// The list tools' button icons of the Resources folder, each read on first use and kept:
// "But_Add.png", "But_Del.png", "But_MoveUp.png" and "But_MoveDown.png".
#pragma once

#include <QImage>

const QImage& ICON_ADD();
const QImage& ICON_DEL();
const QImage& ICON_MOVEUP();
const QImage& ICON_MOVEDOWN();
