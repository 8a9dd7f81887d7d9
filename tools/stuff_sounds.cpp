// Synthesis of the shipped sounds: a bell-like chime (inharmonic partials, each decaying), a whoosh
// (noise through a band-pass filter whose centre sweeps) and a soft pad (a detuned major chord with
// slow swells). Every clip starts and ends in silence.
#include "tools/stuff_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace stuff {
namespace {

// Each clip function fills a buffer of doubles at kSoundRate without minding its level, then
// passes it through FadeEnds and last ToSamples, which scales it to a chosen peak. StuffSounds
// pairs file names with these functions, and WriteWave stores the samples a caller got from one.
// The clips share no state, so they can be made in any order.
constexpr double kPi = 3.14159265358979323846;

// Scales by the loudest sample, so a peak of 0.7 puts it at 22937 whatever the input level. The
// peak must not exceed 1, or values leave the int16_t range. The tiny starting value keeps an
// all-zero clip from dividing by zero.
std::vector<int16_t> ToSamples(const std::vector<double>& v, double peak) {
    double most = 1e-9;
    for (double s : v) most = std::max(most, std::abs(s));
    std::vector<int16_t> out(v.size());
    for (size_t i = 0; i < v.size(); ++i) out[i] = int16_t(std::lround(v[i] / most * peak * 32767.0));
    return out;
}

// Short fades at both ends, so that no clip clicks.
void FadeEnds(std::vector<double>& v, double seconds) {
    // Half the clip at most, so the two ramps never overlap; 0.01 seconds gives 220 samples.
    const size_t n = std::min(v.size() / 2, size_t(seconds * kSoundRate));
    for (size_t i = 0; i < n; ++i) {
        const double g = double(i) / double(n);
        v[i] *= g;
        v[v.size() - 1 - i] *= g;
    }
}

std::vector<int16_t> Chime() {
    const size_t n = size_t(2.5 * kSoundRate);
    std::vector<double> v(n);
    const double base = 880.0;
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40}, levels[] = {1.0, 0.5, 0.45, 0.25, 0.18},
                 decays[] = {1.6, 2.4, 3.2, 4.5, 6.0};
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSoundRate;
        double s = 0;
        for (int k = 0; k < 5; ++k) s += levels[k] * std::exp(-decays[k] * t) * std::sin(2 * kPi * base * ratios[k] * t);
        // A 4 ms attack softens the strike.
        v[i] = s * std::min(1.0, t / 0.004);
    }
    FadeEnds(v, 0.01);
    return ToSamples(v, 0.7);
}

std::vector<int16_t> Whoosh() {
    const size_t n = size_t(1.6 * kSoundRate);
    std::vector<double> v(n);
    uint32_t seed = 12345;
    double low = 0, band = 0;  // state of a state-variable filter
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / double(n);
        // The fixed seed and wrapping unsigned arithmetic give the same noise on every run.
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2 - 1;
        const double centre = 300 + 2600 * std::sin(kPi * t) * std::sin(kPi * t);  // up and back down
        const double f = 2 * std::sin(kPi * centre / kSoundRate), q = 0.35;
        // The order matters: low uses the previous band, high the new low, and band the new high.
        // A smaller q damps less and rings more.
        low += f * band;
        const double high = noise - low - q * band;
        band += f * high;
        v[i] = band * std::pow(std::sin(kPi * t), 2);
    }
    FadeEnds(v, 0.01);
    return ToSamples(v, 0.6);
}

std::vector<int16_t> SoftPad() {
    const size_t n = size_t(3.0 * kSoundRate);
    std::vector<double> v(n);
    const double notes[] = {220.0, 277.18, 329.63, 440.0};
    for (size_t i = 0; i < n; ++i) {
        // Seconds drive the pitches, while the fraction u stretches one swell over the whole clip.
        const double t = double(i) / kSoundRate, u = double(i) / double(n);
        double s = 0;
        for (double f : notes)
            for (double detune : {-0.004, 0.004})
                for (int h = 1; h <= 4; ++h) s += std::sin(2 * kPi * f * (1 + detune) * h * t + h) / (h * h);
        const double swell = std::sin(kPi * u);
        v[i] = s * swell * swell * (0.85 + 0.15 * std::sin(2 * kPi * 0.7 * t));
    }
    FadeEnds(v, 0.02);
    return ToSamples(v, 0.5);
}

// Writes the low byte first on any host: 22050 in four bytes becomes 22 56 00 00 in hex.
void PutLE(std::FILE* f, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xFF), f);
}

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

const std::vector<StuffSound>& StuffSounds() {
    static const std::vector<StuffSound> sounds = {
        {"Chime.wav", Chime},
        {"Whoosh.wav", Whoosh},
        {"Soft Pad.wav", SoftPad},
    };
    return sounds;
}

bool WriteWave(const std::string& path, const std::vector<int16_t>& samples) {
    std::unique_ptr<std::FILE, FileClose> f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f.get());
    // Counts all that follows this field: 36 header bytes plus the samples, so 110286 for the
    // chime's 55125 samples.
    PutLE(f.get(), 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f.get());
    PutLE(f.get(), 16, 4);              // the format chunk's size
    PutLE(f.get(), 1, 2);               // PCM
    PutLE(f.get(), 1, 2);               // mono
    PutLE(f.get(), kSoundRate, 4);
    PutLE(f.get(), kSoundRate * 2, 4);  // bytes a second
    PutLE(f.get(), 2, 2);               // bytes a frame
    PutLE(f.get(), 16, 2);              // bits a sample
    std::fwrite("data", 1, 4, f.get());
    PutLE(f.get(), dataBytes, 4);
    for (int16_t s : samples) PutLE(f.get(), uint16_t(s), 2);
    // Flushing here brings out write errors still hidden in the buffer, since FileClose drops the
    // result of fclose.
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}

}  // namespace stuff
