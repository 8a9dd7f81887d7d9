// The storyboard's mouse: selection, visibility, row moves, key-frame copies, the double click and
// the description; and the storyboard's place among the editor's neighbours.
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/clsSequenceList.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIRouting.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

constexpr int32_t H = clsSequenceList::kRowHeight;
constexpr float kClickSeconds = 0.2f;

clsMovie& Movie() { return *UI::Need(Local::MORPH, "Local.MORPH"); }
clsEdit& Editor() { return *UI::Need(Local::EDIT, "Local.EDIT"); }
UICanvas& Panel() { return *UI::Need(Local::panSeq, "Local.panSeq"); }
UIScroll& Bar() { return *UI::Need(Local::scrSeq, "Local.scrSeq"); }
clsSequence& NowSeq() { return *UI::Need(Local::NOWSEQ, "Local.NOWSEQ"); }

// The default is built on the first call and then kept, and the reference lets SetMouseUpWait
// replace it in place. The two functions below work the same way.
clsSequenceList::MouseUpWait& UpWait() {
    static clsSequenceList::MouseUpWait wait = [](float seconds) { return Common::WaitToMouseUp(seconds); };
    return wait;
}

clsSequenceList::ContextualTest& Contextual() {
    static clsSequenceList::ContextualTest test = [] { return UI::IsContextualClick() || Common::CtrlKey; };
    return test;
}

clsSequenceList::KeySample& KeySampler() {
    static clsSequenceList::KeySample sample = [] { Common::CheckKeyMode(); };
    return sample;
}

// The QPointer turns null when the field is destroyed, so DoubleClick finds no field instead of a
// dangling pointer.
QPointer<TextFieldAS>& DescriptionField() {
    static QPointer<TextFieldAS> field;
    return field;
}

// The panel's picture as it is now.
std::unique_ptr<QImage> Snapshot() {
    UICanvas& panel = Panel();
    // A QImage with a zero side is null and can't be painted on, hence at least 1 x 1.
    auto copy = std::make_unique<QImage>(std::max(panel.Width, 1), std::max(panel.Height, 1),
                                         QImage::Format_ARGB32_Premultiplied);
    copy->fill(Qt::transparent);
    QPainter g(copy.get());
    g.drawImage(QPoint(0, 0), Local::MainImage, QRect(panel.Left, panel.Top, panel.Width, panel.Height));
    return copy;
}

}  // namespace

// An empty entry puts the program's own back.
void clsSequenceList::SetMouseUpWait(MouseUpWait wait) {
    UpWait() = wait ? std::move(wait) : [](float seconds) { return Common::WaitToMouseUp(seconds); };
}
void clsSequenceList::SetContextualTest(ContextualTest test) {
    Contextual() = test ? std::move(test) : [] { return UI::IsContextualClick() || Common::CtrlKey; };
}
void clsSequenceList::SetKeySample(KeySample sample) {
    KeySampler() = sample ? std::move(sample) : [] { Common::CheckKeyMode(); };
}

// Returns whether the press hit a row, and leaves the pressed row in DownIndex and the zone in
// DownIcon for the drag, the release and the double click: 1 and 2 are the thumbnails, 3 the rest
// of the row, 0 a press that is finished here.
bool clsSequenceList::CheckMouseDown(int32_t x, int32_t y) {
    clsMovie& movie = Movie();
    const int32_t V = Bar().Value();
    // V + y is the position in the whole list. Scrolled by 50, a press at y 40 gives 90 / 39 = row
    // 2, and ry = 90 - 78 = 12 inside that row.
    DownIndex = (V + y) / H;
    // Integer division rounds toward zero, so -10 / 39 would pass as row 0; the sign of V + y has
    // to be tested itself.
    if (DownIndex > movie.SeqTotal - 1 || V + y < 0) return false;
    const int32_t ry = y + V - DownIndex * H;
    DownIcon = 0;
    // The keys are sampled before the contextual test and the Shift test below, which read the
    // sampled state.
    KeySampler()();
    if (Contextual()()) return true;
    if (x < 22) {
        if (movie.SeqTotal > 1 && Common::ShiftKey) {
            // Read before the loop, which overwrites it. Shift on a hidden row shows that row
            // alone; on a visible row it hides that row and shows the others.
            const bool visible = movie.SeqVisible(DownIndex);
            for (int32_t i = 0; i < movie.SeqTotal; ++i) movie.SeqVisible(i, i == DownIndex ? !visible : visible);
            // Many eye icons may have changed, so the cached row pictures are dropped together
            // instead of redrawing one row.
            SeqShowList();
        } else {
            movie.SeqVisible(DownIndex, !movie.SeqVisible(DownIndex));
            SeqDrawOneList(DownIndex, -1);
            SeqShowOneList(DownIndex);
            Bar().Draw();
            Panel().Refresh();
        }
        Editor().SeqChangeVisible();
        return true;
    }
    for (int32_t k = 0; k <= 1; ++k) {
        int32_t left = 0, top = 0, w = 0, h = 0;
        ThumbRect(DownIndex, k, left, top, w, h);
        if (!(x >= left && x < left + w && ry >= top && ry < top + h)) continue;
        DownIcon = k + 1;
        // A release within the time is a click: DragStart stays false, and CheckMouseUp goes on to
        // select the row.
        if (UpWait()(kClickSeconds)) return true;
        NowSeq().PushSF();
        // The grip point inside the thumbnail; x - DragX later gives the left edge, so the dragged
        // picture doesn't jump to the pointer.
        DragX = x - left;
        DragY = ry - top;
        DragW = w;
        DragH = h;
        // Taken before anything of the drag is drawn, as CheckMouseDrag and CheckMouseUp put this
        // picture back to wipe the marks.
        CopyPan = Snapshot();
        DragRect = Local::RECTWH{top, left, w, h};
        DropIn = false;
        DragStart = true;
        return true;
    }
    DownIcon = 3;
    if (UpWait()(kClickSeconds)) return true;
    NowSeq().PushSF();
    // DragX isn't set here because a dragged row moves only up and down, at x 0.
    DragY = ry;
    DragW = Panel().Width;
    DragH = H;
    CopyPan = Snapshot();
    DragRect = Local::RECTWH{0, 0, DragW, DragH};
    DropIn = false;
    DragStart = true;
    return true;
}

