// Bytes as base64 text in lines of 76 characters (57 bytes each) with a line feed between them and
// none after the last, the form a project file carries embedded files in; written straight into
// memory the caller holds, so that a large file's text is never made as a string, and read back in
// one pass.
#pragma once

#include <cstddef>

namespace core {

inline constexpr std::ptrdiff_t kBase64LineBytes = 57;
inline constexpr std::ptrdiff_t kBase64LineChars = 76;

// The characters of the lines for `bytes` bytes.
std::ptrdiff_t Base64LinesSize(std::ptrdiff_t bytes);

// Writes the lines for the `size` bytes at `data` to `out`, which has room for
// Base64LinesSize(size) characters; answers the end of what it wrote. Lines made from pieces whose
// sizes (all but the last) are multiples of kBase64LineBytes, joined by line feeds, are the lines
// of the whole.
char* WriteBase64Lines(const unsigned char* data, std::ptrdiff_t size, char* out);

// Reads the `size` UTF-16 units at `text` in one pass when they are whole groups of four characters
// of the alphabet, the last one padded at most, with blanks and line ends anywhere, and come to at
// most `maxBytes`: writes the bytes to `out`, which has room for size / 4 * 3 + 3 of them, and
// answers their count. Anything else answers -1, for a reader that tells what is wrong on its own.
std::ptrdiff_t ReadBase64Lines(const char16_t* text, std::ptrdiff_t size, std::ptrdiff_t maxBytes, unsigned char* out);

}  // namespace core
