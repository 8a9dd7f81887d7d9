// Curve and track-curve files byte for byte: what a save writes, that a save and a load give back
// the record, the older track layout of Int32 coordinates, hostile files refused whole on both
// readers, files that are not regular files, and saves that fail without harming an old file.
#include "editor/effects/CurveFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <sys/stat.h>

namespace {

// Checks the curve and track formats in two ways: Write and Read on bytes in memory, Save and Load
// on files in a temporary directory. Write answers a record it refuses with an empty array and
// Save with false, while Read and Load return an error text that is empty on success. The small
// helpers build records and file heads, so a test can spell out the exact bytes or spoil one part
// of a valid file. Hex drops the spaces, which lets expected bytes be written in groups by field.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Point is taken from the number of points, so the two agree; a test that wants them to differ
// changes Point afterwards.
CurvePack Curve(std::vector<Local::BYTEPOINT> points, int32_t style) {
    CurvePack c;
    c.XY = std::move(points);
    c.Point = int32_t(c.XY.size());
    c.Style = style;
    return c;
}

TrackCurvePack Track(std::vector<Local::FLOATPOINT> points, int32_t tension) {
    TrackCurvePack t;
    t.XY = std::move(points);
    t.Point = int32_t(t.XY.size());
    t.Tension = tension;
    return t;
}

QString Path(const testsupport::TempDir& dir, const char* name) { return QString::fromStdString(dir.File(name)); }

// The length check catches a short write, which would otherwise leave a test comparing against the
// wrong old file.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CurveFile, ACurveOfThreePointsIsWrittenByteForByte) {
    const CurvePack c = Curve({{0, 0}, {128, 200}, {255, 255}}, 1);
    // The head is 12 bytes: BLCV, then 16-bit words, low byte first, for version 1, a reserved 0,
    // count 3 and style 1. Each point is one byte of x and one of y, so (128, 200) becomes 80 c8.
    EXPECT_EQ(CurveFile::Write(c).toHex(' '), Hex("424c4356 0100 0000 0300 0100 0000 80c8 ffff").toHex(' '));
}

TEST(CurveFile, ATrackOfThreePointsIsWrittenByteForByte) {
    const TrackCurvePack t = Track({{0, 0}, {127.5f, -60}, {255, 0}}, 10);
    // The track head has the same shape with version 2 and tension 10 in the last word.
    // Coordinates are 4-byte floats, low byte first: 127.5 is 0x42ff0000 and is stored as 00 00 ff
    // 42.
    EXPECT_EQ(CurveFile::Write(t).toHex(' '), Hex("424c5443 0200 0000 0300 0a00"
                                                  "00000000 00000000"
                                                  "0000ff42 000070c2"
                                                  "00007f43 00000000")
                                                  .toHex(' '));
}

TEST(CurveFile, NinetyNinePointsGiveTheLargestFiles) {
    CurvePack c;
    TrackCurvePack t;
    for (int i = 0; i < 99; ++i) {
        // x reaches 196 at i = 98, so it still fits a byte and rises at each step, as a curve's x
        // must.
        c.XY.push_back({uint8_t(i * 2), uint8_t(i)});
        t.XY.push_back({float(i), float(-i) / 3});
    }
    c.Point = t.Point = 99;
    // 12 bytes of head and 99 points of 2 bytes make 210; a track's points take 8 bytes each, so
    // 12 + 792 = 804.
    EXPECT_EQ(CurveFile::Write(c).size(), 210);
    EXPECT_EQ(CurveFile::Write(t).size(), 804);
    CurvePack c2;
    TrackCurvePack t2;
    EXPECT_EQ(CurveFile::Read(CurveFile::Write(c), c2), QString());
    EXPECT_EQ(CurveFile::Read(CurveFile::Write(t), t2), QString());
    EXPECT_EQ(c2.XY.size(), 99u);
    EXPECT_FLOAT_EQ(t2.XY[98].y, -98.f / 3);
}

TEST(CurveFile, ASavedRecordReadsBackTheSame) {
    testsupport::TempDir dir;
    // x rises by only 1 between the first two points, the smallest step allowed, while y is free
    // to rise and fall.
    const CurvePack c = Curve({{0, 10}, {1, 20}, {99, 254}, {255, 3}}, 1);
    // Unlike a curve's, a track's x may run backwards and leave the range 0 to 255.
    const TrackCurvePack t = Track({{0, 0}, {-33.25f, 1e-3f}, {400, -1e6f}, {255, 0}}, 17);
    ASSERT_TRUE(CurveFile::Save(Path(dir, "a.bcv"), c));
    ASSERT_TRUE(CurveFile::Save(Path(dir, "a.btc"), t));
    CurvePack c2;
    TrackCurvePack t2;
    ASSERT_EQ(CurveFile::Load(Path(dir, "a.bcv"), c2), QString());
    ASSERT_EQ(CurveFile::Load(Path(dir, "a.btc"), t2), QString());
    // Writing both records again compares all points, the count and the style at once.
    EXPECT_EQ(CurveFile::Write(c2), CurveFile::Write(c));
    EXPECT_EQ(c2.Point, 4);
    EXPECT_EQ(c2.Style, 1);
    EXPECT_EQ(c2.XY[2].x, 99);
    EXPECT_EQ(t2.Point, 4);
    EXPECT_EQ(t2.Tension, 17);
    EXPECT_EQ(t2.XY[1].x, -33.25f);
    EXPECT_EQ(t2.XY[2].y, -1e6f);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files).size(), 2);
}

