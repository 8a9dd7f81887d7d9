// A press in the running editor belongs to its gesture alone: a pop-up menu, a dialog or a lost
// release never leaves the canvas holding a press, and a later press goes to the view it is made in.
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/support/WidgetMouse.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace apptest {
namespace {

class PressLifecycle : public ProgramWiring {
protected:
    QWidget& Canvas() { return *startup->MainWindow()->PB; }

    // The add tool, then a click at each point of edit view 0 with "sync add" on.
    void AddSyncedDots(std::initializer_list<QPoint> points) {
        Local::PROF->AddDotSync(true);
        ClickCanvas(Middle(9));
        for (const QPoint& p : points) ClickCanvas(InEditView(0, p.x(), p.y()));
    }
    // Three dots of image 1 in a selection box, with the edit tool.
    void SelectThreeDots() {
        AddSyncedDots({{-20, -15}, {20, -10}, {-5, 20}});
        ClickCanvas(Middle(8));
        DragCanvas(InEditView(0, -40, -35), InEditView(0, 40, 40));
        ASSERT_TRUE(Local::EDIT->PickBoxVisible);
        ASSERT_EQ(Local::EditObjectTotal, 3);
    }

    // A right-button click at p as the window system delivers it while menus may open: the press
    // goes to the canvas; whenever a pop-up menu is up, the release (if the button is still down)
    // and then Escape go to the menu, as the menu holds the mouse and the keyboard. Answers how
    // many menus came up.
    int RightClickDismissingMenus(QPoint p) {
        int menus = 0;
        bool down = true;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) return;
            ++menus;
            if (down) {
                down = false;
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), menu->mapToGlobal(QPointF(-5, -5)),
                                    Qt::RightButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(menu, &release);
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        watch.start();
        testsupport::SendMouse(Canvas(), QEvent::MouseMove, p - QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        testsupport::SendMouse(Canvas(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        testsupport::SendMouse(Canvas(), QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
        if (down) {
            down = false;
            testsupport::SendMouse(Canvas(), QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
        }
        RunEventsFor(150);
        return menus;
    }
    // Two pictures with a pair of dots and the edit tool; the left button pressed and held at a
    // point of image 1, the press taken.
    void HoldAPressInImage1() {
        StartWithTwoPictures();
        AddSyncedDots({{-20, -15}});
        ClickCanvas(Middle(8));
        mHeld = InEditView(0, 30, 30);
        testsupport::SendMouse(Canvas(), QEvent::MouseMove, mHeld, Qt::NoButton, Qt::NoButton);
        testsupport::SendMouse(Canvas(), QEvent::MouseButtonPress, mHeld, Qt::LeftButton, Qt::LeftButton);
        ASSERT_TRUE(AnyControlHeld());
    }
    QPoint mHeld;
    // Whether any skinned control still holds a press.
    static bool AnyControlHeld() {
        for (const auto& c : Local::uiCont)
            if (c && c->Downed) return true;
        return false;
    }
    float Spread() const {
        float x0 = 0, y0 = 0, x2 = 0, y2 = 0;
        Local::EF[0]->DotPos(0, x0, y0);
        Local::EF[0]->DotPos(2, x2, y2);
        return std::hypot(x2 - x0, y2 - y0);
    }
};

TEST_F(PressLifecycle, AfterTheTransformMenuIsDismissedTheEditViewsStillTakeTheMouse) {
    StartWithTwoPictures();
    SelectThreeDots();
    ASSERT_EQ(RightClickDismissingMenus(InEditView(0)), 1) << "a right click inside the box brings up the menu";
    EXPECT_FALSE(AnyControlHeld()) << "a control still holds the dismissed press";

    // A handle drag scales the selection, and a second right click brings the menu up again.
    Choose("mnuEditTransform", 0);  // Scale
    const float before = Spread();
    const Local::FLOATPOINT handle = Local::EDIT->BlockPickPoint[4][clsEdit::PICKPOINT_SHOWN];
    const QPoint from = AtFramePoint(0, handle.x, handle.y);
    DragCanvas(from, from + QPoint(14, 12));
    EXPECT_GT(Spread(), before * 1.1) << "the handle drag after the dismissed menu did nothing";
    EXPECT_EQ(RightClickDismissingMenus(InEditView(0)), 1) << "the second right click brought up nothing";
    EXPECT_FALSE(AnyControlHeld());
}

TEST_F(PressLifecycle, APressWhoseReleaseWentElsewhereIsEndedByTheNextEvent) {
    // A press in view 1 whose release never reaches the canvas (another window took it); then the
    // pointer moves with no button held and a click comes in view 2.
    HoldAPressInImage1();
    testsupport::SendMouse(Canvas(), QEvent::MouseMove, mHeld + QPoint(3, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(AnyControlHeld()) << "the lost release left the press held";
    ClickCanvas(Middle(9));  // the add tool: the tool bar takes the click
    EXPECT_EQ(Local::EDIT->NowDoID, 9);
    ClickCanvas(InEditView(1, 10, 5));
    EXPECT_EQ(Local::EF[0]->DotCount(), 2);
    EXPECT_EQ(Local::EF[1]->DotCount(), 2);
    for (int32_t w = 0; w <= 1; ++w) {
        float x = 0, y = 0;
        Local::EF[size_t(w)]->DotPos(1, x, y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < Local::EF[size_t(w)]->FrameWidth() && y < Local::EF[size_t(w)]->FrameHeight())
            << "dot 1 of image " << w + 1 << " at " << x << "," << y;
    }
}

TEST_F(PressLifecycle, ADialogOpenedDuringAPressLeavesNoPressBehind) {
    // A message box comes up while the button is held in view 1 (as an error or a question may);
    // the user answers it and the release goes to the box.
    HoldAPressInImage1();
    QTimer::singleShot(0, [] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Note"), QStringLiteral("Note"));
        QTimer::singleShot(50, &box, [&box] {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), box.mapToGlobal(QPointF(2, 2)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &release);
            box.accept();
        });
        box.exec();
    });
    RunEventsFor(300);
    EXPECT_FALSE(AnyControlHeld()) << "the press outlived the dialog";
    // The next press is a press of its own: a click in view 2 with the add tool adds a pair.
    ClickCanvas(Middle(9));
    ClickCanvas(InEditView(1, 10, 5));
    EXPECT_EQ(Local::EF[1]->DotCount(), 2);
}

TEST_F(PressLifecycle, APlaceholderIsPlacedByTheFirstPressInTheOtherView) {
    StartWithTwoPictures();
    Local::PROF->AddDotSync(false);
    ClickCanvas(Middle(9));  // the add tool
    // Each way the pointer gets over to image 2 before its one press there: moved by hand, or put
    // on the placeholder by the jump to the partner (no move the controls heard of).
    const struct {
        const char* way;
        bool jump;
    } cases[] = {{"moved by hand", false}, {"put there by the jump", true}};
    for (int32_t d = 0; d < 2; ++d) {
        const auto& c = cases[d];
        SCOPED_TRACE(c.way);
        Local::PROF->AddDotJump(c.jump);
        const QPoint start = InEditView(0, -10 + 20 * d, -10);
        ClickCanvas(start);
        RunEventsFor(100);
        ASSERT_EQ(Local::EF[1]->DotCount(), d + 1);
        ASSERT_EQ(int(Local::EF[1]->PT[size_t(d)].Status), int(Local::Dummy));
        QPoint target = InEditView(1, 15, 12 + 10 * d);
        if (c.jump) {
            target = Canvas().mapFromGlobal(QCursor::pos());
        } else {
            for (int k = 1; k <= 8; ++k)
                testsupport::SendMouse(Canvas(), QEvent::MouseMove, start + (target - start) * k / 8, Qt::NoButton,
                                       Qt::NoButton);
        }
        const Local::RECTWH& view = Local::EDIT->EFWin[1];
        ASSERT_TRUE(view.x <= target.x() && target.x() < view.x + view.w) << "the pointer is not over image 2";
        testsupport::SendMouse(Canvas(), QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
        testsupport::SendMouse(Canvas(), QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        EXPECT_EQ(Local::EF[1]->DotCount(), d + 1) << "the press added a dot instead of placing the placeholder";
        EXPECT_EQ(int(Local::EF[0]->PT[size_t(d)].Status), int(Local::Paired));
        EXPECT_EQ(int(Local::EF[1]->PT[size_t(d)].Status), int(Local::Paired))
            << "the first press in image 2 left the placeholder waiting";
    }
}

}  // namespace
}  // namespace apptest
