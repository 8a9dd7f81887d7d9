// The main window's canvas with its input routing (frmMAIN.PB's handlers): mouse moves, presses,
// drags, releases and double clicks offered to the skinned controls in the window's order, with
// the three skin splitters between them; files dragged over and dropped on the edit views; and the
// single-key commands of the keyboard.
#pragma once

#include "editor/ui/UIMainCanvas.h"

#include <QString>

#include <cstdint>
#include <functional>

class MainCanvas : public UIMainCanvas {
public:
    explicit MainCanvas(QWidget* parent = nullptr);

    // Lays the window out again for its size and the splitters (clsEdit.ChangeFormSize).
    std::function<void()> ChangeFormSize;

    // The splitter under the pointer at the last move (0 none, 1 to 3), a splitter drag under way,
    // the point the next step is measured from and the last step's point.
    int32_t SplitMode = 0;
    bool SplitStart = false;
    float DownX = 0;
    float DownY = 0;
    int32_t DragX = -1;
    int32_t DragY = -1;
    // The edit view under a file dragged over the canvas: 0 none, 1 or 2.
    int32_t DragOverIndex = 0;

    // The handlers, public so that input can be replayed by tests.
    void PB_MouseMove(int32_t x, int32_t y) override;
    bool PB_MouseDown(int32_t x, int32_t y) override;
    void PB_MouseDrag(int32_t x, int32_t y) override;
    void PB_MouseUp(int32_t x, int32_t y) override;
    void PB_DoubleClick(int32_t x, int32_t y) override;
    // True refuses the drop here.
    bool PB_DragOver(int32_t x, int32_t y, bool carriesFile);
    // The first of the dropped files goes to the edit view under the drag.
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

// frmMAIN.PB_KeyDown and PB_KeyUp. `command` is the Ctrl (Command) key's state with the key.
// The key down answers False always (the key is never consumed).
bool PB_KeyDown(const QString& key, bool command);
void PB_KeyUp(const QString& key);

// The fit of the frame-sequence thumbnails ("/" or Command "0") from (w, h).
void FitFrameShowSize(int32_t& w, int32_t& h);
// The canvas height the frame-sequence view needs for thumbnails of (w, h).
int32_t FrameViewNeededHeight(int32_t w, int32_t h);

}  // namespace App
