// The effect windows' shared row pieces (EffectRowControls.h).
#include "editor/effects/EffectRowControls.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PlaceControl.h"

#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace EffectRows {

// Supplies the effect windows with icon buttons, slot thumbnails and file drops. TakeFileDrop is
// meant to be called from an event filter: it finds the local file through DraggedFile, answers
// the drag and passes a dropped file to the caller's function.
QPushButton* IconButton(QWidget* parent, const QString& name, int left, int top, const QImage& icon) {
    auto* b = new QPushButton(parent);
    if (!icon.isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(icon)));
        // Icons larger than 20 x 20 are bounded to fit the 24-pixel button; smaller ones keep
        // their size.
        b->setIconSize(icon.size().boundedTo(QSize(20, 20)));
    }
    b->setObjectName(name);
    b->setGeometry(left, top, 24, 24);
    b->setFocusPolicy(Qt::NoFocus);
    // Keeps Enter in a dialog from pressing this button.
    b->setAutoDefault(false);
    b->setFlat(true);
    return b;
}

core::FolderItem DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    // Web links and the like are skipped, and of several local files the first one counts.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return core::FolderItem(url.toLocalFile());
    return {};
}

void ShowThumb(CanvasAR& canvas, const core::FolderItem& file) {
    Declares::EnginePicture* target = canvas.Handle();
    if (!target) return;
    try {
        // The view height is handed over before the drawing call, inside the same try, so a
        // failure of either leaves the canvas as it was cleared.
        Declares::libImageSetViewHeight(canvas.height());
        Declares::libImageShowThumb(*target, canvas.OrigiX(), canvas.OrigiY(), canvas.ScaleWidth(), canvas.ScaleHeight(),
                                    file);
    } catch (const std::exception&) {
        // No engine: the thumbnail stays empty.
    }
}

bool TakeFileDrop(QEvent* event, const std::function<void(const core::FolderItem&)>& dropped) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Every drag that carries a local file is taken; the drop decides what to do with it.
        auto* e = static_cast<QDragMoveEvent*>(event);
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both cases.
        if (DraggedFile(e->mimeData()).IsNull())
            e->ignore();
        else
            e->acceptProposedAction();
        // True even for a refused drag: the event has been answered and needs no further handling.
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const core::FolderItem file = DraggedFile(e->mimeData());
        if (file.IsNull()) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        dropped(file);
        return true;
    }
    default: return false;
    }
}

}  // namespace EffectRows
