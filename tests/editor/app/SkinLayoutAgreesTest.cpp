// skin_tool lint's layout against the running editor's: each built-in skin started as the program
// starts it, its main window resized to a small, the start, a large, a wide and a tall canvas, its
// strip shown and hidden and its edit or preview panel alone, and every control and object the
// window placed compared with what the skin's layout pass without a window gives for the same case.
#include "tests/editor/app/ProgramWiringFixture.h"

#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/skin/clsSkin.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <fstream>
#include <string>

namespace apptest {
namespace {

std::string Text(const Local::RECTWH& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// The controls and objects as the main window's own layout pass left them.
struct WindowLayout {
    QSize canvas;
    std::array<Local::RECTWH, Local::kUIControls> controls;
    std::array<bool, Local::kUIControls> shown{};
    std::array<Local::RECTWH, Skin::kObjects> objects;
};

WindowLayout Snapshot(const frmMain& window) {
    WindowLayout w;
    w.canvas = window.PB->size();
    for (size_t id = 0; id < w.controls.size(); ++id) {
        const UIControl& c = *Local::uiCont[id];
        w.controls[id] = {c.Top, c.Left, c.Width, c.Height};
        w.shown[id] = c.Visible;
    }
    for (size_t i = 0; i < w.objects.size(); ++i) {
        const Skin::OBJ_SET& o = Local::SKIN->OBJ[i];
        w.objects[i] = {o.Top, o.Left, o.Width, o.Height};
    }
    return w;
}

// The case that describes the window's state as skin_tool lint would lay it out.
Skin::LayoutCase CaseOf(const frmMain& window, QSize canvas) {
    Skin::LayoutCase c;
    c.windowWidth = canvas.width();
    c.windowHeight = canvas.height();
    c.viewMode = Local::SKIN->ViewMode();
    c.split = Local::SKIN->SplitXYZ;
    c.playing = window.tmrPlay.isActive();
    if (Local::SEQLIST->Visible)
        c.storyboard = Local::PROF->StoryBoardWindowPos() == 1 ? Skin::Storyboard::Left : Skin::Storyboard::Right;
    return c;
}

// Every difference between the window's layout and the lint's, one a line.
std::string Differences(const WindowLayout& w, const Skin::LayoutRecord& r) {
    std::string out;
    if (QSize(r.windowWidth, r.windowHeight) != w.canvas)
        out += "window " + std::to_string(r.windowWidth) + "x" + std::to_string(r.windowHeight) + " against the canvas " +
               std::to_string(w.canvas.width()) + "x" + std::to_string(w.canvas.height()) + "\n";
    std::array<bool, Local::kUIControls> placed{};
    for (const Skin::PlacedRect& k : r.controls) {
        const size_t id = size_t(k.id);
        placed[id] = true;
        const Local::RECTWH& at = w.controls[id];
        if (at.x != k.rect.x || at.y != k.rect.y || at.w != k.rect.w || at.h != k.rect.h)
            out += k.entry.toStdString() + ": lint " + Text(k.rect) + ", window " + Text(at) + "\n";
        if (!w.shown[id]) out += k.entry.toStdString() + ": placed by lint, hidden in the window\n";
    }
    for (size_t id = 0; id < placed.size(); ++id)
        if (w.shown[id] && !placed[id] && !Local::uiCont[id]->ContStr.isEmpty())
            out += Local::uiCont[id]->ContStr.toStdString() + ": shown in the window, not placed by lint\n";
    for (const Skin::PlacedRect& o : r.objects) {
        const Local::RECTWH& at = w.objects[size_t(o.id)];
        if (at.x != o.rect.x || at.y != o.rect.y || at.w != o.rect.w || at.h != o.rect.h)
            out += o.entry.toStdString() + ": lint " + Text(o.rect) + ", window " + Text(at) + "\n";
    }
    return out;
}

class SkinLayoutAgrees : public ProgramWiring, public ::testing::WithParamInterface<const char*> {
protected:
    static QSize LastLaidOut() { return {Local::SKIN->LastWidth, Local::SKIN->LastHeight}; }
    // The window resized for a canvas of `canvas`, and laid out by its own pass at the size it
    // took (a window does not go below its least size); that size.
    QSize ResizeCanvas(frmMain& window, QSize canvas) {
        const QSize before = window.PB->size();
        window.resize(canvas + mChrome);
        const bool laidOut =
            QTest::qWaitFor([&] { return window.PB->size() != before && window.PB->size() == LastLaidOut(); });
        EXPECT_TRUE(laidOut) << "the canvas stays at " << window.PB->width() << "x" << window.PB->height();
        // A size the pass asks of the window in turn.
        RunEventsFor(200);
        EXPECT_EQ(window.PB->size(), LastLaidOut());
        return window.PB->size();
    }
    // The window's layout compared with the lint's for the canvas.
    void Compare(const frmMain& window, QSize canvas, const std::string& what) {
        const WindowLayout shown = Snapshot(window);
        const Skin::LayoutCase c = CaseOf(window, canvas);
        const Skin::LayoutRecord lint = Local::SKIN->LayOut(c);
        EXPECT_FALSE(lint.controls.empty()) << what;
        EXPECT_EQ(Differences(shown, lint), "") << GetParam() << ", " << what << ": " << Skin::Describe(c).toStdString();
    }

    QSize mChrome;  // the window's size beyond its canvas (the menu bar)
};

TEST_P(SkinLayoutAgrees, LintLaysTheSkinOutAsTheMainWindowDoes) {
    AnswerTheSetUp(Wizard::Declined);
    std::ofstream(SettingsFile(), std::ios::app) << "Skin=" << GetParam() << "\n";
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::SKIN && Local::SEQLIST && Local::PROF);
    ASSERT_EQ(Local::PROF->NowSkin().toStdString(), GetParam());
    frmMain& window = *startup->MainWindow();
    RunEventsFor(200);
    mChrome = window.size() - window.PB->size();
    const QSize start = window.PB->size();
    // The start size first: nothing lays the window out again before it is compared.
    Compare(window, start, "the start size");
    const QSize small = ResizeCanvas(window, {400, 300});
    EXPECT_TRUE(small.width() < start.width() && small.height() < start.height());
    Compare(window, small, "small");
    const std::pair<QSize, const char*> sizes[] = {{{1240, 940}, "large"}, {{1270, 600}, "wide"}, {{700, 960}, "tall"}};
    for (const auto& [canvas, what] : sizes) {
        EXPECT_EQ(ResizeCanvas(window, canvas), canvas) << what;
        Compare(window, canvas, what);
    }
    // The strip shown or hidden, as View > Storyboard leaves it.
    const bool strip = Local::SEQLIST->Visible;
    Choose("mnuViewSub", 7);
    ASSERT_NE(Local::SEQLIST->Visible, strip);
    RunEventsFor(200);
    EXPECT_EQ(ResizeCanvas(window, {1000, 700}), QSize(1000, 700));
    Compare(window, {1000, 700}, strip ? "the strip hidden" : "the strip shown");
    // View > Edit Only and Preview Only.
    for (int32_t mode : {1, 2}) {
        Choose("mnuViewSub", mode);
        ASSERT_EQ(Local::SKIN->ViewMode(), mode);
        Compare(window, {1000, 700}, "view mode " + std::to_string(mode));
    }
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

INSTANTIATE_TEST_SUITE_P(BuiltInSkins, SkinLayoutAgrees, ::testing::Values("Standard", "MAC", "Blue"));

}  // namespace
}  // namespace apptest
