// The View menu's keys on the frame sequence view, in the running editor on the real engine: with a
// shipped sample open, the display switches (Ctrl+D dots, Ctrl+L lines, Ctrl+T triangles) leave the
// frame grid as it is, F8 again changes nothing, and the grid comes back the same after the other
// layouts (F5 to F7), whatever was switched in them. In Preview Only the switches leave the window
// as it is too: the edit views they redraw are not on it. Nor does the selection's box come onto
// the grid.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/frmMain.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/skin/clsSkin.h"

#include <QImage>
#include <QRect>
#include <QTest>

#include <string>

namespace apptest {
namespace {

class ViewKeysFrameSequence : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
        AnswerTheSetUp(Wizard::Declined);
    }
    // The editor started on the shipped Baby Face sample, its window active to take the keys.
    void StartOnTheSample() {
        const QString project = QStringLiteral(BV_RESOURCES_DIR "/Samples/Baby Face.blp");
        ASSERT_EQ(Start({project}), -1) << messages.join(QStringLiteral("; ")).toStdString();
        frmMain* window = startup->MainWindow();
        ASSERT_TRUE(window && Local::EDIT && Local::SKIN && Local::MORPH);
        ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The whole main window as it paints itself now.
    QImage Shot() {
        RunEventsFor(150);
        return startup->MainWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(startup->MainWindow(), key, modifiers);
        RunEventsFor(100);
    }
};

// Where two shots of the same size differ: the number of pixels and the rectangle around them.
std::string Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "the window changed its size";
    int count = 0;
    QRect around;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                around |= QRect(x, y, 1, 1);
            }
    return std::to_string(count) + " pixels differ in " + std::to_string(around.width()) + " x " +
           std::to_string(around.height()) + " at " + std::to_string(around.x()) + ", " + std::to_string(around.y());
}

// What the window is to show after a key: the frame grid as F8 first showed it, the window as it
// was before the key, or a layout of its own (another view mode, whose pictures are not compared).
enum class Shows { TheGrid, AsBefore, ItsLayout };

struct Step {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t mode;  // the view mode after the key
    Shows shows;
};

TEST_F(ViewKeysFrameSequence, TheDisplaySwitchesAndTheLayoutKeysLeaveOnlyTheFrameGrid) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheSample());
    const QImage full = Shot();

    Press(Qt::Key_F8, Qt::NoModifier);
    ASSERT_EQ(Local::SKIN->ViewMode(), 3) << "F8 did not show the frame sequence";
    const QImage grid = Shot();
    ASSERT_FALSE(grid == full) << "the frame sequence looks like the full view";

    constexpr auto none = Qt::NoModifier;
    constexpr auto ctrl = Qt::ControlModifier;
    const Step steps[] = {
        {"Ctrl+D", Qt::Key_D, ctrl, 3, Shows::TheGrid},
        {"Ctrl+L", Qt::Key_L, ctrl, 3, Shows::TheGrid},
        {"Ctrl+T", Qt::Key_T, ctrl, 3, Shows::TheGrid},
        {"F8 again", Qt::Key_F8, none, 3, Shows::TheGrid},
        {"Ctrl+D back", Qt::Key_D, ctrl, 3, Shows::TheGrid},
        {"Ctrl+L back", Qt::Key_L, ctrl, 3, Shows::TheGrid},
        {"Ctrl+T back", Qt::Key_T, ctrl, 3, Shows::TheGrid},
        {"F5", Qt::Key_F5, none, 0, Shows::ItsLayout},
        {"Ctrl+D in Full", Qt::Key_D, ctrl, 0, Shows::ItsLayout},
        {"F8 after Full", Qt::Key_F8, none, 3, Shows::TheGrid},
        {"F6", Qt::Key_F6, none, 1, Shows::ItsLayout},
        {"Ctrl+D back in Edit Only", Qt::Key_D, ctrl, 1, Shows::ItsLayout},
        {"F8 after Edit Only", Qt::Key_F8, none, 3, Shows::TheGrid},
        {"F7", Qt::Key_F7, none, 2, Shows::ItsLayout},
        {"Ctrl+D in Preview Only", Qt::Key_D, ctrl, 2, Shows::AsBefore},
        {"Ctrl+L in Preview Only", Qt::Key_L, ctrl, 2, Shows::AsBefore},
        {"F8 after Preview Only", Qt::Key_F8, none, 3, Shows::TheGrid},
        {"Ctrl+D after Preview Only", Qt::Key_D, ctrl, 3, Shows::TheGrid},
        {"Ctrl+L after Preview Only", Qt::Key_L, ctrl, 3, Shows::TheGrid},
    };
    QImage before = grid;
    for (const Step& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Local::SKIN->ViewMode(), step.mode) << step.name;
        const QImage now = Shot();
        if (step.shows == Shows::TheGrid)
            EXPECT_TRUE(now == grid) << step.name << ": the frame sequence is not the frame grid alone; "
                                     << Difference(now, grid);
        else if (step.shows == Shows::AsBefore)
            EXPECT_TRUE(now == before) << step.name << ": the window changed; " << Difference(now, before);
        else
            EXPECT_FALSE(now == grid) << step.name << ": the layout did not change";
        before = now;
    }
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The same with every dot of image 1 selected (Edit > Select All) and its box shown: the box and
// its handles stay in the edit view, off the frame grid.
TEST_F(ViewKeysFrameSequence, TheSelectionsBoxStaysOffTheFrameGrid) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheSample());
    Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(Local::EDIT->PickBoxVisible);
    Press(Qt::Key_F8, Qt::NoModifier);
    ASSERT_EQ(Local::SKIN->ViewMode(), 3);
    const QImage grid = Shot();
    for (const char letter : {'D', 'L', 'T'}) {
        Press(Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
        const QImage now = Shot();
        EXPECT_TRUE(now == grid) << "Ctrl+" << letter << ": " << Difference(now, grid);
    }
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
