// The pieces both effect windows build their slot rows from: controls named and placed, the square
// icon buttons, the small font of their boxes, labels and fields, the slots' thumbnails, the files
// dragged onto them, and the indexed names of control arrays ("pStuff$3").
#pragma once

#include "editor/ui/PlaceControl.h"
#include "editor/ui/SmallFont.h"
#include "platform/framework/FolderItem.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class CanvasAR;
class QEvent;
class QMimeData;
class QPushButton;
class QWidget;

namespace EffectRows {

using UI::Indexed;  // the names of a control set's members
using UI::Place;    // controls named and placed at their rectangles
using UI::SmallFont;  // the small system font of the rows' captions
// A 24 x 24 push button showing only the picture; it takes no focus.
QPushButton* IconButton(QWidget* parent, const QString& name, int left, int top, const QImage& icon);
// The first local file of the drag, or the empty reference.
core::FolderItem DraggedFile(const QMimeData* data);
// The engine's thumbnail of `file` fitted into a slot's canvas; without an engine it stays empty.
void ShowThumb(CanvasAR& canvas, const core::FolderItem& file);
// A drag over a slot, or its drop: a drag that carries a local file is accepted, and its drop hands
// the file to `dropped`. True when `event` was one of these.
bool TakeFileDrop(QEvent* event, const std::function<void(const core::FolderItem&)>& dropped);

}  // namespace EffectRows
