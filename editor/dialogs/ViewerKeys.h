// The thumbnail pane's keys without widgets: where the arrows, Page Up and Down, Home and End move
// the selection in the grid, the cell that typing the start of a name finds, and the scroll value
// that brings a cell into view or keeps the pane's place when the columns change.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ViewerKeys {

enum class Move { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The cell selected after `move` from `selected` (-1: none) in a grid of `cols` columns holding
// `total` cells, `pageRows` rows to a page. With nothing selected every move selects the first cell
// (End the last). None when there are no cells or no columns.
std::optional<int32_t> MoveTo(Move move, int32_t selected, int32_t cols, int32_t total, int32_t pageRows);

// The first name from `from` on (wrapping round) that starts with `typed`, letter case aside; -1
// when none does.
int32_t TypedMatch(const QStringList& names, const QString& typed, int32_t from);

// The scroll value that shows cell i whole, changing `value` as little as needed.
int32_t ValueShowing(int32_t i, int32_t cols, int32_t value, int32_t scaleHeight, int32_t maximum);
// The scroll value that puts cell i's row at the top.
int32_t ValueWithRowOnTop(int32_t i, int32_t cols, int32_t maximum);
// The first cell of the row at the top with the pane scrolled by `value`.
int32_t TopCell(int32_t value, int32_t cols, int32_t total);

}  // namespace ViewerKeys
