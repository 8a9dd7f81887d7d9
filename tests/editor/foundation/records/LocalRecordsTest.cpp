// The packed records of Local: their byte images in both byte orders, byte for byte; filling
// records from images; fixed-length text fields; the filter blocks by index; and EndianSwap.
#include "editor/foundation/records/LocalRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace Local;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// ---------------------------------------------------------------------------------------------
// Images of example records, little- and big-endian.

struct ImageCase {
    std::string name;
    QByteArray little;
    QByteArray big;
};

template <typename Record> ImageCase Images(std::string name, const Record& r) {
    return {std::move(name), r.StringValue(true), r.StringValue(false)};
}

void ExpectImages(const ImageCase& c, const char* little, const char* big) {
    EXPECT_EQ(c.little.toHex(' '), Hex(little).toHex(' ')) << c.name;
    EXPECT_EQ(c.big.toHex(' '), Hex(big).toHex(' ')) << c.name;
}

TEST(LocalRecordImages, PointRecords) {
    KEYPOINT dot;
    dot.x = 1.0f;
    dot.y = 2.0f;
    dot.Status = 1;
    dot.Selected = 1;
    ExpectImages(Images("KEYPOINT", dot), "0000803f0000004001000001", "3f8000004000000001000001");

    CONNECTLINE line;
    line.Dot0 = 3;
    line.Dot1 = -1;
    line.Selected = 1;
    ExpectImages(Images("CONNECTLINE", line), "0300ffff01", "0003ffff01");

    FLOATPOINT fp;
    fp.x = -2.0f;
    fp.y = 0.5f;
    ExpectImages(Images("FLOATPOINT", fp), "000000c00000003f", "c00000003f000000");

    POINTAPI pt;
    pt.x = 320;
    pt.y = -2;
    ExpectImages(Images("POINTAPI", pt), "40010000feffffff", "00000140fffffffe");
}

// RECTWH is held and imaged y first: y, x, w, h.
TEST(LocalRecordImages, RectangleRecords) {
    RECTWH wh;
    wh.x = 1;
    wh.y = 2;
    wh.w = 3;
    wh.h = 4;
    ExpectImages(Images("RECTWH", wh), "02000000010000000300000004000000", "00000002000000010000000300000004");

    RECTPOS pos;
    pos.left = -1;
    pos.top = 2;
    pos.right = 256;
    pos.bottom = 7;
    ExpectImages(Images("RECTPOS", pos), "ffffffff020000000001000007000000", "ffffffff000000020000010000000007");

    EDITRECT edit;
    edit.x1 = 1.0f;
    edit.y1 = 2.0f;
    edit.x2 = -1.0f;
    edit.y2 = 0.5f;
    ExpectImages(Images("EDITRECT", edit), "0000803f00000040000080bf0000003f", "3f80000040000000bf8000003f000000");

    FRECT f;
    f.left = 2.0f;
    f.bottom = 1.0f;
    ExpectImages(Images("FRECT", f), "00000040" "00000000" "00000000" "0000803f",
                 "40000000" "00000000" "00000000" "3f800000");
}

TEST(LocalRecordImages, CropFilterAndCameraRecords) {
    CROP_PARAM crop;
    crop.Aspect = 1;
    crop.Scape = 0;
    crop.Rotate = -90;
    crop.Flip = 3;
    crop.Zone.x1 = 1.0f;
    crop.Zone.y2 = 2.0f;
    ExpectImages(Images("CROP_PARAM", crop), "0100" "0000" "a6ff" "0300" "0000803f" "00000000" "00000000" "00000040",
                 "0001" "0000" "ffa6" "0003" "3f800000" "00000000" "00000000" "40000000");

    FILTER_PARAM chain;
    chain.Total = 2;
    chain.Filter(0, FILTER_BLOCK{5, 1, -20});
    chain.Filter(9, FILTER_BLOCK{22, 0, 258});
    const std::string middle(8 * 8, '0');  // blocks 1 to 8, empty
    ExpectImages(Images("FILTER_PARAM", chain), ("020000000501ecff" + middle + "16000201").c_str(),
                 ("000000020501ffec" + middle + "16000102").c_str());

    CAMERAPOINT key;
    key.OffsetX = 0.5f;
    key.ScaleX = 1.0f;
    key.ScaleY = 2.0f;
    key.Rotate = -1.0f;
    key.Aspect = -2;
    ExpectImages(Images("CAMERAPOINT", key), "0000003f000000000000803f00000040000080bffeff",
                 "3f000000000000003f80000040000000bf800000fffe");
}

// Text fields keep their bytes in both byte orders.
TEST(LocalRecordImages, FontViewAndFileHeadRecords) {
    FontProp font;
    font.Name(QStringLiteral("Arial"));
    font.Size = 12.0f;
    font.Style = 4;
    font.Color = int32_t(0xC000FF00u);
    const std::string name = "417269616c" + std::string(27 * 2, '0');
    ExpectImages(Images("FontProp", font), (name + "00004041" "04000000" "00ff00c0").c_str(),
                 (name + "41400000" "00000004" "c000ff00").c_str());

    FrameView view;
    view.ViewRect.x = 5;
    view.ViewRect.h = 6;
    view.ViewScale = 2.0f;
    view.ViewMode = 3;
    ExpectImages(Images("FrameView", view),
                 "00000000050000000000000006000000" "00000040" "03000000",
                 "00000000000000050000000000000006" "40000000" "00000003");

    HeadPack_Deprecated head;
    head.ID(QStringLiteral("BLENDIVOREPJ"));
    head.Version = 11;
    ExpectImages(Images("HeadPack_Deprecated", head), "424c454e4449564f5245504a" "0b000000",
                 "424c454e4449564f5245504a" "0000000b");
}

