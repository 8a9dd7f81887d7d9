// The binary forms of the caption, curve, track, camera, effect-layer and key-frame records: the
// documented images byte for byte, a populated record read back by an independent reader, round
// trips, the values that do not fit their fields, and damaged data.
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/project/records/CurvePack.h"
#include "editor/project/records/FramePack.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/StuffPack.h"
#include "editor/project/records/TrackCurvePack.h"
#include "tests/editor/project/RecordLayout.h"
#include "tests/editor/project/RecordSandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace recordtest {
namespace {

using RecordsBinary = RecordSandbox;

// Checks the records' binary form from several sides, starting from two populated samples, a
// caption and a frame that contains it. Records are written to a string by BinaryOf, then compared
// with hex images, decoded by the independent layout reader, or read back through ReadBinary,
// which also expects the bytes to be used up exactly. Further tests alter, shorten or hand-write
// the bytes to pin down how counts, narrow fields and bad numbers are treated. The last ones cover
// copying, restoring, comparing and resizing in memory. The fixture opens the settings first,
// because file names are written relative to them.
CaptionPack FullCaption() {
    CaptionPack c;
    c.Name = QStringLiteral("Liberation Sans");
    c.TSize = 36;
    c.TColor = int32_t(0xFFFF8000);
    c.BSize = 2;
    c.BColor = int32_t(0x80000000);
    c.Style = 3;
    c.Alignment = 1;
    c.SDAngle = -45;
    c.SDColor = 0x40102030;
    c.SDDistance = 4;
    c.SDSize = 6;
    c.Text = QStringLiteral("Grüße\nzweite Zeile");
    c.XPos = 0.25f;
    c.YPos = -12.5f;
    return c;
}

// The sample gives its fields distinct, mostly nonzero values, so that a swapped or skipped field
// shows up. Some dots and a line are selected on purpose: the writer stores the flag and the
// reader clears it, and both are tested with this frame.
FramePack FullFrame(const core::FolderItem& picture) {
    FramePack f;
    f.File = picture;
    f.mSourceSize = {640, 480};
    f.mCrop.Aspect = 2;
    f.mCrop.Scape = 1;
    f.mCrop.Rotate = -90;
    f.mCrop.Flip = 3;
    f.mCrop.Zone = {10.25f, 20.5f, 630.75f, 470.125f};
    f.mFilter.Total = 2;
    f.mFilter.Blocks[0] = {5, 1, -20};
    f.mFilter.Blocks[1] = {22, 0, 300};
    f.mCaption = std::make_shared<CaptionPack>(FullCaption());
    // DotCount sizes PT, so it has to come before the dots are assigned by index.
    f.DotCount(3);
    f.PT[0] = {1.5f, 2.25f, 0, 7, 9, 1};
    f.PT[1] = {100, 200, 1, 0, 0, 0};
    f.PT[2] = {639.999f, 0.001f, 2, 0, 0, 1};
    // The line count is kept by hand beside the vector; a count above the vector's size makes the
    // write throw.
    f.TotalCL = 2;
    f.CL = {{0, 1, 1}, {1, 2, 0}};
    return f;
}

TEST_F(RecordsBinary, DocumentedImagesByteForByte) {
    CurvePack master, feature;
    // Reset's argument picks the starting curve: 0 gives the points (0,255) and (255,255), 1 gives
    // the diagonal from (0,0) to (255,255).
    master.Reset(0);
    feature.Reset(1);
    TrackCurvePack track;
    track.Reset();
    CameraPack defaultCamera;
    defaultCamera.Reset();
    FramePack threeDots;
    threeDots.DotCount(3);

    // Floats appear in little-endian order: 0000803F is 1.0, the scale in both default camera
    // keys, and 00007F43 is 255.0, the x of the second track point.
    const struct {
        const char* name;
        std::string bytes;
        const char* hex;
    } cases[] = {
        {"new caption", BinaryOf(CaptionPack()), "00 00 0000 00000000 0000 00000000 0000 0000 0000 00000000 0000 0000 0000 00000000 00000000"},
        {"new curve", BinaryOf(CurvePack()), "00 00 00 00"},
        {"master curve reset", BinaryOf(master), "02 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF"},
        {"feature curve reset", BinaryOf(feature), "02 00 01 00 02 00 00 00 00 00 00 00 00 00 FF FF"},
        {"new track", BinaryOf(TrackCurvePack()), "00 00 00 00"},
        {"track reset", BinaryOf(track),
         "02 0A 01 00 02 00 00 00 00 00 00 00 00000000 00000000 00007F43 00000000"},
        {"new camera", BinaryOf(CameraPack()), "00 0A 00 00 00 00 00 00"},
        {"default camera", BinaryOf(defaultCamera),
         "02 0A 0100 02000000 00000000"
         " 00000000 00000000 0000803F 0000803F 00000000 0000"
         " 00000000 00000000 0000803F 0000803F 00000000 0000"
         " 00 00 00 00"},
        {"new effect layer", BinaryOf(StuffPack()), "0000 0000 00000000 0000 00 0A 00 00 00 00 00 00"},
    };
    // The expected text goes through FromHex and Hex as well, so the uneven grouping of digits in
    // the table has no effect and a mismatch prints as readable hex.
    for (const auto& c : cases) EXPECT_EQ(Hex(c.bytes), Hex(FromHex(c.hex))) << c.name;

    const std::string empty = BinaryOf(FramePack());
    EXPECT_EQ(empty.size(), 192u);
    EXPECT_EQ(empty, std::string(192, '\0'));

    // Three dots: Int16 3, the list head 1, 3, 0, then 36 bytes of dots.
    const std::string three = BinaryOf(threeDots);
    // What precedes the dot count in a frame without file or caption: the empty name's length 2,
    // the source size 8, the crop 24, the filters 4 + 10 * 4 = 44 and an empty caption 38, so 116
    // bytes.
    const size_t at = 2 + 8 + 24 + 44 + 38;
    EXPECT_EQ(Hex(three.substr(at, 12)), "03 00 01 00 03 00 00 00 00 00 00 00");
    // The 2-byte marker of the empty list gives way to a 10-byte list head and three dots of 12
    // bytes, which makes 236 in all.
    EXPECT_EQ(three.size(), 192u - 2 + 10 + 36);
}

TEST_F(RecordsBinary, AFullFrameReadsBackThroughTheDocumentedLayout) {
    const FramePack frame = FullFrame(ProjectFolder().Child(QStringLiteral("face.jpg")));
    // The string needs a name of its own: layout::Bytes keeps only a reference to it, so a
    // temporary would be gone before the first read.
    const std::string bytes = BinaryOf(frame);
    layout::Bytes in(bytes);
    const layout::Frame f = layout::ReadFrame(in);
    EXPECT_EQ(in.Left(), 0u);

    // A file in the user's Project folder is stored as a portable reference, not as its full path.
    EXPECT_EQ(f.file, "Project/face.jpg");
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 480);
    EXPECT_EQ(f.aspect, 2);
    EXPECT_EQ(f.scape, 1);
    EXPECT_EQ(f.rotate, -90);
    EXPECT_EQ(f.flip, 3);
    // Exact comparison is right for these floats, because their bits are stored unchanged and the
    // expected value is the same literal.
    EXPECT_EQ(f.x1, 10.25f);
    EXPECT_EQ(f.y2, 470.125f);
    EXPECT_EQ(f.filterTotal, 2);
    EXPECT_EQ(f.filterType[1], 22);
    EXPECT_EQ(f.filterParam[0], -20);
    EXPECT_EQ(f.filterParam[1], 300);
    EXPECT_EQ(f.caption.name, "Liberation Sans");
    EXPECT_EQ(f.caption.text, "Grüße\nzweite Zeile");
    // Compared as unsigned, since a colour whose top byte is 0x80 or more is negative as int32_t.
    EXPECT_EQ(uint32_t(f.caption.tColor), 0xFFFF8000u);
    EXPECT_EQ(f.caption.sdAngle, -45);
    EXPECT_EQ(f.caption.yPos, -12.5f);
    ASSERT_EQ(f.dots.size(), 3u);
    EXPECT_EQ(f.dots[0].x, 1.5f);
    EXPECT_EQ(f.dots[0].lineGroup, 7);
    EXPECT_EQ(f.dots[0].lineIndex, 9);
    EXPECT_EQ(f.dots[0].selected, 1);  // stored as it is; cleared when read
    EXPECT_EQ(f.dots[2].status, 2);
    EXPECT_EQ(f.dots[2].x, 639.999f);
    ASSERT_EQ(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[1].dot0, 1);
    EXPECT_EQ(f.lines[1].dot1, 2);
    EXPECT_EQ(f.lines[0].selected, 1);
}

