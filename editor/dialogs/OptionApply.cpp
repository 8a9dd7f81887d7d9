// The options window's settings read and written back in ApplyChange's order.
#include "editor/dialogs/OptionApply.h"

#include "editor/foundation/CommonInput.h"
#include "editor/foundation/settings/clsProfile.h"

namespace EditOptions {
namespace {

bool Differs(const Local::POINTAPI& a, const Local::POINTAPI& b) { return a.x != b.x || a.y != b.y; }

}  // namespace

OptionValues ReadOptions(const clsProfile& p) {
    OptionValues v;
    for (int32_t kind = 0; kind < 3; ++kind) {
        v.dotStyle[size_t(kind)] = p.DotStyle(kind);
        v.dotColor[size_t(kind)] = p.DotColor(kind);
    }
    for (int32_t i = 0; i < 7; ++i) v.dotColor[size_t(i + 3)] = p.TrackColor(i);
    v.multiColor = p.MultiColor();
    v.gridEvery = p.GridEvery();
    v.gridSubdivisions = p.GridSubdivisions();
    v.imageSizeLimit = p.WarningSize();
    v.frameShowSize = p.FrameShowSize();
    v.customSize = p.CustomSize();
    v.previewRate = p.PreviewRate();
    v.defaultFrames = p.DefaultFrames();
    v.defaultSize = p.DefaultSize();
    v.autoLoop = p.AutoLoopAndReverse();
    v.hardware = !p.ForceSoftware();
    v.previewFilter = !p.DontPreviewFilter();
    v.memoryProtect = p.MemoryProtect();
    v.memoryReserve = p.MemoryReserve();
    v.autoRecover = p.AutoRecover();
    v.autoSaveEvery = p.AutoSaveEvery();
    return v;
}

void ApplyOptions(const OptionValues& v, int32_t gridSpace, int32_t subGrid, clsProfile& p, OptionEffects& effects) {
    Common::MouseWait();
    struct Normal {
        ~Normal() { Common::MouseNormal(); }
    } normal;

    // 1. The three dot kinds, all together, only when one of them or the multicolour flag changed.
    bool dotsChanged = p.MultiColor() != v.multiColor;
    for (int32_t kind = 0; kind < 3; ++kind)
        dotsChanged |= v.dotStyle[size_t(kind)] != p.DotStyle(kind) || v.dotColor[size_t(kind)] != p.DotColor(kind);
    if (dotsChanged) {
        for (int32_t kind = 0; kind < 3; ++kind) {
            p.DotStyle(kind, v.dotStyle[size_t(kind)]);
            p.DotColor(kind, v.dotColor[size_t(kind)]);
        }
        p.MultiColor(v.multiColor);
        effects.ChangeDotStyle();
    }
    // 2. Each line colour on its own.
    for (int32_t i = 0; i < 7; ++i)
        if (v.dotColor[size_t(i + 3)] != p.TrackColor(i)) {
            p.TrackColor(i, v.dotColor[size_t(i + 3)]);
            effects.ChangeTriangleStyle(i);
        }
    // 3. The grid: written always, redrawn when it differs from the opening's.
    p.GridEvery(v.gridEvery);
    p.GridSubdivisions(v.gridSubdivisions);
    if (v.gridEvery != gridSpace || v.gridSubdivisions != subGrid) effects.ChangeGridStyle();
    // 4. The source image size limit.
    p.WarningSize(v.imageSizeLimit);
    // 5. The frame thumbnail size.
    if (Differs(v.frameShowSize, p.FrameShowSize())) {
        p.FrameShowSize(v.frameShowSize);
        effects.FrameShowSizeChanged();
    }
    // 6. The preview rate and the play timer's period.
    p.PreviewRate(v.previewRate);
    if (p.PreviewRate() != 0) effects.PlayPeriod(int32_t(1000 / p.PreviewRate()));
    // 7. and 8. A new sequence's frames and the default movie size; an empty movie takes the size.
    p.DefaultFrames(v.defaultFrames);
    p.DefaultSize(v.defaultSize);
    if (effects.MovieWidth() == 0) effects.MovieSizeMode(p.DefaultSize());
    // 9. The check boxes.
    p.AutoLoopAndReverse(v.autoLoop);
    p.ForceSoftware(!v.hardware);
    p.DontPreviewFilter(!v.previewFilter);
    // 10. The custom movie size; the preview is rebuilt when the movie uses it.
    if (Differs(v.customSize, p.CustomSize())) {
        p.CustomSize(v.customSize);
        if (effects.MovieSizeMode() == 3) effects.ReinitCreatePreview();
    }
    // 11. and 12. Memory and autosave.
    p.MemoryProtect(v.memoryProtect);
    p.MemoryReserve(v.memoryReserve);
    p.AutoRecover(v.autoRecover);
    p.AutoSaveEvery(v.autoSaveEvery);
}

}  // namespace EditOptions
