// Playback in the main window: the display step on every tick, play and pause, the speed and the
// position sliders, Auto Loop and Auto Reverse, and when the sound starts and stops.
#include "player/PackageIndex.h"
#include "player/PlaybackOrder.h"
#include "player/PlayerCanvas.h"
#include "player/PlayerLocal.h"
#include "player/frmFullScreen.h"
#include "player/frmMAIN.h"

#include "editor/foundation/ShownNumbers.h"
#include "editor/ui/PushButtonCP.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTimer>

namespace player {

void frmMAIN::tmrDisplay_Action() {
    const int64_t pos = Local::CurrentPos;
    const bool held = Local::pica.IsHeld(pos);
    // A frame not loaded yet holds playback here; a frame that cannot be shown is passed over, the
    // frame before it staying on display.
    if (!held && !Local::pica.IsFailed(pos)) return;
    if (HaveSound) {
        if (pos == 1) SoundPlay();
        else if (pos == TotalFrames && !AutoReverse) SoundStop();
    }
    if (held) {
        mAwaitedShown = 0;
        Local::pica.SetShown(pos);
        if (Local::P) Local::P->repaint();
    }
    Local::NoAutoChange = true;
    scrP->setValue(int(pos));
    Local::NoAutoChange = false;
    lblP[0]->setText(Common::ShownWhole(pos));
    lblP[0]->repaint();
    const PlayMove move = NextMove({pos, PlaySteps, AutoLoop, AutoReverse}, TotalFrames);
    if (move.pause) {
        StartPlay();
        return;
    }
    Local::CurrentPos = move.pos;
    PlaySteps = move.steps;
}

void frmMAIN::StartPlay() {
    if (!tmrDisplay->isActive()) {
        cmdPlay->setText(QStringLiteral("Pause"));
        tmrDisplay->start();
        if (HaveSound) SoundPlay();
        return;
    }
    cmdPlay->setText(QStringLiteral("Play"));
    tmrDisplay->stop();
    if (HaveSound) SoundStop();
    if (chkFullScreen->isChecked() && mFullScreen) mFullScreen->TakeFocus();
}

void frmMAIN::SoundPlay() {
    if (AddedSound) AddedSound->Play();
}

void frmMAIN::SoundStop() {
    if (AddedSound) AddedSound->Stop();
}

void frmMAIN::cmdPlay_Action() { StartPlay(); }

void frmMAIN::PS_MouseDown() { StartPlay(); }

void frmMAIN::scrSpeed_ValueChanged() {
    DisplaySpeed = scrSpeed->value();
    lblSpeed[2]->setText(Common::ShownWhole(DisplaySpeed));
    lblSpeed[2]->repaint();
    tmrDisplay->setInterval(DisplayPeriod(DisplaySpeed));
    // The loader keeps half the display period, so that it stays ahead at the new speed.
    tmrInit->setInterval(LoaderPeriod(DisplaySpeed));
}

void frmMAIN::scrP_ValueChanged() {
    if (Local::NoAutoChange) return;
    Local::CurrentPos = scrP->value();
    lblP[0]->setText(Common::ShownWhole(Local::CurrentPos));
    lblP[0]->repaint();
    Local::pica.SetShown(Local::CurrentPos);
    mAwaitedShown = Local::pica.Shown() == Local::CurrentPos ? 0 : Local::CurrentPos;
    if (Local::P) Local::P->repaint();
}

void frmMAIN::chkReverse_Action(int index) {
    if (index == 0) AutoLoop = chkReverse[0]->isChecked();
    else AutoReverse = chkReverse[1]->isChecked();
}

}  // namespace player
