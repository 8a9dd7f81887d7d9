// The pieces both effect windows build their slot rows from: the square icon buttons, the small
// font of their boxes, labels and fields, the first local file a drag carries, and the indexed
// names of control arrays ("pStuff$3").
#pragma once

#include "platform/framework/FolderItem.h"

#include <QFont>
#include <QImage>
#include <QString>

class QMimeData;
class QPushButton;
class QWidget;

namespace EffectRows {

QString Indexed(const char* name, int index);
QFont SmallFont();
// A 24 x 24 push button showing only the picture; it takes no focus.
QPushButton* IconButton(QWidget* parent, const QString& name, int left, int top, const QImage& icon);
// The first local file of the drag, or the empty reference.
core::FolderItem DraggedFile(const QMimeData* data);

}  // namespace EffectRows
