// The player from the keyboard, on a real X server (Xvfb through xvfb-run) that openbox manages: the
// user's keys are the X server's own (xdotool), sent to the window that has the keyboard. The main
// window opens with the focus on the frame; every player key is tried with the focus on the frame, on
// the speed slider and on a check box, each reached by Tab; the full-screen view is entered and left
// by its keys; the about box closes by Escape, Return and its Close button.
#include "tests/editor/app/WindowManager.h"
#include "tests/player/PlayerWindowFixture.h"

#include "player/frmAbout.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/PrivateHome.h"

#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace playertest;

constexpr int kFrames = 5;

bool XDo(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

// A click of the X server's pointer at the middle of the control. The pointer comes in from a pixel
// away, so that it moves (xdotool's --sync waits for a move), and the click waits until the control
// knows the pointer is over it; a window just shown may still be placed by the window manager after
// it showed, so the control's place is read again until the pointer is on it.
void XClick(const QWidget& control) {
    for (int attempt = 0; attempt < 5 && !control.underMouse(); ++attempt) {
        const QPoint at = control.mapToGlobal(control.rect().center());
        for (const QPoint p : {at - QPoint(1, 1), at})
            EXPECT_TRUE(XDo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())}));
        QTest::qWaitFor([&control] { return control.underMouse(); }, 1000);
    }
    EXPECT_TRUE(control.underMouse()) << "the pointer never came over the control";
    EXPECT_TRUE(XDo({QStringLiteral("click"), QStringLiteral("1")}));
}

// Whether the X server's keyboard focus is on the window of `w` within `ms` milliseconds: Qt may call a
// window active a moment before the window manager has handed it the keyboard, and a key sent then
// goes to the window that had it.
bool XFocusOn(const QWidget& w, int ms) {
    const QString id = QString::number(w.winId());
    QElapsedTimer waited;
    waited.start();
    do {
        QProcess p;
        p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        if (p.waitForFinished(2000) && QString::fromLatin1(p.readAllStandardOutput()).trimmed() == id) return true;
        QTest::qWait(20);
    } while (waited.elapsed() < ms);
    return false;
}

// A key pressed and released as xdotool names it, and the events it brings handled.
void XKey(const char* key) {
    EXPECT_TRUE(XDo({QStringLiteral("key"), QString::fromLatin1(key)})) << key;
    QTest::qWait(120);
}

// What the keys change: playing or paused, the frame the position slider shows, the speed, Auto Loop
// and the full-screen view.
struct Seen {
    bool playing;
    int frame;  // -1: any (the frames move on while playing)
    int speed;
    bool loop;
    bool fullScreen;
};

class PlayerKeysTest : public PlayerWindowFixture {
protected:

    // A package of five frames of their own colours, opened, with every frame loaded.
    void OpenFive() {
        fs::create_directories(mDir.File("in"));
        std::vector<std::string> pictures;
        for (int i = 0; i < kFrames; ++i) {
            pictures.push_back(mDir.File("in/f" + std::to_string(i + 1) + ".jpg"));
            WriteJpeg(pictures.back(), 80, 60, {40 + 40 * i, 200 - 30 * i, 90});
        }
        ASSERT_TRUE(WritePackedPackage(Package("Five.app"), 80, 60, pictures));
        ASSERT_TRUE(Open(Package("Five.app")));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
        LoadAll();
    }

    // The state every row starts from: paused (or playing at one frame a second, so that no frame
    // moves on while the key is handled) at frame 3, speed 5, Auto Loop off, the main window active.
    void Reset(bool playing) {
        if (W().FullScreen()) W().FullScreen()->CheckKey(QString(QChar(27)));
        QCoreApplication::processEvents();
        if (W().tmrDisplay->isActive()) W().StartPlay();
        W().scrSpeed->setValue(playing ? 1 : 5);
        W().chkReverse[0]->setChecked(false);
        W().ShowFrame(3);
        if (playing) W().StartPlay();
        W().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    }

    // The focus on the frame, then Tab pressed `tabs` times; the control that has the focus then.
    QWidget* TabFromFrame(int tabs) {
        W().PS->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < tabs; ++i) XKey("Tab");
        return QApplication::focusWidget();
    }

    Seen Now() {
        return {W().tmrDisplay->isActive(), W().scrP->value(), int(W().DisplaySpeed), W().chkReverse[0]->isChecked(),
                W().FullScreen() != nullptr};
    }
};

