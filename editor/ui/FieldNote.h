// A number field that cannot take what was typed: the user stays in it, its text selected, and a
// note at the field says what it takes (the note stays its tooltip until it takes a number).
#pragma once

#include <QString>

class QLineEdit;

namespace UI {

// The focus back into `field`, its text selected, with `note` shown under it. `returning` is true
// while the focus moves back, so that a field losing the focus on the way is not checked (two
// refused fields would otherwise hand the focus to each other for ever).
void KeepInField(QLineEdit* field, const QString& note, bool& returning);
// The field took its number: its note goes and its own tooltip is back.
void FieldTaken(QLineEdit* field);
// The note the field shows, empty when it shows none.
QString FieldNoteOf(const QLineEdit* field);

}  // namespace UI
