// The animated GIF writer's state: one animation at a time, with the settings that last from one
// animation to the next. PackWidth and PackHeight are the frame size of the GIF and SWF writers.
#pragma once

#include "engine/output/GifTransparency.h"
#include "platform/imageio/GifEncoder.h"
#include "platform/imageio/OutputFile.h"

#include <cstdint>
#include <memory>

extern float GIFSpeed;
extern int32_t GIFLooping;
extern int32_t PackWidth;
extern int32_t PackHeight;

// The open animation: its file, its encoder, and the time shown so far, from which each image's
// delay is rounded so that rounding never adds up over a long animation.
struct GifDestination {
    OutputFile file;
    GifEncoder encoder;
    double shownSeconds = 0;
    int64_t writtenHundredths = 0;

    // Writes the picture `times` times, each shown for `seconds`.
    bool AddImage(const PixelView& picture, double seconds, int32_t times);
};
extern std::unique_ptr<GifDestination> gifDestination;

// What the exports of this part forward to.
namespace output {
void MorphSaveGIFSetTrans(int32_t on, int32_t threshold);
int32_t ImagePackGIFStart(const char* url, int32_t width, int32_t height, int32_t imageCount, int32_t looping,
                          int32_t framesPerSecond);
int32_t ImagePackGIFFrame(const char* url, int32_t hold);
int32_t ImagePackGIFEnd(void);
int32_t MorphSaveGIFStart(const char* url, int32_t imageCount, int32_t looping, int32_t framesPerSecond);
int32_t MorphSaveGIFFrame(int32_t repeat);
}  // namespace output
