// The movie's sound: the decision, the conversion to the movie's length and the temporary WAVE file.
#include "editor/bindings/writers/DeclaresMovieSound.h"

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "platform/media/SoundDecoder.h"
#include "platform/media/SoundProbe.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Declares {

namespace {

// Settles which sound the next movie carries and leaves the answer in avfAudioFile and
// avfAudioFileTempWAV, the state shared with the movie writer, so it has to run before the movie
// is started. libMorphSaveMOVSound drives the rest: without a conversion it only probes the file,
// otherwise the decoded samples pass through FitMovieSound, MovieSoundWave and WriteTemporarySound
// in that order. A failure on either path ends in DropSound, which leaves no sound recorded.
constexpr int64_t kWaveHead = 44;

// Writes the value's low `bytes` bytes at `at`, little-endian; returns the offset after them.
size_t PutLE(std::vector<uint8_t>& out, size_t at, uint64_t value, int bytes) {
    // The lowest byte goes first and higher bytes are cut off: 44100 (0xAC44) in 4 bytes becomes
    // 44 AC 00 00. The buffer must already be large enough, as nothing grows it here.
    for (int i = 0; i < bytes; ++i) out[at + size_t(i)] = uint8_t(value >> (8 * i));
    return at + size_t(bytes);
}
size_t PutTag(std::vector<uint8_t>& out, size_t at, const char* tag) {
    std::memcpy(out.data() + at, tag, 4);
    return at + 4;
}

// Scales frames [first, first + count) of the block: frame i by factor(i), each sample truncated.
template <typename Factor>
void Ramp(std::vector<int16_t>& samples, int32_t channels, int64_t first, int64_t count, Factor factor) {
    for (int64_t i = 0; i < count; ++i) {
        const float f = factor(i);
        int16_t* frame = samples.data() + (first + i) * channels;
        // Factors stay within 0 to 1, so the product fits 16 bits; truncation is toward zero, so
        // -3 at 0.5 gives -1.
        for (int32_t c = 0; c < channels; ++c) frame[c] = int16_t(std::trunc(double(frame[c]) * double(f)));
    }
}

// Clears only the chosen file; its caller has already emptied avfAudioFileTempWAV. The constant
// false lets a caller return the call directly.
bool DropSound() {
    avfAudioFile = core::FolderItem();
    return false;
}

}  // namespace

int64_t MovieSoundFrames(float movieLength, int32_t rate) {
    const double frames = double(movieLength) * double(rate);
    // Written as a negation so that NaN also gives 0 frames.
    if (!(frames > 0)) return 0;
    // The limit lies just below 2^63, beyond which the cast to int64_t would be undefined.
    return frames >= 9.0e18 ? INT64_MAX : int64_t(std::trunc(frames));
}

// The result is allocated in full from movieLength and rate with no limit here, so the caller has
// to bound them first, as libMorphSaveMOVSound does.
std::vector<int16_t> FitMovieSound(const std::vector<int16_t>& source, int32_t channels, int32_t rate,
                                   float movieLength, int32_t fadeLengths, int32_t options) {
    const int64_t c = std::clamp(channels, 1, 2);
    const int64_t total = MovieSoundFrames(movieLength, rate);  // T
    // The division drops an incomplete last frame.
    const int64_t frames = int64_t(source.size()) / c;          // F
    std::vector<int16_t> out(size_t(total * c), 0);
    auto copy = [&](int64_t at, int64_t count) {
        std::copy_n(source.begin(), count * c, out.begin() + at * c);
    };
    if (frames >= total) {
        copy(0, total);
    } else if ((options & kMovieSoundRepeat) && frames > 0) {
        // The last pass is shortened to fit: 3 source frames in a movie of 8 are copied as 3, 3
        // and 2. An empty source must not get here, since the step would be 0 and the loop
        // endless.
        for (int64_t at = 0; at < total; at += frames) copy(at, std::min(frames, total - at));
    } else {
        copy(0, frames);
    }

    // Fades, when both fit into the movie (compared in single precision).
    const float fadeIn = float(fadeLengths & 0xFF) / 10.0f;
    // For example, fadeLengths 0x140A means a fade-in of 1.0 s (10 tenths) and a fade-out of 2.0 s
    // (20 tenths).
    const float fadeOut = float((fadeLengths >> 8) & 0xFF) / 10.0f;
    // Both lengths count here even when only one fade is switched on; if their sum is too long,
    // neither is applied.
    if (!(fadeIn + fadeOut <= movieLength)) return out;
    auto span = [&](float seconds) { return std::min(total, int64_t(std::trunc(double(seconds) * double(rate)))); };
    // Factors i / (n - 1) up and 1 - i / (n - 1) down; a fade of one frame is that frame silenced.
    if (options & kMovieSoundFadeIn) {
        const int64_t n = span(fadeIn);
        // With n = 5 the factors are 0, 0.25, 0.5, 0.75 and 1.
        Ramp(out, int32_t(c), 0, n, [n](int64_t i) { return n > 1 ? float(i) / float(n - 1) : 0.0f; });
    }
    if (options & kMovieSoundFadeOut) {
        const int64_t n = span(fadeOut);
        Ramp(out, int32_t(c), total - n, n, [n](int64_t i) { return n > 1 ? 1.0f - float(i) / float(n - 1) : 0.0f; });
    }
    return out;
}

