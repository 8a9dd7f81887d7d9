// A stand-in for the engine library in the binding tests: a few exports that keep what they were
// handed (name, block bytes, numbers, texts) for the test to read back through the Rec* exports.
#include "tests/editor/bindings/RecordingEngine.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace recording {

Call last;
int32_t calls = 0;
// The names of the calls since the journal was last cleared, for tests of call sequences; the
// calls before the last one themselves in `history`.
std::string journal;
std::vector<Call> history;
bool lastInJournal = false;

Call& Begin(const char* name) {
    if (lastInJournal) history.push_back(last);
    lastInJournal = true;
    last = Call{};
    last.name = name;
    ++calls;
    journal += (journal.empty() ? "" : ",") + std::string(name);
    return last;
}

void Keep(Call& call, const void* block, size_t bytes) {
    call.bytes.clear();
    AddBytes(call, block, bytes);
}

void AddBytes(Call& call, const void* block, size_t bytes) {
    if (block == nullptr || bytes == 0) return;
    const auto* p = static_cast<const uint8_t*>(block);
    call.bytes.insert(call.bytes.end(), p, p + bytes);
}

std::string Text(const char* text) { return text ? std::string(text) : std::string("<null>"); }

}  // namespace recording

namespace {

using recording::Begin;
using recording::Call;
using recording::Keep;
using recording::Text;
using recording::calls;
using recording::last;

int32_t ownDots = 0;
int32_t graphInitAnswer = 1;
int64_t nextKeyFrame = 77;
int32_t pictureWidth = 64, pictureHeight = 48;  // 0 x 0: no picture can be read

}  // namespace

// The chain the key frame's filter preview draws (RecordingEngineFilter.cpp).
void KeyFrameSetFilterChainForDrawing(int32_t index, const FILTER* chain);

