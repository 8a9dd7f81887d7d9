// The custom cursors' cache and their making from the cursor picture items.
#include "editor/ui/CustomMouseCursor.h"

#include "editor/ui/CursorPictureTable.h"
#include "editor/ui/CursorPictures.h"

#include <QPixmap>

#include <array>
#include <stdexcept>

namespace Resource {

namespace {

// The cursors live until the application ends: never destroyed, so that none outlives the
// application object that its picture needs.
std::array<std::optional<QCursor>, kCursorCount>& Cache() {
    static auto* cache = new std::array<std::optional<QCursor>, kCursorCount>;
    return *cache;
}

}  // namespace

const QCursor& LoadCustomMouseCursor(int32_t cursor) {
    if (cursor < 0 || cursor >= kCursorCount) throw std::out_of_range("no custom cursor of that number");
    std::optional<QCursor>& entry = Cache()[size_t(cursor)];
    if (entry) return *entry;
    const int32_t index = kCursorPictureOf[size_t(cursor)];
    const CursorPicture& row = kCursorPictures[size_t(index)];
    entry.emplace(QPixmap::fromImage(CursorPictureItem(index)), row.hotX, row.hotY);
    return *entry;
}

const std::optional<QCursor>& CustomMouseCursor(int32_t cursor) {
    static const std::optional<QCursor> none;
    if (cursor < 0 || cursor >= kCursorCount) return none;
    return Cache()[size_t(cursor)];
}

}  // namespace Resource
