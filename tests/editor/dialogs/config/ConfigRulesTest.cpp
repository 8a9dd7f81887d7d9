// The set-up window's rules without widgets: the speed test's passes on a scripted clock, the
// rating and its rounding, the hue texts, the tiles' places, the window's place over the main
// window and the link addresses.
#include "editor/dialogs/config/ConfigRules.h"

#include "editor/foundation/ini/clsINI.h"
#include "tests/support/ReadableWalk.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that moves on by `step` seconds at every reading.
struct StepClock {
    double now = 100.0, step;
    double operator()() { return now += step; }
};

TEST(ConfigSpeedPasses, ATwoFrameSequenceDrawsItsEndsForwardAndNothingBack) {
    std::vector<int32_t> drawn;
    StepClock clock{100.0, 0.3};  // the start, then 0.3 s a pass: four passes stay within 1.0 s
    const Config::SpeedCount count =
        Config::RunSpeedPasses([] { return 2; }, [&](int32_t f) { drawn.push_back(f); }, std::ref(clock));
    // Passes end at 0.3, 0.6, 0.9 and 1.2 s: forward, back, forward, back.
    EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(count.frames, 4);
    EXPECT_NEAR(count.seconds, 1.2, 1e-9);
}

TEST(ConfigSpeedPasses, OneForwardPassCountsFAndAForwardAndBackCount2FMinus2) {
    const int32_t f = 7;
    struct Case {
        double step;
        int32_t frames;
    } cases[] = {{1.5, f}, {0.6, 2 * f - 2}};
    for (const Case& c : cases) {
        std::vector<int32_t> drawn;
        StepClock clock{0.0, c.step};
        const Config::SpeedCount count =
            Config::RunSpeedPasses([&] { return f; }, [&](int32_t n) { drawn.push_back(n); }, std::ref(clock));
        EXPECT_EQ(count.frames, c.frames) << c.step;
        EXPECT_EQ(int32_t(drawn.size()), c.frames) << c.step;
        EXPECT_EQ(drawn.front(), 0);
    }
    // The backward pass runs F - 2 down to 1, without repeating the ends.
    std::vector<int32_t> drawn;
    StepClock clock{0.0, 0.6};
    Config::RunSpeedPasses([&] { return 4; }, [&](int32_t n) { drawn.push_back(n); }, std::ref(clock));
    EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
}

TEST(ConfigSpeedRating, RatesTheRoundedFramesASecond) {
    struct Case {
        int32_t frames;
        double seconds;
        int32_t fps;
        const char* key;
    } cases[] = {
        {10, 1.0, 10, "Fair"},      {30, 1.0, 30, "Good"},          {60, 1.0, 60, "VeryGood"},
        {100, 1.0, 100, "Excellent"}, {19, 2.0, 10, "Fair"},        // 9.5 rounds up to 10
        {949, 100.0, 9, "Poor"},    {29, 1.0, 29, "Fair"},          {0, 1.0, 0, "Poor"},
    };
    for (const Case& c : cases) {
        const int32_t fps = Config::FramesPerSecond({c.frames, c.seconds});
        EXPECT_EQ(fps, c.fps) << c.frames << "/" << c.seconds;
        EXPECT_EQ(Config::RatingKey(fps).toStdString(), c.key) << c.frames << "/" << c.seconds;
    }
    EXPECT_EQ(Config::FramesPerSecond({5, 0.0}), 0) << "no time measured gives no rate";
}

TEST(ConfigSpeedRating, TheSentenceAndTheColourSayWhatTheRatingSays) {
    // No graphics card: the warning that the preview may be slow only where it was measured slow.
    struct Case {
        bool accelerated;
        int32_t fps;
        const char* key;
        QRgb colour;
    } cases[] = {
        {false, 0, "SpeedNoHA", 0xFFC00000},      {false, 9, "SpeedNoHA", 0xFFC00000},
        {false, 10, "SpeedNoHA", 0xFFA05000},     {false, 29, "SpeedNoHA", 0xFFA05000},
        {false, 30, "SpeedNoHAFast", 0xFF007000}, {false, 250, "SpeedNoHAFast", 0xFF007000},
        {true, 5, "SpeedHA", 0xFFC00000},         {true, 100, "SpeedHA", 0xFF007000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Config::AccelerationKey(c.accelerated, c.fps).toStdString(), c.key) << c.fps;
        EXPECT_EQ(Config::RatingColour(c.fps).rgba(), c.colour) << c.fps;
        // every rating reads on the page's light grey, not only the one this machine is given
        EXPECT_GE(testsupport::ContrastRatio(Config::RatingColour(c.fps), QColor(0xEF, 0xEF, 0xEF)), testsupport::kTextContrast) << c.fps;
    }
    // The time per frame in milliseconds: a fast preview still shows a figure.
    EXPECT_DOUBLE_EQ(Config::MillisecondsPerFrame({400, 1.2}), 3.0);
    EXPECT_DOUBLE_EQ(Config::MillisecondsPerFrame({0, 1.2}), 0.0);
}

