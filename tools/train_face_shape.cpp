// Trains the 112-point face shape model from the face data's training list and writes the model file
// that the build compiles into the engine (engine/zor/face-shape-model.bin), without brow weights (the
// brows' second look is trained after it by tools/train_face_brows):
//   - the shape model: every training shape and its mirror image, aligned by iterative Procrustes, the
//     mean placed in the 180-pixel level-0 frame, the principal components of the aligned shapes;
//   - the weak lists: for every level and every point with lists of its own, real AdaBoost over the
//     Haar features of the 6 x 6 window, the on-point window against windows around it, on level
//     pictures resampled through poses jittered about the true one;
//   - mapx and mapy: the mean shape in units of the built-in face detector's square on the same photos.
// Reproducible: fixed seeds, jobs whose results do not depend on the order the threads take them in.
//
//   train_face_shape FACE-DATA-FOLDER OUTPUT-FILE [THREADS (default 6)] [--hold-out K HELD-LIST]
// --hold-out K leaves every fifth annotated training face out (those whose place in the list is K
// modulo 5) and writes their list lines to HELD-LIST, for measuring settings without the evaluation list.
#include "engine/zor/zorApeModel.h"
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorDol.h"
#include "engine/zor/zorImage.h"
#include "tools/facedata/FaceData.h"

#include <Eigen/Dense>


#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using facedata::Picture;

constexpr int kJitters = 8;          // resampled pictures per face and level
constexpr int kNegativesNear = 10;   // per positive, within 3 pixels
constexpr int kNegativesFar = 10;    // per positive, anywhere in the search reach
constexpr double kMeanBox = 156.0;   // the mean shape's larger side in the 180-pixel frame

struct Face {
    const Picture* picture;
    ZORpointf shape[kApePoints];
};

using facedata::SplitMix;
double Uniform(uint64_t& s) { return double(SplitMix(s) >> 11) / double(1ull << 53); }
int UniformInt(uint64_t& s, int low, int high) { return low + int(SplitMix(s) % uint64_t(high - low + 1)); }

using facedata::QuietStdout;

void ParallelFor(int jobs, int threads, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int j = next++; j < jobs; j = next++) work(j);
        });
    for (std::thread& t : pool) t.join();
}

// ---- the shape model ----

void Similarity(const ZORpointf* target, const ZORpointf* source, float* s) {
    zorGetAffMat(target, source, nullptr, nullptr, s, 0, kApePoints - 1);
}

