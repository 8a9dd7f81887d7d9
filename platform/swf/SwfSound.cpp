// SWF sound: fitting a sound to the movie, resampling to 44100 Hz, and ADPCM compression.
#include "platform/swf/SwfSound.h"

#include "platform/swf/SwfEncoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr int32_t kTargetRate = 44100;
// The longest sound kept: under 2 GiB of 16-bit samples.
constexpr uint64_t kMaxSamples = (uint64_t(1) << 30) - 1;
// The resampling kernel: zero crossings on each side, and table entries per input frame.
constexpr double kZeroCrossings = 16;
constexpr double kPhases = 256;

int16_t Clamp16(double v) { return int16_t(std::clamp(std::lround(v), -32768L, 32767L)); }

// The Blackman window over [-1, 1].
double Window(double x) {
    const double t = std::numbers::pi * (x + 1);
    return 0.42 - 0.5 * std::cos(t) + 0.08 * std::cos(2 * t);
}

}  // namespace

void SwfFadeIn(std::vector<int16_t>& s, int32_t channels, size_t n) {
    for (size_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < channels; ++c) {
            int16_t& v = s[i * size_t(channels) + size_t(c)];
            v = int16_t(int64_t(v) * int64_t(i) / int64_t(n));
        }
}

void SwfFadeOut(std::vector<int16_t>& s, int32_t channels, size_t n) {
    const size_t frames = s.size() / size_t(channels);
    for (size_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < channels; ++c) {
            int16_t& v = s[(frames - n + i) * size_t(channels) + size_t(c)];
            v = n == 1 ? 0 : int16_t(int64_t(v) * int64_t(n - 1 - i) / int64_t(n - 1));
        }
}

int SwfRateCode(int32_t rate) {
    switch (rate) {
        case 11025: return 1;
        case 22050: return 2;
        case 44100: return 3;
        default: return -1;
    }
}

std::vector<int16_t> ResampleTo44100(const int16_t* samples, size_t frames, int32_t channels, int32_t rate) {
    if (!samples || frames == 0 || channels < 1 || channels > 2 || rate <= 0) return {};
    const double step = double(rate) / kTargetRate;   // input frames per output frame
    const double cutoff = std::min(1.0, 1.0 / step);  // of the input's Nyquist frequency
    const double halfWidth = kZeroCrossings / cutoff;  // input frames on each side
    // The kernel (scaled sinc under a Blackman window) tabulated finely over [0, halfWidth] and read
    // between entries linearly: sines are not worked out per tap.
    const size_t tableSize = size_t(std::ceil(halfWidth * kPhases)) + 2;
    std::vector<double> kernel(tableSize);
    for (size_t i = 0; i < tableSize; ++i) {
        const double x = double(i) / kPhases;
        const double arg = std::numbers::pi * cutoff * x;
        const double sinc = arg == 0 ? 1.0 : std::sin(arg) / arg;
        kernel[i] = x >= halfWidth ? 0.0 : cutoff * sinc * Window(x / halfWidth);
    }
    const size_t outFrames = size_t(std::llround(double(frames) / step));
    std::vector<int16_t> out(outFrames * size_t(channels));
    double acc[2] = {0, 0};
    for (size_t n = 0; n < outFrames; ++n) {
        const double t = double(n) * step;
        const int64_t first = std::max<int64_t>(int64_t(std::floor(t - halfWidth)) + 1, 0);
        const int64_t last = std::min<int64_t>(int64_t(std::floor(t + halfWidth)), int64_t(frames) - 1);
        acc[0] = acc[1] = 0;
        for (int64_t i = first; i <= last; ++i) {
            const double pos = std::abs(double(i) - t) * kPhases;
            const size_t k = size_t(pos);
            const double w = kernel[k] + (pos - double(k)) * (kernel[k + 1] - kernel[k]);
            const int16_t* frame = samples + size_t(i) * size_t(channels);
            for (int32_t c = 0; c < channels; ++c) acc[c] += w * frame[c];
        }
        for (int32_t c = 0; c < channels; ++c) out[n * size_t(channels) + size_t(c)] = Clamp16(acc[c]);
    }
    return out;
}

