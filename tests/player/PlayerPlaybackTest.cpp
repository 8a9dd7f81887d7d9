// Playback in the main window, driven tick by tick: the order of the frames on the canvas in the four
// modes, play and pause from the button and the canvas, the position and speed sliders, the frame
// budget on a long package and the part of the player's memory it takes, and the package's sound.
#include "tests/player/PlayerWindowFixture.h"
#include "tests/support/Eventually.h"

#include "editor/ui/PushButtonCP.h"
#include "player/ResidentMemory.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace playertest;
using player::Local::pica;

class PlayerPlaybackTest : public PlayerWindowFixture {
protected:
    // The rendered package with the two options, open, every frame loaded, paused at frame 1.
    void OpenThree(bool loop, bool reverse) {
        const std::string package = CopyRendered("Three" + std::to_string(mOpened++) + ".app");
        SetEntry(package, "SETTINGS", "AutoLoop", loop ? "1" : "0");
        SetEntry(package, "SETTINGS", "AutoReverse", reverse ? "1" : "0");
        ASSERT_TRUE(Open(package));
        StopTimers();
        W().cmdPlay->setText("Play");
        LoadAll();
    }
    // The frame the canvas shows, by its colour: 1 to 3, or 0 for none of them.
    int ShownFrame() {
        const QImage canvas = Grab(W().PS);
        for (int i = 0; i < 3; ++i)
            if (Near(canvas, kRenderedColours[i])) return i + 1;
        return 0;
    }

    // A package `name` of `frames` w x h frames of distinct colours, their blue falling by `blueStep`
    // a frame; the colours.
    std::vector<Rgb> WriteColours(const std::string& name, int frames, int w, int h, int blueStep) {
        std::vector<std::string> pictures;
        std::vector<Rgb> colours;
        fs::create_directories(mDir.File(name + ".in"));
        for (int i = 0; i < frames; ++i) {
            colours.push_back({(i * 53) % 256, (i * 97 + 60) % 256, 255 - i * blueStep});
            pictures.push_back(mDir.File(name + ".in/f" + std::to_string(i + 1) + ".jpg"));
            WriteJpeg(pictures.back(), w, h, colours.back());
        }
        EXPECT_TRUE(WritePackedPackage(Package(name), w, h, pictures));
        return colours;
    }
    // A package of kLongFrames frames of distinct colours, opened with room for 5 of them; the colours.
    std::vector<Rgb> OpenLong(const std::string& name) {
        std::vector<Rgb> colours = WriteColours(name, kLongFrames, kLongW, kLongH, 6);
        EXPECT_TRUE(Open(Package(name), player::MediaSoundFactory(), int64_t(kLongW) * kLongH * 4 * 5));
        return colours;
    }
    static constexpr int kLongFrames = 40, kLongW = 16, kLongH = 12;

    int mOpened = 0;
};