void clsSequenceList::CheckMouseDrag(int32_t x, int32_t y) {
    if (!DragStart) return;
    DropIn = false;
    UICanvas& panel = Panel();
    // Wipes the mark and the dragged picture of the previous move before new ones are drawn.
    if (CopyPan) panel.DrawPicture(*CopyPan, 0, 0);
    const int32_t V = Bar().Value();
    const int32_t total = Movie().SeqTotal;
    clsSkin& skin = *UI::Need(Local::SKIN, "Local.SKIN");
    if (DownIcon == 1 || DownIcon == 2) {
        DropIndex = (V + y) / H;
        const int32_t ry = y + V - DropIndex * H;
        if (V + y >= 0 && DropIndex >= 0 && DropIndex < total) {
            for (int32_t k = 0; k <= 1; ++k) {
                int32_t left = 0, top = 0, w = 0, h = 0;
                ThumbRect(DropIndex, k, left, top, w, h);
                if (!(x >= left && x < left + w && ry >= top && ry < top + h)) continue;
                DropIcon = k + 1;
                // A thumbnail dropped on itself is no target; the other thumbnail of the same row
                // is one.
                if (!(DropIndex == DownIndex && DropIcon == DownIcon)) {
                    // One pixel outside the thumbnail on each side: for a 32 x 32 thumbnail at
                    // (26, 3) in row 0, unscrolled, the frame starts at (25, 2) and is 34 x 34.
                    panel.DrawRectDirect(float(left - 1), float(DropIndex * H - V + top - 1), float(w + 2),
                                         float(h + 2), skin.SeqColor(3), 2);
                    DropIn = true;
                }
                break;
            }
        }
        panel.OverPicture(Row(DownIndex).Image(), x - DragX, y - DragY, DragRect.x, DragRect.y,
                          DragRect.w, DragRect.h, 128);
        Bar().Draw();
        panel.Refresh();
    } else if (DownIcon == 3) {
        // Here DropIndex is the gap above a row, not a row. Half a row is added so that the nearer
        // gap wins: unscrolled, y 58 gives 77 / 39 = gap 1 and y 59 gives 78 / 39 = gap 2.
        DropIndex = int32_t(std::trunc(double(V) + y + 19.5)) / H;
        // Gap `total` lies below the last row and is valid. The gaps directly above and below the
        // dragged row would leave it where it is, so they are no targets.
        if (DropIndex >= 0 && DropIndex <= total && DropIndex != DownIndex && DropIndex != DownIndex + 1) {
            const float ly = float(DropIndex * H - V - 1);
            panel.DrawLineDirect(-1.0f, ly, float(panel.Width - 1), ly, skin.SeqColor(2), 2);
            DropIn = true;
        }
        panel.OverPicture(Row(DownIndex).Image(), 0, y - DragY, 0, 0, DragRect.w, DragRect.h, 128);
        panel.Refresh();
    }
}

