// The movie's sound layer options without widgets: the fade lengths as the fade fields show and
// read them (seconds in the user's locale, kept in tenths), and the packing of the options into the
// sound record's two words.
#pragma once

#include <QString>

#include <cstdint>

namespace EffectSound {

// Para2's option bits.
constexpr int32_t kCut = 1, kRepeat = 2, kFadeIn = 4, kFadeOut = 8;

// The leading number of a field as the user's locale writes numbers; 0 without one.
double FieldSeconds(const QString& text);
// Tenths of a second as a field shows them: 15 is "1.5", 10 is "1" (in the user's locale).
QString FadeText(int32_t tenths);
// A field left by the user: its seconds to the nearest tenth, held to 1..255 tenths. Numbers of
// any size, "inf" and "nan" are held without an out-of-range conversion.
int32_t FadeTenths(const QString& text);

struct Options {
    bool cut = false, repeat = false, fadeIn = false, fadeOut = false;
};
// Para1: fade-out tenths in bits 8 to 15 and fade-in tenths in bits 0 to 7, from the two fields.
int32_t PackLengths(const QString& fadeIn, const QString& fadeOut);
int32_t PackOptions(const Options& options);
Options OptionsOf(int32_t para2);

}  // namespace EffectSound