void BuildShapeModel(const std::vector<Face>& faces, ZORapetables* t) {
    const size_t n = faces.size();
    // Procrustes: every shape onto the mean, the mean kept centred at unit size.
    std::vector<ZORpointf> mean(faces[0].shape, faces[0].shape + kApePoints);
    std::vector<std::vector<ZORpointf>> aligned(n, std::vector<ZORpointf>(kApePoints));
    auto normalise = [](std::vector<ZORpointf>& m) {
        double cx = 0, cy = 0, ss = 0;
        for (const ZORpointf& p : m) cx += p.x, cy += p.y;
        cx /= kApePoints, cy /= kApePoints;
        for (const ZORpointf& p : m) ss += (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
        const double k = 1 / std::sqrt(ss);
        for (ZORpointf& p : m) p = ZORpointf{float((p.x - cx) * k), float((p.y - cy) * k)};
    };
    normalise(mean);
    for (int iteration = 0; iteration < 8; ++iteration) {
        std::vector<double> sum(2 * kApePoints, 0);
        for (size_t f = 0; f < n; ++f) {
            float s[4];
            Similarity(mean.data(), faces[f].shape, s);
            zorAffinePointsBack(kApePoints, faces[f].shape, aligned[f].data(), s);
            for (int i = 0; i < kApePoints; ++i) sum[size_t(i)] += aligned[f][size_t(i)].x, sum[size_t(kApePoints + i)] += aligned[f][size_t(i)].y;
        }
        for (int i = 0; i < kApePoints; ++i)
            mean[size_t(i)] = ZORpointf{float(sum[size_t(i)] / double(n)), float(sum[size_t(kApePoints + i)] / double(n))};
        normalise(mean);
    }
    // The mean upright (its pupils level) and exactly symmetric: the set holds every face and its mirror
    // image, so it is symmetric but for rounding and the pose the alignment started from.
    const double tilt = std::atan2(mean[40].y - mean[29].y, mean[40].x - mean[29].x);
    for (ZORpointf& p : mean)
        p = ZORpointf{float(std::cos(tilt) * p.x + std::sin(tilt) * p.y), float(-std::sin(tilt) * p.x + std::cos(tilt) * p.y)};
    std::vector<ZORpointf> upright = mean;
    for (int i = 0; i < kApePoints; ++i) {
        const ZORpointf a = upright[size_t(i)], b = upright[size_t(kApeMirrorPartner[i])];
        mean[size_t(i)] = ZORpointf{(a.x - b.x) / 2, (a.y + b.y) / 2};
    }
    // In the middle of the level-0 frame, its larger side kMeanBox pixels.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const ZORpointf& p : mean) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    const double k = kMeanBox / std::max(maxX - minX, maxY - minY);
    const double half = kApeFrame[0] / 2.0;
    for (ZORpointf& p : mean)
        p = ZORpointf{float(half + (p.x - (minX + maxX) / 2) * k), float(half + (p.y - (minY + maxY) / 2) * k)};
    for (int i = 0; i < kApePoints; ++i) t->meanXY[i] = mean[size_t(i)].x, t->meanXY[kApePoints + i] = mean[size_t(i)].y;
    // Principal components of the shapes aligned onto the placed mean.
    const int d = 2 * kApePoints;
    Eigen::MatrixXd samples(Eigen::Index(n), d);
    for (size_t f = 0; f < n; ++f) {
        float s[4];
        std::vector<ZORpointf> a(kApePoints);
        Similarity(mean.data(), faces[f].shape, s);
        zorAffinePointsBack(kApePoints, faces[f].shape, a.data(), s);
        for (int i = 0; i < kApePoints; ++i)
            samples(Eigen::Index(f), i) = a[size_t(i)].x - mean[size_t(i)].x,
                                  samples(Eigen::Index(f), kApePoints + i) = a[size_t(i)].y - mean[size_t(i)].y;
    }
    const Eigen::MatrixXd covariance = samples.transpose() * samples / double(n);
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(covariance);
    // Eigen orders them rising: take them from the top, each vector's sign fixed by its largest element.
    for (int k2 = 0; k2 < d; ++k2) {
        const double value = std::max(0.0, solver.eigenvalues()(d - 1 - k2));
        t->eigenValues[k2] = float(k2 > 0 ? std::min<double>(value, t->eigenValues[k2 - 1]) : value);
    }
    for (int m = 0; m < kApeModes; ++m) {
        Eigen::VectorXd v = solver.eigenvectors().col(d - 1 - m);
        Eigen::Index at;
        v.cwiseAbs().maxCoeff(&at);
        if (v(at) < 0) v = -v;
        for (int i = 0; i < d; ++i) t->eigenVectors[i * kApeModes + m] = float(v(i));
    }
    std::printf("shape model: %zu shapes, first eigenvalues %.2f %.2f %.2f, mode %d keeps %.2f\n", n,
                double(t->eigenValues[0]), double(t->eigenValues[1]), double(t->eigenValues[2]), kApeModes,
                double(t->eigenValues[kApeModes - 1]));
}

// ---- the weak lists ----

struct LevelSample {
    std::vector<int32_t> integral, squared;  // (side + 1)^2 each
    ZORpointf truth[kApePoints];             // the true points in the level frame
};

struct Feature {
    ZORhaar haar;
    uint8_t spec[5];
};

std::vector<Feature> FeaturePool() {
    std::vector<Feature> pool;
    const int types[] = {ZOR_HAAR_EDGE_H, ZOR_HAAR_EDGE_V, ZOR_HAAR_LINE3_H, ZOR_HAAR_DIAG, ZOR_HAAR_LINE3_V,
                         ZOR_HAAR_DIAG_UP, ZOR_HAAR_DIAG_DOWN, ZOR_HAAR_CENTRE, ZOR_HAAR_LINE_H, ZOR_HAAR_LINE_V};
    for (int type : types)
        for (int bw = ZOR_HAAR_HBLOCKS[type]; bw <= kApeWindow; bw += ZOR_HAAR_HBLOCKS[type])
            for (int bh = ZOR_HAAR_VBLOCKS[type]; bh <= kApeWindow; bh += ZOR_HAAR_VBLOCKS[type])
                for (int y = 0; y + bh <= kApeWindow; ++y)
                    for (int x = 0; x + bw <= kApeWindow; ++x) {
                        Feature f{};
                        zorSpecHaarFeature(&f.haar, type, x, y, bw - 1, bh - 1);
                        const uint8_t spec[5] = {uint8_t(type), uint8_t(x), uint8_t(y), uint8_t(bw - 1), uint8_t(bh - 1)};
                        std::copy(spec, spec + 5, f.spec);
                        pool.push_back(f);
                    }
    return pool;
}

// The level pictures of every face, jittered about the true pose as the search meets them.
std::vector<LevelSample> MakeLevelSamples(const std::vector<Face>& faces, const ZORapetables& t, int level, int threads) {
    const int side = kApeFrame[level];
    ZORpointf levelMean[kApePoints];
    const float k = 1.0f / float(1 << level);
    for (int i = 0; i < kApePoints; ++i) levelMean[i] = ZORpointf{t.meanXY[i] * k, t.meanXY[kApePoints + i] * k};
    // How far the shape may still be off when this level is searched.
    const double scaleJitter[3] = {0.02, 0.04, 0.08}, angleJitter[3] = {0.03, 0.05, 0.10}, shiftJitter[3] = {0.02, 0.04, 0.08};
    std::vector<LevelSample> samples(faces.size() * kJitters);
    ParallelFor(int(samples.size()), threads, [&](int index) {
        const Face& face = faces[size_t(index / kJitters)];
        uint64_t seed = 0x5EED0000ull + uint64_t(level) * 1000003ull + uint64_t(index);
        const double pd = facedata::PupilDistance(face.shape);
        const double scale = 1 + (2 * Uniform(seed) - 1) * scaleJitter[level];
        const double angle = (2 * Uniform(seed) - 1) * angleJitter[level];
        const double dx = (2 * Uniform(seed) - 1) * shiftJitter[level] * 2 * pd, dy = (2 * Uniform(seed) - 1) * shiftJitter[level] * 2 * pd;
        double cx = 0, cy = 0;
        for (const ZORpointf& p : face.shape) cx += p.x, cy += p.y;
        cx /= kApePoints, cy /= kApePoints;
        ZORpointf current[kApePoints];
        for (int i = 0; i < kApePoints; ++i) {
            const double x = face.shape[i].x - cx, y = face.shape[i].y - cy;
            current[i] = ZORpointf{float(cx + dx + scale * (std::cos(angle) * x - std::sin(angle) * y)),
                                   float(cy + dy + scale * (std::sin(angle) * x + std::cos(angle) * y))};
        }
        float s[4];
        Similarity(current, levelMean, s);
        LevelSample& out = samples[size_t(index)];
        zorAffinePointsForword(kApePoints, face.shape, out.truth, s);
        ZORarr source, picture, integral, squared;
        zorSetArr(&source, ZOR_C1B8, face.picture->width, face.picture->height, const_cast<uint8_t*>(face.picture->grey.data()));
        source.stride = face.picture->width;
        std::vector<uint8_t> pixels(size_t(zorRowStride(ZOR_C1B8, side)) * size_t(side));
        zorSetArr(&picture, ZOR_C1B8, side, side, pixels.data());
        zorImageSRT(&source, &picture, s, 1);
        out.integral.assign(size_t(side + 1) * size_t(side + 1), 0);
        out.squared.assign(out.integral.size(), 0);
        zorSetArr(&integral, ZOR_C1I32, side + 1, side + 1, out.integral.data());
        zorSetArr(&squared, ZOR_C1I32, side + 1, side + 1, out.squared.data());
        zorIntegImageC1I32(&picture, &integral);
        zorIntegImageC1I32SQ(&picture, &squared);
    });
    return samples;
}

// The feature values of one window, as the weak list computes them.
void WindowValues(const LevelSample& sample, int side, int x, int y, const std::vector<Feature>& pool, float* out) {
    ZORarr integral, squared;
    zorSetArr(&integral, ZOR_C1I32, side + 1, side + 1, const_cast<int32_t*>(sample.integral.data()));
    zorSetArr(&squared, ZOR_C1I32, side + 1, side + 1, const_cast<int32_t*>(sample.squared.data()));
    const zor::IntegralAt<int32_t> in(&integral, x, y), sq(&squared, x, y);
    const int32_t window[4] = {0, 0, kApeWindow - 1, kApeWindow - 1};
    const float area = float(kApeWindow * kApeWindow);
    const float mean = float(in.Box(window)) / area;
    const float variance = float(sq.Box(window)) / area - mean * mean;
    const float sigma = variance > 0 ? zorSqrtFloat(variance) : 0;
    const float inverse = sigma > 0 ? 1 / sigma : 0;
    for (size_t f = 0; f < pool.size(); ++f)
        out[f] = float(zor::FeatureSum(in, pool[f].haar.rects, pool[f].haar.count)) * inverse;
}

struct ListResult {
    uint8_t hf[kApeFeatures][5];
    float mi[kApeFeatures], ma[kApeFeatures], tb[kApeFeatures][kApeBins];
};

ListResult TrainList(const std::vector<LevelSample>& samples, int level, int point, const std::vector<Feature>& pool) {
    const int side = kApeFrame[level];
    const size_t F = pool.size();
    std::vector<float> values;  // window after window, F each
    std::vector<int8_t> label;
    uint64_t seed = 0xB00570000ull + uint64_t(level) * 7919ull + uint64_t(point);
    auto add = [&](const LevelSample& s, int x, int y, int8_t y01) {
        if (x < 0 || y < 0 || x > side - 8 || y > side - 8) return;
        values.resize(values.size() + F);
        WindowValues(s, side, x, y, pool, values.data() + values.size() - F);
        label.push_back(y01);
    };
    for (const LevelSample& s : samples) {
        const ZORpointf p = s.truth[point];
        // The on-point window: its corner puts the point at column 2.5 (so that a mirrored copy of the
        // list finds its point as this one does) and at row 3 of the window.
        const int cx = int(std::floor(p.x - 2.0f)), cy = int(std::floor(p.y - 2.5f));
        add(s, cx, cy, 1);
        for (int k = 0; k < kNegativesNear + kNegativesFar; ++k) {
            const int reach = k < kNegativesNear ? 3 : 8;
            int dx, dy;
            do {
                dx = UniformInt(seed, -reach, reach);
                dy = UniformInt(seed, -reach, reach);
            } while (std::max(std::abs(dx), std::abs(dy)) < 2);
            add(s, cx + dx, cy + dy, -1);
        }
    }
    const size_t N = label.size();
    // Fixed bins per feature: the 1st to the 99th percentile of its values.
    std::vector<float> lo(F), hi(F), scale(F);
    std::vector<uint8_t> bins(F * N);
    std::vector<float> column(N);
    for (size_t f = 0; f < F; ++f) {
        for (size_t i = 0; i < N; ++i) column[i] = values[i * F + f];
        std::vector<float> sorted = column;
        std::sort(sorted.begin(), sorted.end());
        lo[f] = sorted[N / 100];
        hi[f] = sorted[N - 1 - N / 100];
        scale[f] = hi[f] > lo[f] ? float(kApeBins) / (hi[f] - lo[f]) : 0.0f;
        for (size_t i = 0; i < N; ++i) bins[f * N + i] = uint8_t(zor::Bin(column[i], lo[f], hi[f], scale[f], kApeBins));
    }
    // Real AdaBoost: both classes start with half the weight.
    size_t positives = 0;
    for (int8_t l : label) positives += l > 0;
    std::vector<double> weight(N);
    for (size_t i = 0; i < N; ++i) weight[i] = label[i] > 0 ? 0.5 / double(positives) : 0.5 / double(N - positives);
    ListResult r{};
    std::vector<char> used(F, 0);
    const double eps = 1e-4;
    for (int round = 0; round < kApeFeatures; ++round) {
        size_t best = 0;
        double bestZ = 1e300;
        for (size_t f = 0; f < F; ++f) {
            if (used[f] || hi[f] <= lo[f]) continue;
            double wp[kApeBins] = {}, wn[kApeBins] = {};
            const uint8_t* b = &bins[f * N];
            for (size_t i = 0; i < N; ++i) (label[i] > 0 ? wp : wn)[b[i]] += weight[i];
            double z = 0;
            for (int k = 0; k < kApeBins; ++k) z += std::sqrt(wp[k] * wn[k]);
            if (z < bestZ) bestZ = z, best = f;
        }
        used[best] = 1;
        double wp[kApeBins] = {}, wn[kApeBins] = {};
        const uint8_t* b = &bins[best * N];
        for (size_t i = 0; i < N; ++i) (label[i] > 0 ? wp : wn)[b[i]] += weight[i];
        for (int k = 0; k < kApeBins; ++k) r.tb[round][k] = float(0.5 * std::log((wp[k] + eps) / (wn[k] + eps)));
        std::copy(pool[best].spec, pool[best].spec + 5, r.hf[round]);
        r.mi[round] = lo[best];
        r.ma[round] = hi[best];
        double total = 0;
        for (size_t i = 0; i < N; ++i) {
            weight[i] *= std::exp(-double(label[i]) * double(r.tb[round][b[i]]));
            total += weight[i];
        }
        for (double& w : weight) w /= total;
    }
    return r;
}

void TrainLists(const std::vector<Face>& faces, ZORapetables* t, int threads) {
    const std::vector<Feature> pool = FeaturePool();
    std::vector<int> own;
    for (int j = 0; j < kApePoints; ++j)
        if (t->mirror[j] < 0) own.push_back(j);
    size_t cursor = 0;
    for (int level = kApeLevels - 1; level >= 0; --level) {
        const std::vector<LevelSample> samples = MakeLevelSamples(faces, *t, level, threads);
        std::vector<ListResult> lists(own.size());
        ParallelFor(int(own.size()), threads, [&](int k) { lists[size_t(k)] = TrainList(samples, level, own[size_t(k)], pool); });
        for (const ListResult& r : lists)
            for (int f = 0; f < kApeFeatures; ++f, ++cursor) {
                std::copy(r.hf[f], r.hf[f] + 5, t->hf + 5 * cursor);
                t->mi[cursor] = r.mi[f];
                t->ma[cursor] = r.ma[f];
                std::copy(r.tb[f], r.tb[f] + kApeBins, t->tb + kApeBins * cursor);
            }
        std::printf("level %d: %zu pictures, %zu features in the pool, %zu lists trained\n", level, samples.size(),
                    pool.size(), own.size());
        std::fflush(stdout);
    }
}

// ---- mapx and mapy ----

void CalibrateMap(const std::vector<Face>& faces, ZORapetables* t) {
    std::vector<double> sx(kApePoints, 0), sy(kApePoints, 0);
    int used = 0;
    ZORdol* detector;
    {
        QuietStdout quiet;
        detector = zorDolCreate(nullptr);
    }
    for (const Face& face : faces) {
        ZORdolresult* result = nullptr;
        {
            QuietStdout quiet;
            result = zorDolResultCreate();
            ZORimginfo info = zorImginfo(const_cast<uint8_t*>(face.picture->rgba.data()), ZOR_RGBA32, face.picture->width,
                                         face.picture->height, face.picture->width * 4);
            zorDolSearch(detector, &info, 64, result);
        }
        const ZORrect* box = nullptr;
        for (int i = 0; i < result->count; ++i) {
            const ZORrect& r = result->faces[i];
            const bool holds = zorPntInRect(face.shape[29].x, face.shape[29].y, zorRectf(float(r.x), float(r.y), float(r.width), float(r.height))) &&
                               zorPntInRect(face.shape[40].x, face.shape[40].y, zorRectf(float(r.x), float(r.y), float(r.width), float(r.height)));
            if (holds && (!box || r.width > box->width)) box = &r;
        }
        if (box) {
            ++used;
            for (int i = 0; i < kApePoints; ++i)
                sx[size_t(i)] += (face.shape[i].x - box->x) / double(box->width), sy[size_t(i)] += (face.shape[i].y - box->y) / double(box->width);
        }
        QuietStdout quiet;
        zorDolResultRelease(&result);
    }
    {
        QuietStdout quiet;
        zorDolRelease(&detector);
    }
    for (int i = 0; i < kApePoints; ++i) t->mapx[i] = float(sx[size_t(i)] / used), t->mapy[i] = float(sy[size_t(i)] / used);
    std::printf("map: %d of %zu faces found by the detector; pupils at (%.3f, %.3f) and (%.3f, %.3f)\n", used, faces.size(),
                double(t->mapx[29]), double(t->mapy[29]), double(t->mapx[40]), double(t->mapy[40]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FACE-DATA-FOLDER OUTPUT-FILE [THREADS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int threads = argc > 3 ? std::max(1, std::min(64, std::atoi(argv[3]))) : 6;
    int holdOut = -1;
    FILE* heldList = nullptr;
    if (argc > 6 && std::string(argv[4]) == "--hold-out") {
        holdOut = std::atoi(argv[5]);
        heldList = std::fopen(argv[6], "w");
        if (!heldList) return 1;
    }
    int annotated = 0;
    // Only the training list: the evaluation list measures and never trains.
    std::vector<std::unique_ptr<Picture>> pictures;
    std::vector<Face> faces;
    for (const std::string& line : facedata::ReadList(folder + "/splits/shape-train.txt")) {
        const std::string stem = line.substr(0, line.rfind('.'));
        std::vector<ZORpointf> points;
        if (!facedata::ReadTem(folder + "/" + stem + ".tem", &points)) continue;  // smiling photos have no points
        if (annotated++ % 5 == holdOut) {
            std::fprintf(heldList, "%s\n", line.c_str());
            continue;
        }
        auto picture = std::make_unique<Picture>();
        if (!facedata::LoadPicture(folder + "/" + line, picture.get())) {
            std::fprintf(stderr, "cannot read %s\n", line.c_str());
            return 1;
        }
        auto mirrored = std::make_unique<Picture>(facedata::Mirrored(*picture));
        Face face{picture.get(), {}}, flipped{mirrored.get(), {}};
        facedata::MapToModel(points, face.shape);
        facedata::MirrorShape(face.shape, picture->width, flipped.shape);
        faces.push_back(face);
        faces.push_back(flipped);
        pictures.push_back(std::move(picture));
        pictures.push_back(std::move(mirrored));
    }
    if (faces.empty()) {
        std::fprintf(stderr, "no annotated training faces under %s\n", folder.c_str());
        return 1;
    }
    if (heldList) std::fclose(heldList);
    std::printf("%zu training faces with their mirror images\n", faces.size());
    auto tables = std::make_unique<ZORapetables>();
    for (int j = 0; j < kApePoints; ++j) tables->mirror[j] = kApeMirrorPartner[j] < j ? kApeMirrorPartner[j] : -1;
    BuildShapeModel(faces, tables.get());
    CalibrateMap(faces, tables.get());
    TrainLists(faces, tables.get(), threads);
    if (zorSaveApeModel(argv[2], tables.get()) != ZOR_OK) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("wrote %s\n", argv[2]);
    return 0;
}
