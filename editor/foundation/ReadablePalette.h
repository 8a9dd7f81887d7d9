// The program's palettes, shared by the editor's windows and the player's: text of 4.5:1 or more
// against what it is drawn on, and check and radio marks of 3:1 or more.
#pragma once

#include <QPalette>

namespace Common {

// The contrast ratio of two colours on screen, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// `text` of the same hue, darkened on a light ground or lightened on a dark one, until it stands
// out of `ground` by 4.5:1; as it is when it already does.
QColor ReadableOn(QColor text, const QColor& ground);

// The colours of the dark look. Disabled texts keep 4.5:1 against the window, the fields and the
// buttons.
QPalette DarkPalette();
// The palette of a check box or radio button drawn on a window of `window`'s colours: the style
// draws the mark's outline from the palette's window colour, which is set apart from the window's
// own so that the mark stands out of it by 3:1 or more.
QPalette MarkPalette(const QPalette& window);
// The program's light look: the application palette with disabled texts that can still be read, a
// highlight that its text stands out of by 4.5:1, and check boxes and radio buttons whose marks
// stand out of the window.
void UseReadablePalette();

}  // namespace Common
