// The stay frames' one picture: a camera with two different keys, or any layer shown, moves it.
#include "editor/export/StillStays.h"

#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/MoviePack.h"
#include "editor/project/records/SequencePack.h"

namespace {

bool SamePlace(const Local::CAMERAPOINT& a, const Local::CAMERAPOINT& b) {
    return a.OffsetX == b.OffsetX && a.OffsetY == b.OffsetY && a.ScaleX == b.ScaleX && a.ScaleY == b.ScaleY &&
           a.Rotate == b.Rotate;
}

bool CameraMoves(const CameraPack* camera) {
    if (!camera) return false;
    for (const Local::CAMERAPOINT& key : camera->TSR)
        if (!SamePlace(key, camera->TSR.front())) return true;
    return false;
}

}  // namespace

bool StayFramesStandStill(const clsMovie& movie, const clsSequence& sequence) {
    if (CameraMoves(sequence.Camera(0).get())) return false;
    for (int32_t layer = 0; layer < SequencePack::kStuffSlots; ++layer) {
        const std::shared_ptr<StuffPack> stuff = sequence.SeqStuff(layer);
        if (stuff && stuff->On) return false;
    }
    // The last of the movie's slots is its sound.
    for (int32_t slot = 0; slot < MoviePack::kStuffSlots - 1; ++slot) {
        const std::shared_ptr<StuffPack> stuff = movie.Stuff(slot);
        if (stuff && stuff->On) return false;
    }
    return true;
}
