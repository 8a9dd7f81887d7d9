// Drawing the windows: an edit view from its scroll bars through the engine into the main
// window's picture, with the canvas's frame coordinates; the preview at its shown rectangle; the
// magnifier; every edit view at once; and the views shown empty.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/foundation/CommonValues.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"

// Windows 0 and 1 are the edit views, 2 is the preview; another index throws. Only the corner of
// the shown rectangle is taken from the scroll bars. Its width and height must already be set by
// InitShowEditFrame, which also places the canvas and the picture on it.
void clsEdit::ShowEditFrame(int32_t n, bool keepInvalid) {
    if (n < 0 || n > 2) throw std::out_of_range("window index");
    const UIScroll& barH = Edit::Need(Local::scrH[size_t(n)], "horizontal scroll bar");
    const UIScroll& barV = Edit::Need(Local::scrV[size_t(n)], "vertical scroll bar");
    Local::RECTWH& S = Local::EFView[size_t(n)];
    // A bar counts from zero and its TagValue holds the frame's left or top bound: a value of 50
    // with a bound of -20 shows the frame from 30.
    S.x = Common::Add32(barH.Value(), barH.TagValue);
    S.y = Common::Add32(barV.Value(), barV.TagValue);

    if (n == 2) {
        clsMovie& movie = Edit::Movie();
        clsSequence& seq = Edit::NowSeq();
        Local::PScale = {float(S.x), float(S.y), float(S.w), float(S.h)};
        seq.ShowSrc(S);
        const QRect surface = Edit::Host().PreviewGeometry();
        seq.SetPreviewSize(S.x, S.y, Common::Add32(S.x, S.w), Common::Add32(S.y, S.h), movie.Width(), movie.Height(), surface.width(),
                           surface.height());
        movie.Preview();
        return;
    }

    const Local::RECTWH R = PSFPos[size_t(n)];
    clsFrame& frame = Edit::Frame(n);
    frame.ShowFrame(R.x, R.y, R.w, R.h, float(S.x), float(S.y), float(S.w), float(S.h));
    const std::shared_ptr<UICanvas>& canvasRef = Local::PSF[size_t(n)];
    UICanvas& canvas = Edit::Need(canvasRef, "edit canvas");
    if (R.w != 0 && R.h != 0) {
        // The canvas scale makes canvas points read as frame coordinates, margins included. With
        // S.x 100, S.w 200, R.x 50, R.w 400 and a canvas 500 wide, ScaleLeft is 75 and ScaleWidth
        // 250, so canvas point 50, the picture's left edge, reads 75 + 25 = 100.
        canvas.ScaleLeft = float(double(S.x) - double(S.w) * (double(R.x) / double(R.w)));
        canvas.ScaleTop = float(double(S.y) - double(S.h) * (double(R.y) / double(R.h)));
        canvas.ScaleWidth = float(double(canvas.Width) * (double(S.w) / double(R.w)));
        canvas.ScaleHeight = float(double(canvas.Height) * (double(S.h) / double(R.h)));
    } else {
        // No picture on the canvas: every canvas point stands for the shown corner, so a hit test
        // finds the corner rather than a point of no meaning.
        canvas.ScaleLeft = float(S.x);
        canvas.ScaleTop = float(S.y);
        canvas.ScaleWidth = 0;
        canvas.ScaleHeight = 0;
    }
    // The pick box goes on after the frame is drawn and before the canvas is refreshed.
    if (PickBoxVisible && frame.HasSelect()) {
        P = canvasRef;
        DrawPickPoint();
    }
    // With keepInvalid set, the canvas is not refreshed here and that is left to the caller.
    if (!keepInvalid) canvas.Refresh();
    if (n == LastMagIndex) RefreshMagnifier();
}

// A scale of zero or less redraws the last spot at the scale kept from before. Without a frame in
// the last magnified view, a new scale is not kept either.
void clsEdit::ReshowMagZone(float scale) {
    if (!HasFrame(LastMagIndex)) return;
    if (scale > 0) mMagScale = scale;
    Edit::Frame(LastMagIndex).Magnify(LastMagCX, LastMagCY, mMagScale);
}

void clsEdit::RefreshMagnifier() {
    if (mMagShown && Local::pMag && Local::pMag->Visible) ReshowMagZone(0);
}

// Both frames are redrawn first, then the pick box, and only then are the canvases refreshed, so
// the box is part of what they show.
void clsEdit::RefreshSource() {
    Edit::BatchRefreshScope batch;
    for (int32_t i = 0; i <= 1; ++i)
        if (HasFrame(i)) Local::EF[size_t(i)]->ShowRefresh();
    if (PickBoxVisible) DrawPickPoint();
    for (const auto& canvas : Local::PSF)
        if (canvas) canvas->Refresh();
    RefreshMagnifier();
}

void clsEdit::ClearEditFrame(int32_t i) {
    if (i < 0 || i > 1) throw std::out_of_range("edit view index");
    Edit::Need(Local::PSF[size_t(i)], "edit canvas").Hide();
    Edit::Need(Local::scrH[size_t(i)], "horizontal scroll bar").Hide();
    Edit::Need(Local::scrV[size_t(i)], "vertical scroll bar").Hide();
    // For view 1 these are controls 5, 6, 7 and 21, the same ones LayoutLabels enables when a
    // frame is laid out again.
    for (int32_t id : {4 * i + 1, 4 * i + 2, 4 * i + 3, 20 + i})
        Edit::Need(Local::uiCont[size_t(id)], "skinned control").Enable(false);
    for (int32_t j = 4 * i; j <= 4 * i + 3; ++j) Edit::Need(Local::lblEdit[size_t(j)], "label").Text(QString());
}

void clsEdit::ClearMovie() {
    Edit::Host().HidePreview();
    // Labels 8 to 12 are the preview's, filled by LayoutLabels.
    for (int32_t j = 8; j <= 12; ++j) Edit::Need(Local::lblEdit[size_t(j)], "label").Text(QString());
    Edit::Host().EnablePVControl(false);
}
