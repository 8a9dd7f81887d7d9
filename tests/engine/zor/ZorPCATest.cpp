// Principal component analysis and the shape model: modes kept by ratio, projection and
// reconstruction, clamping, truncation, the file's twelve decimals and its refusal of short or damaged
// files, and the shape-model steps: constrained update, Bayesian estimate and SASM.
#include "engine/zor/zorASM.h"
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorPCA.h"

#include "tests/support/TempDir.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Samples with a dominant direction, a weaker one and a little noise in dimension n.
ZORarr* Samples(int count, int n, std::mt19937& gen) {
    // The width goes first in zorMakeArr, so this is one row of n values for each sample. The
    // caller frees the array.
    ZORarr* s = zorMakeArr(n, count, ZOR_C1F32);
    std::normal_distribution<float> d(0, 1);
    for (int k = 0; k < count; ++k) {
        float a = 5 * d(gen), b = 2 * d(gen);
        // The draws a and b are shared by a whole sample, which makes its coordinates vary
        // together along two fixed directions with deviations 5 and 2; the last term is drawn
        // afresh for each coordinate. The float(i) ramp gives a mean that is not zero, so an
        // analysis that skipped centring would show.
        for (int i = 0; i < n; ++i) zorRow(s, k)[i] = float(i) + a * std::cos(float(i)) + b * std::sin(0.5f * float(i)) + 0.1f * d(gen);
    }
    return s;
}

// Binary mode keeps the byte count exact, which the truncation test needs to compute its cut
// positions.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
}

// The stream is a temporary, so it is flushed and closed when the statement ends and a loader can
// open the path at once. An existing file is replaced.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ZorPCA, ModesByRatioAgreeWithEigen) {
    std::mt19937 gen(4);
    ZORarr* s = Samples(40, 6, gen);
    ZORarr* cov = zorMakeArr(6, 6, ZOR_C1F32);
    // Ratio 0 keeps all six modes here, and cov is filled as a second output from which the
    // reference is computed.
    ZORpca* all = zorGetPCA(s, cov, nullptr, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->m, 6);
    EXPECT_EQ(all->headerSize, 72);
    Eigen::MatrixXd c(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) c(i, j) = zorRow(cov, i)[j];
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(c);
    // Eigen returns eigenvalues in ascending order and the model holds them descending, so mode k
    // pairs with 5 - k: mode 0 with Eigen's last. The tolerance scales with the largest
    // eigenvalue.
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(all->eigenvalues[k], eig.eigenvalues()(5 - k), 1e-4 * eig.eigenvalues()(5)) << k;
    // Eigenvectors: unit length and orthogonal.
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) {
            float dot = 0;
            // Eigenvectors are stored with one row per dimension and one column per mode, so
            // component i of mode a is at i * m + a, with m = 6 here.
            for (int i = 0; i < 6; ++i) dot += all->eigenvectors[i * 6 + a] * all->eigenvectors[i * 6 + b];
            EXPECT_NEAR(dot, a == b ? 1 : 0, 1e-4);
        }
    ZORpca* two = zorGetPCA(s, nullptr, nullptr, 0.9f);
    ASSERT_NE(two, nullptr);
    EXPECT_LT(two->m, 6);
    EXPECT_GE(two->m, 1);
    // The samples have 6 dimensions, so a 5 x 5 covariance output cannot hold the result and the
    // whole call returns null.
    ZORarr* wrong = zorMakeArr(5, 5, ZOR_C1F32);
    EXPECT_EQ(zorGetPCA(s, wrong, nullptr, 0), nullptr);
    ZORarr* resid = zorMakeArr(6, 6, ZOR_C1F32);
    ZORpca* withResid = zorGetPCA(s, nullptr, resid, 0);  // all modes: residuals vanish
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(zorRow(resid, i)[i], 0, 1e-3);
    zorFreePCA(&withResid);
    zorFreeArr(&resid);
    zorFreeArr(&wrong);
    zorFreePCA(&two);
    zorFreePCA(&all);
    // Freeing takes the address of the pointer and also sets it to null.
    EXPECT_EQ(all, nullptr);
    zorFreeArr(&cov);
    zorFreeArr(&s);
}