TEST(CurveFile, AVersionOneTrackHoldsIntegersAndEveryOtherVersionSingles) {
    // Point 0 holds the Int32 values 255 and 0 (as Singles these bytes are a tiny denormal and 0).
    const QByteArray body = Hex("0300 0000 0300 0a00 ff000000 00000000 00000000 00000000 00007f43 00000000");
    TrackCurvePack v1;
    // mid(2) drops the version word from body, so the same remaining bytes can be read under
    // another version.
    ASSERT_EQ(CurveFile::Read(QByteArray("BLTC") + Hex("0100") + body.mid(2), v1), QString());
    EXPECT_EQ(v1.XY[0].x, 255.0f);
    EXPECT_EQ(v1.XY[0].y, 0.0f);
    // The bytes 00 00 7f 43 are 255.0 as a float, but as an integer they are 0x437f0000, so the
    // version alone decides the value.
    EXPECT_EQ(v1.XY[2].x, float(0x437f0000));
    for (const char* version : {"0000", "0300"}) {
        TrackCurvePack t;
        ASSERT_EQ(CurveFile::Read(QByteArray("BLTC") + Hex(version) + body.mid(2), t), QString()) << version;
        float expected = 0;
        const uint32_t bits = 255;
        // Copying the bits gives the float whose pattern is 255; a cast would give 255.0 instead.
        std::memcpy(&expected, &bits, 4);
        EXPECT_EQ(t.XY[0].x, expected) << version;
        EXPECT_EQ(t.XY[2].x, 255.0f) << version;
    }
}

TEST(CurveFile, ACurveFileReadsWhateverItsVersionAndReservedWord) {
    CurvePack c;
    // Version 7 and a reserved word of 5 are accepted; count, style and points are read from their
    // usual places.
    ASSERT_EQ(CurveFile::Read(Hex("424c4356 0700 0500 0200 0000 0000 ffff"), c), QString());
    EXPECT_EQ(c.Point, 2);
    EXPECT_EQ(c.XY[1].x, 255);
}

TEST(CurveFile, BytesAfterTheLastPointAreIgnored) {
    CurvePack c;
    // The extra bytes 12 34 are as long as one more point. Read as one, its x of 18 would fall
    // after 255 and the file would be refused.
    EXPECT_EQ(CurveFile::Read(Hex("424c4356 0100 0000 0200 0000 0000 ffff 1234"), c), QString());
    EXPECT_EQ(c.Point, 2);
}

struct Hostile {
    const char* name;
    QByteArray bytes;
};

// Gives a valid 12-byte head with any count. The cast to unsigned turns -1 into ff ff and keeps
// the shift from carrying the sign along.
QByteArray CurveHead(int16_t count) {
    QByteArray b("BLCV");
    b += Hex("0100 0000");
    b.append(char(uint16_t(count) & 0xFF)).append(char(uint16_t(count) >> 8));
    return b + Hex("0000");
}

QByteArray TrackHead(int16_t count) {
    QByteArray b("BLTC");
    b += Hex("0200 0000");
    b.append(char(uint16_t(count) & 0xFF)).append(char(uint16_t(count) >> 8));
    return b + Hex("0a00");
}

