// The main window from the keyboard: the Play menu's items and their keys (play and pause, a frame
// back or on, the first and the last frame, full screen in and out), and the controls that keep their
// own keys while they have the focus: the sliders their arrows, Home and End; the check boxes and
// buttons their Space, which ticks or presses them. Every other player key acts wherever the focus is
// in the window; the window opens with the focus on the frame.
#include "player/MenuBar1.h"
#include "player/PlayerLocal.h"
#include "player/frmFullScreen.h"
#include "player/frmMAIN.h"

#include "editor/ui/PushButtonCP.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace player {

void frmMAIN::BindPlayMenu(MenuBar1* menu) {
    connect(menu->PlayPause, &QAction::triggered, this, [this] { StartPlay(); });
    connect(menu->PreviousFrame, &QAction::triggered, this, [this] { StepFrame(-1); });
    connect(menu->NextFrame, &QAction::triggered, this, [this] { StepFrame(1); });
    connect(menu->FirstFrame, &QAction::triggered, this, [this] { ShowFrame(1); });
    connect(menu->LastFrame, &QAction::triggered, this, [this] { ShowFrame(TotalFrames); });
    connect(menu->FullScreen, &QAction::triggered, this, [this] { ToggleFullScreen(); });
    connect(menu->LeaveFullScreen, &QAction::triggered, this, [this] {
        if (mFullScreen) mFullScreen->CheckKey(QString(QChar(27)));
    });
    for (QWidget* control : std::initializer_list<QWidget*>{scrSpeed, scrP, chkReverse[0], chkReverse[1], chkFullScreen,
                                                            cmdAbout, cmdPlay})
        control->installEventFilter(this);
}

bool frmMAIN::KeepsOwnKey(QObject* control, const QKeyEvent& key) const {
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    if (control == scrSpeed || control == scrP)
        return key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Home ||
               key.key() == Qt::Key_End;
    const bool button = control == chkReverse[0] || control == chkReverse[1] || control == chkFullScreen ||
                        control == cmdAbout || control == cmdPlay;
    return button && key.key() == Qt::Key_Space;
}

void frmMAIN::StepFrame(int64_t delta) {
    if (tmrDisplay->isActive()) StartPlay();
    // From the frame the slider and the counter show: the position has moved on past it while playing.
    ShowFrame(scrP->value() + delta);
}

void frmMAIN::ShowFrame(int64_t n) {
    if (TotalFrames < 1) return;
    n = std::clamp<int64_t>(n, 1, TotalFrames);
    // The slider's own change shows the frame; at the value it holds already, the same is done here.
    if (scrP->value() != n) scrP->setValue(int(n));
    else scrP_ValueChanged();
}

void frmMAIN::ToggleFullScreen() {
    if (mFullScreen) {
        mFullScreen->CheckKey(QString(QChar(27)));
        return;
    }
    if (chkFullScreen->isChecked()) chkFullScreen_Action();
    else chkFullScreen->setChecked(true);
}

}  // namespace player
