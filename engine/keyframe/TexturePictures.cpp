// The key frames that hold texture pictures, in the order of their last use.
#include "engine/keyframe/TexturePictures.h"

#include "engine/keyframe/KeyFrame.h"

#include <algorithm>
#include <unordered_map>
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
    // How many holders share each picture, and the bytes of the distinct pictures held: a picture
    // key frames share counts once. Kept as the holders change, as every new texture checks it.
    std::unordered_map<const void*, int32_t> shares;
    int64_t bytes = 0;
    uint64_t clock = 0;
    ShownTest shown = nullptr;
};

void Take(Register& r, const void* picture, int64_t bytes) {
    if (r.shares[picture]++ == 0) r.bytes += bytes;
}

void Release(Register& r, const void* picture, int64_t bytes) {
    const auto at = r.shares.find(picture);
    if (at == r.shares.end() || --at->second > 0) return;
    r.shares.erase(at);
    r.bytes -= bytes;
}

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
    Take(r, picture, bytes);
    if (at != r.holders.end()) {
        Release(r, at->picture, at->bytes);
        *at = {k, picture, bytes, ++r.clock};
    } else {
        r.holders.push_back({k, picture, bytes, ++r.clock});
    }
}

void Used(const KeyFrame* k) {
    Register& r = Pictures();
    const auto at = Find(r, k);
    if (at != r.holders.end()) at->lastUse = ++r.clock;
}

void Dropped(const KeyFrame* k) {
    Register& r = Pictures();
    const auto at = Find(r, k);
    if (at == r.holders.end()) return;
    Release(r, at->picture, at->bytes);
    r.holders.erase(at);
}

int64_t HeldBytes() { return Pictures().bytes; }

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
