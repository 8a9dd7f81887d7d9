// The movie's sound: the conversion to the movie's length (cut, padding, repeat, fades), the WAVE
// layout, the temporary file made exclusively in the private folder, the decision which sounds are
// converted, and the AAC track that reaches the movie, measured with ffprobe and volumedetect.
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresMovieSound.h"
#include "tests/editor/bindings/MovieSandbox.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using Declares::FitMovieSound;
using movieprobe::Stream;

// The value tells where a sample came from: frame 3 of channel 1 is 100 * 3 + 1 = 301. Frames
// count from 1, which leaves 0 free to mean silence.
std::vector<int16_t> Ramp(int frames, int channels) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s.push_back(int16_t(100 * (i + 1) + c));
    return s;
}

// Reads little-endian by starting at the highest byte. The cast to uint8_t keeps bytes from 0x80
// up from being sign-extended into the upper bits.
uint32_t U32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}
uint16_t U16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }

TEST(MovieSoundFit, CutPadAndRepeatGiveExactlyTheMoviesLength) {
    struct Case {
        int frames, channels;
        float length;  // seconds at 8 Hz
        // The lengths are exact in binary, so the frame count involves no rounding: 0.875 s at 8
        // Hz is 7 frames.
        int32_t options;
        std::vector<int> expected;  // source frame (from 1) of each result frame, 0 silence
    };
    // In the options, 1 is cut, 2 repeat, 4 fade-in and 8 fade-out. The repeat bit changes nothing
    // when the sound is already long enough, and the fade-in bit has no effect while the fade
    // lengths are 0.
    const Case cases[] = {
        {10, 1, 0.5f, 1 | 2, {1, 2, 3, 4}},                // longer: cut
        {3, 1, 0.875f, 1 | 4, {1, 2, 3, 0, 0, 0, 0}},      // shorter: padded with silence
        {3, 2, 0.875f, 1 | 2, {1, 2, 3, 1, 2, 3, 1}},      // repeated, the last copy cut
        {3, 2, 0.75f, 1 | 2, {1, 2, 3, 1, 2, 3}},          // repeated whole
        {0, 1, 0.375f, 1 | 2, {0, 0, 0}},                  // nothing to repeat
        {5, 2, 0.0f, 1 | 2, {}},                           // a movie of no length
        {5, 2, -1.0f, 1 | 2, {}},
    };
    for (const Case& c : cases) {
        const auto out = FitMovieSound(Ramp(c.frames, c.channels), c.channels, 8, c.length, 0, c.options);
        // Has to be an ASSERT, because the loop below indexes the result by the expected length.
        ASSERT_EQ(out.size(), c.expected.size() * size_t(c.channels)) << c.frames << " " << c.length;
        for (size_t i = 0; i < c.expected.size(); ++i)
            for (int ch = 0; ch < c.channels; ++ch) {
                // Checking the channel offset as well catches copies that start in the middle of a
                // frame and so swap left and right.
                const int want = c.expected[i] == 0 ? 0 : 100 * c.expected[i] + ch;
                EXPECT_EQ(out[i * size_t(c.channels) + size_t(ch)], want) << c.frames << " " << c.length << " frame " << i;
            }
    }
}

