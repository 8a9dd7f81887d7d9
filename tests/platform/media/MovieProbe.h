// What ffprobe and ffmpeg say about a movie the tests wrote: a stream's fields, the container's
// brand and its top-level boxes, the video packets' times and flags, the frames decoded as RGBA, and the loudness of a stretch
// of sound (volumedetect). Also sound files made with ffmpeg's generators. Argument vectors only.
#pragma once

#include "tests/support/ExternalTools.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movieprobe {

// Runs the program found on PATH; standard output and standard error both captured.
using Run = testsupport::CommandResult;
inline Run RunProgram(const std::vector<std::string>& argv) { return testsupport::RunCommand(argv); }

// The fields ffprobe shows of one stream ("v:0", "a:0"): codec_name, profile, pix_fmt, width,
// height, time_base, bit_rate, sample_rate, channels, channel_layout, duration, nb_frames...
// Empty when there is no such stream or the file cannot be read.
std::map<std::string, std::string> Stream(const std::string& path, const std::string& which);
// A number as ffprobe writes it (with a point, whatever the locale); 0 when there is none.
double Number(const std::string& text);
// The container's major brand ("qt  " for QuickTime, "isom" for MPEG-4); empty when unreadable.
std::string MajorBrand(const std::string& path);

struct Packet {
    int64_t pts = 0;
    int64_t duration = 0;
    bool key = false;
};
// The packets of the first video stream in file order, times in the stream's time base.
std::vector<Packet> VideoPackets(const std::string& path);

// The top-level boxes of an MPEG-4 or QuickTime file in file order ("ftyp", "moov", "mdat"...).
std::vector<std::string> TopBoxes(const std::string& path);

// Every video frame as straight RGBA bytes, width x height each.
std::vector<std::vector<uint8_t>> Frames(const std::string& path, int width, int height);

// The loudness of the first sound stream from `start` for `length` seconds: mean and maximum in dB
// as volumedetect measures them (-91 for silence).
struct Loudness {
    double mean = 0;
    double max = 0;
};
std::optional<Loudness> Volume(const std::string& path, double start, double length);

// A sine sound made by ffmpeg: `seconds` long at `rate` Hz with `channels` channels, 16-bit, in the
// container the file name's extension picks. False when ffmpeg fails.
bool MakeSine(const std::string& path, double seconds, int rate, int channels, int frequency = 440);

}  // namespace movieprobe
