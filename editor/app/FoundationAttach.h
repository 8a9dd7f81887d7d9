// What the foundation asks of the key frames, the movie and the undo history, answered by the
// program's own objects.
#pragma once

namespace App {

// Fills the entries FrameSize, MovieCustomSize and InitActionString of Local::Neighbours. The
// program calls it before the start-up.
void AttachFoundationNeighbours();

}  // namespace App