TEST(ZorPCA, ProjectionReconstructionAndClamping) {
    std::mt19937 gen(5);
    ZORarr* s = Samples(30, 5, gen);
    ZORpca* p = zorGetPCA(s, nullptr, nullptr, 0);
    zorSetParaRangePCA(p, 3);
    // The parameters start at 9 so that zeros after the projection prove that all five were
    // written.
    std::vector<float> params(5, 9), v(5);
    zorGetProjectPCA(p->mean, p, params.data(), 5, 0);
    for (float x : params) EXPECT_NEAR(x, 0, 1e-5);
    std::vector<float> zero(5, 0);
    zorReconPCA(v.data(), p, zero.data(), 5);
    // Exact equality is right here: zero parameters add nothing to the mean, so no rounding
    // enters.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[size_t(i)], p->mean[i]);
    // Far along mode 0: clamped to its maximum.
    for (int i = 0; i < 5; ++i) v[size_t(i)] = p->mean[i] + 1000 * p->eigenvectors[i * 5];
    // Only mode 0 is asked for, and the last argument turns clamping on. The shape lies 1000 units
    // along a unit vector, far beyond three deviations, so the parameter must equal the stored
    // maximum exactly.
    zorGetProjectPCA(v.data(), p, params.data(), 1, 1);
    EXPECT_EQ(params[0], p->maxima[0]);
    EXPECT_NEAR(p->maxima[0], 3 * std::sqrt(p->eigenvalues[0]), 1e-4);
    // Run with -1 (all modes) reproduces a sample; with 0 gives the mean.
    std::vector<float> sample(zorRow(s, 3), zorRow(s, 3) + 5), run = sample;
    // The run works in place, so each call starts from a fresh copy of the sample.
    zorRunPCA(run.data(), p, -1, 0);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(run[size_t(i)], sample[size_t(i)], 1e-3);
    run = sample;
    zorRunPCA(run.data(), p, 0, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(run[size_t(i)], p->mean[i]);
    // Truncation: ratio 0 keeps one mode, every kept mode within 3 deviations.
    ZORpca* cut = zorCutPCA(p, 0);
    ASSERT_NE(cut, nullptr);
    // Ratio 0 has a different meaning here than in zorGetPCA: cutting keeps a single mode, while
    // building with 0 keeps them all.
    EXPECT_EQ(cut->m, 1);
    EXPECT_NEAR(cut->maxima[0], 3 * std::sqrt(p->eigenvalues[0]), 1e-4);
    // This model must end with fewer modes than the five of p. Both the refused cut and the
    // skipped transfer below depend on that.
    ZORpca* few = zorGetPCA(s, nullptr, nullptr, 0.5f);
    EXPECT_EQ(zorCutPCA(few, 1.0f), nullptr);  // more modes than it holds
    EXPECT_NEAR(zorRatioPCAs(p, p), 1.0f, 1e-6);
    // Transfer needs equal mode counts.
    std::vector<float> keep = sample;
    // The mode counts differ, so the buffer must come back untouched, which is why the comparison
    // is exact.
    zorGetRecInAnotherPCAspace(keep.data(), p, few);
    EXPECT_EQ(keep, sample);
    // Going from a model to itself with all modes kept loses nothing, so the sample returns within
    // rounding.
    zorGetRecInAnotherPCAspace(keep.data(), p, p);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(keep[size_t(i)], sample[size_t(i)], 1e-3);
    zorFreePCA(&few);
    zorFreePCA(&cut);
    zorFreePCA(&p);
    zorFreeArr(&s);
}

TEST(ZorPCA, FileKeepsTwelveDecimalsAndLeavesRangesUnset) {
    testsupport::TempDir dir;
    const float mean[] = {1.5f, -2.25f, 1.0f / 3};
    // There is one eigenvalue per dimension, not per mode: three values go with two modes, and all
    // three must survive the file.
    const float values[] = {4, 1, 0.125f};
    // Read as three rows of two, the columns are the modes: (0.6, 0.8, 0) and (0.8, -0.6, 0).
    const float vectors[] = {0.6f, 0.8f, 0.8f, -0.6f, 0, 0};
    ZORpca* p = zorMakePCA2(3, 2, mean, values, vectors, 3);
    std::string path = dir.File("model.pca");
    ASSERT_EQ(zorSavePCA(p, path.c_str()), 0);
    std::string text = Read(path);
    // The first line holds n and then m. The 38 characters are 4 for that line, 15 and 16 for the
    // first two means with their spaces, and 3 for the start of the third.
    EXPECT_EQ(text.substr(0, 38), "3 2\n1.500000000000 -2.250000000000 0.3");
    EXPECT_NE(text.find("0.333333343267 \n"), std::string::npos);  // the float's own digits, twelve decimals
    ZORpca* q = zorLoadPCA(path.c_str());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->n, 3);
    EXPECT_EQ(q->m, 2);
    // Values of this size come back bit for bit, because neighbouring floats near 1/3 are about
    // 3e-8 apart and twelve decimals round far finer than that.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q->mean[i], mean[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q->eigenvalues[i], values[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(q->eigenvectors[i], vectors[i]);
    // The parameter limits are not part of the file, so a loaded model needs zorSetParaRangePCA
    // before its parameters are clamped.
    EXPECT_EQ(q->maxima[0], 0);
    EXPECT_EQ(zorSavePCA(p, dir.File("no/such/folder").c_str()), ZOR_NULL_ARG);
    EXPECT_EQ(zorLoadPCA(dir.File("missing").c_str()), nullptr);
    zorFreePCA(&q);
    zorFreePCA(&p);
}