TEST_F(RecordsBinary, OtherRecordsReadBackThroughTheDocumentedLayout) {
    StuffPack stuff;
    // This path is outside the user's files, so it is expected back whole, unlike the Project
    // reference of the frame test.
    stuff.File = core::FolderItem(QStringLiteral("/elsewhere/glow.png"));
    stuff.On = true;
    stuff.Para1 = int32_t(0xFF00FF00);
    stuff.Para2 = -1;
    stuff.Camera = std::make_shared<CameraPack>();
    stuff.Camera->Reset();
    // The order is offset x and y, scale x and y, rotation, aspect; the first key stays as Reset
    // left it.
    stuff.Camera->TSR[1] = {0.5f, -0.25f, 2, 3, 45, 7};
    stuff.Camera->Curve = std::make_shared<CurvePack>();
    stuff.Camera->Curve->Reset(3);
    const std::string bytes = BinaryOf(stuff);
    layout::Bytes in(bytes);
    const layout::Stuff s = layout::ReadStuff(in);
    EXPECT_EQ(in.Left(), 0u);
    EXPECT_EQ(s.file, "/elsewhere/glow.png");
    EXPECT_EQ(s.on, 1);
    EXPECT_EQ(uint32_t(s.para1), 0xFF00FF00u);
    EXPECT_EQ(s.para2, -1);
    ASSERT_EQ(s.camera.keys.size(), 2u);
    EXPECT_EQ(s.camera.keys[1].offsetY, -0.25f);
    EXPECT_EQ(s.camera.keys[1].rotate, 45.0f);
    EXPECT_EQ(s.camera.keys[1].aspect, 7);
    EXPECT_EQ(s.camera.curve.count, 2);
    EXPECT_EQ(s.camera.curve.points[0], std::make_pair(0, 0));

    TrackCurvePack track;
    track.Point = 3;
    track.Tension = 300;  // held to the byte
    // 1e-45f becomes the smallest positive float, so it is lost if a value is rounded or flushed
    // to zero on the way.
    track.XY = {{0, 0}, {12.5f, -3.25f}, {255, 1e-45f}};
    const std::string trackBytes = BinaryOf(track);
    layout::Bytes trackIn(trackBytes);
    const layout::Track t = layout::ReadTrack(trackIn);
    EXPECT_EQ(t.tension, 255);
    EXPECT_EQ(t.points[1], std::make_pair(12.5f, -3.25f));
    EXPECT_EQ(t.points[2].second, 1e-45f);
}

