// The face mixer's rules without a window: weights as positions, typed weights, a slider moved
// among locked and open rows, Average and Random; the face-mix file written byte for byte and
// checked on reading; the rows' and the candidate strip's geometry.
#include "editor/face/FaceMixFile.h"
#include "editor/face/FaceMixLayout.h"
#include "editor/face/FaceMixWeights.h"
#include "editor/face/ThumbStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

namespace {

using namespace FaceMix;

// ---- Weights.

TEST(FaceMixWeights, AWeightShowsAsItsPositionTruncated) {
    // The product with 100 is cut, not rounded, and has to be taken in double precision. 0.29f is
    // stored a little below 0.29, so it gives 28.9999992 and position 28; a single precision
    // product would round up to 29.0 first. 0.7f gives 69 for the same reason.
    EXPECT_EQ(Position(float(1.0 / 3.0)), 33);
    EXPECT_EQ(Position(0.29f), 28);
    EXPECT_EQ(Position(0.7f), 69);
    EXPECT_EQ(Position(0.39999998f), 39);
    EXPECT_EQ(Position(1.0f), 100);
    EXPECT_EQ(Position(0.0f), 0);
}

TEST(FaceMixWeights, ATypedWeightIsReadHeldAndTruncated) {
    const struct {
        const char* text;
        int32_t position;
    } cases[] = {{"150", 100}, {"-5", 0}, {"33.9", 33}, {"abc", 0}, {"", 0}, {"  42 ", 42}, {"1e9", 100}, {"7x", 7}};
    // The number at the start of the text counts and the rest is dropped, so "7x" is 7 and text
    // without a number is 0. The exponent is read too: "1e9" is held to 100 and does not stop at
    // 1.
    for (const auto& c : cases) EXPECT_EQ(TypedPosition(QString::fromLatin1(c.text)), c.position) << c.text;
}

TEST(FaceMixWeights, AMovedRowSharesItsChangeEquallyAmongTheOpenOthers) {
    const struct {
        std::vector<float> weights;
        std::vector<bool> locked;
        int32_t moved, v;
        std::vector<float> expected;
    } cases[] = {
        // Row 0 dragged to 100: row 1 loses half of the half, row 2 cannot go below 0.
        {{0.5f, 0.5f, 0.0f}, {false, false, false}, 0, 100, {0.75f, 0.25f, 0.0f}},
        // Two open rows: the other takes 1 - v / 100.
        {{0.5f, 0.5f}, {false, false}, 0, 30, {0.3f, 0.7f}},
        // Every other row locked: the moved row snaps back to what they leave.
        {{0.2f, 0.5f, 0.3f}, {false, true, true}, 0, 90, {0.2f, 0.5f, 0.3f}},
        // One locked row keeps its weight; the open one takes the change.
        {{0.2f, 0.5f, 0.3f}, {false, true, false}, 0, 40, {0.4f, 0.5f, 0.1f}},
        // One source: always 1.
        {{1.0f}, {false}, 0, 20, {1.0f}},
    };
    for (const auto& c : cases) {
        std::vector<float> w = c.weights;
        // The weights are changed in place. The moved row ends with what the others leave, not
        // with v itself: in the first case the change of 0.5 is shared as 0.25 each, row 1 falls
        // to 0.25, row 2 stays at 0, and the moved row gets 1 - 0.25 = 0.75 although it was
        // dragged to 100.
        SliderChange(w, c.locked, c.moved, c.v);
        ASSERT_EQ(w.size(), c.expected.size());
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.expected[i], 1e-6) << "row " << i;
        // However the change was shared or cut off at 0, the rows of one kind must still add up to
        // 1. The 0.0 makes the sum run in double, so the tolerance only has to cover the rounding
        // of the weights.
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-6);
    }
}

TEST(FaceMixWeights, AverageSharesTheOpenRowsSumAndLeavesLockedRows) {
    std::vector<float> w = {0.6f, 0.3f, 0.1f};
    // The open rows hold 0.3 + 0.1 = 0.4 together, so each gets 0.2, and the locked 0.6 takes no
    // part in the division.
    Average(w, {true, false, false});
    EXPECT_FLOAT_EQ(w[0], 0.6f);
    EXPECT_FLOAT_EQ(w[1], 0.2f);
    EXPECT_FLOAT_EQ(w[2], 0.2f);
    std::vector<float> one = {0.6f, 0.3f, 0.1f};
    Average(one, {true, false, true});
    // A single open row is given its own weight back, compared exactly here, so no rounding may
    // creep in.
    EXPECT_EQ(one, (std::vector<float>{0.6f, 0.3f, 0.1f}));
}

