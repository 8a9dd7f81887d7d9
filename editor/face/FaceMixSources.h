// The face mixer's sources: every key frame with a picture, gathered once when the mixer opens,
// each with a feature and a shape weight, and the engine calls that draw their composite.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class clsFrame;
class clsMovie;

// One source of the mix: a key frame by its place in the movie and its engine key frame's handle,
// which the project's frame owns.
struct MIXSOURCE {
    int32_t SeqNo = 0;
    int32_t FrameNo = 0;
    int64_t KFClass = 0;
    float Feature = 0;
    float Shape = 0;
};

namespace FaceMix {

struct Sources {
    std::vector<MIXSOURCE> SourceData;
    int32_t SourceMinDots = 2048;
    int32_t SourceTotal() const { return int32_t(SourceData.size()); }
};

// GetSource: walks every sequence of the movie (making each current in the editor only, so the
// last one is left current), takes each key frame with a picture that does not repeat the one taken
// last (same file, letter case ignored, same crop zone, flip and rotation), and gives every source
// the weights 1 / N. SourceMinDots is the smallest dot count of every frame met, repeats included.
Sources GetSource(clsMovie& movie);

// The number of dots the engine mixes: SourceMinDots held to what a key frame can hold; 0 without
// a source.
int32_t MixedDots(const Sources& sources);

// True while every source's place in the movie still holds a frame with the engine key frame
// gathered (that frame keeps it alive; edits that copy the frame keep it too). A false answer means
// a handle may name a freed key frame, and none of them may reach the engine.
bool SourcesAlive(const Sources& sources, const clsMovie& movie);

// CompositeKernel's engine calls: every source's dots to its key frame, the mixed dots weighted by
// Shape, their triangulation, and every source's picture added with weight Feature into the current
// drawing target. Nothing is drawn without a source.
void DrawComposite(const Sources& sources, clsMovie& movie);

}  // namespace FaceMix
