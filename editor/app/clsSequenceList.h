// clsSequenceList (Local.SEQLIST): the storyboard strip, one 39-pixel row per sequence of the movie
// with its eye icon, the thumbnails of its two key frames and its description, the current row
// highlighted. It draws through the skin's storyboard panel (Local.panSeq) and scroll bar
// (Local.scrSeq), caching one row picture per sequence; with the mouse it selects sequences,
// shows and hides them, moves them by dragging a row, copies a key frame by dragging its
// thumbnail onto another, and opens the description field.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/records/LocalRects.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TextFieldAS;

class clsSequenceList {
public:
    static constexpr int32_t kRowHeight = 39;

    clsSequenceList() = default;
    virtual ~clsSequenceList() = default;
    clsSequenceList(const clsSequenceList&) = delete;
    clsSequenceList& operator=(const clsSequenceList&) = delete;

    // ---- Rows, drawing and scrolling.
    virtual void SeqDrawOneList(int32_t n, int32_t sel);
    virtual void SeqShowList();
    virtual void SeqAppendList(int32_t n);
    virtual void SeqWindowShow();
    virtual void SeqLocateList();
    virtual void SeqScrollList();

    // ---- The mouse, in panel pixels.
    virtual bool CheckMouseDown(int32_t x, int32_t y);
    virtual void CheckMouseDrag(int32_t x, int32_t y);
    virtual void CheckMouseUp(int32_t x, int32_t y);
    virtual void DoubleClick();
    virtual void ChangeDesc(const QString& text);

    // The strip is shown in the main window.
    bool Visible = false;

    // The row picture of sequence n (tests and the drag image), drawn when it was not yet.
    const QImage& RowPicture(int32_t n) { return Row(n).Image(); }
    int32_t RowCount() const { return int32_t(pSeqRow.size()); }
    // Whether row n is drawn selected (drawn when it was not yet).
    bool RowSelected(int32_t n) {
        Row(n);
        return pSeqSelected.at(size_t(n));
    }
    // Whether row n's picture is drawn and kept (rows are drawn when first shown).
    bool RowDrawn(int32_t n) const { return n >= 0 && n < RowCount() && pSeqRow[size_t(n)] != nullptr; }
    int32_t DownZone() const { return DownIcon; }
    bool Dragging() const { return DragStart; }
    bool DropTarget() const { return DropIn; }

    // The wait for the button's release that tells a click from a drag: True when the button went up
    // within the time. Tests put in their own.
    using MouseUpWait = std::function<bool(float seconds)>;
    static void SetMouseUpWait(MouseUpWait wait);
    // Whether the press being handled is a contextual click. Tests may put in their own.
    using ContextualTest = std::function<bool()>;
    static void SetContextualTest(ContextualTest test);
    // Samples the modifier keys into Common.CtrlKey, ShiftKey and AltKey. Tests may put in their own.
    using KeySample = std::function<void()>;
    static void SetKeySample(KeySample sample);

protected:
    // How often, at most, the rows appended so far are shown while a project opens.
    static constexpr int kProgressMs = 250;

    // Row picture n, drawn first when it is not drawn yet.
    Declares::EnginePicture& Row(int32_t n);
    void SeqShowOneList(int32_t n);
    // The thumbnail rectangle of key frame k in row r, row-local.
    void ThumbRect(int32_t r, int32_t k, int32_t& left, int32_t& top, int32_t& w, int32_t& h) const;
    int32_t PanelWidth() const;

    std::unique_ptr<QImage> CopyPan;
    int32_t DownIcon = 0;
    int32_t DownIndex = 0;
    int32_t DragH = 0;
    Local::RECTWH DragRect;
    bool DragStart = false;
    int32_t DragW = 0;
    int32_t DragX = 0;
    int32_t DragY = 0;
    int32_t DropIcon = 0;
    bool DropIn = false;
    int32_t DropIndex = 0;
    std::vector<std::unique_ptr<Declares::EnginePicture>> pSeqRow;
    std::vector<bool> pSeqSelected;
    int32_t pSeqTotal = 0;
    QElapsedTimer mShown;  // since the rows were last shown while appending
};

namespace App {

// Makes Local.SEQLIST and puts its entries into the skin's layout pass, the skinned controls, the
// editor controller's host and the movie model's host (through the hooks of the main window).
void AttachSequenceList();
// frmMAIN.txtSeq, the field the double click opens over a row.
void SetDescriptionField(TextFieldAS* field);

}  // namespace App
