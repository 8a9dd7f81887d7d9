// Matrix operations: transposition and its shape codes, products (also over their own operands),
// column means and covariance with and without the mean, diagonal helpers, row and column edits,
// and the printed text.
#include "engine/zor/zorMatrix.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Checks matrix routines against small results worked out by hand, with matrices written as flat
// row-by-row lists. Owned frees its matrix at scope end, whether it built the matrix from a list
// or took over one returned by the library, and copying an Owned would free it twice. Lists need
// rows * cols values, and dimensions are given rows first although zorMakeArr takes the width
// first. Outputs often start at -1 or another known value, which shows whether a refused call left
// them alone.
struct Owned {
    ZORarr* m;
    explicit Owned(ZORarr* a) : m(a) {}
    Owned(int rows, int cols, std::vector<float> values) : m(zorMakeArr(cols, rows, ZOR_C1F32)) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) zorRow(m, i)[j] = values[size_t(i * cols + j)];
    }
    ~Owned() { zorFreeArr(&m); }
    float at(int i, int j) const { return zorRow(m, i)[j]; }
    // Goes through the row accessor element by element, so any padding between rows stays out of
    // the comparison.
    std::vector<float> all() const {
        std::vector<float> v;
        for (int i = 0; i < m->height; ++i)
            for (int j = 0; j < m->width; ++j) v.push_back(at(i, j));
        return v;
    }
    ZORarr* operator->() const { return m; }
    operator ZORarr*() const { return m; }
};