extern "C" {

BV_EXPORT const char* RecLastName() { return last.name.c_str(); }
BV_EXPORT int32_t RecCalls() { return calls; }
BV_EXPORT int32_t RecLastBytes(uint8_t* out, int32_t capacity) {
    const auto n = static_cast<int32_t>(last.bytes.size());
    if (out) std::memcpy(out, last.bytes.data(), static_cast<size_t>(n < capacity ? n : capacity));
    return n;
}
BV_EXPORT int64_t RecLastInt(int32_t i) { return last.ints.at(static_cast<size_t>(i)); }
BV_EXPORT float RecLastFloat(int32_t i) { return last.floats.at(static_cast<size_t>(i)); }
BV_EXPORT const char* RecLastText(int32_t i) { return last.texts.at(static_cast<size_t>(i)).c_str(); }
// How many dots the stand-in's key frame holds for KeyFrameCalcCropNewDots.
BV_EXPORT void RecSetOwnDots(int32_t n) { ownDots = n; }
BV_EXPORT void RecSetGraphInitAnswer(int32_t answer) { graphInitAnswer = answer; }
BV_EXPORT const char* RecJournal() { return recording::journal.c_str(); }
BV_EXPORT void RecJournalClear() {
    recording::journal.clear();
    recording::history.clear();
    recording::lastInJournal = false;
}
// Number i of call k of the journal (0 the first since it was cleared).
BV_EXPORT int64_t RecJournalInt(int32_t k, int32_t i) {
    const size_t n = static_cast<size_t>(k);
    const Call& c = n < recording::history.size() ? recording::history[n] : last;
    return c.ints.at(static_cast<size_t>(i));
}
BV_EXPORT float RecJournalFloat(int32_t k, int32_t i) {
    const size_t n = static_cast<size_t>(k);
    const Call& c = n < recording::history.size() ? recording::history[n] : last;
    return c.floats.at(static_cast<size_t>(i));
}
// The size every picture reads as; 0 x 0 makes every picture unreadable.
BV_EXPORT void RecSetPictureSize(int32_t width, int32_t height) {
    pictureWidth = width;
    pictureHeight = height;
}
// Key-frame handles count up from 77 after every reset.
BV_EXPORT void RecResetKeyFrames() { nextKeyFrame = 77; }

int32_t GraphInit(void) {
    Begin("GraphInit");
    return graphInitAnswer;
}

void GraphQuit(void) { Begin("GraphQuit"); }

// Keeps styles, colours and the sheet's bytes one after another.
int32_t DotStyleMake(const int32_t* styles, const uint32_t* colours, int32_t multiColor, const uint8_t* sheet,
                     int32_t byteCount) {
    Call& c = Begin("DotStyleMake");
    c.ints = {multiColor, byteCount};
    const auto* s = reinterpret_cast<const uint8_t*>(styles);
    const auto* k = reinterpret_cast<const uint8_t*>(colours);
    c.bytes.assign(s, s + 20);
    c.bytes.insert(c.bytes.end(), k, k + 20);
    c.bytes.insert(c.bytes.end(), sheet, sheet + byteCount);
    return 1;
}

BVCaptionCalcKernel measureKernel = nullptr;
BVCaptionDrawKernel drawKernel = nullptr;

void SetCaptionDrawKernel(BVCaptionCalcKernel measure, BVCaptionDrawKernel draw) {
    Begin("SetCaptionDrawKernel");
    measureKernel = measure;
    drawKernel = draw;
}

// Measures and draws through the callbacks, then notes that it ran to its end (ints: buffer
// width, height, finished). It has no CaptionDrawSetShadow, so the draw callback fails inside.
void CaptionDraw(BVDrawTarget*, float, const char* text, float* x, float* y, float* w, float* h, const char* fontName,
                 int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor, int32_t Style, int32_t Alignment,
                 int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize) {
    Call& c = Begin("CaptionDraw");
    if (!measureKernel || !drawKernel) return;
    float mx = *x, my = *y, mw = *w, mh = *h;
    measureKernel(text, &mx, &my, &mw, &mh, fontName, TSize, BSize, Style, Alignment, SDAngle, SDDistance, SDSize);
    const int32_t bw = int32_t(mw) + 2, bh = int32_t(mh) + 2;
    std::vector<uint32_t> buffer(size_t(bw) * size_t(bh), 0);
    drawKernel(buffer.data(), int32_t(mx - *x), int32_t(my - *y), bw, bh, *w, text, fontName, TSize, TColor, BSize,
               BColor, Style, SDAngle, SDColor, SDDistance, SDSize);
    c.ints = {bw, bh, 1};
}

void SetTrColor(int32_t index, uint32_t colour) {
    Call& c = Begin("SetTrColor");
    c.ints = {index, colour};
}

void SetGridStyle(int32_t every, int32_t subdivisions) {
    Call& c = Begin("SetGridStyle");
    c.ints = {every, subdivisions};
}

void DrawTargetRelease(BVDrawTarget* target) {
    Begin("DrawTargetRelease");
    target->engineState = nullptr;
}

int64_t KeyFrameSetSource(int32_t index, const char* url) {
    Call& c = Begin("KeyFrameSetSource");
    c.ints = {index};
    c.texts = {url};
    return pictureWidth > 0 ? nextKeyFrame++ : 0;
}

int32_t KeyFrameReplaceSource(int32_t index, const char* url) {
    Call& c = Begin("KeyFrameReplaceSource");
    c.ints = {index};
    c.texts = {url};
    return pictureWidth > 0;
}

int32_t KeyFrameSaveFrame(int32_t index, const char* url) {
    Call& c = Begin("KeyFrameSaveFrame");
    c.ints = {index};
    c.texts = {url};
    return pictureWidth > 0;
}

int32_t KeyFrameCreateFrame(int32_t index) {
    Begin("KeyFrameCreateFrame").ints = {index};
    return 1;
}

void KeyFrameClear(int64_t keyFrame) { Begin("KeyFrameClear").ints = {keyFrame}; }
void KeyFrameReleaseMemory(int64_t keyFrame) { Begin("KeyFrameReleaseMemory").ints = {keyFrame}; }

void KeyFrameUploadWhileLoading(int64_t keyFrame, int32_t which) {
    Begin("KeyFrameUploadWhileLoading").ints = {keyFrame, which};
}

void KeyFrameHalveAhead(int32_t index, float scale) {
    Call& c = Begin("KeyFrameHalveAhead");
    c.ints = {index};
    c.floats = {scale};
}

int32_t KeyFrameSetPointsDirect(int64_t keyFrame, int32_t count, const KEYPOINT* points) {
    Call& c = Begin("KeyFrameSetPointsDirect");
    c.ints = {keyFrame, count};
    Keep(c, points, sizeof(KEYPOINT) * size_t(count > 0 ? count : 0));
    return 1;
}

int32_t ImageFileFullInfo(const char* url, int32_t* width, int32_t* height, uint8_t* hasAlpha, int32_t* frames) {
    Begin("ImageFileFullInfo").texts = {url};
    if (pictureWidth <= 0) return 0;
    *width = pictureWidth;
    *height = pictureHeight;
    *hasAlpha = 0;
    *frames = 0;
    return 1;
}

void ImageFileComing(const char* url) { Begin("ImageFileComing").texts = {url}; }
void ImageFilesComingDone() { Begin("ImageFilesComingDone"); }
void ImageReleaseIdleMemory() { Begin("ImageReleaseIdleMemory"); }
int32_t ImageFileFailure(char* text, int32_t size) {
    Begin("ImageFileFailure");
    static const std::string failure = "the recording engine reads no pictures";
    const std::string& said = pictureWidth > 0 ? std::string() : failure;
    if (text && size > 0) std::snprintf(text, size_t(size), "%s", said.c_str());
    return int32_t(said.size());
}

int32_t KeyFrameSetCrop(int32_t index, int32_t rotation, int32_t mirror, const FRECT* crop) {
    Call& c = Begin("KeyFrameSetCrop");
    c.ints = {index, rotation, mirror};
    Keep(c, crop, sizeof(FRECT));
    return 1;
}

void KeyFrameSetFilter(int32_t index, const FILTER* filter) {
    Call& c = Begin("KeyFrameSetFilter");
    c.ints = {index};
    Keep(c, filter, sizeof(FILTER));
    KeyFrameSetFilterChainForDrawing(index, filter);
}

int32_t KeyFrameSetPoints(int32_t index, int32_t count, const KEYPOINT* points) {
    Call& c = Begin("KeyFrameSetPoints");
    c.ints = {index, count};
    Keep(c, points, static_cast<size_t>(count) * sizeof(KEYPOINT));
    return 1;
}

int32_t KeyFrameSetLines(int32_t index, int32_t count, const CONNECTLINE* lines) {
    Call& c = Begin("KeyFrameSetLines");
    c.ints = {index, count};
    Keep(c, lines, static_cast<size_t>(count) * sizeof(CONNECTLINE));
    return 0x100;  // low byte 0: false
}

void KeyFrameSetCaption(int32_t index, const char* text, const char* fontName, int32_t TSize, uint32_t TColor,
                        int32_t BSize, uint32_t BColor, int32_t Style, int32_t Alignment, int32_t SDAngle,
                        uint32_t SDColor, int32_t SDDistance, int32_t SDSize, float x, float y) {
    Call& c = Begin("KeyFrameSetCaption");
    c.ints = {index, TSize, TColor, BSize, BColor, Style, Alignment, SDAngle, SDColor, SDDistance, SDSize};
    c.floats = {x, y};
    c.texts = {Text(text), Text(fontName)};
}

void KeyFrameStartCrop(int32_t index, int32_t width, int32_t height, uint32_t background, float scale, float x0,
                       float y0, float w0, float h0) {
    Call& c = Begin("KeyFrameStartCrop");
    c.ints = {index, width, height, background};
    c.floats = {scale, x0, y0, w0, h0};
}

void KeyFrameShowCrop(int32_t index, BVDrawTarget* context, int32_t width, int32_t height, int32_t ghost, float scale,
                      float x0, float y0) {
    Call& c = Begin("KeyFrameShowCrop");
    c.ints = {index, context->width, context->height, width, height, ghost};
    c.floats = {scale, x0, y0};
    context->engineState = &last;  // so the picture must release it
}

int32_t KeyFrameShowFrame(int32_t index, BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipW,
                          int32_t clipH, int32_t x, int32_t y, int32_t w, int32_t h, float sourceX, float sourceY,
                          float sourceW, float sourceH, int32_t grid, int32_t dots, int32_t lines, int32_t triangles) {
    Call& c = Begin("KeyFrameShowFrame");
    c.ints = {index, clipX, clipY, clipW, clipH, x, y, w, h, grid, dots, lines, triangles, context->bytesPerRow};
    c.floats = {sourceX, sourceY, sourceW, sourceH};
    return 1;
}

int32_t KeyFrameStartCaption(int32_t index) {
    Call& c = Begin("KeyFrameStartCaption");
    c.ints = {index};
    return 1;
}

void KeyFrameShowCaption(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    Call& c = Begin("KeyFrameShowCaption");
    c.ints = {index, x, y, w, h, context ? context->width : -1, context ? context->height : -1};
}

void KeyFrameEndCaption(int32_t index, int32_t apply) {
    Call& c = Begin("KeyFrameEndCaption");
    c.ints = {index, apply};
}

void KeyFrameShowFrameThumb(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    Call& c = Begin("KeyFrameShowFrameThumb");
    c.ints = {int32_t(keyFrame), x, y, w, h, context ? context->width : -1, context ? context->height : -1};
}

void ImageSetViewHeight(int32_t height) {
    Call& c = Begin("ImageSetViewHeight");
    c.ints = {height};
}

int32_t KeyFrameResetTextureParam(int32_t index) {
    Call& c = Begin("KeyFrameResetTextureParam");
    c.ints = {index};
    return 1;
}

void KeyFrameCalcCropNewDots(int32_t index, KEYPOINT* points, int32_t capacity) {
    Call& c = Begin("KeyFrameCalcCropNewDots");
    c.ints = {index, capacity};
    for (int32_t i = 0; i < ownDots && i < capacity; ++i) {
        points[i].x = 10.0f * static_cast<float>(i) + 0.5f;
        points[i].y = -static_cast<float>(i);
        points[i].status = 0xEE;  // the wrapper must not copy this back
    }
}

}  // extern "C"
