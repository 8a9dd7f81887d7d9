// The recording stand-in's morph-view and frame-output exports: each keeps its numbers, texts and
// blocks in the order the engine header gives them. A few answers are set by the test.
#include "tests/editor/bindings/RecordingEngine.h"

#include <string>

namespace {

using recording::Begin;
using recording::Call;
using recording::Keep;
using recording::Text;

// MorphGetMidPoint writes this many points and answers `midAnswer`.
int32_t midWritten = 0;
// Separate from the number of points written, so a test can make the two disagree and see which
// one the wrapper goes by.
int32_t midAnswer = 0;
// What the writers' ends answer.
int32_t endAnswer = 1;
// What MorphInit answers.
int32_t morphInitAnswer = 1;

}  // namespace

// The sequence and movie chains the filter preview draws (RecordingEngineFilter.cpp).
void MorphSetFilterChainForDrawing(int32_t which, const FILTER* chain);
// Both functions are defined outside any extern "C" block, so their declarations have to stay
// outside the one below; with C linkage they would not match those definitions when linking.
void DrawMorphFilter(int32_t which, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h);

extern "C" {

// Both values stay in force until the next call of this setter, so a test that changes them
// affects later ones unless it sets them back to 0 and 0. The array later handed to
// MorphGetMidPoint must hold at least the written number of points.
BV_EXPORT void RecMorphSetMidPoints(int32_t written, int32_t answer) {
    midWritten = written;
    midAnswer = answer;
}
// Read by ImagePackGIFEnd and ImagePackSWFEnd. MorphSaveBMPQueueEnd works out its own answer and
// ignores this one.
BV_EXPORT void RecMorphSetEndAnswer(int32_t answer) { endAnswer = answer; }
// Starts at 1 and keeps what a test sets, so a test of a failing MorphInit should put it back
// afterwards.
BV_EXPORT void RecMorphSetInitAnswer(int32_t answer) { morphInitAnswer = answer; }

// ---- The morph view.

int32_t MorphInit(int64_t context, int32_t* maxViewportWidth, int32_t* maxViewportHeight) {
    Call& c = Begin("MorphInit");
    c.ints = {context};
    // The two limits differ so that a wrapper that swaps width and height shows. Either pointer
    // may be null, and the values are written even when the answer set by the test is 0.
    if (maxViewportWidth) *maxViewportWidth = 4096;
    if (maxViewportHeight) *maxViewportHeight = 2048;
    return morphInitAnswer;
}

// With nothing to keep, the call handed back by Begin is dropped; the name and the count of calls
// are the whole record.
void MorphEnd(void) { Begin("MorphEnd"); }
void MorphClear(void) { Begin("MorphClear"); }

int32_t MorphCheckAcceleration(void) {
    Begin("MorphCheckAcceleration");
    // The low byte is 1 and the byte above it is 2, so a wrapper that compares the whole word with
    // 1 gets a different result from one that reads the byte.
    return 0x201;  // the low byte counts
}

int32_t MorphCreatePreviewBack(void) {
    Begin("MorphCreatePreviewBack");
    return 1;
}

void MorphSetSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth, int32_t frameHeight,
                  int32_t previewWidth, int32_t previewHeight, int32_t flip) {
    Call& c = Begin("MorphSetSize");
    // The rectangle is kept as left, top, right and bottom, not as a size; the frame and preview
    // sizes and the flip follow at indices 4 to 8.
    c.ints = {left, top, right, bottom, frameWidth, frameHeight, previewWidth, previewHeight, flip};
}

void MorphSetType(int32_t typeWord) {
    Call& c = Begin("MorphSetType");
    c.ints = {typeWord};
}

int32_t MorphRenderStart(int32_t width, int32_t height, int32_t flip) {
    Call& c = Begin("MorphRenderStart");
    c.ints = {width, height, flip};
    return 1;
}

void MorphRenderEnd(void) { Begin("MorphRenderEnd"); }

void MorphSegment(int64_t source, int64_t target) {
    Call& c = Begin("MorphSegment");
    // Both handles are kept in 64 bits, so one that a wrapper cuts to 32 bits no longer matches.
    c.ints = {source, target};
}

int32_t MorphGen(void) {
    Begin("MorphGen");
    return 7;
}

// Point i at (i + 0.5, -2i).
int32_t MorphGetMidPoint(FPOINT* points) {
    Begin("MorphGetMidPoint");
    // A null array ends the loop at once, while the answer is still given. Point 3 is written as
    // (3.5, -6), so x and y cannot be taken for each other.
    for (int32_t i = 0; points && i < midWritten; ++i) points[i] = FPOINT{float(i) + 0.5f, -2.0f * float(i)};
    return midAnswer;
}

