// morph_frame: renders one frame of a two-picture morph off screen and writes it as a PNG, so that a
// frame of the engine can be looked at without the editor.
//
//   morph_frame SOURCE TARGET DOTS POSITION OUTPUT.png [--type WORD] [--size WIDTHxHEIGHT]
//
// SOURCE and TARGET are picture files; DOTS is a text file with one dot a line, "sx sy tx ty [status]":
// its place in the source and in the target picture (pixels from the top left) and, optionally, its
// status (2 leaves it out of the morph); blank lines and lines starting with # are skipped. POSITION runs
// from 0 (the source) to 1 (the target). WORD is the morph type word (type 0 to 6, plus 512 to leave the
// frame corners out of the mesh and 1024 to rebuild the mesh on every frame); 0 by default. The frame
// is the source picture's size unless --size says otherwise. Exit status 0 when the PNG is written;
// otherwise 1, with the file that failed and the reason on one line ("morph_frame: FILE: reason"),
// the reason as the system or the picture decoder gave it.
#include "engine/Blendivore.h"
#include "engine/image/StretchedImage.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "engine/output/FrameFileQueue.h"
#include "platform/gl/OffscreenGLHost.h"


#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "morph_frame: %s\n", message.c_str());
    return 1;
}

bool ReadDots(const std::string& path, std::vector<KEYPOINT>& source, std::vector<KEYPOINT>& target,
              std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        float sx, sy, tx, ty;
        int status = 0;
        if (!(fields >> sx >> sy >> tx >> ty)) {
            error = "line " + std::to_string(number) + " of the dot list is not \"sx sy tx ty [status]\"";
            return false;
        }
        fields >> status;
        source.push_back(KEYPOINT{sx, sy, uint8_t(status), 0, 0, 0});
        target.push_back(KEYPOINT{tx, ty, uint8_t(status), 0, 0, 0});
    }
    if (int32_t(source.size()) > 2044) {
        error = "the dot list holds more than 2044 dots";
        return false;
    }
    return true;
}

bool ParseNumber(const char* text, double& value) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return (in >> value) && in.peek() == EOF;
}

// A "file://" URL for an absolute path, with characters outside [A-Za-z0-9/._-~] escaped.
std::string FileURL(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/._-~", c)) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// Why the engine could not read the last picture it was given: the system's or the decoder's words.
std::string PictureFailure() {
    char text[512] = {};
    if (ImageFileFailure(text, int32_t(sizeof text)) <= 0) return "no picture that can be loaded";
    return text;
}

// The key frame of a picture in a segment slot, with its dots; 0 when the picture cannot be read,
// with `error` the file and why.
int64_t MakeKeyFrame(int32_t slot, const std::string& path, const std::vector<KEYPOINT>& dots, std::string& error) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) {
        error = path + ": " + std::strerror(errno);
        return 0;
    }
    const int64_t handle = KeyFrameSetSource(slot, FileURL(resolved).c_str());
    if (!handle) {
        error = path + ": " + PictureFailure();
        return 0;
    }
    if (!KeyFrameCreateFrame(slot) || !KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data())) {
        KeyFrameClear(handle);
        error = path + ": the key frame cannot be made";
        return 0;
    }
    return handle;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: morph_frame SOURCE TARGET DOTS POSITION OUTPUT.png [--type WORD] [--size WxH]\n");
        return 2;
    }
    const std::string sourcePath = argv[1], targetPath = argv[2], dotsPath = argv[3], outputPath = argv[5];
    double position = 0;
    if (!ParseNumber(argv[4], position) || !(position >= 0 && position <= 1))
        return Fail("the position must be a number from 0 to 1");
    int32_t typeWord = 0, width = 0, height = 0;
    for (int i = 6; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--type" && i + 1 < argc) {
            double v = 0;
            if (!ParseNumber(argv[++i], v) || v < 0 || v > 65535) return Fail("--type takes a type word");
            typeWord = int32_t(v);
        } else if (option == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1 ||
                width > 16384 || height > 16384)
                return Fail("--size takes WIDTHxHEIGHT");
        } else {
            return Fail("unknown option " + option);
        }
    }

    std::vector<KEYPOINT> sourceDots, targetDots;
    std::string error;
    if (!ReadDots(dotsPath, sourceDots, targetDots, error)) return Fail(error);
    // A desktop OpenGL context of the compatibility profile, current, without a display.
    gl::OffscreenGLHost context;
    if (!context.IsReady()) return Fail(context.Error());
    if (MorphInit(0, nullptr, nullptr) != 1) return Fail("the morph view cannot start");

    int status = 0;
    const int64_t source = MakeKeyFrame(0, sourcePath, sourceDots, error);
    const int64_t target = source ? MakeKeyFrame(1, targetPath, targetDots, error) : 0;
    if (!source || !target) {
        status = Fail(error);
    } else {
        if (width == 0) {
            width = KeyFrameFromHandle(source)->mFrameWidth;
            height = KeyFrameFromHandle(source)->mFrameHeight;
        }
        if (MorphRenderStart(width, height, 1) != 1) {
            status = Fail("off-screen rendering cannot start");
        } else {
            MorphSetType(typeWord);
            MorphSegment(source, target);
            MorphGen();
            const float p = float(position);
            MorphRenderFrame(p, p, p);
            MV->GetImage();
            MemImage& frame = *MV->mRenderImage;
            // The exports' own PNG writer, alpha kept; a file the system refuses says why.
            errno = 0;
            if (!WriteStillFile(outputPath, ViewOf(frame, true), 3, 0, 0))
                status = Fail(outputPath + ": " + (errno ? std::strerror(errno) : "the picture cannot be written"));
            MorphRenderEnd();
        }
    }
    if (target) KeyFrameClear(target);
    if (source) KeyFrameClear(source);
    MorphEnd();
    return status;
}
