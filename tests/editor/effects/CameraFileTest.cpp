// Camera files byte for byte: what a save writes, that a save and a load give back every value, the
// old layout, and that damaged or hostile files are refused whole.
#include "editor/effects/CameraFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

CameraPack ResetCamera() {
    CameraPack c;
    c.Reset();
    return c;
}

// A camera of three keys with values that show every byte, a tension and a curve of three points.
CameraPack Sample() {
    CameraPack c;
    c.Point = 3;
    c.Tension = 7;
    // Fractions, both signs and the Aspect values 0, -1 and 2 would show a lost sign, a swapped
    // member or a shortened float.
    c.TSR = {{0.125f, -0.25f, 1.5f, 0.75f, 33.3f, 0}, {-0.1f, 0.2f, -1.0f, 1.0f, 359.9f, -1}, {0.3f, 0.0f, 2.0f, 2.0f, 0.0f, 2}};
    c.Curve = std::make_shared<CurvePack>();
    c.Curve->Point = 3;
    c.Curve->Style = 1;
    c.Curve->XY = {{0, 0}, {100, 30}, {255, 255}};
    return c;
}

void ExpectSame(const CameraPack& a, const CameraPack& b) {
    // The count is checked first because the loop below indexes both cameras by it. A failure here
    // leaves only this helper, not the calling test.
    ASSERT_EQ(a.Point, b.Point);
    EXPECT_EQ(a.Tension, b.Tension);
    for (int i = 0; i < a.Point; ++i) {
        const Local::CAMERAPOINT x = a.TSR[size_t(i)], y = b.TSR[size_t(i)];
        // Bytes are compared, not values, so even 0 and -0 would count as different.
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << "key " << i;
    }
    ASSERT_TRUE(a.Curve && b.Curve);
    EXPECT_EQ(a.Curve->Point, b.Curve->Point);
    EXPECT_EQ(a.Curve->Style, b.Curve->Style);
    for (int i = 0; i < a.Curve->Point; ++i) {
        EXPECT_EQ(a.Curve->XY[size_t(i)].x, b.Curve->XY[size_t(i)].x);
        EXPECT_EQ(a.Curve->XY[size_t(i)].y, b.Curve->XY[size_t(i)].y);
    }
}

// The same fields in the old layout: ten bytes after the tension and ten after the curve's style.
QByteArray VersionOne(const QByteArray& two) {
    QByteArray one = two;
    // The version is a 16-bit word at byte 4, low byte first.
    one[4] = 1;
    one[5] = 0;
    // Read as unsigned, since the array's elements are plain char, which may be signed.
    const int keys = uint8_t(two[8]);
    one.insert(10, QByteArray(10, 'x'));
    // The first insertion has moved everything behind it by ten, hence the second 10. With three
    // keys the place is 10 + 10 + 66 + 2 = 88, just after the curve's count and style.
    one.insert(10 + 10 + 22 * keys + 2, QByteArray(10, 'y'));
    return one;
}

}  // namespace

TEST(CameraFile, AResetCameraWritesSixtyBytesEndingInTheDefaultCurve) {
    const QByteArray bytes = CameraFile::Write(ResetCamera());
    // Ten bytes of head, 22 for each of two keys, two for the curve's count and style, and two for
    // each of its two points: 10 + 44 + 2 + 4 = 60.
    ASSERT_EQ(bytes.size(), 60);
    EXPECT_EQ(bytes.left(4), QByteArray("BLCA"));
    // The length is given because a literal with zero bytes would otherwise end at the first of
    // them.
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_EQ(uint8_t(bytes[8]), 2);
    EXPECT_EQ(uint8_t(bytes[9]), 10);
    // The tail reads as two points, style 0, then the points (0, 0) and (255, 255).
    EXPECT_EQ(bytes.right(6), QByteArray("\x02\x00\x00\x00\xFF\xFF", 6));

    std::shared_ptr<CameraPack> read;
    ASSERT_EQ(CameraFile::Read(bytes, read), CameraFile::ReadResult::Ok);
    ASSERT_EQ(read->Point, 2);
    for (const Local::CAMERAPOINT& k : read->TSR) {
        EXPECT_EQ(+k.ScaleX, 1.0f);
        EXPECT_EQ(+k.ScaleY, 1.0f);
        EXPECT_EQ(+k.OffsetX, 0.0f);
        EXPECT_EQ(+k.Aspect, 0);
    }
    ASSERT_TRUE(read->Curve);
    EXPECT_EQ(read->Curve->Point, 2);
    EXPECT_EQ(read->Curve->Style, 0);
    EXPECT_EQ(read->Curve->XY[1].x, 255);
    EXPECT_EQ(read->Curve->XY[1].y, 255);
}