TEST(ZorPCA, LoadingRefusesEveryTruncationAndDamage) {
    testsupport::TempDir dir;
    const float mean[] = {1, 2, 3, 4};
    const float values[] = {4, 3, 2, 1};
    const float vectors[] = {1, 0, 0, 1, 0, 0, 0, 0};
    ZORpca* p = zorMakePCA2(4, 2, mean, values, vectors, 3);
    std::string path = dir.File("p.pca");
    ASSERT_EQ(zorSavePCA(p, path.c_str()), 0);
    zorFreePCA(&p);
    // The text ends with a digit, a space and a newline, so size() - 3 is the index of the last
    // digit. Searching backwards from there finds the space before the last value, and one past it
    // is that value's first character.
    std::string whole = Read(path);
    // Every cut that loses the last value, or more, is refused; a cut inside the last value's digits
    // still leaves a number there.
    size_t lastValue = whole.rfind(' ', whole.size() - 3) + 1;
    std::string cutPath = dir.File("cut.pca");
    for (size_t len = 0; len < whole.size(); ++len) {
        Write(cutPath, whole.substr(0, len));
        ZORpca* q = zorLoadPCA(cutPath.c_str());
        // A cut of exactly lastValue characters ends just before the last number and must fail.
        // One character more leaves a "0", which already parses as a complete value.
        if (len <= lastValue) EXPECT_EQ(q, nullptr) << len;
        else EXPECT_NE(q, nullptr) << len;
        // Refused files leave q null, so this also relies on zorFreePCA accepting a null model.
        zorFreePCA(&q);
    }
    // 1e39 is a valid decimal but exceeds the largest float, about 3.4e38, so it counts as not
    // finite. The product of the two giant sizes does not fit in 32 bits.
    const char* damaged[] = {
        "0 0\n",  "-3 2\n1 2 3\n", "2 3\n1 2\n1 2\n1 2 3 4 5 6\n",     // sizes: not positive, more modes than dimensions
        "2 1\n1 nan\n1 1\n1 1\n", "2 1\n1 2\n1 inf\n1 1\n", "2 1\n1 2\n1 1e39\n1 1\n",
        "2 1\n1 x\n1 1\n1 1\n", "2147483647 2147483647\n1\n",          // a giant claim on a tiny file
        "2 1 1 2 1 1 1 1",  // any white space separates: this one is whole
    };
    for (size_t i = 0; i < sizeof(damaged) / sizeof(damaged[0]); ++i) {
        Write(cutPath, damaged[i]);
        ZORpca* q = zorLoadPCA(cutPath.c_str());
        // The last entry is the one that must load: sizes 2 and 1, mean 1 2, eigenvalues 1 1, and
        // one vector 1 1. New damaged texts therefore belong before it.
        if (i + 1 == sizeof(damaged) / sizeof(damaged[0])) EXPECT_NE(q, nullptr) << damaged[i];
        else EXPECT_EQ(q, nullptr) << damaged[i];
        zorFreePCA(&q);
    }
}