TEST_F(RecordsBinary, RoundTripsKeepEveryValueAndClearSelections) {
    const FramePack frame = FullFrame(ProjectFolder().Child(QStringLiteral("face.jpg")));
    const std::string bytes = BinaryOf(frame);
    FramePack back;
    ReadBinary(back, bytes);
    EXPECT_EQ(back.File, frame.File);
    EXPECT_EQ(back.mSourceSize.x, 640);
    // Crop and filter are compared through their string forms, which stand in for a field-by-field
    // check.
    EXPECT_EQ(back.mCrop.StringValue(true), frame.mCrop.StringValue(true));
    EXPECT_EQ(back.mFilter.StringValue(true), frame.mFilter.StringValue(true));
    ASSERT_TRUE(back.mCaption);
    EXPECT_EQ(back.mCaption->Operator_Compare(frame.mCaption.get()), 0);
    // Checked apart from Operator_Compare, which ignores the case of the text and so would miss a
    // change from capitals to small letters.
    EXPECT_EQ(back.mCaption->Text, frame.mCaption->Text);
    ASSERT_EQ(back.TotalPT, 3);
    ASSERT_EQ(back.TotalCL, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.PT[i].x, frame.PT[i].x);
        EXPECT_EQ(back.PT[i].y, frame.PT[i].y);
        EXPECT_EQ(back.PT[i].Status, frame.PT[i].Status);
        EXPECT_EQ(back.PT[i].LineGroup, frame.PT[i].LineGroup);
        EXPECT_EQ(back.PT[i].Selected, 0);
    }
    EXPECT_EQ(back.CL[0].Selected, 0);
    EXPECT_EQ(int16_t(back.CL[1].Dot1), 2);  // a copy: the packed field is not aligned

    // Written again (without selections) the bytes are the same: the form is canonical.
    FramePack unselected = frame;
    for (auto& dot : unselected.PT) dot.Selected = 0;
    for (auto& line : unselected.CL) line.Selected = 0;
    EXPECT_EQ(BinaryOf(back), BinaryOf(unselected));

    CameraPack camera;
    // 255 is the most keys the count byte can hold; 256 makes the write throw, as a later test
    // shows.
    camera.Point = 255;
    camera.Tension = 255;
    camera.TSR.assign(255, {1, 2, 3, 4, 5, -6});
    CameraPack cameraBack;
    ReadBinary(cameraBack, BinaryOf(camera));
    EXPECT_EQ(cameraBack.Point, 255);
    EXPECT_EQ(cameraBack.Tension, 255);
    EXPECT_EQ(cameraBack.TSR[254].Aspect, -6);
    EXPECT_FALSE(cameraBack.Curve);
}

