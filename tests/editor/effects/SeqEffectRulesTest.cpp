// The sequence effect rules without widgets: packing the sliders and boxes into a slot's words and
// reading them back, the defaults of an empty slot, and typed numbers held to the sliders' ranges.
#include "editor/effects/SeqEffectRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace SeqEffect;

namespace {

// The record a single parameter change leaves, starting from `start`.
StuffPack Packed(int k, int32_t slider, bool reverse = false, StuffPack start = {}) {
    // Only the slider of parameter k and its own box are set; the other controls keep the defaults
    // of Controls. A test of two sliders that share one word therefore has to fill Controls
    // itself.
    Controls c;
    c.slider[size_t(k)] = slider;
    // ReverseOfParam gives a negative index for a parameter that has no box, so the reverse
    // argument is ignored there instead of indexing outside the array.
    if (const int r = ReverseOfParam(k); r >= 0) c.reverse[size_t(r)] = reverse;
    Pack(k, c, start);
    return start;
}

}  // namespace

TEST(SeqEffectPacking, MaskIntensityWithAndWithoutReverse) {
    struct Case {
        int32_t slider;
        bool reverse;
        int32_t para1;
        int32_t field;
    };
    // The word is the slider less 100, plus 256 when the box is set: slider 50 with the box gives
    // 50 - 100 + 256 = 206. Unboxed words run from -100 to 100 and boxed ones from 156 to 356, so
    // the two ranges do not meet and a stored word tells both values.
    for (const Case& c : {Case{0, false, -100, -100}, Case{100, false, 0, 0}, Case{200, false, 100, 100},
                          Case{0, true, 156, -100}, Case{100, true, 256, 0}, Case{200, true, 356, 100},
                          Case{50, true, 206, -50}}) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " reverse " << c.reverse);
        const StuffPack r = Packed(1, c.slider, c.reverse);
        EXPECT_EQ(r.Para1, c.para1);
        EXPECT_EQ(r.Para2, 0);
        // The field shows the slider less 100 and leaves the box out of it: -50 for slider 50,
        // whether the word is -50 or 206.
        EXPECT_EQ(FieldOf(1, c.slider), c.field);
        // Read back as the window loads it: the same slider, box and field.
        EXPECT_EQ(SliderOf(1, r), c.slider);
        EXPECT_EQ(ReverseOf(0, r), c.reverse);
        EXPECT_EQ(FieldOf(1, SliderOf(1, r)), c.field);
    }
}

TEST(SeqEffectPacking, BorderLightAndFrameLayers) {
    // The border has no offset of 100, so slider and box give 10 + 256 = 266, and without the box
    // the word is the slider itself.
    StuffPack border = Packed(3, 10, true);
    EXPECT_EQ(border.Para1, 266);
    EXPECT_EQ(SliderOf(3, border), 10);
    EXPECT_TRUE(ReverseOf(1, border));
    EXPECT_EQ(Packed(3, 10, false).Para1, 10);

    struct Light {
        int32_t bright, dark, para1;
    };
    // Brightness is the low part and darkness the part times 256, so 50 and 50 give 12850. The two
    // lopsided cases would show the halves being swapped.
    for (const Light& l : {Light{50, 50, 50 * 256 + 50}, Light{100, 0, 100}, Light{0, 100, 100 * 256}}) {
        // Both sliders of the light go into one word, and packing either of them writes both
        // halves. The outcome must not depend on which one was moved.
        for (int moved : {4, 5}) {
            Controls c;
            c.slider[4] = l.bright;
            c.slider[5] = l.dark;
            StuffPack r;
            Pack(moved, c, r);
            EXPECT_EQ(r.Para1, l.para1) << "moved " << moved;
            EXPECT_EQ(SliderOf(4, r), l.bright);
            EXPECT_EQ(SliderOf(5, r), l.dark);
        }
    }

    StuffPack echo;
    // The colour uses all 32 bits of Para1, with the sign bit set here, so a pack that touched the
    // word would show. The echo's slider and box go into Para2 instead: 50 + 256 = 306.
    echo.Para1 = int32_t(0x80112233);
    echo = Packed(7, 50, true, echo);
    EXPECT_EQ(echo.Para2, 306);
    EXPECT_EQ(echo.Para1, int32_t(0x80112233)) << "the echo's colour stays";
    EXPECT_EQ(SliderOf(7, echo), 50);
    EXPECT_TRUE(ReverseOf(2, echo));
    StuffPack glow = Packed(8, 20, false);
    EXPECT_EQ(glow.Para2, 20);
    EXPECT_FALSE(ReverseOf(3, glow));
}

TEST(SeqEffectPacking, AlphaReplacesOnlyTheAlphaByte) {
    StuffPack colour;
    // Alpha is the top byte, 0x80 or 128, and the lower three bytes must come through both
    // extremes unchanged. With alpha 255 the signed word is negative, hence the comparisons as
    // uint32_t.
    colour.Para1 = int32_t(0x80FF4020);
    EXPECT_EQ(SliderOf(6, colour), 128);
    colour = Packed(6, 255, false, colour);
    EXPECT_EQ(uint32_t(colour.Para1), 0xFFFF4020u);
    colour = Packed(6, 0, false, colour);
    EXPECT_EQ(uint32_t(colour.Para1), 0x00FF4020u);
    EXPECT_EQ(SliderOf(6, colour), 0);
}

