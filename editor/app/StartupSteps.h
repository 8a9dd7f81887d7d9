// The start-up module CallBack: the splash (and the about box, which is the same overlay), the
// start time the splash's minimum time counts from, the flag the window's handlers wait for, and
// the small decisions of the start-up steps.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace CallBack {

// Seconds of the tick clock when the splash had been put up.
extern float ProgStartTime;
// False until the start-up steps are done; the main window's size and menu handlers wait for it.
extern bool StartupDone;
// The clean splash picture the overlay's copy is restored from.
extern QImage SplashPicture;

// The tick clock in seconds (60 ticks a second since the system started).
float TickSeconds();
// InitSub1: ProgStartTime = the tick clock now.
void InitSub1();
// How long the splash stays up more once everything is made: 2 s while less than 3 s have passed
// since ProgStartTime, else 1 s.
float SplashWaitSeconds(float elapsed);
// The screen check: a main screen narrower than 800 pixels cannot hold the window.
inline bool ScreenWideEnough(int32_t width) { return width >= 800; }

// Whether the main window, at `frame`, lies out of sight once it is placed: its top-left corner is
// on none of the screens (a window manager may have pulled such a window part of the way in). A
// window whose corner is on a screen stays where the user left it.
bool OutOfSight(const QRect& frame, const QList<QRect>& screens);

// The overlay's place on a screen of that size: the truncated half of each difference.
int32_t CentredOffset(int32_t screen, int32_t picture);
// A new overlay with a copy of the splash picture, centred on the main screen, shown and kept in
// Local.frmSplash; an earlier overlay still up is closed. The picture is SPLASH_PICTURE; a missing file gives a plain picture of the least
// size with the product's name, so that start-up goes on.
void LoadSplash();
// Restores the version line's regions from SplashPicture and draws the text at (393, 94) in 10
// points, colour 0x606060, on the picture of Local.frmSplash; the caller shows it (Update). Without
// an overlay std::logic_error, and nothing is drawn.
void DrawLayeredSplashBox(const QString& version);
// The about box: the overlay again, over the middle of the main window, closed by a click.
void ShowAbout();

}  // namespace CallBack