TEST_F(RecordsBinary, FieldsKeptIn16BitsOrOneByte) {
    CaptionPack caption;
    caption.TSize = 70000;      // 0x11170: the low 16 bits are 0x1170
    caption.SDSize = 40000;     // reads back negative
    caption.TColor = int32_t(0xFF123456);
    CaptionPack back;
    ReadBinary(back, BinaryOf(caption));
    EXPECT_EQ(back.TSize, 0x1170);
    // 40000 is above 32767, the Int16 maximum, so it returns as -25536.
    EXPECT_EQ(back.SDSize, 40000 - 65536);
    EXPECT_EQ(uint32_t(back.TColor), 0xFF123456u);

    CurvePack curve;
    curve.Reset(1);
    // 257 is 0x101, of which the low byte 1 is kept. The style wraps, whereas a track's tension is
    // held to 0..255.
    curve.Style = 257;
    CurvePack curveBack;
    ReadBinary(curveBack, BinaryOf(curve));
    EXPECT_EQ(curveBack.Style, 1);

    StuffPack stuff;
    // The value is 65540, one past 65535 by 5, and 65540 - 65536 = 4.
    stuff.Para2 = 65535 + 5;  // low 16 bits: 4
    StuffPack stuffBack;
    ReadBinary(stuffBack, BinaryOf(stuff));
    EXPECT_EQ(stuffBack.Para2, 4);
    EXPECT_TRUE(stuffBack.File.IsNull());
}

TEST_F(RecordsBinary, TheCountByteGovernsTheReading) {
    // Curve of two points whose Int32 count says 7; track of one point whose Int32 says 0.
    CurvePack curve;
    // Two points take four bytes, 10 20 and 30 40. Trusting the 7 would ask for fourteen and run
    // off the end, and ReadBinary would report bytes left over if fewer than four were read.
    ReadBinary(curve, FromHex("02 01 01 00 07 00 00 00 00 00 00 00 10 20 30 40"));
    EXPECT_EQ(curve.Point, 2);
    EXPECT_EQ(curve.Style, 1);
    ASSERT_EQ(curve.XY.size(), 2u);
    EXPECT_EQ(curve.XY[1].x, 0x30);
    TrackCurvePack track;
    // The last word of this list head is 9 instead of 0 and is ignored too. The point after it is
    // (1.0, 2.0). The layout reader used by other tests is stricter and would throw on both
    // images.
    ReadBinary(track, FromHex("01 05 01 00 00 00 00 00 09 00 00 00 00 00 80 3F 00 00 00 40"));
    EXPECT_EQ(track.Point, 1);
    EXPECT_EQ(track.XY[0].y, 2.0f);
}

