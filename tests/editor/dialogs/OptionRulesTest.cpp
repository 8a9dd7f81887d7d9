// The options window's rules without a window: the dot-style pick, the range checks of the number
// fields, the dot-style sheet's tint, and Apply's order of writes and refreshes,
// including what stays written when a refresh fails.
#include "editor/dialogs/DotStyleSheet.h"
#include "editor/dialogs/OptionApply.h"
#include "editor/dialogs/OptionTable.h"
#include "editor/foundation/ResourcesFolder.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace EditOptions;

namespace {

// Checks the option rules as plain functions, then runs ApplyOptions against a sandboxed profile
// and a recorder that stands in for the editor's refreshes. Tables of inputs cover the style
// columns and number fields, and small images built in memory cover the tint. For Apply, each test
// copies the opening values, changes a few and compares the recorded calls, in order, with the
// settings left in the profile. The recorder can also throw at a chosen call, which shows how far
// the writes had got.
TEST(OptionRules, APressPicksTheStyleOfItsThirteenPixelColumn) {
    const struct {
        // Column 0 takes x from 0 to 13, and each later column starts one pixel after a multiple
        // of 13: 14 begins style 1 and 118 begins style 9. Anything further right stays at 9.
        int32_t x, style;
    } table[] = {{0, 0}, {1, 0}, {13, 0}, {14, 1}, {27, 2}, {117, 8}, {118, 9}, {131, 9}, {500, 9}};
    for (const auto& c : table) EXPECT_EQ(DotStyleAt(c.x), c.style) << "x " << c.x;
}

TEST(OptionRules, FieldsAreClippedToTheirRanges) {
    // Text is read leniently and then clipped: "abc" counts as 0 and rises to the minimum of 2,
    // "12.9" gives 12 and " 40px" gives 40. Fields 0 and 1 take their upper limits from the 4096
    // and 2160 passed in.
    const struct {
        int32_t field;
        const char* text;
        int32_t checked;
    } table[] = {
        {2, "abc", 2},       {2, "5000", 999},   {2, "12.9", 12},   {2, "0", 2},         {0, "-5", 1},
        {0, "99999", 4096},  {1, "99999", 2160}, {4, "10", 64},     {5, "100000", 32767}, {6, "300", 300},
        {7, "600", 512},     {3, "0", 1},        {3, "61", 60},     {8, "1", 64},        {9, "1001", 1000},
        {10, "0", 1},        {10, "101", 100},   {11, "99", 10},    {9, " 40px", 40},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        EXPECT_EQ(CheckedNumber(c.field, FieldNumber(QString::fromLatin1(c.text)), 4096, 2160), c.checked);
    }
}

// What a field takes: a whole number of its range in digits, blanks around allowed; nothing else.
TEST(OptionRules, FieldsTakeOnlyWholeNumbersOfTheirRange) {
    // Stricter than the clipping above: "12.9" and "40px" now give nothing. 4294967360 is 2^32 +
    // 64, so a reading cut to 32 bits would wrongly see 64.
    const struct {
        int32_t field;
        const char* text;
        std::optional<int32_t> taken;
    } table[] = {
        {2, " 42 ", 42},  {2, "2", 2},          {2, "999", 999},     {2, "12.9", {}},   {2, "-5", {}},
        {2, "+5", {}},    {2, "", {}},          {2, "abc", {}},      {9, "40px", {}},   {4, "32767", 32767},
        {5, "32768", {}}, {5, "4294967360", {}}, {0, "4096", 4096},  {1, "2161", {}},   {11, "10", 10},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.text + "'");
        EXPECT_EQ(TakenNumber(c.field, QString::fromLatin1(c.text), 4096, 2160), c.taken);
    }
    EXPECT_EQ(Common::WholeRangeNote(RangeOf(2, 4096, 2160)), QStringLiteral("Type a whole number from 2 to 999."));
    EXPECT_EQ(Common::WholeRangeNote({64, std::nullopt}), QStringLiteral("Type a whole number of 64 or more."));
}

