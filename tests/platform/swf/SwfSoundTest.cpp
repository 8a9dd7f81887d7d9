// The sound of SWF movies: fitting it to the movie (cut, silence, repeats, fades), resampling to
// 44100 Hz, and the ADPCM compression, decoded by FFmpeg's own decoder.
#include "platform/swf/SwfSound.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

namespace {

std::vector<int16_t> Sine(size_t frames, int channels, double hz, int rate, double amplitude = 12000) {
    std::vector<int16_t> s(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * size_t(channels) + size_t(c)] =
                c == 0 ? int16_t(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / rate))) : 0;
    return s;
}

// Each frame's value: its index plus one (mono), so that where every frame came from can be seen.
std::vector<int16_t> Ramp(size_t frames) {
    std::vector<int16_t> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = int16_t(i % 30000 + 1);
    return s;
}

PreparedSound Prepare(const std::vector<int16_t>& s, int rate, int channels, int fades, int flags, float length) {
    PreparedSound out;
    EXPECT_TRUE(PrepareSwfSound(s.data(), int32_t(s.size() * 2), rate, channels, fades, flags, length, out));
    return out;
}

TEST(SwfSound, CutRepeatAndSilenceFitTheMovie) {
    // Two seconds at 22050 Hz, mono, on a movie of five.
    const std::vector<int16_t> sound = Ramp(2 * 22050);
    PreparedSound cut = Prepare(sound, 22050, 1, 0, kSoundCut, 5.0f);
    ASSERT_EQ(cut.samples.size(), 5u * 22050);
    EXPECT_TRUE(std::equal(sound.begin(), sound.end(), cut.samples.begin()));
    EXPECT_TRUE(std::all_of(cut.samples.begin() + 44100, cut.samples.end(), [](int16_t v) { return v == 0; }));

    PreparedSound repeated = Prepare(sound, 22050, 1, 0, kSoundCut | kSoundRepeat, 5.0f);
    ASSERT_EQ(repeated.samples.size(), 5u * 22050);
    for (size_t i = 0; i < repeated.samples.size(); i += 997) ASSERT_EQ(repeated.samples[i], sound[i % 44100]) << i;
    EXPECT_EQ(repeated.samples.back(), sound[22050 - 1]);  // the third copy ends after one second

    PreparedSound asIs = Prepare(sound, 22050, 1, 0, 0, 5.0f);
    EXPECT_EQ(asIs.samples, sound);
    PreparedSound copies = Prepare(sound, 22050, 1, 0, kSoundRepeat, 5.0f);
    EXPECT_EQ(copies.samples.size(), 3u * 44100);  // the fewest whole copies that reach five seconds

    PreparedSound shortened = Prepare(sound, 22050, 1, 0, kSoundCut, 0.5f);
    EXPECT_EQ(shortened.samples, std::vector<int16_t>(sound.begin(), sound.begin() + 11025));
}

TEST(SwfSound, FadesApplyWithTheCutWhenTheyFitTheMovie) {
    const std::vector<int16_t> loud(size_t(4 * 22050), 10000);
    const int fades = 10 << 8 | 15;  // out 1.0 s, in 1.5 s
    const int both = kSoundCut | kSoundFadeIn | kSoundFadeOut;
    // 2.5 seconds of fades do not fit a movie of 2: nothing changes.
    EXPECT_EQ(Prepare(loud, 22050, 1, fades, both, 2.0f).samples, std::vector<int16_t>(2 * 22050, 10000));
    // Without the cut they never apply.
    EXPECT_EQ(Prepare(loud, 22050, 1, fades, kSoundFadeIn | kSoundFadeOut, 3.0f).samples, loud);

    PreparedSound faded = Prepare(loud, 22050, 1, fades, both, 3.0f);
    const auto& s = faded.samples;
    ASSERT_EQ(s.size(), 3u * 22050);
    const size_t in = 33075, out = 22050, end = s.size();
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 10000 * 1 / 33075);
    EXPECT_EQ(s[in / 3], 10000 * (in / 3) / in);
    EXPECT_EQ(s[in - 1], 10000 * (in - 1) / in);
    EXPECT_EQ(s[in], 10000);
    EXPECT_EQ(s[end - out - 1], 10000);
    EXPECT_EQ(s[end - out], 10000);  // the fade-out starts at full
    EXPECT_EQ(s[end - out / 2], 10000 * (out - 1 - out / 2) / (out - 1));
    EXPECT_EQ(s[end - 1], 0);

    // Only the fades whose flags are set count.
    PreparedSound onlyIn = Prepare(loud, 22050, 1, fades, kSoundCut | kSoundFadeIn, 3.0f);
    EXPECT_EQ(onlyIn.samples[0], 0);
    EXPECT_EQ(onlyIn.samples.back(), 10000);
}

