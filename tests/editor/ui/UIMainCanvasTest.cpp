// The main canvas under Qt's own mouse, wheel, leave and tooltip events: refused presses swallow
// their drags and release, hover comes from tracked moves, a double click's second press is a press
// and the double click follows its release, the right button is the contextual click, wheel turns
// become whole notches, tooltips come from the hovered control; the controls are asked by section
// and layout, the holder of the mouse alone gets the moves, and only dirty rectangles are painted.
#include "editor/foundation/CommonInput.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UICheckBox.h"
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"
#include "tests/editor/ui/LoggingControl.h"
#include "tests/editor/ui/SkinHost.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace {

using uitest::LoggingControl;
using Events = std::vector<std::string>;

class UIMainCanvasTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        mButton = Place<LoggingControl>(30, 20, 20, 40, 20);
    }

    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(p), QPointF(mCanvas.mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&mCanvas, &event);
    }
    void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) { Send(QEvent::MouseMove, p, Qt::NoButton, held); }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) { Send(QEvent::MouseButtonPress, p, button, button); }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void Wheel(QPoint p, QPoint angle) {
        QWheelEvent event(QPointF(p), QPointF(mCanvas.mapToGlobal(p)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&mCanvas, &event);
    }

    std::shared_ptr<LoggingControl> mButton;
};

TEST_F(UIMainCanvasTest, OnlyTheRectanglesAskedForArePaintedFromTheMainPicture) {
    Local::MainImage.setPixelColor(25, 30, Qt::red);
    mCanvas.Invalidate(20, 20, 40, 20);
    mCanvas.Invalidate(100, 100, 5, 5);
    EXPECT_EQ(Painted(), QRegion(20, 20, 40, 20) + QRegion(100, 100, 5, 5));
    mCanvas.Invalidate(10, 10, 0, 5);  // nothing to paint
    EXPECT_TRUE(Painted().isEmpty());
    const QImage shown = mCanvas.grab().toImage();
    EXPECT_EQ(shown.pixelColor(25, 30), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(200, 150), uitest::kBackground);
}

TEST_F(UIMainCanvasTest, HoverFollowsTrackedMovesAndLeavingTheCanvasLetsGo) {
    EXPECT_TRUE(mCanvas.hasMouseTracking());
    Move({25, 25});
    Move({30, 28});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mCanvas, &leave);
    EXPECT_EQ(mButton->Events(), Events({"MouseEnter 5,5", "MouseMove 10,8", "MouseExit"}));
    EXPECT_FALSE(mButton->Focused);
}

TEST_F(UIMainCanvasTest, ATakenPressGetsItsDragsAndReleaseAndARefusedOneNeither) {
    Move({25, 25});
    Press({25, 25});
    Move({80, 90}, Qt::LeftButton);
    Release({81, 91});
    Move({25, 25});
    EXPECT_EQ(mButton->Events(), Events({"MouseEnter 5,5", "MouseDown 5,5", "MouseDrag 60,70", "MouseUp 61,71",
                                         "MouseEnter 5,5"}));
    mButton->takePress = false;
    Press({26, 26});
    Move({27, 27}, Qt::LeftButton);
    Release({27, 27});
    // The press first brings the hover to its own point; its drag and release are swallowed, and
    // the refused press leaves nothing held.
    EXPECT_EQ(mButton->Events(), Events({"MouseMove 6,6", "MouseDown 6,6"})) << "drag and release are swallowed";
    EXPECT_FALSE(mButton->Downed) << "the refused press left the control pressed";
}

TEST_F(UIMainCanvasTest, APressNoControlTakesIsStillTakenByTheCanvas) {
    auto other = Place<LoggingControl>(31, 200, 100, 40, 40);
    Press({150, 150});  // on no control
    other->CheckEnter(0, 210, 110);
    other->CheckDown(210, 110);  // pressed by other means: the canvas's drags reach it
    other->Events();
    Move({220, 120}, Qt::LeftButton);
    EXPECT_EQ(other->Events(), Events({"MouseDrag 20,20"}));
    Release({220, 120});
}

TEST_F(UIMainCanvasTest, TheRightButtonIsTheContextualClick) {
    Move({25, 25});
    Press({25, 25}, Qt::RightButton);
    Press({25, 25}, Qt::LeftButton);  // a second button while one is held is no new press
    Release({25, 25}, Qt::LeftButton);
    Release({25, 25}, Qt::RightButton);
    Press({25, 25}, Qt::MiddleButton);
    EXPECT_EQ(mButton->Events(), Events({"MouseEnter 5,5", "ContextualMouseDown 5,5", "MouseUp 5,5", "Click"}));
    EXPECT_FALSE(UI::IsContextualClick()) << "only while the press is offered";
}

