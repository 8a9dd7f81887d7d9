// The base64 lines, three bytes to four characters at a time from the standard alphabet, "="
// padding the last group.
#include "platform/framework/Base64Lines.h"

#include <algorithm>

namespace core {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char* Group(const unsigned char* in, char* out) {
    const unsigned v = unsigned(in[0]) << 16 | unsigned(in[1]) << 8 | in[2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = kAlphabet[(v >> 6) & 63];
    out[3] = kAlphabet[v & 63];
    return out + 4;
}

// One line: up to 57 bytes.
char* Line(const unsigned char* in, std::ptrdiff_t size, char* out) {
    const unsigned char* end = in + size / 3 * 3;
    for (; in < end; in += 3) out = Group(in, out);
    if (size % 3 == 0) return out;
    const unsigned v = unsigned(in[0]) << 16 | (size % 3 == 2 ? unsigned(in[1]) << 8 : 0u);
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = size % 3 == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
    return out + 4;
}

}  // namespace

std::ptrdiff_t Base64LinesSize(std::ptrdiff_t bytes) {
    if (bytes <= 0) return 0;
    const std::ptrdiff_t lines = (bytes + kBase64LineBytes - 1) / kBase64LineBytes;
    return (bytes + 2) / 3 * 4 + lines - 1;
}

char* WriteBase64Lines(const unsigned char* data, std::ptrdiff_t size, char* out) {
    for (std::ptrdiff_t from = 0; from < size; from += kBase64LineBytes) {
        if (from > 0) *out++ = '\n';
        out = Line(data + from, std::min(kBase64LineBytes, size - from), out);
    }
    return out;
}

}  // namespace core
