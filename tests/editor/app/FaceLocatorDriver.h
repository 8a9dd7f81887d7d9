// Steps of the face-locator tests in the running editor: a picture imported as image 1 through the
// open dialog, and Add-Ins > Face Locator driven to its first fitted face, which Apply to This then
// writes into the key frame.
#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>

namespace apptest {

// Image > Import Image 1..., with `picture` picked in the open dialog; true when the dialog came.
bool ImportAsImage1(const QString& picture);

// What the face locator showed of the face it fitted first: its box, how many faces were found,
// whether the box is only a guess, and its note (empty when none showed).
struct LocatedFace {
    bool applied = false;  // the locator came up with a fitted face, and Apply to This was pressed
    QRectF taken;
    int32_t found = 0;
    bool guessed = true;
    QString note;
};
LocatedFace LocateAndApplyToThis();

}  // namespace apptest
