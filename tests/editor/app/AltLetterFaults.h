// What a keyboard user misses in a window: a shown button with a letter or digit in its text that
// no Alt letter reaches, though one of its letters is free, and two buttons of different texts (or
// a button and a tab, a field's label or a menu of the window a tool window belongs to) that hold
// the same letter, so that the letter does not press the one it names.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

QStringList AltLetterFaults(QWidget* window, const QString& where);

}  // namespace testsupport