// A shape model of 6 points from shapes that vary along two known modes.
struct Model {
    // Owned by this struct and released in its destructor, so a Model is used in place and not
    // copied.
    ZORpca* pca = nullptr;
    std::vector<ZORpointf> base;
    Model() {
        std::mt19937 gen(6);
        std::normal_distribution<float> d(0, 1);
        base = {{0, 0}, {10, 0}, {20, 2}, {20, 12}, {10, 14}, {0, 12}};
        // Here the number of shapes comes first and the points per shape second, the reverse of
        // the width-first order of zorMakeArr.
        ZORpointfrows* rows = zorMakePointfRows(60, 6);
        for (int s = 0; s < 60; ++s) {
            float a = d(gen), b = d(gen);
            for (int i = 0; i < 6; ++i) {
                ZORpointf p = base[size_t(i)];
                // Draw a moves x by +a for points 0 to 2 and by -a for points 3 to 5; draw b moves
                // y of the odd points only.
                rows->data[s * 6 + i] = ZORpointf{p.x + a * (i < 3 ? 1.0f : -1.0f) + 0.01f * d(gen), p.y + b * float(i % 2) + 0.01f * d(gen)};
            }
        }
        pca = zorBuildASM(rows, nullptr, nullptr, 0.99f);
        zorFreePointfRows(&rows);
        // Sets the limits to three deviations per mode; the clamping checks compare against these
        // maxima.
        zorSetParaRangePCA(pca, 3);
    }
    ~Model() { zorFreePCA(&pca); }
};