TEST_F(UIMainCanvasTest, TheSecondPressOfADoubleClickIsAPressAndTheDoubleClickFollowsItsRelease) {
    Move({25, 25});
    mButton->Events();
    Press({25, 25});
    Release({25, 25});
    Move({25, 25});
    Send(QEvent::MouseButtonDblClick, {26, 26}, Qt::LeftButton, Qt::LeftButton);
    Release({27, 27});
    EXPECT_EQ(mButton->Events(), Events({"MouseDown 5,5", "MouseUp 5,5", "Click", "MouseEnter 5,5", "MouseMove 6,6",
                                         "MouseDown 6,6", "MouseUp 7,7", "Click", "DoubleClick 6,6"}));
}

TEST_F(UIMainCanvasTest, WheelTurnsBecomeWholeNotchesPositiveTowardTheUser) {
    Move({25, 25});
    mButton->Events();
    Wheel({25, 25}, {0, -120});
    Wheel({25, 25}, {0, 240});
    Wheel({25, 25}, {0, 60});   // half a notch: kept
    Wheel({25, 25}, {0, 60});   // and completed
    Wheel({25, 25}, {-120, 0});
    EXPECT_EQ(mButton->Events(),
              Events({"MouseWheel 5,5 0,1", "MouseWheel 5,5 0,-2", "MouseWheel 5,5 0,-1", "MouseWheel 5,5 1,0"}));
}

TEST_F(UIMainCanvasTest, TheTooltipIsTheHoveredControlsOverItsRectangle) {
    mButton->Tooltip = QStringLiteral("Play");
    QHelpEvent before(QEvent::ToolTip, QPoint(30, 30), mCanvas.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&mCanvas, &before);
    EXPECT_FALSE(QToolTip::isVisible()) << "no control has the pointer yet";
    Move({25, 25});
    QHelpEvent inside(QEvent::ToolTip, QPoint(30, 30), mCanvas.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&mCanvas, &inside);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Play"));
    Move({200, 150});  // the control lets go: its help tag goes
    EXPECT_FALSE(mCanvas.HelpTagVisible());
    EXPECT_TRUE(mCanvas.HelpTag().isEmpty());
}

TEST_F(UIMainCanvasTest, EachSectionIsAskedOnlyWhileTheLayoutShowsIt) {
    auto preview = Place<LoggingControl>(40, 100, 20, 40, 20);
    preview->Part = 1;
    auto storyboard = Place<LoggingControl>(82, 100, 150, 40, 20);
    storyboard->Part = 2;
    mLayout.Preview = false;
    mLayout.Storyboard = false;
    Move({110, 25});
    Move({110, 155});
    EXPECT_TRUE(preview->Events().empty());
    EXPECT_TRUE(storyboard->Events().empty());
    mLayout.Preview = true;
    mLayout.Storyboard = true;
    mLayout.EditArea = false;
    Move({110, 25});
    Move({25, 25});   // leaves the preview control
    Move({25, 25});   // the edit area is not shown
    Move({110, 155});
    EXPECT_EQ(preview->Events(), Events({"MouseEnter 10,5", "MouseExit"}));
    EXPECT_TRUE(mButton->Events().empty());
    EXPECT_EQ(storyboard->Events(), Events({"MouseEnter 10,5"}));
}

TEST_F(UIMainCanvasTest, OnTheFramePageTheStoryboardLetsGoSoThatTheFrameSliderTakesTheWheel) {
    mLayout.ViewMode = 3;
    auto storyboard = Place<LoggingControl>(82, 100, 150, 40, 20);
    storyboard->Part = 2;
    Local::scrPF = Place<UIScroll>(90, 300, 0, 17, 140);
    Local::scrPF->Part = 3;
    Local::scrPF->Direction = Local::SLIDER_VERTICAL;
    Local::scrPF->MaxValue = 1000;
    Local::scrPF->ValueLength(0);
    Local::scrPF->ValueStep(4);
    Move({25, 25});  // the edit area's controls take no part on the frame page
    EXPECT_TRUE(mButton->Events().empty());
    Move({110, 155});
    Move({305, 50});  // lets go of the storyboard button
    Move({305, 50});  // enters the frame slider
    EXPECT_EQ(storyboard->Events(), Events({"MouseEnter 10,5", "MouseExit"}));
    EXPECT_TRUE(Local::scrPF->Focused);
    Wheel({305, 50}, {0, -120});
    EXPECT_EQ(Local::scrPF->Value(), 4);
    EXPECT_EQ(Calls(), std::vector<std::string>({"ShowFramePage 4"}));

    // Where no control takes the wheel on the frame page, it scrolls the page by the bar's step.
    Move({200, 100});  // lets go of the frame slider
    Wheel({200, 100}, {0, -240});
    EXPECT_EQ(Local::scrPF->Value(), 12);
    Local::scrPF->Value(999);
    Wheel({200, 100}, {0, -120});
    EXPECT_EQ(Local::scrPF->Value(), 1000);
    Local::scrPF->Visible = false;
    Wheel({200, 100}, {0, 120});
    EXPECT_EQ(Local::scrPF->Value(), 1000);
}

