#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/edit/CanvasPixel.h"

#include "editor/app/ProgramAttach.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/app/frmMainInput.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/WidgetMouse.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QImage>

#include <fstream>

namespace apptest {

void ProgramWiring::SetUp() {
    AppSandbox::SetUp();
    // Whatever an earlier test put behind the seams goes: the program fills them again.
    Local::Neighbours = Local::StandInNeighbours();
    UI::Neighbours = UI::UINeighbours();
    StartLikeTheProgram();
}

void ProgramWiring::StartWithTwoPictures(QSize first, QSize second) {
    // The clicks and drags here are sent to the canvas, while the program reads the screen's
    // pointer after a click (the control under it is entered again): the pointer that an earlier
    // test in this process left over the window, moved there by a real click, rests off it, in
    // the screen's far corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) QCursor::setPos(screen->geometry().bottomRight());
    AnswerTheSetUp();
    const QString a = Picture("a.png", first.width(), first.height());
    const QString b = Picture("b.png", second.width(), second.height());
    ASSERT_EQ(Start({a, b}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    ASSERT_TRUE(Local::EDIT && Local::PROF && Local::MORPH);
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
}

QString ProgramWiring::Picture(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    const QString path = QString::fromStdString(data.File(name));
    image.save(path);
    return path;
}

App::MenuMain& ProgramWiring::Bar() { return *qobject_cast<App::MenuMain*>(startup->MainWindow()->menuBar()); }

void ProgramWiring::Choose(const char* name, int32_t index) {
    QAction* item = Bar().Item(QString::fromLatin1(name), index);
    ASSERT_TRUE(item) << name << " " << index;
    // The menu opening brings the items' enabling up to date first.
    App::Event_EnableMenuItems();
    item->trigger();
    QApplication::processEvents();
}

void ProgramWiring::Click(int32_t id) {
    const UIControl& c = *Local::uiCont[size_t(id)];
    ASSERT_TRUE(c.Visible) << "control " << id;
    auto& canvas = dynamic_cast<MainCanvas&>(*startup->MainWindow()->PB);
    const int32_t x = c.Left + c.Width / 2, y = c.Top + c.Height / 2;
    canvas.PB_MouseMove(x, y);
    canvas.PB_MouseDown(x, y);
    canvas.PB_MouseUp(x, y);
    QApplication::processEvents();
}

QPoint ProgramWiring::Middle(int32_t id) const {
    const UIControl& c = *Local::uiCont[size_t(id)];
    return {c.Left + c.Width / 2, c.Top + c.Height / 2};
}

void ProgramWiring::ClickCanvas(QPoint p, Qt::MouseButton button) {
    QWidget& canvas = *startup->MainWindow()->PB;
    // The pointer comes in as a hand moves it, in more than one step: the controls and the edit
    // views see it arrive.
    testsupport::SendMouse(canvas, QEvent::MouseMove, p - QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    testsupport::SendMouse(canvas, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    testsupport::SendMouse(canvas, QEvent::MouseButtonPress, p, button, button);
    testsupport::SendMouse(canvas, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    QApplication::processEvents();
}

void ProgramWiring::DragCanvas(QPoint from, QPoint to) {
    QWidget& canvas = *startup->MainWindow()->PB;
    testsupport::SendMouse(canvas, QEvent::MouseMove, from - QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    testsupport::DragMouse(canvas, from, to);
    QApplication::processEvents();
}

QPoint ProgramWiring::InEditView(int32_t view, int dx, int dy) const {
    const Local::RECTWH& r = Local::EDIT->EFWin[size_t(view)];
    return {r.x + r.w / 2 + dx, r.y + r.h / 2 + dy};
}

QPoint ProgramWiring::AtFramePoint(int32_t view, float x, float y) const {
    return edittest::NearestCanvasPixel(*Local::PSF[size_t(view)], x, y);
}

void ProgramWiring::ChooseSkin(int32_t tile) {
    Answering<frmConfig> answer([tile](frmConfig* w) {
        CanvasAR& skin = *w->pSkin[size_t(tile)];
        const QPoint middle(skin.width() / 2, skin.height() / 2);
        testsupport::SendMouse(skin, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
        testsupport::SendMouse(skin, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
        w->cmdOK->click();
    });
    Choose("mnuToolsSub", 3);
    RunEventsFor(300);
    ASSERT_TRUE(answer.shown) << "the skin page did not show";
}

}  // namespace apptest
