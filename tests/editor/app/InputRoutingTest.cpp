// The main window's input replayed through its canvas: files dropped on the edit views, the
// splitters, the double click on an edit view, and the keyboard's tables.
#include "tests/editor/app/InputFixture.h"

#include "editor/app/frmMainInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/foundation/CommonInput.h"
#include "editor/app/frmMainAttach.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/clsSkin.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace inputtest {
namespace {

class InputRouting : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Layout();
        mMain->setAcceptDrops(true);  // as the window's Load sets it
    }
    // The middle of edit view n (0 or 1) in canvas pixels.
    QPoint EditViewMiddle(int32_t n) {
        const Local::RECTWH& r = Edit().EFWin[size_t(n)];
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // A drag of these files moved to p and dropped there; True when the drop was allowed.
    bool Drop(const QStringList& files, QPoint p) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mMain.get(), &enter);
        QDragMoveEvent move(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mMain.get(), &move);
        if (!move.isAccepted()) return false;
        QDropEvent drop(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mMain.get(), &drop);
        return true;
    }
    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(mMain.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(mMain.get(), &release);
    }
};

TEST_F(InputRouting, ADropLoadsOnlyTheFirstFileIntoTheEditViewUnderIt) {
    ASSERT_TRUE(Local::SKIN->ESVisible());
    EXPECT_TRUE(Drop({QStringLiteral("/pictures/a.png"), QStringLiteral("/pictures/b.png"),
                      QStringLiteral("/pictures/c.png")},
                     EditViewMiddle(1)));
    EXPECT_EQ(commands, std::vector<std::string>{"SetEditFrame 1 /pictures/a.png"});
    commands.clear();
    EXPECT_TRUE(Drop({QStringLiteral("/pictures/d.ble")}, EditViewMiddle(0)));
    EXPECT_EQ(commands, std::vector<std::string>{"SetEditFrame 0 /pictures/d.ble"});
}

TEST_F(InputRouting, ADropOutsideTheEditViewsIsRefusedBeforeItHappens) {
    // The preview's rectangle, and an edit view's very edge.
    const Local::RECTWH& p = Edit().EFWin[2];
    EXPECT_FALSE(Drop({QStringLiteral("/pictures/a.png")}, QPoint(p.x + p.w / 2, p.y + p.h / 2)));
    const Local::RECTWH& e = Edit().EFWin[1];
    EXPECT_FALSE(Drop({QStringLiteral("/pictures/a.png")}, QPoint(e.x, e.y + e.h / 2)));
    // With the edit views hidden nothing may fall anywhere.
    Local::SKIN->ViewMode(2);
    Layout();
    EXPECT_FALSE(Drop({QStringLiteral("/pictures/a.png")}, EditViewMiddle(1)));
    EXPECT_TRUE(commands.empty());
}

TEST_F(InputRouting, ADoubleClickOnAnEditViewNoControlClaimsImportsAPictureForIt) {
    // A live edit-view canvas claims the double click itself.
    mMain->PB_DoubleClick(EditViewMiddle(0).x(), EditViewMiddle(0).y());
    EXPECT_TRUE(commands.empty());
    Local::uiCont[75]->Enabled = false;
    Local::uiCont[76]->Enabled = false;
    for (const int32_t n : {0, 1}) {
        commands.clear();
        const QPoint p = EditViewMiddle(n);
        mMain->PB_DoubleClick(p.x(), p.y());
        EXPECT_EQ(Edit().EditIndex(), n);
        EXPECT_EQ(commands, std::vector<std::string>{"LoadSource " + std::to_string(n)});
    }
}

