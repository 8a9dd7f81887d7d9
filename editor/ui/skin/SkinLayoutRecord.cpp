// A layout case as text.
#include "editor/ui/skin/SkinLayoutRecord.h"

namespace Skin {

// Puts a layout case into one line of text; the storyboard value indexes the table of side names,
// so both must keep the same order.
QString Describe(const LayoutCase& c) {
    static const char* sides[] = {"hidden", "left", "right"};
    return QStringLiteral("%1x%2, storyboard %3, view mode %4, splitters %5,%6,%7")
        .arg(c.windowWidth)
        .arg(c.windowHeight)
        .arg(QString::fromLatin1(sides[int(c.storyboard)]))
        .arg(c.viewMode)
        .arg(c.split[0])
        .arg(c.split[1])
        .arg(c.split[2]);
}

}  // namespace Skin
