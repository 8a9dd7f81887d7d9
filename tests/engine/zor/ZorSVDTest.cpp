// Singular value decomposition and solving: the sort example, factor shapes and codes, W layouts,
// and the decomposition, pseudo-inverse and least squares of random tall, wide and rank-deficient
// matrices against Eigen (double precision) within 1e-4 relative.
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorSVD.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Mat = Eigen::MatrixXd;

// Ties a library array to a scope, so a failed ASSERT that leaves the test early still frees it.
// It owns its pointer and is not meant to be copied.
struct Owned {
    ZORarr* m;
    // Takes rows first, as Eigen does, and swaps them for the width-first zorMakeArr. Owned(2, 1)
    // is thus a column of two values and Owned(1, 4) a row of four.
    Owned(int rows, int cols) : m(zorMakeArr(cols, rows, ZOR_C1F32)) {}
    // Takes over an array the library allocated, such as the result of zorGetInvSqrt.
    explicit Owned(ZORarr* a) : m(a) {}
    explicit Owned(const Mat& e) : m(zorMakeArr(int(e.cols()), int(e.rows()), ZOR_C1F32)) {
        for (int i = 0; i < e.rows(); ++i)
            for (int j = 0; j < e.cols(); ++j) zorRow(m, i)[j] = float(e(i, j));
    }
    ~Owned() { zorFreeArr(&m); }
    Mat eigen() const {
        Mat e(m->height, m->width);
        for (int i = 0; i < m->height; ++i)
            for (int j = 0; j < m->width; ++j) e(i, j) = zorRow(m, i)[j];
        return e;
    }
    // Lends the pointer to library calls; ownership stays here.
    operator ZORarr*() const { return m; }
};

// Entries that are exact in float, so Eigen sees the very matrix we decompose.
Mat Random(int rows, int cols, std::mt19937& gen) {
    // Entries are multiples of 1/256 with numerators up to 1000, which need 10 bits where a float
    // has 24.
    std::uniform_int_distribution<int> d(-1000, 1000);
    Mat e(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) e(i, j) = d(gen) / 256.0;
    return e;
}

// rank r: the product of integer factors, exact in float.
Mat RankDeficient(int rows, int cols, int r, std::mt19937& gen) {
    // With factors of at most 6 in size, an entry of the product is at most 36 * r, a small
    // integer.
    std::uniform_int_distribution<int> d(-6, 6);
    Mat a(rows, r), b(r, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < r; ++j) a(i, j) = d(gen);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < cols; ++j) b(i, j) = d(gen);
    return a * b;
}

double Relative(const Mat& got, const Mat& want) {
    double scale = want.norm();
    // For an all-zero reference the absolute error is returned, which avoids dividing by zero.
    return (got - want).norm() / (scale > 0 ? scale : 1.0);
}

Mat EigenPinv(const Mat& a) {
    Eigen::JacobiSVD<Mat> svd(a, Eigen::ComputeThinU | Eigen::ComputeThinV);
    Eigen::VectorXd s = svd.singularValues();
    // Eigen sorts singular values in descending order, so s(0) is the largest. Values below the
    // cutoff are rounding noise of a rank-deficient matrix; inverting them would swamp the result,
    // so they become 0.
    double tol = 1e-9 * s(0);
    Eigen::VectorXd inv = s;
    for (int i = 0; i < s.size(); ++i) inv(i) = s(i) > tol ? 1.0 / s(i) : 0.0;
    return svd.matrixV() * inv.asDiagonal() * svd.matrixU().transpose();
}

TEST(ZorSVD, SortTakesTheFirstLargestAndMovesItsVectors) {
    // A diagonal 4 x 4 matrix with values 2, 1, 2, 3: the sort ends 3, 2, 2, 1 with the fourth,
    // third, first and second vectors.
    Mat a = Mat::Zero(4, 4);
    a(0, 0) = 2;
    a(1, 1) = 1;
    a(2, 2) = 2;
    a(3, 3) = 3;
    Owned A(a), W(1, 4), U(4, 4), V(4, 4);
    ASSERT_EQ(zorSVD(A, W, U, V, ZOR_SVD_U_T | ZOR_SVD_V_T), ZOR_OK);
    Mat w = W.eigen(), vt = V.eigen();
    EXPECT_EQ(w(0, 0), 3);
    EXPECT_EQ(w(0, 1), 2);
    EXPECT_EQ(w(0, 2), 2);
    EXPECT_EQ(w(0, 3), 1);
    // Traced from 2, 1, 2, 3: place 0 swaps with index 3, giving 3, 1, 2, 2. Place 1 takes the
    // first 2, at index 2, giving 3, 2, 1, 2. Place 2 swaps with index 3, which leaves the vectors
    // in the order 3, 2, 0, 1.
    int expect[] = {3, 2, 0, 1};
    // The sign of a singular vector is arbitrary, so only the size is checked.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::abs(vt(i, expect[i])), 1.0) << i;
}

