// zorTextFile: reading a text file whole within the library's size limit, and the twelve-decimal
// numbers of the library's text files written in the C locale.
#include "engine/zor/zorTextFile.h"

#include <cstdio>
#include <cstring>

namespace zor {

char* ReadTextFile(const char* path, int64_t* size) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return nullptr;
    char* text = nullptr;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    if (length > 0 && length < kZorMaxBytes && std::fseek(f, 0, SEEK_SET) == 0) {
        text = static_cast<char*>(zorAlloc(size_t(length)));
        if (text && std::fread(text, 1, size_t(length), f) != size_t(length)) {
            zorFree(text);
            text = nullptr;
        }
    }
    std::fclose(f);
    if (text && size) *size = length;
    return text;
}

bool WriteFixed12(FILE* f, double value, const char* after) {
    char text[400];
    auto r = std::to_chars(text, text + sizeof(text) - 8, value, std::chars_format::fixed, 12);
    if (r.ec != std::errc()) return false;
    size_t n = size_t(r.ptr - text);
    size_t tail = std::strlen(after);
    if (tail > 7) return false;
    std::memcpy(text + n, after, tail);
    n += tail;
    return std::fwrite(text, 1, n, f) == n;
}

}  // namespace zor
