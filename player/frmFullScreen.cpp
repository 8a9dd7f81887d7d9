// The full-screen view: its fit, its keys and mouse, and the way back to the main window with the
// drawn size restored and the Full Screen box cleared.
#include "player/frmFullScreen.h"

#include "player/PlayerCanvas.h"
#include "player/PlayerLocal.h"
#include "player/frmMAIN.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace player {

frmFullScreen::frmFullScreen(frmMAIN* main) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), mMain(main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(600, 400);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    PS = new PlayerCanvas(this);
    PS->setGeometry(293, 80, 100, 100);
    PS->setFocusPolicy(Qt::StrongFocus);
    connect(PS, &PlayerCanvas::MouseDown, this, [this] { CheckKey(QString(QChar(27))); });
}

void frmFullScreen::Open() {
    OldShowW = Local::ShowW;
    OldShowH = Local::ShowH;
    if (QScreen* screen = mMain->screen()) setScreen(screen);
    if (QScreen* screen = this->screen()) setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    TakeFocus();
}

void frmFullScreen::TakeFocus() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void frmFullScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Local::CalcShowWH(width(), height());
    const int w = int(Local::ShowW), h = int(Local::ShowH);
    PS->setGeometry(int(std::trunc((width() - w) / 2.0)), int(std::trunc((height() - h) / 2.0)), w, h);
    PS->show();
}

void frmFullScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space: CheckKey(QString(QChar(32))); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: CheckKey(QString(QChar(13))); break;
        case Qt::Key_Escape:
        // F11 and F toggle the view in the main window: here they leave it.
        case Qt::Key_F11:
        case Qt::Key_F: CheckKey(QString(QChar(27))); break;
        default: CheckKey(event->text()); break;
    }
    event->accept();
}

void frmFullScreen::mousePressEvent(QMouseEvent* event) {
    event->accept();
    CheckKey(QString(QChar(27)));
}

void frmFullScreen::CheckKey(const QString& key) {
    if (key.isEmpty()) return;
    switch (key.at(0).unicode()) {
        case 32:
        case 13: mMain->StartPlay(); break;
        case 27: Leave(); break;
        default: break;
    }
}

void frmFullScreen::Leave() {
    if (mLeaving) return;
    mLeaving = true;
    Local::ShowW = OldShowW;
    Local::ShowH = OldShowH;
    Local::NoAutoChange = true;
    mMain->chkFullScreen->setChecked(false);
    Local::NoAutoChange = false;
    Local::P = mMain->PS;
    // The main window's canvas last drew the frame shown when the view opened: it shows the current one.
    mMain->PS->update();
    close();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace player
