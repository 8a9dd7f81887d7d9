// The filter dialog's preview at the size it is shown. Shown at the picture's size or larger, the
// chain runs on a copy of the whole picture, as the result does. Shown smaller, it runs on a copy
// scaled to the shown size (made again only when that size or the picture changes), with the reach of
// the kinds that work in pixels scaled with it, so that every step of a slider costs the pixels on
// screen and looks like the whole picture filtered, then scaled.
#pragma once

#include "engine/Blendivore.h"
#include "engine/image/MemImage.h"

#include <cstdint>
#include <memory>

// The chain as it acts on the picture scaled by `scale` (above 0, at most 1): the radii of the blurs
// and the oil paint and the sizes of the mosaic and the splash times `scale`, rounded, never below 1
// where they were above 0; every other block as it was.
FILTER ScaledFilterChain(const FILTER& chain, double scale);

class FilterPreview {
public:
    // `source` through `chain` for a show at w x h: in `whole` (the source's size) when w x h is not
    // smaller than the source, else in a picture of w x h held here. None when a picture is missing
    // or cannot be made.
    MemImage* Filtered(MemImage& source, MemImage& whole, const FILTER& chain, int32_t w, int32_t h);
    // Forgets the scaled copies: for a new source.
    void Clear();

private:
    std::unique_ptr<MemImage> mScaled;  // the source at the shown size, unfiltered
    std::unique_ptr<MemImage> mShown;   // mScaled through the scaled chain
    const MemImage* mScaledFrom = nullptr;
};
