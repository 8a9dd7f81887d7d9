// Clicks on the storyboard of the running editor as a user makes them on a desktop: X input typed
// and clicked with xdotool on the main window its start-up opened, under openbox. A single click
// on a row's thumbnail or on its name makes that sequence current and highlights its row, whatever
// came just before it: a dialog, a key, a click elsewhere in the window, a click in the Morph Type
// palette or another click on the strip.
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmVisualOpen.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIScroll.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/WindowManager.h"

#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace apptest {
namespace {

constexpr int kRow = 39;  // the strip's row height

// Where in a row the click lands: the middle of the first or the second key frame's thumbnail
// box, or the start of the sequence's name.
enum class Zone { Source, Target, Name };

const char* Name(Zone zone) {
    switch (zone) {
        case Zone::Source: return "the source thumbnail";
        case Zone::Target: return "the target thumbnail";
        case Zone::Name: return "the name";
    }
    return "";
}

// What the user did just before the click.
enum class Before { DialogEscaped, DialogCancelled, Key, ClickElsewhere, PaletteClick, StripClick };

const char* Name(Before before) {
    switch (before) {
        case Before::DialogEscaped: return "after Visual Open left with Escape";
        case Before::DialogCancelled: return "after Visual Open left with its Cancel button";
        case Before::Key: return "after Alt+Down typed";
        case Before::ClickElsewhere: return "after a click in edit view 1";
        case Before::PaletteClick: return "after a morph type clicked in the Morph Type palette";
        case Before::StripClick: return "after another click on the strip";
    }
    return "";
}

class StoryboardClicks : public ProgramWiring {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Start()) << "openbox does not manage the screen";
        ProgramWiring::SetUp();
        AnswerTheSetUp(Wizard::Declined);
        ASSERT_EQ(Start({QStringLiteral(BV_RESOURCES_DIR "/Samples/Children.blp")}), -1)
            << messages.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(startup->MainWindow())) << "the main window never has the keyboard";
        RunEventsFor(300);
        ASSERT_TRUE(Local::MORPH && Local::NOWSEQ && Local::SEQLIST && Local::panSeq && Local::scrSeq);
        ASSERT_EQ(Local::MORPH->SeqTotal, 3);
        ASSERT_TRUE(Local::SEQLIST->Visible) << "the storyboard is not shown for three sequences";
    }

    // Runs xdotool with `args` while the editor goes on with its events; True when it succeeded.
    static bool Xdo(const QStringList& args) {
        QProcess xdo;
        xdo.start(QStringLiteral("xdotool"), args);
        if (!xdo.waitForStarted()) return false;
        for (int i = 0; i < 1000 && xdo.state() != QProcess::NotRunning; ++i) RunEventsFor(5);
        return xdo.state() == QProcess::NotRunning && xdo.exitStatus() == QProcess::NormalExit && xdo.exitCode() == 0;
    }
    static QStringList At(QPoint screen) {
        return {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())};
    }

    // A click at canvas point p as a hand makes it: the pointer moved there, the button pressed and
    // let go 60 ms later; then the editor has a moment to answer it.
    void Click(QPoint p) { ClickOnScreen(startup->MainWindow()->PB->mapToGlobal(p)); }
    void ClickOnScreen(QPoint screen) {
        const QStringList hand = At(screen) +
                                 QStringList{QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("mousedown"),
                                             QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.06"),
                                             QStringLiteral("mouseup"), QStringLiteral("1")};
        EXPECT_TRUE(Xdo(hand)) << "xdotool did not click";
        RunEventsFor(300);
    }

    QPoint Screen(QPoint canvas) const { return startup->MainWindow()->PB->mapToGlobal(canvas); }
    // A hand's press at canvas point `from`, held `hold` seconds without a move, then moved to `to`
    // in two steps and let go there.
    void Drag(QPoint from, QPoint to, double hold = 0.35) {
        const QPoint a = Screen(from), b = Screen(to);
        const QStringList hand = At(a) +
                                 QStringList{QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("mousedown"),
                                             QStringLiteral("1"), QStringLiteral("sleep"), QString::number(hold)} +
                                 At((a + b) / 2) + QStringList{QStringLiteral("sleep"), QStringLiteral("0.1")} + At(b) +
                                 QStringList{QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mouseup"),
                                             QStringLiteral("1")};
        EXPECT_TRUE(Xdo(hand)) << "xdotool did not drag";
        RunEventsFor(400);
    }
    void DoubleClick(QPoint p) {
        EXPECT_TRUE(Xdo(At(Screen(p)) + QStringList{QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("click"),
                                                    QStringLiteral("--repeat"), QStringLiteral("2"),
                                                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        RunEventsFor(400);
    }
    // The sequences' descriptions in movie order.
    static QStringList Order() {
        QStringList order;
        for (int32_t i = 0; i < Local::MORPH->SeqTotal; ++i) order << Local::MORPH->SeqDesc(i);
        return order;
    }

    // The canvas point of `zone` in storyboard row r.
    static QPoint InRow(int32_t r, Zone zone) {
        const UICanvas& panel = *Local::panSeq;
        const int x = zone == Zone::Source ? 26 + 16 : zone == Zone::Target ? 62 + 16 : 96 + 12;
        return {panel.Left + x, panel.Top + r * kRow - Local::scrSeq->Value() + kRow / 2};
    }

    // File > Visual Open through its shortcut typed on the keyboard, left once it has the keyboard
    // with Escape typed or with a click on its Cancel button.
    void ThroughADialog(bool escape) {
        bool left = false;
        QProcess leave;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            frmVisualOpen* dialog = VisibleWindow<frmVisualOpen>();
            if (left || !dialog || !dialog->isActiveWindow()) return;
            left = true;
            const QPoint cancel = dialog->cmdCancel->mapToGlobal(dialog->cmdCancel->rect().center());
            leave.start(QStringLiteral("xdotool"),
                        escape ? QStringList{QStringLiteral("key"), QStringLiteral("Escape")}
                               : At(cancel) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
        });
        watch.start();
        EXPECT_TRUE(Xdo({QStringLiteral("key"), QStringLiteral("ctrl+o")}));
        for (int i = 0; i < 500 && !(left && !VisibleWindow<frmVisualOpen>()); ++i) RunEventsFor(10);
        watch.stop();
        leave.waitForFinished();
        EXPECT_TRUE(left) << "Visual Open did not come with the keyboard";
        EXPECT_FALSE(VisibleWindow<frmVisualOpen>()) << "Visual Open is still up";
        EXPECT_TRUE(QTest::qWaitForWindowActive(startup->MainWindow()));
        RunEventsFor(200);
    }

    // Sequence > Morph Type... chosen with the mouse: the menu's title in the menu bar, then its item.
    void OpenTheMorphTypePalette() {
        App::MenuMain& bar = Bar();
        QMenu* menu = bar.Menu(QStringLiteral("mnuSequence"));
        QAction* item = bar.Item(QStringLiteral("mnuSeqSub"), 17);
        ASSERT_TRUE(menu && item);
        ClickOnScreen(bar.mapToGlobal(bar.actionGeometry(menu->menuAction()).center()));
        for (int i = 0; i < 200 && !menu->isVisible(); ++i) RunEventsFor(10);
        ASSERT_TRUE(menu->isVisible()) << "the Sequence menu did not open";
        ClickOnScreen(menu->mapToGlobal(menu->actionGeometry(item).center()));
        for (int i = 0; i < 200 && !(frmMorphType::Instance() && frmMorphType::Instance()->isVisible()); ++i)
            RunEventsFor(10);
        ASSERT_TRUE(frmMorphType::Instance() && frmMorphType::Instance()->isVisible()) << "no Morph Type palette";
    }
    // A type clicked in the Morph Type palette, opened first when it is not: the palette has the
    // keyboard and the mouse's last click, as when the user sets the type of the sequence just chosen.
    void ClickAMorphType(int type) {
        if (!frmMorphType::Instance()) OpenTheMorphTypePalette();
        frmMorphType* palette = frmMorphType::Instance();
        ASSERT_TRUE(palette);
        QRadioButton* option = palette->optType[size_t(type)];
        // On its round mark: the button takes clicks on its mark and its text only.
        ClickOnScreen(option->mapToGlobal(QPoint(8, option->height() / 2)));
        EXPECT_TRUE(option->isChecked()) << "the palette did not take the click";
        EXPECT_TRUE(QTest::qWaitForWindowActive(palette));
    }

    void Do(Before before, int i) {
        switch (before) {
            case Before::DialogEscaped: ThroughADialog(true); break;
            case Before::DialogCancelled: ThroughADialog(false); break;
            case Before::Key:
                EXPECT_TRUE(Xdo({QStringLiteral("key"), QStringLiteral("alt+Down")}));
                RunEventsFor(300);
                break;
            case Before::ClickElsewhere: {
                // The grey margin beside the picture, with the edit tool: nothing changes there.
                const Local::RECTWH& view = Local::EDIT->EFWin[0];
                Click({view.x + 4, view.y + view.h / 2});
                break;
            }
            case Before::PaletteClick: ClickAMorphType(i % 2 == 0 ? 2 : 0); break;
            case Before::StripClick: break;
        }
    }

    // The row of the strip drawn highlighted: the one whose background beside its eye differs from
    // every other row's, or -1 when not exactly one does.
    static int32_t HighlightedRow() {
        const UICanvas& panel = *Local::panSeq;
        auto colour = [&](int32_t r) {
            return Local::MainImage.pixel(panel.Left + 24, panel.Top + r * kRow - Local::scrSeq->Value() + 1);
        };
        for (int32_t r = 0; r < 3; ++r) {
            const int32_t a = (r + 1) % 3, b = (r + 2) % 3;
            if (colour(a) == colour(b) && colour(r) != colour(a)) return r;
        }
        return -1;
    }

    WindowManager manager;  // ends after the editor has closed
};

TEST_F(StoryboardClicks, EverySingleClickOnAThumbnailOrANameSelectsItsSequence) {
    EXPECT_TRUE(Xdo({QStringLiteral("key"), QStringLiteral("e")}));  // the edit tool
    const Before befores[] = {Before::DialogEscaped, Before::Key,           Before::ClickElsewhere,
                              Before::StripClick,    Before::PaletteClick, Before::DialogCancelled};
    const Zone zones[] = {Zone::Source, Zone::Name, Zone::Target};
    int missed = 0;
    for (int i = 0; i < 20; ++i) {
        // Each kind of step before the click meets each zone.
        const Before before = befores[i % 6];
        const Zone zone = zones[(i + i / 6) % 3];
        Do(before, i);
        const int32_t now = Local::NOWSEQ->Index();
        const int32_t row = (now + 1 + i % 2) % 3;
        Click(InRow(row, zone));
        const bool selected = Local::NOWSEQ->Index() == row;
        missed += selected ? 0 : 1;
        EXPECT_TRUE(selected) << "click " << i + 1 << " on " << Name(zone) << " of row " << row << ", "
                              << Name(before) << ": sequence " << Local::NOWSEQ->Index() << " is current";
        EXPECT_EQ(HighlightedRow(), Local::NOWSEQ->Index()) << "click " << i + 1 << ": the strip highlights another row";
    }
    EXPECT_EQ(missed, 0) << "of 20 clicks";
    EXPECT_EQ(Local::MORPH->SeqTotal, 3);
}

// A press held past the click's time without a move is a drag with no target: its release selects
// the pressed row and moves and copies nothing, on a thumbnail as on a name.
TEST_F(StoryboardClicks, APressHeldWithoutAMoveSelectsItsRowAndMovesNothing) {
    const QStringList order = Order();
    for (const Zone zone : {Zone::Source, Zone::Name, Zone::Target}) {
        const int32_t row = (Local::NOWSEQ->Index() + 1) % 3;
        Drag(InRow(row, zone), InRow(row, zone));
        EXPECT_EQ(Local::NOWSEQ->Index(), row) << Name(zone);
        EXPECT_EQ(Order(), order) << Name(zone);
    }
    EXPECT_FALSE(Local::EDIT->EditChange) << "a selection marked the project changed";
}

// Row 0 dragged by its name to the gap below row 1: the sequence moves there and is current.
TEST_F(StoryboardClicks, ARowDraggedByItsNameMovesItsSequence) {
    const QStringList order = Order();
    const UICanvas& panel = *Local::panSeq;
    Drag(InRow(0, Zone::Name), {panel.Left + 110, panel.Top + 2 * kRow + 2});
    EXPECT_EQ(Order(), (QStringList{order[1], order[0], order[2]}));
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_EQ(HighlightedRow(), 1);
}

// Row 0's source thumbnail dropped on row 2's target thumbnail: that key frame becomes a copy of
// the dragged one, and row 2's sequence is current.
TEST_F(StoryboardClicks, AThumbnailDroppedOnAnotherCopiesItsKeyFrame) {
    Local::NOWSEQ->PushSF();
    const core::FolderItem dragged = Local::MORPH->Seq[0]->SF[0]->File;
    const int32_t draggedDots = Local::MORPH->Seq[0]->SF[0]->DotCount();
    ASSERT_FALSE(Local::MORPH->Seq[2]->SF[1]->File == dragged);
    Drag(InRow(0, Zone::Source), InRow(2, Zone::Target));
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    Local::NOWSEQ->PushSF();
    EXPECT_TRUE(Local::MORPH->Seq[2]->SF[1]->File == dragged) << Local::MORPH->Seq[2]->SF[1]->File.NativePath().toStdString();
    EXPECT_EQ(Local::MORPH->Seq[2]->SF[1]->DotCount(), draggedDots);
    EXPECT_TRUE(Local::MORPH->Seq[0]->SF[0]->File == dragged) << "the dragged key frame changed";
    EXPECT_TRUE(Local::EDIT->EditChange);
}

// The eye: a click hides or shows its sequence alone and leaves the current one; with Shift held, a
// visible sequence's eye hides it and shows all the others, a hidden one's shows it alone.
TEST_F(StoryboardClicks, TheEyeHidesOrShowsItsSequenceAndWithShiftTheOthers) {
    const int32_t current = Local::NOWSEQ->Index();
    auto visible = [] {
        std::string v;
        for (int32_t i = 0; i < Local::MORPH->SeqTotal; ++i) v += Local::MORPH->SeqVisible(i) ? '1' : '0';
        return v;
    };
    ASSERT_EQ(visible(), "111");
    const UICanvas& panel = *Local::panSeq;
    auto eye = [&](int32_t row) { return QPoint(panel.Left + 11, panel.Top + row * kRow + kRow / 2); };
    Click(eye(1));
    EXPECT_EQ(visible(), "101");
    Click(eye(1));
    EXPECT_EQ(visible(), "111");
    ASSERT_TRUE(Xdo({QStringLiteral("keydown"), QStringLiteral("shift")}));
    Click(eye(2));
    EXPECT_EQ(visible(), "110");
    Click(eye(2));
    EXPECT_EQ(visible(), "001");
    ASSERT_TRUE(Xdo({QStringLiteral("keyup"), QStringLiteral("shift")}));
    EXPECT_EQ(Local::NOWSEQ->Index(), current) << "the eye changed the current sequence";
}

// A double click on a name selects its row and opens the description field on it; the name typed
// there and Return store it.
TEST_F(StoryboardClicks, ADoubleClickOnANameOpensItsFieldAndTheTypedNameIsStored) {
    const int32_t row = (Local::NOWSEQ->Index() + 1) % 3;
    DoubleClick(InRow(row, Zone::Name));
    EXPECT_EQ(Local::NOWSEQ->Index(), row);
    EXPECT_TRUE(Xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    EXPECT_TRUE(Xdo({QStringLiteral("type"), QStringLiteral("Walk")}));
    EXPECT_TRUE(Xdo({QStringLiteral("key"), QStringLiteral("Return")}));
    RunEventsFor(300);
    EXPECT_EQ(Local::MORPH->SeqDesc(row), QStringLiteral("Walk"));
    EXPECT_EQ(Local::NOWSEQ->Index(), row);
}

}  // namespace
}  // namespace apptest
