// The still-frame exports: the JPEG quality, the output depth and the frame saved as a picture file,
// forwarded to the morph view when there is one.
#include "engine/Blendivore.h"
#include "engine/morph/MorphView.h"
#include "engine/output/ExportError.h"
#include "engine/output/FrameFileQueue.h"

#include <memory>

extern "C" void MorphSaveSetQuality(int32_t quality) {
    if (MV) MV->SetJPEGQuality(quality);
}

extern "C" void MorphSaveBMPStart(int32_t alpha) {
    if (MV) MV->SetDepth((alpha & 1) ? 32 : 24);
}

extern "C" int32_t MorphSaveBMPFrame(const char* url, int32_t format, int32_t resolution) {
    // A frame saved on its own is a writer of its own; within a queue the first failure is kept.
    if (!StillFrameQueue) output::ClearExportError();
    return MV && MV->SaveFrameToFile(url, format, resolution) ? 1 : 0;
}

extern "C" int32_t MorphSaveBMPQueueStart(void) {
    output::ClearExportError();
    try {
        StillFrameQueue.reset();
        StillFrameQueue = std::make_unique<FrameFileQueue>(FrameFileQueue::DefaultWorkers(),
                                                           FrameFileQueue::DefaultWorkers() + 2);
        return 1;
    } catch (...) {
        StillFrameQueue.reset();
        return 0;
    }
}

extern "C" int32_t MorphSaveBMPQueueEnd(int32_t abandon) {
    std::unique_ptr<FrameFileQueue> queue = std::move(StillFrameQueue);
    if (!queue) return abandon ? 0 : 1;
    if (abandon) {
        queue->Abandon();
        return 0;
    }
    return queue->Finish() ? 1 : 0;
}
