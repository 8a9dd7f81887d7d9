// face_doubt_threshold: the measures of fit from which the face tools' doubt thresholds are chosen. On the
// photos of training lists of ../shared/data/faces it runs the face tools' own road (the engine's
// detector, the widened box drawn into the search picture, the shape search, its fit error and score, the
// place of the fitted outline in the box, as the face windows judge them, and the second fit in the box
// the outline shows where only its size is off) on the face's found box, on
// that box moved a third of its side toward the chin, the hair and either cheek, and on the photo turned
// 20 degrees either way; it prints each photo's measures, their spread for each kind, and how many of
// each kind the face windows' thresholds call in doubt.
//
//   face_doubt_threshold [FACE-DATA-FOLDER [LIST ...]]
// The lists default to splits/shape-train.txt and splits/detect-train.txt. An evaluation list is
// refused: the threshold is chosen on training photos only.
#include "engine/Blendivore.h"
#include "editor/face/FaceDoubt.h"
#include "engine/gl/Capabilities.h"
#include "tools/facedata/FaceData.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using facedata::QuietStdout;

std::string FileURL(const std::string& path) { return "file://" + path; }

// The photo turned by `degrees` (clockwise on screen) about its centre onto a canvas of its own size,
// the corners grey, written as a PNG.
bool WriteTurned(const facedata::Picture& p, double degrees, const std::string& path) {
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
    const int stride = cairo_image_surface_get_stride(src);
    unsigned char* bits = cairo_image_surface_get_data(src);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* s = &p.rgba[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
            uint32_t* d = reinterpret_cast<uint32_t*>(bits + y * stride) + x;
            *d = 0xFF000000u | uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2];
        }
    cairo_surface_mark_dirty(src);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
    cairo_t* g = cairo_create(out);
    cairo_set_source_rgb(g, 0.5, 0.5, 0.5);
    cairo_paint(g);
    cairo_translate(g, p.width / 2.0, p.height / 2.0);
    cairo_rotate(g, degrees * M_PI / 180.0);
    cairo_translate(g, -p.width / 2.0, -p.height / 2.0);
    cairo_set_source_surface(g, src, 0, 0);
    cairo_paint(g);
    cairo_destroy(g);
    const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    cairo_surface_destroy(src);
    return ok;
}

struct Found {
    bool face = false;
    int32_t x = 0, y = 0, w = 0, h = 0;
};

Found Detect(int64_t keyFrame) {
    Found f;
    QuietStdout quiet;
    f.face = FDDetect(keyFrame, &f.x, &f.y, &f.w, &f.h) >= 1 && FDFound() >= 1;
    return f;
}

struct Measure {
    double error = -1;
    double score = -1;
    Face::FitPlace place;
    bool doubt = false;
    bool refitted = false;
};

float gMean[224];

Measure FitAt(int64_t keyFrame, const Face::FitBox& box) {
    float points[224];
    FFSetAndPrepare(keyFrame, box.x, box.y, box.w, box.h);
    FFSearchKernel(points);
    Measure m;
    m.error = FFFitError();
    m.score = FFFitScore();
    m.place = Face::PlaceOfFit(points, gMean);
    m.doubt = Face::FitInDoubt(float(m.error), float(m.score), box.w, m.place);
    return m;
}

// As the face windows fit: a fit whose size alone is off is fitted again in the box its outline shows,
// and that fit kept when it is sure.
Measure MeasureAt(int64_t keyFrame, int32_t x, int32_t y, int32_t w, int32_t h) {
    QuietStdout quiet;
    const Face::FitBox box{x, y, w, h};
    const Measure m = FitAt(keyFrame, box);
    if (!Face::OnlyTheSizeIsOff(m.place)) return m;  // a size off the box is always in doubt
    Face::FitBox again;
    if (!Face::BoxOfFit(box, 0, m.place, again)) return m;
    Measure r = FitAt(keyFrame, again);
    r.refitted = true;
    return r.doubt ? m : r;
}

struct Kind {
    std::vector<double> error, score, offset, scale, degrees;
    int doubts = 0, refits = 0;
    void Add(const Measure& m) {
        error.push_back(m.error);
        score.push_back(m.score);
        refits += m.refitted;
        offset.push_back(m.place.offset);
        scale.push_back(std::fabs(std::log(m.place.scale)));
        degrees.push_back(std::fabs(m.place.degrees));
        doubts += m.doubt;
    }
};

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(std::min(double(v.size() - 1), std::floor(q * double(v.size() - 1) + 0.5)))];
}

void Spread(const char* name, const std::vector<double>& v) {
    std::printf("  %-30s %5zu  min %.4f  p05 %.4f  p50 %.4f  p95 %.4f  p99 %.4f  max %.4f\n", name, v.size(),
                Quantile(v, 0), Quantile(v, 0.05), Quantile(v, 0.5), Quantile(v, 0.95), Quantile(v, 0.99),
                Quantile(v, 1));
}