TEST_F(InputRouting, ASplitterDragMovesByTheDistanceSinceTheLastStepAndADoubleClickPutsItBack) {
    // Split zone 1 lies between the two edit views.
    const Local::RECTWH& a = Edit().EFWin[0];
    const Local::RECTWH& b = Edit().EFWin[1];
    int32_t x = -1;
    const int32_t y = a.y + a.h / 2;
    for (int32_t i = a.x + a.w; i <= b.x; ++i)
        if (Local::SKIN->CheckInSplit(0, float(i), float(y))) x = i;
    ASSERT_GE(x, 0) << "no split zone between the edit views";
    const int32_t widthBefore = Edit().EFWin[0].w;
    mMain->PB_MouseMove(x, y);
    ASSERT_EQ(mMain->SplitMode, 1);
    ASSERT_TRUE(mMain->PB_MouseDown(x, y));
    for (int32_t step = 1; step <= 10; ++step) mMain->PB_MouseDrag(x + step, y);
    mMain->PB_MouseDrag(x + 10, y);  // the same point again: no step
    mMain->PB_MouseUp(x + 10, y);
    EXPECT_FALSE(mMain->SplitStart);
    EXPECT_EQ(Edit().EFWin[0].w - widthBefore, 10);
    // A double click on the zone puts the splitter back.
    mMain->PB_MouseMove(x + 10, y);
    ASSERT_EQ(mMain->SplitMode, 1);
    mMain->PB_DoubleClick(x + 10, y);
    EXPECT_EQ(mMain->SplitMode, 0);
    EXPECT_EQ(Edit().EFWin[0].w, widthBefore);
}

TEST_F(InputRouting, TheToolLettersSelectTheirToolsInEitherCaseButNotWithCommand) {
    Local::uiCont[8]->Enabled = true;
    const struct {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        int32_t tool;
    } cases[] = {
        {Qt::Key_E, "e", Qt::NoModifier, 8},       {Qt::Key_A, "A", Qt::ShiftModifier, 9},
        {Qt::Key_D, "d", Qt::NoModifier, 10},      {Qt::Key_H, "h", Qt::NoModifier, 11},
        {Qt::Key_T, "T", Qt::ShiftModifier, 12},   {Qt::Key_W, "w", Qt::NoModifier, 13},
        {Qt::Key_E, "\x05", Qt::ControlModifier, -1},  // Command-E: no tool
        {Qt::Key_X, "x", Qt::NoModifier, -1},
    };
    for (const auto& c : cases) {
        Edit().NowDoID = -1;
        Key(c.key, QString::fromLatin1(c.text), c.modifiers);
        EXPECT_EQ(Edit().NowDoID, c.tool) << c.text;
    }
    // With the tool buttons disabled no letter works.
    Local::uiCont[8]->Enabled = false;
    Edit().NowDoID = -1;
    Key(Qt::Key_E, QStringLiteral("e"));
    EXPECT_EQ(Edit().NowDoID, -1);
}

TEST_F(InputRouting, SpaceHoldsTheHandToolUntilItIsReleased) {
    Local::uiCont[8]->Enabled = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(mMain.get(), &press);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(mMain.get(), &repeat);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(mMain.get(), &repeatUp);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(mMain.get(), &release);
    EXPECT_EQ(commands, (std::vector<std::string>{"ALTHand on", "ALTHand on", "ALTHand off"}));
}

TEST_F(InputRouting, NAndMStepTheMagnifierInLowerCaseOnly) {
    Local::uiCont[8]->Enabled = true;
    UISlider& mag = *Local::scrMag;
    const struct {
        int32_t from;
        const char* key;
        int32_t to;
    } cases[] = {{1, "n", 0}, {0, "n", 0}, {5, "N", 5}, {5, "m", 7}, {mag.MaxValue, "m", mag.MaxValue}, {5, "M", 5}};
    for (const auto& c : cases) {
        mag.Value(c.from);
        App::PB_KeyDown(QString::fromLatin1(c.key), false);
        EXPECT_EQ(mag.Value(), c.to) << c.key << " at " << c.from;
    }
}

