// What the skinned controls ask of the subsystems built over them: the window skin's pictures, the
// main window's command dispatch and frame-count field, the editor controller, the storyboard and
// the movie. Each of those subsystems puts its entries in when it is built; an entry left empty
// stands for a missing object, and calling it raises UI::MissingNeighbour to the caller.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class TextFieldAS;
class UIMainCanvas;

namespace UI {

// Which sections of the main canvas take the pointer (the main window's layout at this moment).
struct CanvasLayout {
    int32_t ViewMode = 0;        // view mode 3: the frame page alone
    bool EditArea = false;       // the two edit views are shown
    bool Preview = false;        // the preview is shown and the movie has a width of at least 1
    bool PreviewPanel = false;   // the preview is shown, whatever the movie's width (its splitter)
    bool Storyboard = false;     // the storyboard is shown
};

struct UINeighbours {
    // ---- clsSkin (Local.SKIN)
    // Cell `state` of skin picture n (a vertical strip of w x h cells) copied unscaled to (x, y) of
    // Local.MainImage; nothing when picture n does not exist.
    std::function<void(int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t state)>
        FaceGraphControlDraw;
    // Skin picture n over the rectangle; mode 2 tiles it from the top-left corner, cut at the edges.
    std::function<void(int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t mode)> FaceGraphDraw;
    // The w x h part of skin picture n starting at (sx, sy) copied unscaled to (x, y).
    std::function<void(int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t sx, int32_t sy)>
        FaceGraphDrawFree;
    // The pixel size of skin picture n; 0 x 0 when it does not exist.
    std::function<QSize(int32_t picture)> FaceGraphSize;
    // clsSkin.BatchRefresh: while True the controls ask for no repaint.
    std::function<bool()> BatchRefresh;
    // clsSkin.ShowFramePage: the frame page's thumbnails drawn scrolled by that many pixels.
    std::function<void(int32_t offset)> ShowFramePage;
    // The window's three splitters: whether (x, y) lies in split zone 0 to 2 (clsSkin.CheckInSplit),
    // and splitter 1 to 3 taken up, moved by (dx, dy) and put back to the skin's default place.
    std::function<bool(int32_t zone, float x, float y)> CheckInSplit;
    std::function<void(int32_t splitter)> SplitBegin;
    std::function<void(int32_t splitter, int32_t dx, int32_t dy)> SplitActing;
    std::function<void(int32_t splitter)> SplitRestore;

    // ---- frmMAIN
    // frmMAIN.PB: the canvas that shows Local.MainImage, the container of every skinned control. The
    // main window puts it here before the skin is made.
    QPointer<UIMainCanvas> PB;
    // frmMAIN.DOButtonAction: runs the command of skin control id.
    std::function<void(int32_t id)> DOButtonAction;
    // frmMAIN.txtFrames: the hidden frame-count field over label 66.
    QPointer<TextFieldAS> txtFrames;
    // Where the main canvas offers the pointer (Local.SKIN and the main window's view state).
    std::function<CanvasLayout()> Layout;
    // The window laid out again for its size and the splitters (clsEdit.ChangeFormSize).
    std::function<void()> ChangeFormSize;

    // ---- clsEdit (Local.EDIT)
    std::function<void(int32_t tool)> SetNowDo;
    std::function<void(int32_t id)> SetDotLineMode;
    std::function<void(int32_t type)> SetProjectType;
    // The mouse in edit view i (0 or 1), in key-frame coordinates; the press answers whether the
    // editor wants the drag and the release.
    std::function<bool(int32_t i, float x, float y)> CheckMouseDown;
    std::function<void(int32_t i, float x, float y)> CheckMouseDrag;
    std::function<void(int32_t i, float x, float y)> CheckMouseUp;
    std::function<void(int32_t i, float x, float y)> CheckMouseMove;
    // clsEdit.CheckInEditWin: 1 or 2 when the canvas point lies strictly inside edit view 1 or 2, else 0.
    std::function<int32_t(int32_t x, int32_t y)> CheckInEditWin;
    // One zoom step of window 0, 1 (edit views) or 2 (preview) around (x, y); direction 1 in, 0 out.
    std::function<void(int32_t window, int32_t direction, float x, float y)> ZoomFree;
    // Local.EF(i) holds a key frame.
    std::function<bool(int32_t i)> HasFrame;
    // The window (0 to 2) is redisplayed at its scroll bars; direction 0 horizontal, 1 vertical.
    std::function<void(int32_t window, int32_t direction)> ChangeViewport;
    std::function<void(float factor)> ReshowMagZone;
    std::function<void(bool switchSequence)> ChangeMoviePos;

    // ---- clsSequenceList (Local.SEQLIST), in pixels of the storyboard panel
    std::function<bool(int32_t x, int32_t y)> SeqMouseDown;
    std::function<void(int32_t x, int32_t y)> SeqMouseDrag;
    std::function<void(int32_t x, int32_t y)> SeqMouseUp;
    std::function<void()> SeqDoubleClick;
    std::function<void()> SeqScrollList;

    // ---- the movie (Local.MORPH) and the current sequence (Local.NOWSEQ)
    std::function<int32_t()> MovieFrames;     // clsMovie.Frames
    std::function<bool()> MovieAutoAll;       // the movie plays all its sequences
    std::function<int32_t()> MovieSeqTotal;   // the number of sequences
    std::function<QSize()> MovieSize;         // MoviePack.Width x Height
    std::function<int32_t()> SequenceFrames;  // clsSequence.Frames of Local.NOWSEQ
};

// The entries in use; all empty at start.
extern UINeighbours Neighbours;

// Puts the toolkit's own entries into the foundation's neighbour services (Local::Neighbours): the
// tooltips of the controls of Local.uiCont that the language tables set.
void FillFoundationNeighbours();

// A neighbour the controls need is not there (the nil object of the subsystem it belongs to).
class MissingNeighbour : public std::logic_error {
public:
    explicit MissingNeighbour(const std::string& service) : std::logic_error("missing " + service) {}
};

// The entry itself, or MissingNeighbour naming the service when it is empty.
template <typename Entry>
const Entry& Need(const Entry& entry, const char* service) {
    if (!entry) throw MissingNeighbour(service);
    return entry;
}

}  // namespace UI