// Ends a drag with its drop. A quick click, or a drag released without a target, falls through to
// the selection of the pressed row.
void clsSequenceList::CheckMouseUp(int32_t x, int32_t y) {
    (void)x;
    (void)y;
    if (DownIcon <= 0) return;
    clsMovie& movie = Movie();
    if (DragStart) {
        UICanvas& panel = Panel();
        if (CopyPan) panel.DrawPicture(*CopyPan, 0, 0);
        panel.Refresh();
        DragStart = false;
        CopyPan.reset();
        if (DropIn) {
            DropIn = false;
            if (DownIcon == 1 || DownIcon == 2) {
                // Sampled again because Shift counts as it is held at the drop, not at the press.
                KeySampler()();
                // Without Shift the whole key frame, dots and lines included; with Shift the target keeps
                // its own dots and lines.
                const bool whole = !Common::ShiftKey;
                if (movie.SeqCopyFrame(DownIndex, DownIcon - 1, DropIndex, DropIcon - 1, whole)) {
                    if (DropIndex == NowSeq().Index()) {
                        movie.SeqSwitch(DropIndex);
                        // Drawn unselected although it is the current row: the recorded state then
                        // disagrees with the current index, and the next SeqLocateList draws the
                        // row anew.
                        SeqDrawOneList(DropIndex, 0);
                    }
                    Editor().SeqJumpTo(DropIndex, false);
                    Editor().EditChanged();
                }
            } else {
                int32_t to = DropIndex;
                // Taking the row out moves the later ones up by one: row 1 dropped in gap 4 ends
                // at index 3.
                if (DownIndex < to) --to;
                Editor().SeqMoveTo(DownIndex, to);
            }
            return;
        }
    }
    const int32_t current = NowSeq().Index();
    if (DownIndex == current || DownIndex >= movie.SeqTotal) return;
    // An explicit 0 is needed, since this is still the current sequence and -1 would draw it
    // selected.
    SeqDrawOneList(current, 0);
    SeqShowOneList(current);
    if (movie.ProjectType == 0 && !movie.SeqVisible(DownIndex)) {
        movie.SeqVisible(DownIndex, true);
        Editor().SeqChangeVisible();
    }
    SeqDrawOneList(DownIndex, 1);
    SeqShowOneList(DownIndex);
    Bar().Draw();
    Panel().Refresh();
    Editor().SeqJumpTo(DownIndex, false);
}

void clsSequenceList::DoubleClick() {
    // Works on the zone and row that the last CheckMouseDown left behind.
    if (DownIcon == 1 || DownIcon == 2) {
        App::Call(App::Commands().LoadSource, DownIcon - 1);
        return;
    }
    if (DownIcon != 3) return;
    TextFieldAS* field = DescriptionField().data();
    if (!field) throw UI::MissingNeighbour("frmMAIN.txtSeq");
    UICanvas& panel = Panel();
    UIScroll& bar = Bar();
    const int32_t left = panel.Left + 96;
    // Centres the field on the row in the coordinates of the main picture. Row 2, panel top 100,
    // no scroll and a field 19 high give 78 + 100 + 10 = 188.
    const int32_t top = int32_t(std::trunc(double(DownIndex) * H + panel.Top - bar.Value() + (H - field->height()) / 2.0));
    const int32_t width = panel.Width - 96 - (bar.Visible ? bar.Width : 0) - 2;
    field->setGeometry(left, top, width, field->height());
    field->setText(Movie().SeqDesc(DownIndex));
    field->setVisible(true);
    field->setFocus(Qt::OtherFocusReason);
}

void clsSequenceList::ChangeDesc(const QString& text) {
    // The text goes to the current sequence, not to DownIndex.
    const int32_t current = NowSeq().Index();
    Movie().SeqDesc(current, text);
    SeqDrawOneList(current, -1);
    SeqShowOneList(current);
    Bar().Draw();
    Panel().Refresh();
    Editor().EditChanged();
}

namespace App {

void SetDescriptionField(TextFieldAS* field) { DescriptionField() = field; }

void AttachSequenceList() {
    // Only the hook is set here; the list and its entries come into being when the hook is called.
    Hooks().MakeSequenceList = [] {
        Local::SEQLIST = std::make_shared<clsSequenceList>();
        Skin::Neighbours.StoryboardVisible = [] { return Local::SEQLIST && Local::SEQLIST->Visible; };
        Skin::Neighbours.SeqWindowShow = [] { UI::Need(Local::SEQLIST, "Local.SEQLIST")->SeqWindowShow(); };
        UI::UINeighbours& n = UI::Neighbours;
        // Looks the list up at each call instead of keeping a pointer, so the entries follow
        // Local::SEQLIST when it is replaced.
        auto list = [] () -> clsSequenceList& { return *UI::Need(Local::SEQLIST, "Local.SEQLIST"); };
        n.SeqMouseDown = [list](int32_t x, int32_t y) { return list().CheckMouseDown(x, y); };
        n.SeqMouseDrag = [list](int32_t x, int32_t y) { list().CheckMouseDrag(x, y); };
        n.SeqMouseUp = [list](int32_t x, int32_t y) { list().CheckMouseUp(x, y); };
        n.SeqDoubleClick = [list] { list().DoubleClick(); };
        n.SeqScrollList = [list] { list().SeqScrollList(); };
    };
}

}  // namespace App
