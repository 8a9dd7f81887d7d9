// The morph view's overlay layer slots 0 to 13 (0-5 the movie's, 6-13 the sequence's), each picture
// uploaded to textureID[4 + slot]: loading a layer picture, the mask and light preparations, the
// half-size trail and glow images, the transition layer's alpha and the deferred re-upload.
#pragma once

#include "engine/image/MemImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LayerSlots {
public:
    // One slot: the transition layer is slot 9, its picture uploaded to textureID[4 + 9].
    // A mask's or light's picture as it stood at the slot's texture size before its preparation, with
    // the file it came from as it was then (device, inode, size and change times).
    struct TakenPicture {
        std::string url;
        std::vector<int64_t> stamp;
        int32_t width = 0, height = 0;
        std::vector<uint32_t> words;  // rows of `width` words
    };
    struct StuffSlot {
        bool mOn = false;
        int32_t mWidth = 0;
        int32_t mHeight = 0;
        std::unique_ptr<MemImage> mImage;  // premultiplied ARGB words; the transition reads its red
        int32_t Para1 = 0;                 // transition: bits 0-7 softness, bits 8-15 reversed
        int16_t Para2 = 0;
        // Kept for masks and lights, whose strength sliders take the same file again at every step.
        TakenPicture mTaken;
    };
    static constexpr int32_t kStuffSlots = 14;
    static constexpr int32_t kTransitionSlot = 9;
    StuffSlot mStuff[kStuffSlots];
    // Uploads a slot's picture as its texture; false without a picture or when the upload fails.
    bool SetStuffTexture(int32_t slot);
    // The transition layer's alpha at a sequence position, from its mask picture's grey levels.
    void SetTransition(float position);
    // Layer slots (a slot out of 0..13 is ignored): CreateStuff loads a picture stretched to the
    // slot's texture size and prepares a mask (alpha through the mask curve) or light layer (additive
    // light or black with alpha) from the Para1 held then; a URL that is null or does not read leaves
    // the slot as it was. A mask or light taken again from its file, unchanged since, is prepared
    // anew from the picture kept at the first take. GetFrameStuffSize turns a frame size into a texture size at 1/(k + 1);
    // CreateFrameStuff makes (or clears, at the same size) a trail or glow slot's half-size image.
    void CreateStuff(int32_t slot, const char* url);
    void TurnStuff(int32_t slot, bool on);
    void SetStuffParam(int32_t slot, int32_t para1, int16_t para2);
    void ClearStuff(int32_t slot);
    void GetFrameStuffSize(int32_t& width, int32_t& height, int32_t k) const;
    void CreateFrameStuff(int32_t slot, int32_t frameWidth, int32_t frameHeight);
    // The deferred re-upload: marked by StartPrepareStuffForML, done by PrepareStuffForML at the next
    // frame for a background or foreground that is on with a non-zero opacity, or a mask or light that is on.
    void StartPrepareStuffForML(int32_t slot);
    void PrepareStuffForML();
    int32_t mPendingPrepare = 0;

private:
    // The mask or light preparation of a slot's picture, from `from` (rows of the image's width).
    void PrepareMaskOrLight(StuffSlot& s, int32_t kind, const uint32_t* from) const;
};
