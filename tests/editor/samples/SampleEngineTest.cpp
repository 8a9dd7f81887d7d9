// Sample projects on the real engine (off-screen OpenGL): a morph and a warp sample opened from the
// built samples folder in the order the project commands follow and rendered at the movie's size.
// Each end of a sequence shows its key frame's picture, and the middle is neither end.
#include "tests/editor/samples/SampleEngineFixture.h"

#include "editor/model/clsMovie.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using sampletest::SampleOnEngine;

// The mean difference of two pictures of one size, over every pixel and colour channel (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// The pixels of two pictures of one size that differ by more than 32 in some colour channel.
int ChangedPixels(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return x.width() * x.height();
    int changed = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 32 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 32 ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > 32)
                ++changed;
        }
    }
    return changed;
}

TEST_F(SampleOnEngine, MorphAndWarpSamplesRenderBetweenTheirPictures) {
    const struct {
        const char* file;
        int32_t sequence;
    } cases[] = {{"Girl.blp", 0}, {"Cat.blp", 0}, {"Children.blp", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Open(QString::fromLatin1(c.file));
        if (HasFatalFailure()) return;
        clsMovie& movie = *Local::MORPH;
        ASSERT_GT(movie.SeqTotal, c.sequence);
        const QImage start = Render(c.sequence, 0.0f);
        const QImage middle = Render(c.sequence, 0.5f);
        const QImage end = Render(c.sequence, 1.0f);
        ASSERT_EQ(start.size(), QSize(movie.Width(), movie.Height()));
        ASSERT_EQ(start.size(), Picture(c.sequence, 0).size());
        // The ends are the key frames' pictures; a warp's end is its one picture with the dots moved.
        EXPECT_LT(MeanDifference(start, Picture(c.sequence, 0)), 2.0);
        const double endToTarget = MeanDifference(end, Picture(c.sequence, 1));
        if (Picture(c.sequence, 0) == Picture(c.sequence, 1)) {
            EXPECT_GT(endToTarget, 0.3);
            EXPECT_LT(endToTarget, 20.0);
        } else {
            EXPECT_LT(endToTarget, 2.0);
        }
        // The middle is neither end: a morph blends the whole frame, a warp moves its features.
        EXPECT_GT(ChangedPixels(middle, start), 400);
        EXPECT_GT(ChangedPixels(middle, end), 400);
    }
}

// A long morph or warp plays its sequences one after another: each ends on the frame the next one
// starts with.
TEST_F(SampleOnEngine, LongSamplesFollowOnFromSequenceToSequence) {
    for (const char* name : {"Children.blp", "Baby Face.blp"}) {
        SCOPED_TRACE(name);
        Open(QString::fromLatin1(name));
        if (HasFatalFailure()) return;
        clsMovie& movie = *Local::MORPH;
        ASSERT_GE(movie.SeqTotal, 3);
        for (int32_t n = 0; n + 1 < movie.SeqTotal; ++n) {
            const QImage end = Render(n, 1.0f);
            EXPECT_LT(MeanDifference(end, Render(n + 1, 0.0f)), 1.0) << "after sequence " << n;
            EXPECT_GT(ChangedPixels(Render(n, 0.5f), end), 400) << "sequence " << n;
        }
    }
}

// A layer morph draws its layers at once: the cut-out figure of the top layer over the landscape
// of the lowest, each at the same position of its own morph.
TEST_F(SampleOnEngine, LayeredSampleShowsItsFigureOverItsLandscape) {
    Open(QStringLiteral("Girl (Layer).blp"));
    if (HasFatalFailure()) return;
    clsMovie& movie = *Local::MORPH;
    ASSERT_EQ(movie.ProjectType, 1);
    ASSERT_EQ(movie.SeqTotal, 2);
    const struct {
        float position;
        int slot;
    } ends[] = {{0.0f, 0}, {1.0f, 1}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.position);
        const QImage frame = Render(0, end.position);
        const QImage figure = Picture(0, end.slot);
        const QImage landscape = Picture(1, end.slot);
        ASSERT_EQ(frame.size(), landscape.size());
        // The sky in a top corner, the face in the middle.
        for (const QPoint at : {QPoint(8, 8), QPoint(frame.width() - 8, 8)}) {
            const QColor seen = frame.pixelColor(at), expected = landscape.pixelColor(at);
            EXPECT_NEAR(seen.red(), expected.red(), 4) << at.x();
            EXPECT_NEAR(seen.green(), expected.green(), 4) << at.x();
            EXPECT_NEAR(seen.blue(), expected.blue(), 4) << at.x();
        }
        const QPoint face(frame.width() / 2, frame.height() / 2);
        ASSERT_EQ(figure.pixelColor(face).alpha(), 255);
        EXPECT_NEAR(frame.pixelColor(face).red(), figure.pixelColor(face).red(), 4);
        EXPECT_NEAR(frame.pixelColor(face).green(), figure.pixelColor(face).green(), 4);
        EXPECT_NEAR(frame.pixelColor(face).blue(), figure.pixelColor(face).blue(), 4);
    }
    const QImage middle = Render(0, 0.5f);
    EXPECT_GT(ChangedPixels(middle, Render(0, 0.0f)), 400);
    EXPECT_GT(ChangedPixels(middle, Render(0, 1.0f)), 400);
}

}  // namespace
