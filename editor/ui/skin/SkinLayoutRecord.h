// A layout pass of the window skin laid out without a window: the case it is laid out for (window
// size, storyboard side, view mode, splitter offsets, play state, thumbnail size), and what the pass
// placed: each expression it evaluated, each object, caption box and control, and the
// frame-sequence view's cell.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Skin {

enum class Storyboard { Hidden, Left, Right };

struct LayoutCase {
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

struct LayoutRecord {
    int32_t windowWidth = 0;   // after the size pass
    int32_t windowHeight = 0;
    std::vector<Evaluation> evaluations;  // in the order the pass evaluated them
    std::vector<PlacedRect> objects;      // computed objects, drawn (mode not 0) or not
    std::vector<PlacedRect> drawnObjects;
    std::vector<PlacedRect> controls;     // controls placed from their own entries and not hidden
    std::vector<PlacedRect> captions;     // caption boxes with a size
    Local::RECTWH frameCell;              // view mode 3: the cell and the number box in it
    Local::RECTWH frameNumber;
};

// The case as text: "1024x768, storyboard left, view mode 0, splitters 0,0,0".
QString Describe(const LayoutCase& c);

}  // namespace Skin
