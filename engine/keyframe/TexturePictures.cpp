// The key frames that hold texture pictures, in the order of their last use.
#include "engine/keyframe/TexturePictures.h"

#include "engine/keyframe/KeyFrame.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace texturepictures {

namespace {

struct Holder {
    KeyFrame* frame;
    const void* picture;
    int64_t bytes;
    uint64_t lastUse;
};

struct Register {
    std::vector<Holder> holders;
    uint64_t clock = 0;
    ShownTest shown = nullptr;
};

Register& Pictures() {
    static Register r;
    return r;
}

std::vector<Holder>::iterator Find(Register& r, const KeyFrame* k) {
    return std::find_if(r.holders.begin(), r.holders.end(), [k](const Holder& h) { return h.frame == k; });
}

}  // namespace

void SetShownTest(ShownTest test) { Pictures().shown = test; }

void Held(KeyFrame* k, const void* picture, int64_t bytes) {
    if (!k) return;
    Register& r = Pictures();
    const auto at = Find(r, k);
    if (at != r.holders.end())
        *at = {k, picture, bytes, ++r.clock};
    else
        r.holders.push_back({k, picture, bytes, ++r.clock});
}

void Used(const KeyFrame* k) {
    Register& r = Pictures();
    const auto at = Find(r, k);
    if (at != r.holders.end()) at->lastUse = ++r.clock;
}

void Dropped(const KeyFrame* k) {
    Register& r = Pictures();
    const auto at = Find(r, k);
    if (at != r.holders.end()) r.holders.erase(at);
}

int64_t HeldBytes() {
    int64_t sum = 0;
    std::unordered_set<const void*> counted;
    for (const Holder& h : Pictures().holders)
        if (counted.insert(h.picture).second) sum += h.bytes;
    return sum;
}

void KeepWithin(int64_t budget, const KeyFrame* keep) {
    Register& r = Pictures();
    while (HeldBytes() > budget) {
        const Holder* oldest = nullptr;
        for (const Holder& h : r.holders) {
            if (h.frame == keep || (r.shown && r.shown(h.frame))) continue;
            if (!oldest || h.lastUse < oldest->lastUse) oldest = &h;
        }
        if (!oldest) return;
        // Deleting the picture takes the key frame off the register.
        oldest->frame->DeleteTexture();
    }
}

}  // namespace texturepictures
