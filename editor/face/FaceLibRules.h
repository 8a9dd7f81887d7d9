// The face library window's rules without widgets: the folder list's and the face grid's
// geometry (cells in view, hit tests, scroll set-up, the wheel, bringing a cell into view), the
// names a new folder or a moved face takes, and which folder names a rename accepts.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace FaceLibRules {

// ---- The folder list: rows 20 pixels high.
inline constexpr int32_t kDirRow = 20;

struct Span {
    int32_t first = 0;
    int32_t last = -1;  // below first when nothing is drawn
};

struct ScrollSetup {
    bool enabled = false;
    int32_t maximum = 0;
    int32_t pageStep = 0;
    int32_t lineStep = 0;
};

// The rows drawn at scroll position v in a pane of drawable height h.
Span DirRowsInView(int32_t v, int32_t h, int32_t total);
// The row under a press or a drag at y (pane coordinates); it may lie past the last row.
int32_t DirRowAt(int32_t y, int32_t v);
ScrollSetup DirScroll(int32_t total, int32_t h);
// v + delta x step / 6, the sum truncated toward zero, held between 0 and the maximum.
int32_t WheelValue(int32_t v, double delta, int32_t step, int32_t maximum);
// The scroll position that shows the row: unchanged when it is wholly visible, else its top at the
// middle of the pane as far as 0 and the maximum allow.
int32_t DirRevealValue(int32_t row, int32_t v, int32_t h, int32_t maximum);

// ---- The face grid: cells of 72 x 88 every 80 x 96 pixels after a margin of 8.
inline constexpr int32_t kCellWidth = 72;
inline constexpr int32_t kCellHeight = 88;
inline constexpr int32_t kPitchX = 80;
inline constexpr int32_t kPitchY = 96;
inline constexpr int32_t kMargin = 8;

// (drawable width - scroll bar width - 3) div 80.
int32_t Columns(int32_t width, int32_t scrollWidth);
int32_t Rows(int32_t total, int32_t columns);
// The top-left corner of face i's cell in drawing coordinates at scroll position v.
int32_t CellLeft(int32_t i, int32_t columns);
int32_t CellTop(int32_t i, int32_t columns, int32_t v);
Span FacesInView(int32_t v, int32_t h, int32_t columns, int32_t total);
// The face a press at (x, y) hits: the margins count as the first column and row, a gap as the
// cell on its left or above; none right of the last column or past the last face.
std::optional<int32_t> FaceAt(int32_t x, int32_t y, int32_t v, int32_t columns, int32_t total);
ScrollSetup FaceScroll(int32_t total, int32_t columns, int32_t h);
// The scroll position that shows face i's cell wholly: unchanged when it already is, else
// trunc(cell top + 72 - h / 2) held between 0 and the maximum.
int32_t FaceRevealValue(int32_t i, int32_t columns, int32_t v, int32_t h, int32_t maximum);

// ---- Names.
// "New Folder", then "New Folder_1", "New Folder_2", ...: the first that `taken` refuses.
QString FreeFolderName(const std::function<bool(const QString&)>& taken);
// The file name itself, then "<base>_1.<ext>", "<base>_2.<ext>", ...: the first that is free.
QString FreeFileName(const QString& fileName, const std::function<bool(const QString&)>& taken);
// Whether a folder name from the editor is exactly one plain name: not empty, not "." or "..", no
// "/" or NUL, no blank at either end.
bool PlainFolderName(const QString& name);

}  // namespace FaceLibRules
