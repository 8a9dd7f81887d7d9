// The crops of records made on pictures as their files store them, carried over to the upright
// pictures.
#include "editor/model/StoredSideways.h"

#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PictureOrientation.h"

#include <cstdint>
#include <vector>

namespace Model {

int SidewaysOrientation(const core::FolderItem& file) {
    std::vector<uint8_t> bytes;
    if (file.IsNull() || !imageio::ReadFileBytes(file.EncodedPath().toStdString(), bytes)) return 0;
    const int orientation = imageio::PictureOrientation(bytes);
    return imageio::OrientationSwapsSides(orientation) ? orientation : 0;
}

Local::CROP_PARAM CropOnUpright(const Local::CROP_PARAM& crop, int orientation) {
    // The stored picture is the upright one mirrored left to right first (`mirrored`) and then
    // turned clockwise by `turn` degrees. The crop turns the picture and then mirrors it, so
    //   crop's mirror . crop's turn . turn . mirror
    // = crop's mirror . mirror . (crop's turn + turn), reversed when mirrored,
    // since a mirror taken past a turn reverses it, and mirrors taken together add up bit by bit.
    struct Back {
        int turn;
        bool mirrored;
    };
    static constexpr Back kBack[9] = {
        {0, false},                                                // none given
        {0, false},   {0, true},    {180, false}, {180, true},     // 1 to 4: flips
        {270, true},  {270, false}, {90, true},   {90, false},     // 5 to 8: on the side
    };
    if (orientation < 1 || orientation > 8) return crop;
    const Back back = kBack[orientation];
    Local::CROP_PARAM upright = crop;
    int turn = int(crop.Rotate) + back.turn;
    if (back.mirrored) {
        turn = -turn;
        upright.Flip = int16_t(crop.Flip ^ 1);
    }
    // Within -180 to 180, as the crop window keeps it.
    turn %= 360;
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    upright.Rotate = int16_t(turn);
    return upright;
}

}  // namespace Model
