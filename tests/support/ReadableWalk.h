// What a user can read in a window: every shown label, push button, check box, radio button, combo
// box item, tab and the window title measured in the control's own font against the room the style
// gives the text, and the text's colour (and a check or radio mark's box) against the background the
// window really draws behind it. Also each item a list or tree holds, scrolled into sight, against
// the part of its cell the view shows (a text shortened with its whole text in its tool tip needs
// no more than its cell), a picture
// with an accessible name by its drawn pixels (a text when its tool tip is that name, else marks),
// a control against the frame of the group box or panel it sits in or lies over, and texts drawn
// over each other.
#pragma once

#include "editor/foundation/ReadablePalette.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The least contrast a text needs against what is drawn behind it, and a check or radio mark.
constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;

// The contrast ratio of two colours, as the program's palettes reckon it.
using Common::ContrastRatio;
// The colour most pixels of the picture have inside the rectangle, outside `skip`.
QColor Background(const QImage& shot, QRect r, QRect skip = {});

// The faults of one window as it is shown now, each naming `where`, the control and its text; a
// control that a scroll area which scrolls cuts is not measured (it is, scrolled into sight).
QStringList UnreadableTexts(QWidget* window, const QString& where);
// The sliders, spin boxes, fields and combo boxes of the window with no name for a screen reader.
QStringList UnnamedControls(QWidget* window, const QString& where);

}  // namespace testsupport
