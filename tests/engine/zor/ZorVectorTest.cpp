// Vector operations: the worked examples, empty vectors, constant vectors that would divide by zero,
// the normalisations and their inverses, and in-place use equal to separate runs.
#include "engine/zor/zorBase.h"
#include "engine/zor/zorVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using V = std::vector<float>;

// The argument order differs between functions: some take the count first, others the pointer.
// With a count of 0 the pointer may be null, and the result is 0.
TEST(ZorVector, WorkedExamples) {
    EXPECT_EQ(zorVectorMean(nullptr, 0), 0.0f);
    EXPECT_EQ(zorVectorVar(0, nullptr), 0.0f);
    EXPECT_EQ(zorComputeVTV(nullptr, 0), 0.0f);

    // Each element is clamped in place to its own bounds: -1 rises to 0, 5 drops to 3, and 2
    // stays.
    V v{-1, 5, 2}, lo{0, 0, 0}, hi{3, 3, 3};
    zorVectorRange(3, v.data(), lo.data(), hi.data());
    EXPECT_EQ(v, (V{0, 3, 2}));

    V s{2, 4, 6};
    // The smallest element maps to 0 and the largest to 1, so 4 becomes (4 - 2) / (6 - 2) = 0.5.
    zorVectorStretch2(s.data(), 3, 0, 1);
    EXPECT_EQ(s, (V{0, 0.5f, 1}));

    V m{1, 3, 3, 2};
    EXPECT_EQ(zorVectorGetMax(m.data(), 4), 3.0f);
    EXPECT_EQ(zorVectorMaxVal(m.data(), 4), 3.0f);
    EXPECT_EQ(zorVectorGetMin(m.data(), 4), 1.0f);
    float one = 7;
    EXPECT_EQ(zorVectorGetMin(&one, 1), 7.0f);

    // Any nonzero flag counts, so -1 adds one just as 1 does.
    int32_t flags[] = {0, 1, -1, 0};
    EXPECT_EQ(zorVectorChecked(4, flags), 2);

    // Starting neg at 1 shows that the call writes it. Since -0.0f == 0.0f, only signbit tells a
    // true negation from 0 - x.
    float zero = 0, neg = 1;
    zorVectorNeg(1, &zero, &neg);
    EXPECT_TRUE(std::signbit(neg));
    EXPECT_EQ(neg, 0.0f);

    V z{1, 3};
    float mean = 0, norm = 0;
    // The elements are centred to -1 and 1, then divided by the norm of the centred vector, sqrt(1
    // + 1).
    zorVectorZeroMean2(z.data(), 2, &mean, &norm);
    EXPECT_FLOAT_EQ(mean, 2);
    EXPECT_NEAR(norm, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(z[0], -1 / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(z[1], 1 / std::sqrt(2.0f), 1e-5f);

    V var{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(zorVectorVar(4, var.data()), 5.0f / 3.0f);  // divides by n - 1
}

TEST(ZorVector, ConstantAndSingleVectorsStayFinite) {
    V c{4, 4, 4};
    // With maximum equal to minimum there is no range to divide by, so every element takes the
    // lower bound.
    zorVectorStretch2(c.data(), 3, -1, 1);
    for (float x : c) EXPECT_EQ(x, -1.0f);
    V z{5, 5, 5};
    // norm starts at 1, so the 0 expected below has to come from the call.
    float mean = 0, norm = 1;
    zorVectorZeroMean2(z.data(), 3, &mean, &norm);
    EXPECT_EQ(mean, 5.0f);
    EXPECT_EQ(norm, 0.0f);
    for (float x : z) EXPECT_EQ(x, 0.0f);
    float single = 3;
    EXPECT_EQ(zorVectorVar(1, &single), 0.0f);
    V src{2, 2, 2}, v{1, 2, 3};
    zorVectorRelighting(src.data(), v.data(), 3);
    for (float x : v) EXPECT_TRUE(std::isfinite(x));
}

TEST(ZorVector, NormalisationsAndTheirInverses) {
    V ref{3, -1, 4, 1, 5, 9, 2, 6};
    V ortho{1, 1, -1, -1, 1, 1, -1, -1};
    V refn = ref;
    zorVectorZeroMean(refn.data(), 8);
    EXPECT_NEAR(zorVectorMean(refn.data(), 8), 0, 1e-6);
    EXPECT_NEAR(zorVectorNorm(refn.data(), 8), 1, 1e-5);

    // Normalised against a reference: unit projection on it.
    V v{1, 0, 2, 5, 3, 3, 1, 0};
    // The first vector is the reference and the second is changed in place. Unit projection is not
    // unit length: v's own norm may be larger than 1.
    zorVectorNormalize(refn.data(), v.data(), 8);
    EXPECT_NEAR(zorVectorDotProduct(8, v.data(), refn.data()), 1, 1e-5);
    EXPECT_NEAR(zorVectorMean(v.data(), 8), 0, 1e-6);

    // Stretching the normalised reference gives the reference back.
    V back = refn;
    zorVectorStretch(ref.data(), back.data(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(back[size_t(i)], ref[size_t(i)], 1e-4) << i;

    // Relighting a vector by itself returns it.
    V same = ref;
    zorVectorRelighting(ref.data(), same.data(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(same[size_t(i)], ref[size_t(i)], 1e-4) << i;

    // A vector orthogonal to the reference after centring stays at mean 0 and norm 1.
    V r2{1, 2, 1, 2, 1, 2, 1, 2}, o = ortho;
    zorVectorZeroMean(r2.data(), 8);
    // The centred r2 alternates -0.5 and 0.5, so its dot product with o is 0 and cannot serve as a
    // divisor; o is scaled by its own norm, sqrt(8), instead.
    zorVectorNormalize(r2.data(), o.data(), 8);
    EXPECT_NEAR(zorVectorNorm(o.data(), 8), 1, 1e-5);
    EXPECT_NEAR(zorVectorMean(o.data(), 8), 0, 1e-6);

    EXPECT_NEAR(zorVectorsNorm(8, ref.data(), refn.data()),
                std::sqrt([&] { float s = 0; for (int i = 0; i < 8; ++i) s += (ref[size_t(i)] - refn[size_t(i)]) * (ref[size_t(i)] - refn[size_t(i)]); return s; }()),
                1e-3);
}

TEST(ZorVector, InPlaceFormsEqualSeparateRuns) {
    // Nine elements leave one over after blocks of four or eight. NaN never equals itself, so the
    // comparisons also need Sqrt to give a number for -2.
    const V a{1.5f, -2, 4, 9, 0.25f, 16, 3, 7, 8};
    const V b{2, 3, -1, 0.5f, 4, 1, 1, -2, 6};
    const int n = int(a.size());
    // Lambdas without captures convert to a plain function pointer, which gives functions with
    // different argument orders one signature.
    struct Op {
        const char* name;
        void (*run)(const float* a, const float* b, float* dst, int n);
    } ops[] = {
        {"Scale2", [](const float* x, const float*, float* d, int k) { zorVectorScale2(x, k, d, 1.5f); }},
        {"Sqrt", [](const float* x, const float*, float* d, int k) { zorVectorSqrt(x, k, d); }},
        {"Add", [](const float* x, const float* y, float* d, int k) { zorVectorAdd(k, x, y, d); }},
        {"Sub", [](const float* x, const float* y, float* d, int k) { zorVectorSub(k, x, y, d); }},
        {"Neg", [](const float* x, const float*, float* d, int k) { zorVectorNeg(k, x, d); }},
        {"1X", [](const float* x, const float*, float* d, int k) { zorVector1X(x, k, d); }},
        {"ScaleShift", [](const float* x, const float* y, float* d, int k) { zorVectorScaleShift(d, k, x, y, 0.5f); }},
    };
    for (const Op& op : ops) {
        V expect(a.size());
        op.run(a.data(), b.data(), expect.data(), n);
        V same = a;  // output is the first input
        op.run(same.data(), b.data(), same.data(), n);
        EXPECT_EQ(same, expect) << op.name;
        // Output overlapping the input one element further on.
        V shifted(a.size() + 1);
        std::memcpy(shifted.data(), a.data(), sizeof(float) * a.size());
        // Writing element i overwrites input i + 1, so a plain forward loop would read its own
        // results.
        op.run(shifted.data(), b.data(), shifted.data() + 1, n);
        EXPECT_EQ(V(shifted.begin() + 1, shifted.end()), expect) << op.name << " shifted";
        V shiftedBack(a.size() + 1);
        std::memcpy(shiftedBack.data() + 1, a.data(), sizeof(float) * a.size());
        // Here the output runs one element behind the input, so it is a backward loop that would
        // spoil values not yet read.
        op.run(shiftedBack.data() + 1, b.data(), shiftedBack.data(), n);
        EXPECT_EQ(V(shiftedBack.begin(), shiftedBack.end() - 1), expect) << op.name << " shifted back";
    }
}

TEST(ZorVector, PrintsElementsWithOptionalFrame) {
    float v[] = {1, -0.5f};
    testing::internal::CaptureStdout();
    // Each number is followed by a space, the last one too; a third argument of 1 adds two line
    // feeds before and after.
    zorPrintVector(2, v, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000 -0.500000 ");
    testing::internal::CaptureStdout();
    zorPrintVector(2, v, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\n1.000000 -0.500000 \n\n");
}

}  // namespace
