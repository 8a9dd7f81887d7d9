// The word a face window gives about the face of the shown source when the detector found none (the
// box it works on is only the search's best guess, or there is no box at all: the note names the
// source's file), or found several (it says how many, and that the one fitted best was taken), or when
// the fit of the box taken is in doubt. It says what to do: move the points, or pick the face (and turn
// its box) with the Choose a Face button.
#pragma once

#include "editor/face/FaceBase.h"

#include <QString>

class QLabel;
class QRect;
class QWidget;

namespace Face {

// The note from section `section` of the language tables (keys "GuessNote", "NoFaceNote", "FacesNote"
// and "DoubtNote", the last after the count when the fit of the box taken is in doubt); empty for the one
// face found and fitted well, for a face chosen by the user and fitted well, and for an entry not yet
// through detection.
QString FaceNote(const QString& section, const FACEBASE& e);
// A word-wrapped label for the note on `window` at `place`, hidden until there is a note.
QLabel* MakeFaceNote(QWidget* window, const QRect& place);
// Shows `text` on the label, or hides it when the text is empty. A word too long for a line is
// shortened in its middle (the tool tip has the whole text); a note of more lines than its place
// holds grows upward, its bottom edge kept.
void ShowFaceNote(QLabel* label, const QString& text);

}  // namespace Face
