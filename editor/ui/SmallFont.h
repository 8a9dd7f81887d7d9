// The small system font of the windows' captions, labels, fields and drawn names: a little smaller
// than the font it is made from, so that it follows the desktop's font. Qt's Gui alone, so that the
// player, which stands without the editor's controls, uses it too.
#pragma once

#include <QFont>

#include <algorithm>

namespace UI {

// `base` (a control's font, or the application's for drawn text) two pixels smaller when it is set
// in pixels and two points smaller when in points, never below one.
inline QFont SmallFont(QFont base) {
    if (base.pixelSize() > 0)
        base.setPixelSize(std::max(1, base.pixelSize() - 2));
    else
        base.setPointSizeF(std::max(1.0, base.pointSizeF() - 2.0));
    return base;
}

}  // namespace UI