int32_t MorphRenderFrame(float segment, float sequence, float movie) {
    Call& c = Begin("MorphRenderFrame");
    // The three positions go into the floats and the switches of the longer variants into the
    // ints, so a test reads two lists, each in parameter order.
    c.floats = {segment, sequence, movie};
    return 1;
}

int32_t MorphRenderFrameEx(float segment, float sequence, float movie, int32_t sequenceFilter,
                           int32_t sequenceCaption, int32_t movieLayers, int32_t movieFilter, int32_t movieCaption) {
    Call& c = Begin("MorphRenderFrameEx");
    c.floats = {segment, sequence, movie};
    // Five switches in a row are easy to mix up in a wrapper; a test has to give them different
    // values for an exchange to show.
    c.ints = {sequenceFilter, sequenceCaption, movieLayers, movieFilter, movieCaption};
    return 1;
}

int32_t MorphPreviewPercent(float segment, float sequence, float movie, int32_t grid, int32_t mesh, int32_t tracks,
                            int32_t filter) {
    Call& c = Begin("MorphPreviewPercent");
    c.floats = {segment, sequence, movie};
    c.ints = {grid, mesh, tracks, filter};
    return 1;
}

void MorphShowRender(BVDrawTarget* context) {
    Call& c = Begin("MorphShowRender");
    // Reads the target without a check, so the context must not be null, here and in the other
    // exports that record its size.
    c.ints = {context->width, context->height};
}

void MorphRenderFrameShow(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height) {
    Call& c = Begin("MorphRenderFrameShow");
    // The rectangle comes first and the target's own size last, so the two widths can be told
    // apart at indices 2 and 4.
    c.ints = {x, y, width, height, context->width, context->height};
}

int32_t MorphRenderFrameRead(BVDrawTarget* context) {
    Call& c = Begin("MorphRenderFrameRead");
    c.ints = {context->width, context->height};
    // Answers 0 and leaves the pixels alone, so a test can see how the wrapper reports that
    // result.
    return 0;
}

int32_t MorphInitFrameView(int32_t count) {
    Call& c = Begin("MorphInitFrameView");
    c.ints = {count};
    // Hands the count back, so the test chooses the answer by what it asks for.
    return count;
}

int32_t MorphCreateFrameViewStart(int32_t width, int32_t height) {
    Call& c = Begin("MorphCreateFrameViewStart");
    c.ints = {width, height};
    return 0;  // dropped by the wrapper
}

void MorphCreateFrameViewFrame(int32_t index) {
    Call& c = Begin("MorphCreateFrameViewFrame");
    c.ints = {index};
}

void MorphDrawFrameView(BVDrawTarget* context, int32_t columns, int32_t columnStep, int32_t rowStep, int32_t xOffset,
                        int32_t yOffset, int32_t xOrigin, int32_t scroll, int32_t rowHeight, int32_t viewHeight) {
    Call& c = Begin("MorphDrawFrameView");
    // Nine layout numbers in parameter order, then the target's width at index 9 in place of the
    // context, which comes first in the parameters.
    c.ints = {columns, columnStep, rowStep, xOffset, yOffset, xOrigin, scroll, rowHeight, viewHeight, context->width};
}

// ---- Layers, filters and captions.

void MorphStuff(int32_t slot, const char* url) {
    Call& c = Begin("MorphStuff");
    c.ints = {slot};
    // Text makes a string of its own, so the wrapper may free its buffer after the call. A null
    // address is kept as "<null>" and so differs from an empty one.
    c.texts = {Text(url)};
}

void MorphTurnOnStuff(int32_t slot, int32_t on) {
    Call& c = Begin("MorphTurnOnStuff");
    c.ints = {slot, on};
}

void MorphStuffParam(int32_t slot, int32_t para1, int32_t para2) {
    Call& c = Begin("MorphStuffParam");
    c.ints = {slot, para1, para2};
}

void MorphPrepareStuffForML(int32_t slot) {
    Call& c = Begin("MorphPrepareStuffForML");
    c.ints = {slot};
}

void MorphSetFilter(int32_t which, const FILTER* chain) {
    Call& c = Begin("MorphSetFilter");
    c.ints = {which};
    // Copies the whole structure, unused entries included, so a test can check its layout byte for
    // byte.
    Keep(c, chain, sizeof(FILTER));
    // Also stores the chain under this number, 0 for the sequence and any other for the movie's
    // ground, which is where MorphShowFilter finds it. Without this step the preview would show
    // the bare ground or an earlier chain.
    MorphSetFilterChainForDrawing(which, chain);
}

int32_t MorphStartFilter(void) {
    Begin("MorphStartFilter");
    // The word as a whole is not zero, so a wrapper that tests all of it would read true.
    return 0x100;  // low byte 0: false
}