TEST(ZorSVD, ShapesOfFactorsAndValues) {
    std::mt19937 gen(7);
    Mat a = Random(2, 3, gen);
    // A 2 x 3 matrix: U 2 x 2, two values, V 3 x 3 or 3 x 2.
    for (int vCols : {3, 2}) {
        Owned A(a), W(2, 1), U(2, 2), V(3, vCols);
        ASSERT_EQ(zorSVD(A, W, U, V, 0), ZOR_OK) << vCols;
        Mat u = U.eigen(), v = V.eigen(), w = W.eigen();
        // Without the transpose flags the vectors are columns. A 3 x 3 V has a third column with
        // no singular value, so only the first two take part in the product.
        Mat recon = u * w.col(0).asDiagonal() * v.leftCols(2).transpose();
        EXPECT_LT(Relative(recon, a), 1e-5) << vCols;
        EXPECT_EQ(A.eigen(), a);  // a wide A is left unchanged
    }
    Owned A(a), W(2, 1), badU(3, 3), V(3, 3), badV(3, 2), badW(3, 3);
    EXPECT_EQ(zorSVD(A, W, badU, V, 0), ZOR_BAD_SHAPE);
    // The same 3 x 2 shape is accepted above, where the vectors are columns of three. With
    // ZOR_SVD_V_T they lie in rows, and these rows hold only two numbers.
    EXPECT_EQ(zorSVD(A, W, nullptr, badV, ZOR_SVD_V_T), ZOR_BAD_SHAPE);  // 2 x 3 holds no vectors of 3
    Owned U2(2, 2);
    EXPECT_EQ(zorSVD(A, badW, U2, nullptr, 0), ZOR_BAD_SHAPE);  // W's rows must match U's vectors
    Owned shortRow(1, 3), shortCol(1, 1);
    EXPECT_EQ(zorSVD(A, shortRow, nullptr, nullptr, 0), ZOR_BAD_SHAPE);
    EXPECT_EQ(zorSVD(A, shortCol, nullptr, nullptr, 0), ZOR_BAD_SHAPE);
    EXPECT_EQ(zorSVD(nullptr, W, nullptr, nullptr, 0), ZOR_NULL_ARG);

    // Values straight into a row or column of n, on the diagonal of an n x n W with zeros elsewhere.
    Mat sq = Random(3, 3, gen);
    Owned S(sq), row(1, 3), col(3, 1), diag(3, 3), tall(5, 1);
    // Filling with 9 first proves that the zeros off the diagonal are written by the call.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) zorRow(diag, i)[j] = 9;
    ASSERT_EQ(zorSVD(S, row, nullptr, nullptr, 0), ZOR_OK);
    ASSERT_EQ(zorSVD(S, col, nullptr, nullptr, 0), ZOR_OK);
    ASSERT_EQ(zorSVD(S, diag, nullptr, nullptr, 0), ZOR_OK);
    // A column may be longer than the number of values; the rest is set to zero.
    ASSERT_EQ(zorSVD(S, tall, nullptr, nullptr, 0), ZOR_OK);
    Mat d = diag.eigen();
    for (int i = 0; i < 3; ++i) {
        // All four calls decompose the same unchanged matrix, so the layouts must agree exactly,
        // not just closely.
        EXPECT_EQ(row.eigen()(0, i), col.eigen()(i, 0));
        EXPECT_EQ(d(i, i), col.eigen()(i, 0));
        EXPECT_EQ(tall.eigen()(i, 0), col.eigen()(i, 0));
        for (int j = 0; j < 3; ++j)
            if (i != j) {
                EXPECT_EQ(d(i, j), 0);
            }
    }
    EXPECT_EQ(tall.eigen()(3, 0), 0);
    EXPECT_EQ(tall.eigen()(4, 0), 0);
}