// ---------------------------------------------------------------------------------------------
// Every record: an image read back fills an equal record in either byte order; a wrong size is
// refused; EndianSwap once gives the big-endian image and twice the bytes it started with.

template <typename Record> class LocalRecordRoundTrip : public ::testing::Test {
protected:
    // A record whose every byte differs from the others, so that a byte out of place shows.
    static Record Patterned() {
        Record r;
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
        return r;
    }
};

using ImagedRecords = ::testing::Types<KEYPOINT, CONNECTLINE, FLOATPOINT, POINTAPI, RECTWH, RECTPOS, EDITRECT, FRECT,
                                       CROP_PARAM, FILTER_PARAM, CAMERAPOINT, FontProp, FrameView, HeadPack_Deprecated>;
TYPED_TEST_SUITE(LocalRecordRoundTrip, ImagedRecords);

TYPED_TEST(LocalRecordRoundTrip, ImagesFillRecordsInBothByteOrders) {
    const TypeParam original = TestFixture::Patterned();
    for (bool little : {true, false}) {
        TypeParam copy;
        ASSERT_TRUE(copy.StringValue(little, original.StringValue(little)));
        EXPECT_EQ(std::memcmp(&copy, &original, sizeof copy), 0) << little;
    }
}

TYPED_TEST(LocalRecordRoundTrip, WrongSizedImageRefused) {
    const TypeParam original = TestFixture::Patterned();
    TypeParam r = original;
    const QByteArray image = TypeParam{}.StringValue(true);
    EXPECT_FALSE(r.StringValue(true, image + '\0'));
    EXPECT_FALSE(r.StringValue(true, image.chopped(1)));
    EXPECT_EQ(std::memcmp(&r, &original, sizeof r), 0);
}

TYPED_TEST(LocalRecordRoundTrip, EndianSwapTwiceIsTheIdentity) {
    const TypeParam original = TestFixture::Patterned();
    TypeParam r = original;
    r.EndianSwap();
    EXPECT_EQ(r.StringValue(true), original.StringValue(false));
    EXPECT_NE(r.StringValue(true), original.StringValue(true));
    r.EndianSwap();
    EXPECT_EQ(std::memcmp(&r, &original, sizeof r), 0);
}

// ---------------------------------------------------------------------------------------------
// Filter blocks by index.

TEST(LocalFilterParam, IndexesZeroToNine) {
    FILTER_PARAM chain;
    EXPECT_TRUE(chain.Filter(9, FILTER_BLOCK{7, 1, 300}));
    EXPECT_EQ(chain.StringValue(true).right(4), Hex("07012c01"));
    EXPECT_EQ(chain.Filter(9).Param, 300);

    const QByteArray before = chain.StringValue(true);
    EXPECT_FALSE(chain.Filter(10, FILTER_BLOCK{1, 1, 1}));
    EXPECT_FALSE(chain.Filter(-1, FILTER_BLOCK{1, 1, 1}));
    EXPECT_EQ(chain.StringValue(true), before);
    EXPECT_EQ(chain.Filter(10).Type, 0);
    EXPECT_EQ(chain.Filter(-1).Param, 0);
}

TEST(LocalFilterParam, BlockSwapsTouchOnlyTheParameters) {
    FILTER_PARAM chain;
    chain.Total = 1;
    for (int32_t i = 0; i < FILTER_PARAM::kBlocks; ++i) chain.Filter(i, FILTER_BLOCK{uint8_t(i + 1), 1, int16_t(i + 1)});
    chain.FilterEndianSwap();
    EXPECT_EQ(chain.Total, 1);
    for (int32_t i = 0; i < FILTER_PARAM::kBlocks; ++i) {
        EXPECT_EQ(chain.Filter(i).Type, i + 1);
        EXPECT_EQ(chain.Filter(i).Param, int16_t((i + 1) << 8));
    }
    FILTER_BLOCK block{5, 1, 0x0102};
    block.EndianSwap();
    EXPECT_EQ(block.Type, 5);
    EXPECT_EQ(block.Param, 0x0201);
}

// ---------------------------------------------------------------------------------------------
// Fixed-length text fields.

TEST(LocalFixedText, CutToTheFieldAndZeroPadded) {
    FontProp font;
    font.Name(QString(40, QLatin1Char('n')));
    EXPECT_EQ(font.Name(), QString(32, QLatin1Char('n')));
    EXPECT_EQ(font.StringValue(true).mid(32, 4), QByteArray(4, '\0'));

    HeadPack_Deprecated head;
    head.Version = -1;
    head.ID(QStringLiteral("0123456789"));
    EXPECT_EQ(head.StringValue(true), Hex("30313233343536373839" "0000" "ffffffff"));
    EXPECT_EQ(head.ID(), QStringLiteral("0123456789"));

    // A shorter text clears what a longer one left.
    head.ID(QStringLiteral("AB"));
    EXPECT_EQ(head.StringValue(true).left(12), Hex("4142" "00000000000000000000"));
    EXPECT_EQ(head.ID(), QStringLiteral("AB"));
}

TEST(LocalFixedText, NeverKeepsHalfACharacter) {
    FontProp font;
    font.Name(QString(31, QLatin1Char('a')) + QStringLiteral("ü"));  // 33 bytes: ü would straddle the end
    EXPECT_EQ(font.Name(), QString(31, QLatin1Char('a')));
    font.Name(QString(30, QLatin1Char('a')) + QStringLiteral("ü"));  // 32 bytes: fits
    EXPECT_EQ(font.Name(), QString(30, QLatin1Char('a')) + QStringLiteral("ü"));
}

}  // namespace