TEST(FaceMixWeights, RandomKeepsEachSumWithNoneNegativeAndLeavesLockedRows) {
    // The seed makes a failing round repeatable. The checks below are on properties, not on drawn
    // values, because the standard leaves the output of the distribution to each library.
    std::mt19937 generator(1234);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The generator is captured by reference, so its state runs on through the rounds and they try
    // different draws.
    const std::function<double()> draw = [&] { return uniform(generator); };
    for (int round = 0; round < 200; ++round) {
        std::vector<float> w = {0.1f, 0.2f, 0.3f, 0.4f};
        const std::vector<bool> locked = {false, true, false, false};
        Random(w, locked, draw);
        EXPECT_FLOAT_EQ(w[1], 0.2f);
        for (float x : w) EXPECT_GE(x, 0.0f);
        // The open rows start with 0.1 + 0.3 + 0.4 = 0.8 and must share that same sum again,
        // whatever was drawn.
        EXPECT_NEAR(w[0] + w[2] + w[3], 0.8, 1e-6);
    }
    std::vector<float> single = {0.4f, 0.6f};
    Random(single, {false, true}, draw);
    EXPECT_EQ(single, (std::vector<float>{0.4f, 0.6f}));
}

// ---- The face-mix file.

TEST(FaceMixFile, TheTwoSourceExampleIsWrittenByteForByte) {
    MixFileContent c;
    c.current = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    // A candidate is one flat list with two weights for each source, so two sources need four
    // values, written as two lines.
    c.candidates = {{0.25f, 0.75f, 0.75f, 0.25f}};
    EXPECT_EQ(WriteMixFile(c), QByteArray("2\n0.5000000,0.5000000\n0.5000000,0.5000000\n1\n0.2500000,0.7500000\n"
                                          "0.7500000,0.2500000\n"));
    MixFileContent three;
    // A negative weight is written with its sign, and an empty candidate list still gets its count
    // line "0".
    three.current = {{1.0f, float(1.0 / 3.0)}, {-0.25f, 0.0f}, {0.0f, 0.0f}};
    EXPECT_EQ(WriteMixFile(three), QByteArray("3\n1.0000000,0.3333333\n-0.2500000,0.0000000\n0.0000000,0.0000000\n0\n"));
}

TEST(FaceMixFile, WhatIsWrittenReadsBackToTheSameFile) {
    MixFileContent c;
    c.current = {{0.2f, 0.7f}, {0.3f, 0.1f}, {0.5f, 0.2f}};
    c.candidates = {{0.1f, 0.2f, 0.7f, 0.3f, 0.3f, 0.4f}, {1, 0, 0, 0, 1, 0}};
    const QByteArray bytes = WriteMixFile(c);
    MixFileContent back;
    ASSERT_EQ(ReadMixFile(bytes, 3, back), MixFileRead::Apply);
    // Comparing the bytes, not the floats, leaves out what the seven decimals drop from a weight.
    EXPECT_EQ(WriteMixFile(back), bytes);
    QByteArray crlf = bytes;
    crlf.replace("\n", "\r\n");
    // The same object is read into again, so reading has to replace the earlier weights and not
    // add to them. Line ends of either kind are accepted, while writing goes back to plain "\n".
    ASSERT_EQ(ReadMixFile(crlf, 3, back), MixFileRead::Apply);
    EXPECT_EQ(WriteMixFile(back), bytes);
}