void MorphShowFilter(int32_t which, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    Call& c = Begin("MorphShowFilter");
    c.ints = {which, x, y, w, h, context->width};
    // Paints real pixels, unlike the other drawing exports here: the ground, then one stripe an
    // entry, 8 high and 12 apart, so entry 2 starts at y + 28. A chain must have been set with
    // MorphSetFilter first for stripes to appear.
    DrawMorphFilter(which, context, x, y, w, h);
}

void MorphEndFilter(void) { Begin("MorphEndFilter"); }

void MorphSetCaption(int32_t slot, const char* text, int32_t width, int32_t height, const char* fontName,
                     int32_t TSize, float xPos, float yPos, uint32_t TColor, int32_t BSize, uint32_t BColor,
                     int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                     int32_t SDSize) {
    Call& c = Begin("MorphSetCaption");
    // The whole numbers close up around the two floats: TSize is at index 3 and TColor follows at
    // 4, although xPos and yPos stand between them in the parameters. The colours are unsigned and
    // stay positive in 64 bits.
    c.ints = {slot, width, height, TSize, TColor, BSize, BColor, Style, Alignment, SDAngle, SDColor, SDDistance, SDSize};
    c.floats = {xPos, yPos};
    // The caption is text 0 and the font name text 1, each copied, with a null one kept as
    // "<null>".
    c.texts = {Text(text), Text(fontName)};
}

void MorphReCreateCaption(int32_t slot, float xPos, float yPos, int32_t width, int32_t height) {
    Call& c = Begin("MorphReCreateCaption");
    c.ints = {slot, width, height};
    c.floats = {xPos, yPos};
}

// ---- Layer and multi-source morphs.

void MorphLayerStart(void) { Begin("MorphLayerStart"); }

int32_t MorphLayerPercent(float segment, float sequence, float movie, int32_t sequenceFilter, int32_t sequenceCaption,
                          int32_t layerBlend) {
    Call& c = Begin("MorphLayerPercent");
    c.floats = {segment, sequence, movie};
    // The last number is the layer blend, where MorphRenderFrameEx has the movie's switches; those
    // arrive separately through MorphLayerRender.
    c.ints = {sequenceFilter, sequenceCaption, layerBlend};
    return 1;
}

void MorphLayerPreview(float segment, float sequence, float movie, int32_t grid, int32_t mesh, int32_t tracks,
                       int32_t filter) {
    Call& c = Begin("MorphLayerPreview");
    c.floats = {segment, sequence, movie};
    c.ints = {grid, mesh, tracks, filter};
}

void MorphLayerRender(float movie, int32_t movieLayers, int32_t movieFilter, int32_t movieCaption) {
    Call& c = Begin("MorphLayerRender");
    c.floats = {movie};
    c.ints = {movieLayers, movieFilter, movieCaption};
}

int32_t MorphMultiComposeStart(int32_t dots) {
    Call& c = Begin("MorphMultiComposeStart");
    c.ints = {dots};
    return 1;
}

void MorphMultiCalc(int64_t keyFrame, int32_t dots, float weight) {
    Call& c = Begin("MorphMultiCalc");
    c.ints = {keyFrame, dots};
    c.floats = {weight};
}

void MorphMultiCalcTri(int32_t dots) {
    Call& c = Begin("MorphMultiCalcTri");
    c.ints = {dots};
}

int32_t MorphMultiCompose(int64_t keyFrame, float weight, int32_t lastSource) {
    Call& c = Begin("MorphMultiCompose");
    // The weight goes into the floats, so lastSource is at index 1 here although it is the third
    // parameter.
    c.ints = {keyFrame, lastSource};
    c.floats = {weight};
    return 1;
}

// ---- Stills, GIF and SWF writers.

void MorphSaveSetQuality(int32_t quality) {
    Call& c = Begin("MorphSaveSetQuality");
    c.ints = {quality};
}

void MorphSaveBMPStart(int32_t alpha) {
    Call& c = Begin("MorphSaveBMPStart");
    c.ints = {alpha};
}

int32_t MorphSaveBMPFrame(const char* url, int32_t format, int32_t resolution) {
    Call& c = Begin("MorphSaveBMPFrame");
    c.ints = {format, resolution};
    c.texts = {Text(url)};
    return 1;
}

int32_t MorphSaveBMPQueueStart(void) {
    Begin("MorphSaveBMPQueueStart");
    return 1;
}

int32_t MorphSaveBMPQueueEnd(int32_t abandon) {
    Call& c = Begin("MorphSaveBMPQueueEnd");
    c.ints = {abandon};
    // Any non-zero abandon answers 0 and zero answers 1, so the test steers the result by the
    // argument alone.
    return abandon ? 0 : 1;
}

void MorphSaveGIFSetTrans(int32_t on, int32_t threshold) {
    Call& c = Begin("MorphSaveGIFSetTrans");
    c.ints = {on, threshold};
}