TEST(MovieSoundFit, FadesRampFromAndToSilenceTruncatingTowardZero) {
    // One second at 100 Hz, stereo, a constant +10000 / -10000; fade-in 0.2 s, fade-out 0.3 s.
    std::vector<int16_t> source;
    for (int i = 0; i < 100; ++i) source.insert(source.end(), {10000, -10000});
    // The fade lengths are packed in tenths of a second, fade-in in the low byte and fade-out in
    // the next one. 3 * 256 + 2 gives 20 frames in and 30 frames out at 100 Hz.
    const auto out = FitMovieSound(source, 2, 100, 1.0f, 3 * 256 + 2, 1 | 4 | 8);
    ASSERT_EQ(out.size(), 200u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    // The 20 frames run from 0 at frame 0 to full level at frame 19, hence the divisor 19: 10000 *
    // 10 / 19 = 5263.15.
    EXPECT_EQ(out[2 * 10], 5263);  // 10000 x 10/19, truncated
    // Rounding down instead of toward zero would make the two channels differ in size.
    EXPECT_EQ(out[2 * 10 + 1], -5263);  // toward zero, not -5264
    EXPECT_EQ(out[2 * 19], 10000);
    EXPECT_EQ(out[2 * 50], 10000);
    EXPECT_EQ(out[2 * 70], 10000);  // the fade-out's first frame
    // The fade-out covers frames 70 to 99 and reaches silence on the very last frame.
    EXPECT_EQ(out[2 * 99], 0);
    EXPECT_EQ(out[2 * 99 + 1], 0);
    // Index 2 * i - 2 is the same channel one frame earlier, so the left channel must never drop
    // during the fade-in.
    for (int i = 1; i < 20; ++i) EXPECT_GE(out[size_t(2 * i)], out[size_t(2 * i - 2)]) << i;
    for (int i = 71; i < 100; ++i) EXPECT_LE(out[size_t(2 * i)], out[size_t(2 * i - 2)]) << i;

    // Fades that do not fit into the movie together are left out.
    const auto unfaded = FitMovieSound(source, 2, 100, 1.0f, 5 * 256 + 6, 1 | 4 | 8);
    EXPECT_EQ(unfaded, source);
    // Only the fades asked for.
    const auto fadeOutOnly = FitMovieSound(source, 2, 100, 1.0f, 3 * 256 + 2, 1 | 8);
    EXPECT_EQ(fadeOutOnly[0], 10000);
    EXPECT_EQ(fadeOutOnly[2 * 99], 0);
}

TEST(MovieSoundFit, AFadeOfOneFrameSilencesThatFrame) {
    // 0.1 s at 10 Hz is one frame.
    const std::vector<int16_t> source(10, 3000);
    // A ramp of n frames has n - 1 steps, which is 0 for a single frame. That case needs a result
    // of its own to avoid a division by zero, and the result is silence.
    const auto out = FitMovieSound(source, 1, 10, 1.0f, 1 * 256 + 1, 1 | 4 | 8);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 3000);
    EXPECT_EQ(out[8], 3000);
    EXPECT_EQ(out[9], 0);
}

TEST(MovieSoundWave, HeadFollowsTheChannelsAndTheRate) {
    struct Case {
        int channels, rate;
    };
    for (const Case c : {Case{1, 22050}, Case{2, 48000}}) {
        // Four samples are 8 bytes in either layout, four mono frames or two stereo ones, so the
        // sizes below are the same for both cases.
        const std::vector<int16_t> samples = {1, -2, 0x1234, -32768};
        const auto wave = Declares::MovieSoundWave(samples, c.channels, c.rate);
        const QByteArray b(reinterpret_cast<const char*>(wave.data()), int(wave.size()));
        ASSERT_EQ(b.size(), 44 + 8);
        EXPECT_EQ(b.mid(0, 4), "RIFF");
        // The RIFF size leaves out its own first 8 bytes: 44 + 8 - 8 = 44, which is the data plus
        // 36.
        EXPECT_EQ(U32(b, 4), 8u + 36);
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1);
        EXPECT_EQ(U16(b, 22), c.channels);
        EXPECT_EQ(U32(b, 24), uint32_t(c.rate));
        // Bytes per second: 2 channels of 2 bytes at 48000 Hz give 192000.
        EXPECT_EQ(U32(b, 28), uint32_t(c.channels * 2 * c.rate));
        EXPECT_EQ(U16(b, 32), c.channels * 2);
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(b.mid(36, 4), "data");
        EXPECT_EQ(U32(b, 40), 8u);
        // The length is given explicitly because the bytes contain zeros, at which a plain string
        // literal would end. 0x1234 is stored as 34 12.
        EXPECT_EQ(b.mid(44), QByteArray("\x01\x00\xfe\xff\x34\x12\x00\x80", 8));
    }
}

TEST(MovieSoundName, NumbersRunFromZeroToAMillion) {
    // 999999.6 rounds up, so 1000000 itself is a possible number and a name can have seven digits.
    EXPECT_EQ(Declares::TemporarySoundNumber(0.9999996), 1000000);
    EXPECT_EQ(Declares::TemporarySoundNumber(0.0000004), 0);
    EXPECT_EQ(Declares::TemporarySoundNumber(0.25), 250000);
}