TEST(OptionRules, SlidersFeedTheirFields) {
    EXPECT_EQ(FieldsOfSlider(0), (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(FieldsOfSlider(1), std::vector<int32_t>{3});
    EXPECT_EQ(FieldsOfSlider(2), std::vector<int32_t>{8});
    EXPECT_EQ(FieldsOfSlider(3), std::vector<int32_t>{11});
    // Checks the opposite direction: a field that names a slider must be in that slider's list. A
    // negative slider means none, and the limits of 1 are only placeholders, since just the slider
    // number is used.
    for (int32_t field = 0; field < kFields; ++field) {
        const int32_t slider = FieldRuleOf(field, 1, 1).slider;
        if (slider < 0) continue;
        const auto fed = FieldsOfSlider(slider);
        EXPECT_NE(std::find(fed.begin(), fed.end(), field), fed.end()) << "field " << field;
    }
}

TEST(DotStyleSheetRules, TheResourceSheetHasTenSquareColumnsInTwoRows) {
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    const QImage sheet = LoadDotSheet();
    // The global folder is reset before the first assertion, because a failing ASSERT leaves the
    // test at once.
    Local::ResourcesFolder(core::FolderItem());
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.height() / 2, kDotCell);
    EXPECT_EQ(sheet.width(), kDotCell * kDotStyles);
}

TEST(DotStyleSheetRules, BytesThatDoNotDecodeGiveNoSheetAndNoRow) {
    // These bytes start with a valid PNG signature, so decoding has to fail on the content after
    // it; the length of 16 includes the closing zero.
    EXPECT_TRUE(DecodeDotSheet(QByteArray("\x89PNG\r\n\x1a\n broken", 16)).isNull());
    EXPECT_TRUE(DecodeDotSheet(QByteArray()).isNull());
    EXPECT_TRUE(TintedDotRow(QImage(), 0, 0xFFFFFFFFu).isNull());
    // One pixel of height halves to 0, so there is no row to cut out.
    EXPECT_TRUE(TintedDotRow(QImage(10, 1, QImage::Format_ARGB32), 0, 0xFFFFFFFFu).isNull());
}

TEST(DotStyleSheetRules, TheTintMultipliesColoursAndKeepsAlphaAndTheRowOfTheKind) {
    // Two columns by two rows of 13 pixels. Row y = 20 of the sheet becomes y = 7 in the lower
    // strip, and y = 2 stays 2 in the upper one.
    QImage sheet(26, 26, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int x = 0; x < 26; ++x) {
        sheet.setPixel(x, 2, qRgba(200, 100, 50, 255));   // upper row
        sheet.setPixel(x, 20, qRgba(255, 255, 255, 128));  // lower row, half transparent white
    }
    const QImage paired = TintedDotRow(sheet, 0, 0xC000FF00u);
    ASSERT_EQ(paired.size(), QSize(26, 13));
    // Pure green keeps only the green channel: 100 x 255 / 255 = 100. The tint's own alpha of C0
    // is ignored, so the pixel stays opaque.
    EXPECT_EQ(paired.pixel(5, 2), qRgba(0, 100, 0, 255));
    EXPECT_EQ(qAlpha(paired.pixel(5, 7)), 0);
    // Kind 2 reads the lower row, whereas kinds 0 and 1 read the upper.
    const QImage selected = TintedDotRow(sheet, 2, 0xFF808080u);
    EXPECT_EQ(qAlpha(selected.pixel(5, 7)), 128);
    EXPECT_EQ(qRed(selected.pixel(5, 7)), 128);  // 255 x 128 / 255
    EXPECT_EQ(qAlpha(selected.pixel(5, 2)), 0);
    // White multiplies by 1.
    EXPECT_EQ(TintedDotRow(sheet, 1, 0xFFFFFFFFu).pixel(3, 2), qRgba(200, 100, 50, 255));
}

// Records the refreshes Apply asks for, in order, with the movie's width and size mode.
class RecordingEffects : public OptionEffects {
public:
    std::vector<std::string> calls;
    int32_t width = 320, mode = 0;
    // The exact text of the call that should throw; empty lets every call succeed.
    std::string failOn;

    void Call(const std::string& c) {
        // Recorded before the throw, so a failing refresh still appears in the list.
        calls.push_back(c);
        if (c == failOn) throw std::runtime_error("refresh failed");
    }
    void ChangeDotStyle() override { Call("ChangeDotStyle"); }
    void ChangeTriangleStyle(int32_t index) override { Call("ChangeTriangleStyle " + std::to_string(index)); }
    void ChangeGridStyle() override { Call("ChangeGridStyle"); }
    void FrameShowSizeChanged() override { Call("FrameShowSizeChanged"); }
    void PlayPeriod(int32_t ms) override { Call("PlayPeriod " + std::to_string(ms)); }
    int32_t MovieWidth() const override { return width; }
    int32_t MovieSizeMode() const override { return mode; }
    void MovieSizeMode(int32_t m) override {
        // Stored as well as recorded, so MovieSizeMode() answers with the new mode afterwards.
        mode = m;
        Call("MovieSizeMode " + std::to_string(m));
    }
    void ReinitCreatePreview() override { Call("ReinitCreatePreview"); }
};

class OptionApplying : public ::testing::Test {
protected:
    void SetUp() override { mProfile = mSandbox.Open(); }
    void Apply(const OptionValues& v) {
        // The opening grid values are passed apart from the new ones, because the grid is compared
        // with them and not with the profile.
        ApplyOptions(v, mOpen.gridEvery, mOpen.gridSubdivisions, *mProfile, mEffects);
    }

    profiletest::ProfileSandbox mSandbox;
    std::unique_ptr<clsProfile> mProfile;
    // Read while the fixture is constructed, before SetUp opens the profile that Apply writes to.
    // mSandbox must stay declared above this member, as members are initialised in order of
    // declaration.
    OptionValues mOpen = ReadOptions(*mSandbox.Open());
    RecordingEffects mEffects;
};

TEST_F(OptionApplying, UnchangedValuesRefreshOnlyThePlayTimer) {
    Apply(mOpen);
    // The period is 1000 ms divided by the preview rate, cut to a whole number: 66 is what a rate
    // of 15 gives.
    EXPECT_EQ(mEffects.calls, (std::vector<std::string>{"PlayPeriod 66"}));
}

TEST_F(OptionApplying, OneDotColourRewritesAllThreeKindsWithOneRefresh) {
    OptionValues v = mOpen;
    v.dotColor[1] = 0x80123456u;
    mProfile->DotStyle(0, 4);  // a setting changed behind the window is written back from it
    Apply(v);
    EXPECT_EQ(mEffects.calls, (std::vector<std::string>{"ChangeDotStyle", "PlayPeriod 66"}));
    EXPECT_EQ(mProfile->DotColor(1), 0x80123456u);
    EXPECT_EQ(mProfile->DotStyle(0), mOpen.dotStyle[0]);
}

TEST_F(OptionApplying, LineColoursRefreshEachInIndexOrder) {
    OptionValues v = mOpen;
    // Colours from index 3 on are line colours, stored three places lower: 9 goes to track 6 and 4
    // to track 1. The higher index is set first to show that the refreshes follow the index, not
    // the order of change.
    v.dotColor[9] = 0xFF000001u;
    v.dotColor[4] = 0xFF000002u;
    Apply(v);
    EXPECT_EQ(mEffects.calls,
              (std::vector<std::string>{"ChangeTriangleStyle 1", "ChangeTriangleStyle 6", "PlayPeriod 66"}));
    EXPECT_EQ(mProfile->TrackColor(1), 0xFF000002u);
    EXPECT_EQ(mProfile->TrackColor(6), 0xFF000001u);
}

TEST_F(OptionApplying, TheGridRedrawsAgainstTheOpeningValuesEveryTime) {
    OptionValues v = mOpen;
    v.gridEvery = 25;
    Apply(v);
    Apply(v);  // the settings hold 25 now, the window's opening values still differ
    EXPECT_EQ(std::count(mEffects.calls.begin(), mEffects.calls.end(), "ChangeGridStyle"), 2);
    EXPECT_EQ(mProfile->GridEvery(), 25);
}

TEST_F(OptionApplying, SizesRefreshOnlyWhereTheyMatter) {
    OptionValues v = mOpen;
    v.frameShowSize = {300, 150};
    v.customSize = {640, 360};
    v.defaultSize = 5;
    v.previewRate = 7;
    // With a width of 0 the new default size 5 is passed on as the movie's size mode. The rate of
    // 7 gives 1000 / 7 = 142 ms.
    mEffects.width = 0;  // an empty movie takes the default size
    mEffects.mode = 3;
    Apply(v);
    EXPECT_EQ(mEffects.calls, (std::vector<std::string>{"FrameShowSizeChanged", "PlayPeriod 142", "MovieSizeMode 5"}));
    EXPECT_EQ(int32_t(mProfile->CustomSize().x), 640);
    mEffects.calls.clear();
    mEffects.width = 320;
    // The first Apply stored mode 5 in the recorder, so 3 has to be set again. The movie now has a
    // width, so the default size is left alone and the changed custom size rebuilds the preview.
    mEffects.mode = 3;
    v.customSize = {800, 600};
    Apply(v);
    EXPECT_EQ(mEffects.calls, (std::vector<std::string>{"PlayPeriod 142", "ReinitCreatePreview"}));
}

TEST_F(OptionApplying, EverySettingIsWrittenAsTheWindowHoldsIt) {
    OptionValues v = mOpen;
    v.imageSizeLimit = {2000, 1500};
    v.defaultFrames = 40;
    // Negating the opening value makes sure the setting really changes, whatever the profile
    // started with.
    v.autoLoop = !v.autoLoop;
    v.hardware = false;
    v.previewFilter = false;
    v.memoryProtect = !v.memoryProtect;
    v.memoryReserve = 300;
    v.autoRecover = !v.autoRecover;
    v.autoSaveEvery = 7;
    Apply(v);
    const OptionValues now = ReadOptions(*mProfile);
    EXPECT_EQ(int32_t(now.imageSizeLimit.x), 2000);
    EXPECT_EQ(int32_t(now.imageSizeLimit.y), 1500);
    EXPECT_EQ(now.defaultFrames, 40);
    EXPECT_EQ(now.autoLoop, v.autoLoop);
    // The profile keeps these two in the opposite sense, so false in the window must come back as
    // true.
    EXPECT_TRUE(mProfile->ForceSoftware());
    EXPECT_TRUE(mProfile->DontPreviewFilter());
    EXPECT_EQ(now.memoryProtect, v.memoryProtect);
    EXPECT_EQ(now.memoryReserve, 300);
    EXPECT_EQ(now.autoRecover, v.autoRecover);
    EXPECT_EQ(now.autoSaveEvery, 7);
}

TEST_F(OptionApplying, AFailedRefreshKeepsWhatWasWrittenBeforeIt) {
    OptionValues v = mOpen;
    v.dotColor[3] = 0xFF010203u;
    v.gridSubdivisions = 4;
    v.defaultFrames = 77;
    // The grid refresh comes after the colour and grid writes but before the default frame count
    // is written. The first two therefore survive the exception, and the count keeps its opening
    // value instead of 77.
    mEffects.failOn = "ChangeGridStyle";
    EXPECT_THROW(Apply(v), std::runtime_error);
    EXPECT_EQ(mProfile->TrackColor(0), 0xFF010203u);
    EXPECT_EQ(mProfile->GridSubdivisions(), 4);
    EXPECT_EQ(mProfile->DefaultFrames(), mOpen.defaultFrames);
}

}  // namespace