TEST(SwfSound, AFadeOfOneFrameSilencesItAndAFadeOfNoneChangesNothing) {
    std::vector<int16_t> s = {1000, -1000, 2000, -2000, 3000, -3000};  // stereo
    SwfFadeOut(s, 2, 1);
    EXPECT_EQ(s, (std::vector<int16_t>{1000, -1000, 2000, -2000, 0, 0}));
    SwfFadeIn(s, 2, 1);
    EXPECT_EQ(s, (std::vector<int16_t>{0, 0, 2000, -2000, 0, 0}));
    std::vector<int16_t> same = {5, 6};
    SwfFadeIn(same, 1, 0);
    SwfFadeOut(same, 1, 0);
    EXPECT_EQ(same, (std::vector<int16_t>{5, 6}));
    // Negative values are truncated toward zero too.
    std::vector<int16_t> neg = {-7, -7, -7};
    SwfFadeIn(neg, 1, 3);
    EXPECT_EQ(neg, (std::vector<int16_t>{0, -2, -4}));
}

TEST(SwfSound, EmptyOrUnusableSounds) {
    PreparedSound out;
    int16_t one = 100;
    for (int flags : {0, 1, 2, 15}) {
        EXPECT_TRUE(PrepareSwfSound(&one, 0, 22050, 1, 0x0505, flags, 2.0f, out)) << flags;
        EXPECT_TRUE(out.samples.empty());
        EXPECT_TRUE(PrepareSwfSound(&one, 2, 22050, 2, 0x0505, flags, 2.0f, out));  // half a stereo frame
        EXPECT_TRUE(out.samples.empty());
    }
    // A cut to a movie of no length leaves nothing either.
    std::vector<int16_t> s = Ramp(100);
    EXPECT_TRUE(PrepareSwfSound(s.data(), 200, 22050, 1, 0, kSoundCut | kSoundRepeat, 0.0f, out));
    EXPECT_TRUE(out.samples.empty());
    EXPECT_TRUE(PrepareSwfSound(s.data(), 200, 22050, 1, 0, kSoundRepeat, std::nanf(""), out));
    EXPECT_EQ(out.samples, s);
    for (int channels : {0, 3}) EXPECT_FALSE(PrepareSwfSound(s.data(), 200, 22050, channels, 0, 0, 1.0f, out));
    for (int rate : {0, -22050, 999, 400000}) EXPECT_FALSE(PrepareSwfSound(s.data(), 200, rate, 1, 0, 0, 1.0f, out));
    EXPECT_FALSE(PrepareSwfSound(s.data(), -2, 22050, 1, 0, 0, 1.0f, out));
    EXPECT_FALSE(PrepareSwfSound(nullptr, 200, 22050, 1, 0, 0, 1.0f, out));
    // An odd byte count drops the half sample.
    EXPECT_TRUE(PrepareSwfSound(s.data(), 201, 22050, 1, 0, 0, 1.0f, out));
    EXPECT_EQ(out.samples, s);
}

// The frequency of a sine from its zero crossings, and its amplitude from its mean square.
void ExpectSine(const int16_t* s, size_t frames, int stride, int rate, double hz, double amplitude) {
    int crossings = 0;
    double sum = 0;
    for (size_t i = 1; i < frames; ++i) {
        crossings += (s[(i - 1) * size_t(stride)] < 0) != (s[i * size_t(stride)] < 0);
        sum += double(s[i * size_t(stride)]) * s[i * size_t(stride)];
    }
    EXPECT_NEAR(crossings / 2.0 / (double(frames) / rate), hz, hz * 0.01);
    EXPECT_NEAR(std::sqrt(sum / double(frames - 1)) * std::sqrt(2.0), amplitude, amplitude * 0.02);
}

TEST(SwfSound, RatesWithoutASwfCodeAreResampledTo44100) {
    EXPECT_EQ(SwfRateCode(11025), 1);
    EXPECT_EQ(SwfRateCode(22050), 2);
    EXPECT_EQ(SwfRateCode(44100), 3);
    for (int rate : {48000, 8000, 32000, 96000, 5512}) {
        SCOPED_TRACE(rate);
        std::vector<int16_t> sine = Sine(size_t(rate), 2, 1000, rate);  // one second, left channel only
        PreparedSound out = Prepare(sine, rate, 2, 0, 0, 1.0f);
        EXPECT_EQ(out.rate, 44100);
        ASSERT_EQ(out.Frames(), 44100u);
        // Away from the ends: the same tone at the same loudness, the silent channel still silent.
        ExpectSine(out.samples.data() + 2 * 1000, 42000, 2, 44100, 1000, 12000);
        int loudestRight = 0;
        for (size_t i = 0; i < out.Frames(); ++i)
            loudestRight = std::max(loudestRight, std::abs(int(out.samples[i * 2 + 1])));
        EXPECT_EQ(loudestRight, 0);
    }
    // A tone above the new Nyquist frequency is filtered out rather than folded back.
    std::vector<int16_t> high = Sine(96000, 1, 30000, 96000);
    PreparedSound out = Prepare(high, 96000, 1, 0, 0, 1.0f);
    double sum = 0;
    for (size_t i = 1000; i < 43000; ++i) sum += double(out.samples[i]) * out.samples[i];
    EXPECT_LT(std::sqrt(sum / 42000), 12000 * 0.01);
}

