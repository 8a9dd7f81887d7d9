// Face detection for a face-cache entry, run once an entry by the face windows: the face box in
// key-frame pixels (the one face found; of several, the largest; the search's best guess, marked as
// such, when it found none), and every face in source pixels, largest first, when there are several;
// and the fit of the 112 points, on the one box taken (or on the box the fit's outline shows).
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>

namespace Face {

// The wait cursor from construction to destruction, whatever ends the work between.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Each search runs beside the window's thread (RunBeside): each answers false, the entry left as it
// was, when a window was asked to close during it.
//
// Detects on the key frame `keyFrame` when the entry has not been through detection yet, with the
// busy cursor however it ends; marks the entry detected whatever was found. Nothing is fitted here,
// however many faces there are. An engine error leaves the entry undetected.
bool DetectOnce(FACEBASE& e, int64_t keyFrame);
// Fits the 112 points into the entry's face box on the picture the fitter was last prepared with (the
// entry's box on `keyFrame`), when the entry holds no fit yet. A fit that found the face in a box of
// the wrong size is fitted again in the box its outline shows, which the entry keeps when that fit is
// sure; when it is in doubt too, the first fit stays, in doubt. Whatever ends the second fit, the
// fitter is left prepared with the box the entry holds.
bool FitOnce(FACEBASE& e, int64_t keyFrame);
// Prepares the fitter with the entry's face box on `keyFrame` and fits, when the entry has a face box
// and no fit yet.
bool LocateOnce(FACEBASE& e, int64_t keyFrame);

}  // namespace Face
