// The sounds of the shipped overlay content: short clips synthesised here and written as WAVE files
// (16-bit PCM, mono, 22050 Hz).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stuff {

struct StuffSound {
    const char* name;  // the file name under Stuff/Sound, ".wav"
    std::vector<int16_t> (*synthesise)();
};

constexpr int kSoundRate = 22050;

const std::vector<StuffSound>& StuffSounds();

// Writes mono 16-bit samples at kSoundRate as a WAVE file; false when the file cannot be written.
bool WriteWave(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace stuff
