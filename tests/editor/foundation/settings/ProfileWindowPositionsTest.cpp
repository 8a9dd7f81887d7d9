// Window positions on a desktop of two screens (the main one, 1920 x 1080 at the origin, and one of
// 1280 x 1024 to its left): tool windows centred over the main window when nothing is stored, kept
// where they were closed, brought back when their place meets no screen; and the main window
// placed once at start-up.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ScreenFit.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using namespace profiletest;

TEST(ProfileDesktop, HasTheTwoTestScreens) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(QGuiApplication::screens().at(1)->geometry(), QRect(-1280, 0, 1280, 1024));
}

class ProfileWindows : public ::testing::Test {
protected:
    void SetUp() override { sandbox.WriteSettings(settings); }
    void Open() {
        profile = sandbox.Open();
        profile->MainWindow(&main);
    }
    static void Place(QWidget& window, int x, int y, int w, int h) {
        window.move(x, y);
        window.resize(w, h);
    }

    QByteArray settings;
    ProfileSandbox sandbox;
    QWidget main;
    QWidget tool;
    std::unique_ptr<clsProfile> profile;
};

TEST_F(ProfileWindows, FirstOpeningIsCentredOverTheMainWindow) {
    Open();
    Place(main, 100, 50, 801, 600);
    tool.resize(300, 201);
    profile->GetCurveWindowPos(0, tool);
    EXPECT_EQ(tool.pos(), QPoint(350, 249));  // 100 + 400.5 - 150, 50 + 300 - 100.5, truncated

    Place(main, -1000, 50, 101, 600);
    profile->GetEffectWindowPos(tool);
    EXPECT_EQ(tool.x(), -1099);  // -1099.5 truncated toward zero, on the left screen
}

TEST_F(ProfileWindows, ClosedWindowsReopenWhereTheyWere) {
    Open();
    Place(main, 0, 0, 1000, 800);
    tool.resize(200, 100);
    QWidget other;
    other.resize(200, 100);

    tool.move(-300, 50);  // on the left screen
    profile->LetCurveWindowPos(18, tool);
    tool.move(400, 300);
    profile->LetCurveWindowPos(2, tool);
    other.move(500, 500);
    profile->LetCameraWindowPos(3, other);
    other.move(600, 600);
    profile->LetCameraWindowPos(7, other);
    // At once: the file holds them while the object lives.
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("CurveWindowPos18")), QStringLiteral("-300,50"));
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("CurveWindowPos2")), QStringLiteral("400,300"));
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("CameraWindowPos3")), QStringLiteral("500,500"));

    profile = sandbox.Open();  // a restart
    profile->MainWindow(&main);
    profile->GetCurveWindowPos(18, tool);
    EXPECT_EQ(tool.pos(), QPoint(-300, 50));
    profile->GetCurveWindowPos(2, tool);
    EXPECT_EQ(tool.pos(), QPoint(400, 300));
    profile->GetCameraWindowPos(3, other);
    EXPECT_EQ(other.pos(), QPoint(500, 500));
    profile->GetCameraWindowPos(7, other);
    EXPECT_EQ(other.pos(), QPoint(600, 600));
    profile->GetCameraWindowPos(4, other);
    EXPECT_EQ(other.pos(), QPoint(400, 350));  // nothing stored: centred
}

TEST_F(ProfileWindows, EachSingleWindowHasItsKey) {
    Open();
    tool.resize(10, 10);
    using Let = void (clsProfile::*)(const QWidget&);
    using Get = void (clsProfile::*)(QWidget&) const;
    const struct {
        Let let;
        Get get;
        const char* key;
    } windows[] = {
        {&clsProfile::LetEffectWindowPos, &clsProfile::GetEffectWindowPos, "EffectWindowPos"},
        {&clsProfile::LetCameraEffectWindowPos, &clsProfile::GetCameraEffectWindowPos, "CameraEffectWindowPos"},
        {&clsProfile::LetSeqLengthWindowPos, &clsProfile::GetSeqLengthWindowPos, "SeqLengthWindowPos"},
        {&clsProfile::LetSeqMorphTypeWindowPos, &clsProfile::GetSeqMorphTypeWindowPos, "SeqMorphTypeWindowPos"},
    };
    int n = 1;
    for (const auto& w : windows) {
        tool.move(n * 10, n * 20);
        ((*profile).*w.let)(tool);
        tool.move(0, 0);
        ((*profile).*w.get)(tool);
        EXPECT_EQ(tool.pos(), QPoint(n * 10, n * 20)) << w.key;
        EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Edit"), QLatin1String(w.key)), QStringLiteral("%1,%2").arg(n * 10).arg(n * 20));
        ++n;
    }
}

