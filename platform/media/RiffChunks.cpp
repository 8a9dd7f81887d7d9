// The chunk sizes of a RIFF file, walked by their headers alone.
#include "platform/media/RiffChunks.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace media {

namespace {

// Hops from chunk header to chunk header and compares each claimed size with the bytes left after
// that header. Only an overrun gives false: a file that cannot be opened or measured, or that is
// not RIFF, passes.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool RiffChunksFit(const std::string& path, std::string* error) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return true;  // the reader tells why it cannot open it
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, f.get()) != sizeof head || std::memcmp(head, "RIFF", 4) != 0) return true;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return true;
    const long end = std::ftell(f.get());
    if (end < 0) return true;
    long at = 12;
    unsigned char chunk[8];
    while (at + 8 <= end) {
        if (std::fseek(f.get(), at, SEEK_SET) != 0 || std::fread(chunk, 1, sizeof chunk, f.get()) != sizeof chunk) break;
        const uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) break;
        // The loop condition keeps end - at - 8 from going negative. In a file of 100 bytes, a
        // chunk at 12 may claim 80 bytes but not 81.
        if (uint64_t(size) > uint64_t(end - at - 8)) {
            if (error) *error = "the file is damaged: a part of it claims more bytes than the file holds";
            return false;
        }
        // A body of odd length is followed by a pad byte: size 5 at 12 leads to 26.
        at += 8 + long(size) + long(size & 1);
    }
    return true;
}

}  // namespace media
