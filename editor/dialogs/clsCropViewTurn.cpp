// The crop dialog's turns and flips: the turned picture's size, a stored crop brought into range, and
// the zone carried along when the picture is mirrored or turned.
#include "editor/dialogs/clsCropView.h"

#include "editor/bindings/DeclaresCurve.h"

#include <cmath>
#include <cstring>

// Upright and half turns keep the source size exactly, without a call. Other angles, 90 included,
// get their size from the library.
Local::FLOATPOINT clsCropView::ShownSizeOf(Local::POINTAPI source, int32_t rotate) {
    if (rotate == 0 || rotate == 180 || rotate == -180) return {float(source.x), float(source.y)};
    Local::FLOATPOINT size;
    Declares::libCalcRotateSize(float(source.x), float(source.y), rotate, size.x, size.y);
    return size;
}

// Returns whether anything had to be altered, by comparing the whole structure with a copy taken
// first.
bool clsCropView::Normalise(bool movieHasWidth) {
    const Local::CROP_PARAM before = Crop;
    if (Crop.Rotate < -180 || Crop.Rotate > 180) {
        // The remainder keeps its sign, so a second step folds it into -180 to 180: 270 becomes
        // -90, -270 becomes 90 and 540 becomes 180.
        int32_t a = Crop.Rotate % 360;
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        Crop.Rotate = int16_t(a);
    }
    Crop.Flip = int16_t(Crop.Flip & 3);
    if (Crop.Aspect < 0 || Crop.Aspect > 7 || (Crop.Aspect == 7 && !movieHasWidth)) Crop.Aspect = 0;
    const Local::EDITRECT& z = Crop.Zone;
    if (!std::isfinite(z.x1) || !std::isfinite(z.y1) || !std::isfinite(z.x2) || !std::isfinite(z.y2)) {
        // Uses the angle already folded above, so the full-picture zone fits the picture as it
        // will be shown.
        const Local::FLOATPOINT shown = ShownSizeOf(SourceSize, Crop.Rotate);
        Crop.Zone = {0, 0, shown.x, shown.y};
    }
    return std::memcmp(&before, &Crop, sizeof Crop) != 0;
}

// `horizontal` and `vertical` are the complete new state, stored as bits 1 and 2, while `which`
// names the axis to mirror the zone on. Another value of `which` changes the flags alone.
void clsCropView::Flip(int32_t which, bool horizontal, bool vertical) {
    const float centreX = (ViewPos.x1 + ViewPos.x2) / 2, centreY = (ViewPos.y1 + ViewPos.y2) / 2;
    Local::EDITRECT& z = Crop.Zone;
    const float w = z.x2 - z.x1, h = z.y2 - z.y1;
    Crop.Flip = int16_t(2 * (vertical ? 1 : 0) + (horizontal ? 1 : 0));
    // The old right edge's distance from the picture's right becomes the new left: in a picture
    // 100 wide, 10 to 30 turns into 70 to 90.
    if (which == 0) z.x1 = ShowSize.x - z.x2;
    if (which == 1) z.y1 = ShowSize.y - z.y2;
    z.x2 = z.x1 + w;
    z.y2 = z.y1 + h;
    KeepViewCentre(centreX, centreY);
}

// Only the zone's centre is turned; its width and height stay, and nothing here holds the result
// inside the new picture.
void clsCropView::Turn(int32_t rotate) {
    const float centreX = (ViewPos.x1 + ViewPos.x2) / 2, centreY = (ViewPos.y1 + ViewPos.y2) / 2;
    Local::EDITRECT& z = Crop.Zone;
    const float w = z.x2 - z.x1, h = z.y2 - z.y1;
    // The zone's centre, measured from the picture's centre on the unturned source.
    float cx = (z.x1 + z.x2) / 2, cy = (z.y1 + z.y2) / 2;
    // Undoes the old angle, so it has to run while Crop.Rotate and ShowSize still describe the old
    // picture. The next lines overwrite both.
    Declares::libCalcRotatePoint(ShowSize.x / 2, ShowSize.y / 2, cx, cy, -Crop.Rotate);
    Crop.Rotate = int16_t(rotate);
    ShowSize = ShownSizeOf(SourceSize, rotate);
    Declares::libCalcRotatePoint(0, 0, cx, cy, rotate);
    z.x1 = float(ShowSize.x / 2.0 + cx - w / 2.0);
    z.y1 = float(ShowSize.y / 2.0 + cy - h / 2.0);
    z.x2 = z.x1 + w;
    z.y2 = z.y1 + h;
    KeepViewCentre(centreX, centreY);
}