TEST_F(UIMainCanvasTest, WhileAControlHoldsTheMouseItAloneGetsTheMoves) {
    auto view = Place<LoggingControl>(75, 100, 50, 100, 100);
    Common::SetCaptureTo(75);
    Move({25, 25});
    EXPECT_TRUE(mButton->Events().empty()) << "no hover while the capture lasts";
    EXPECT_EQ(view->Events(), Events({"MouseMove -75,-25"}));
    Common::ReleaseCapture();
    Move({25, 25});
    EXPECT_EQ(mButton->Events(), Events({"MouseEnter 5,5"}));
}

TEST_F(UIMainCanvasTest, AnEventThatFailsEndsThereAndTheNextIsHandled) {
    UI::Neighbours.Layout = nullptr;
    Move({25, 25});  // the move fails: no control is entered
    EXPECT_TRUE(mButton->Events().empty());
    mButton->CheckEnter(0, 25, 25);
    mButton->Events();
    UI::Neighbours.txtFrames = nullptr;
    Press({25, 25});
    EXPECT_EQ(mButton->Events(), Events({"MouseDown 5,5"}));
}

// A small skin: picture n of w x h cells, `columns` across and four states down, each cell a flat
// colour of its own.
QImage Cells(int w, int h, int columns, int seed) {
    QImage picture(w * columns, h * 4, QImage::Format_ARGB32_Premultiplied);
    for (int column = 0; column < columns; ++column)
        for (int state = 0; state < 4; ++state)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    picture.setPixelColor(column * w + x, state * h + y,
                                          QColor((seed * 70 + column * 50) % 256, (state * 80 + 40) % 256,
                                                 (seed * 30 + column * 90 + state * 20) % 256));
    return picture;
}

TEST_F(UIMainCanvasTest, AUserClickingAndDraggingSeesTheSkinRedrawnAsRecorded) {
    Local::uiCont[30].reset();
    AddPicture(3, Cells(40, 20, 1, 1));
    AddPicture(4, Cells(20, 20, 1, 2));
    AddPicture(5, Cells(20, 16, 1, 3));
    AddPicture(10, Cells(4, 17, 1, 4).copy(0, 0, 4, 17));
    AddPicture(11, Cells(17, 17, 2, 5));
    AddPicture(12, Cells(7, 17, 4, 6));
    auto button = Place<UICommandButton>(24, 10, 10, 40, 20, 3);
    auto box = Place<UICheckBox>(16, 60, 10, 20, 20, 4);
    auto bar = Place<UIScroll>(67, 10, 60, 200, 17);
    bar->Picture(10);
    bar->PictureSlider(12);
    bar->PictureButton(11);
    bar->MaxValue = 1000;
    bar->ValueLength(100);
    bar->Draw();
    auto slider = Place<UISlider>(74, 10, 100, 100, 16);
    slider->PictureSlider(5);
    slider->MaxValue = 100;
    slider->Draw();
    mCanvas.Invalidate();
    Painted();

    auto click = [this](QPoint p) {
        Move(p);
        Move(p);  // the first move may only let the last control go
        Press(p);
        QCursor::setPos(mCanvas.mapToGlobal(p));  // the pointer stays where it was released
        Release(p);
    };
    click({20, 15});
    click({65, 15});
    Move({35, 68});
    Move({35, 68});
    Press({35, 68});  // on the scroll bar's slider
    Move({120, 70}, Qt::LeftButton);
    Release({120, 70});
    click({80, 108});  // beside the slider's knob
    EXPECT_EQ(Calls(), std::vector<std::string>({"DOButtonAction 24", "DOButtonAction 16", "ChangeViewport 0 0",
                                                 "ChangeMoviePos True"}));
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(bar->Value(), 512);
    EXPECT_EQ(slider->Value(), 75);

    // The whole window as the user sees it.
    testsupport::ExpectLikeKept(mCanvas.grab().toImage(), QStringLiteral(BV_UI_TEST_DIR),
                                QStringLiteral("SkinnedScene"));
}

}  // namespace
