// The face detector (zorDolSearch with the built-in cascade) beside OpenCV's detectMultiScale with the
// cascade file the built-in tables come from, on the detection evaluation list of the face data
// (../shared/data/faces/splits/detect-eval.txt, used to measure only): recall on the faces with
// pupils (a hit is a box holding both pupils and between 1.2 and 4 times their distance wide), false
// positives per megapixel on the held negatives, and time per megapixel, both single-threaded.
//
//   face_detect_bench [FACE-DATA-FOLDER]
#include "bench/BenchTiming.h"
#include "engine/zor/zorDol.h"
#include "engine/zor/zorParallel.h"
#include "tools/facedata/FaceData.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using benchtiming::Clock;
using benchtiming::Seconds;
using facedata::QuietStdout;

// One line of the evaluation list, loaded up front so that neither decoding nor the RGBA
// conversion is timed. The two flags choose the branch in Run: negative counts false positives,
// pupils lets recall be measured against eye, and with neither set only the presence of a box is
// noted. eye may be used only where pupils is true.
struct Picture {
    std::string name;
    cv::Mat bgr;
    cv::Mat rgba;
    bool negative = false;
    bool pupils = false;
    cv::Point2f eye[2];
};

// Reads the point count and then the first two points, x before y. The chained reads fail as a
// whole: a file that cannot be opened, one that ends early or a count below 2 gives false, and eye
// may then be partly written.
bool ReadPupils(const std::string& tem, cv::Point2f* eye) {
    std::ifstream in(tem);
    int count = 0;
    return in >> count >> eye[0].x >> eye[0].y >> eye[1].x >> eye[1].y && count > 1;
}

// otherBoxes is gathered on pupil pictures alone, negativeBoxes on negatives alone. Two areas are
// kept because false positives are divided by the megapixels of the negatives, time by those of
// the whole list.
struct Tally {
    std::string name;
    int faces = 0, hits = 0, otherBoxes = 0, negativeBoxes = 0, smilingWithBox = 0, smiling = 0;
    double negativeMegapixels = 0, megapixels = 0, seconds = 0;
};

// Adds to *other without resetting it, so Run can pass its running total. The width limits are
// exclusive: pupils 50 pixels apart need a box 61 to 199 pixels wide. A second good box on the
// same face changes neither figure.
bool Hit(const std::vector<cv::Rect>& boxes, const cv::Point2f* eye, int* other) {
    const double d = std::hypot(eye[1].x - eye[0].x, eye[1].y - eye[0].y);
    bool hit = false;
    for (const cv::Rect& b : boxes) {
        // Rect::contains includes the left and top edges but not the right and bottom ones; the
        // pupils are cut to whole pixels first.
        const bool good = b.contains(cv::Point(int(eye[0].x), int(eye[0].y))) &&
                          b.contains(cv::Point(int(eye[1].x), int(eye[1].y))) && 1.2 * d < b.width && b.width < 4.0 * d;
        if (good) hit = true;
        else ++*other;
    }
    return hit;
}

// Keeps the shortest of three timings per picture, which damps disturbance from the rest of the
// system. The counts come from the boxes of the last repeat.
template <typename Detect>
Tally Run(const char* name, const std::vector<Picture>& pictures, Detect detect) {
    Tally t;
    t.name = name;
    for (const Picture& p : pictures) {
        std::vector<cv::Rect> boxes;
        double best = 1e9;
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The zorDolSearch callback appends to boxes, so without this the three repeats would
            // pile up and each box would count three times.
            boxes.clear();
            const Clock::time_point start = Clock::now();
            detect(p, &boxes);
            best = std::min(best, Seconds(start));
        }
        const double mp = double(p.bgr.cols) * p.bgr.rows / 1e6;
        t.seconds += best;
        t.megapixels += mp;
        if (p.negative) {
            t.negativeBoxes += int(boxes.size());
            t.negativeMegapixels += mp;
        } else if (p.pupils) {
            ++t.faces;
            if (Hit(boxes, p.eye, &t.otherBoxes)) ++t.hits;
        } else {
            ++t.smiling;
            if (!boxes.empty()) ++t.smilingWithBox;
        }
    }
    return t;
}

