// The recording stand-in for the engine library: what every recorded export shares. Each export
// starts a Call with Begin, keeps what it was handed, and the test reads it back through the Rec*
// exports. The stand-in's exports live in RecordingEngine*.cpp, one file per family.
#pragma once

#define BV_BUILDING_ENGINE
#include "engine/Blendivore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace recording {

struct Call {
    std::string name;
    std::vector<uint8_t> bytes;
    std::vector<int64_t> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
};

// The call recorded last and how many calls were recorded.
extern Call last;
extern int32_t calls;

// Starts recording a call of the named export.
Call& Begin(const char* name);
// Keeps a copy of the block's bytes as the call's bytes; AddBytes appends another block.
void Keep(Call& call, const void* block, size_t bytes);
void AddBytes(Call& call, const void* block, size_t bytes);
// A text as it is recorded: a null one as "<null>".
std::string Text(const char* text);

}  // namespace recording
