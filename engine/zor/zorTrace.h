// The face library's diagnostics: the entry of each public function and the external model's
// messages, printed on standard output only while the environment variable BLENDIVORE_ENGINE_TRACE
// is set to anything but "" or "0". Off by default, so the library prints nothing on its own.
#pragma once

namespace zor {

bool TraceOn();
// "libzor: <name>" when tracing is on.
void Trace(const char* name);
// A line of its own (printf format, newline added) when tracing is on.
void TraceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zor