TEST(SeqEffectPacking, StoredWordsReadBackAsTheWindowShowsThem) {
    auto with = [](int32_t p1, int32_t p2 = 0) {
        StuffPack r;
        r.Para1 = p1;
        r.Para2 = p2;
        return r;
    };
    // Words are split by range on reading: -30 has no box and gives slider 70, while 300 has one,
    // leaves 44 after taking off 256 and gives slider 144.
    EXPECT_EQ(SliderOf(1, with(-30)), 70);
    EXPECT_FALSE(ReverseOf(0, with(-30)));
    EXPECT_EQ(SliderOf(1, with(300)), 144);
    EXPECT_EQ(FieldOf(1, 144), 44);
    EXPECT_TRUE(ReverseOf(0, with(300)));
    EXPECT_EQ(SliderOf(3, with(281)), 25);
    EXPECT_TRUE(ReverseOf(1, with(281)));
    EXPECT_EQ(SliderOf(4, with(30 + 256 * 70)), 30);
    EXPECT_EQ(SliderOf(5, with(30 + 256 * 70)), 70);
    EXPECT_EQ(SliderOf(6, with(int32_t(0x80FF0000))), 128);
}

TEST(SeqEffectDefaults, EmptySlotsCarryTheirDefaults) {
    struct Case {
        int slot;
        int32_t para1, para2;
    };
    const Defaults d;  // the settings' 10, 50 and 50
    // The settings supply the border's 10 and the light's 50 and 50, packed as 50 + 256 * 50. The
    // echo's 306 is slider 50 with its box set, and 0x40FFFFFF is white with alpha 64.
    for (const Case& c : {Case{0, 100, 0}, Case{1, 0, 0}, Case{2, 100, 0}, Case{3, 10, 0}, Case{4, 50 + 256 * 50, 0},
                          Case{5, 0, 0}, Case{6, 0, 306}, Case{7, 0x40FFFFFF, 20}}) {
        SCOPED_TRACE(c.slot);
        const auto r = DefaultRecord(c.slot, d);
        EXPECT_EQ(r->Para1, c.para1);
        EXPECT_EQ(r->Para2, c.para2);
        EXPECT_FALSE(r->On);
        EXPECT_TRUE(r->File.IsNull());
        EXPECT_FALSE(r->Camera);
    }
    // What the rows show for them.
    const Defaults other{25, 30, 70};
    EXPECT_EQ(SliderOf(1, *DefaultRecord(1, d)), 100);
    EXPECT_EQ(FieldOf(1, 100), 0);
    // Three different settings show which one reaches which slider: 25 the border, 30 the light's
    // low part and 70 its high part.
    EXPECT_EQ(SliderOf(3, *DefaultRecord(3, other)), 25);
    EXPECT_EQ(SliderOf(4, *DefaultRecord(4, other)), 30);
    EXPECT_EQ(SliderOf(5, *DefaultRecord(4, other)), 70);
    EXPECT_EQ(SliderOf(7, *DefaultRecord(6, d)), 50);
    EXPECT_TRUE(ReverseOf(2, *DefaultRecord(6, d)));
    EXPECT_EQ(SliderOf(8, *DefaultRecord(7, d)), 20);
    EXPECT_FALSE(ReverseOf(3, *DefaultRecord(7, d)));
}

TEST(SeqEffectFields, TypedNumbersAreCutAndHeldToTheSlider) {
    struct Case {
        int k;
        const char* text;
        int32_t slider;
    };
    // The fraction is cut, the mask's offset of 100 added, and the result held to the slider:
    // "150" for the mask becomes 250 and then 200. Text without a leading number counts as 0,
    // which is slider 100 for the mask. Numbers too large for an int32_t, or even for a double,
    // end at the nearer limit, while "inf" and "nan" count as 0.
    for (const Case& c : {Case{0, "150", 100}, Case{0, "-5", 0}, Case{0, "12.9", 12}, Case{2, "-7.5", 0},
                          Case{6, "300", 255}, Case{6, "128", 128}, Case{1, "150", 200}, Case{1, "-150", 0},
                          Case{1, "-50", 50}, Case{1, "", 100}, Case{1, "abc", 100}, Case{3, "42abc", 42},
                          Case{0, "99999999999999999999", 100}, Case{0, "-1e300", 0}, Case{1, "1e40", 200},
                          Case{6, "inf", 0}, Case{6, "nan", 0}, Case{0, "1e400", 100}, Case{0, "-1e400", 0}, Case{8, "3000000000", 100}}) {
        EXPECT_EQ(SliderFromText(c.k, QString::fromLatin1(c.text)), c.slider) << c.k << " '" << c.text << "'";
    }
}

TEST(SeqEffectTables, SlotsParametersAndBoxesBelongTogether) {
    // Parameters 4 and 5 both belong to slot 4, so from there on the parameter number runs one
    // ahead of the slot number.
    const int slotOf[kParams] = {0, 1, 2, 3, 4, 4, 5, 6, 7};
    const int maxima[kParams] = {100, 200, 100, 100, 100, 100, 255, 100, 100};
    for (int k = 0; k < kParams; ++k) {
        EXPECT_EQ(kParam[size_t(k)].slot, slotOf[k]);
        EXPECT_EQ(kParam[size_t(k)].max, maxima[k]);
    }
    // The two tables must be inverse to each other: looking up a box's parameter and then that
    // parameter's box has to lead back to the same box.
    for (int r = 0; r < kReverses; ++r) EXPECT_EQ(ReverseOfParam(kReverseParam[size_t(r)]), r);
    // Captions follow the slots from 42 but leave out 48 between slots 5 and 6, so a plain 42 +
    // slot is wrong for the last two. Camera kinds have no such gap and are slot + 7.
    EXPECT_EQ(CaptionIndex(0), 42);
    EXPECT_EQ(CaptionIndex(5), 47);
    EXPECT_EQ(CaptionIndex(6), 49);
    EXPECT_EQ(CaptionIndex(7), 50);
    EXPECT_EQ(CameraKind(0), 7);
    EXPECT_EQ(CameraKind(7), 14);
}
