// The player's shared state, one set per running player: the canvas showing frames now, the frame
// pictures, the position, the declared and the drawn frame sizes, and the program-change flag.
#pragma once

#include "player/FrameStore.h"

#include <QString>

#include <cstdint>

namespace player {

class PlayerCanvas;

namespace Local {

// The canvas on which frames are shown now: the main window's or the full-screen window's.
extern PlayerCanvas* P;
// The frame pictures, indexes 0 .. TotalFrames; index 0 is never filled.
extern FrameStore pica;
// Number of the frame on display, from 1.
extern int64_t CurrentPos;
// The frame size the package declares.
extern int64_t PW, PH;
// The size frames are drawn at now; one pair serves both windows.
extern int64_t ShowW, ShowH;
// True while the program itself sets a control's value, so that its change handler does nothing.
extern bool NoAutoChange;

// Everything back to zero, False and empty, as at the player's start.
void Reset();

// True for any value other than 0.
bool CBool(int64_t value);
// The value plus 0.5, truncated toward zero: 2.5 gives 3, -0.5 gives 0.
int64_t CInt(double value);

// Sounds the alert, then shows a modal caution box titled "Error" with one OK button.
void ErrInfoMsgBox(const QString& message);

// Sets ShowW and ShowH to PW x PH scaled down, never up, to fit MW x MH: first to the width, then,
// if still too high, to the height, each step truncated.
void CalcShowWH(int64_t MW, int64_t MH);

}  // namespace Local
}  // namespace player
