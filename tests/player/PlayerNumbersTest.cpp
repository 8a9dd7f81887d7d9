// The numbers the player shows follow the user's locale: the speed, the frame counter and the number
// of frames in the main window, and the counts and sizes its messages name, each written with the
// locale's digits and without a group separator (the labels keep their laid-out length).
#include "tests/player/PlayerWindowFixture.h"

#include <QLabel>
#include <QLocale>
#include <QSlider>

namespace {

using namespace playertest;

class PlayerNumbersTest : public PlayerWindowFixture {
protected:
    void TearDown() override {
        QLocale::setDefault(mKept);
        PlayerWindowFixture::TearDown();
    }
    QLocale mKept;
};

TEST_F(PlayerNumbersTest, TheShownNumbersAreInTheUsersLocale) {
    struct Case {
        const char* locale;
        const char* speed;    // at 15
        const char* total;    // 3 frames
        const char* counter;  // at frame 2
        const char* refusal;  // a part of the message for a package that declares 200000 frames
    };
    const Case cases[] = {
        {"de_DE", "15", "3", "2", "declares 200000 frames; a player plays at most 100000."},
        {"en_US", "15", "3", "2", "declares 200000 frames; a player plays at most 100000."},
        // A locale of its own digits shows them everywhere.
        {"ar_EG", "\u0661\u0665", "\u0663", "\u0662",
         "declares \u0662\u0660\u0660\u0660\u0660\u0660 frames; a player plays at most \u0661\u0660\u0660\u0660\u0660\u0660."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const std::string package = CopyRendered("n" + std::to_string(n++) + ".app");
        SetEntry(package, "SETTINGS", "Speed", "15");
        ASSERT_TRUE(Open(package));
        StopTimers();
        EXPECT_EQ(W().lblSpeed[2]->text(), QString::fromUtf8(c.speed));
        EXPECT_EQ(W().lblP[1]->text(), QString::fromUtf8(c.total));
        W().ShowFrame(2);
        EXPECT_EQ(W().lblP[0]->text(), QString::fromUtf8(c.counter));
        // The speed slider by hand, and the display step, write the same way.
        W().scrSpeed->setValue(15);
        W().scrSpeed->setValue(16);
        W().scrSpeed->setValue(15);
        EXPECT_EQ(W().lblSpeed[2]->text(), QString::fromUtf8(c.speed));
        W().tmrDisplay_Action();
        EXPECT_EQ(W().lblP[0]->text(), QString::fromUtf8(c.counter));
        mWindow.reset();
        player::Local::Reset();

        const std::string refused = CopyRendered("r" + std::to_string(n++) + ".app");
        WriteIndex(refused, "[MORPH]\nTotal=200000\nWidth=80\nHeight=60\nFrame200000=frame00001.jpg\n");
        EXPECT_FALSE(Open(refused));
        ASSERT_FALSE(mMessages.texts.isEmpty());
        EXPECT_TRUE(mMessages.texts.last().contains(QString::fromUtf8(c.refusal))) << mMessages.texts.last().toStdString();
        mWindow.reset();
        player::Local::Reset();
    }
}

}  // namespace
