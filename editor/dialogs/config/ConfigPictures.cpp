// The set-up window's pictures by page and tile.
#include "editor/dialogs/config/ConfigPictures.h"

#include "editor/foundation/BundleItems.h"

namespace Config {

const QImage& PageIcon(int32_t page) {
    // Static, so the reference returned for a page without an icon stays valid after the call.
    static const QImage none;
    switch (page) {
        case 0: return ICON_C1();
        case 2:
        case 10: return ICON_C3();
        case 3: return ICON_D1();
        case 4:
        case 7: return ICON_D2();
        case 5: return ICON_D3();
        case 6: return ICON_D4();
        case 8: return ICON_D6();
        case 9: return ICON_D7();
        default: return none;
    }
}

// Tiles count from 0 and the caption pictures from 1: tile 27 takes picture 28.
const QImage& LanguageCaption(int32_t i) { return ICON_LAN(i + 1); }

// An index other than 0 or 1 gets the third preview, so there is no empty result for a number out
// of range.
const QImage& SkinPreview(int32_t i) {
    switch (i) {
        case 0: return ICON_SKIN1();
        case 1: return ICON_SKIN2();
        default: return ICON_SKIN3();
    }
}

// Falls back to the last sample in the same way as SkinPreview.
const QImage& SkinHueSample(int32_t i) {
    switch (i) {
        case 0: return ICON_SKINHUE0();
        case 1: return ICON_SKINHUE1();
        default: return ICON_SKINHUE2();
    }
}

const QImage& TestImage() { return ICON_TESTIMAGE(); }

}  // namespace Config
