// The frame-sequence view (view mode 3): a grid of numbered cells, one per frame of the current
// sequence, with the thumbnails the movie rendered drawn over them by the engine, scrolled by the
// vertical bar at the layout area's right edge.
#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/MainImageDrawing.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"
#include "editor/foundation/ShownNumbers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kGap = 12;  // between cells, and above the first row

clsMovie& Movie() {
    if (!Local::MORPH) throw UI::MissingNeighbour("Local.MORPH");
    return *Local::MORPH;
}
// The frame count comes from here, so both laying out and redrawing the view throw when no
// sequence is current.
clsSequence& Sequence() {
    if (!Local::NOWSEQ) throw UI::MissingNeighbour("Local.NOWSEQ");
    return *Local::NOWSEQ;
}
UIScroll& Bar() {
    if (!Local::scrPF) throw UI::MissingNeighbour("Local.scrPF");
    return *Local::scrPF;
}

// The view's frame count: the current sequence's frames with the stay frames at both ends.
int32_t FrameCount() { return Sequence().FullFrames(); }

}  // namespace

// w and h work both ways: they arrive as the thumbnail size, which is stored before any expression
// is evaluated, and leave as the cell size. x and y return the thumbnail's offset inside its cell.
void clsSkin::GetFrameViewPos(int32_t& x, int32_t& y, int32_t& w, int32_t& h, const ExpressionObserver& observe) {
    mCurrentFrameShowSize = {w, h};
    const OBJ_POS_STR& ps = OBJ[Skin::OBJ_FC].PosStr[3];
    auto v = [&](const char* field, const QString& expression) {
        const int32_t value = GetExpValue(expression);
        if (observe) observe(QStringLiteral("DIM3/FC ") + QLatin1String(field), expression, value);
        return value;
    };
    x = v("x", ps.x);
    y = v("y", ps.y);
    w = v("w", ps.w);
    h = v("h", ps.h);
}

// The box is relative to a cell's corner; ShowFramePage adds the position of each cell to it.
void clsSkin::GetFrameViewTextPos(Local::RECTWH& box, QString& fontName, int32_t& fontSize, int32_t& colour,
                                  const ExpressionObserver& observe) {
    const OBJ_POS_STR& b = LabelPos[3];
    auto v = [&](const char* field, const QString& expression) {
        const int32_t value = GetExpValue(expression);
        if (observe) observe(QStringLiteral("CONTROL/") + Skin::CaptionKey(3) + u' ' + QLatin1String(field), expression, value);
        return value;
    };
    box.x = v("x", b.x);
    box.y = v("y", b.y);
    box.w = v("w", b.w);
    box.h = v("h", b.h);
    const Local::FontProp& f = LabelFont[3];
    fontName = f.Name();
    fontSize = int32_t(std::clamp(std::trunc(double(f.Size)), -2147483648.0, 2147483647.0));
    colour = f.Color;
}

void clsSkin::DrawFrameViewBack() { DrawBackground(Pass()); }

// Works out the grid from the movie, the skin and the window, stores it in the Frames fields and
// draws the page. ShowFramePage relies on those fields, so this has to run first.
void clsSkin::InitFrameView() {
    clsMovie& movie = Movie();
    UIScroll& bar = Bar();
    // The thumbnail: the movie's size fitted into the FrameShowSize box, never enlarged.
    int32_t thumbW = movie.Width(), thumbH = movie.Height();
    const Local::POINTAPI box = Local::PROF ? Local::PROF->FrameShowSize() : Local::POINTAPI{200, 200};
    Common::CalcBestWH(thumbW, thumbH, box.x, box.y);
    int32_t offsetX = 0, offsetY = 0, cellW = thumbW, cellH = thumbH;
    GetFrameViewPos(offsetX, offsetY, cellW, cellH);
    // The rectangle lists top before left, hence the offsets in this order. It keeps the
    // thumbnail's size, not the cell's.
    FramesRect = {offsetY, offsetX, thumbW, thumbH};
    movie.RenderFrameView(thumbW, thumbH);

    FramesColWidth = Skin::Add32(cellW, kGap);
    FramesRowHeight = Skin::Add32(cellH, kGap);
    // At least one column, however narrow the area or small the cell.
    const int64_t usable = int64_t(Width) - bar.Width;
    FramesPerRow = FramesColWidth > 0 ? int32_t(std::clamp<int64_t>(usable / FramesColWidth, 1, INT32_MAX)) : 1;
    const int64_t n = FrameCount();
    // Rounds the rows up: 9 frames in 4 columns give 8 / 4 + 1 = 3 rows, 8 frames give 2, and 0
    // frames still count as one. The 64-bit product keeps long sequences from overflowing.
    const int64_t content = ((n - 1) / FramesPerRow + 1) * int64_t(FramesRowHeight);

    // Cleared first, so a cell without area leaves a null image, which ShowFramePage skips, and no
    // frame from an earlier layout.
    FrameViewFrame = QImage();
    if (cellW > 0 && cellH > 0) {
        FrameViewFrame = QImage(cellW, cellH, QImage::Format_ARGB32_Premultiplied);
        FrameViewFrame.fill(Qt::transparent);
        QPainter g(&FrameViewFrame);
        const OBJ_SET& fc = OBJ[Skin::OBJ_FC];
        // The cell's face is rendered once here and then copied for each frame.
        FaceGraphDrawKernel(g, 0, 0, cellW, cellH, fc.FirstGraph, fc.FaceType);
    }
    GetFrameViewTextPos(FramesTextRect, FramesFName, FramesFSize, FramesFColor);

    const int64_t s = bar.Visible ? bar.Width : 0;
    // Centres the columns; the last one has no gap after it, so one gap is taken off. With Width
    // 1017, s 0, UI.x 0 and 4 columns of 212, the grid is 836 wide and starts at 90.5, cut to 90.
    const double dx = (double(Width - s) - (double(FramesPerRow) * FramesColWidth - kGap)) / 2.0 + UI.x;
    FramesViewDX = int32_t(std::clamp(std::trunc(dx), -2147483648.0, 2147483647.0));

    {
        // Lives to the end of this block, so it covers every change to the bar and is gone before
        // the page is drawn.
        const Local::QuietChange quiet;
        if (int64_t(Height) < content) {
            // The old settings have to be read before the lines below overwrite them, as they
            // decide whether the position can be restored.
            const int32_t value = bar.Value(), length = bar.ValueLength(), step = bar.ValueStep(), max = bar.MaxValue;
            bar.Move(Skin::Add32(Skin::Add32(UI.x, Width), -bar.Width), UI.y, 0, Height);
            bar.ValueLength(Height);
            bar.ValueStep(FramesRowHeight);
            // The extra gap accounts for the one above the first row, which content leaves out.
            bar.MaxValue = int32_t(std::min<int64_t>(content + kGap, INT32_MAX));
            bar.Value(0);
            // The scroll position survives a layout that keeps the page, the step and the range.
            if (bar.ValueLength() == length && bar.ValueStep() == step && bar.MaxValue == max) bar.Value(value);
            bar.Enabled = true;
            bar.Visible = true;
        } else {
            bar.Visible = false;
            // With everything fitting, a leftover position would shift the page, so the drawing
            // below starts from 0.
            bar.Value(0);
        }
    }
    ShowFramePage(bar.Value());
}