// Files of any origin: what one reads as is written; that file reads back to the same weights and
// is written again byte for byte.
TEST(FaceMixFile, AFileSavedFromALoadedOneKeepsItsWeightsAndBytes) {
    // The sign of a small negative weight depends on the rounding to seven decimals: -0.00000004
    // becomes zero and is written without a minus, while -0.00000006 rounds to -0.0000001 and
    // keeps it.
    const struct {
        const char* what;
        QByteArray bytes;
        int32_t sources;
        QByteArray written;
    } cases[] = {
        {"a negative weight below seven decimals, among bytes that are not text",
         QByteArray::fromBase64("M2UwQf8Q/wosNeDg4ODg4ODg4ODg4ODg4ODg4OAwZSAALAozOSwtOTUwZS0zOAosLjBlLTIz7g=="), 3,
         "3\n0.0000000,5.0000000\n39.0000000,0.0000000\n0.0000000,0.0000000\n0\n"},
        {"a negative zero as written before", "1\n-0.0000000,-0\n1\n-0.00000004,0.5\n", 1,
         "1\n0.0000000,0.0000000\n1\n0.0000000,0.5000000\n"},
        {"a small negative weight that keeps its sign", "1\n-0.00000006,1\n0\n", 1, "1\n-0.0000001,1.0000000\n0\n"},
        {"more decimals than the file keeps", "2\n0.123456789,0.87654321\n0.33333333,0.66666667\n", 2,
         "2\n0.1234568,0.8765432\n0.3333333,0.6666667\n0\n"},
        {"a denormal and the largest single", "1\n1e-45,3.4028234e38\n", 1,
         "1\n0.0000000,340282346638528859811704183484516925440.0000000\n0\n"},
    };
    for (const auto& c : cases) {
        MixFileContent first;
        ASSERT_EQ(ReadMixFile(c.bytes, c.sources, first), MixFileRead::Apply) << c.what;
        const QByteArray written = WriteMixFile(first);
        EXPECT_EQ(written, c.written) << c.what;
        MixFileContent again;
        ASSERT_EQ(ReadMixFile(written, c.sources, again), MixFileRead::Apply) << c.what;
        EXPECT_EQ(WriteMixFile(again), written) << c.what;
        MixFileContent third;
        ASSERT_EQ(ReadMixFile(WriteMixFile(again), c.sources, third), MixFileRead::Apply) << c.what;
        // The weights are compared from the second reading on. The first may hold more decimals
        // than the file keeps, such as 0.123456789, and so may differ from what is read back.
        EXPECT_EQ(third.current, again.current) << c.what;
        EXPECT_EQ(third.candidates, again.candidates) << c.what;
    }
}

TEST(FaceMixFile, ReadingTakesWhatThePartsOfALineSay) {
    MixFileContent c;
    // "2.0" matches two sources; fields after the second are ignored; no count line: no candidates.
    ASSERT_EQ(ReadMixFile("2.0\n0.5,0.5,9\n0.5,0.5\n", 2, c), MixFileRead::Apply);
    EXPECT_EQ(c.current, (std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {0.5f, 0.5f}}));
    EXPECT_TRUE(c.candidates.empty());
    // A count line of 0 means the same as no count line at all.
    ASSERT_EQ(ReadMixFile("2\n0.5,0.5\n0.5,0.5\n0\n", 2, c), MixFileRead::Apply);
    EXPECT_TRUE(c.candidates.empty());
}

TEST(FaceMixFile, HostileFilesAreRefusedWhole) {
    // Each file is read for two sources. The case with 1001 candidates brings all of its 1001 * 2
    // = 2002 lines, so the limit alone refuses it; the truncated one needs 2 * 2 = 4 lines and has
    // 3.
    const struct {
        const char* what;
        QByteArray bytes;
        MixFileRead result;
    } cases[] = {
        {"a huge candidate count", "2\n0.5,0.5\n0.5,0.5\n1000000000\n0.5,0.5\n", MixFileRead::Bad},
        {"more candidates than allowed", "2\n1,1\n1,1\n1001\n" + QByteArray("1,1\n").repeated(2002), MixFileRead::Bad},
        {"a line without a comma", "2\n0.5\n0.5,0.5\n", MixFileRead::Bad},
        {"nan", "2\nnan,0.5\n0.5,0.5\n", MixFileRead::Bad},
        {"an infinite weight", "2\n0.5,-inf\n0.5,0.5\n", MixFileRead::Bad},
        {"a weight beyond single precision", "2\n1e40,0.5\n0.5,0.5\n", MixFileRead::Bad},
        {"a truncated candidate block", "2\n0.5,0.5\n0.5,0.5\n2\n0.5,0.5\n0.5,0.5\n0.5,0.5\n", MixFileRead::Bad},
        {"a file ending inside the sources", "2\n0.5,0.5\n", MixFileRead::Bad},
        {"another number of sources", "3\n0.5,0.5\n0.5,0.5\n0,0\n", MixFileRead::OtherCount},
        {"a count of -1", "-1\n", MixFileRead::OtherCount},
        {"an empty file", "", MixFileRead::OtherCount},
    };
    for (const auto& c : cases) {
        MixFileContent out;
        // The weights put in beforehand show that a refused reading empties its output and does
        // not merely leave it alone.
        out.current = {{9, 9}};
        EXPECT_EQ(ReadMixFile(c.bytes, 2, out), c.result) << c.what;
        EXPECT_TRUE(out.current.empty() && out.candidates.empty()) << c.what;
    }
    // The limit itself is allowed: 1000 candidates of one source are 1000 lines.
    MixFileContent exact;
    EXPECT_EQ(ReadMixFile("1\n1,1\n1000\n" + QByteArray("1,1\n").repeated(1000), 1, exact), MixFileRead::Apply);
    EXPECT_EQ(exact.candidates.size(), 1000u);
}

