// The word a face window gives about the face of the shown source when the detector found none (the
// box it works on is only the search's best guess, or there is no box at all: the note names the
// source's file), or found several (it says how many, and whether the points stand on the largest,
// which is taken first, or on the face the user chose), or when the fit of the box taken is in doubt.
// It says what to do: move the points, or pick the face (and turn its box) with the Choose a Face
// button.
#pragma once

#include "editor/face/FaceBase.h"

#include <QString>

class QLabel;
class QRect;
class QWidget;

namespace Face {

// Whether the entry's face box is the largest face found (the first of its list), as detection
// leaves it or as the user picked it again in Choose a Face; true without a list.
bool OnTheLargest(const FACEBASE& e);
// The note from section `section` of the language tables (keys "GuessNote", "NoFaceNote",
// "FacesNote", "FacesChosenNote" and "DoubtNote", the last after the count when the fit of the box
// taken is in doubt); empty for the one face found and fitted well, for a face chosen by the user
// and fitted well, and for an entry not yet through detection.
QString FaceNote(const QString& section, const FACEBASE& e);
// A word-wrapped label for the note on `window` at `place`, hidden until there is a note. A note of
// more lines than `place` holds grows upward, its bottom edge kept, up to the top edge `ceiling`
// (none when negative), so that it covers nothing the window shows above.
QLabel* MakeFaceNote(QWidget* window, const QRect& place, int ceiling = -1);
// Shows `text` on the label, or hides it when the text is empty. A word too long for a line (a long
// file name) wraps whole over the lines it needs; only when the room up to the ceiling cannot hold
// the note that way is it shortened in its middle. The tool tip has the whole text.
void ShowFaceNote(QLabel* label, const QString& text);

}  // namespace Face
