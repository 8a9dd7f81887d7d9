// Turning a decoded picture upright as its file's orientation says (a JPEG's EXIF orientation, a
// TIFF's orientation tag), numbered 1 to 8 as TIFF numbers them.
#pragma once

#include "platform/imageio/PixelSurface.h"

namespace imageio {

// Whether the orientation stands the picture on its side, so that its width and height swap.
constexpr bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// The picture of the stored rows `s`, turned as `orientation` says so that it stands upright: 2 to 4
// flip it in place, 5 to 8 write it into a new surface of the swapped size and let `s` go. 1 and any
// value outside 1 to 8 give `s` as it is. Null when the new surface cannot be had (`s` let go).
SurfacePtr TurnUpright(SurfacePtr s, int orientation);

}  // namespace imageio