TEST_F(InputRouting, TheFrameSequenceKeysSizeTheThumbnailsInStepsOf16) {
    Movie().Width(640);
    Movie().Height(480);
    Local::SKIN->ViewMode(3);
    const struct {
        Local::POINTAPI stored;
        const char* key;
        bool command;
        Local::POINTAPI result;
    } cases[] = {
        {{200, 200}, ".", false, {208, 208}}, {{200, 200}, ",", false, {176, 176}},
        {{64, 64}, ",", false, {64, 64}},     {{200, 200}, "-", false, {192, 192}},
        {{200, 200}, "-", true, {176, 176}},  {{200, 200}, "=", true, {208, 208}},
        {{512, 512}, ".", false, {512, 496}},  // the height limited to the movie's first
    };
    for (const auto& c : cases) {
        Local::PROF->FrameShowSize(c.stored);
        App::PB_KeyDown(QString::fromLatin1(c.key), c.command);
        EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().x), int32_t(c.result.x)) << c.key << c.command;
        EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().y), int32_t(c.result.y)) << c.key << c.command;
    }
    // A small movie: each side limited to the movie's, lowered to 16s, raised to 64.
    Movie().Width(100);
    Movie().Height(50);
    Local::PROF->FrameShowSize({200, 200});
    App::PB_KeyDown(QStringLiteral("x"), false);
    EXPECT_EQ(Local::PROF->FrameShowSize().x, 96);
    EXPECT_EQ(Local::PROF->FrameShowSize().y, 64);
    // Outside the frame-sequence view the sizing keys do nothing.
    Local::SKIN->ViewMode(0);
    Local::PROF->FrameShowSize({200, 200});
    App::PB_KeyDown(QStringLiteral("."), false);
    EXPECT_EQ(Local::PROF->FrameShowSize().x, 200);
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

// A push button of the edit panel that is shown and enabled, and its middle.
UIControl* LiveButton(QPoint& middle) {
    for (int32_t id = 0; id <= 7; ++id) {
        UIControl* c = Local::uiCont[size_t(id)].get();
        if (c && c->Live() && c->Width > 2 && c->Height > 2) {
            middle = QPoint(c->Left + c->Width / 2, c->Top + c->Height / 2);
            return c;
        }
    }
    return nullptr;
}

TEST_F(InputRouting, WhileAnEditViewHoldsTheMouseNoButtonLightsUp) {
    QPoint p;
    UIControl* button = LiveButton(p);
    if (!button) GTEST_SKIP() << "no live image button in this layout";
    UI::Neighbours.CheckMouseMove = [this](int32_t i, float, float) { commands.push_back("EditMove " + std::to_string(i)); };
    Common::SetCaptureTo(75);
    mMain->PB_MouseMove(p.x(), p.y());
    EXPECT_EQ(commands, std::vector<std::string>{"EditMove 0"}) << "the edit view of image 1 takes the move";
    EXPECT_FALSE(button->Focused);
    EXPECT_FALSE(mMain->HelpTagVisible());
    Common::ReleaseCapture();
    mMain->PB_MouseMove(p.x(), p.y());
    EXPECT_TRUE(button->Focused);
}

TEST_F(InputRouting, APressOnAButtonNeverHoveredClicksIt) {
    QPoint p;
    UIControl* button = LiveButton(p);
    if (!button) GTEST_SKIP() << "no live image button in this layout";
    // The pointer got there with no move the canvas heard of (the program put it there): the
    // press brings the hover to its point first, so the button under it takes the click.
    EXPECT_TRUE(mMain->PB_MouseDown(p.x(), p.y()));
    mMain->PB_MouseUp(p.x(), p.y());
    EXPECT_EQ(commands.size(), 1u);
    // Hovered first, the same press and release click it again.
    mMain->PB_MouseMove(p.x(), p.y());
    mMain->PB_MouseDown(p.x(), p.y());
    mMain->PB_MouseUp(p.x(), p.y());
    EXPECT_EQ(commands.size(), 2u);
}

}  // namespace
}  // namespace inputtest
