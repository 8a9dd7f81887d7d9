// The storyboard's rows: drawing, the panel filled from the cached row pictures, scrolling and
// following the current sequence.
#include "editor/app/clsSequenceList.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/skin/clsSkin.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

constexpr int32_t H = clsSequenceList::kRowHeight;

clsMovie& Movie() { return *UI::Need(Local::MORPH, "Local.MORPH"); }
UICanvas& Panel() { return *UI::Need(Local::panSeq, "Local.panSeq"); }
UIScroll& Bar() { return *UI::Need(Local::scrSeq, "Local.scrSeq"); }
clsSkin& TheSkin() { return *UI::Need(Local::SKIN, "Local.SKIN"); }
int32_t Current() { return UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->Index(); }

// Sets the bar's value without its change reaction.
void QuietValue(UIScroll& bar, int32_t value) {
    const Local::QuietChange quiet;
    bar.Value(value);
}

void InvalidateWindow() {
    if (UIMainCanvas* canvas = UI::Neighbours.PB.data()) canvas->Invalidate();
}

}  // namespace

int32_t clsSequenceList::PanelWidth() const { return std::max(Panel().Width, 1); }

// Each key frame has a 32 x 32 cell, at x 26 or 62 and y 3, and its fitted size is centred there:
// 32 x 24 in the first cell gives left 26, top 7. Without a frame the whole cell is returned.
// Drawing and the mouse both use this rectangle, so a press hits what is seen.
void clsSequenceList::ThumbRect(int32_t r, int32_t k, int32_t& left, int32_t& top, int32_t& w, int32_t& h) const {
    const int32_t bx = k == 0 ? 26 : 62;
    if (Movie().SeqFrameSize(r, k, w, h)) {
        Common::CalcBestWH(w, h, 32, 32);
        left = bx + int32_t(std::trunc((32.0 - w) / 2.0));
        top = 3 + int32_t(std::trunc((32.0 - h) / 2.0));
    } else {
        left = bx;
        top = 3;
        w = 32;
        h = 32;
    }
}

// Draws row n into its cached picture only; SeqShowOneList brings it to the panel. A sel of -1
// takes the state from the current sequence, 0 forces unselected and other values selected. A row
// outside the cache throws.
void clsSequenceList::SeqDrawOneList(int32_t n, int32_t sel) {
    clsMovie& movie = Movie();
    if (n < 0 || n >= int32_t(pSeqRow.size())) throw std::out_of_range("storyboard row");
    if (!pSeqRow[size_t(n)]) pSeqRow[size_t(n)] = std::make_unique<Declares::EnginePicture>(PanelWidth(), H);
    const bool selected = sel == -1 ? n == Current() : sel != 0;
    clsSkin& skin = TheSkin();
    Declares::EnginePicture& picture = *pSeqRow[size_t(n)];
    QImage& row = picture.Image();
    const int32_t width = row.width();
    {
        QPainter g(&row);
        g.fillRect(0, 0, width, H, skin.SeqColor(0));
        g.setPen(skin.SeqColor(1));
        g.drawLine(22, 0, 22, 38);
        g.drawLine(0, 38, width, 38);
        // Starts right of the line at x 22 and stops above the one at y 38, so both separators
        // stay visible.
        if (selected) g.fillRect(23, 0, width - 1, 37, skin.SeqColor(2));
        const QImage& hidden = ICON_SEQVIS0();
        const QImage& icon = movie.SeqVisible(n) ? ICON_SEQVIS1() : hidden;
        // Both icons are placed by the size of the hidden one, so the eye keeps its corner when it
        // is toggled.
        if (!icon.isNull())
            g.drawImage(QPointF((22.0 - hidden.width()) / 2.0, (39.0 - hidden.height()) / 2.0), icon);
    }
    // The tint comes before the thumbnails and the description, which therefore keep their own
    // colours.
    if (const clsProfile* prof = Local::PROF.get()) {
        const int32_t r = prof->SkinHue(0), gr = prof->SkinHue(1), b = prof->SkinHue(2);
        if (r != 0 || gr != 0 || b != 0) Common::TransColor(row, 1.0f, 1.0f, 1.0f, r, gr, b);
    }
    for (int32_t k = 0; k <= 1; ++k) {
        int32_t x = 0, y = 0, w = 0, h = 0;
        ThumbRect(n, k, x, y, w, h);
        int32_t fw = 0, fh = 0;
        if (movie.SeqFrameSize(n, k, fw, fh)) {
            Declares::libImageSetViewHeight(H);
            movie.SeqShowFrame(picture, x, y, w, h, n, k);
        } else {
            QPainter g(&row);
            Local::DrawAlphaBack(&g, x, y, w, h);
        }
        if (selected) {
            QPainter g(&row);
            g.setPen(skin.SeqColor(3));
            g.drawRect(x - 1, y - 1, w + 1, h + 1);  // the outline w + 2 by h + 2
        }
    }
    skin.SeqDrawDesc(row, movie.SeqDesc(n), selected);
    // SeqLocateList compares this with the current index to find the rows whose highlight is out
    // of date.
    pSeqSelected[size_t(n)] = selected;
}