TEST_F(RecordsBinary, EmptySubRecordsReadBackAsNone) {
    FramePack frame;
    frame.mCaption = std::make_shared<CaptionPack>();  // nothing in it
    FramePack back;
    // The target starts with a full caption, so the test shows that reading an empty one removes
    // what was there instead of leaving it.
    back.mCaption = std::make_shared<CaptionPack>(FullCaption());
    ReadBinary(back, BinaryOf(frame));
    EXPECT_FALSE(back.mCaption);

    // A caption with a text but no font name is kept, as for sequences and the movie.
    frame.mCaption->Text = QStringLiteral("only a text");
    ReadBinary(back, BinaryOf(frame));
    ASSERT_TRUE(back.mCaption);
    EXPECT_EQ(back.mCaption->Text, QStringLiteral("only a text"));

    CameraPack withEmptyCurve;
    withEmptyCurve.Curve = std::make_shared<CurvePack>();
    CameraPack cameraBack;
    // As with the caption, a curve is put in place first so that its removal can be seen.
    cameraBack.Curve = std::make_shared<CurvePack>();
    cameraBack.Curve->Reset(0);
    ReadBinary(cameraBack, BinaryOf(withEmptyCurve));
    EXPECT_FALSE(cameraBack.Curve);

    StuffPack stuff;
    // A camera without keys is written as 8 bytes, but the reader hands back no camera at all, so
    // code that uses a layer read from a file has to expect a null pointer.
    stuff.Camera = std::make_shared<CameraPack>();  // no keys
    StuffPack stuffBack;
    ReadBinary(stuffBack, BinaryOf(stuff));
    EXPECT_FALSE(stuffBack.Camera);
}

TEST_F(RecordsBinary, AZeroCountLeavesTheListAsItWas) {
    CurvePack curve;
    // Point is left at its default while XY holds three entries: the count, not the vector's size,
    // says how many points are valid, and entries beyond it may be stale.
    curve.XY = {{1, 2}, {3, 4}, {5, 6}};
    ReadBinary(curve, FromHex("00 00 00 00"));
    EXPECT_EQ(curve.Point, 0);
    EXPECT_EQ(curve.XY.size(), 3u);
    FramePack frame;
    frame.PT.resize(4);
    ReadBinary(frame, BinaryOf(FramePack()));
    EXPECT_EQ(frame.TotalPT, 0);
    EXPECT_EQ(frame.PT.size(), 4u);
}

TEST_F(RecordsBinary, ValuesThatDoNotFitFailTheWrite) {
    // Each case is a function, so that its write runs inside EXPECT_THROW and not while the table
    // is being built. The limits are 255 for the byte counts and 32767 for the Int16 counts and
    // text lengths; text is measured in encoded bytes, so 16384 letters of two bytes make 32768
    // and fail.
    const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
        {"256 curve points", [] { CurvePack c; c.Point = 256; c.XY.resize(256); return BinaryOf(c); }},
        {"negative curve count", [] { CurvePack c; c.Point = -1; return BinaryOf(c); }},
        {"curve count beyond its points", [] { CurvePack c; c.Point = 3; c.XY.resize(2); return BinaryOf(c); }},
        {"300 track points", [] { TrackCurvePack t; t.Point = 300; t.XY.resize(300); return BinaryOf(t); }},
        {"a NaN track point", [] { TrackCurvePack t; t.Point = 1; t.XY = {{std::nanf(""), 0}}; return BinaryOf(t); }},
        {"256 camera keys", [] { CameraPack c; c.Point = 256; c.TSR.resize(256); return BinaryOf(c); }},
        {"an infinite camera key", [] { CameraPack c; c.Reset(); c.TSR[1].Rotate = INFINITY; return BinaryOf(c); }},
        {"32768 dots", [] { FramePack f; f.DotCount(32768); return BinaryOf(f); }},
        {"32768 lines", [] { FramePack f; f.TotalCL = 32768; f.CL.resize(32768); return BinaryOf(f); }},
        {"more lines counted than held", [] { FramePack f; f.TotalCL = 2; f.CL.resize(1); return BinaryOf(f); }},
        {"a NaN dot", [] { FramePack f; f.DotCount(1); f.PT[0].y = std::nanf(""); return BinaryOf(f); }},
        {"a caption text of 32768 bytes",
         [] { CaptionPack c; c.Text = QString(32768, QLatin1Char('x')); return BinaryOf(c); }},
        {"a font name of 16384 two-byte letters",
         [] { CaptionPack c; c.Name = QString(16384, QChar(0xE4)); return BinaryOf(c); }},
    };
    for (const auto& [name, write] : cases) EXPECT_THROW(write(), RecordWriteError) << name;

    CaptionPack longest;
    // The longest text that fits: 32767 bytes after the 38 that a caption takes without any text.
    longest.Text = QString(32767, QLatin1Char('x'));
    EXPECT_EQ(BinaryOf(longest).size(), 38u + 32767u);
    TrackCurvePack tension;
    // An out-of-range tension does not throw as a count does; it is held to the nearest end of the
    // byte, here 0.
    tension.Tension = -5;
    EXPECT_EQ(Hex(BinaryOf(tension)), "00 00 00 00");
}