// Redraws the whole page scrolled down by top pixels: background, then cells with numbers, then
// the engine's thumbnails, then the bar.
void clsSkin::ShowFramePage(int32_t top) {
    DrawFrameViewBack();
    const int64_t n = FrameCount();
    const int32_t cellH = FrameViewFrame.height();
    {
        if (Local::MainImage.isNull()) throw UI::MissingNeighbour("Local.MainImage");
        // The painter lives only in this block, so it has let go of the main image before the
        // image is lent to the engine.
        QPainter g(&Local::MainImage);
        QFont font(FramesFName);
        // Qt accepts only pixel sizes above zero, so a font size of 0 or less becomes 1.
        font.setPixelSize(std::max(1, FramesFSize));
        g.setFont(font);
        g.setPen(Common::RBColor(uint32_t(FramesFColor)));
        const QFontMetricsF metrics(font);
        const int32_t columns = std::max(1, FramesPerRow);
        for (int64_t i = 0; i < n; ++i) {
            // Frame 5, counted from 0, in 4 columns with a row height of 162 and top 100 lies in
            // row 1, at 12 + 162 - 100 = 74.
            const int64_t y = kGap + (i / columns) * int64_t(FramesRowHeight) - top;
            const int64_t x = FramesViewDX + (i % columns) * int64_t(FramesColWidth);
            // Skips cells wholly outside the page. With a height of 150, a cell at -150 is
            // skipped, while one at -149 still shows its last line.
            if (y + cellH < 1 || y >= Height) continue;
            if (!FrameViewFrame.isNull()) g.drawImage(QPointF(double(x), double(y)), FrameViewFrame);
            const QString number = Common::ShownWhole(i + 1);
            const double left = double(x) + FramesTextRect.x + (FramesTextRect.w - metrics.horizontalAdvance(number)) / 2.0;
            // drawText takes the baseline, so the ascent is added to the top of the centred line.
            const double base = double(y) + FramesTextRect.y + (FramesTextRect.h - metrics.height()) / 2.0 + metrics.ascent();
            g.drawText(QPointF(left, base), number);
        }
    }
    // The strip turns the picture to top-left coordinates itself.
    UI::LendMainImage([&](Declares::EnginePicture& picture) {
        // Gets the same columns, pitch, left edge and scroll offset as the loop above; otherwise
        // the thumbnails would drift off their cells.
        Declares::libMorphDrawFrameView(picture, FramesPerRow, FramesColWidth, FramesRowHeight, FramesRect.x,
                                        FramesRect.y, FramesViewDX, top, cellH, Height);
    });
    Bar().Draw();
}

// Lays the window out again if the frame view is showing, under a wait cursor.
void clsSkin::CheckFrameViewRefresh() {
    if (mViewMode != 3) return;
    QCoreApplication::processEvents();
    Common::MouseWait();
    struct Normal {
        // Restoring the cursor in a destructor covers the case where InitView or Movie throws.
        ~Normal() { Common::MouseNormal(); }
    } normal;
    // With no movie width there is nothing to fit into the cells, so the mode goes back to 0
    // before InitView reads it.
    if (Movie().Width() == 0) mViewMode = 0;
    InitView();
}