// The reference holds until the row is reset or the list rebuilt; growing the vector moves the
// pointers, not the pictures.
Declares::EnginePicture& clsSequenceList::Row(int32_t n) {
    if (n < 0 || n >= int32_t(pSeqRow.size())) throw std::out_of_range("storyboard row");
    if (!pSeqRow[size_t(n)]) SeqDrawOneList(n, -1);
    return *pSeqRow[size_t(n)];
}

void clsSequenceList::SeqShowOneList(int32_t n) {
    // Negative for a row cut by the upper edge: row 1 scrolled by 50 is drawn at -11.
    Panel().DrawPictureDirect(Row(n).Image(), 0, n * H - Bar().Value());
}

void clsSequenceList::SeqShowList() {
    // Every row is drawn again, each when it is first shown: a long list costs no more than the
    // rows in view.
    const int32_t count = Movie().SeqTotal;
    pSeqRow.clear();
    pSeqSelected.clear();
    if (count >= 1) {
        pSeqRow.resize(size_t(count));
        pSeqSelected.assign(size_t(count), false);
    }
    // Set before SeqWindowShow, which calls back into SeqShowList while the totals differ; the
    // other way round the two would call each other without end.
    pSeqTotal = count;
    SeqWindowShow();
}

// Cuts or extends the cache to n + 1 rows. pSeqTotal isn't touched, so a later SeqWindowShow that
// finds another total rebuilds the list.
void clsSequenceList::SeqAppendList(int32_t n) {
    if (n < 0) return;
    pSeqRow.resize(size_t(n) + 1);
    pSeqSelected.resize(size_t(n) + 1, false);
    // Drawn again when it is shown.
    pSeqRow[size_t(n)].reset();
    if (!Visible) return;
    UICanvas& panel = Panel();
    UIScroll& bar = Bar();
    // Computed in 64 bits so that a long list can't overflow the comparison. Row 9 needs 390
    // pixels.
    if (panel.Height < int64_t(n) * H + H) {
        const Local::QuietChange quiet;
        bar.ValueLength(panel.Height);
        bar.ValueStep(H);
        bar.MaxValue = n * H + H;
        bar.Visible = true;
        bar.Enabled = true;
    }
    panel.Visible = true;
    panel.Enabled = true;
    // While a long open goes on, the rows so far show now and then, not once a row: the whole
    // window's repaint would cost more than reading the sequence. The first row (of an open, or of
    // the empty project a clear leaves) is painted with what comes after it, at the latest once the
    // interval has passed, so that a short open paints its window once, when it shows the project.
    if (n == 0) {
        InvalidateWindow();
        mShown.start();
        return;
    }
    if (mShown.isValid() && mShown.elapsed() < kProgressMs) return;
    SeqLocateList();
    InvalidateWindow();
    // Lets the window repaint during the open, and other pending events run here too. The timer
    // restarts afterwards, so the time they take isn't counted in the interval.
    QCoreApplication::processEvents();
    mShown.start();
}