TEST(MovieSoundName, TheFileIsNewPrivateAndNeverAnExistingOne) {
    testsupport::TempDir dir;
    const core::FolderItem folder(QString::fromStdString(dir.Path()));
    // bl500000.wav is someone's file, bl250000.wav a link to one: both are passed over untouched.
    QFile other(QString::fromStdString(dir.File("bl500000.wav")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("theirs");
    other.close();
    const std::string outside = dir.File("outside.txt");
    QFile target(QString::fromStdString(outside));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("keep");
    target.close();
    // A link is the harder case: a plain open for writing would follow it and overwrite
    // outside.txt, so creation has to refuse any name that exists.
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside), QString::fromStdString(dir.File("bl250000.wav"))));

    // Each try takes one fraction: 0.5 gives bl500000.wav and 0.25 gives bl250000.wav, both taken,
    // and 0.125 gives the free bl125000.wav. There is no fourth fraction, so the third try must
    // succeed.
    std::deque<double> fractions = {0.5, 0.25, 0.125};
    auto next = [&] {
        const double r = fractions.front();
        fractions.pop_front();
        return r;
    };
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const core::FolderItem made = Declares::WriteTemporarySound(folder, bytes, next);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(made.Name(), QStringLiteral("bl125000.wav"));
    struct stat st {};
    ASSERT_EQ(::stat(made.NativePath().toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile madeFile(made.NativePath());
    ASSERT_TRUE(madeFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(madeFile.readAll(), QByteArray("\x01\x02\x03", 3));
    QFile theirs(QString::fromStdString(dir.File("bl500000.wav")));
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), "theirs");
    QFile kept(QString::fromStdString(outside));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");

    // The number source repeats 0.5 for ever, so the call must give up when the folder does not
    // exist and not wait for a name that works.
    EXPECT_TRUE(Declares::WriteTemporarySound(core::FolderItem(QString::fromStdString(dir.File("none"))), bytes,
                                              [] { return 0.5; })
                    .IsNull());
    EXPECT_TRUE(Declares::WriteTemporarySound(core::FolderItem(), bytes, [] { return 0.5; }).IsNull());
}

