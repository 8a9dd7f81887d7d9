// Fuzzes the reading of sound files (a project's or the movie's sound layer, the packer's sound): any
// bytes are found readable or not, and decode to whole frames of one or two channels at a real rate,
// or fail with a reason.
#include "fuzz/FuzzCheck.h"
#include "platform/media/SoundDecoder.h"
#include "platform/media/SoundProbe.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string& FuzzFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/bv-fuzz-sound-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (!dir) std::abort();
        return std::string(dir) + "/input";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = FuzzFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    std::string error;
    media::SoundReadable(path, &error);
    // As the export asks for a sound: its own rate and channels, and the movie's length at the most.
    media::SoundRequest request;
    request.maxSeconds = 2;
    media::SoundSamples out;
    if (media::DecodeSound(path, request, out, &error)) {
        Check(out.channels == 1 || out.channels == 2);
        Check(out.rate > 0);
        Check(out.samples.size() % size_t(out.channels) == 0);
    } else {
        Check(out.samples.empty() && !error.empty());
    }
    return 0;
}