TEST(CameraFile, SaveLoadSaveIsIdenticalOnDisk) {
    testsupport::TempDir dir;
    const QString first = QString::fromStdString(dir.File("a.bca")), second = QString::fromStdString(dir.File("b.bca"));
    const CameraPack camera = Sample();
    ASSERT_TRUE(CameraFile::Save(first, camera));
    std::shared_ptr<CameraPack> read;
    ASSERT_EQ(CameraFile::Load(first, read), CameraFile::ReadResult::Ok);
    ExpectSame(camera, *read);
    ASSERT_TRUE(CameraFile::Save(second, *read));
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytesA = a.readAll();
    // With three keys and three curve points that is 12 + 66 + 6 = 84 bytes.
    EXPECT_EQ(bytesA.size(), 12 + 22 * 3 + 2 * 3);
    // Comparing the files also covers bytes that ExpectSame does not look at.
    EXPECT_EQ(bytesA, b.readAll());
}

TEST(CameraFile, VersionOneLoadsLikeItsVersionTwoTwin) {
    const QByteArray two = CameraFile::Write(Sample());
    const QByteArray one = VersionOne(two);
    // The two blocks of ten filler bytes make the old layout 20 bytes longer, 104 here. The filler
    // is not zero, so a reader that failed to skip it would load visibly wrong values.
    EXPECT_EQ(one.size(), 32 + 22 * 3 + 2 * 3);
    std::shared_ptr<CameraPack> a, b;
    ASSERT_EQ(CameraFile::Read(two, a), CameraFile::ReadResult::Ok);
    ASSERT_EQ(CameraFile::Read(one, b), CameraFile::ReadResult::Ok);
    ExpectSame(*a, *b);
}

TEST(CameraFile, OtherVersionWordsReadTheCurrentLayout) {
    const QByteArray two = CameraFile::Write(Sample());
    std::shared_ptr<CameraPack> expected;
    ASSERT_EQ(CameraFile::Read(two, expected), CameraFile::ReadResult::Ok);
    // Of the version words tried in these tests, 1 alone selects the old layout. For -1 both bytes
    // become 0xFF.
    for (const int16_t version : {int16_t(0), int16_t(3), int16_t(-1)}) {
        QByteArray bytes = two;
        bytes[4] = char(uint16_t(version) & 0xFF);
        bytes[5] = char(uint16_t(version) >> 8);
        bytes[6] = char(0x5A);  // never looked at
        bytes[7] = char(0xA5);
        std::shared_ptr<CameraPack> read;
        ASSERT_EQ(CameraFile::Read(bytes, read), CameraFile::ReadResult::Ok) << version;
        ExpectSame(*expected, *read);
    }
}

TEST(CameraFile, ATensionAndAspectsOutsideTheEditorsRangesLoadAsStored) {
    CameraPack c = Sample();
    // 200 does not fit a signed byte, so this also pins that the tension is read as unsigned. The
    // window's own slider stops at 20.
    c.Tension = 200;
    c.TSR[0].Aspect = 7;
    std::shared_ptr<CameraPack> read;
    ASSERT_EQ(CameraFile::Read(CameraFile::Write(c), read), CameraFile::ReadResult::Ok);
    EXPECT_EQ(read->Tension, 200);
    EXPECT_EQ(+read->TSR[0].Aspect, 7);
}

TEST(CameraFile, AWrongMagicIsNoCameraFile) {
    QByteArray bytes = CameraFile::Write(Sample());
    bytes[0] = 'X';
    std::shared_ptr<CameraPack> read;
    // NotCamera is kept apart from Damaged because the window treats them differently: it passes
    // over the first in silence and shows an error for the second.
    EXPECT_EQ(CameraFile::Read(bytes, read), CameraFile::ReadResult::NotCamera);
    EXPECT_FALSE(read);
}