std::vector<uint8_t> MovieSoundWave(const std::vector<int16_t>& samples, int32_t channels, int32_t rate) {
    const uint64_t data = uint64_t(samples.size()) * 2;
    std::vector<uint8_t> out(size_t(kWaveHead) + size_t(data));
    size_t at = PutTag(out, 0, "RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and the size itself, hence 44 - 8 = 36 plus
    // the data.
    at = PutLE(out, at, data + 36, 4);
    at = PutTag(out, at, "WAVE");
    at = PutTag(out, at, "fmt ");
    at = PutLE(out, at, 16, 4);
    at = PutLE(out, at, 1, 2);  // PCM
    at = PutLE(out, at, uint64_t(channels), 2);
    at = PutLE(out, at, uint64_t(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    at = PutLE(out, at, uint64_t(channels) * 2 * uint64_t(rate), 4);
    at = PutLE(out, at, uint64_t(channels) * 2, 2);
    at = PutLE(out, at, 16, 2);
    at = PutTag(out, at, "data");
    at = PutLE(out, at, data, 4);
    for (int16_t s : samples) at = PutLE(out, at, uint16_t(s), 2);
    return out;
}

// Rounding makes 1000000 possible too: 0.9999999 yields it, so the number can have seven digits.
int32_t TemporarySoundNumber(double fraction) { return int32_t(std::trunc(fraction * 1000000.0 + 0.5)); }

core::FolderItem WriteTemporarySound(const core::FolderItem& folder, const std::vector<uint8_t>& bytes,
                                     const std::function<double()>& fraction) {
    if (folder.IsNull()) return {};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const core::FolderItem file = folder.Child(QStringLiteral("bl%1.wav").arg(TemporarySoundNumber(fraction())));
        const QByteArray path = file.EncodedPath();
        // O_EXCL makes creation fail on a name already taken, even by a dangling link, and mode
        // 0600 keeps the file to its owner.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;  // another file (or a link) of that name: pick again
            // Other errors, such as a missing folder, would not go away with another number.
            return {};
        }
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take only part of the bytes, so the loop continues from what was
            // accepted.
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        // Closing comes before the length check so the descriptor is released on failure too, and
        // its result counts because some file systems report a write error only here.
        const bool closed = ::close(fd) == 0;
        if (done == bytes.size() && closed) return file;
        ::unlink(path.constData());
        return {};
    }
    return {};
}

bool SoundFileReadable(const core::FolderItem& file) { return media::SoundReadable(file.EncodedPath().toStdString()); }

QString SoundFileReason(const core::FolderItem& file) {
    const int fd = ::open(file.EncodedPath().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Common::SystemReason(errno);
    ::close(fd);
    // Opening a folder read-only succeeds, so it needs its own test to get the system's wording.
    if (file.IsFolder()) return Common::SystemReason(EISDIR);
    return QStringLiteral("no sound that can be read");
}

bool libMorphSaveMOVSound(const core::FolderItem& file, float movieLength, int32_t fadeLengths, int32_t options) {
    if (file.IsNull()) throw std::invalid_argument("libMorphSaveMOVSound: no sound file");
    // A converted sound chosen earlier and never used goes first.
    if (!avfAudioFileTempWAV.IsNull()) Common::ForceDeleteFile(avfAudioFileTempWAV);
    // Emptied before anything can fail, so a refused sound never leaves the previous conversion's
    // name behind.
    avfAudioFileTempWAV = core::FolderItem();
    avfAudioFile = file;
    const std::string path = file.EncodedPath().toStdString();

    // Cut alone does not convert, and neither do Repeat or the fades without Cut: options 1 and 6
    // keep the file as it is, 3 and 5 convert it.
    const bool convert = (options & kMovieSoundCut) &&
                         (options & (kMovieSoundRepeat | kMovieSoundFadeIn | kMovieSoundFadeOut));
    if (!convert) return media::SoundReadable(path) || DropSound();

    // No more than the movie's length is used, repeated or not.
    media::SoundRequest request;
    request.maxSeconds = movieLength > 0 ? double(movieLength) : 1e-6;
    media::SoundSamples sound;
    if (!media::DecodeSound(path, request, sound) || sound.channels < 1) return DropSound();
    const int32_t channels = std::min(sound.channels, 2);
    // The WAVE head counts the bytes in 32 bits.
    const int64_t frames = MovieSoundFrames(movieLength, sound.rate);
    // Checked before the samples are allocated. For stereo the limit is 1073741814 frames, roughly
    // 6.7 hours at 44100.
    if (frames > (int64_t(UINT32_MAX) - 36) / (2 * channels)) return DropSound();
    const std::vector<uint8_t> wave =
        MovieSoundWave(FitMovieSound(sound.samples, channels, sound.rate, movieLength, fadeLengths, options), channels,
                       sound.rate);
    const core::FolderItem made = WriteTemporarySound(Common::TemporaryFolder(), wave,
                                                      [] { return QRandomGenerator::global()->generateDouble(); });
    if (made.IsNull()) return DropSound();
    // avfAudioFile still names the original; the converted file is recorded beside it and only
    // once completely written.
    avfAudioFileTempWAV = made;
    return true;
}

}  // namespace Declares
