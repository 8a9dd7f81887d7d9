// The animated-GIF exports: transparency, the two starts, their frames and the end.
#include "engine/Blendivore.h"
#include "engine/output/AnimatedGif.h"

// Passes each animated-GIF call, arguments unchanged, to the function of the same name in the
// output namespace, and returns that function's result as it is where there is one. No state is
// kept here. ImagePackGIFStart is given the picture's width and height, while MorphSaveGIFStart
// takes neither.
extern "C" void MorphSaveGIFSetTrans(int32_t on, int32_t threshold) { output::MorphSaveGIFSetTrans(on, threshold); }

extern "C" int32_t ImagePackGIFStart(const char* url, int32_t width, int32_t height, int32_t imageCount,
                                     int32_t looping, int32_t framesPerSecond) {
    return output::ImagePackGIFStart(url, width, height, imageCount, looping, framesPerSecond);
}

extern "C" int32_t ImagePackGIFFrame(const char* url, int32_t hold) { return output::ImagePackGIFFrame(url, hold); }

extern "C" int32_t ImagePackGIFEnd(void) { return output::ImagePackGIFEnd(); }

extern "C" int32_t MorphSaveGIFStart(const char* url, int32_t imageCount, int32_t looping, int32_t framesPerSecond) {
    return output::MorphSaveGIFStart(url, imageCount, looping, framesPerSecond);
}

extern "C" int32_t MorphSaveGIFFrame(int32_t repeat) { return output::MorphSaveGIFFrame(repeat); }
