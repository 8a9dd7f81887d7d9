// Writing 300 frames of 1920x1080 as an H.264 MPEG-4 movie through the movie writer, against the
// ffmpeg program encoding the same raw frames (piped in as BGRA) with the same settings in the same run:
// libx264, profile Main, every frame a key frame, the same average bit rate and buffer, 15 frames a
// second, time scale 600. ffmpeg is the floor: both spend nearly all their time inside libx264.
#include "bench/BenchFrames.h"
#include "bench/BenchTiming.h"
#include "platform/media/MovieTimes.h"
#include "platform/media/MovieWriter.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kDistinct = 30, kRate = 15, kQuality = 50;
using benchtiming::Clock;
using benchtiming::Seconds;

// ffmpeg reading the frames from a pipe; false when it could not run or failed.
bool FfmpegEncode(const std::vector<std::vector<uint32_t>>& frames, const std::string& out, int64_t bitRate) {
    const std::string rate = std::to_string(bitRate);
    const std::string buffer = std::to_string(2 * bitRate / kRate);
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "rawvideo", "-pix_fmt", "bgra",
                                     "-s", std::to_string(kWidth) + "x" + std::to_string(kHeight), "-framerate",
                                     std::to_string(kRate), "-i", "pipe:0", "-c:v", "libx264", "-profile:v", "main",
                                     "-g", "1", "-bf", "0", "-b:v", rate, "-maxrate", rate, "-bufsize", buffer,
                                     "-pix_fmt", "yuv420p", "-video_track_timescale", "600", "-f", "mp4", out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    bool ok = spawned == 0;
    for (int n = 0; ok && n < kFrames; ++n) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(frames[size_t(n % kDistinct)].data());
        size_t left = frames[0].size() * 4;
        while (ok && left > 0) {
            const ssize_t w = write(pipeFds[1], bytes, left);
            ok = w > 0;
            if (ok) {
                bytes += w;
                left -= size_t(w);
            }
        }
    }
    close(pipeFds[1]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    testsupport::TempDir dir;
    std::vector<std::vector<uint32_t>> frames(kDistinct, std::vector<uint32_t>(size_t(kWidth) * kHeight));
    for (int i = 0; i < kDistinct; ++i) benchframes::ToWords(benchframes::Rgba(kWidth, kHeight, i), frames[size_t(i)].data());

    media::MovieFormat format;
    format.container = media::MovieContainer::Mpeg4;
    format.codec = media::MovieVideoCodec::H264;
    format.width = kWidth;
    format.height = kHeight;
    format.frameRate = kRate;
    format.bitRate = media::MovieBitRate(kWidth, kHeight, kQuality, kRate);

    const std::string ours = dir.File("writer.mp4");
    auto start = Clock::now();
    media::MovieWriter writer;
    bool ok = writer.Open(ours, format);
    for (int n = 0; ok && n < kFrames; ++n)
        ok = writer.AddFrame(reinterpret_cast<const uint8_t*>(frames[size_t(n % kDistinct)].data()), kWidth * 4,
                             media::MovieFrameTime(kRate, n));
    ok = ok && writer.Finish(media::MovieFrameTime(kRate, kFrames));
    const double writerSeconds = Seconds(start);

    const std::string theirs = dir.File("ffmpeg.mp4");
    start = Clock::now();
    const bool refOk = FfmpegEncode(frames, theirs, format.bitRate);
    const double ffmpegSeconds = Seconds(start);
    if (!ok || !refOk) {
        std::printf("failed: writer %d (%s), ffmpeg %d\n", ok, writer.Error().c_str(), refOk);
        return 1;
    }
    const auto ourBytes = std::filesystem::file_size(ours);
    const auto theirBytes = std::filesystem::file_size(theirs);
    std::printf("%d frames of %dx%d to H.264 MPEG-4, every frame a key frame, %lld bits a second\n", kFrames, kWidth,
                kHeight, static_cast<long long>(format.bitRate));
    std::printf("  movie writer:          %7.2f s  %6.1f frames/s  %9.0f KiB\n", writerSeconds, kFrames / writerSeconds,
                ourBytes / 1024.0);
    std::printf("  ffmpeg (piped frames): %7.2f s  %6.1f frames/s  %9.0f KiB\n", ffmpegSeconds, kFrames / ffmpegSeconds,
                theirBytes / 1024.0);
    std::printf("  time writer / ffmpeg: %.2f\n", writerSeconds / ffmpegSeconds);
    return 0;
}