// Every fixture, cut short at every length, fails with a read error and nothing worse; whole it
// reads.
TEST_F(RecordsBinary, EveryPrefixOfEveryFixtureFailsCleanly) {
    CameraPack camera;
    camera.Reset();
    // The curve adds a nested record after the keys, so that the cuts also fall inside it, and the
    // layer built next nests the whole camera once more.
    camera.Curve = std::make_shared<CurvePack>();
    camera.Curve->Reset(0);
    StuffPack stuff;
    stuff.File = ProjectFolder().Child(QStringLiteral("sound.wav"));
    stuff.Camera = camera.Clone();
    TrackCurvePack track;
    track.Reset();
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> fixtures = {
        {BinaryOf(FullFrame(ProjectFolder().Child(QStringLiteral("a.png")))), [](const std::string& b) { FramePack r; ReadBinary(r, b); }},
        {BinaryOf(FullCaption()), [](const std::string& b) { CaptionPack r; ReadBinary(r, b); }},
        {BinaryOf(camera), [](const std::string& b) { CameraPack r; ReadBinary(r, b); }},
        {BinaryOf(stuff), [](const std::string& b) { StuffPack r; ReadBinary(r, b); }},
        {BinaryOf(track), [](const std::string& b) { TrackCurvePack r; ReadBinary(r, b); }},
    };
    for (const auto& [bytes, read] : fixtures) {
        EXPECT_NO_THROW(read(bytes));
        // The loop stops one short of the full size, because the complete image has just been
        // shown to read without an error.
        for (size_t n = 0; n < bytes.size(); ++n) {
            // std::out_of_range, std::length_error and std::bad_alloc are not std::runtime_error,
            // so an unchecked index or an oversized allocation would fail here and not pass as a
            // read error.
            EXPECT_THROW(read(bytes.substr(0, n)), std::runtime_error) << n << " of " << bytes.size();
        }
    }
}

TEST_F(RecordsBinary, DamagedCountsAndNumbersAreRefused) {
    std::string frame = BinaryOf(FullFrame(ProjectFolder().Child(QStringLiteral("a.png"))));
    // The empty-frame offset of 116 plus the three texts: 13 bytes of file reference, 15 of font
    // name and 20 of caption text, in which each umlaut and the sharp s take two bytes. That puts
    // the dot count at 164.
    const size_t dotCount = 2 + std::strlen("Project/a.png") + 8 + 24 + 44 + 38 + 15 + std::string("Grüße\nzweite Zeile").size();
    // Guards the offset: if the layout or the sample changes, the edits below would damage some
    // other field and prove nothing about counts.
    ASSERT_EQ(frame[dotCount], 3);

    std::string negative = frame;
    // FF FF reads as -1.
    negative[dotCount] = char(0xFF);
    negative[dotCount + 1] = char(0xFF);
    std::string huge = frame;
    // Only the high byte changes; with the low byte 3 the count becomes 0x7F03.
    huge[dotCount + 1] = 0x7F;  // 32515 dots in a file of a few hundred bytes
    std::string notANumber = frame;
    const uint32_t nan = 0x7FC00000;
    // Past the count (2), the list head (10) and the dot's x (4).
    std::memcpy(&notANumber[dotCount + 2 + 10 + 4], &nan, 4);  // y of dot 0
    for (const std::string& bytes : {negative, huge, notANumber}) {
        FramePack back;
        EXPECT_THROW(ReadBinary(back, bytes), std::runtime_error);
        // A refused count must not have grown the list first; the dots present at most are the
        // three that the undamaged frame has.
        EXPECT_LE(back.PT.size(), 3u);
    }
}