TEST(ZorASM, UpdateClampsAFarShapeAndBayesWithoutIterationsGivesThePlacedMean) {
    Model model;
    ASSERT_NE(model.pca, nullptr);
    // Six points become a vector of 12 numbers, all x first and then all y, so y of point i sits
    // at 6 + i.
    EXPECT_EQ(model.pca->n, 12);
    // The first two numbers are scale times cosine and scale times sine, the others the shift.
    // Here the scale is about 1.51 and the turn about 0.13 radians.
    const float pose[4] = {1.5f, 0.2f, 30, 40};
    std::vector<ZORpointf> shape(6);
    zorVectorToPoints(model.pca->mean, 6, shape.data());
    zorAffinePointsBack(6, shape.data(), shape.data(), pose);
    std::vector<ZORpointf> bayes = shape;
    bayes[0].x += 3;
    std::vector<ZORpointf> meanPoints(6), want(6);
    zorVectorToPoints(model.pca->mean, 6, meanPoints.data());
    float fitted[4];
    // The expected result is built by hand: fit the pose that takes the mean onto the displaced
    // shape, then place the mean with it. This must come before zorBayesianASM, which overwrites
    // bayes.
    zorAffinePoints(6, bayes.data(), meanPoints.data(), nullptr, nullptr, nullptr, fitted);
    zorAffinePointsBack(6, meanPoints.data(), want.data(), fitted);
    zorBayesianASM(model.pca, 6, bayes.data(), nullptr, model.pca->m, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(bayes[size_t(i)].x, want[size_t(i)].x, 1e-3) << i;
        EXPECT_NEAR(bayes[size_t(i)].y, want[size_t(i)].y, 1e-3) << i;
    }
    // With iterations a single displaced point leans back toward the model.
    std::vector<ZORpointf> pulled = shape;
    pulled[0].x += 3;
    zorBayesianASM(model.pca, 6, pulled.data(), nullptr, model.pca->m, 5);
    EXPECT_LT(std::fabs(pulled[0].x - shape[0].x), 3.0f);
    // Far along the first mode: the parameter ends at its limit.
    std::vector<ZORpointf> far(6);
    zorVectorToPoints(model.pca->mean, 6, far.data());
    for (int i = 0; i < 6; ++i) {
        // Column 0 of the eigenvectors is the first mode, hence the stride of m; the y part starts
        // at row 6.
        far[size_t(i)].x += 100 * model.pca->eigenvectors[i * model.pca->m];
        far[size_t(i)].y += 100 * model.pca->eigenvectors[(6 + i) * model.pca->m];
    }
    zorUpdateASM(model.pca, 6, far.data(), nullptr, model.pca->m);
    // The update leaves its parameters in the model itself. The absolute value accepts either end
    // of the range.
    EXPECT_NEAR(std::fabs(model.pca->parameters[0]), model.pca->maxima[0], 1e-3);
    // Projection and reconstruction with pose round-trip a model shape.
    float gotPose[4];
    std::vector<float> params(size_t(model.pca->m));
    // The shape is the mean under a known pose, so the fitted pose must match that pose.
    zorGetProjectASM(model.pca, 6, shape.data(), nullptr, model.pca->m, 0, gotPose, params.data());
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(gotPose[k], pose[k], 1e-2) << k;
    std::vector<ZORpointf> back(6);
    zorGetReconASM(6, back.data(), model.pca, model.pca->m, gotPose, params.data());
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(back[size_t(i)].x, shape[size_t(i)].x, 1e-2);
}

// Holds the buffers that zorSASM works in, sized for 6 points and m modes. The parameters carry
// over from one Run to the next, so each case below creates its own instance.
struct Sasm {
    int n = 6, m;
    std::vector<float> modeW, params, shape, step, cand, base, scaled;
    std::vector<ZORpointf> model, image;
    ZORarr* system;
    ZORarr* rhs;
    // Each factor is half the one before. The count 5 passed in Run must match this array.
    const float steps[5] = {1, 0.5f, 0.25f, 0.125f, 0.0625f};
    explicit Sasm(ZORpca* pca) : m(pca->m) {
        modeW.resize(size_t(m));
        zorGetModPaWeSASM(pca->eigenvalues, m, modeW.data());
        // The first four entries are the pose and the modes follow from index 4. The first pose
        // entry is stored minus 1, so all zeros mean the unplaced mean shape, and image can start
        // as a copy of model.
        params.assign(size_t(m + 4), 0);
        shape.resize(12), step.resize(size_t(m + 4)), cand.resize(size_t(m + 4)), base.resize(12), scaled.resize(12);
        model.resize(6), image.resize(6);
        // There are m + 4 unknowns across and m + 12 equations down: one for each mode and one for
        // each of the 12 coordinates.
        system = zorMakeArr(m + 4, m + 12, ZOR_C1F32);
        rhs = zorMakeArr(1, m + 12, ZOR_C1F32);
        // Needs modeW already filled by zorGetModPaWeSASM above.
        zorInitA1matSASM(modeW.data(), m, system);
        zorReconPCA(shape.data(), pca, params.data() + 4, m);
        zorVectorToPoints(shape.data(), 6, model.data());
        image = model;
    }
    ~Sasm() {
        zorFreeArr(&system);
        zorFreeArr(&rhs);
    }
    int Run(ZORpca* pca, const std::vector<ZORpointf>& targets, const std::vector<float>& scores,
            const std::vector<int32_t>& status, int maxIter) {
        return zorSASM(2.0f / 3, targets.data(), scores.data(), status.data(), pca, params.data(), modeW.data(), maxIter, 5,
                       steps, shape.data(), model.data(), image.data(), step.data(), cand.data(), base.data(),
                       scaled.data(), system, rhs);
    }
};

