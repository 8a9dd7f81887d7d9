// What the window skin's layout pass asks of the parts of the editor built over it: the main
// window (its size and least size, the play timer), the editor controller (the edit windows and the
// preview laid out inside the rectangles the pass computed) and the storyboard. Each of those parts
// puts its entries in when it is built; an entry left empty stands for a missing object, and the
// layout pass that needs it ends with UI::MissingNeighbour.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QSize>

#include <cstdint>
#include <functional>

namespace Skin {

struct SkinNeighbours {
    // ---- frmMAIN
    // The width and height of the window's content area, in window pixels.
    std::function<QSize()> WindowSize;
    // Asks the window for this content size. The window may stay smaller (a screen too small, a
    // window manager that refuses): WindowSize then answers what it took.
    std::function<void(int32_t width, int32_t height)> ResizeWindow;
    // The window's least content size.
    std::function<void(int32_t width, int32_t height)> MinimumSize;
    // frmMAIN.tmrPlay.Enabled: playback runs (the pause button shows in place of the play button).
    std::function<bool()> Playing;

    // ---- clsEdit (Local.EDIT)
    // clsEdit.InitEditWin: the edit windows laid out in the rectangles of "SC" and "DC".
    std::function<void(const Local::RECTWH& sc, const Local::RECTWH& dc)> InitEditWin;
    // clsEdit.InitPreviewWin: the preview laid out in the rectangle of "PC".
    std::function<void(const Local::RECTWH& pc)> InitPreviewWin;

    // ---- clsSequenceList (Local.SEQLIST)
    // clsSequenceList.Visible: the storyboard strip is shown.
    std::function<bool()> StoryboardVisible;
    // clsSequenceList.SeqWindowShow: the rows laid out and shown in the strip's canvas.
    std::function<void()> SeqWindowShow;
};

// The entries in use; all empty at start.
extern SkinNeighbours Neighbours;

}  // namespace Skin
