// One row of a list of project files (the visual-open list, the wizard's recent projects): the
// selection bar, the project's name and under it the thumbnail stored in the file, or the version
// message for a file of another version. Only the head and the thumbnail are read.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>

namespace ProjectRows {

// Draws the row of `file` over the whole target of that size; status 1 an unselected row, 2 the
// selected one (other statuses draw no bar and colour the name as selected). `noBar` leaves the bar
// out. A file that cannot be read shows its name and no more, and the answer is False; nothing is
// reported. A thumbnail that cannot be shown leaves its place empty.
// `name`, when given, is drawn in place of the file's name (a text that tells same-named files apart).
// `failure`, when given, takes for a file that cannot be read the message an open of it gives, with
// the reason, on one line ("The file "NAME" cannot be opened: reason"); it is emptied otherwise.
bool DrawProjectRow(QPainter& g, QSize target, const core::FolderItem& file, int32_t status, bool noBar,
                    const QString& name = QString(), QString* failure = nullptr);
// A message in the text colour where the thumbnail goes: from x 24 under the name, wrapped to the
// width left.
void DrawRowMessage(QPainter& g, QSize target, const QString& text);

}  // namespace ProjectRows