TEST(ZorASM, SasmFitsPoseTowardTheTargetsAndStopsWhenNothingHelps) {
    Model model;
    Sasm fit(model.pca);
    const float pose[4] = {1.2f, 0.1f, 5, -3};
    std::vector<ZORpointf> targets(6);
    zorVectorToPoints(model.pca->mean, 6, targets.data());
    zorAffinePointsBack(6, targets.data(), targets.data(), pose);
    std::vector<float> scores(6, 1);
    std::vector<int32_t> status(6, 1);
    int accepted = fit.Run(model.pca, targets, scores, status, 10);
    EXPECT_GT(accepted, 0);
    EXPECT_LE(accepted, 10);
    // Adding 1 undoes the stored offset of the first pose entry; the shift in params[2] is
    // compared directly.
    EXPECT_NEAR(fit.params[0] + 1, pose[0], 0.05);
    EXPECT_NEAR(fit.params[2], pose[2], 0.5);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fit.image[size_t(i)].x, targets[size_t(i)].x, 0.5) << i;

    // At most the maximum number of accepted iterations.
    Sasm once(model.pca);
    EXPECT_EQ(once.Run(model.pca, targets, scores, status, 1), 1);

    // Searched points whose scores sum to zero: no step, parameters unchanged.
    Sasm still(model.pca);
    std::vector<float> zeros(6, 0);
    EXPECT_EQ(still.Run(model.pca, targets, zeros, status, 10), 0);
    for (float p : still.params) EXPECT_EQ(p, 0);

    // Already at the optimum: every step factor raises the cost, 0 iterations.
    Sasm done(model.pca);
    std::vector<ZORpointf> atMean(6);
    zorVectorToPoints(model.pca->mean, 6, atMean.data());
    EXPECT_EQ(done.Run(model.pca, atMean, scores, status, 10), 0);
}

TEST(ZorASM, PointWeightsSplitTheDataWeightBetweenHeldAndSearched) {
    int32_t none[] = {0, 0, 0};
    // The output has two weights per point, for x and y, so point i uses w[2 * i] and w[2 * i +
    // 1].
    float scores[] = {1, 2, 3}, w[6];
    zorGetPntDistWeSASM(2, 3, none, scores, w);
    for (float x : w) EXPECT_EQ(x, 0);
    int32_t held[] = {2, 2, 0};
    zorGetPntDistWeSASM(2, 3, held, scores, w);
    // Two held points share one half: sqrt(0.5 / 2) is 0.5, and the data weight 2 makes it 1. The
    // half does not grow to a whole although no point is searched.
    EXPECT_FLOAT_EQ(w[0], std::sqrt(0.5f / 2) * 2);
    EXPECT_EQ(w[0], w[1]);
    EXPECT_EQ(w[4], 0);
    int32_t mixed[] = {1, 1, 2};
    zorGetPntDistWeSASM(1, 3, mixed, scores, w);
    // Status 1 marks searched points, 2 held ones and 0 those left out. Only the x weights are
    // summed, at even indices.
    EXPECT_NEAR(w[0] * w[0] + w[2] * w[2], 0.5f, 1e-6);  // the searched points weigh as much
    EXPECT_NEAR(w[4] * w[4], 0.5f, 1e-6);                 // as the held ones together
}

}  // namespace
