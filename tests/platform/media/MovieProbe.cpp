// ffprobe and ffmpeg run on the tests' movies, their answers parsed.
#include "tests/platform/media/MovieProbe.h"

#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace movieprobe {

// With the section wrappers off, ffprobe prints one key=value pair a line, so "width=64" becomes
// fields["width"] = "64". A failed run and a selector that matches no stream both give an empty
// map.
std::map<std::string, std::string> Stream(const std::string& path, const std::string& which) {
    std::map<std::string, std::string> fields;
    const Run run = RunProgram({"ffprobe", "-v", "error", "-select_streams", which, "-show_streams", "-of",
                                "default=noprint_wrappers=1", path});
    if (run.exitCode != 0) return fields;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        // The split is at the first '=', so a value may itself contain one. emplace keeps the
        // first value when a key comes twice.
        if (eq != std::string::npos) fields.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return fields;
}

double Number(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0;
    // Text after the number is ignored, and text that does not start with one, such as "N/A",
    // gives 0.
    return (in >> v) ? v : 0.0;
}

std::string MajorBrand(const std::string& path) {
    const Run run = RunProgram({"ffprobe", "-v", "error", "-show_entries", "format_tags=major_brand", "-of",
                                "default=noprint_wrappers=1:nokey=1", path});
    if (run.exitCode != 0) return {};
    // Only line ends are trimmed below: the spaces that pad a brand to four characters, as in "qt
    // ", belong to it.
    std::string brand = run.out;
    while (!brand.empty() && (brand.back() == '\n' || brand.back() == '\r')) brand.pop_back();
    return brand;
}

std::vector<Packet> VideoPackets(const std::string& path) {
    std::vector<Packet> packets;
    const Run run = RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                "packet=pts,duration,flags", "-of", "csv=p=0", path});
    if (run.exitCode != 0) return packets;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        Packet p;
        char flags[16] = {};
        long long pts = 0, duration = 0;
        // A line reads like "85,86,K__". One without three readable fields, for instance with N/A
        // as its time, is skipped, so the result can be shorter than the packet list. The width 15
        // leaves room in flags for the terminating zero.
        if (std::sscanf(line.c_str(), "%lld,%lld,%15s", &pts, &duration, flags) != 3) continue;
        p.pts = pts;
        p.duration = duration;
        p.key = flags[0] == 'K';
        packets.push_back(p);
    }
    return packets;
}

std::vector<std::vector<uint8_t>> Frames(const std::string& path, int width, int height) {
    std::vector<std::vector<uint8_t>> frames;
    // Passthrough keeps ffmpeg from repeating or dropping frames to even out the rate, so the
    // count is that of the decoded frames.
    const Run run = RunProgram({"ffmpeg", "-v", "error", "-i", path, "-map", "0:v:0", "-vsync", "passthrough", "-f", "rawvideo", "-pix_fmt",
                                "rgba", "-"});
    // The raw output has no frame marks, so width and height must be the coded size: a 199 x 201
    // picture padded to 200 x 202 is cut every 161600 bytes. A zero size has to return here, as
    // the loop below would never advance.
    const size_t size = size_t(width) * size_t(height) * 4;
    if (run.exitCode != 0 || size == 0) return frames;
    for (size_t at = 0; at + size <= run.out.size(); at += size)
        frames.emplace_back(run.out.begin() + long(at), run.out.begin() + long(at + size));
    return frames;
}

std::optional<Loudness> Volume(const std::string& path, double start, double length) {
    // Seconds with a point, whatever the locale.
    auto text = [](double seconds) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.setf(std::ios::fixed);
        out.precision(3);
        out << seconds;
        return out.str();
    };
    const std::string from = text(start), span = text(length);
    // volumedetect reports through ffmpeg's log on standard error, at info level, so this call
    // does not pass "-v error" as the others do.
    const Run run = RunProgram({"ffmpeg", "-nostats", "-hide_banner", "-ss", from, "-t", span, "-i", path, "-map",
                                "0:a:0", "-af", "volumedetect", "-f", "null", "-"});
    if (run.exitCode != 0) return std::nullopt;
    // Reads the number after the key's first occurrence: "mean_volume: -20.5 dB" gives -20.5, as
    // extraction skips the space and stops before the unit.
    auto value = [&](const char* key) -> std::optional<double> {
        const size_t at = run.err.find(key);
        if (at == std::string::npos) return std::nullopt;
        // ffmpeg prints these with a point whatever the locale; read them the same way.
        std::istringstream number(run.err.substr(at + std::string(key).size()));
        number.imbue(std::locale::classic());
        double v = 0;
        if (!(number >> v)) return std::nullopt;
        return v;
    };
    const auto mean = value("mean_volume:");
    const auto max = value("max_volume:");
    if (!mean || !max) return std::nullopt;
    return Loudness{*mean, *max};
}

bool MakeSine(const std::string& path, double seconds, int rate, int channels, int frequency) {
    // Every channel carries the tone, so that any two of them are heard.
    std::string exprs;
    // aevalsrc takes one expression per channel, separated by '|'.
    for (int c = 0; c < channels; ++c) exprs += (c ? "|" : "") + std::string("0.5*sin(2*PI*") + std::to_string(frequency) + "*t)";
    const char* layout = channels == 1 ? "mono" : channels == 2 ? "stereo" : channels == 6 ? "5.1" : "";
    char tail[96];
    std::snprintf(tail, sizeof tail, ":s=%d:d=%d.%03d:c=%s", rate, int(seconds), int((seconds - int(seconds)) * 1000 + 0.5),
                  layout);
    std::vector<std::string> argv = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "aevalsrc=exprs=" + exprs + tail};
    // Options for the output must stand before its path, which is therefore appended last. Other
    // extensions get ffmpeg's default codec.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0) argv.insert(argv.end(), {"-c:a", "pcm_s16le"});
    argv.push_back(path);
    return RunProgram(argv).exitCode == 0;
}

std::vector<std::string> TopBoxes(const std::string& path) {
    std::vector<std::string> boxes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return boxes;
    unsigned char head[16];
    long at = 0;
    // Hops from header to header without reading the contents: a big-endian size that counts the
    // header itself, then a four-character type. A first box of size 32 puts the next header at
    // 32. Seeking past the end succeeds, but the short read then ends the loop.
    while (std::fseek(f, at, SEEK_SET) == 0 && std::fread(head, 1, 8, f) == 8) {
        uint64_t size = (uint64_t(head[0]) << 24) | (uint64_t(head[1]) << 16) | (uint64_t(head[2]) << 8) | head[3];
        boxes.emplace_back(reinterpret_cast<const char*>(head + 4), 4);
        // Size 1 means that the real size follows the type as 64 bits.
        if (size == 1) {
            if (std::fread(head + 8, 1, 8, f) != 8) break;
            size = 0;
            for (int i = 8; i < 16; ++i) size = (size << 8) | head[i];
        }
        // Size 0 marks a box that runs to the end of the file. It is already listed, and stopping
        // here also keeps a size below the header's from stalling the loop.
        if (size < 8) break;
        at += long(size);
    }
    std::fclose(f);
    return boxes;
}

}  // namespace movieprobe
