// The key-frame exports: key frames addressed by slot (kf) or by handle, made, configured, built,
// swapped and freed.
#include "engine/Blendivore.h"
#include "engine/keyframe/KeyFrame.h"

#include "engine/morph/MorphView.h"
#include "engine/output/KeyFrameSave.h"

#include <utility>

// Manages key frames through two shared slots, kf[0] and kf[1], and through handles that name a
// key frame whether or not it sits in a slot. Loading a source makes the object and fills a slot;
// the setters then configure it and the create call builds its frame. Swapping and choosing a
// segment keep the morph view's pair in step with the slots. A slot does not own its key frame:
// only KeyFrameClear deletes one.
extern "C" int64_t KeyFrameSetSource(int32_t index, const char* url) {
    if (index != 0 && index != 1) return 0;
    auto k = std::make_unique<KeyFrame>();
    if (!k->LoadSourceFile(url)) {
        // A failed load empties the slot instead of keeping the former key frame, and the
        // half-made one is destroyed with k.
        kf[index] = nullptr;
        return 0;
    }
    // From here the raw pointer is freed only through KeyFrameClear. A key frame that was in the
    // slot before is not deleted by this; it lives on under its handle.
    kf[index] = k.release();
    return KeyFrameHandle(kf[index]);
}

// Loads into the existing object, so its handle and the morph view's pointer to it stay valid,
// unlike KeyFrameSetSource, which makes a new one.
extern "C" int32_t KeyFrameReplaceSource(int32_t index, const char* url) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->LoadSourceFile(url) ? 1 : 0;
}

extern "C" int32_t KeyFrameSetCrop(int32_t index, int32_t rotation, int32_t mirror, const FRECT* crop) {
    KeyFrame* k = KeyFrameInSlot(index);
    if (!k) return 0;
    k->SetFramePos(rotation, mirror, crop);
    return 1;
}

extern "C" void KeyFrameSetFilter(int32_t index, const FILTER* filter) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->SetFilter(filter);
}

extern "C" void KeyFrameSetCaption(int32_t index, const char* text, const char* fontName, int32_t TSize,
                                   uint32_t TColor, int32_t BSize, uint32_t BColor, int32_t Style, int32_t Alignment,
                                   int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize, float x,
                                   float y) {
    // The ten style values fill the braces by position, so their order must match the fields of
    // the receiving type.
    if (KeyFrame* k = KeyFrameInSlot(index))
        k->SetCaption(text, x, y, fontName,
                      {TSize, TColor, BSize, BColor, Style, Alignment, SDAngle, SDColor, SDDistance, SDSize});
}

extern "C" int32_t KeyFrameCreateFrame(int32_t index) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->CreateFrameImage() ? 1 : 0;
}

extern "C" int32_t KeyFrameResetTextureParam(int32_t index) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->ResetTextureParam() ? 1 : 0;
}

extern "C" void KeyFrameHalveAhead(int32_t index, float scale) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->HalveAhead(double(scale));
}

extern "C" void KeyFrameUploadWhileLoading(int64_t keyFrame, int32_t which) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    // The range is checked before SegmentTextureName is asked for a name; any other number does
    // nothing.
    if (k && (which == 0 || which == 1)) k->UploadWhileWaiting(SegmentTextureName(which));
}

// Drops the texture only. The object and its handle remain usable, which is not so after
// KeyFrameClear.
extern "C" void KeyFrameReleaseMemory(int64_t keyFrame) {
    if (KeyFrame* k = KeyFrameFromHandle(keyFrame)) k->DeleteTexture();
}

extern "C" int32_t KeyFrameSetPoints(int32_t index, int32_t count, const KEYPOINT* points) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->SetPoints(count, points) ? 1 : 0;
}

extern "C" int32_t KeyFrameSetPointsDirect(int64_t keyFrame, int32_t count, const KEYPOINT* points) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    return k && k->SetPoints(count, points) ? 1 : 0;
}

extern "C" int32_t KeyFrameSetLines(int32_t index, int32_t count, const CONNECTLINE* lines) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->SetLines(count, lines) ? 1 : 0;
}

extern "C" int32_t KeyFrameSelectLineCheck(int32_t index, float x, float y, float tolerance) {
    KeyFrame* k = KeyFrameInSlot(index);
    // An empty slot answers -1 here, not 0 as in the other slot calls.
    return k ? k->SelectLineCheck(x, y, tolerance) : -1;
}

extern "C" void KeyFrameSwap(void) {
    std::swap(kf[0], kf[1]);
    if (!MV) return;
    MV->SetKeyFrame(0, kf[0]);
    MV->SetKeyFrame(1, kf[1]);
}

extern "C" void KeyFrameClear(int64_t keyFrame) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return;
    // Nothing may keep pointing at a freed key frame.
    for (int i = 0; i < 2; ++i) {
        // Both slots are checked without stopping at the first match, because MorphSegment given
        // the same handle twice puts one key frame in both.
        if (kf[i] == k) kf[i] = nullptr;
        if (MV && MV->mKeyFrame[i] == k) MV->SetKeyFrame(i, nullptr);
    }
    delete k;
}

extern "C" void MorphSegment(int64_t source, int64_t target) {
    // Without a morph view the slots keep their key frames too.
    if (!MV) return;
    KeyFrame* from = KeyFrameFromHandle(source);
    KeyFrame* to = KeyFrameFromHandle(target);
    kf[0] = from;
    kf[1] = to;
    MV->SetKeyFrame(0, from);
    MV->SetKeyFrame(1, to);
    if (from) from->SetTextureParam(SegmentTextureName(0));
    if (to) to->SetTextureParam(SegmentTextureName(1));
}

extern "C" int32_t KeyFrameSaveFrame(int32_t index, const char* url) {
    KeyFrame* k = KeyFrameInSlot(index);
    // Without a morph view there is no quality setting to ask for, so 75 is used.
    const int32_t quality = MV ? MV->JPEGQuality() : 75;
    return k && SaveKeyFrameImage(*k, url, quality) ? 1 : 0;
}
