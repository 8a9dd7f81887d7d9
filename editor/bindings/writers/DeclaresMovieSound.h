// The movie's sound track, chosen before the movie writer starts: the sound file as it is, or, when
// the options ask for it, its samples cut or padded with silence to the movie's length, repeated and
// faded in and out, written as a 16-bit PCM WAVE file "bl<number>.wav" in the private temporary folder.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace Declares {

// Bits of the options argument.
inline constexpr int32_t kMovieSoundCut = 1;
inline constexpr int32_t kMovieSoundRepeat = 2;
inline constexpr int32_t kMovieSoundFadeIn = 4;
inline constexpr int32_t kMovieSoundFadeOut = 8;

// Records the sound of the next movie (avfAudioFile). The sound is converted when Cut comes with at
// least one of Repeat, FadeIn and FadeOut; then avfAudioFileTempWAV names the WAVE file made. Movie
// length in seconds; fade lengths: bits 0 to 7 the fade-in, bits 8 to 15 the fade-out, in tenths of a
// second. False, with no sound recorded, when the sound cannot be read or its WAVE file cannot be
// made: the movie is then written without sound. A null file raises std::invalid_argument.
bool libMorphSaveMOVSound(const core::FolderItem& file, float movieLength, int32_t fadeLengths, int32_t options);

// Whether the file holds a sound the movie writers read.
bool SoundFileReadable(const core::FolderItem& file);
// Why a sound file that was refused cannot be taken: the system's words when it cannot be opened
// ("No such file or directory"), else that it holds no sound that can be read.
QString SoundFileReason(const core::FolderItem& file);

// The sound's length for the movie in sample frames: trunc(movie length x rate), 0 for a length that
// is not positive.
int64_t MovieSoundFrames(float movieLength, int32_t rate);

// The conversion: `source` holds 16-bit samples of `channels` (1 or 2) channels interleaved by frame.
// The result holds exactly MovieSoundFrames(movieLength, rate) frames: the source's first frames, or
// the source once (or over and over with Repeat) followed by silence; then, when the two fades fit
// into the movie, the fade-in's first frames and the fade-out's last frames scaled by a linear ramp
// (single precision, truncated toward zero), so that the first and the last frame are silent.
std::vector<int16_t> FitMovieSound(const std::vector<int16_t>& source, int32_t channels, int32_t rate,
                                   float movieLength, int32_t fadeLengths, int32_t options);

// The WAVE file of the samples: a 44-byte RIFF head (PCM, 16 bits) and the samples, little-endian.
std::vector<uint8_t> MovieSoundWave(const std::vector<int16_t>& samples, int32_t channels, int32_t rate);

// The number in a temporary sound's name for a random fraction 0 <= r < 1: trunc(r x 1000000 + 0.5).
int32_t TemporarySoundNumber(double fraction);

// Creates "bl<number>.wav" in the folder, exclusively and with mode 0600, taking numbers from
// `fraction` until a name is free (at most 1000 tries; an existing file or link is never touched),
// and writes the bytes. The file made, or the empty reference when none could be written (a partly
// written file is deleted).
core::FolderItem WriteTemporarySound(const core::FolderItem& folder, const std::vector<uint8_t>& bytes,
                                     const std::function<double()>& fraction);

}  // namespace Declares
