// The main window's canvas (frmMAIN.PB) with the input it takes beyond the skin's mouse routing:
// files dragged over and dropped on the edit views, and the single-key commands of the keyboard.
#pragma once

#include "editor/ui/UIMainCanvas.h"

#include <QString>

#include <cstdint>

class MainCanvas : public UIMainCanvas {
public:
    explicit MainCanvas(QWidget* parent = nullptr);

    // The edit view under a file dragged over the canvas: 0 none, 1 or 2.
    int32_t DragOverIndex = 0;

    // The mouse handlers, public so that input can be replayed by tests.
    using UIMainCanvas::PB_DoubleClick;
    using UIMainCanvas::PB_MouseDown;
    using UIMainCanvas::PB_MouseDrag;
    using UIMainCanvas::PB_MouseMove;
    using UIMainCanvas::PB_MouseUp;
    // True refuses the drop of `file` (the first file dragged; empty for none) here. A skin package
    // is taken anywhere, other files over the edit views only.
    bool PB_DragOver(int32_t x, int32_t y, const QString& file);
    // The first of the dropped files goes to the edit view under the drag; a skin package is offered
    // as the skin.
    void PB_DropObject(const QString& firstFile);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

namespace App {

// The key as a one-character string, as the key handlers take it: the typed character, or for a
// key typed with Ctrl the key's own character ("e" for Ctrl+E, upper case with Shift).
QString KeyText(const QKeyEvent& event);

// A file dropped on edit view `view` (0 or 1) while the edit views show: loaded into that image.
// The drop on the canvas and the image viewer's load both come here.
void DropOnEditView(int32_t view, const QString& file);

// frmMAIN.PB_KeyDown and PB_KeyUp. `command` is the Ctrl (Command) key's state with the key.
// The key down answers False always (the key is never consumed).
bool PB_KeyDown(const QString& key, bool command);
void PB_KeyUp(const QString& key);

// The fit of the frame-sequence thumbnails ("/" or Command "0") from (w, h).
void FitFrameShowSize(int32_t& w, int32_t& h);
// The canvas height the frame-sequence view needs for thumbnails of (w, h).
int32_t FrameViewNeededHeight(int32_t w, int32_t h);

}  // namespace App
