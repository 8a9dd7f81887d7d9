// Collecting the sources of the face windows.
#include "editor/face/FaceSources.h"

#include "editor/face/Face.h"

#include <cmath>

namespace Face {

namespace {

// The first cache entry of the placement: the same file, exact crop origin and size, flip, turn and
// filter chain.
int32_t FindEntry(const Placement& k) {
    // Entries count from 1; index 0 is never searched, which leaves 0 free to mean not found.
    for (int32_t n = 1; n <= FaceDataTotal && size_t(n) < FaceData.size(); ++n) {
        const FACEBASE& e = FaceData[size_t(n)];
        // The origin is compared by its exact FrameLeft and FrameTop, because FrameZone holds it
        // truncated: lefts of 10.2 and 10.7 both give 10 there but need separate entries.
        if (e.FileName == k.File && e.FrameLeft == k.Left && e.FrameTop == k.Top && e.FrameZone.w == k.Width &&
            e.FrameZone.h == k.Height && e.Flip == k.Flip && e.Rotate == k.Rotate && e.Filter == k.Filter)
            return n;
    }
    return 0;
}

int32_t AddEntry(const Placement& k) {
    FACEBASE e;
    e.FileName = k.File;
    // A quarter turn swaps the sides, so a 4000 x 3000 source is recorded as 3000 x 4000; 0 and
    // 180 keep them.
    const bool turned = k.Rotate == 90 || k.Rotate == -90;
    e.SourceSize.x = turned ? k.SourceHeight : k.SourceWidth;
    e.SourceSize.y = turned ? k.SourceWidth : k.SourceHeight;
    e.FrameZone.x = int32_t(std::trunc(k.Left));
    e.FrameZone.y = int32_t(std::trunc(k.Top));
    e.FrameZone.w = k.Width;
    e.FrameZone.h = k.Height;
    e.FrameLeft = k.Left;
    e.FrameTop = k.Top;
    e.Rotate = k.Rotate;
    e.Flip = k.Flip;
    e.Filter = k.Filter;
    ++FaceDataTotal;
    // One more than the total, for the unused entry 0.
    FaceData.resize(size_t(FaceDataTotal) + 1);
    FaceData[size_t(FaceDataTotal)] = e;
    return FaceDataTotal;
}

}  // namespace

int32_t EntryFor(const Placement& k) {
    const int32_t n = FindEntry(k);
    return n != 0 ? n : AddEntry(k);
}

// Placements A, A, B, A give three sources and EFIndex 1, 1, 2, 3, since only neighbours are
// merged. Sources 1 and 3 still share one cache entry through EntryFor.
void FaceSources::Collect(const std::vector<std::optional<Placement>>& keyFrames) {
    SourceTotal = 0;
    SourceData.assign(1, LOCATORSOURCE{});
    EFIndex.assign(keyFrames.size(), 0);
    const Placement* last = nullptr;
    for (size_t slot = 0; slot < keyFrames.size(); ++slot) {
        // An empty slot keeps EFIndex 0 and does not reset last, so equal placements on either
        // side of it still merge.
        if (!keyFrames[slot]) continue;
        const Placement& k = *keyFrames[slot];
        if (last && k.SamePlace(*last)) {
            EFIndex[slot] = SourceTotal;
            continue;
        }
        const int32_t n = EntryFor(k);
        ++SourceTotal;
        SourceData.push_back(LOCATORSOURCE{int32_t(slot / 2), int32_t(slot % 2), k.KFClass, n});
        EFIndex[slot] = SourceTotal;
        last = &k;
    }
}

}  // namespace Face
