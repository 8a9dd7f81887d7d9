// Whether a sequence's stay frames, which hold the morph at its first or last place while the
// sequence goes on, show one picture: the exporter then renders it once and the animated formats
// (GIF, SWF) show it for the stay's length.
#pragma once

class clsMovie;
class clsSequence;

// True when nothing drawn moves with the sequence's or the movie's place: the sequence's camera keeps
// one place and no layer of the sequence or of the movie is on (a layer may move with its camera, fade
// or build on the frames before it).
bool StayFramesStandStill(const clsMovie& movie, const clsSequence& sequence);
