// The recording stand-in's key-frame filter preview: start, end, and a drawing that shows the chain
// last set on the key frame, so that pictures of the filter dialog tell chains apart: the rectangle
// filled with a colour made from the switched-on entries' kinds and parameters, one stripe an entry.
#include "tests/editor/bindings/RecordingEngine.h"

#include <algorithm>
#include <map>

using recording::Begin;

namespace {

std::map<int32_t, FILTER> gChains;

uint32_t EntryColour(const FILTER_BLOCK& b) {
    const uint32_t r = uint32_t(40 + b.kind * 9) & 0xFF;
    const uint32_t g = uint32_t(60 + (b.param & 0x7F)) & 0xFF;
    const uint32_t bl = b.enabled ? 200u : 90u;
    return 0xFF000000u | (r << 16) | (g << 8) | bl;
}

void Fill(BVDrawTarget* t, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb) {
    for (int32_t yy = std::max(0, y); yy < std::min(t->height, y + h); ++yy) {
        auto* row = reinterpret_cast<uint32_t*>(t->pixels + size_t(yy) * size_t(t->bytesPerRow));
        for (int32_t xx = std::max(0, x); xx < std::min(t->width, x + w); ++xx) row[xx] = argb;
    }
}

}  // namespace

extern "C" {

int32_t KeyFrameStartFilter(int32_t index) {
    recording::Call& c = Begin("KeyFrameStartFilter");
    c.ints = {index};
    return 1;
}

void KeyFrameShowFilter(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    recording::Call& c = Begin("KeyFrameShowFilter");
    c.ints = {index, x, y, w, h};
    if (!context || !context->pixels) return;
    Fill(context, x, y, w, h, 0xFF505050u);
    const auto found = gChains.find(index);
    if (found == gChains.end()) return;
    const FILTER& chain = found->second;
    const int32_t n = std::clamp(chain.count, 0, 10);
    for (int32_t i = 0; i < n; ++i) Fill(context, x + 4, y + 4 + i * 12, std::max(0, w - 8), 8, EntryColour(chain.block[i]));
}

void KeyFrameEndFilter(int32_t index) {
    recording::Call& c = Begin("KeyFrameEndFilter");
    c.ints = {index};
}

}  // extern "C"

void KeyFrameSetFilterChainForDrawing(int32_t index, const FILTER* chain) {
    if (chain) gChains[index] = *chain;
}
