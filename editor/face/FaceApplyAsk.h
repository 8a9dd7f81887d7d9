// Apply to All in the face windows: a face looked for on every source before anything is written, and
// the key frames where none was found named, as the storyboard and the edit views name them, in the
// question whether to apply on the search's guess.
#pragma once

#include "editor/face/FaceSourceStrip.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace Face {

// The key frames that show the sources, one picture a line: its file name in quotes, then each key
// frame as its sequence's name and Image 1 or Image 2, as in `"Cat.jpg" (Seq.1, Image 1; Seq.3, Image 2)`.
// Sources of one cache entry (the same picture placed alike in sequences apart) share a line.
QString SourcesKeyFrames(const FaceSources& strip, const std::vector<int32_t>& sources);

// The sources of a strip where the search found no face.
struct Unfound {
    std::vector<int32_t> Guessed;  // a box that is only the search's best partial candidate
    std::vector<int32_t> None;     // no box at all
};
Unfound UnfoundSources(const FaceSources& strip);

// Runs the face detection for every source whose cache entry has not had it: the strip shows each
// source as it is searched, `progress` (searched so far, to search) is told before each search and
// the busy cursor shows; the strip shows the selected source again at the end. False when a window
// was asked to close during a search: that search's result is dropped and no other runs.
bool FindEveryFace(FaceSourceStrip& strip, const std::function<void(int32_t, int32_t)>& progress);
// The same for the detection and the fit of each of `sources` (numbers in the strip) that lacks them,
// so that an apply writes with no search left to run.
bool LocateEveryFace(FaceSourceStrip& strip, const std::vector<int32_t>& sources,
                     const std::function<void(int32_t, int32_t)>& progress);

// The question before an Apply to All of window `section` ("FACELOCATOR" or "FACEEXTRACTOR") when a
// source holds only a guessed face: it names the key frames of those sources, and of the sources
// without any face, which stay as they are either way. The answer Yes applies on the guesses.
// Without a guessed source nothing is asked and the answer is Yes.
bool AskToApplyGuesses(const QString& section, const FaceSources& strip, const Unfound& unfound, QWidget* window);

// The note on the window while FindEveryFace searches: the count of sources searched.
QString FindingNote(const QString& section, int32_t searched, int32_t total);

}  // namespace Face