void clsSequenceList::SeqWindowShow() {
    const int32_t total = Movie().SeqTotal;
    if (total != pSeqTotal) {
        SeqShowList();
        return;
    }
    UICanvas& panel = Panel();
    UIScroll& bar = Bar();
    if (panel.Height < int64_t(total) * H) {
        const Local::QuietChange quiet;
        bar.ValueLength(panel.Height);
        bar.ValueStep(H);
        bar.MaxValue = total * H;
        bar.Visible = true;
        bar.Enabled = true;
    }
    panel.Visible = true;
    panel.Enabled = true;
    SeqLocateList();
}

// Brings the current row into view, refreshes rows whose highlight changed and repaints the panel.
void clsSequenceList::SeqLocateList() {
    UICanvas& panel = Panel();
    UIScroll& bar = Bar();
    const int32_t c = Current();
    // The movie's total and the cache can differ while rows are appended; the smaller count keeps
    // the indexes valid in both.
    const int32_t T = std::min<int32_t>(Movie().SeqTotal, int32_t(pSeqRow.size()));
    const int32_t Hp = panel.Height;
    if (!bar.Visible) {
        QuietValue(bar, 0);
    } else {
        const int64_t V = bar.Value();
        const int64_t top = int64_t(c) * H - V;
        // The scroll position stays as it is while the row is wholly in view and the list reaches
        // the bottom of the panel.
        if (top < 0 || top + H > Hp || int64_t(T) * H - V < Hp) {
            // Puts the row in the middle: row 10 in a panel 200 high gives 390 - 80 = 310.
            int64_t o = int64_t(c) * H - int64_t(std::trunc((Hp - H) / 2.0));
            if (o < 0) o = 0;
            // Applies when the panel is lower than one row, where centring would push the top of
            // the row out of view.
            if (o > int64_t(c) * H) o = int64_t(c) * H;
            // Stops at the end of the list, so no empty space opens below the last row.
            if (o > int64_t(bar.MaxValue) - bar.ValueLength()) o = int64_t(bar.MaxValue) - bar.ValueLength();
            bar.Visible = false;
            QuietValue(bar, int32_t(o));
            bar.Visible = true;
        }
    }
    const int32_t V = bar.Value();
    const int32_t first = V / H;
    // Includes a row cut by the lower edge: at 50 with a height of 200 it is 250 / 39 = 6, capped
    // at the last row.
    const int32_t last = std::min(int32_t(std::trunc(double(V + Hp) / H)), T - 1);
    panel.Cls();
    for (int32_t i = 0; i < T; ++i) {
        // A row out of view whose selection changed is drawn again when it is shown.
        const bool shown = i >= first && i <= last;
        // Rows without a picture need no check, because Row draws them with the right highlight
        // when they are shown.
        if (pSeqRow[size_t(i)] && (i == c) != pSeqSelected[size_t(i)]) {
            if (shown) SeqDrawOneList(i, -1);
            else pSeqRow[size_t(i)].reset();
        }
        if (shown) SeqShowOneList(i);
    }
    bar.Draw();
    panel.Refresh();
}

void clsSequenceList::SeqScrollList() {
    // Quiet changes of the bar's value end here; their callers paint the rows themselves.
    if (Local::NoAutoChange) return;
    UICanvas& panel = Panel();
    UIScroll& bar = Bar();
    const int32_t V = bar.Value();
    const int32_t first = V / H;
    // An empty list gives -1, and the loop below doesn't run.
    const int32_t last = std::min(int32_t(std::trunc(double(V + panel.Height) / H)),
                                  std::min<int32_t>(Movie().SeqTotal, int32_t(pSeqRow.size())) - 1);
    for (int32_t i = first; i <= last; ++i) SeqShowOneList(i);
    bar.Draw();
    InvalidateWindow();
}
