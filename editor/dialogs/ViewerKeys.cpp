// The thumbnail pane's keys.
#include "editor/dialogs/ViewerKeys.h"

#include "editor/dialogs/ViewerGrid.h"

#include <algorithm>

namespace ViewerKeys {

using namespace ViewerGrid;

std::optional<int32_t> MoveTo(Move move, int32_t selected, int32_t cols, int32_t total, int32_t pageRows) {
    if (total < 1 || cols < 1) return std::nullopt;
    const int32_t last = total - 1;
    if (selected < 0 || selected > last) return move == Move::End ? last : 0;
    const int32_t page = std::max(pageRows, 1) * cols;
    const int32_t lastRow = last / cols;
    switch (move) {
    case Move::Left: return std::max(selected - 1, 0);
    case Move::Right: return std::min(selected + 1, last);
    case Move::Up: return selected - cols >= 0 ? selected - cols : selected;
    case Move::Down:
        // Into a shorter last row: its last cell.
        if (selected + cols <= last) return selected + cols;
        return selected / cols < lastRow ? last : selected;
    case Move::PageUp: return std::max(selected - page, selected % cols);
    case Move::PageDown: {
        if (selected + page <= last) return selected + page;
        // The same column in the last row, or the last cell when that row is shorter.
        const int32_t sameColumn = lastRow * cols + selected % cols;
        return std::min(sameColumn, last);
    }
    case Move::Home: return 0;
    case Move::End: return last;
    }
    return selected;
}

int32_t TypedMatch(const QStringList& names, const QString& typed, int32_t from) {
    const int32_t total = int32_t(names.size());
    if (typed.isEmpty() || total == 0) return -1;
    const int32_t start = from < 0 ? 0 : from % total;
    for (int32_t n = 0; n < total; ++n) {
        const int32_t i = (start + n) % total;
        if (names.at(i).startsWith(typed, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

int32_t ValueShowing(int32_t i, int32_t cols, int32_t value, int32_t scaleHeight, int32_t maximum) {
    if (cols < 1 || i < 0) return std::clamp(value, 0, std::max(maximum, 0));
    const int32_t top = (i / cols) * kPitchY;  // the cell's top with the pane at 0, less the margin
    const int32_t bottom = top + kPitchY + kMargin;  // with the margin under it, as the last row has
    int32_t v = value;
    if (top < v) v = top;
    else if (bottom > v + scaleHeight) v = bottom - scaleHeight;
    return std::clamp(v, 0, std::max(maximum, 0));
}

int32_t ValueWithRowOnTop(int32_t i, int32_t cols, int32_t maximum) {
    if (cols < 1 || i < 0) return 0;
    return std::clamp((i / cols) * kPitchY, 0, std::max(maximum, 0));
}

int32_t TopCell(int32_t value, int32_t cols, int32_t total) {
    if (cols < 1 || total < 1) return 0;
    const int32_t row = std::max(value, 0) / kPitchY;
    return std::min(row * cols, total - 1);
}

}  // namespace ViewerKeys
