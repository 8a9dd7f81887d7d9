// Trains the brows' second look (engine/zor/zorApeBrows.h) and writes it into a shape model file.
//
// The map learns how far the shape search's brows are from the true ones on faces the search has not
// seen: every annotated training face (and its mirror image) is fitted by a model trained without it
// (the trainer's --hold-out runs, one per fifth of the list), its picture drawn in the frame of the
// model the map is for. Each round is a ridge regression from the features to the remaining offsets,
// on the fitted brows and on copies of them moved by random amounts (so that the second round sees
// brows near, not on, where the first one put them); the next round starts from the brows as the
// engine leaves them after the round, moved and spaced along their edges.
//
//   train_face_brows FACE-DATA-FOLDER MODEL-IN MODEL-OUT [--check] HELD-MODEL HELD-LIST ...
// MODEL-IN is the shape model the map is for (train_face_shape's output on the whole list); each
// HELD-MODEL / HELD-LIST pair is a `train_face_shape ... --hold-out K HELD-LIST` run's output, for K
// 0 to 4. --check first measures the map on each fifth while trained on the other four and prints the
// brows' mean error before and after, in % of the pupil distance. Reproducible: fixed seeds.
#include "engine/zor/zorApeBrows.h"
#include "engine/zor/zorApeModel.h"
#include "tools/facedata/FaceData.h"

#include <Eigen/Dense>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMoved = 16;          // moved copies of every fitted face per round
constexpr double kSpread = 1.5;     // their random offsets' deviation, frame pixels (per brow and point)
constexpr double kRidge = 12000.0;  // the regressions' ridge (not on the constant)

struct Sample {
    int fold;
    bool mirrored;
    std::unique_ptr<ZORbrowframe> frame;
    ZORpointf truth[kApePoints];  // frame pixels
    double pupils;                 // the true pupil distance, frame pixels
};

using facedata::SplitMix;
double Uniform(uint64_t& s) { return (double(SplitMix(s) >> 11) + 0.5) / double(1ull << 53); }
double Normal(uint64_t& s) { return std::sqrt(-2 * std::log(Uniform(s))) * std::cos(6.283185307179586 * Uniform(s)); }

bool LoadModel(const char* path, ZORapetables* tables) {
    if (zorLoadApeModel(path, tables) == ZOR_OK) return true;
    std::fprintf(stderr, "train_face_brows: %s is not a model file\n", path);
    return false;
}

// The faces of one held list fitted by the model trained without them, in the frame of `mean`.
bool FitHeld(const std::string& folder, const char* modelPath, const std::string& list, int fold, const ZORpointf* mean,
             ZORdol* detector, std::vector<Sample>* samples) {
    auto tables = std::make_unique<ZORapetables>();
    if (!LoadModel(modelPath, tables.get())) return false;
    ZORapemodel model = zorApeModelOf(tables.get());
    model.brows = nullptr;  // the search as it stands, without a second look
    ZORape* ape;
    {
        facedata::QuietStdout quiet;
        ape = zorApeCreateWithModel(&model, 1);
    }
    if (!ape) return false;
    for (const std::string& line : facedata::ReadList(list)) {
        facedata::Picture picture;
        ZORpointf upright[kApePoints];
        const facedata::FaceRead read = facedata::ReadAnnotatedFace(folder, line, &picture, upright);
        if (read == facedata::FaceRead::NoPoints) continue;
        if (read == facedata::FaceRead::NoPicture) {
            std::fprintf(stderr, "train_face_brows: cannot read %s\n", line.c_str());
            zorApeRelease(&ape);
            return false;
        }
        for (int m = 0; m < 2; ++m) {
            const facedata::Picture pic = m ? facedata::Mirrored(picture) : picture;
            ZORpointf truth[kApePoints], fitted[kApePoints];
            if (m) facedata::MirrorShape(upright, picture.width, truth);
            else std::memcpy(truth, upright, sizeof(truth));
            facedata::FitBox box;
            {
                facedata::QuietStdout quiet;
                if (!facedata::DetectBox(detector, pic, &box)) continue;
                facedata::FitInBox(ape, model.mapx, model.mapy, pic, box, fitted, nullptr);
            }
            Sample s;
            s.fold = fold, s.mirrored = m == 1;
            s.frame = std::make_unique<ZORbrowframe>();
            if (!zorApeBrowFrame(ape->input, ape->imagePoints, mean, s.frame.get())) continue;
            const float k = float(box.side) / 256.0f;
            ZORpointf inSearch[kApePoints];
            for (int i = 0; i < kApePoints; ++i) inSearch[i] = ZORpointf{(truth[i].x - float(box.x)) / k, (truth[i].y - float(box.y)) / k};
            zorAffinePointsForword(kApePoints, inSearch, s.truth, s.frame->similarity);
            s.pupils = std::hypot(s.truth[40].x - s.truth[29].x, s.truth[40].y - s.truth[29].y);
            samples->push_back(std::move(s));
        }
    }
    zorApeRelease(&ape);
    return true;
}

struct Item {
    const Sample* sample;
    ZORpointf points[kApePoints];
};

