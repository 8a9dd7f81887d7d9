// The frames the player shows, pixel for pixel: a package of photograph-like frames larger than the
// canvas, played twice round (the second time with Auto Reverse) with a budget of a few frames, each
// shown frame read back from the screen and compared with its checksum kept from an earlier build.
#include "tests/player/PlayerWindowFixture.h"

#include <QCheckBox>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace playertest;
using player::Local::pica;

constexpr int kFrames = 12, kW = 640, kH = 360;

// Smooth colour waves that move with the frame number, and a block that walks across.
void WriteFrame(const std::string& path, int i) {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const double u = double(x) / kW, v = double(y) / kH;
            row[x] = qRgb(int(128 + 110 * std::sin(6.0 * u + 0.4 * i)), int(128 + 100 * std::sin(4.0 * v - 0.3 * i)),
                          int(128 + 90 * std::cos(5.0 * (u + v))));
        }
    }
    for (int y = 40; y < 120; ++y)
        for (int x = 30 + 40 * i; x < 110 + 40 * i; ++x) image.setPixel(x, y, qRgb((i * 37) % 256, 80, 200));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPEG", 85));
}

// FNV-1a over the pixels.
uint64_t Checksum(const QImage& image) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype b = 0; b < qsizetype(image.width()) * 4; ++b) h = (h ^ row[b]) * 1099511628211ull;
    }
    return h;
}

class PlayerShownFramesTest : public PlayerWindowFixture {};

TEST_F(PlayerShownFramesTest, EveryShownFrameIsTheOneKept) {
    // Made by the player that decoded each frame on its loader tick on the window's thread.
    const uint64_t kept[kFrames] = {0xec6ba1a5da15e929ull, 0xeb4a879e142964fcull, 0x94e03e6e017c358dull, 0xafe10751dab823c8ull,
                                     0xee59611349112c28ull, 0x2fe0d2ec19b746faull, 0x4a696cf5152bf1aaull, 0xb42db92bde46bfa3ull,
                                     0xb39197ff81dfcf6aull, 0x255b955c12552ebfull, 0x3515ea53387c2865ull, 0x590897f63a847683ull};
    fs::create_directories(mDir.File("in"));
    std::vector<std::string> pictures;
    for (int i = 0; i < kFrames; ++i) {
        pictures.push_back(mDir.File("in/f" + std::to_string(i + 1) + ".jpg"));
        WriteFrame(pictures.back(), i);
    }
    ASSERT_TRUE(WritePackedPackage(Package("Shown.app"), kW, kH, pictures));
    // Budgets of a few frames (one decoded ahead) and of all of them (several ahead).
    for (const int budgetFrames : {4, kFrames}) {
        SCOPED_TRACE(testing::Message() << "budget of " << budgetFrames << " frames");
        ASSERT_TRUE(Open(Package("Shown.app"), player::MediaSoundFactory(), int64_t(kW) * kH * 4 * budgetFrames));
        StopTimers();
        W().StartPlay();
        for (int turn = 0; turn < 2 * kFrames; ++turn) {
            if (turn == kFrames) QTest::mouseClick(W().chkReverse[1], Qt::LeftButton);
            W().tmrInit_Action();
            W().tmrInit_Action();
            const int64_t pos = player::Local::CurrentPos;
            W().tmrDisplay_Action();
            const QImage shown = Grab(W().PS);
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(Checksum(shown), kept[size_t(pos - 1)]) << "frame " << pos << ", turn " << turn;
        }
        mWindow.reset();
    }
}

}  // namespace
