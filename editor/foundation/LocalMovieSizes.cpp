// The movie-size popup's rows and modes.
#include "editor/foundation/LocalMovieSizes.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"

#include <array>
#include <optional>

namespace Local {

namespace {

// The mode of each row; rows 4 and 11 are separators.
constexpr std::array<MOVIESIZE_MODE, 18> kRowModes = {
    SIZE_FRAME1, SIZE_FRAME2,   SIZE_AVERAGE,  SIZE_CUSTOM,  SIZE_CUSTOM,  SIZE_FULL_HD,
    SIZE_HD,     SIZE_DVD_NTSC, SIZE_DVD_PAL,  SIZE_VCD_NTSC, SIZE_VCD_PAL, SIZE_VCD_PAL,
    SIZE_640,    SIZE_320,      SIZE_256,      SIZE_160,     SIZE_128,     SIZE_96,
};

// Rows 5 to 17 of the popup; the null is the separator at row 11. The order must match kRowModes,
// because rows and modes are tied by position alone: the first text here is row 5, SIZE_FULL_HD.
constexpr const char* kFixedRows[] = {
    "1920 x 1080 (FULL HD)", "1280 x 720 (HD)", "720 x 480 (DVD NTSC)", "720 x 576 (DVD PAL)",
    "352 x 240 (VCD NTSC)", "352 x 288 (VCD PAL)", nullptr,
    "640 x 480", "320 x 240", "256 x 256", "160 x 160", "128 x 128", "96 x 96",
};

// Without a language the text is empty, but Fill still adds the row, so the row numbers hold.
QString CommonText(int32_t index) { return LAN ? LAN->CommonStr(index) : QString(); }

void Fill(QComboBox& popup, const std::optional<MovieSizeRows>& sizes) {
    popup.clear();
    for (int32_t i = 0; i < 4; ++i) {
        const QString text = CommonText(Resource::LAN_SIZE0 + i);
        if (!sizes) {
            popup.addItem(text);
            continue;
        }
        QSize size;
        switch (i) {
            case 0: size = sizes->frame1; break;
            case 1: size = sizes->frame2; break;
            case 2:
                // Dividing by 2.0 hands CInt the 640.5 of widths 640 and 641; integer division
                // would cut it to 640 beforehand.
                size = QSize(Common::CInt((sizes->frame1.width() + sizes->frame2.width()) / 2.0),
                             Common::CInt((sizes->frame1.height() + sizes->frame2.height()) / 2.0));
                break;
            default: size = sizes->custom; break;
        }
        // The text goes in last, so a "%1" inside it is not taken for a place marker.
        popup.addItem(QStringLiteral("%1 x %2 (%3)").arg(size.width()).arg(size.height()).arg(text));
    }
    // A separator takes up a row of its own in a QComboBox, which is why kRowModes has an entry
    // for it.
    popup.insertSeparator(popup.count());
    for (const char* row : kFixedRows) {
        if (row)
            popup.addItem(QString::fromLatin1(row));
        else
            popup.insertSeparator(popup.count());
    }
}

}  // namespace

void AddcboSizeItem(QComboBox& popup, bool withSizes) {
    if (!withSizes) {
        Fill(popup, std::nullopt);
        return;
    }
    // The sizes are read once, at this call; the rows do not follow later changes until the popup
    // is filled again.
    MovieSizeRows sizes;
    if (Neighbours.FrameSize) {
        sizes.frame1 = Neighbours.FrameSize(0);
        sizes.frame2 = Neighbours.FrameSize(1);
    }
    if (Neighbours.MovieCustomSize) sizes.custom = Neighbours.MovieCustomSize();
    Fill(popup, sizes);
}

void AddcboSizeItem(QComboBox& popup, const MovieSizeRows& sizes) { Fill(popup, sizes); }

MOVIESIZE_MODE GetcboSizeItem(int32_t row) {
    // A QComboBox without a selection reports row -1, which ends here too.
    if (row < 0 || row >= int32_t(kRowModes.size())) return SIZE_FRAME1;
    return kRowModes[row];
}

int32_t GetcboSizeIndex(int32_t mode) {
    // The scan stops at the first match, so a separator's entry must stay below the row whose mode
    // it repeats.
    for (int32_t row = 0; row < int32_t(kRowModes.size()); ++row)
        if (kRowModes[row] == mode) return row;
    // An unlisted mode does not survive the round trip: 13 gives row 0, which GetcboSizeItem reads
    // back as SIZE_FRAME1.
    return 0;
}

}  // namespace Local