// ---- Geometry.

TEST(FaceMixLayout, TheWindowFitsItsRows) {
    const struct {
        int32_t rows, screen, window, strip, scrollMax;
        bool scrollOn;
        int32_t candidates;
    } cases[] = {
        {1, 1920, 334, 125, 0, false, 179},
        {3, 1920, 584, 375, 0, false, 429},
        {4, 1920, 709, 500, 0, false, 554},
        {4, 709, 709, 500, 0, false, 554},
        {12, 1440, 1440, 1231, 269, true, 1285},
        {0, 1920, 209, 0, 0, false, 54},
    };
    for (const auto& c : cases) {
        // The window is the strip plus 209, and the candidates get the window less 155: 3 rows
        // give 375, 584 and 429. Twelve rows want 1500, but a screen of 1440 leaves 1231, so 269
        // is left to scroll. Four rows on a screen of exactly 709 still fit without scrolling.
        const RowsSize s = SizeRows(c.rows, 125, c.screen);
        EXPECT_EQ(s.windowWidth, c.window) << c.rows;
        EXPECT_EQ(s.stripWidth, c.strip) << c.rows;
        EXPECT_EQ(s.scrPMax, c.scrollMax) << c.rows;
        EXPECT_EQ(s.scrPEnabled, c.scrollOn) << c.rows;
        EXPECT_EQ(s.candidateWidth, c.candidates) << c.rows;
        EXPECT_EQ(s.candidateScrollWidth, c.candidates - 2) << c.rows;
    }
}

TEST(FaceMixLayout, ScrollingShowsTheRowsInTheStrip) {
    // A row that is only partly inside counts as shown: 1231 / 125 is 9.8, so row 9 is included.
    VisibleRows r = RowsInView(0, 1231, 125, 12);
    EXPECT_EQ(r.first, 0);
    EXPECT_EQ(r.last, 9);
    // Scrolled to the end, the view covers pixels 269 to 1499. Row 2 is cut at the left, and the
    // right edge at 1500 must not bring in a row 12.
    r = RowsInView(269, 1231, 125, 12);
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.last, 11);
    EXPECT_EQ(2 * 125 - 269, -19);
}

TEST(FaceMixLayout, AThumbnailIsFittedAndCentredInItsRow) {
    // The picture is shrunk into the box of 64 and centred, with half pixels dropped: 640 x 480
    // becomes 64 x 48 at (125 - 64) / 2 = 30 and (64 - 48) / 2 = 8. A picture smaller than the
    // box, like the last one, is not enlarged.
    EXPECT_EQ(ThumbInRow(640, 480, 64, 125), QRect(30, 8, 64, 48));
    EXPECT_EQ(ThumbInRow(480, 640, 64, 125), QRect(38, 0, 48, 64));
    EXPECT_EQ(ThumbInRow(50, 40, 64, 125), QRect(37, 12, 50, 40));
}

TEST(FaceMixLayout, TheCandidateStripScrollsToTheMarkedCandidate) {
    // Cells 72 wide for the thumbnails' box of 64, 449 pixels of the strip shown.
    EXPECT_EQ((Face::StripCells{6, 0, 72, 64}).ScrollMaximum(449), 0) << "six fit: the bar is off";
    const Face::StripCells seven{7, 0, 72, 64};
    // Seven cells take 7 * 72 = 504 pixels, 55 more than are shown.
    EXPECT_EQ(seven.ScrollMaximum(449), 55);
    EXPECT_EQ(seven.ScrollToShow(7, 0, 449, 55), 55);
    EXPECT_EQ(seven.ScrollToShow(1, 55, 449, 55), 0);
    // Candidates are numbered from 1. The third covers pixels 144 to 215, already inside the view
    // that starts at 55, so the strip stays where it is.
    EXPECT_EQ(seven.ScrollToShow(3, 55, 449, 55), 55);
    // The scroll is added before dividing: 10 + 55 = 65 is in the first cell, 20 + 55 = 75 in the
    // second.
    EXPECT_EQ(seven.At(10, 55), 1);
    EXPECT_EQ(seven.At(20, 55), 2);
    // A cell width of 0 must not be divided by. It acts as a width of 1, so 3 + 5 = 8 gives
    // candidate 9.
    EXPECT_EQ((Face::StripCells{10, 0, 0, 64}).At(3, 5), 9) << "without a cell width the column counts";
}

}  // namespace
