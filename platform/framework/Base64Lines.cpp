// The base64 lines, three bytes to four characters at a time from the standard alphabet, "="
// padding the last group, and back.
#include "platform/framework/Base64Lines.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace core {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six bits each character of the alphabet stands for; kPadding for "=", kBlank for a blank of the
// line layout, kOther for the rest.
constexpr uint8_t kPadding = 64, kBlank = 65, kOther = 66;
// Built at compile time with 128 entries, so a UTF-16 unit must be found below 128 before it is
// used as an index.
constexpr auto kSextets = [] {
    std::array<uint8_t, 128> sextets{};
    sextets.fill(kOther);
    for (uint8_t i = 0; i < 64; ++i) sextets[size_t(kAlphabet[i])] = i;
    sextets['='] = kPadding;
    sextets['\n'] = sextets['\r'] = sextets[' '] = sextets['\t'] = kBlank;
    return sextets;
}();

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
    // Whole groups end here; the one or two bytes left over, if there are any, make the padded
    // group below.
    const unsigned char* end = in + size / 3 * 3;
    for (; in < end; in += 3) out = Group(in, out);
    if (size % 3 == 0) return out;
    // The second byte is read only when it exists, as a single left-over byte may be the last of
    // the caller's data.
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
    // 58 bytes make (58 + 56) / 57 = 2 lines and 60 / 3 * 4 + 2 - 1 = 81 characters: 76, a line
    // feed and 4. As 57 is a multiple of 3, only the last line can need padding.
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

// The bytes go to `out` before the count is held against `maxBytes`, so the room must follow from
// `size`, and after -1 `out` may hold part of the data.
std::ptrdiff_t ReadBase64Lines(const char16_t* text, std::ptrdiff_t size, std::ptrdiff_t maxBytes, unsigned char* out) {
    unsigned char* put = out;
    const char16_t* in = text;
    const char16_t* end = text + size;
    uint32_t group = 0;
    int held = 0, padding = 0;
    for (; in != end; ++in) {
        if (*in >= 128) return -1;
        const uint8_t sextet = kSextets[*in];
        if (sextet == kBlank) continue;
        if (sextet == kOther) return -1;
        if (sextet == kPadding) {
            // Padding can stand only third or fourth in a group, since one byte already needs two
            // characters.
            if (held < 2) return -1;
            ++padding;
            group <<= 6;
        } else {
            if (padding) return -1;
            group = group << 6 | sextet;
        }
        if (++held == 4) {
            // All three bytes are stored even for a padded group, but only the real ones count:
            // "QQ==" gives 0x410000, stores 0x41, 0, 0 and moves on by one.
            put[0] = uint8_t(group >> 16);
            put[1] = uint8_t(group >> 8);
            put[2] = uint8_t(group);
            put += 3 - padding;
            held = 0;
            group = 0;
            if (padding) {
                ++in;
                break;
            }
        }
    }
    // After a padded group only blanks may follow; without padding the text is already used up
    // here.
    for (; in != end; ++in) {
        if (*in >= 128 || kSextets[*in] != kBlank) return -1;
    }
    const std::ptrdiff_t written = put - out;
    // A group cut short is refused, while empty or blank text comes to 0 bytes.
    if (held != 0 || written > maxBytes) return -1;
    return written;
}

}  // namespace core
