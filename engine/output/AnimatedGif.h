// The animated GIF writer's state: one animation at a time, with the settings that last from one
// animation to the next. PackWidth and PackHeight are the frame size of the GIF and SWF writers.
#pragma once

#include "engine/output/GifTransparency.h"
#include "platform/imageio/GifEncoder.h"
#include "platform/imageio/OutputFile.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

extern float GIFSpeed;
extern int32_t GIFLooping;
extern int32_t PackWidth;
extern int32_t PackHeight;

// The open animation: its file, its encoder, and the time shown so far, from which each image's
// delay is rounded so that rounding never adds up over a long animation. Each picture's palette and
// dithering are made on a thread of its own while the next frames render, a few pictures at a time;
// the pictures go into the file in the order they came.
struct GifDestination {
    OutputFile file;
    GifEncoder encoder;
    double shownSeconds = 0;
    int64_t writtenHundredths = 0;

    ~GifDestination();

    // Copies the picture and queues it, to be written `times` times, each shown for `seconds`. False
    // when it cannot be, or a picture queued before it failed.
    bool AddImage(const PixelView& picture, double seconds, int32_t times);
    // Writes every picture queued; false when any failed.
    bool Flush();

private:
    // A picture whose palette a thread of its own is making.
    struct Pending {
        std::vector<uint8_t> pixels;  // the picture's copy, rows packed tightly
        PixelView view;
        GifIndexedFrame frame;
        bool made = false;
        double seconds = 0;
        int32_t times = 0;
        std::thread worker;
    };
    // Writes the oldest picture queued.
    bool WriteOldest();

    std::deque<std::unique_ptr<Pending>> mPending;
    bool mFailed = false;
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
