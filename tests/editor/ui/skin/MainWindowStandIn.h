// The skin tests' main window: a content size that a request changes up to the screen's size, the
// least size the skin set, the play timer, the storyboard's visibility, the main canvas counting
// the repaints asked of it, the frame-count field, and the editor's and storyboard's calls that a
// layout pass makes, as text.
#pragma once

#include "editor/foundation/records/LocalRects.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIMainCanvas.h"

#include <QSize>

#include <string>
#include <vector>

namespace skintest {

// The main canvas, counting the repaints asked of it.
class CountingCanvas : public UIMainCanvas {
public:
    int whole = 0;  // of the whole canvas
    int parts = 0;  // of a rectangle
    void Invalidate() override {
        ++whole;
        UIMainCanvas::Invalidate();
    }
    void Invalidate(int32_t x, int32_t y, int32_t w, int32_t h) override {
        ++parts;
        UIMainCanvas::Invalidate(x, y, w, h);
    }
};

// "y x w h" of a rectangle as Local.RECTWH holds it: "top left width height".
std::string RectText(const Local::RECTWH& r);

class MainWindowStandIn {
public:
    MainWindowStandIn();
    ~MainWindowStandIn();
    MainWindowStandIn(const MainWindowStandIn&) = delete;
    MainWindowStandIn& operator=(const MainWindowStandIn&) = delete;

    QSize size{1024, 768};          // the content size now
    QSize screen{16384, 16384};     // the largest content size the window can take
    QSize least;                    // the least size last set
    std::vector<QSize> requests;    // the sizes asked of the window, in order
    bool playing = false;
    bool storyboard = false;
    // "InitEditWin <SC> | <DC>", "InitPreviewWin <PC>", "SeqWindowShow", each rectangle as RectText.
    std::vector<std::string> calls;

    CountingCanvas canvas;
    TextFieldAS txtFrames;
};

}  // namespace skintest
