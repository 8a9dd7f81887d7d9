// The sound of an SWF movie: fitted to the movie (cut, repeated, padded with silence, faded),
// brought to a rate the format knows, and compressed as SWF ADPCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Flags of MorphSaveSWFAddSound.
enum SwfSoundFlags : int32_t {
    kSoundCut = 1,      // fit the sound to the movie length
    kSoundRepeat = 2,   // repeat it to reach the movie length
    kSoundFadeIn = 4,   // fade in over the low byte of the fades, in tenths of a second
    kSoundFadeOut = 8,  // fade out over the second byte of the fades
};

struct PreparedSound {
    int32_t rate = 0;
    int32_t channels = 0;
    std::vector<int16_t> samples;  // channels interleaved

    size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

// The rate code of the SWF sound formats: 1 for 11025 Hz, 2 for 22050, 3 for 44100, -1 for others.
int SwfRateCode(int32_t rate);

// A sound of one or two channels at 44100 Hz, through a windowed-sinc filter (low-pass at the lower
// of the two Nyquist frequencies); empty for anything else.
std::vector<int16_t> ResampleTo44100(const int16_t* samples, size_t frames, int32_t channels, int32_t rate);

// The sound as the movie will carry it: resampled when its rate has no SWF rate code, then cut,
// repeated and faded as the flags ask. False for input that is no sound (channels other than 1 and
// 2, a rate outside 1000 to 384000 Hz, a negative byte count, no samples with a positive count) or
// one too long to hold; true with no samples when there is nothing to play.
bool PrepareSwfSound(const int16_t* samples, int32_t byteCount, int32_t rate, int32_t channels, int32_t fades,
                     int32_t flags, float movieLength, PreparedSound& out);

// Fades in place over interleaved samples, values truncated toward zero: frame i of the first n
// times i / n; frame i of the last n times 1 - i / (n - 1), reaching 0 on the very last (a fade of one
// frame silences it). n is at most the number of frames.
void SwfFadeIn(std::vector<int16_t>& samples, int32_t channels, size_t n);
void SwfFadeOut(std::vector<int16_t>& samples, int32_t channels, size_t n);

// SWF ADPCM with codes of `bits` (2 to 5) bits: the 2-bit code size, then packets of 4096 sample
// frames, each starting with every channel's first sample and step index.
std::vector<uint8_t> EncodeSwfAdpcm(const int16_t* samples, size_t frames, int32_t channels, int bits = 5);
