// The key-frame wrappers' blocks and argument orders, byte for byte as the recording stand-in
// received them.
#include "editor/bindings/DeclaresKeyFrame.h"
#include "tests/editor/bindings/BindingSandbox.h"

namespace {

using bindingtest::PutFloat;
using bindingtest::PutInt;

// The tests call a wrapper with the recorder installed, then read the last call back through
// LastName, LastInt, LastFloat, LastText and LastBytes. Integers, floats and texts are numbered
// separately from 0, so LastFloat(0) is the first float however many integers the call carries.
class KeyFrameBlocksTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }
};

TEST_F(KeyFrameBlocksTest, KeyPointsAreTwelveBytesEachInFieldOrder) {
    Local::KEYPOINT dots[3];
    dots[0] = {1.5f, -2.25f, 2, 7, 9, 1};
    dots[1] = {1000.0f, 0.125f, 0, 255, 128, 0};
    dots[2] = {99.0f, 99.0f, 1, 1, 1, 1};  // beyond the count: not sent
    std::vector<uint8_t> expected;
    for (int i = 0; i < 2; ++i) {
        // A point takes two four-byte floats and four single bytes, so the two points counted make
        // 24 bytes. Writing the fields out one by one keeps the expectation independent of how the
        // struct lies in memory.
        PutFloat(expected, dots[i].x);
        PutFloat(expected, dots[i].y);
        for (uint8_t b : {dots[i].Status, dots[i].LineGroup, dots[i].LineIndex, dots[i].Selected}) expected.push_back(b);
    }
    EXPECT_TRUE(Declares::libKeyFrameSetPoints(1, 2, dots));
    EXPECT_EQ(LastName(), "KeyFrameSetPoints");
    EXPECT_EQ(LastInt(0), 1);
    EXPECT_EQ(LastInt(1), 2);
    EXPECT_EQ(LastBytes(), expected);
}

TEST_F(KeyFrameBlocksTest, NoDotsSendAnEmptyBlockAndACountOfZero) {
    // The pointer is valid, so the empty block must follow from the count of 0 and not from a null
    // pointer.
    Local::KEYPOINT dot;
    EXPECT_TRUE(Declares::libKeyFrameSetPoints(0, 0, &dot));
    EXPECT_EQ(LastInt(1), 0);
    EXPECT_TRUE(LastBytes().empty());
}

TEST_F(KeyFrameBlocksTest, ConnectLinesWidenTheSelectedByteToSixteenBits) {
    Local::CONNECTLINE lines[2];
    lines[0] = {3, -1, 1};
    lines[1] = {0x1234, 2047, 0};
    // Six bytes a line, low byte first: -1 goes as FF FF, the one-byte 1 as 01 00, and 2047, which
    // is 0x07FF, as FF 07.
    const std::vector<uint8_t> expected = {0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x34, 0x12, 0xFF, 0x07, 0x00, 0x00};
    // The stand-in answers 0x100: only the low byte counts.
    EXPECT_FALSE(Declares::libKeyFrameSetLines(0, 2, lines));
    EXPECT_EQ(LastName(), "KeyFrameSetLines");
    EXPECT_EQ(LastBytes(), expected);
}

TEST_F(KeyFrameBlocksTest, CropZoneIsFourFloats) {
    const Local::EDITRECT zone{10.5f, 20.0f, 630.25f, 470.0f};
    std::vector<uint8_t> expected;
    for (float v : {zone.x1, zone.y1, zone.x2, zone.y2}) PutFloat(expected, v);
    EXPECT_TRUE(Declares::libKeyFrameSetCrop(1, 90, 3, zone));
    EXPECT_EQ(LastInt(0), 1);
    EXPECT_EQ(LastInt(1), 90);
    EXPECT_EQ(LastInt(2), 3);
    EXPECT_EQ(LastBytes(), expected);
}

TEST_F(KeyFrameBlocksTest, FilterChainSendsAllTenEntriesWhateverTheTotal) {
    Local::FILTER_PARAM chain;
    // Entry 3 (4, 1, -300) already lies past this total and is still expected. The block is a
    // four-byte total and ten four-byte entries, 44 bytes.
    chain.Total = 3;
    for (int n = 0; n < 10; ++n)
        chain.Filter(n, Local::FILTER_BLOCK{static_cast<uint8_t>(n + 1), static_cast<uint8_t>(n % 2),
                                            static_cast<int16_t>(-100 * n)});
    std::vector<uint8_t> expected;
    PutInt(expected, 3, 4);
    for (int n = 0; n < 10; ++n) {
        expected.push_back(static_cast<uint8_t>(n + 1));
        expected.push_back(static_cast<uint8_t>(n % 2));
        PutInt(expected, -100 * n, 2);
    }
    Declares::libKeyFrameSetFilter(0, chain);
    EXPECT_EQ(LastName(), "KeyFrameSetFilter");
    EXPECT_EQ(LastBytes(), expected);
}

