// The face detector (zorDolSearch with the built-in cascade) and OpenCV's detectMultiScale with the
// cascade file the built-in tables come from, on the same pictures in one run, at the face tools'
// minimum face size (64 pixels). Ours is given the colour picture, as the editor gives it; OpenCV the
// picture read as 8-bit grey and histogram equalised, scale step 1.1, three neighbours. Boxes are
// paired one to one at IoU >= 0.5 (largest overlap first). Per set it prints the pictures whose box
// counts differ, the boxes both found, ours only (extra) and OpenCV's only (missed), the pictures
// with an extra box, and the time ratio ours/OpenCV, both single-threaded.
//
//   face_detect_agree_bench [FACE-DATA-FOLDER] [-v]
//
// Sets: portraits/, negatives/, and the shape/, smiling/ and negatives/ lines of
// splits/detect-eval.txt (used to measure only). With -v every picture that differs is named.
#include "bench/BenchTiming.h"
#include "engine/zor/zorDol.h"
#include "engine/zor/zorParallel.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using benchtiming::Clock;
using benchtiming::Seconds;

constexpr int kMinFace = 64;  // the face tools' minimum (engine/exports/FaceExports.cpp)

struct Set {
    std::string name;
    std::vector<std::string> files;  // relative to the face data folder
};

std::vector<std::string> Folder(const std::string& faces, const std::string& sub) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(faces + "/" + sub))
        if (e.path().extension() == ".jpg") files.push_back(sub + "/" + e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> EvalLines(const std::string& faces, const std::string& prefix) {
    std::ifstream list(faces + "/splits/detect-eval.txt");
    std::vector<std::string> files;
    std::string line;
    while (std::getline(list, line))
        if (line.rfind(prefix, 0) == 0) files.push_back(line);
    return files;
}

double IoU(const cv::Rect& a, const cv::Rect& b) {
    const double i = (a & b).area();
    return i / (double(a.area()) + double(b.area()) - i);
}

// Pairs of boxes at IoU >= 0.5, each box in at most one pair, the largest overlaps first.
int Matched(const std::vector<cv::Rect>& ours, const std::vector<cv::Rect>& theirs) {
    struct Pair {
        double iou;
        size_t a, b;
    };
    std::vector<Pair> pairs;
    for (size_t a = 0; a < ours.size(); ++a)
        for (size_t b = 0; b < theirs.size(); ++b)
            if (IoU(ours[a], theirs[b]) >= 0.5) pairs.push_back({IoU(ours[a], theirs[b]), a, b});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.iou > y.iou; });
    std::vector<bool> usedA(ours.size()), usedB(theirs.size());
    int n = 0;
    for (const Pair& p : pairs)
        if (!usedA[p.a] && !usedB[p.b]) {
            usedA[p.a] = usedB[p.b] = true;
            ++n;
        }
    return n;
}

std::string Boxes(const std::vector<cv::Rect>& boxes) {
    std::string s;
    for (const cv::Rect& r : boxes)
        s += " (" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ")";
    return s.empty() ? " none" : s;
}

}  // namespace

int main(int argc, char** argv) {
    std::string faces = BV_FACE_DATA_DIR;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) verbose = true;
        else faces = argv[i];
    }
    if (!std::filesystem::is_directory(faces + "/portraits")) {
        std::fprintf(stderr, "face_detect_agree_bench: no %s/portraits\n", faces.c_str());
        return 1;
    }
    const std::vector<Set> sets = {
        {"portraits/", Folder(faces, "portraits")},
        {"negatives/", Folder(faces, "negatives")},
        {"detect-eval shape/", EvalLines(faces, "shape/")},
        {"detect-eval smiling/", EvalLines(faces, "smiling/")},
        {"detect-eval negatives/", EvalLines(faces, "negatives/")},
    };

    ZORdol* dol = zorDolCreate(nullptr);
    cv::CascadeClassifier opencv(BV_FACE_CASCADE_XML);
    if (!dol || opencv.empty()) {
        std::fprintf(stderr, "face_detect_agree_bench: a detector cannot be made\n");
        return 1;
    }
    cv::setNumThreads(1);
    zor::SetParallel(false);
    std::printf("face_detect_agree_bench: minimum face %d pixels, single-threaded\n", kMinFace);
    std::printf("  %-24s %8s %8s %8s %8s %8s %8s %10s %11s\n", "set", "pictures", "differ", "matched", "extra",
                "missed", "with an", "ours/", "OpenCV");
    std::printf("  %-24s %8s %8s %8s %8s %8s %8s %10s %11s\n", "", "", "", "", "", "", "extra", "OpenCV time",
                "ms/picture");
    for (const Set& set : sets) {
        int differ = 0, matched = 0, extra = 0, missed = 0, withExtra = 0;
        double ours = 0, theirs = 0;
        for (const std::string& file : set.files) {
            const std::string path = faces + "/" + file;
            cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR), rgba;
            cv::Mat grey = cv::imread(path, cv::IMREAD_GRAYSCALE);
            if (bgr.empty() || grey.empty()) {
                std::fprintf(stderr, "face_detect_agree_bench: cannot read %s\n", path.c_str());
                return 1;
            }
            cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);

            Clock::time_point start = Clock::now();
            ZORimginfo image = zorImginfo(rgba.data, ZOR_RGBA32, rgba.cols, rgba.rows, int32_t(rgba.step));
            ZORdolresult result{};
            zorDolSearch(dol, &image, kMinFace, &result);
            ours += Seconds(start);
            std::vector<cv::Rect> a;
            for (int i = 0; i < result.count; ++i)
                a.push_back(cv::Rect(result.faces[i].x, result.faces[i].y, result.faces[i].width, result.faces[i].height));
            zorFree(result.faces);

            start = Clock::now();
            cv::Mat equalised;
            cv::equalizeHist(grey, equalised);
            std::vector<cv::Rect> b;
            opencv.detectMultiScale(equalised, b, 1.1, 3, 0, cv::Size(kMinFace, kMinFace));
            theirs += Seconds(start);

            const int m = Matched(a, b);
            matched += m;
            extra += int(a.size()) - m;
            missed += int(b.size()) - m;
            if (int(a.size()) > m) ++withExtra;
            if (a.size() != b.size()) ++differ;
            if (verbose && (a.size() != b.size() || m != int(a.size())))
                std::printf("    %s: ours%s; OpenCV%s\n", file.c_str(), Boxes(a).c_str(), Boxes(b).c_str());
        }
        std::printf("  %-24s %8zu %8d %8d %8d %8d %8d %10.2f %11.2f\n", set.name.c_str(), set.files.size(), differ,
                    matched, extra, missed, withExtra, ours / theirs, 1000 * theirs / double(set.files.size()));
    }
    zorDolRelease(&dol);
    return 0;
}
