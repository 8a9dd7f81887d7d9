// The skin tests' main window.
#include "tests/editor/ui/skin/MainWindowStandIn.h"

#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"

#include <algorithm>

namespace skintest {

// The constructor points the skin's and the controls' global hooks at this object, whose members
// then answer the skin's questions and log its requests as text for the tests to compare.
std::string RectText(const Local::RECTWH& r) {
    return std::to_string(r.y) + " " + std::to_string(r.x) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}

MainWindowStandIn::MainWindowStandIn() {
    canvas.resize(size);
    Skin::SkinNeighbours& n = Skin::Neighbours;
    n.WindowSize = [this] { return size; };
    n.ResizeWindow = [this](int32_t w, int32_t h) {
        requests.emplace_back(w, h);
        // The request is logged as asked, while the size is cut to the screen, so a test can see
        // both.
        size = QSize(std::min(w, screen.width()), std::min(h, screen.height()));
    };
    n.MinimumSize = [this](int32_t w, int32_t h) { least = QSize(w, h); };
    n.Playing = [this] { return playing; };
    n.InitEditWin = [this](const Local::RECTWH& sc, const Local::RECTWH& dc) {
        calls.push_back("InitEditWin " + RectText(sc) + " | " + RectText(dc));
    };
    n.InitPreviewWin = [this](const Local::RECTWH& pc) { calls.push_back("InitPreviewWin " + RectText(pc)); };
    n.StoryboardVisible = [this] { return storyboard; };
    n.SeqWindowShow = [this] { calls.emplace_back("SeqWindowShow"); };
    UI::Neighbours.PB = &canvas;
    UI::Neighbours.txtFrames = &txtFrames;
    txtFrames.setVisible(false);
}

MainWindowStandIn::~MainWindowStandIn() {
    // The hooks capture this object, so they must be replaced before it goes, or a later call
    // would reach a dead window.
    Skin::Neighbours = Skin::SkinNeighbours();
    UI::Neighbours.PB = nullptr;
    UI::Neighbours.txtFrames = nullptr;
}

}  // namespace skintest
