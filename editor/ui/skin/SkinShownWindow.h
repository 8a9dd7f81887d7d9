// A reading of what decides the main window's look, for telling whether a layout pass would lay the
// window out as it is.
#pragma once

#include <QSize>

#include <array>
#include <cstdint>

namespace Skin {

// The layout passes run so far (by any skin), the contents of the window's picture (its cache key,
// which every drawing on it changes), the window's size, the view mode and the splitter offsets.
// Two equal readings: nothing was laid out or drawn on the window between them.
struct ShownWindow {
    uint64_t layouts = 0;
    int64_t picture = 0;
    QSize size;
    int32_t viewMode = 0;
    std::array<int32_t, 3> split{};
    bool operator==(const ShownWindow&) const = default;
    // What a layout pass of the window starts from: its size, the view mode and the offsets.
    bool LaysOutAs(const ShownWindow& other) const {
        return size == other.size && viewMode == other.viewMode && split == other.split;
    }
};

}  // namespace Skin