void Spreads(const char* name, const Kind& k) {
    std::printf("%s: %zu fits, %d (%.1f%%) in doubt, %d fitted again in the outline's box and kept\n", name,
                k.error.size(), k.doubts, k.error.empty() ? 0.0 : 100.0 * k.doubts / double(k.error.size()), k.refits);
    Spread("fit score", k.score);
    Spread("fit error", k.error);
    Spread("offset (box sides)", k.offset);
    Spread("|log scale|", k.scale);
    Spread("|turn| (degrees)", k.degrees);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : BV_FACE_DATA_DIR;
    std::vector<std::string> lists;
    for (int i = 2; i < argc; ++i) lists.push_back(argv[i]);
    if (lists.empty()) lists = {folder + "/splits/shape-train.txt", folder + "/splits/detect-train.txt"};
    for (const std::string& l : lists)
        if (l.find("-eval") != std::string::npos || l.find("testing") != std::string::npos) {
            std::fprintf(stderr, "face_doubt_threshold: %s: an evaluation list only measures\n", l.c_str());
            return 1;
        }
    HardwareSupportTextureAnySize = true;
    MaxTextureSize = 4096;
    char dirTemplate[] = "/tmp/face-doubt-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (!dir || FDInit() != 1 || FFInit() != 1) {
        std::fprintf(stderr, "face_doubt_threshold: cannot start the face engine\n");
        return 1;
    }
    FFGetMeanShape(gMean);
    const std::string turnedPath = std::string(dir) + "/turned.png";
    Kind own, beside, turned, turnedGuess;
    std::vector<std::string> seen;
    for (const std::string& list : lists)
        for (const std::string& line : facedata::ReadList(list)) {
            if (line.empty() || std::find(seen.begin(), seen.end(), line) != seen.end()) continue;
            // Only photos of people: the negatives of the detection list hold no face.
            if (line.rfind("negatives/", 0) == 0) continue;
            seen.push_back(line);
            const std::string path = folder + "/" + line;
            const int64_t k = KeyFrameSetSource(0, FileURL(path).c_str());
            if (!k) continue;
            const Found f = Detect(k);
            if (!f.face) {
                KeyFrameClear(k);
                continue;
            }
            const Measure m0 = MeasureAt(k, f.x, f.y, f.w, f.h);
            own.Add(m0);
            int besideDoubts = 0;
            const int32_t d = f.w / 3;
            const int32_t moves[4][2] = {{0, d}, {0, -d}, {-d, 0}, {d, 0}};
            for (const auto& mv : moves) {
                const Measure m = MeasureAt(k, f.x + mv[0], f.y + mv[1], f.w, f.h);
                beside.Add(m);
                besideDoubts += m.doubt;
            }
            KeyFrameClear(k);
            std::printf("%-28s box %4d own %.3f %.3f %.3f %.3f %5.1f%s%s  beside in doubt %d/4", line.c_str(), f.w,
                        m0.error, m0.score, m0.place.offset, m0.place.scale, m0.place.degrees, m0.refitted ? " REFIT" : "",
                        m0.doubt ? " DOUBT" : "", besideDoubts);
            facedata::Picture picture;
            if (facedata::LoadPicture(path, &picture))
                for (const double deg : {20.0, -20.0}) {
                    if (!WriteTurned(picture, deg, turnedPath)) continue;
                    const int64_t t = KeyFrameSetSource(0, FileURL(turnedPath).c_str());
                    if (!t) continue;
                    const Found g = Detect(t);
                    if (g.w >= 1) {
                        const Measure m = MeasureAt(t, g.x, g.y, g.w, g.h);
                        (g.face ? turned : turnedGuess).Add(m);
                        std::printf("  turned %+.0f %s %.3f %.3f %.3f %.3f %5.1f%s", deg, g.face ? "found" : "guess",
                                    m.error, m.score, m.place.offset, m.place.scale, m.place.degrees, m.doubt ? " DOUBT" : "");
                    }
                    KeyFrameClear(t);
                }
            std::printf("\n");
        }
    std::remove(turnedPath.c_str());
    rmdir(dir);
    FFQuit();
    FDQuit();
    if (own.error.empty()) {
        std::fprintf(stderr, "face_doubt_threshold: no face found on the lists\n");
        return 1;
    }
    std::printf("\nthresholds: fit error %.2f (boxes of %d pixels and more) to %.2f (%d and less) with a fit score "
                "below %.2f, offset %.3f, scale %.3f, turn %.1f degrees\n",
                Face::kDoubtfulFitError, Face::kSharpSide, Face::kDoubtfulFitErrorSmall, Face::kBlurredSide,
                Face::kDoubtfulFitScore, Face::kDoubtfulOffset, Face::kDoubtfulScale, Face::kDoubtfulDegrees);
    Spreads("the found box of a frontal face", own);
    Spreads("the box moved a third of its side", beside);
    Spreads("photo turned 20 degrees, a face found", turned);
    Spreads("photo turned 20 degrees, the search's guess", turnedGuess);
    return 0;
}
