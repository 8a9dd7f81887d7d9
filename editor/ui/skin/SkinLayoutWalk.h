// One layout pass of the main window over a skin's settings, in the order the window lays itself
// out: the size pass with the skin's least sizes, the storyboard strip, the edit and preview panels
// with their limits, the captions and every control the skin places; optionally painted into a
// picture. Skin authors check a skin with it (skin_tool lint), and tests render windows with it.
#pragma once

#include "editor/foundation/records/LocalRects.h"
#include "editor/ui/skin/clsSkin.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Skin {

enum class Storyboard { Hidden, Left, Right };

struct WalkCase {
    int32_t windowWidth = 1024;
    int32_t windowHeight = 768;
    Storyboard storyboard = Storyboard::Hidden;
    int32_t viewMode = 0;              // 0 to 4
    std::array<int32_t, 3> split{};    // the splitter offsets X, Y, Z
    bool playing = false;              // the pause button shows in place of the play button
    Local::POINTAPI thumbnail{160, 120};  // the frame-sequence view's thumbnail size
};

// What one expression gave: where it is written and its value.
struct Evaluation {
    QString entry;       // "DIM0/ES w", "CONTROL/ESLOAD x", "DIM0/ESWMinMax min" ...
    QString expression;
    int32_t value = 0;
};

struct PlacedRect {
    QString entry;  // the object's or control's key
    int32_t id = 0;  // object number, or control id
    Local::RECTWH rect;
};

struct WalkResult {
    int32_t windowWidth = 0;   // after the size pass
    int32_t windowHeight = 0;
    std::vector<Evaluation> evaluations;  // in the order the pass evaluated them
    std::vector<PlacedRect> objects;      // computed objects, drawn (mode not 0) or not
    std::vector<PlacedRect> drawnObjects;
    std::vector<PlacedRect> controls;     // controls made visible, as placed
    std::vector<PlacedRect> captions;     // caption boxes with a size
    Local::RECTWH frameCell;              // view mode 3: the cell and the number box in it
    Local::RECTWH frameNumber;
};

// Lays the skin out for the case. With `paint`, the window is painted into it at the window's
// size (panels, captions in the language's texts, and the controls in their normal state). The
// skin's view mode, splitter offsets, layout area, object rectangles and controls are left as the
// pass set them.
WalkResult WalkLayout(clsSkin& skin, const WalkCase& c, QImage* paint = nullptr);

// Checks the skin at the case: every expression in range, every drawn or placed rectangle of a
// positive size inside its area, no two shown controls overlapping, button pictures holding their
// four cells, and a splitter drag starting where the panels are. The first fault as one line naming
// its entry, or the empty text.
QString LintLayout(clsSkin& skin, const WalkCase& c);

// The case as text: "1024x768, storyboard left, view mode 0, splitters 0,0,0".
QString Describe(const WalkCase& c);

}  // namespace Skin
