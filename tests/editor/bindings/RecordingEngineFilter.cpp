// The recording stand-in's filter previews: the key frame's start and end, and drawings that show the
// chain last set on the key frame, the sequence or the movie, so that pictures of the filter dialog tell chains apart: the rectangle
// filled with a colour made from the switched-on entries' kinds and parameters, one stripe an entry.
#include "tests/editor/bindings/RecordingEngine.h"

#include <algorithm>
#include <map>

using recording::Begin;

namespace {

std::map<int32_t, FILTER> gChains;
std::map<int32_t, FILTER> gMorphChains;  // 0 the sequence's, 1 the movie's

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

void Draw(BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t ground,
          const std::map<int32_t, FILTER>& chains, int32_t key) {
    if (!context || !context->pixels) return;
    Fill(context, x, y, w, h, ground);
    const auto found = chains.find(key);
    if (found == chains.end()) return;
    const FILTER& chain = found->second;
    const int32_t n = std::clamp(chain.count, 0, 10);
    for (int32_t i = 0; i < n; ++i) Fill(context, x + 4, y + 4 + i * 12, std::max(0, w - 8), 8, EntryColour(chain.block[i]));
}

}  // namespace

void MorphSetFilterChainForDrawing(int32_t which, const FILTER* chain) {
    if (chain) gMorphChains[which] = *chain;
}

// The sequence's frame on a teal ground, the movie's on a brown one.
void DrawMorphFilter(int32_t which, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    Draw(context, x, y, w, h, which == 0 ? 0xFF206060u : 0xFF604020u, gMorphChains, which);
}

extern "C" {

int32_t KeyFrameStartFilter(int32_t index) {
    recording::Call& c = Begin("KeyFrameStartFilter");
    c.ints = {index};
    return 1;
}

void KeyFrameShowFilter(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    recording::Call& c = Begin("KeyFrameShowFilter");
    c.ints = {index, x, y, w, h};
    Draw(context, x, y, w, h, 0xFF505050u, gChains, index);
}

void KeyFrameEndFilter(int32_t index) {
    recording::Call& c = Begin("KeyFrameEndFilter");
    c.ints = {index};
}

}  // extern "C"

void KeyFrameSetFilterChainForDrawing(int32_t index, const FILTER* chain) {
    if (chain) gChains[index] = *chain;
}
