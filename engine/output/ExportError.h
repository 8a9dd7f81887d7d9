// Why the last export's writer failed: the first failure since a writer started, with the system's
// error number (0 when a library, not the system, refused) and the words of the system or the library.
// The writers on worker threads note theirs too; the first one noted is kept.
#pragma once

#include "platform/imageio/ByteSink.h"

#include <cstdint>
#include <string>

namespace output {

// Forgets the reason noted: a writer starts.
void ClearExportError();
// Notes a reason, unless one is noted already.
void NoteExportError(int errorNumber, const std::string& reason);
// Notes the sink's reason when it has one, else `otherwise` (a library's or the writer's own words).
void NoteSinkError(const ByteSink& sink, const std::string& otherwise);
// Copies the reason's words into text (at most capacity - 1 bytes and a closing 0) and its error
// number into *errorNumber; answers the length of the words, 0 when none is noted.
int32_t CopyExportError(char* text, int32_t capacity, int32_t* errorNumber);

}  // namespace output