class MovieSoundTest : public movietest::MovieSandbox {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called by hand, and first.
        MovieSandbox::SetUp();
        InstallEngine();
    }

    // The temporary WAVE file's bytes.
    static QByteArray Wave() {
        // Goes through the global that libMorphSaveMOVSound sets, so this is the latest choice. It
        // is empty when there is no file to open.
        QFile f(Declares::avfAudioFileTempWAV.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A movie of `seconds` at 2 frames a second, 16 x 16, with the sound chosen before.
    core::FolderItem SoundMovie(const std::string& name, double seconds) {
        Local::PROF->MOVFormat(1);
        Local::PROF->MOVRate(2);
        const core::FolderItem picture = Picture("frame.png", 16, 16, Qt::gray);
        const core::FolderItem movie = Place(name);
        // EXPECT is used because ASSERT needs a function returning void. Packing uses the sound
        // chosen last and also removes its temporary file, so a test must look at the WAVE before
        // calling this.
        EXPECT_TRUE(PackMovie(movie, 16, 16, std::vector<core::FolderItem>(size_t(seconds * 2), picture)))
            << Declares::MovieWriterError().toStdString();
        return movie;
    }

    static double Seconds(const std::string& text) { return movieprobe::Number(text); }
};

TEST_F(MovieSoundTest, OnlyCutWithRepeatOrAFadeIsConverted) {
    const core::FolderItem sound = Sine("tone.wav", 1.0, 22050, 1);
    // None of these has the cut bit together with another one, so the original file is handed on
    // and no temporary file is made.
    for (const int32_t options : {0, 1, 2, 4, 8}) {
        ASSERT_TRUE(Declares::libMorphSaveMOVSound(sound, 2.0f, 0, options)) << options;
        EXPECT_EQ(Declares::avfAudioFile, sound);
        EXPECT_TRUE(Declares::avfAudioFileTempWAV.IsNull()) << options;
    }
    // Cut with repeat (3), with fade-in (5), with fade-out (9), and with all of them (15). The
    // original stays in avfAudioFile; the converted copy is kept beside it.
    for (const int32_t options : {3, 5, 9, 15}) {
        ASSERT_TRUE(Declares::libMorphSaveMOVSound(sound, 2.0f, 0, options)) << options;
        EXPECT_EQ(Declares::avfAudioFile, sound);
        const core::FolderItem wave = Declares::avfAudioFileTempWAV;
        ASSERT_FALSE(wave.IsNull()) << options;
        EXPECT_EQ(wave.Parent(), Common::TemporaryFolder());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^bl[0-9]+\\.wav$")).match(wave.Name()).hasMatch());
        struct stat st {};
        ASSERT_EQ(::stat(wave.NativePath().toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // A second choice replaces the first: one temporary file at a time.
        EXPECT_EQ(TemporaryFiles().size(), 1) << options;
    }
    // Ending with a null file, with no movie made, still has to clear away the temporary sound.
    Declares::libImagePackMOVEnd(core::FolderItem(), true);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

TEST_F(MovieSoundTest, TheWaveKeepsTheRateAndAtMostTwoChannels) {
    struct Case {
        int rate, channels, waveChannels;
    };
    // Six channels come down to two, one channel stays one, and the rate is never changed at this
    // stage.
    for (const Case c : {Case{22050, 1, 1}, Case{48000, 6, 2}}) {
        ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("in.wav", 1.0, c.rate, c.channels), 2.5f, 0, 3));
        const QByteArray b = Wave();
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(U16(b, 22), c.waveChannels);
        EXPECT_EQ(U32(b, 24), uint32_t(c.rate));
        EXPECT_EQ(U32(b, 28), uint32_t(c.waveChannels * 2 * c.rate));
        EXPECT_EQ(U16(b, 32), c.waveChannels * 2);
        // For the mono case, 2.5 s at 22050 Hz are 55125 frames of 2 bytes, 110250 bytes in all.
        const uint32_t data = uint32_t(2 * c.waveChannels * int64_t(2.5 * c.rate));
        EXPECT_EQ(U32(b, 40), data);
        EXPECT_EQ(U32(b, 4), data + 36);
        EXPECT_EQ(b.size(), int(44 + data));
        // Repeated: the second copy starts one second in, as the first did.
        const int block = 2 * c.waveChannels;
        // Compares 50 frames from frame 100 of the second copy with the same frames of the first.
        // One second is exactly c.rate frames, the length of the source.
        EXPECT_EQ(b.mid(44 + block * c.rate + block * 100, block * 50), b.mid(44 + block * 100, block * 50));
    }
    // A movie of no length still gets a valid file: the 44-byte head with a data size of 0.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("in.wav", 1.0, 22050, 1), 0.0f, 0, 3));
    EXPECT_EQ(Wave().size(), 44);
    EXPECT_EQ(U32(Wave(), 40), 0u);
}

TEST_F(MovieSoundTest, AnUnreadableSoundLeavesAMovieWithoutSound) {
    const core::FolderItem text = Place("notes.wav");
    QFile f(text.NativePath());
    // The name ends in .wav but the content is text, so the file must be judged by what is in it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no sound in here");
    f.close();
    // With options 0 nothing is converted, yet the unreadable file must be noticed there too, and
    // both globals must be null afterwards so that the movie is made without sound.
    for (const int32_t options : {0, 3}) {
        EXPECT_FALSE(Declares::libMorphSaveMOVSound(text, 2.0f, 0, options)) << options;
        EXPECT_TRUE(Declares::avfAudioFile.IsNull());
        EXPECT_TRUE(Declares::avfAudioFileTempWAV.IsNull());
        const core::FolderItem movie = SoundMovie("mute.mp4", 1.0);
        EXPECT_EQ(Stream(Path(movie), "v:0")["codec_name"], "h264");
        EXPECT_TRUE(Stream(Path(movie), "a:0").empty());
    }
    // A file that does not exist is an ordinary failure and returns false, while a null item is a
    // caller's mistake and throws.
    EXPECT_FALSE(Declares::libMorphSaveMOVSound(Place("missing.wav"), 2.0f, 0, 0));
    EXPECT_THROW(Declares::libMorphSaveMOVSound(core::FolderItem(), 2.0f, 0, 0), std::invalid_argument);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

TEST_F(MovieSoundTest, EveryInputBecomesAacStereoAt44100EndingWithTheMovie) {
    struct Case {
        int rate, channels;
        int32_t options;
    };
    // Options 0 feeds the original to the encoder and 3 goes through the temporary WAVE. Both ways
    // must end in the same format, and the 5-second sound must stop with the 3-second movie.
    const Case cases[] = {{22050, 1, 0}, {48000, 6, 0}, {22050, 1, 3}, {48000, 6, 3}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("in.wav", 5.0, c.rate, c.channels), 3.0f, 0, c.options));
        const core::FolderItem movie = SoundMovie("sound.mp4", 3.0);
        auto audio = Stream(Path(movie), "a:0");
        EXPECT_EQ(audio["codec_name"], "aac") << c.rate;
        EXPECT_EQ(audio["sample_rate"], "44100");
        EXPECT_EQ(audio["channels"], "2");
        EXPECT_EQ(audio["channel_layout"], "stereo");
        const double video = Seconds(Stream(Path(movie), "v:0")["duration"]);
        EXPECT_DOUBLE_EQ(video, 3.0);
        // An AAC frame holds 1024 samples, about 0.023 s at 44100 Hz, so the track can only match
        // the video to within one frame.
        EXPECT_NEAR(Seconds(audio["duration"]), video, 1024.0 / 44100) << c.rate << " " << c.options;
        // Measures the second from 1.0 to 2.0, which shows that the track carries the tone and is
        // not merely present.
        const auto loud = movieprobe::Volume(Path(movie), 1.0, 1.0);
        ASSERT_TRUE(loud.has_value());
        EXPECT_GT(loud->mean, -15.0) << c.rate << " " << c.channels;
        EXPECT_TRUE(TemporaryFiles().isEmpty());
    }
}

TEST_F(MovieSoundTest, CutRepeatAndFadesAreHeardWhereTheyBelong) {
    const core::FolderItem three = Sine("three.wav", 3.0, 44100, 1);
    auto volume = [](const core::FolderItem& movie, double from, double length) {
        const auto v = movieprobe::Volume(Path(movie), from, length);
        EXPECT_TRUE(v.has_value()) << from;
        return v ? v->mean : 0.0;
    };

    // Cut and Repeat, a 3-second sound in a 10-second movie: copies at 0, 3, 6 and 9 seconds.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(three, 10.0f, 0, 1 | 2));
    const core::FolderItem repeated = SoundMovie("repeat.mp4", 10.0);
    // 7.0 to 8.0 s lies in the third copy; the next check, from 9.2 to 9.8 s, lies in the fourth,
    // which the movie's end cuts after one second.
    EXPECT_GT(volume(repeated, 7.0, 1.0), -15.0);
    EXPECT_GT(volume(repeated, 9.2, 0.6), -15.0);
    EXPECT_NEAR(Seconds(Stream(Path(repeated), "a:0")["duration"]), 10.0, 1024.0 / 44100);

    // Cut and a fade-in of one second: once with the fade-in, then silence.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(three, 10.0f, 10, 1 | 4));
    const core::FolderItem faded = SoundMovie("fadein.mp4", 10.0);
    // Taken from 1.5 to 2.5 s, after the fade-in has finished and before the sound ends at 3 s, as
    // the reference for full level.
    const double full = volume(faded, 1.5, 1.0);
    EXPECT_GT(full, -15.0);
    // In the first tenth of a one-second fade the gain stays below about 0.1, which is -20 dB, so
    // a drop of 15 dB leaves some room.
    EXPECT_LT(volume(faded, 0.0, 0.1), full - 15.0);
    EXPECT_LT(volume(faded, 4.0, 5.0), -80.0);

    // Cut and a fade-out of one second on a sound longer than the movie.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("twelve.wav", 12.0, 44100, 2), 10.0f, 10 * 256, 1 | 8));
    const core::FolderItem fadedOut = SoundMovie("fadeout.mp4", 10.0);
    EXPECT_GT(volume(fadedOut, 5.0, 1.0), -15.0);
    EXPECT_LT(volume(fadedOut, 9.9, 0.1), volume(fadedOut, 5.0, 1.0) - 15.0);
    EXPECT_NEAR(Seconds(Stream(Path(fadedOut), "a:0")["duration"]), 10.0, 1024.0 / 44100);

    // Fades of 2 and 2 seconds do not fit a 3-second movie: none is made.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(three, 3.0f, 20 * 256 + 20, 1 | 4 | 8));
    const core::FolderItem unfaded = SoundMovie("nofade.mp4", 3.0);
    // A 2-second fade-in would hold the first 0.3 s to at most 0.15 of full level, about 16 dB
    // down, so a difference within 1 dB shows that there was none.
    EXPECT_NEAR(volume(unfaded, 0.0, 0.3), volume(unfaded, 1.5, 0.3), 1.0);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

}  // namespace