TEST_F(PlayerPlaybackTest, TheCanvasShowsTheFramesInTheOrderOfTheMode) {
    struct Case {
        bool loop, reverse;
        std::vector<int> shown;  // frames on the canvas after each tick, until playback pauses
    };
    const Case cases[] = {
        {false, false, {1, 2, 3}},
        {true, false, {1, 2, 3, 1, 2, 3, 1, 2}},
        {false, true, {1, 2, 3, 2, 1}},
        {true, true, {1, 2, 3, 2, 1, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " reverse " << c.reverse);
        OpenThree(c.loop, c.reverse);
        QTest::mouseClick(W().cmdPlay, Qt::LeftButton);
        ASSERT_TRUE(W().tmrDisplay->isActive());
        EXPECT_EQ(W().cmdPlay->text(), "Pause");
        std::vector<int> shown;
        for (int i = 0; i < 8 && W().tmrDisplay->isActive(); ++i) {
            W().tmrDisplay_Action();
            shown.push_back(ShownFrame());
            EXPECT_EQ(W().lblP[0]->text().toInt(), W().scrP->value());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(W().tmrDisplay->isActive(), c.loop);
        EXPECT_EQ(W().cmdPlay->text(), c.loop ? "Pause" : "Play");
        mWindow.reset();
    }
}

TEST_F(PlayerPlaybackTest, APressOnTheCanvasPlaysAndPausesWithoutMoving) {
    OpenThree(true, false);
    W().scrP->setValue(2);
    EXPECT_EQ(player::Local::CurrentPos, 2);
    EXPECT_EQ(W().lblP[0]->text(), "2");
    EXPECT_EQ(ShownFrame(), 2);
    QTest::mouseClick(W().PS, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(W().tmrDisplay->isActive());
    EXPECT_EQ(W().cmdPlay->text(), "Pause");
    QTest::mouseClick(W().PS, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_EQ(W().cmdPlay->text(), "Play");
    EXPECT_EQ(player::Local::CurrentPos, 2);
}

TEST_F(PlayerPlaybackTest, ThePositionSliderMovesPlaybackWithoutPausingIt) {
    OpenThree(true, false);
    W().StartPlay();
    W().tmrDisplay_Action();
    // A user's drag moves the slider by its keys; the frames follow.
    W().scrP->setFocus();
    QTest::keyClick(W().scrP, Qt::Key_End);
    EXPECT_EQ(player::Local::CurrentPos, 3);
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_EQ(W().lblP[0]->text(), "3");
    EXPECT_TRUE(W().tmrDisplay->isActive());
    W().tmrDisplay_Action();
    EXPECT_EQ(player::Local::CurrentPos, 1);
    // A run without loop that ended plays again from a moved slider.
    QTest::mouseClick(W().chkReverse[0], Qt::LeftButton);
    EXPECT_FALSE(W().AutoLoop);
    W().scrP->setValue(2);
    W().tmrDisplay_Action();
    W().tmrDisplay_Action();
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_EQ(ShownFrame(), 3);
    // Play at the end shows the end frame and pauses again; from a moved slider it plays on.
    W().StartPlay();
    W().tmrDisplay_Action();
    EXPECT_FALSE(W().tmrDisplay->isActive());
    W().scrP->setValue(1);
    W().StartPlay();
    W().tmrDisplay_Action();
    EXPECT_EQ(ShownFrame(), 1);
    EXPECT_TRUE(W().tmrDisplay->isActive());
}

TEST_F(PlayerPlaybackTest, TheSpeedSliderSetsThePeriodAndKeepsPlaying) {
    OpenThree(true, false);
    W().StartPlay();
    const int cases[][2] = {{1, 1000}, {3, 333}, {7, 142}, {15, 66}, {30, 33}, {100, 10}};
    for (const auto& c : cases) {
        W().scrSpeed->setValue(c[0]);
        EXPECT_EQ(W().tmrDisplay->interval(), c[1]) << c[0];
        EXPECT_EQ(W().tmrInit->interval(), c[1] / 2) << c[0];
        EXPECT_EQ(W().lblSpeed[2]->text().toInt(), c[0]);
        EXPECT_EQ(W().DisplaySpeed, c[0]);
        EXPECT_TRUE(W().tmrDisplay->isActive());
    }
    // By the keys, as a user would.
    W().scrSpeed->setFocus();
    QTest::keyClick(W().scrSpeed, Qt::Key_PageDown);
    EXPECT_EQ(W().DisplaySpeed, 80);
    EXPECT_EQ(W().tmrDisplay->interval(), 12);
}

TEST_F(PlayerPlaybackTest, ALongPackagePlaysWithinTheFrameBudget) {
    const std::vector<Rgb> colours = OpenLong("Long.app");
    StopTimers();
    W().StartPlay();
    // Two loader ticks to every display tick, as the timers run; twice round the loop, with Auto
    // Reverse for the second round.
    int64_t mostHeld = 0, shown = 0;
    for (int turn = 0; turn < 2 * kLongFrames; ++turn) {
        if (turn == kLongFrames) QTest::mouseClick(W().chkReverse[1], Qt::LeftButton);
        W().tmrInit_Action();
        W().tmrInit_Action();
        mostHeld = std::max(mostHeld, pica.HeldCount());
        // The frame still on the canvas is one of those held, so its memory is within the budget.
        if (shown > 0) {
            EXPECT_TRUE(pica.IsHeld(shown)) << "frame " << shown << ", turn " << turn;
        }
        const int64_t pos = player::Local::CurrentPos;
        ASSERT_TRUE(pica.IsHeld(pos)) << "turn " << turn;
        W().tmrDisplay_Action();
        shown = pos;
        ASSERT_TRUE(Near(Grab(W().PS), colours[size_t(pos - 1)], 20)) << "frame " << pos;
    }
    EXPECT_LE(mostHeld, 5);
    EXPECT_LE(pica.HeldBytes(), int64_t(kLongW) * kLongH * 4 * 5);
    EXPECT_FALSE(pica.Complete());
}

// Paused, the slider moved to a frame not in memory: the canvas keeps the frame it shows until the
// chosen one is loaded, then shows that one by itself.
TEST_F(PlayerPlaybackTest, ASliderFrameNotYetLoadedIsShownOnceItIs) {
    const std::vector<Rgb> colours = OpenLong("Scrub.app");
    StopTimers();
    W().cmdPlay->setText("Play");
    // The canvas showing a colour, waited for a little while the window system takes the paint.
    const auto shows = [this](Rgb colour) {
        return testsupport::Eventually([&] { return Near(Grab(W().PS), colour, 20); }, 1000);
    };
    for (int i = 0; i < 5; ++i) W().tmrInit_Action();
    ASSERT_TRUE(pica.IsHeld(2));
    W().scrP->setValue(2);
    ASSERT_TRUE(shows(colours[1]));
    ASSERT_FALSE(pica.IsHeld(30));
    W().scrP->setValue(30);
    EXPECT_EQ(W().lblP[0]->text(), "30");
    EXPECT_TRUE(shows(colours[1])) << "the canvas was left without the frame it showed";
    for (int i = 0; i < 10 && !pica.IsHeld(30); ++i) W().tmrInit_Action();
    ASSERT_TRUE(pica.IsHeld(30));
    EXPECT_TRUE(shows(colours[29])) << "the frame chosen was not shown once it was loaded";
    EXPECT_EQ(W().lblP[0]->text(), "30");
}

TEST_F(PlayerPlaybackTest, WithoutABudgetSetTheFramesHaveWhatThePlayersMemoryBudgetLeaves) {
    // The player's memory budget holds the player itself: what it holds as loading begins, and the
    // room of one frame for the decoders' and windows' work, are not for frames.
    CopyRendered();
    const int64_t before = player::ResidentBytes();
    ASSERT_TRUE(Open(Package()));
    const int64_t after = player::ResidentBytes();
    ASSERT_GT(before, 0);
    const int64_t frameBytes = player::Local::PW * player::Local::PH * 4;
    EXPECT_LE(pica.Budget(), player::FrameStore::kDefaultBudget - before - frameBytes);
    EXPECT_GE(pica.Budget(), player::FrameStore::kDefaultBudget - after - frameBytes);
}

TEST_F(PlayerPlaybackTest, WithoutABudgetSetTheFramesGiveWayToMemoryThePlayerTakesBesideThem) {
    // A package that the budget holds whole as loading begins, played once the rest of the process
    // has grown until the budget leaves room for about ten of its frames: the player holds no more
    // frames than that leaves.
    constexpr int kFrames = 60, kW = 400, kH = 300;
    constexpr int64_t kFrameBytes = int64_t(kW) * kH * 4;
    const std::vector<Rgb> colours = WriteColours("Grow.app", kFrames, kW, kH, 4);
    ASSERT_TRUE(Open(Package("Grow.app")));
    StopTimers();
    ASSERT_GE(pica.Budget(), kFrames * kFrameBytes);  // room for all of them as loading began

    const int64_t grow = player::FrameStore::kDefaultBudget - player::ResidentBytes() - 10 * kFrameBytes;
    if (grow <= 0) GTEST_SKIP() << "the process holds the budget already";
    std::vector<uint8_t> besides(size_t(grow), 1);  // written, so that it is in memory
    W().StartPlay();
    for (int turn = 0; turn < 2 * kFrames; ++turn) {
        W().tmrInit_Action();
        W().tmrInit_Action();
        const int64_t pos = player::Local::CurrentPos;
        ASSERT_TRUE(pica.IsHeld(pos)) << "turn " << turn;
        W().tmrDisplay_Action();
        ASSERT_TRUE(Near(Grab(W().PS), colours[size_t(pos - 1)], 20)) << "frame " << pos;
    }
    EXPECT_LE(pica.HeldCount(), 10);
    EXPECT_FALSE(pica.Complete());
    EXPECT_EQ(besides.back(), 1);
}

TEST_F(PlayerPlaybackTest, AShortPackageIsLoadedWholeAndKept) {
    OpenThree(true, false);
    EXPECT_TRUE(pica.Complete());
    EXPECT_EQ(pica.HeldCount(), 3);
    for (int i = 0; i < 10; ++i) W().tmrDisplay_Action();
    EXPECT_EQ(pica.HeldCount(), 3);
}

TEST_F(PlayerPlaybackTest, TheSoundStartsWithPlayingAndStopsWithPausing) {
    const std::string tone = mDir.File("tone.wav");
    WriteTone(tone, 3.0);
    std::vector<std::string> pictures;
    fs::create_directories(mDir.File("in"));
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(mDir.File("in/f" + std::to_string(i + 1) + ".jpg"));
        WriteJpeg(pictures.back(), 20, 10, kRenderedColours[i]);
    }
    ASSERT_TRUE(WritePackedPackage(Package("Sound.app"), 20, 10, pictures, tone));
    SetEntry(Package("Sound.app"), "SETTINGS", "AutoLoop", "0");
    ASSERT_TRUE(Open(Package("Sound.app")));
    ASSERT_TRUE(W().HaveSound);
    ASSERT_TRUE(W().AddedSound);
    // Start-up starts playing, and the sound with it.
    EXPECT_TRUE(W().AddedSound->IsPlaying());
    QTest::mouseClick(W().cmdPlay, Qt::LeftButton);
    EXPECT_FALSE(W().AddedSound->IsPlaying());
    StopTimers();
    LoadAll();
    QTest::mouseClick(W().cmdPlay, Qt::LeftButton);
    EXPECT_TRUE(W().AddedSound->IsPlaying());
    W().tmrDisplay_Action();  // frame 1: the sound plays on
    EXPECT_TRUE(W().AddedSound->IsPlaying());
    W().tmrDisplay_Action();
    W().tmrDisplay_Action();  // the last frame stops it, and the run ends
    EXPECT_FALSE(W().AddedSound->IsPlaying());
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_TRUE(mMessages.texts.isEmpty());
}

// A sound output that cannot take the file, as where no sound can be made at all.
class RefusingSound : public player::PlayerSound {
public:
    bool Open(const QString&) override { return false; }
    void Play() override { ADD_FAILURE() << "a sound that did not open was played"; }
    void Stop() override {}
    bool IsPlaying() const override { return false; }
};

TEST_F(PlayerPlaybackTest, WithoutASoundTheFramesStillPlay) {
    const std::string tone = mDir.File("tone.wav");
    WriteTone(tone, 0.5);
    std::ofstream(mDir.File("noise.wav")) << "RIFF but no sound";
    struct Case {
        const char* label;
        std::string sound;
        player::SoundFactory factory;
        bool haveSound;
    };
    const Case cases[] = {
        {"the output refuses it", tone, [] { return std::make_unique<RefusingSound>(); }, false},
        {"not a sound", mDir.File("noise.wav"), player::MediaSoundFactory(), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> pictures;
        fs::create_directories(mDir.File("in"));
        for (int i = 0; i < 3; ++i) {
            pictures.push_back(mDir.File("in/g" + std::to_string(i + 1) + ".jpg"));
            WriteJpeg(pictures.back(), 20, 10, kRenderedColours[i]);
        }
        const std::string package = Package("NoSound" + std::to_string(n++) + ".app");
        ASSERT_TRUE(WritePackedPackage(package, 20, 10, pictures, c.sound));
        ASSERT_TRUE(Open(package, c.factory));
        EXPECT_EQ(W().HaveSound, c.haveSound);
        // Real timers: the frames go round.
        ASSERT_TRUE(QTest::qWaitFor([] { return player::Local::CurrentPos == 3; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([] { return player::Local::CurrentPos == 1; }, 3000));
        EXPECT_TRUE(mMessages.texts.isEmpty()) << mMessages.texts.join("; ").toStdString();
        if (W().AddedSound) {
            EXPECT_FALSE(W().AddedSound->IsPlaying());
        }
        mWindow.reset();
    }
}

}  // namespace
