// The first placement: margins of 40 by 60 around the frame, the panel and its 54 pixels of room,
// the minimum size, and centring with halves truncated toward zero.
#include "player/FirstPlacement.h"

#include "player/PlayerLocal.h"
#include "player/frmMAIN.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {

void SizeForFit(Placement& p) {
    p.width = std::max<int64_t>(Local::ShowW + 40, frmMAIN::kPanelWidth);
    p.height = frmMAIN::kPanelHeight + Local::ShowH + 54;
    p.width = std::max<int64_t>(p.width, frmMAIN::kMinWidth);
    p.height = std::max<int64_t>(p.height, frmMAIN::kMinHeight);
}

}  // namespace

Placement FirstPlacement(int64_t sw, int64_t sh, int64_t barHeight) {
    Placement p;
    Local::CalcShowWH(sw - 40, sh - 60);
    SizeForFit(p);
    // The margins above leave no room for the panel: a frame as high as the screen would push the
    // window's top above it. Such a frame is fitted to what the panel and the menu bar leave.
    if (p.height + barHeight > sh) {
        Local::CalcShowWH(sw - 40, sh - barHeight - frmMAIN::kPanelHeight - 54);
        SizeForFit(p);
    }
    p.left = int64_t(std::trunc(double(sw - p.width) / 2.0));
    p.top = int64_t(std::trunc(double(sh - p.height - barHeight) / 2.0));
    return p;
}

}  // namespace player
