// The face library's one diagnostics switch (see zorTrace.h).
#include "engine/zor/zorTrace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zor {

bool TraceOn() {
    // Read on every call: the switch may change while the program runs (tests set it).
    const char* v = std::getenv("BLENDIVORE_ENGINE_TRACE");
    return v && *v && std::strcmp(v, "0") != 0;
}

void Trace(const char* name) {
    if (TraceOn()) std::printf("libzor: %s\n", name);
}

void TraceLine(const char* format, ...) {
    if (!TraceOn()) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
}

}  // namespace zor