TEST(ConfigHue, TypedTextsGiveTheirTruncatedNumberWithinTheRange) {
    struct Case {
        const char* text;
        int32_t hue;
    } cases[] = {{"150", 100},   {"-250", -100}, {"12.9", 12}, {"-12.9", -12}, {"", 0},
                 {"abc", 0},     {"37.9", 37},   {"99999999999999999999", 100}, {"  -7x", -7}};
    for (const Case& c : cases) EXPECT_EQ(Config::HueOfText(QString::fromUtf8(c.text)), c.hue) << c.text;
    EXPECT_EQ(Config::HueOfSlider(101), 0);
    EXPECT_EQ(Config::HueOfSlider(1), -100);
    EXPECT_EQ(Config::HueOfSlider(201), 100);
    EXPECT_EQ(Config::SliderOfHue(37), 138);
}

TEST(ConfigLanguageTiles, StandInTwoColumnsOfFourteen) {
    const QPoint first(315, 0);
    EXPECT_EQ(Config::LanguageTilePlace(first, 0), QPoint(315, 0));
    EXPECT_EQ(Config::LanguageTilePlace(first, 13), QPoint(315, 260));
    EXPECT_EQ(Config::LanguageTilePlace(first, 14), QPoint(405, 0));
    EXPECT_EQ(Config::LanguageTilePlace(first, 27), QPoint(405, 260));
}

TEST(ConfigDiagnosisPlace, CentresTheWindowInTheBandAboveThePreview) {
    EXPECT_EQ(Config::DiagnosisWindowTop(100, 600, 400), 200);
    EXPECT_EQ(Config::DiagnosisWindowTop(100, 601, 400), 200) << "truncated";
    EXPECT_EQ(Config::DiagnosisWindowTop(0, 100, 400), 0) << "never above the screen";
}

TEST(ConfigLinks, OpenOnlyWebAddressesOrTheHelpPage) {
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/opt/app/Resources/Help/index.html"));
    EXPECT_EQ(Config::LinkAddress(QString(), help, QStringLiteral("skins")).toString(),
              QStringLiteral("file:///opt/app/Resources/Help/index.html#skins"));
    EXPECT_EQ(Config::LinkAddress(QStringLiteral(" https://example.org/lan.html "), help, QStringLiteral("x")).toString(),
              QStringLiteral("https://example.org/lan.html"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "--help", "ftp://example.org/", "http://"})
        EXPECT_TRUE(Config::LinkAddress(QString::fromLatin1(refused), help, QStringLiteral("x")).isEmpty()) << refused;
}

// Every language file of the application folder holds each text of the window, and each speed
// entry has its caption and its value on either side of a tab.
TEST(ConfigTexts, EveryShippedLanguageHoldsThem) {
    const QDir folder(QStringLiteral(BV_RESOURCES_DIR "/Language"));
    const QStringList files = folder.entryList({QStringLiteral("*.lng")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    const QList<LanguageKey> keys = Config::KeysItReads();
    ASSERT_GE(keys.size(), 50);
    for (const QString& name : files) {
        clsINI language{core::FolderItem(folder.filePath(name))};
        for (const LanguageKey& k : keys)
            EXPECT_FALSE(language.ContentDirect(k.section, k.key).isEmpty())
                << name.toStdString() << " lacks [" << k.section.toStdString() << "] " << k.key.toStdString();
        for (int i = 0; i < 5; ++i) {
            const QString text = language.ContentDirect(QStringLiteral("DIAGNOSE"), QStringLiteral("Speed") + QString::number(i));
            EXPECT_TRUE(text.contains(QStringLiteral("\\t")) && text.contains(QStringLiteral("%s"))) << name.toStdString() << " Speed" << i;
        }
    }
}

}  // namespace
