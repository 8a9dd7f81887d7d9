// The layout of the two edit views and the preview inside their rectangles: the zoom factor, the
// scroll bars, the shown rectangle centred on a point or restored from the saved view, the picture
// centred in its window, the labels and the window's controls.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/edit/ViewZoom.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/foundation/CommonValues.h"
#include "editor/model/clsMovie.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"
#include "editor/foundation/ShownNumbers.h"

#include <cmath>

using Common::CInt;

namespace {

// A Single cut toward zero into an Int32 (0 when it does not fit).
int32_t Trunc(float v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0f ? int32_t(v) : 0; }

// Labels go by number: 4n to 4n + 3 belong to edit view n, 8 to 12 to the preview.
void SetLabel(int32_t j, const QString& text) {
    UILabel& label = Edit::Need(Local::lblEdit[size_t(j)], "label of the edit views");
    label.Enabled = true;
    label.Text(text);
}

void EnableControl(int32_t id) { Edit::Need(Local::uiCont[size_t(id)], "skinned control").Enable(true); }

QString SizeText(int32_t w, int32_t h) { return Common::ShownWhole(w) + QLatin1Char('x') + Common::ShownWhole(h); }

}  // namespace

// A rectangle is stored even for a view without a frame, so that a later layout of that view finds
// its place. While the edit views are hidden neither rectangle is taken over.
void clsEdit::InitEditWin(const Local::RECTWH& r0, const Local::RECTWH& r1) {
    if (!Edit::Host().ESVisible()) return;
    EFWin[0] = r0;
    if (HasFrame(0)) InitShowEditFrame(0, kNoPoint, kNoPoint);
    EFWin[1] = r1;
    if (HasFrame(1)) InitShowEditFrame(1, kNoPoint, kNoPoint);
}

// While the preview is hidden its stored rectangle keeps the former value.
void clsEdit::InitPreviewWin(const Local::RECTWH& r) {
    if (Edit::Host().PVVisible()) {
        EFWin[2] = r;
        CreatePreview();
    } else {
        Edit::Host().HidePreview();
    }
}

// Measures without changing anything, so the zoom factor can be had before the layout is done. No
// value means that the window is not shown, and callers must then skip it.
std::optional<clsEdit::WindowFit> clsEdit::FitOf(int32_t n) const {
    if (n < 0 || n > 2) throw std::out_of_range("window index");
    const EditHost& host = Edit::Host();
    WindowFit fit;
    const Local::RECTWH win = EFWin[size_t(n)];
    fit.W = win.w;
    fit.H = win.h;
    Local::VIEWSCALE_MODE mode = 0;
    float stored = 0;
    if (n == 2) {
        if (!host.PVVisible()) return std::nullopt;
        const clsMovie& movie = Edit::Movie();
        fit.PW = movie.Width();
        fit.PH = movie.Height();
        fit.R = float(fit.PW);
        fit.B = float(fit.PH);
        mode = Edit::NowSeq().ViewMode();
        stored = Edit::NowSeq().ViewScale();
    } else {
        if (!host.ESVisible()) return std::nullopt;
        const clsFrame& frame = Edit::Frame(n);
        frame.GetBoundSize(fit.PW, fit.PH, fit.L, fit.T, fit.R, fit.B);
        mode = frame.ViewMode();
        stored = frame.ViewScale();
    }
    fit.bw = Edit::Need(Local::scrV[size_t(n)], "vertical scroll bar").Width;
    fit.bh = Edit::Need(Local::scrH[size_t(n)], "horizontal scroll bar").Height;
    // The bar thicknesses go in with the window and picture sizes, and the stored scale is the one
    // the last layout wrote back.
    fit.F = Edit::ModeFactor(mode, {fit.W, fit.H, fit.PW, fit.PH, fit.bw, fit.bh, stored});
    return fit;
}

// Hands over the factor that the next layout would use. Views without a frame, hidden views and
// windows without area are skipped.
void clsEdit::HalveAheadForViews() {
    for (int32_t n = 0; n < 2; ++n) {
        if (!HasFrame(n)) continue;
        if (const std::optional<WindowFit> fit = FitOf(n); fit && fit->W > 0 && fit->H > 0)
            Declares::libKeyFrameHalveAhead(n, fit->F);
    }
}