TEST(ZorMatrix, TransposeChecksShapesAndWorksInPlaceForSquares) {
    Owned a(2, 3, {1, 2, 3, 4, 5, 6});
    Owned b(3, 2, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(zorTranspose(a, b), ZOR_OK);
    EXPECT_EQ(b.all(), (std::vector<float>{1, 4, 2, 5, 3, 6}));
    Owned wrong(2, 3, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(zorTranspose(a, wrong), ZOR_SIZE_MISMATCH);
    // A 2 x 3 matrix can't hold its own 3 x 2 transpose, so working in place is accepted for
    // square matrices only.
    EXPECT_EQ(zorTranspose(a, a), ZOR_SIZE_MISMATCH);
    EXPECT_EQ(wrong.all(), (std::vector<float>(6, 0)));
    Owned sq(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(zorTranspose(sq, sq), ZOR_OK);
    EXPECT_EQ(sq.all(), (std::vector<float>{1, 3, 2, 4}));
    Owned t(zorTranspose2(a));
    EXPECT_EQ(t.all(), b.all());
}

TEST(ZorMatrix, ProductsAndTheirShapes) {
    Owned a(2, 3, {1, 2, 3, 4, 5, 6});
    Owned b(3, 2, {7, 8, 9, 10, 11, 12});
    Owned c(2, 2, {-1, -1, -1, -1});
    zorMatrixMul(a, b, c);
    // For example 1 * 7 + 2 * 9 + 3 * 11 = 58. The -1 values are replaced, not added to.
    EXPECT_EQ(c.all(), (std::vector<float>{58, 64, 139, 154}));
    Owned bad(3, 3, std::vector<float>(9, -1));
    zorMatrixMul(a, b, bad);  // shapes do not fit: unchanged
    EXPECT_EQ(bad.all(), std::vector<float>(9, -1));

    // Written over its own first or second operand, the product is that of separate matrices.
    Owned p(2, 2, {1, 2, 3, 4}), q(2, 2, {5, 6, 7, 8}), expect(2, 2, {0, 0, 0, 0});
    zorMatrixMul(p, q, expect);
    Owned p2(2, 2, {1, 2, 3, 4});
    // Writing results straight into the operand would spoil later sums: the first element becomes
    // 1 * 5 + 2 * 7 = 19, and the next would then read 19 instead of 1 and give 19 * 6 + 2 * 8 =
    // 130 instead of 22.
    zorMatrixMul(p2, q, p2);
    EXPECT_EQ(p2.all(), expect.all());
    Owned q2(2, 2, {5, 6, 7, 8});
    zorMatrixMul(p, q2, q2);
    EXPECT_EQ(q2.all(), expect.all());

    // M^T M and M^T R M.
    Owned m(3, 2, {1, 2, 3, 4, 5, 6});
    Owned mtm(2, 2, {0, 0, 0, 0});
    // A null third argument acts as the identity, so the first entry is 1 + 9 + 25 = 35.
    zorMatrixMtM(nullptr, m, nullptr, mtm);
    EXPECT_EQ(mtm.all(), (std::vector<float>{35, 44, 44, 56}));
    // The diagonal weights the rows of M by 2, 1 and 0: 2 * 1 + 1 * 9 = 11. The target still holds
    // the previous product, so the call must overwrite it.
    Owned r(3, 3, {2, 0, 0, 0, 1, 0, 0, 0, 0});
    zorMatrixMtM(nullptr, m, r, mtm);
    EXPECT_EQ(mtm.all(), (std::vector<float>{11, 16, 16, 24}));

    // Reconstruction from a mean and a basis of columns.
    Owned basis(3, 2, {1, 0, 0, 1, 1, 1});
    float mean[] = {10, 20, 30}, coef[] = {2, 3}, out[3];
    // Each output is the mean plus the basis row times the coefficients; the last is 30 + 2 + 3 =
    // 35.
    zorReconVec(out, mean, basis, coef);
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{12, 23, 35}));
}

TEST(ZorMatrix, MeanAndCovariance) {
    Owned a(2, 2, {1, 2, 3, 4});
    // Rows are samples and columns are variables. The sums are not divided by the number of rows:
    // 1 * 1 + 3 * 3 = 10, not 5.
    Owned c(zorGetCovMatrix(a, nullptr));  // without a mean: about zero
    ASSERT_NE(c.m, nullptr);
    EXPECT_EQ(c.all(), (std::vector<float>{10, 14, 14, 20}));

    float mean[2];
    zorGetMeanVector(a, mean);
    EXPECT_EQ(mean[0], 2);
    EXPECT_EQ(mean[1], 3);
    Owned centred(zorGetCovMatrix(a, mean));
    // Less the mean, the rows are (-1, -1) and (1, 1), so each entry is 1 + 1 = 2.
    EXPECT_EQ(centred.all(), (std::vector<float>{2, 2, 2, 2}));

    Owned same(2, 3, {1, 5, 9, 1, 5, 9});
    float m3[3];
    zorGetMeanVector(same, m3);
    Owned zero(zorGetCovMatrix(same, m3));
    EXPECT_EQ(zero.all(), std::vector<float>(9, 0));

    // Wrong size: 10 and the matrix is released; no rows: 2.
    ZORarr* wrong = zorMakeArr(3, 3, ZOR_C1F32);
    EXPECT_EQ(zorGetCovMatrix2(a, nullptr, &wrong), ZOR_SIZE_MISMATCH);
    EXPECT_EQ(wrong, nullptr);
    float none = 0;
    // A header with zero rows on the stack, not allocated by zorMakeArr, so it must not be passed
    // to zorFreeArr.
    ZORarr empty = zorMatrix(0, 2, &none);
    ZORarr* c2 = zorMakeArr(2, 2, ZOR_C1F32);
    EXPECT_EQ(zorGetCovMatrix2(&empty, nullptr, &c2), ZOR_NO_MEMORY);
    EXPECT_EQ(c2, nullptr);
    EXPECT_EQ(zorGetCovMatrix(&empty, nullptr), nullptr);
}

TEST(ZorMatrix, DiagonalsAndRowColumnEdits) {
    Owned id(zorMakeMatrixI(3, 2));
    EXPECT_EQ(id.all(), (std::vector<float>{2, 0, 0, 0, 2, 0, 0, 0, 2}));
    float values[] = {1, 2};
    Owned d(zorMakeDiagMatrix(2, values));
    EXPECT_EQ(d.all(), (std::vector<float>{1, 0, 0, 2}));
    EXPECT_EQ(zorMatrixTrace(d), 3);
    Owned wide(2, 3, {1, 1, 1, 1, 1, 1});
    // The trace of a non-square matrix is reported as 0, and reading its diagonal leaves the
    // vector alone. Writing a diagonal does accept a 2 x 3 matrix, and clears the rest.
    EXPECT_EQ(zorMatrixTrace(wide), 0);
    float diag[2] = {-1, -1};
    zorDiagToVector(wide, diag);
    EXPECT_EQ(diag[0], -1);
    zorDiagToVector(d, diag);
    EXPECT_EQ(diag[1], 2);
    zorVectorToDiag(values, wide);
    EXPECT_EQ(wide.all(), (std::vector<float>{1, 0, 0, 0, 2, 0}));

    Owned ones(3, 3, std::vector<float>(9, 1));
    // Row 1 and column 2 are doubled, but the element where they cross is scaled once: 2, not 4.
    zorScaleMatrixRowCol(ones, 1, 2, 2);
    EXPECT_EQ(ones.all(), (std::vector<float>{1, 1, 2, 2, 2, 2, 1, 1, 2}));
    // An index of -1 selects no row or no column, so nothing changes.
    zorSetMatrixRowCol(ones, -1, -1, 7);
    EXPECT_EQ(ones.all(), (std::vector<float>{1, 1, 2, 2, 2, 2, 1, 1, 2}));
    zorSetMatrixRowCol(ones, 0, 1, 0);
    EXPECT_EQ(ones.all(), (std::vector<float>{0, 0, 0, 2, 0, 2, 1, 0, 2}));

    Owned half(4, 2, {1, 2, 3, 4, 0, 0, 0, 0});
    // The first two rows are written negated into the two after them. Three rows would need a
    // height of six, so that call is refused.
    EXPECT_EQ(zorMirHalfRows(half, 2), ZOR_OK);
    EXPECT_EQ(half.all(), (std::vector<float>{1, 2, 3, 4, -1, -2, -3, -4}));
    EXPECT_EQ(zorMirHalfRows(half, 3), ZOR_BAD_SHAPE);
}

TEST(ZorMatrix, PrintedText) {
    Owned id(zorMakeMatrixI(2, 1));
    // Only one capture can be open at a time, so each one is read back before the next starts.
    testing::internal::CaptureStdout();
    EXPECT_EQ(zorPrintMatrixDiag(id, 0), ZOR_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000, 1.000000, ");
    testing::internal::CaptureStdout();
    EXPECT_EQ(zorPrintMatrixDiag(id, 1), ZOR_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\n1.000000, 1.000000, \n\n");
    Owned wide(1, 2, {1, 2});
    testing::internal::CaptureStdout();
    // The shape is checked before anything is printed, so the captured text stays empty.
    EXPECT_EQ(zorPrintMatrixDiag(wide, 1), ZOR_BAD_SHAPE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Owned m(2, 2, {1, 2.5f, -3, 0});
    testing::internal::CaptureStdout();
    zorPrintMatrix(m, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000 2.500000 \n-3.000000 0.000000 \n");

    testsupport::TempDir dir;
    std::string path = dir.File("m.txt");
    // The file must get exactly the text printed to the console, including the space after the
    // last number of each row.
    EXPECT_EQ(zorPrintMatrixToFile(m, path.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1.000000 2.500000 \n-3.000000 0.000000 \n");
    EXPECT_EQ(zorPrintMatrixToFile(m, dir.File("missing/m.txt").c_str()), ZOR_NULL_ARG);
}

}  // namespace
