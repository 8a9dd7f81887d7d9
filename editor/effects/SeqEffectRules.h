// The sequence effect window's rules, without widgets: the eight layer slots and their parameter
// rows, the defaults of an empty slot, how the sliders and boxes pack into a slot's two parameter
// words and read back from them, and how a typed number becomes a slider position.
#pragma once

#include "editor/project/records/StuffPack.h"

#include <QString>

#include <array>
#include <cstdint>

namespace SeqEffect {

constexpr int kSlots = 8;     // 0 background, 1 mask, 2 foreground, 3 transition, 4 light,
                              // 5 plain colour, 6 frame echo, 7 frame glow
constexpr int kParams = 9;    // the sliders, their fields and labels
constexpr int kReverses = 4;  // the Reverse and Overlay boxes

// One parameter row: its slot, its label key (section "EFFECT"), its slider's maximum and the box
// that packs with it (-1 for none).
struct Param {
    int slot;
    const char* label;
    int max;
    int reverse;
};
extern const std::array<Param, kParams> kParam;
// The parameter that box r re-packs: 1, 3, 7, 8.
extern const std::array<int, kReverses> kReverseParam;
// The box of a parameter, or -1.
int ReverseOfParam(int k);

// Slots 0 to 4 hold picture files; 5 to 7 hold a colour in Para1.
inline bool IsPictureSlot(int slot) { return slot >= 0 && slot <= 4; }
inline bool IsColourSlot(int slot) { return slot >= 5 && slot <= 7; }
// The common text of the slot's caption: "Effect0" to "Effect5" for slots 0 to 5, "Effect7" and
// "Effect8" for slots 6 and 7.
int CaptionIndex(int slot);
// The engine's layer of a sequence slot, and the camera kind of its track.
inline int EngineSlot(int slot) { return slot + 6; }
inline int CameraKind(int slot) { return slot + 7; }

// The settings' defaults of the border, bright and dark strengths.
struct Defaults {
    int32_t border = 10;
    int32_t bright = 50;
    int32_t dark = 50;
};
// A fresh record of an empty slot: no file, off, no camera, and the slot's default parameters.
std::shared_ptr<StuffPack> DefaultRecord(int slot, const Defaults& defaults);

// What slider k shows for the record of its slot, and whether box r is ticked.
int32_t SliderOf(int k, const StuffPack& record);
bool ReverseOf(int r, const StuffPack& record);
// The number field k shows for slider position s (s - 100 for the mask).
int32_t FieldOf(int k, int32_t s);

// The slider positions and boxes of the window, as packing reads them.
struct Controls {
    std::array<int32_t, kParams> slider{};
    std::array<bool, kReverses> reverse{};
};
// Packs parameter k's controls into the record of its slot: Para1 for slots 0 to 5 (for slot 5
// only the alpha byte of its colour), Para2 for slots 6 and 7. The other word stays as it is.
void Pack(int k, const Controls& controls, StuffPack& record);

// The slider position for a typed text: its leading number cut toward zero and held to the
// slider's range (for the mask, the field's -100..100 moved to 0..200). Numbers of any size, "inf"
// and "nan" are held to the range without leaving it on the way; text without a number counts 0.
int32_t SliderFromText(int k, const QString& text);

}  // namespace SeqEffect