// Lays out one window from start to end: factor, scroll bars, shown rectangle, picture place,
// drawing, labels. The point x, y is in picture coordinates and asks for the view to be centred on
// it; kNoPoint asks for no centring. A hidden window is left untouched.
void clsEdit::InitShowEditFrame(int32_t n, float x, float y) {
    if (n < 0 || n > 2) throw std::out_of_range("window index");
    EditHost& host = Edit::Host();
    const std::optional<WindowFit> fit = FitOf(n);
    if (!fit) return;
    const int32_t W = fit->W, H = fit->H, EX = EFWin[size_t(n)].x, EY = EFWin[size_t(n)].y;
    const int32_t PW = fit->PW, PH = fit->PH, bw = fit->bw, bh = fit->bh;
    const float L = fit->L, T = fit->T, R = fit->R, B = fit->B, F = fit->F;
    UIScroll& barH = Edit::Need(Local::scrH[size_t(n)], "horizontal scroll bar");
    UIScroll& barV = Edit::Need(Local::scrV[size_t(n)], "vertical scroll bar");

    // One step moves the picture by about 16 screen points at any zoom: 8 picture points at factor
    // 2, 64 at factor 0.25. At factor 40 the result would round to 0 and the bar would not move,
    // hence the minimum of 1.
    int32_t step = CInt(16.0 / double(F));
    if (step < 1) step = 1;
    const int32_t SW = CInt(double(PW) * double(F));
    const int32_t SH = CInt(double(PH) * double(F));

    Local::RECTWH V = Local::EFView[size_t(n)];
    bool hasH = false, hasV = false;
    int32_t AW = W, AH = H;
    {
        // This lives to the end of the block, which holds all the setting of bar values; it is
        // gone before the view is drawn.
        const Local::QuietChange quiet;
        barH.Hide();
        barV.Hide();
        V.x = 0;
        // The vertical bar can itself make the horizontal one necessary. With W 800, H 600, bw 16,
        // SW 790 and SH 700, the width alone would fit, but the vertical bar leaves 784, so both
        // bars appear.
        hasH = W < SW || (H < SH && W - bw < SW);
        if (hasH) {
            barH.Left = EX;
            barH.Top = EY + H - bh;
        }
        V.y = 0;
        AH = hasH ? H - bh : H;
        // One point too many is tolerated: with AH 600, a scaled height of 601 gets no bar and 602
        // does. The sum is taken in 64 bits so that it cannot overflow.
        hasV = int64_t(AH) + 1 < SH;
        if (hasV) {
            barV.Left = EX + W - bw;
            barV.Top = EY;
            barV.Height = AH;
        }
        AW = hasV ? W - bw : W;
        // The shown part is measured in picture points and never exceeds the picture: 800 screen
        // points at factor 2 show 400, but a picture 300 wide limits that to 300.
        V.w = CInt(double(AW) / double(F));
        if (PW < V.w) V.w = PW;
        V.h = CInt(double(AH) / double(F));
        if (PH < V.h) V.h = PH;

        if (!hasV) barV.Value(0);
        barV.ValueLength(V.h);
        barV.ValueStep(step);
        barV.MaxValue = PH;
        // ShowEditFrame adds this bound to the bar's value to get back to picture coordinates.
        barV.TagValue = Trunc(T);
        if (hasH) {
            // The width is set only here because AW depends on whether there is a vertical bar.
            barH.Width = AW;
            barH.ValueLength(V.w);
            barH.ValueStep(step);
            barH.MaxValue = PW;
        } else {
            barH.Value(0);
        }
        barH.TagValue = Trunc(L);

        // The factor is written back as the stored scale, which FitOf reads at the next layout and
        // LayoutLabels shows for the preview.
        if (n == 2) Edit::NowSeq().ViewScale(F);
        else Edit::Frame(n).ViewScale(F);

        if (x != kNoPoint) {
            // Centres on the point, then pushes the rectangle back inside the bounds: x 500 with
            // V.w 400 starts at 300 and would end at 700, so with R at 640 it starts at 240.
            float X0 = x - float(V.w) / 2;
            float Y0 = y - float(V.h) / 2;
            const float X1 = float(V.w) + X0;
            const float Y1 = float(V.h) + Y0;
            if (L > X0) X0 = L;
            if (T > Y0) Y0 = T;
            if (X1 > R) X0 = R - float(V.w);
            if (Y1 > B) Y0 = B - float(V.h);
            barH.Value(CInt(double(X0) - double(L)));
            barV.Value(CInt(double(Y0) - double(T)));
            V.x = CInt(X0);
            V.y = CInt(Y0);
        }

        // A saved view is applied after the point and so overrides it. It serves once: the entry
        // is emptied below, and later layouts no longer return to it.
        Local::RECTWH& O = OldViewZone[size_t(n)];
        if (O.w > 0 && O.h > 0) {
            if (V.w == O.w && V.h == O.h && int64_t(O.x) + O.w <= PW && int64_t(O.y) + O.h <= PH) {
                barH.Value(CInt(double(O.x) - double(L)));
                barV.Value(CInt(double(O.y) - double(T)));
            } else {
                // When the shown size has changed, the old centre is kept: an old view from 100,
                // 200 wide, has its centre at 200, so a new width of 100 starts at 150.
                int32_t cx = CInt(O.w / 2.0 + O.x - V.w / 2.0);
                int32_t cy = CInt(O.h / 2.0 + O.y - V.h / 2.0);
                if (double(V.w) + cx > double(R)) cx = CInt(double(R) - V.w);
                if (double(V.h) + cy > double(B)) cy = CInt(double(B) - V.h);
                // The left and top bounds are applied last, so they win when the view cannot
                // satisfy both sides.
                if (double(L) > cx) cx = CInt(L);
                if (double(T) > cy) cy = CInt(T);
                barH.Value(CInt(double(cx) - double(L)));
                barV.Value(CInt(double(cy) - double(T)));
            }
            // The position is read back from the bars, so the rectangle agrees with the values
            // they really hold.
            V.x = CInt(double(barH.Value()) + double(L));
            V.y = CInt(double(barV.Value()) + double(T));
            O = Local::RECTWH();
        }
    }
    // For the edit views only the width and height count from here on, as ShowEditFrame takes the
    // corner from the bars again.
    Local::EFView[size_t(n)] = V;

    if (n == 2) {
        const int32_t w = hasH ? AW : CInt(double(V.w) * double(F));
        const int32_t h = hasV ? AH : CInt(double(V.h) * double(F));
        // Centred in the room the bar leaves: W 800, w 600, no vertical bar and EX 10 give 110.
        const int32_t left = CInt((double(W) - w - (hasV ? bw : 0)) / 2.0 + EX);
        const int32_t top = CInt((double(H) - h - (hasH ? bh : 0)) / 2.0 + EY);
        clsSequence& seq = Edit::NowSeq();
        seq.ShowSrc(V);
        seq.SetPreviewSize(V.x, V.y, V.x + V.w, V.y + V.h, PW, PH, w, h);
        Local::PScale = {float(V.x), float(V.y), float(V.w), float(V.h)};
        host.PlacePreview(left, top, w, h);
        if (HasFrame(0)) Local::EF[0]->ResetTextureParam();
        if (HasFrame(1)) Local::EF[1]->ResetTextureParam();
        host.RenderPreview();
    } else {
        UICanvas& canvas = Edit::Need(Local::PSF[size_t(n)], "edit canvas");
        Local::RECTWH& C = PSFPos[size_t(n)];
        canvas.Width = AW;
        C.w = hasH ? AW : CInt(double(V.w) * double(F));
        canvas.Height = AH;
        C.h = hasV ? AH : CInt(double(V.h) * double(F));
        canvas.Left = EX;
        canvas.Top = EY;
        // Unlike the preview's place, this one is relative to the canvas, which already stands at
        // EX, EY, so these are not added.
        C.x = CInt((double(W) - C.w - (hasV ? bw : 0)) / 2.0);
        C.y = CInt((double(H) - C.h - (hasH ? bh : 0)) / 2.0);
        canvas.Visible = true;
        canvas.Enabled = true;
        // Must come after the shown rectangle, the picture's place and the canvas size are set,
        // since the drawing and the canvas scale are worked out from all three.
        ShowEditFrame(n, false);
    }

    Edit::BatchRefreshScope batch;
    // Both bars were hidden at the start; only those found necessary come back.
    barH.Visible = hasH;
    barH.Enabled = hasH;
    barV.Visible = hasV;
    barV.Enabled = hasV;
    barH.Flush();
    barV.Flush();
    LayoutLabels(n, F);
}