bool PrepareSwfSound(const int16_t* samples, int32_t byteCount, int32_t rate, int32_t channels, int32_t fades,
                     int32_t flags, float movieLength, PreparedSound& out) {
    out = PreparedSound{};
    if ((channels != 1 && channels != 2) || rate < 1000 || rate > 384000 || byteCount < 0) return false;
    if (byteCount > 0 && !samples) return false;
    const size_t frames = size_t(byteCount) / 2 / size_t(channels);
    out.channels = channels;
    out.rate = rate;
    if (frames == 0) return true;

    std::vector<int16_t> sound;
    if (SwfRateCode(rate) < 0) {
        if (double(frames) * channels * kTargetRate / rate > double(kMaxSamples)) return false;
        sound = ResampleTo44100(samples, frames, channels, rate);
        out.rate = kTargetRate;
    } else {
        sound.assign(samples, samples + frames * size_t(channels));
    }
    const size_t soundFrames = sound.size() / size_t(channels);
    if (soundFrames == 0) return true;

    const double length = std::isfinite(movieLength) && movieLength > 0 ? double(movieLength) : 0.0;
    const double movieFramesExact = std::floor(length * out.rate);
    if (movieFramesExact * channels > double(kMaxSamples)) return false;
    const size_t movieFrames = size_t(movieFramesExact);
    const bool cut = flags & kSoundCut, repeat = flags & kSoundRepeat;

    std::vector<int16_t>& result = out.samples;
    if (!cut) {
        // The fewest whole copies that reach the movie length.
        const size_t copies = repeat && movieFrames > 0 ? (movieFrames - 1) / soundFrames + 1 : 1;
        if (double(copies) * double(sound.size()) > double(kMaxSamples)) return false;
        result.reserve(copies * sound.size());
        for (size_t i = 0; i < copies; ++i) result.insert(result.end(), sound.begin(), sound.end());
        return true;
    }

    // Exactly the movie's length: the sound cut, or followed by silence or by further copies.
    result.assign(movieFrames * size_t(channels), 0);
    for (size_t at = 0; at < movieFrames; at += soundFrames) {
        const size_t n = std::min(soundFrames, movieFrames - at);
        std::memcpy(&result[at * size_t(channels)], sound.data(), n * size_t(channels) * sizeof(int16_t));
        if (!repeat) break;
    }
    const int32_t fadeIn = (flags & kSoundFadeIn) ? (fades & 0xFF) : 0;
    const int32_t fadeOut = (flags & kSoundFadeOut) ? ((fades >> 8) & 0xFF) : 0;
    if (movieFrames > 0 && double(fadeIn + fadeOut) / 10.0 <= double(movieLength)) {
        const size_t inFrames = std::min(movieFrames, size_t(int64_t(fadeIn) * out.rate / 10));
        const size_t outFrames = std::min(movieFrames, size_t(int64_t(fadeOut) * out.rate / 10));
        if (inFrames) SwfFadeIn(result, channels, inFrames);
        if (outFrames) SwfFadeOut(result, channels, outFrames);
    }
    return true;
}

namespace {

constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// How the step index moves after a code's magnitude, for 2, 3, 4 and 5 bit codes.
constexpr int kIndex2[2] = {-1, 2};
constexpr int kIndex3[4] = {-1, -1, 2, 4};
constexpr int kIndex4[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kIndex5[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};
constexpr const int* kIndexTables[4] = {kIndex2, kIndex3, kIndex4, kIndex5};

struct ChannelState {
    int predictor = 0;
    int index = 0;
};

// The code for one sample, and the state the decoder will be in after it.
uint32_t EncodeSample(ChannelState& s, int sample, int bits) {
    const uint32_t signBit = 1u << (bits - 1);
    int step = kStepTable[s.index];
    int diff = sample - s.predictor;
    uint32_t code = 0;
    if (diff < 0) {
        code = signBit;
        diff = -diff;
    }
    int delta = 0;  // what the decoder will add: the chosen steps and half the smallest
    for (uint32_t k = signBit >> 1; k; k >>= 1) {
        if (diff >= step) {
            code |= k;
            diff -= step;
            delta += step;
        }
        step >>= 1;
    }
    delta += step;
    s.predictor += (code & signBit) ? -delta : delta;
    s.predictor = std::clamp(s.predictor, -32768, 32767);
    s.index = std::clamp(s.index + kIndexTables[bits - 2][code & (signBit - 1)], 0, 88);
    return code;
}

}  // namespace

std::vector<uint8_t> EncodeSwfAdpcm(const int16_t* samples, size_t frames, int32_t channels, int bits) {
    if (bits < 2 || bits > 5 || channels < 1 || channels > 2) return {};
    SwfBuffer out;
    out.Bits(uint32_t(bits - 2), 2);
    ChannelState state[2];
    for (size_t at = 0; at < frames; at += 4096) {
        const size_t end = std::min(frames, at + 4096);
        for (int32_t c = 0; c < channels; ++c) {
            ChannelState& s = state[c];
            s.predictor = samples[at * size_t(channels) + size_t(c)];
            // A packet's header holds the step index in six bits: a loud sound's higher index starts
            // the packet at the highest it can hold, for the coder as for the decoder.
            s.index = std::min(s.index, 63);
            out.SignedBits(s.predictor, 16);
            out.Bits(uint32_t(s.index), 6);
        }
        for (size_t i = at + 1; i < end; ++i)
            for (int32_t c = 0; c < channels; ++c)
                out.Bits(EncodeSample(state[c], samples[i * size_t(channels) + size_t(c)], bits), bits);
    }
    out.Align();
    return out.Data();
}
