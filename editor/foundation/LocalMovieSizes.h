// Local's movie-size list: the size popup of the new-project wizard and of the options dialog,
// and the translation between a row of that popup and the movie-size mode.
#pragma once

#include <QComboBox>
#include <QSize>

#include <cstdint>

namespace Local {

// How the movie's frame size is chosen. 4, 13 and 14 are not offered by the list.
enum MOVIESIZE_MODE : int32_t {
    SIZE_FRAME1 = 0,    // the first key frame's crop zone
    SIZE_FRAME2 = 1,    // the second key frame's crop zone
    SIZE_AVERAGE = 2,   // the mean of both
    SIZE_CUSTOM = 3,    // the movie's custom size
    SIZE_DVD_NTSC = 5,  // 720 x 480
    SIZE_DVD_PAL = 6,   // 720 x 576
    SIZE_VCD_NTSC = 7,  // 352 x 240
    SIZE_VCD_PAL = 8,   // 352 x 288
    SIZE_640 = 9,       // 640 x 480
    SIZE_320 = 10,      // 320 x 240
    SIZE_256 = 11,      // 256 x 256
    SIZE_160 = 12,      // 160 x 160
    SIZE_FULL_HD = 15,  // 1920 x 1080
    SIZE_HD = 16,       // 1280 x 720
    SIZE_128 = 17,      // 128 x 128
    SIZE_96 = 18,       // 96 x 96
};

// The sizes the first four rows show with withSizes.
struct MovieSizeRows {
    QSize frame1;  // clsFrame.FrameWidth x FrameHeight of Local.EF(0)
    QSize frame2;  // of Local.EF(1)
    QSize custom;  // clsMovie.CustomWidth x CustomHeight of Local.MORPH
};

// Fills the popup with its 18 rows: the four picture-based choices (plain common texts, or with
// withSizes their sizes from the key frames and the movie), a separator, six video sizes, a
// separator and six square and small sizes.
void AddcboSizeItem(QComboBox& popup, bool withSizes);
// The same with the sizes given.
void AddcboSizeItem(QComboBox& popup, const MovieSizeRows& sizes);
// The mode of a row; rows outside 0 to 17 give SIZE_FRAME1.
MOVIESIZE_MODE GetcboSizeItem(int32_t row);
// The first row of the mode (a separator stands for the mode above it, so 3 gives 3 and 8 gives
// 10); 0 for a mode the list does not offer.
int32_t GetcboSizeIndex(int32_t mode);

}  // namespace Local