void clsEdit::LayoutLabels(int32_t n, float factor) {
    if (n == 2) {
        const clsMovie& movie = Edit::Movie();
        const clsSequence& seq = Edit::NowSeq();
        SetLabel(8, SizeText(movie.Width(), movie.Height()));
        SetLabel(9, Edit::ZoomText(seq.ViewScale()) + QLatin1Char('%'));
        // The percentage covers the whole movie only with AutoAll set and more than one sequence;
        // otherwise it is the position within the current sequence.
        const bool whole = movie.SeqTotal > 1 && movie.AutoAll;
        SetLabel(10, Edit::PercentText(whole ? movie.PosPercent() : movie.PosSeqPercent()));
        // Frames count from 0 but are shown from 1; widening first keeps the addition from
        // overflowing.
        SetLabel(11, Common::ShownWhole(int64_t(movie.PosFrame()) + 1));
        SetLabel(12, Common::ShownWhole(movie.AutoAll ? movie.Frames() : seq.FullFrames()));
        EnableControl(22);
        EnableControl(23);
        Edit::Need(Local::scrP, "play slider").Enable(true);
        return;
    }
    const clsFrame& frame = Edit::Frame(n);
    SetLabel(4 * n, ShownFilePath(frame.File));
    SetLabel(4 * n + 1, SizeText(frame.FrameWidth(), frame.FrameHeight()));
    SetLabel(4 * n + 2, QString());
    SetLabel(4 * n + 3, Edit::ZoomText(factor) + QLatin1Char('%'));
    EnableControl(20 + n);
    // For view 1 these are controls 5, 6 and 7, after 21 above: the set that ClearEditFrame
    // disables.
    EnableControl(4 * n + 1);
    EnableControl(4 * n + 2);
    EnableControl(4 * n + 3);
    Edit::Need(Local::scrMag, "magnifier slider").Enable(true);
}
