// The morph view's filter chains, 0 the current sequence's and 1 the movie's (a `which` of any other
// value is ignored), and the filter preview: a rendered frame kept as its source, shown with a chain
// applied afresh at every show, at the shown size when that is smaller (FilterPreview).
#pragma once

#include "engine/Blendivore.h"
#include "engine/filters/FilterPreview.h"
#include "engine/image/MemImage.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>
#include <memory>

class MorphFilters {
public:
    void SetFilter(int32_t which, const FILTER* chain);
    // Runs chain `which` (0 or 1) over the w x h frame in the frame buffer: read back into `target`,
    // filtered there and drawn into the frame buffer again.
    void RunOnFrameBuffer(int32_t which, MemImage& target, int32_t w, int32_t h);
    // The filter preview on a rendered frame: false (and no preview) without one or when the work
    // picture cannot be made.
    bool StartPreview(std::shared_ptr<MemImage> source);
    // The source with chain `which` applied afresh, scaled into (x, y, w, h) of the context.
    void ShowFilterFrame(int32_t which, gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h);
    // Ends the filter preview.
    void ClearFilterImage();

    FILTER mFilter[2] = {};
    std::unique_ptr<MemImage> mFilterImage;   // the filter preview's work picture, the source's size
    std::shared_ptr<MemImage> mFilterSource;  // the rendered frame the filter preview started from
    FilterPreview mFilterPreview;             // its work pictures shown smaller
};