// Copies the bits unchanged, so NaN and infinity reach the reader as they are.
QByteArray Single(float v) {
    QByteArray b(4, 0);
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Each is refused whole: a newly made record stays at Point 0 with no points.
TEST(CurveFile, HostileCurveFilesAreRefusedWhole) {
    // The cuts fall inside a field: 10 of the 12 head bytes, and a third point without its y.
    // Count 100 is one above the largest allowed, and count 32767 promises far more points than
    // follow. In the last two cases x goes from 0x90 back to 0x80, or stays at 0x80.
    const std::vector<Hostile> cases = {
        {"shorter than four bytes", "BLC"},
        {"empty", ""},
        {"wrong magic", Hex("424c5443 0100 0000 0200 0000 0000 ffff")},
        {"head cut short", CurveHead(2).left(10)},
        {"count -1", CurveHead(-1) + Hex("0000 ffff")},
        {"count 0", CurveHead(0)},
        {"count 1", CurveHead(1) + Hex("0000")},
        {"count 100", CurveHead(100) + QByteArray(200, 1)},
        {"count 32767", CurveHead(32767) + QByteArray(1000, 1)},
        {"points cut short", CurveHead(3) + Hex("0000 8080 ff")},
        {"x falls", CurveHead(3) + Hex("0000 9090 8080")},
        {"x stands still", CurveHead(3) + Hex("0000 8080 8090")},
    };
    for (const Hostile& h : cases) {
        // A new record for each case, so that nothing left by an earlier one can hide a partial
        // read.
        CurvePack c;
        EXPECT_NE(CurveFile::Read(h.bytes, c), QString()) << h.name;
        EXPECT_EQ(c.Point, 0) << h.name;
        EXPECT_EQ(c.Style, 0) << h.name;
        EXPECT_TRUE(c.XY.empty()) << h.name;
    }
}

TEST(CurveFile, HostileTrackFilesAreRefusedWhole) {
    // Two valid points in 16 bytes; cutting them to 15 leaves the last float one byte short.
    const QByteArray two = Single(0) + Single(0) + Single(255) + Single(0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The 800 zero bytes fully hold 100 points, and a track's x need not rise, so only the count
    // can get that file refused.
    const std::vector<Hostile> cases = {
        {"shorter than four bytes", "BL"},
        {"wrong magic", QByteArray("BLCV") + TrackHead(2).mid(4) + two},
        {"count -1", TrackHead(-1) + two},
        {"count 1", TrackHead(1) + two},
        {"count 100", TrackHead(100) + QByteArray(800, 0)},
        {"count 32767", TrackHead(32767) + QByteArray(2000, 0)},
        {"points cut short", TrackHead(2) + two.left(15)},
        {"NaN", TrackHead(2) + Single(0) + Single(nan) + Single(255) + Single(0)},
        {"infinity", TrackHead(2) + Single(0) + Single(0) + Single(inf) + Single(0)},
        {"minus infinity", TrackHead(2) + Single(-inf) + Single(0) + Single(255) + Single(0)},
    };
    for (const Hostile& h : cases) {
        TrackCurvePack t;
        EXPECT_NE(CurveFile::Read(h.bytes, t), QString()) << h.name;
        EXPECT_EQ(t.Point, 0) << h.name;
        EXPECT_EQ(t.Tension, 0) << h.name;
        EXPECT_TRUE(t.XY.empty()) << h.name;
    }
}

TEST(CurveFile, OnlyRegularFilesAreRead) {
    testsupport::TempDir dir;
    // The folder and the FIFO carry a curve file's extension, so their names give no reason to
    // refuse them.
    const QString folder = Path(dir, "folder.bcv");
    const QString fifo = Path(dir, "fifo.bcv");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    CurvePack c;
    TrackCurvePack t;
    // A FIFO without a writer would hold a plain open for ever.
    EXPECT_NE(CurveFile::Load(fifo, c), QString());
    EXPECT_NE(CurveFile::Load(folder, c), QString());
    // This device never reaches an end, so reading it to the end would not finish.
    EXPECT_NE(CurveFile::Load(QStringLiteral("/dev/zero"), t), QString());
    EXPECT_NE(CurveFile::Load(Path(dir, "missing.btc"), t), QString());
    EXPECT_EQ(c.Point, 0);
    EXPECT_EQ(t.Point, 0);
}

TEST(CurveFile, AFailedSaveKeepsTheOldFileAndLeavesNoPartialFile) {
    testsupport::TempDir dir;
    const QString path = Path(dir, "kept.btc");
    const QByteArray old = CurveFile::Write(Track({{0, 0}, {255, 0}}, 10));
    Put(path, old);
    TrackCurvePack big;
    for (int i = 0; i < 99; ++i) big.XY.push_back({float(i), 1});
    big.Point = 99;
    {
        // The disk fills after 100 bytes.
        testsupport::FileSizeLimit full(100);
        // The 99 points need 804 bytes, so the write breaks off partway. The old file can only
        // survive if the new bytes do not go straight into it.
        EXPECT_FALSE(CurveFile::Save(path, big));
    }
    EXPECT_EQ(Get(path), old);
    EXPECT_FALSE(CurveFile::Save(Path(dir, "no/such/folder.bcv"), Curve({{0, 0}, {255, 255}}, 0)));
    // Hidden files are listed too, since a leftover temporary file with a leading dot would
    // otherwise go unnoticed.
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.btc"});
}

TEST(CurveFile, RecordsThatWouldNotReadBackAreNotWritten) {
    testsupport::TempDir dir;
    const QString path = Path(dir, "x.bcv");
    const CurvePack one = Curve({{0, 0}}, 0);
    CurvePack hundred;
    // x rises from 0 to 99 and the count matches the points, so the number of points is the only
    // reason to refuse this record.
    for (int i = 0; i < 100; ++i) hundred.XY.push_back({uint8_t(i), 0});
    hundred.Point = 100;
    CurvePack counted = Curve({{0, 0}, {255, 255}}, 0);
    // The record now claims three points but holds two; writing by the count would read past the
    // end of XY.
    counted.Point = 3;
    for (const CurvePack* c : std::initializer_list<const CurvePack*>{&one, &hundred, &counted}) {
        EXPECT_TRUE(CurveFile::Write(*c).isEmpty());
        EXPECT_FALSE(CurveFile::Save(path, *c));
    }
    EXPECT_TRUE(CurveFile::Write(Track({{0, 0}, {std::numeric_limits<float>::infinity(), 0}}, 0)).isEmpty());
    // The path was never used before, so any file here would have come from one of the refused
    // saves.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