TEST(CameraFile, EveryTruncationIsRefused) {
    const QByteArray whole = CameraFile::Write(Sample());
    // Files too short to hold the magic count as Damaged too, and a refused read leaves the
    // pointer empty.
    for (int n = 0; n < whole.size(); ++n) {
        std::shared_ptr<CameraPack> read;
        EXPECT_EQ(CameraFile::Read(whole.left(n), read), CameraFile::ReadResult::Damaged) << n << " bytes";
        EXPECT_FALSE(read);
    }
    const QByteArray old = VersionOne(whole);
    // The first four bytes are the same in both layouts and were covered above, so the old one
    // starts behind them.
    for (int n = 4; n < old.size(); ++n) {
        std::shared_ptr<CameraPack> read;
        EXPECT_EQ(CameraFile::Read(old.left(n), read), CameraFile::ReadResult::Damaged) << n << " bytes of version 1";
    }
}

TEST(CameraFile, CountsAndValuesBeyondTheEnginesLimitsAreRefused) {
    const struct {
        const char* name;
        int keys, points;
        float value;
    } cases[] = {
        {"no key", 0, 2, 1.0f},
        {"101 keys", 101, 2, 1.0f},
        {"101 curve points", 2, 101, 1.0f},
        {"a NaN scale", 2, 2, std::numeric_limits<float>::quiet_NaN()},
        {"an infinite scale", 2, 2, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        CameraPack camera;
        camera.Point = c.keys;
        camera.TSR.assign(size_t(c.keys), Local::CAMERAPOINT{0, 0, 1, 1, 0, 0});
        // The value goes into the first key's ScaleX, so the case without keys has to be left out.
        // The 1.0 of the count cases is an ordinary scale.
        if (c.keys > 0) camera.TSR[0].ScaleX = c.value;
        camera.Curve = std::make_shared<CurvePack>();
        camera.Curve->Point = c.points;
        camera.Curve->XY.assign(size_t(c.points), Local::BYTEPOINT{});
        std::shared_ptr<CameraPack> read;
        // Write stores these cameras as they are, since their counts match their lists; it is Read
        // that refuses them.
        EXPECT_EQ(CameraFile::Read(CameraFile::Write(camera), read), CameraFile::ReadResult::Damaged) << c.name;
    }
    // The limits themselves load.
    CameraPack most;
    most.Point = 100;
    most.TSR.assign(100, Local::CAMERAPOINT{0, 0, 1, 1, 0, 0});
    most.Curve = std::make_shared<CurvePack>();
    most.Curve->Point = 100;
    most.Curve->XY.assign(100, Local::BYTEPOINT{});
    std::shared_ptr<CameraPack> read;
    EXPECT_EQ(CameraFile::Read(CameraFile::Write(most), read), CameraFile::ReadResult::Ok);
}

TEST(CameraFile, AFailedSaveKeepsTheOldFile) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("keep.bca"));
    ASSERT_TRUE(CameraFile::Save(path, Sample()));
    // A camera that counts more keys than it holds cannot be written: the old file stays whole.
    CameraPack broken = Sample();
    // Five keys are claimed while the list holds three.
    broken.Point = 5;
    EXPECT_FALSE(CameraFile::Save(path, broken));
    std::shared_ptr<CameraPack> read;
    ASSERT_EQ(CameraFile::Load(path, read), CameraFile::ReadResult::Ok);
    ExpectSame(Sample(), *read);
    // A disk that fills part way through the file.
    {
        // The camera needs 84 bytes, so the write stops part way. The block ends the limit before
        // the file is read back.
        testsupport::FileSizeLimit full(16);
        EXPECT_FALSE(CameraFile::Save(path, Sample()));
    }
    ASSERT_EQ(CameraFile::Load(path, read), CameraFile::ReadResult::Ok);
    ExpectSame(Sample(), *read);
    // A folder that cannot be written into.
    EXPECT_FALSE(CameraFile::Save(QString::fromStdString(dir.File("missing/x.bca")), Sample()));
}