int32_t MorphSaveGIFStart(const char* url, int32_t imageCount, int32_t looping, int32_t framesPerSecond) {
    Call& c = Begin("MorphSaveGIFStart");
    c.ints = {imageCount, looping, framesPerSecond};
    c.texts = {Text(url)};
    return 1;
}

int32_t MorphSaveGIFFrame(int32_t repeat) {
    Call& c = Begin("MorphSaveGIFFrame");
    c.ints = {repeat};
    return 1;
}

int32_t ImagePackGIFStart(const char* url, int32_t width, int32_t height, int32_t imageCount, int32_t looping,
                          int32_t framesPerSecond) {
    Call& c = Begin("ImagePackGIFStart");
    // The width and height come first here, while MorphSaveGIFStart has no size, so the image
    // count is at index 2 in this call and at index 0 in that one.
    c.ints = {width, height, imageCount, looping, framesPerSecond};
    c.texts = {Text(url)};
    return 1;
}

int32_t ImagePackGIFFrame(const char* url, int32_t hold) {
    Call& c = Begin("ImagePackGIFFrame");
    c.ints = {hold};
    c.texts = {Text(url)};
    return 1;
}

int32_t ImagePackGIFEnd(void) {
    Begin("ImagePackGIFEnd");
    return endAnswer;
}

// The stand-in's writers never fail for a reason of their own: no reason to hand out. Not recorded:
// every export message asks for it, whatever the writer did.
int32_t ExportLastError(char* text, int32_t capacity, int32_t* systemError, int32_t) {
    // Empties the caller's text so that nothing left over in the buffer is shown as a reason; a
    // capacity of 0 leaves it untouched. As Begin is not called, the writer's own call is still
    // the last one when the test reads it.
    if (text && capacity > 0) text[0] = 0;
    if (systemError) *systemError = 0;
    return 0;
}

int32_t ImagePackSWFStart(int32_t frameCount, int32_t width, int32_t height, int32_t loop, int32_t link,
                          const char* linkAddress) {
    Call& c = Begin("ImagePackSWFStart");
    c.ints = {frameCount, width, height, loop, link};
    c.texts = {Text(linkAddress)};
    return 1;
}

int32_t MorphSaveSWFStart(int32_t frameCount, int32_t loop, int32_t link, const char* linkAddress) {
    Call& c = Begin("MorphSaveSWFStart");
    c.ints = {frameCount, loop, link};
    c.texts = {Text(linkAddress)};
    return 1;
}

int32_t SWFLinkAddress(const char* typed, char* address, int32_t capacity) {
    Call& c = Begin("SWFLinkAddress");
    c.texts = {Text(typed)};
    // Taken as typed.
    const std::string link = typed ? typed : "";
    // Copies the closing zero too, so the text must be shorter than the capacity: "abc" needs 4.
    // With less room, or a null address, nothing is written, yet the length is still answered and
    // the caller can tell how much space to provide. A null typed text is recorded as "<null>" but
    // handled as empty.
    if (address && capacity > int32_t(link.size())) std::copy(link.c_str(), link.c_str() + link.size() + 1, address);
    return int32_t(link.size());
}

int32_t ImagePackSWFFrame(int32_t index, const char* url, float quality) {
    Call& c = Begin("ImagePackSWFFrame");
    c.ints = {index};
    // The quality is a float here, while MorphSaveSetQuality takes and records a whole number.
    c.floats = {quality};
    c.texts = {Text(url)};
    return 1;
}

int32_t MorphSaveSWFFrame(int32_t index) {
    Call& c = Begin("MorphSaveSWFFrame");
    c.ints = {index};
    return 1;
}

// Keeps the samples' bytes as the call's bytes.
int32_t MorphSaveSWFAddSound(const int16_t* samples, int32_t byteCount, int32_t rate, int32_t channels, int32_t fades,
                             int32_t flags, float movieLength) {
    Call& c = Begin("MorphSaveSWFAddSound");
    c.ints = {byteCount, rate, channels, fades, flags};
    c.floats = {movieLength};
    // The size is in bytes, not samples: four 16-bit samples are 8. A null pointer or a count of
    // zero or less skips the copy, but the count is recorded all the same.
    if (samples && byteCount > 0) Keep(c, samples, size_t(byteCount));
    return 1;
}

int32_t ImagePackSWFEnd(int32_t frameCount, const char* outputPath, int32_t framesPerSecond, int32_t cancel) {
    Call& c = Begin("ImagePackSWFEnd");
    c.ints = {frameCount, framesPerSecond, cancel};
    c.texts = {Text(outputPath)};
    // The cancel flag is only recorded and does not change the answer, which is whatever
    // RecMorphSetEndAnswer set last, or 1.
    return endAnswer;
}

}  // extern "C"