TEST(ZorSVD, ModifyFlagWorksInATallMatrixOwnStorage) {
    std::mt19937 gen(11);
    Mat a = Random(5, 3, gen);
    Owned A(a), W(3, 1), V(3, 3);
    // With this flag the decomposition may use A as its working storage, so A no longer holds the
    // input afterwards.
    ASSERT_EQ(zorSVD(A, W, nullptr, V, ZOR_SVD_MODIFY_A), ZOR_OK);
    EXPECT_NE(A.eigen(), a);
    Owned A2(a), W2(3, 1);
    ASSERT_EQ(zorSVD(A2, W2, nullptr, nullptr, 0), ZOR_OK);
    EXPECT_EQ(A2.eigen(), a);
    // Working in place or on a copy must give identical values.
    EXPECT_EQ(W.eigen(), W2.eigen());
}

struct Shape {
    int rows, cols, rank;  // rank 0: full
};

const Shape kShapes[] = {{6, 4, 0},  {4, 6, 0}, {9, 9, 0},  {30, 12, 0}, {12, 30, 0}, {1, 5, 0}, {5, 1, 0},
                         {8, 6, 3},  {6, 8, 2}, {10, 10, 7}, {20, 15, 5}, {1, 1, 0}};

TEST(ZorSVD, DecompositionAgreesWithEigen) {
    std::mt19937 gen(2024);
    for (const Shape& s : kShapes) {
        Mat a = s.rank ? RankDeficient(s.rows, s.cols, s.rank, gen) : Random(s.rows, s.cols, gen);
        int k = std::min(s.rows, s.cols);
        // There are k = min(rows, cols) values. U and V are asked for transposed, so each holds k
        // vectors as rows: for 6 x 4, U is 4 x 6 and V is 4 x 4.
        Owned A(a), W(k, 1), U(k, s.rows), V(k, s.cols);
        ASSERT_EQ(zorSVD(A, W, U, V, ZOR_SVD_U_T | ZOR_SVD_V_T), ZOR_OK);
        Eigen::JacobiSVD<Mat> ref(a);
        Mat w = W.eigen();
        Eigen::VectorXd values = ref.singularValues();
        EXPECT_LT(Relative(w.col(0), values), 1e-4) << s.rows << "x" << s.cols;
        for (int i = 0; i < k; ++i) {
            EXPECT_GE(w(i, 0), 0) << i;
            if (i) {
                EXPECT_GE(w(i - 1, 0), w(i, 0)) << i;
            }
        }
        Mat ut = U.eigen(), vt = V.eigen();
        Mat recon = ut.transpose() * w.col(0).asDiagonal() * vt;
        EXPECT_LT(Relative(recon, a), 1e-4) << s.rows << "x" << s.cols;
        // This must hold for the rank-deficient shapes too, so vectors that belong to zero values
        // still have to be unit length and orthogonal.
        EXPECT_LT(Relative(ut * ut.transpose(), Mat::Identity(k, k)), 1e-4) << s.rows << "x" << s.cols;
        EXPECT_LT(Relative(vt * vt.transpose(), Mat::Identity(k, k)), 1e-4) << s.rows << "x" << s.cols;
        if (s.rank) {
            // In float the values past the rank come out as rounding residue rather than exact
            // zeros, hence a limit relative to the largest.
            for (int i = s.rank; i < k; ++i) EXPECT_LT(w(i, 0), 1e-5 * w(0, 0)) << s.rows << "x" << s.cols << " " << i;
        }
    }
}

TEST(ZorSVD, PseudoInverseAndLeastSquaresAgreeWithEigen) {
    std::mt19937 gen(99);
    for (const Shape& s : kShapes) {
        Mat a = s.rank ? RankDeficient(s.rows, s.cols, s.rank, gen) : Random(s.rows, s.cols, gen);
        Mat pinv = EigenPinv(a);
        // The pseudo-inverse has the transposed shape: cols x rows.
        Owned A(a), X(s.cols, s.rows);
        zorInvert(A, X);
        EXPECT_LT(Relative(X.eigen(), pinv), 1e-4) << s.rows << "x" << s.cols << " rank " << s.rank;

        for (int nb : {1, 3}) {
            Mat b = Random(s.rows, nb, gen);
            // One column of unknowns for each right-hand side, so Y is cols x nb.
            Owned B(b), Y(s.cols, nb);
            zorSolve(A, B, Y);
            // The minimum-norm least-squares solution.
            Mat want = a.completeOrthogonalDecomposition().solve(b);
            EXPECT_LT(Relative(Y.eigen(), want), 1e-4) << s.rows << "x" << s.cols << " rank " << s.rank << " nb " << nb;
        }
    }
}