TEST_F(KeyFrameBlocksTest, CropNewDotsPassTheBlockCapacityAndMoveOnlyPositions) {
    Local::KEYPOINT dots[3];
    // LineGroup differs from dot to dot, so dots that were swapped or overwritten as a whole would
    // show in the checks below.
    for (int i = 0; i < 3; ++i) dots[i] = {0, 0, 2, static_cast<uint8_t>(i), 5, 1};
    // The engine's key frame holds more dots than the caller passes: it must stop at the capacity.
    SetOwnDots(50);
    Declares::libKeyFrameCalcCropNewDots(1, 3, dots);
    EXPECT_EQ(LastName(), "KeyFrameCalcCropNewDots");
    EXPECT_EQ(LastInt(0), 1);
    EXPECT_EQ(LastInt(1), 3);
    for (int i = 0; i < 3; ++i) {
        // Dot 2, for example, must come back at (20.5, -2).
        EXPECT_FLOAT_EQ(dots[i].x, 10.0f * static_cast<float>(i) + 0.5f);
        EXPECT_FLOAT_EQ(dots[i].y, -static_cast<float>(i));
        EXPECT_EQ(dots[i].Status, 2);
        EXPECT_EQ(dots[i].LineGroup, i);
        EXPECT_EQ(dots[i].LineIndex, 5);
        EXPECT_EQ(dots[i].Selected, 1);
    }
}

TEST_F(KeyFrameBlocksTest, CaptionGoesAsFifteenArgumentsInTheEnginesOrder) {
    Declares::CaptionFields caption;
    caption.Text = QStringLiteral("Grüße");
    // The expected name is the 30 letters alone: the two-byte ß is dropped whole, because half of
    // it would be invalid UTF-8.
    caption.Name = QString(30, QLatin1Char('F')) + QStringLiteral("ß");  // 32 bytes in UTF-8
    caption.TSize = 24;
    caption.TColor = 0xFF102030;
    caption.BSize = 2;
    caption.XPos = 0.25f;
    caption.YPos = 0.75f;
    caption.BColor = 0x80405060;
    caption.Style = 5;
    caption.Alignment = 2;
    caption.SDAngle = 45;
    caption.SDColor = 0x00112233;
    caption.SDDistance = 3;
    caption.SDSize = 4;
    Declares::libKeyFrameSetCaption(1, &caption);
    EXPECT_EQ(LastName(), "KeyFrameSetCaption");
    // Eleven integers, two floats and two texts make the fifteen arguments. The slot comes first,
    // and colours with the top bit set, such as 0xFF102030, are expected as positive numbers, not
    // sign-extended.
    const std::vector<int64_t> ints = {1, 24, 0xFF102030, 2, 0x80405060, 5, 2, 45, 0x00112233, 3, 4};
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(LastInt(static_cast<int32_t>(i)), ints[i]) << i;
    EXPECT_FLOAT_EQ(LastFloat(0), 0.25f);
    EXPECT_FLOAT_EQ(LastFloat(1), 0.75f);
    EXPECT_EQ(LastText(0), "Grüße");
    EXPECT_EQ(LastText(1), std::string(30, 'F'));
}

TEST_F(KeyFrameBlocksTest, AbsentCaptionCallsNothing) {
    // The last call's name could not show that nothing was called, so the number of calls is
    // compared.
    const int32_t before = Calls();
    Declares::libKeyFrameSetCaption(0, nullptr);
    EXPECT_EQ(Calls(), before);
}

TEST_F(KeyFrameBlocksTest, CropMaskIsAlwaysOpaque) {
    Declares::libKeyFrameStartCrop(0, 0x100000280LL, 480, 0.5f, 1, 2, 3, 4, QColor(10, 20, 30, 128));
    // 0x100000280 loses its bit 32 and leaves 0x280, which is 640.
    EXPECT_EQ(LastInt(1), 640);  // the low 32 bits
    EXPECT_EQ(LastInt(2), 480);
    // The colour's alpha of 128 is replaced by FF; 10, 20, 30 are 0A, 14, 1E.
    EXPECT_EQ(LastInt(3), 0xFF0A141E);
    const std::vector<float> floats = {0.5f, 1, 2, 3, 4};
    for (size_t i = 0; i < floats.size(); ++i) EXPECT_FLOAT_EQ(LastFloat(static_cast<int32_t>(i)), floats[i]);
}

TEST_F(KeyFrameBlocksTest, ShowFrameSendsClipDestinationSourceAndFlags) {
    Declares::EnginePicture pic(30, 20);
    EXPECT_TRUE(Declares::libKeyFrameShowFrame(1, pic, 1, 2, 3, 4, 5, 6, 7, 8, 9.5f, 10.5f, 11.5f, 12.5f, true, false,
                                               true, false));
    // The slot, eight coordinates, the four flags as 1 or 0, and last 120, which is the picture's
    // 30 pixels at four bytes each.
    const std::vector<int64_t> ints = {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 1, 0, 120};
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(LastInt(static_cast<int32_t>(i)), ints[i]) << i;
    EXPECT_FLOAT_EQ(LastFloat(0), 9.5f);
    EXPECT_FLOAT_EQ(LastFloat(3), 12.5f);
}

TEST_F(KeyFrameBlocksTest, ShowCropPutsTheGhostFlagBeforeTheFloatsAndThePictureReleasesItsState) {
    {
        // The inner block ends the picture's life, so the release made by its destructor is the
        // last call recorded when the name is read below.
        Declares::EnginePicture pic(16, 8);
        Declares::libKeyFrameShowCrop(0, pic, 16, 8, 2.0f, 3.0f, 4.0f, true);
        EXPECT_EQ(LastInt(1), 16);
        EXPECT_EQ(LastInt(2), 8);
        EXPECT_EQ(LastInt(5), 1);
        EXPECT_FLOAT_EQ(LastFloat(0), 2.0f);
        EXPECT_FLOAT_EQ(LastFloat(2), 4.0f);
    }
    EXPECT_EQ(LastName(), "DrawTargetRelease");
}

}  // namespace
