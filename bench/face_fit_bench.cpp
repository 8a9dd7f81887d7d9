// The face fit as the face tools run it (the built-in detector's largest face, widened, drawn into the
// 256 x 256 search picture, the mean shape placed from its pupils, the three-level shape search; not the
// second fit the tools make where the fitted outline's size alone disagrees with its box, which no
// frontal training face needs) on the annotated faces of the shape evaluation list of
// ../shared/data/faces (used to measure only): the mean point-to-point error over the true pupil
// distance, per face and per region, beside the error of the start shape the search begins from (the
// reference), and the time of one fit beside the time of the detection that precedes it. Single-threaded.
//
//   face_fit_bench [FACE-DATA-FOLDER [LIST [MODEL-FILE [TURN]]]]
// LIST defaults to splits/shape-eval.txt; MODEL-FILE (a trainer's output, "-" for none) replaces the
// built-in tables; TURN (degrees, clockwise) turns every photo and its points about the photo's centre
// before the detector looks at it, for measuring tilted heads.
#include "BenchTiming.h"
#include "engine/zor/zorApeModel.h"
#include "tools/facedata/FaceData.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchtiming::Clock;
using benchtiming::Seconds;

using facedata::QuietStdout;

struct Errors {
    double total = 0;
    double region[6] = {};
};

Errors Measure(const ZORpointf* fitted, const ZORpointf* truth) {
    Errors e;
    const double pd = facedata::PupilDistance(truth);
    double sum = 0;
    for (int i = 0; i < facedata::kModel; ++i) sum += std::hypot(fitted[i].x - truth[i].x, fitted[i].y - truth[i].y) / pd;
    e.total = sum / facedata::kModel;
    for (int r = 0; r < 6; ++r) {
        const facedata::Region& g = facedata::kRegions[r];
        double s = 0;
        for (int i = g.first; i <= g.last; ++i) s += std::hypot(fitted[i].x - truth[i].x, fitted[i].y - truth[i].y) / pd;
        e.region[r] = s / (g.last - g.first + 1);
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : BV_FACE_DATA_DIR;
    const std::string listPath = argc > 2 ? argv[2] : folder + "/splits/shape-eval.txt";
    auto tables = std::make_unique<ZORapetables>();
    ZORapemodel model;
    {
        QuietStdout quiet;
        model = *zorApeBuiltinModel();
    }
    const double turn = argc > 4 ? std::atof(argv[4]) : 0.0;
    if (argc > 3 && std::string(argv[3]) != "-") {
        if (zorLoadApeModel(argv[3], tables.get()) != ZOR_OK) {
            std::fprintf(stderr, "face_fit_bench: %s is not a model file\n", argv[3]);
            return 1;
        }
        model = zorApeModelOf(tables.get());
    }
    ZORdol* detector;
    ZORape* ape;
    {
        QuietStdout quiet;
        detector = zorDolCreate(nullptr);
        ape = zorApeCreateWithModel(&model, 1);
    }
    if (!detector || !ape) {
        std::fprintf(stderr, "face_fit_bench: cannot make the detector or the shape search\n");
        return 1;
    }
    std::printf("face fit on %s%s\n", listPath.c_str(), turn != 0 ? (", photos turned by " + std::to_string(turn) + " degrees").c_str() : "");
    std::printf("  %-16s %7s %7s |", "face", "start", "fit");
    for (const facedata::Region& r : facedata::kRegions) std::printf(" %12s", r.name);
    std::printf(" | %8s %8s\n", "fit ms", "detect ms");
    int faces = 0, missed = 0;
    Errors sumFit, sumStart;
    std::vector<double> fitTimes, detectTimes;
    for (const std::string& line : facedata::ReadList(listPath)) {
        facedata::Picture picture;
        ZORpointf truth[facedata::kModel], fitted[facedata::kModel], start[facedata::kModel];
        const facedata::FaceRead read = facedata::ReadAnnotatedFace(folder, line, &picture, truth);
        if (read == facedata::FaceRead::NoPoints) continue;
        if (read == facedata::FaceRead::NoPicture) {
            std::fprintf(stderr, "face_fit_bench: cannot read %s\n", line.c_str());
            return 1;
        }
        if (turn != 0) {
            ZORpointf upright[facedata::kModel];
            std::copy(truth, truth + facedata::kModel, upright);
            facedata::TurnShape(upright, picture.width, picture.height, turn, truth);
            picture = facedata::Turned(picture, turn);
        }
        facedata::FitBox box;
        bool found;
        double detectTime = 1e9, fitTime = 1e9;
        for (int repeat = 0; repeat < 3; ++repeat) {
            QuietStdout quiet;
            Clock::time_point t0 = Clock::now();
            found = facedata::DetectBox(detector, picture, &box);
            detectTime = std::min(detectTime, Seconds(t0));
            if (!found) break;
            t0 = Clock::now();
            facedata::FitInBox(ape, model.mapx, model.mapy, picture, box, fitted, start);
            fitTime = std::min(fitTime, Seconds(t0));
        }
        if (!found) {
            std::printf("  %-16s no face found\n", line.c_str());
            ++missed;
            continue;
        }
        const Errors fit = Measure(fitted, truth), begin = Measure(start, truth);
        ++faces;
        sumFit.total += fit.total, sumStart.total += begin.total;
        for (int r = 0; r < 6; ++r) sumFit.region[r] += fit.region[r], sumStart.region[r] += begin.region[r];
        fitTimes.push_back(fitTime);
        detectTimes.push_back(detectTime);
        std::printf("  %-16s %6.2f%% %6.2f%% |", line.c_str(), 100 * begin.total, 100 * fit.total);
        for (double e : fit.region) std::printf(" %11.2f%%", 100 * e);
        std::printf(" | %8.2f %8.2f\n", 1000 * fitTime, 1000 * detectTime);
    }
    if (faces == 0) {
        std::fprintf(stderr, "face_fit_bench: no annotated face measured\n");
        return 1;
    }
    std::printf("\n  mean over %d faces (%d without a detected face), error in %% of the pupil distance:\n", faces, missed);
    std::printf("  %-16s %7s %7s |", "", "start", "fit");
    for (const facedata::Region& r : facedata::kRegions) std::printf(" %12s", r.name);
    std::printf("\n  %-16s %6.2f%% %6.2f%% |", "fit", 100 * sumStart.total / faces, 100 * sumFit.total / faces);
    for (double e : sumFit.region) std::printf(" %11.2f%%", 100 * e / faces);
    std::printf("\n  %-16s %7s %7s |", "start (reference)", "", "");
    for (double e : sumStart.region) std::printf(" %11.2f%%", 100 * e / faces);
    std::printf("\n  error ratio fit / start %.3f; goal: mean at most 6 %%, eyes and lips at most 4 %%\n",
                sumFit.total / sumStart.total);
    const double fitMs = 1000 * benchtiming::Median(fitTimes), detectMs = 1000 * benchtiming::Median(detectTimes);
    std::printf("  time per fit (median) %.2f ms, per detection %.2f ms, ratio fit / detection %.3f\n", fitMs, detectMs,
                fitMs / detectMs);
    {
        QuietStdout quiet;
        zorApeRelease(&ape);
        zorDolRelease(&detector);
    }
    return 0;
}