// FFmpeg decodes SWF ADPCM when it comes in an FLV audio tag, which carries the same codes.
std::vector<int16_t> DecodeWithFfmpeg(const std::vector<uint8_t>& adpcm, int rateCode, int channels) {
    testsupport::TempDir dir;
    const uint32_t size = uint32_t(adpcm.size() + 1);
    std::vector<uint8_t> flv;
    flv.reserve(adpcm.size() + 32);
    for (int b : {0x46, 0x4C, 0x56, 1, 4, 0, 0, 0, 9, 0, 0, 0, 0}) flv.push_back(uint8_t(b));  // "FLV", audio
    for (int b : {8, int(size >> 16 & 0xFF), int(size >> 8 & 0xFF), int(size & 0xFF), 0, 0, 0, 0, 0, 0, 0})
        flv.push_back(uint8_t(b));
    flv.push_back(uint8_t(1 << 4 | rateCode << 2 | 1 << 1 | (channels == 2 ? 1 : 0)));
    flv.insert(flv.end(), adpcm.begin(), adpcm.end());
    const uint32_t previous = size + 11;
    for (int shift : {24, 16, 8, 0}) flv.push_back(uint8_t(previous >> shift));
    fixtures::WriteFile(dir.File("a.flv"), flv);
    auto r = testsupport::RunCommand({"ffmpeg", "-v", "error", "-i", dir.File("a.flv"), "-f", "s16le", "-"});
    std::vector<int16_t> pcm(r.out.size() / 2);
    std::memcpy(pcm.data(), r.out.data(), pcm.size() * 2);
    return r.exitCode == 0 ? pcm : std::vector<int16_t>{};
}

// Sounds for the ADPCM coder, `channels` interleaved, three packets and a bit long.
struct AdpcmCase {
    const char* name;
    int channels;
    double leastSnr;  // of every packet, in dB: white noise leaves a coder of five bits the least
    std::function<int(size_t i, int c)> sample;
};

TEST(SwfSound, AdpcmDecodesBackToTheSound) {
    uint32_t seed = 12345;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 16) - 32768;
    };
    const std::vector<AdpcmCase> cases = {
        // A louder tone on the right.
        {"tones", 2, 30,
         [](size_t i, int c) {
             return int(std::lround((8000 + 12000 * c) * std::sin(2 * std::numbers::pi * (440 + 300 * c) * double(i) / 44100.0)));
         }},
        {"tone, mono", 1, 30,
         [](size_t i, int) { return int(std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 44100.0))); }},
        // Loud sounds keep the coder's step high across a packet's start, beyond the packet header's
        // six bits of step index.
        {"full-scale noise", 2, 16, [&noise](size_t, int) { return noise() * 9 / 10; }},
        {"full-scale sweep", 1, 25,
         [](size_t i, int) {
             const double t = double(i) / 44100.0;
             return int(std::lround(30000 * std::sin(2 * std::numbers::pi * (200 * t + 6000 * t * t))));
         }},
    };
    for (const AdpcmCase& k : cases) {
        SCOPED_TRACE(k.name);
        const size_t frames = 3 * 4096 + 1000;
        std::vector<int16_t> s(frames * size_t(k.channels));
        for (size_t i = 0; i < frames; ++i)
            for (int c = 0; c < k.channels; ++c) s[i * size_t(k.channels) + size_t(c)] = int16_t(std::clamp(k.sample(i, c), -32768, 32767));
        std::vector<uint8_t> adpcm = EncodeSwfAdpcm(s.data(), frames, k.channels, 5);
        std::vector<int16_t> decoded = DecodeWithFfmpeg(adpcm, 3, k.channels);
        ASSERT_GE(decoded.size(), s.size());
        // Every packet on its own, as a packet decoded with another step than the coder's is off
        // by as much as the sound itself.
        for (size_t p = 0; p < frames; p += 4096) {
            double signal = 0, error = 0;
            for (size_t i = p * size_t(k.channels); i < std::min(frames, p + 4096) * size_t(k.channels); ++i) {
                signal += double(s[i]) * s[i];
                error += double(decoded[i] - s[i]) * (decoded[i] - s[i]);
            }
            EXPECT_GT(10 * std::log10(signal / std::max(error, 1.0)), k.leastSnr) << "packet at " << p;
            // Each packet starts on the sample itself.
            for (size_t i = p * size_t(k.channels); i < (p + 1) * size_t(k.channels); ++i) EXPECT_EQ(decoded[i], s[i]);
        }
    }
}

}  // namespace