// A place stored at exactly 0,0 counts as none; one that meets no screen any more comes back to the
// main screen.
TEST_F(ProfileWindows, LostPlacesComeBack) {
    settings = "[Edit]\nEffectWindowPos=0,0\nSeqLengthWindowPos=5000,5000\nCameraEffectWindowPos=-2000,0\n"
               "SeqMorphTypeWindowPos=1900,1060\n";
    SetUp();
    Open();
    Place(main, 200, 100, 1000, 600);
    tool.resize(400, 200);
    profile->GetEffectWindowPos(tool);
    EXPECT_EQ(tool.pos(), QPoint(500, 300));
    profile->GetSeqLengthWindowPos(tool);
    EXPECT_EQ(tool.pos(), QPoint(760, 440));  // (1920 - 400) / 2, (1080 - 200) / 2
    profile->GetCameraEffectWindowPos(tool);
    EXPECT_EQ(tool.pos(), QPoint(760, 440));  // left of the left screen
    profile->GetSeqMorphTypeWindowPos(tool);
    EXPECT_EQ(tool.pos(), QPoint(1900, 1060));  // partly on the main screen: kept
}

TEST_F(ProfileWindows, OutOfRangeTypeThrowsAndStoresNothing) {
    Open();
    tool.move(10, 10);
    EXPECT_THROW(profile->LetCurveWindowPos(19, tool), std::out_of_range);
    EXPECT_THROW(profile->LetCameraWindowPos(-1, tool), std::out_of_range);
    EXPECT_THROW(profile->GetCameraWindowPos(15, tool), std::out_of_range);
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("CurveWindowPos19")), QString());
}

// ---------------------------------------------------------------------------------------------
// The main window at start-up: start-up hides it at left = -width - 100 before ShowMe.

class ProfileShowMe : public ProfileWindows {
protected:
    void Start() {
        Open();
        Place(main, -800 - 100, 0, 800, 600);
        profile->ShowMe();
    }
};

TEST_F(ProfileShowMe, FirstStartIsCentredOnTheMainScreen) {
    Start();
    EXPECT_EQ(main.geometry(), QRect(560, 240, 800, 600));
    EXPECT_FALSE(main.windowState() & Qt::WindowMaximized);
}

TEST_F(ProfileShowMe, StoredRectangleIsApplied) {
    settings = "[System]\nWindowStyle=0\nWindowPos=-1200,10,1000,700\n";
    SetUp();
    Start();
    EXPECT_EQ(main.geometry(), QRect(-1200, 10, 1000, 700));
}

// Before the window manager frames it, a window's place is its frame's corner: a stored rectangle
// that fits is applied as it stands even against the screen's top edge, where a frame guessed round
// the stored inside would reach above the screen.
TEST_F(ProfileShowMe, StoredRectangleAtTheScreensEdgesIsApplied) {
    for (const QRect stored : {QRect(0, 0, 1000, 700), QRect(-1280, 0, 1280 - 8, 1024 - 40), QRect(400, 0, 1500, 1000)}) {
        settings = QStringLiteral("[System]\nWindowStyle=0\nWindowPos=%1,%2,%3,%4\n")
                       .arg(stored.x()).arg(stored.y()).arg(stored.width()).arg(stored.height()).toUtf8();
        SetUp();
        Start();
        EXPECT_EQ(main.geometry(), stored);
    }
}

// A stored size the screen has no room for (its scale or size changed) is brought within the room,
// its frame on the screen's available area.
TEST_F(ProfileShowMe, StoredRectangleLargerThanTheScreenIsFitted) {
    settings = "[System]\nWindowStyle=0\nWindowPos=300,200,2400,1500\n";
    SetUp();
    Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(main.size(), Common::ScreenRoom(&main));
    EXPECT_TRUE(area.contains(QRect(main.pos(), main.size().grownBy(Common::FrameAllowance(&main)))))
        << main.x() << "," << main.y() << " " << main.width() << "x" << main.height();
}

TEST_F(ProfileShowMe, ZeroWidthIsNotApplied) {
    settings = "[System]\nWindowPos=10,10,0,700\n";
    SetUp();
    Start();
    EXPECT_EQ(main.geometry(), QRect(560, 240, 800, 600));
}

TEST_F(ProfileShowMe, RectangleOffEveryScreenIsCentred) {
    settings = "[System]\nWindowPos=3000,10,1000,700\n";
    SetUp();
    Start();
    EXPECT_EQ(main.geometry(), QRect(460, 190, 1000, 700));
}

TEST_F(ProfileShowMe, MaximisedAtLastExitOpensMaximised) {
    settings = "[System]\nWindowStyle=2\nWindowPos=10,10,1000,700\n";
    SetUp();
    Start();
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main.geometry(), QRect(560, 240, 800, 600));  // where a restore lands
}

}  // namespace
