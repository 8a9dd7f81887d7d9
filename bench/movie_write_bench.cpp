// Writing 1920x1080 frames as a movie through the movie writer, against FFmpeg's own encoders driven
// in the same process on the same frames after the same colour conversion (libswscale, BGRA to the
// codec's format, bicubic, full-range RGB into limited-range BT.709), with the same settings and all
// cores: 300 frames of H.264 MPEG-4 against libx264 (profile Main, every frame a key frame, the same
// average bit rate and buffer, 15 frames a second, time scale 600), and 60 frames of ProRes 4444
// QuickTime against prores_ks. The references write their packets straight into a file.
#include "bench/BenchFrames.h"
#include "bench/BenchTiming.h"
#include "platform/media/MovieTimes.h"
#include "platform/media/MovieWriter.h"
#include "tests/support/TempDir.h"

#include "bench/BenchEncoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kDistinct = 30, kRate = 15, kQuality = 50;
using benchtiming::Clock;
using benchtiming::Seconds;
using Frames = std::vector<std::vector<uint32_t>>;

struct Run {
    double seconds = 0;
    uint64_t bytes = 0;
    bool ok = false;
};

Run Writer(const media::MovieFormat& format, const Frames& frames, int count, const std::string& path) {
    Run run;
    const auto start = Clock::now();
    media::MovieWriter writer;
    bool ok = writer.Open(path, format);
    for (int n = 0; ok && n < count; ++n)
        ok = writer.AddFrame(reinterpret_cast<const uint8_t*>(frames[size_t(n % kDistinct)].data()), kWidth * 4,
                             media::MovieFrameTime(kRate, n));
    ok = ok && writer.Finish(media::MovieFrameTime(kRate, count));
    run.seconds = Seconds(start);
    if (!ok) std::fprintf(stderr, "the movie writer failed: %s\n", writer.Error().c_str());
    run.ok = ok;
    run.bytes = ok ? std::filesystem::file_size(path) : 0;
    return run;
}

Run Encoder(const media::MovieFormat& format, const Frames& frames, int count, const std::string& path) {
    Run run;
    const auto start = Clock::now();
    {
        benchencoder::Reference reference;
        bool ok = reference.Open(format, path);
        for (int n = 0; ok && n < count; ++n)
            ok = reference.Add(frames[size_t(n % kDistinct)].data(), media::MovieFrameTime(kRate, n));
        run.ok = ok && reference.Finish();
    }
    run.seconds = Seconds(start);
    if (!run.ok) std::fprintf(stderr, "the reference encoder failed\n");
    run.bytes = run.ok ? std::filesystem::file_size(path) : 0;
    return run;
}

}  // namespace

int main() {
    av_log_set_level(AV_LOG_QUIET);
    testsupport::TempDir dir;
    Frames frames(kDistinct, std::vector<uint32_t>(size_t(kWidth) * kHeight));
    for (int i = 0; i < kDistinct; ++i) benchframes::ToWords(benchframes::Rgba(kWidth, kHeight, i), frames[size_t(i)].data());

    struct Row {
        const char* name;
        const char* encoder;
        media::MovieContainer container;
        media::MovieVideoCodec codec;
        int frames;
    };
    const Row rows[] = {
        {"H.264 MPEG-4", "libx264", media::MovieContainer::Mpeg4, media::MovieVideoCodec::H264, 300},
        {"ProRes 4444 QuickTime", "prores_ks", media::MovieContainer::QuickTime, media::MovieVideoCodec::ProRes4444, 60},
    };
    std::printf("movie_write_bench: %dx%d frames, %d a second, against the encoder alone in this process\n", kWidth,
                kHeight, kRate);
    bool ok = true;
    for (const Row& row : rows) {
        media::MovieFormat format;
        format.container = row.container;
        format.codec = row.codec;
        format.width = kWidth;
        format.height = kHeight;
        format.frameRate = kRate;
        format.bitRate = media::MovieBitRate(kWidth, kHeight, kQuality, kRate);
        const Run writer = Writer(format, frames, row.frames, dir.File("writer.mov"));
        const Run encoder = Encoder(format, frames, row.frames, dir.File("encoder.raw"));
        ok = ok && writer.ok && encoder.ok;
        if (!writer.ok || !encoder.ok) continue;
        std::printf("  %s, %d frames\n", row.name, row.frames);
        std::printf("    movie writer:      %7.2f s  %6.1f frames/s  %9.0f KiB\n", writer.seconds,
                    row.frames / writer.seconds, writer.bytes / 1024.0);
        std::printf("    %-9s alone:   %7.2f s  %6.1f frames/s  %9.0f KiB\n", row.encoder, encoder.seconds,
                    row.frames / encoder.seconds, encoder.bytes / 1024.0);
        std::printf("    time writer / %s: %.2f\n", row.encoder, writer.seconds / encoder.seconds);
    }
    return ok ? 0 : 1;
}