// The rounds' weights from the samples not in `leftOut` (-1: all).
std::vector<float> Train(const std::vector<Sample>& samples, int leftOut) {
    std::vector<Item> items;
    uint64_t seed = 0x5EEDB0057ull + uint64_t(leftOut + 1);
    for (const Sample& s : samples) {
        if (s.fold == leftOut) continue;
        for (int copy = 0; copy <= kMoved; ++copy) {
            Item it{&s, {}};
            std::memcpy(it.points, s.frame->points, sizeof(it.points));
            if (copy) {
                const double bx = kSpread * Normal(seed), by = kSpread * Normal(seed);
                for (int j = kApeBrowFirst; j < kApeBrowFirst + 2 * kApeBrowPoints; ++j) {
                    it.points[j].x += float(bx + kSpread * Normal(seed));
                    it.points[j].y += float(by + kSpread * Normal(seed));
                }
            }
            items.push_back(it);
        }
    }
    std::vector<float> weights(kApeBrowWeights, 0.0f);
    std::vector<float> f(kApeBrowFeatures);
    for (int round = 0; round < kApeBrowRounds; ++round) {
        Eigen::MatrixXd x(Eigen::Index(2 * items.size()), kApeBrowFeatures), y(Eigen::Index(2 * items.size()), kApeBrowOutputs);
        Eigen::Index row = 0;
        for (const Item& it : items)
            for (int side = 0; side < 2; ++side, ++row) {
                ZORpointf view[kApeBrowPoints], truth[kApeBrowPoints];
                zorApeBrowView(it.sample->frame.get(), it.points, side, view);
                zorApeBrowView(it.sample->frame.get(), it.sample->truth, side, truth);
                zorApeBrowFeatures(it.sample->frame.get(), side, view, f.data());
                for (int k = 0; k < kApeBrowFeatures; ++k) x(row, k) = f[size_t(k)];
                for (int i = 0; i < kApeBrowPoints; ++i) y(row, 2 * i) = truth[i].x - view[i].x, y(row, 2 * i + 1) = truth[i].y - view[i].y;
            }
        Eigen::MatrixXd a = x.transpose() * x;
        a.diagonal().array() += kRidge;
        a(kApeBrowFeatures - 1, kApeBrowFeatures - 1) -= kRidge;
        const Eigen::MatrixXd w = a.ldlt().solve(x.transpose() * y);
        float* out = weights.data() + size_t(round) * kApeBrowFeatures * kApeBrowOutputs;
        for (int k = 0; k < kApeBrowFeatures; ++k)
            for (int c = 0; c < kApeBrowOutputs; ++c) out[size_t(k) * kApeBrowOutputs + size_t(c)] = float(w(k, c));
        for (Item& it : items) zorApeBrowRound(it.sample->frame.get(), out, nullptr, it.points);
    }
    return weights;
}

double BrowError(const Sample& s, const ZORpointf* points) {
    double e = 0;
    for (int j = kApeBrowFirst; j < kApeBrowFirst + 2 * kApeBrowPoints; ++j)
        e += std::hypot(points[j].x - s.truth[j].x, points[j].y - s.truth[j].y) / s.pupils;
    return e / (2 * kApeBrowPoints);
}

void Check(const std::vector<Sample>& samples) {
    double before = 0, after = 0;
    int faces = 0;
    for (int fold = 0; fold < 5; ++fold) {
        const std::vector<float> weights = Train(samples, fold);
        for (const Sample& s : samples) {
            if (s.fold != fold || s.mirrored) continue;
            ZORpointf points[kApePoints];
            std::memcpy(points, s.frame->points, sizeof(points));
            before += BrowError(s, points);
            zorApeBrowRefine(s.frame.get(), weights.data(), nullptr, points);
            after += BrowError(s, points);
            ++faces;
        }
    }
    std::printf("check on %d held faces: brows %.2f %% of the pupil distance, %.2f %% after the second look\n", faces,
                100 * before / faces, 100 * after / faces);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 4;
    const bool check = argc > 4 && std::string(argv[4]) == "--check";
    if (check) ++first;
    if (argc < first + 2 || (argc - first) % 2 != 0) {
        std::fprintf(stderr, "usage: train_face_brows FACE-DATA-FOLDER MODEL-IN MODEL-OUT [--check] HELD-MODEL HELD-LIST ...\n");
        return 2;
    }
    const std::string folder = argv[1];
    auto tables = std::make_unique<ZORapetables>();
    if (!LoadModel(argv[2], tables.get())) return 1;
    ZORpointf mean[kApePoints];
    for (int i = 0; i < kApePoints; ++i) mean[i] = ZORpointf{tables->meanXY[i], tables->meanXY[kApePoints + i]};
    ZORdol* detector;
    {
        facedata::QuietStdout quiet;
        detector = zorDolCreate(nullptr);
    }
    if (!detector) return 1;
    std::vector<Sample> samples;
    for (int k = first, fold = 0; k + 1 < argc; k += 2, ++fold)
        if (!FitHeld(folder, argv[k], argv[k + 1], fold, mean, detector, &samples)) return 1;
    {
        facedata::QuietStdout quiet;
        zorDolRelease(&detector);
    }
    std::printf("%zu fitted faces (with their mirror images) from %d held lists\n", samples.size(), (argc - first) / 2);
    if (check) Check(samples);
    const std::vector<float> weights = Train(samples, -1);
    std::memcpy(tables->brows, weights.data(), sizeof(tables->brows));
    if (zorSaveApeModel(argv[3], tables.get()) != ZOR_OK) {
        std::fprintf(stderr, "train_face_brows: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("wrote %s\n", argv[3]);
    return 0;
}