TEST_F(PlayerKeysTest, EveryKeyDoesItsWorkWithTheFocusOnEachControl) {
    OpenFive();
    // The window opens with the focus on the frame, not on the speed slider.
    EXPECT_EQ(QApplication::focusWidget(), W().PS);

    enum Focus { Frame, Slider, CheckBox };
    struct Row {
        Focus focus;
        const char* key;
        bool playing;  // before the key
        Seen seen;
        const char* leaveBy;  // for a key that enters the full-screen view: the key that leaves it
    };
    const bool P = true, _ = false;
    const Row rows[] = {
        // The frame has the focus: every key is the player's.
        {Frame, "space", _, {P, -1, 5, _, _}, nullptr},
        {Frame, "space", P, {_, 3, 1, _, _}, nullptr},
        {Frame, "Return", _, {P, -1, 5, _, _}, nullptr},
        {Frame, "Left", _, {_, 2, 5, _, _}, nullptr},
        {Frame, "Right", _, {_, 4, 5, _, _}, nullptr},
        {Frame, "Right", P, {_, 4, 1, _, _}, nullptr},  // a step pauses
        {Frame, "Left", P, {_, 2, 1, _, _}, nullptr},
        {Frame, "Home", _, {_, 1, 5, _, _}, nullptr},
        {Frame, "End", _, {_, kFrames, 5, _, _}, nullptr},
        {Frame, "F11", _, {_, 3, 5, _, P}, "Escape"},
        {Frame, "f", _, {_, 3, 5, _, P}, "F11"},
        {Frame, "Escape", _, {_, 3, 5, _, _}, nullptr},
        // The speed slider keeps its arrows, Home and End; the other keys are the player's.
        {Slider, "space", _, {P, -1, 5, _, _}, nullptr},
        {Slider, "Return", P, {_, 3, 1, _, _}, nullptr},
        {Slider, "Left", _, {_, 3, 4, _, _}, nullptr},
        {Slider, "Right", _, {_, 3, 6, _, _}, nullptr},
        {Slider, "Home", _, {_, 3, 1, _, _}, nullptr},
        {Slider, "End", _, {_, 3, 100, _, _}, nullptr},
        {Slider, "F11", _, {_, 3, 5, _, P}, "f"},
        {Slider, "f", _, {_, 3, 5, _, P}, "Escape"},
        {Slider, "Escape", _, {_, 3, 5, _, _}, nullptr},
        // A check box keeps Space, which ticks it; the other keys are the player's.
        {CheckBox, "space", _, {_, 3, 5, P, _}, nullptr},
        {CheckBox, "space", P, {P, 3, 1, P, _}, nullptr},
        {CheckBox, "Return", _, {P, -1, 5, _, _}, nullptr},
        {CheckBox, "Left", _, {_, 2, 5, _, _}, nullptr},
        {CheckBox, "Right", _, {_, 4, 5, _, _}, nullptr},
        {CheckBox, "Home", _, {_, 1, 5, _, _}, nullptr},
        {CheckBox, "End", _, {_, kFrames, 5, _, _}, nullptr},
        {CheckBox, "F11", _, {_, 3, 5, _, P}, "Escape"},
        {CheckBox, "f", _, {_, 3, 5, _, P}, "f"},
        {CheckBox, "Escape", _, {_, 3, 5, _, _}, nullptr},
    };
    QWidget* const controls[] = {W().PS, W().scrSpeed, W().chkReverse[0]};
    for (const Row& row : rows) {
        static const char* const names[] = {"frame", "speed slider", "Auto Loop"};
        SCOPED_TRACE(testing::Message() << row.key << " on the " << names[row.focus]
                                        << (row.playing ? ", playing" : ", paused"));
        Reset(row.playing);
        ASSERT_EQ(TabFromFrame(int(row.focus == Frame ? 0 : row.focus == Slider ? 1 : 2)), controls[row.focus]);
        XKey(row.key);
        const Seen seen = Now();
        EXPECT_EQ(seen.playing, row.seen.playing);
        if (row.seen.frame >= 0) {
            EXPECT_EQ(seen.frame, row.seen.frame);
        }
        EXPECT_EQ(seen.speed, row.seen.speed);
        EXPECT_EQ(seen.loop, row.seen.loop);
        EXPECT_EQ(seen.fullScreen, row.seen.fullScreen);
        if (!row.leaveBy || !W().FullScreen()) {
            // The control keeps the focus.
            EXPECT_EQ(QApplication::focusWidget(), controls[row.focus]);
            continue;
        }
        // The view has the keyboard; its key leaves it, and the main window has its focus back.
        ASSERT_TRUE(QTest::qWaitForWindowActive(W().FullScreen()));
        EXPECT_TRUE(W().chkFullScreen->isChecked());
        XKey(row.leaveBy);
        EXPECT_EQ(W().FullScreen(), nullptr) << "left by " << row.leaveBy;
        EXPECT_FALSE(W().chkFullScreen->isChecked());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W()));
        EXPECT_EQ(QApplication::focusWidget(), controls[row.focus]);
        EXPECT_FALSE(W().tmrDisplay->isActive());
    }
}

TEST_F(PlayerKeysTest, TheAboutBoxClosesByEscapeReturnAndItsButton) {
    OpenFive();
    for (const char* way : {"Escape", "Return", "Close"}) {
        SCOPED_TRACE(way);
        bool seen = false;
        // A box the key or the click leaves open fails the case and is closed, so that the run goes on.
        // The timer lives only as long as this way's box, which a later way's may reuse.
        QTimer stayedOpen;
        stayedOpen.setSingleShot(true);
        player::frmAbout* shown = nullptr;
        QObject::connect(&stayedOpen, &QTimer::timeout, [&shown] {
            if (!shown || !shown->isVisible()) return;
            ADD_FAILURE() << "the About box stayed open";
            shown->reject();
        });
        WhenShown<player::frmAbout>([&](player::frmAbout* box) {
            seen = true;
            // A box that never takes the keyboard fails the case and is closed, so that the run goes on.
            if (!QTest::qWaitForWindowActive(box, 15000) || !XFocusOn(*box, 5000)) {
                ADD_FAILURE() << "the About box did not take the keyboard";
                box->reject();
                return;
            }
            shown = box;
            stayedOpen.start(5000);
            if (QByteArray(way) != "Close") {
                XKey(way);
                return;
            }
            XClick(*box->cmdClose);
        });
        // Opened as a user opens it: a click on About...
        XClick(*W().cmdAbout);
        QTest::qWait(300);
        EXPECT_TRUE(seen);
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<player::frmAbout*>(w) && w->isVisible()) open = true;
        EXPECT_FALSE(open);
        // The player takes the keys again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // One window manager for the whole run, as a desktop has.
    apptest::WindowManager manager;
    if (!manager.Start()) {
        std::fprintf(stderr, "openbox does not manage the screen\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