TEST(ZorSVD, SolvingLeavesTheResultAloneOnMismatchedShapes) {
    std::mt19937 gen(3);
    Owned A(Random(4, 3, gen)), B(Random(4, 2, gen)), X(3, 3), wrongB(Random(5, 2, gen));
    // The marker 42 would be overwritten by any solve that went ahead in spite of the shapes.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) zorRow(X, i)[j] = 42;
    zorSolve(A, B, X);  // X must have as many columns as B
    zorSolve(A, wrongB, X);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(zorRow(X, i)[j], 42);
    Owned S(3, 3);
    Owned nonSquare(Random(2, 3, gen));
    zorSqrtMatrix(nonSquare, S);
    // This function allocates its own result, so a matrix that is not square is reported as null.
    EXPECT_EQ(zorGetInvSqrt(nonSquare), nullptr);
}

TEST(ZorSVD, SolvingIntoTheRightHandSideItself) {
    std::mt19937 gen(5);
    Mat a = Random(4, 4, gen), b = Random(4, 2, gen);
    Owned A(a), B(b), X(4, 2);
    // The separate solve must come first, because the next one replaces B with its solution. The
    // matrix is square, so solution and right-hand side have the same shape.
    zorSolve(A, B, X);
    zorSolve(A, B, B);
    EXPECT_EQ(B.eigen(), X.eigen());
}

TEST(ZorSVD, SquareRoots) {
    Mat d = Mat::Zero(3, 3);
    d(0, 0) = 4;
    d(1, 1) = 9;
    d(2, 2) = 0.25;
    Owned D(d), S(3, 3);
    zorSqrtMatrix(D, S);
    Mat s = S.eigen();
    EXPECT_NEAR(s(0, 0), 2, 1e-4);
    EXPECT_NEAR(s(1, 1), 3, 1e-4);
    EXPECT_NEAR(s(2, 2), 0.5, 1e-4);
    EXPECT_NEAR(s(0, 1), 0, 1e-4);

    // A symmetric positive definite matrix: S * S = A, and the inverse root of A is the root of A^-1.
    std::mt19937 gen(17);
    Mat r = Random(4, 4, gen);
    // Adding the identity keeps all eigenvalues at 1 or above, so both the root and the inverse
    // are well defined.
    Mat spd = r * r.transpose() + Mat::Identity(4, 4);
    // Read back from float storage, so the references use the very values the library receives.
    Mat spdf = Owned(spd).eigen();
    Owned P(spdf), R(4, 4);
    zorSqrtMatrix(P, R);
    Mat root = R.eigen();
    EXPECT_LT(Relative(root * root, spdf), 1e-4);
    Owned inv(zorGetInvSqrt(P));
    Mat ir = inv.eigen();
    EXPECT_LT(Relative(ir * ir, spdf.inverse()), 1e-4);
}

TEST(ZorSVD, KernelHelpers) {
    EXPECT_EQ(zorPythag(3, 4), 5);
    EXPECT_EQ(zorPythag(-4, 3), 5);
    EXPECT_EQ(zorPythag(0, 0), 0);
    // Squaring 1e300 overflows a double, whose limit is about 1.8e308, so the plain formula would
    // give infinity; the result itself still fits.
    EXPECT_NEAR(zorPythag(1e300, 1e300), 1.4142135623730951e300, 1e286);
    // With dy = 0 the rows accumulate into one: a vector-matrix product.
    float x[] = {1, 2, 3, 4, 5, 6}, a[] = {1, 10}, y[3] = {0, 0, 0};
    // The sum is 1 * (1, 2, 3) + 10 * (4, 5, 6) = (41, 52, 63).
    zorMatrAXPY_32f(2, 3, x, 3, a, y, 0);
    EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{41, 52, 63}));
}

}  // namespace