TEST_F(RecordsBinary, CopiesAndRestoresAreIndependent) {
    FramePack frame = FullFrame({});
    FramePack copy = frame;
    ASSERT_TRUE(copy.mCaption);
    // This compares pointers: copying a frame must make a new caption, or the edit below would
    // reach the original through the shared object.
    EXPECT_NE(copy.mCaption, frame.mCaption);
    copy.mCaption->Text = QStringLiteral("changed");
    EXPECT_EQ(frame.mCaption->Text, FullCaption().Text);

    CameraPack camera;
    camera.Reset();
    camera.Curve = std::make_shared<CurvePack>();
    camera.Curve->Reset(0);
    const auto clone = camera.Clone();
    clone->TSR[0].OffsetX = 9;
    clone->Curve->XY[0].y = 1;
    EXPECT_EQ(camera.TSR[0].OffsetX, 0);
    // 255 is the y that Reset(0) gives the first point, so the clone's change to 1 has not come
    // through.
    EXPECT_EQ(camera.Curve->XY[0].y, 255);

    CameraPack five;
    five.Point = 5;
    five.TSR.resize(5);
    // Here the curve is deliberately shared, to show that Reset drops it along with the three
    // extra keys.
    five.Curve = camera.Curve;
    five.Reset();
    EXPECT_EQ(five.Point, 2);
    EXPECT_EQ(five.TSR.size(), 2u);
    EXPECT_FALSE(five.Curve);

    auto held = std::make_shared<CameraPack>();
    CameraPack* identity = held.get();
    held->Restore(camera);
    EXPECT_EQ(held.get(), identity);
    // Restore has to copy the curve and not its pointer, or later edits to one camera would alter
    // the other.
    EXPECT_NE(held->Curve, camera.Curve);
    EXPECT_EQ(held->TSR.size(), 2u);

    CurvePack many;
    many.Point = 99;
    // The largest y is 2 * 98 = 196, which still fits a byte.
    for (int i = 0; i < 99; ++i) many.XY.push_back({uint8_t(i), uint8_t(2 * i)});
    const auto manyClone = many.Clone();
    EXPECT_EQ(manyClone->XY.size(), 99u);
    EXPECT_EQ(manyClone->XY[98].y, 196);
    CurvePack restored;
    restored.Restore(many);
    // The source is changed only after Restore, so a restored list that shared its storage would
    // show 77.
    many.XY[0].x = 77;
    EXPECT_EQ(restored.XY[0].x, 0);

    StuffPack stuff;
    stuff.File = core::FolderItem(QStringLiteral("/x/y.png"));
    stuff.Camera = camera.Clone();
    const auto stuffClone = stuff.Clone();
    EXPECT_EQ(stuffClone->File, stuff.File);
    stuffClone->Camera->TSR[1].Rotate = 90;
    EXPECT_EQ(float(stuff.Camera->TSR[1].Rotate), 0);  // a copy: the packed field is not aligned

    CaptionPack a, b;
    EXPECT_EQ(a.Operator_Compare(&b), 0);
    // The texts differ only in case and still compare equal; a different position gives 1, and a
    // null argument gives -1.
    b.Text = QStringLiteral("ABC");
    a.Text = QStringLiteral("abc");
    EXPECT_EQ(a.Operator_Compare(&b), 0);
    b.XPos = 1;
    EXPECT_EQ(a.Operator_Compare(&b), 1);
    EXPECT_EQ(a.Operator_Compare(nullptr), -1);
}

TEST_F(RecordsBinary, FrameCountsAndSizes) {
    FramePack frame;
    frame.DotCount(3);
    frame.PT[2].x = 5;
    // Growing keeps the dots already there and adds new ones at zero.
    frame.DotCount(5);
    EXPECT_EQ(frame.PT.size(), 5u);
    EXPECT_EQ(frame.PT[2].x, 5);
    EXPECT_EQ(frame.PT[4].x, 0);
    // The vector is made larger than the count, and asking for 5 dots again must not shrink it.
    frame.PT.resize(9);
    frame.DotCount(5);
    EXPECT_EQ(frame.PT.size(), 9u);

    frame.mCrop.Zone = {10, 20, 30, 40};
    // Setting the source width moves the right edge of the crop zone to x1 plus the width, 10 +
    // 640 = 650, and leaves y2 alone; the height then does the same downwards, 20 + 480 = 500.
    frame.SourceWidth(640);
    EXPECT_EQ(frame.mCrop.Zone.x2, 650);
    EXPECT_EQ(frame.mCrop.Zone.y2, 40);
    frame.SourceHeight(480);
    EXPECT_EQ(frame.mCrop.Zone.y2, 500);
    EXPECT_EQ(frame.SourceWidth(), 640);
    EXPECT_EQ(frame.SourceHeight(), 480);
}

}  // namespace
}  // namespace recordtest