// max(1, faces) makes recall 0.0 % instead of 0/0 when the list has no face with pupils.
void Print(const Tally& t) {
    std::printf("  %-44s recall %2d/%2d (%5.1f %%)  other boxes %3d  smiling with a box %2d/%2d  "
                "false positives %3d = %.3f/MP  time %.1f ms/MP\n",
                t.name.c_str(), t.hits, t.faces, 100.0 * t.hits / std::max(1, t.faces), t.otherBoxes, t.smilingWithBox,
                t.smiling, t.negativeBoxes, t.negativeBoxes / t.negativeMegapixels, 1000 * t.seconds / t.megapixels);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string faces = argc > 1 ? argv[1] : BV_FACE_DATA_DIR;
    std::ifstream list(faces + "/splits/detect-eval.txt");
    if (!list) {
        std::fprintf(stderr, "face_detect_bench: no %s/splits/detect-eval.txt\n", faces.c_str());
        return 1;
    }
    std::vector<Picture> pictures;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty()) continue;
        Picture p;
        p.name = line;
        p.bgr = cv::imread(faces + "/" + line, cv::IMREAD_COLOR);
        if (p.bgr.empty()) {
            std::fprintf(stderr, "face_detect_bench: cannot read %s\n", line.c_str());
            return 1;
        }
        cv::cvtColor(p.bgr, p.rgba, cv::COLOR_BGR2RGBA);
        p.negative = line.rfind("negatives/", 0) == 0;
        // Swaps the four-character extension for the points file beside the picture: shape/a.jpg
        // reads shape/a.tem.
        if (line.rfind("shape/", 0) == 0) p.pupils = ReadPupils(faces + "/" + line.substr(0, line.size() - 4) + ".tem", p.eye);
        pictures.push_back(p);
    }

    ZORdol* dol = nullptr;
    {
        QuietStdout quiet;
        dol = zorDolCreate(nullptr);
    }
    cv::CascadeClassifier opencv(BV_FACE_CASCADE_XML);
    if (!dol || opencv.empty()) {
        std::fprintf(stderr, "face_detect_bench: a detector cannot be made\n");
        return 1;
    }
    // Both switches must come before the first Run, or the time ratio would compare different
    // numbers of threads.
    cv::setNumThreads(1);
    zor::SetParallel(false);
    std::printf("face_detect_bench: %zu pictures of %s (single-threaded, best of 3 per picture)\n", pictures.size(),
                "splits/detect-eval.txt");
    for (int minSize : {20, 64}) {
        // The whole callback lies inside Run's clock: wrapping the pixels, the search, copying the
        // boxes out and freeing the result.
        auto ours = [&](const Picture& p, std::vector<cv::Rect>* boxes) {
            ZORimginfo image = zorImginfo(p.rgba.data, ZOR_RGBA32, p.rgba.cols, p.rgba.rows, int32_t(p.rgba.step));
            ZORdolresult result{};
            {
                QuietStdout quiet;
                zorDolSearch(dol, &image, minSize, &result);
            }
            for (int i = 0; i < result.count; ++i)
                boxes->push_back(cv::Rect(result.faces[i].x, result.faces[i].y, result.faces[i].width, result.faces[i].height));
            // The boxes have been copied by now; each search hands back its own list, so it is
            // freed on every repeat.
            zorFree(result.faces);
        };
        auto theirs = [&](const Picture& p, std::vector<cv::Rect>* boxes) {
            opencv.detectMultiScale(p.bgr, *boxes, 1.1, 3, 0, cv::Size(minSize, minSize));
        };
        std::printf("minimum face %d pixels:\n", minSize);
        Tally a = Run("zorDolSearch (scale 1.1, 3 neighbours)", pictures, ours);
        Tally b = Run("OpenCV detectMultiScale (scale 1.1, 3 neighbours)", pictures, theirs);
        Print(a);
        Print(b);
        // Both sums cover the same pictures, so the area cancels out; above 1 means zorDolSearch
        // is the slower one.
        std::printf("  time ratio ours/OpenCV %.2f\n", a.seconds / b.seconds);
    }
    {
        QuietStdout quiet;
        zorDolRelease(&dol);
    }
    return 0;
}
