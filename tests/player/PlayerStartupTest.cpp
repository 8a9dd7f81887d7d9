// Start-up and closing of the player on packages from the writer: what the window shows and runs
// once open, the exits for a missing package, the refusals and skipped names of a hostile list.ini,
// frames that cannot be read, and the settings written back, sorted, when the window closes.
#include "tests/player/PlayerWindowFixture.h"

#include "editor/ui/PushButtonCP.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace playertest;
using player::Local::pica;

const std::string kIndexOfThree =
    "[MORPH]\nFrame1=frame00001.jpg\nFrame2=frame00002.jpg\nFrame3=frame00003.jpg\nHeight=60\nName=Three\nTotal=3\n"
    "Width=80\n\n[SETTINGS]\n";

class PlayerStartupTest : public PlayerWindowFixture {};

TEST_F(PlayerStartupTest, OpeningAWrittenPackageShowsItsFirstFrameAndPlays) {
    ASSERT_TRUE(Open(CopyRendered()));
    EXPECT_TRUE(mMessages.texts.isEmpty()) << mMessages.texts.join("; ").toStdString();
    EXPECT_EQ(W().windowTitle().toStdString(), "Three - Created by Blendivore");
    EXPECT_EQ(W().lblP[0]->text(), "0");
    EXPECT_EQ(W().lblP[1]->text(), "3");
    EXPECT_EQ(W().scrP->minimum(), 1);
    EXPECT_EQ(W().scrP->maximum(), 3);
    EXPECT_EQ(W().scrP->value(), 1);
    EXPECT_EQ(W().scrSpeed->value(), 15);
    EXPECT_EQ(W().lblSpeed[2]->text(), "15");
    EXPECT_TRUE(W().chkReverse[0]->isChecked());
    EXPECT_FALSE(W().chkReverse[1]->isChecked());
    EXPECT_TRUE(W().tmrDisplay->isActive());
    // The interval is the whole milliseconds of 1000 / speed, here 1000 / 15 = 66, and the loader
    // ticks at half of that, 33.
    EXPECT_EQ(W().tmrDisplay->interval(), 66);
    EXPECT_TRUE(W().tmrInit->isActive());
    EXPECT_EQ(W().tmrInit->interval(), 33);
    EXPECT_EQ(W().cmdPlay->text(), "Pause");
    EXPECT_TRUE(W().FormLoaded);
    EXPECT_EQ(player::Local::CurrentPos, 1);

    // Placed for the 1440 x 900 screen: an 80 x 60 frame gives the minimum width, centred.
    const int bar = W().menuBar()->height();
    // The numbers hang together: the frame is centred at (448 - 80) / 2 = 184, the window at (1440
    // - 448) / 2 = 496, and the panel starts 20 below the frame, 14 + 60 + 20 = 94.
    EXPECT_EQ(W().Content()->size(), QSize(448, 231));
    EXPECT_EQ(W().geometry(), QRect(496, (900 - 231 - bar) / 2, 448, 231 + bar));
    EXPECT_EQ(W().PS->geometry(), QRect(184, 14, 80, 60));
    EXPECT_EQ(W().panCont->geometry(), QRect(21, 94, 406, 117));
    EXPECT_TRUE(W().PS->isVisible());

    // Frames arrive from the loader and playback shows them in turn.
    ASSERT_TRUE(QTest::qWaitFor([] { return pica.Complete(); }, 3000));
    EXPECT_FALSE(W().tmrInit->isActive());
    // Position 1 is also where playback starts, so the last frame is awaited first; reaching 1
    // after it shows that playback wrapped round.
    ASSERT_TRUE(QTest::qWaitFor([] { return player::Local::CurrentPos == 3; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([] { return player::Local::CurrentPos == 1; }, 3000));
    // Paused, the slider shows any frame.
    QTest::mouseClick(W().cmdPlay, Qt::LeftButton);
    // With the display timer stopped no tick can move the position on between setting the slider
    // and reading the canvas.
    EXPECT_FALSE(W().tmrDisplay->isActive());
    W().scrP->setValue(2);
    // Frames count from 1 and the colours from 0, so frame 2 has colour 1.
    EXPECT_TRUE(Near(Grab(W().PS), kRenderedColours[1]));
}

TEST_F(PlayerStartupTest, AMissingPackageEndsThePlayerWithItsMessage) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*make)(const std::string& package);
    };
    const Case cases[] = {
        {"executable alone", [](const std::string& p) { fs::remove_all(p + "/Contents"); }},
        {"no list.ini", [](const std::string& p) { fs::remove(ResourcesOf(p) + "/list.ini"); }},
        {"list.ini a folder",
         [](const std::string& p) {
             fs::remove(ResourcesOf(p) + "/list.ini");
             // The path still exists, so a bare test for existence would pass; the player has to
             // notice that it is not a file it can read.
             fs::create_directory(ResourcesOf(p) + "/list.ini");
         }},
        {"Total 0", [](const std::string& p) { SetEntry(p, "MORPH", "Total", "0"); }},
        {"Total negative", [](const std::string& p) { SetEntry(p, "MORPH", "Total", "-3"); }},
        {"no Total", [](const std::string& p) { WriteIndex(p, "[MORPH]\nWidth=80\nHeight=60\nFrame1=frame00001.jpg\n"); }},
        {"empty list.ini", [](const std::string& p) { WriteIndex(p, ""); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case damages its package, so it gets a copy of its own.
        const std::string package = CopyRendered("p" + std::to_string(n++) + ".app");
        c.make(package);
        const qsizetype before = mMessages.texts.size();
        EXPECT_FALSE(Open(package));
        ASSERT_EQ(mMessages.texts.size(), before + 1);
        EXPECT_EQ(mMessages.texts.last().toStdString(),
                  "Can't find any morphing resources in this player program!\n\n"
                  "Please re-create executable player with Blendivore.");
        EXPECT_EQ(mMessages.titles.last(), "Error");
        // The spy is new with every Open, so this is one request from this window, with code 0; a
        // refused index below asks for 1.
        EXPECT_EQ(Quits(), std::vector<int>{0});
        EXPECT_FALSE(W().isVisible());
        EXPECT_FALSE(W().tmrInit->isActive());
        EXPECT_EQ(pica.Total(), 0);
    }
}

TEST_F(PlayerStartupTest, AHostileIndexIsRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* label;
        const char* head;  // the MORPH entries before the frames
        // Only a part of the message has to match, which lets the size cases give just the
        // dimensions.
        const char* message;
    };
    // The first case does list its last frame, Frame1000000000000, so looking for that key alone
    // would let it through; the upper limit has to refuse it. The second stays under the limit but
    // lists three frames of seven.
    const Case cases[] = {
        {"Total 10^12", "Total=1000000000000\nWidth=80\nHeight=60\nFrame1000000000000=frame00001.jpg\n",
         "This player's list.ini declares 1000000000000 frames; a player plays at most 100000."},
        {"Total above the listed frames", "Total=7\nWidth=80\nHeight=60\n",
         "This player's list.ini declares 7 frames but does not list frame 7."},
        {"width 0", "Total=3\nWidth=0\nHeight=60\n", "0 x 60 pixels"},
        {"height beyond the limit", "Total=3\nWidth=80\nHeight=99999\n", "80 x 99999 pixels"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string package = CopyRendered("h" + std::to_string(n++) + ".app");
        WriteIndex(package, std::string("[MORPH]\n") + c.head +
                                "Frame1=frame00001.jpg\nFrame2=frame00002.jpg\nFrame3=frame00003.jpg\n");
        // Kept as text, to show after closing that not a byte of the index has changed.
        const std::string before = ReadIndex(package);
        const qsizetype shown = mMessages.texts.size();
        EXPECT_FALSE(Open(package));
        ASSERT_EQ(mMessages.texts.size(), shown + 1);
        EXPECT_TRUE(mMessages.texts.last().contains(QString::fromUtf8(c.message))) << mMessages.texts.last().toStdString();
        EXPECT_EQ(Quits(), std::vector<int>{1});
        EXPECT_EQ(pica.Total(), 0);
        EXPECT_FALSE(W().isVisible());
        // Ending this way writes nothing back.
        W().close();
        EXPECT_EQ(ReadIndex(package), before);
    }
}

TEST_F(PlayerStartupTest, NamesOutsideTheResourcesAreSkippedWithOneMessage) {
    const std::string package = CopyRendered();
    const std::string res = ResourcesOf(package);
    // The link leads to a real, readable picture, so the frame can be refused only for where it
    // lies, not for failing to load.
    fs::copy_file(res + "/frame00002.jpg", mDir.File("elsewhere.jpg"));
    fs::create_symlink(mDir.File("elsewhere.jpg"), res + "/out.jpg");
    struct Case {
        const char* label;
        std::string frame2;
    };
    // The first two names lead back to a file inside the resources and are refused all the same:
    // it is the form of the name that counts there. The link has a harmless name and is refused
    // for its target.
    const Case cases[] = {
        {"parent folder", "../Resources/frame00002.jpg"},
        {"absolute name", fs::canonical(res + "/frame00002.jpg").string()},
        {"link leading out", "out.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Sound climbs out as well, so one message has to gather both names.
        WriteIndex(package, "[MORPH]\nTotal=3\nWidth=80\nHeight=60\nFrame1=frame00001.jpg\nFrame2=" + c.frame2 +
                                "\nFrame3=frame00003.jpg\nSound=../../../etc/hostname\n[SETTINGS]\nAutoLoop=1\n");
        const qsizetype shown = mMessages.texts.size();
        ASSERT_TRUE(Open(package));
        ASSERT_EQ(mMessages.texts.size(), shown + 1);
        EXPECT_EQ(mMessages.texts.last().toStdString(),
                  "This player's list.ini names files outside its resources; they were skipped: Frame2, Sound.");
        EXPECT_FALSE(W().HaveSound);
        StopTimers();
        // The skipped frame counts as failed before LoadAll has run a single loader tick.
        EXPECT_TRUE(pica.IsFailed(2));
        LoadAll();
        EXPECT_TRUE(pica.IsHeld(1));
        EXPECT_TRUE(pica.IsHeld(3));
        // Playback passes over the skipped frame, frame 1 staying on display.
        W().tmrDisplay->start();
        std::vector<QImage> shownFrames;
        for (int i = 0; i < 3; ++i) {
            W().tmrDisplay_Action();
            shownFrames.push_back(Grab(W().PS));
        }
        // Each tick shows the current frame and then moves on. The second tick meets failed frame
        // 2 and leaves the canvas alone, so frame 1 is seen twice before frame 3.
        EXPECT_TRUE(Near(shownFrames[0], kRenderedColours[0]));
        EXPECT_TRUE(Near(shownFrames[1], kRenderedColours[0]));
        EXPECT_TRUE(Near(shownFrames[2], kRenderedColours[2]));
        // Neither loading nor playing past the skipped frame adds a message to the one from
        // opening.
        EXPECT_EQ(mMessages.texts.size(), shown + 1);
        // The cases share one package, so this window goes before the next case rewrites the
        // index.
        mWindow.reset();
    }
}

TEST_F(PlayerStartupTest, MissingFramesArePassedOverWithoutAMessage) {
    const std::string package = CopyRendered();
    fs::remove(ResourcesOf(package) + "/frame00003.jpg");
    // Two kinds of gap: Frame2 has no entry, and Frame3 names the file just removed. Frame4 is
    // listed, so Total=4 is not refused, and it reuses the second picture.
    WriteIndex(package, "[MORPH]\nTotal=4\nWidth=80\nHeight=60\nFrame1=frame00001.jpg\nFrame3=frame00003.jpg\n"
                        "Frame4=frame00002.jpg\n[SETTINGS]\nAutoLoop=1\n");
    ASSERT_TRUE(Open(package));
    StopTimers();
    LoadAll();
    EXPECT_TRUE(mMessages.texts.isEmpty()) << mMessages.texts.join("; ").toStdString();
    EXPECT_TRUE(pica.IsHeld(1));
    EXPECT_TRUE(pica.IsFailed(2));  // no key
    EXPECT_TRUE(pica.IsFailed(3));  // no file
    EXPECT_TRUE(pica.IsHeld(4));
    W().tmrDisplay->start();
    std::vector<int64_t> positions;
    for (int i = 0; i < 6; ++i) {
        // Taken before the tick, so this is the frame the tick is about to show.
        positions.push_back(player::Local::CurrentPos);
        W().tmrDisplay_Action();
    }
    // Failed frames keep their turn in the count: positions 2 and 3 each take a tick, and after 4
    // the loop returns to 1.
    EXPECT_EQ(positions, (std::vector<int64_t>{1, 2, 3, 4, 1, 2}));
    // The fifth tick drew frame 1 and the sixth found frame 2 missing, so the first colour is
    // still on the canvas.
    EXPECT_TRUE(Near(Grab(W().PS), kRenderedColours[0]));
}

TEST_F(PlayerStartupTest, FramesThatCannotBeReadAreReportedOnceAndNeverRetried) {
    const std::string package = CopyRendered();
    // One file is plain text; the other begins with the bytes of a JPEG, so it can be taken for
    // one and fail only when decoded.
    std::ofstream(ResourcesOf(package) + "/frame00002.jpg", std::ios::trunc) << "not a picture";
    std::ofstream(ResourcesOf(package) + "/frame00003.jpg", std::ios::trunc) << "\xFF\xD8\xFF truncated";
    ASSERT_TRUE(Open(package));
    StopTimers();
    LoadAll();
    // The whole list is compared: two unreadable frames give one message between them, unlike
    // missing files, which give none.
    ASSERT_EQ(mMessages.texts, QStringList{"This executable file is corrupt!"});
    EXPECT_TRUE(pica.IsHeld(1));
    EXPECT_TRUE(pica.IsFailed(2));
    EXPECT_TRUE(pica.IsFailed(3));
    // Complete means that no frame is left to try, not that all are held; here one is held and two
    // have failed. LoadAll relies on this to end.
    EXPECT_TRUE(pica.Complete());
    // Nothing is left to load; further ticks try nothing again.
    for (int i = 0; i < 20; ++i) W().tmrInit_Action();
    EXPECT_EQ(mMessages.texts.size(), 1);
    EXPECT_FALSE(W().tmrInit->isActive());
}

TEST_F(PlayerStartupTest, ClosingWritesTheSettingsBackSorted) {
    const std::string package = CopyRendered();
    SetEntry(package, "SETTINGS", "AutoLoop", "-1");  // on, written back as 1
    ASSERT_TRUE(Open(package));
    EXPECT_TRUE(W().AutoLoop);
    W().scrSpeed->setValue(30);
    QTest::mouseClick(W().chkReverse[1], Qt::LeftButton);
    W().close();
    EXPECT_EQ(Quits(), std::vector<int>{0});
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_FALSE(W().tmrInit->isActive());
    // The comparison covers the whole file, so the MORPH entries must come back unchanged and the
    // settings in alphabetical order.
    EXPECT_EQ(ReadIndex(package), kIndexOfThree + "AutoLoop=1\nAutoReverse=1\nSpeed=30\n");

    // Read again, the package is the same, with the settings as they were at closing.
    mWindow.reset();
    ASSERT_TRUE(Open(package));
    EXPECT_TRUE(W().AutoLoop);
    EXPECT_TRUE(W().AutoReverse);
    EXPECT_EQ(W().DisplaySpeed, 30);
    // The loop was read back as on, so this click turns it off; Auto Reverse is left alone and
    // must still be written as 1.
    QTest::mouseClick(W().chkReverse[0], Qt::LeftButton);
    W().scrSpeed->setValue(1);
    W().close();
    EXPECT_EQ(ReadIndex(package), kIndexOfThree + "AutoLoop=0\nAutoReverse=1\nSpeed=1\n");
}

TEST_F(PlayerStartupTest, SettingsSetTheTimersAndTheControls) {
    struct Case {
        const char* speed;  // "" for none
        int display, loader;
    };
    // Speeds from 1 to 100 are taken as they are: 7 gives 1000 / 7 = 142 and a loader interval of
    // 71. A missing speed, 0 and 101 fall back to 15, hence 66 and 33.
    const Case cases[] = {{"", 66, 33}, {"0", 66, 33}, {"101", 66, 33}, {"100", 10, 5}, {"1", 1000, 500}, {"7", 142, 71}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Open builds the next window before the previous one is destroyed, so each case has a
        // package of its own.
        const std::string package = CopyRendered("s" + std::to_string(n++) + ".app");
        // kIndexOfThree ends with the SETTINGS header, so a line added here lands in that section.
        WriteIndex(package, kIndexOfThree + (*c.speed ? std::string("Speed=") + c.speed + "\n" : std::string()));
        ASSERT_TRUE(Open(package));
        EXPECT_EQ(W().tmrDisplay->interval(), c.display);
        EXPECT_EQ(W().tmrInit->interval(), c.loader);
        // Compared with the speed in use, not the one in the file, since a rejected value must
        // show its replacement.
        EXPECT_EQ(W().lblSpeed[2]->text().toInt(), W().DisplaySpeed);
        EXPECT_EQ(W().scrSpeed->value(), W().DisplaySpeed);
        EXPECT_FALSE(W().AutoLoop);  // no AutoLoop key: off
        EXPECT_FALSE(W().chkReverse[0]->isChecked());
    }
}

TEST_F(PlayerStartupTest, ANameMissingLeavesTheTitleWithoutIt) {
    const std::string package = CopyRendered();
    // The SETTINGS section is absent too, and the package must still open.
    WriteIndex(package, "[MORPH]\nFrame1=frame00001.jpg\nFrame2=frame00002.jpg\nFrame3=frame00003.jpg\nHeight=60\n"
                        "Total=3\nWidth=80\n");
    ASSERT_TRUE(Open(package));
    EXPECT_EQ(W().windowTitle().toStdString(), " - Created by Blendivore");
}

TEST_F(PlayerStartupTest, AOneFramePackageLoadsAtTheFirstTickAndStaysOnItsFrame) {
    const std::string package = CopyRendered();
    // The only frame is the third picture, so the third colour proves that the entry was followed
    // and not the frame's number. AutoLoop is absent and therefore off.
    WriteIndex(package, "[MORPH]\nTotal=1\nWidth=80\nHeight=60\nFrame1=frame00003.jpg\n[SETTINGS]\nAutoReverse=1\n");
    ASSERT_TRUE(Open(package));
    W().tmrInit_Action();
    EXPECT_TRUE(pica.IsHeld(1));
    EXPECT_FALSE(W().tmrInit->isActive());
    // Auto Reverse without loop: shown, then paused on it.
    W().tmrDisplay_Action();
    EXPECT_EQ(player::Local::CurrentPos, 1);
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_TRUE(Near(Grab(W().PS), kRenderedColours[2]));
    // With loop, it stays playing on that frame.
    QTest::mouseClick(W().chkReverse[0], Qt::LeftButton);
    // The tick above paused playback, and switching the loop on is followed by an explicit start.
    W().StartPlay();
    // With one frame, both ends of the run are position 1, so several ticks check that turning
    // round never steps outside it.
    for (int i = 0; i < 3; ++i) W().tmrDisplay_Action();
    EXPECT_EQ(player::Local::CurrentPos, 1);
    EXPECT_TRUE(W().tmrDisplay->isActive());
    EXPECT_TRUE(Near(Grab(W().PS), kRenderedColours[2]));
}

}  // namespace
