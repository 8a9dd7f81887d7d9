// The fit's error point by point on a list of annotated faces (by default the training list's faces
// that a trainer run with --hold-out left out: never the evaluation list when choosing settings): per
// model point the mean error along the face's own axes, across (from the image-left pupil towards the
// image-right one) and down (square to it, towards the chin), signed and as root mean squares, and the
// mean distance, all in % of the pupil distance; the root mean square of the shown points' common
// offset per face; then the regions' means. For finding where and which way a region is off.
//
//   face_fit_points FACE-DATA-FOLDER LIST MODEL-FILE [FIRST-POINT LAST-POINT]
// MODEL-FILE is a trainer's output ("-" for the built-in tables); the points shown default to all.
#include "engine/zor/zorApeModel.h"
#include "tools/facedata/FaceData.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FACE-DATA-FOLDER LIST MODEL-FILE [FIRST-POINT LAST-POINT]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int first = argc > 5 ? std::atoi(argv[4]) : 0, last = argc > 5 ? std::atoi(argv[5]) : facedata::kModel - 1;
    if (first < 0 || last >= facedata::kModel || first > last) {
        std::fprintf(stderr, "%s: points run from 0 to %d\n", argv[0], facedata::kModel - 1);
        return 2;
    }
    auto tables = std::make_unique<ZORapetables>();
    ZORapemodel model;
    {
        facedata::QuietStdout quiet;
        model = *zorApeBuiltinModel();
    }
    if (std::string(argv[3]) != "-") {
        if (zorLoadApeModel(argv[3], tables.get()) != ZOR_OK) {
            std::fprintf(stderr, "%s: %s is not a model file\n", argv[0], argv[3]);
            return 1;
        }
        model = zorApeModelOf(tables.get());
    }
    ZORdol* detector;
    ZORape* ape;
    {
        facedata::QuietStdout quiet;
        detector = zorDolCreate(nullptr);
        ape = zorApeCreateWithModel(&model, 1);
    }
    if (!detector || !ape) {
        std::fprintf(stderr, "%s: cannot make the detector or the shape search\n", argv[0]);
        return 1;
    }
    std::vector<double> across(facedata::kModel), down(facedata::kModel), distance(facedata::kModel);
    std::vector<double> across2(facedata::kModel), down2(facedata::kModel);
    double shiftAcross2 = 0, shiftDown2 = 0;  // the shown points' mean offset per face, squared
    int faces = 0, missed = 0;
    for (const std::string& line : facedata::ReadList(argv[2])) {
        facedata::Picture picture;
        ZORpointf truth[facedata::kModel], fitted[facedata::kModel];
        const facedata::FaceRead read = facedata::ReadAnnotatedFace(folder, line, &picture, truth);
        if (read == facedata::FaceRead::NoPoints) continue;  // smiling photos have no points
        if (read == facedata::FaceRead::NoPicture) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], line.c_str());
            return 1;
        }
        facedata::FitBox box;
        {
            facedata::QuietStdout quiet;
            if (!facedata::DetectBox(detector, picture, &box)) {
                ++missed;
                continue;
            }
            facedata::FitInBox(ape, model.mapx, model.mapy, picture, box, fitted, nullptr);
        }
        const double pd = facedata::PupilDistance(truth);
        const double ux = (truth[40].x - truth[29].x) / pd, uy = (truth[40].y - truth[29].y) / pd;
        double shiftAcross = 0, shiftDown = 0;
        for (int i = 0; i < facedata::kModel; ++i) {
            const double dx = fitted[i].x - truth[i].x, dy = fitted[i].y - truth[i].y;
            const double a = (dx * ux + dy * uy) / pd, d = (-dx * uy + dy * ux) / pd;
            across[size_t(i)] += a, down[size_t(i)] += d;
            across2[size_t(i)] += a * a, down2[size_t(i)] += d * d;
            distance[size_t(i)] += std::hypot(dx, dy) / pd;
            if (i >= first && i <= last) shiftAcross += a, shiftDown += d;
        }
        shiftAcross /= last - first + 1, shiftDown /= last - first + 1;
        shiftAcross2 += shiftAcross * shiftAcross, shiftDown2 += shiftDown * shiftDown;
        ++faces;
    }
    if (faces == 0) {
        std::fprintf(stderr, "%s: no annotated face measured\n", argv[0]);
        return 1;
    }
    std::printf("%d faces (%d more without a detected face); error in %% of the pupil distance (across: + towards the image's right; down: + towards the chin)\n", faces, missed);
    std::printf("  %5s %8s %8s %8s %10s %10s\n", "point", "across", "down", "distance", "rms across", "rms down");
    for (int i = first; i <= last; ++i)
        std::printf("  %5d %8.2f %8.2f %8.2f %10.2f %10.2f\n", i, 100 * across[size_t(i)] / faces, 100 * down[size_t(i)] / faces,
                    100 * distance[size_t(i)] / faces, 100 * std::sqrt(across2[size_t(i)] / faces),
                    100 * std::sqrt(down2[size_t(i)] / faces));
    std::printf("  the shown points' mean offset per face, rms: across %.2f, down %.2f\n", 100 * std::sqrt(shiftAcross2 / faces),
                100 * std::sqrt(shiftDown2 / faces));
    std::printf("  regions:");
    double all = 0;
    for (const facedata::Region& r : facedata::kRegions) {
        double s = 0;
        for (int i = r.first; i <= r.last; ++i) s += distance[size_t(i)];
        all += s;
        std::printf("  %s %.2f", r.name, 100 * s / faces / (r.last - r.first + 1));
    }
    std::printf("  mean %.2f\n", 100 * all / faces / facedata::kModel);
    {
        facedata::QuietStdout quiet;
        zorApeRelease(&ape);
        zorDolRelease(&detector);
    }
    return 0;
}
