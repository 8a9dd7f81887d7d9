// The layout pass of the main window: the size pass with the skin's least window size, the
// storyboard strip, the panels of the view mode painted in their fixed order, the background
// snapshot, the controls, and the hand-over of the edit and preview rectangles to the editor.
// The panels' part is the one a pass without a window runs too (clsSkinLayoutCase.cpp).
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalPreview.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

#include <algorithm>
#include <cstdint>

using Skin::kStripWidth;

namespace {


void InvalidateCanvas() {
    if (UIMainCanvas* canvas = UI::Neighbours.PB.data()) canvas->Invalidate();
}

Local::RECTWH RectOf(const Skin::OBJ_SET& o) { return {o.Top, o.Left, o.Width, o.Height}; }

}  // namespace

void clsSkin::WaitRefresh(bool value) {
    mWaitRefresh = value;
    if (!value) InvalidateCanvas();
}

int32_t clsSkin::LeastWidth(bool storyboard) const {
    const int32_t minWidth = MinWidth.at(size_t(mViewMode));
    return storyboard ? int32_t(std::min<int64_t>(int64_t(minWidth) + kStripWidth, INT32_MAX)) : minWidth;
}

void clsSkin::ReserveStrip(bool left) {
    Width -= kStripWidth;
    if (left)
        UI.x = kStripWidth;
    else
        SEQW.x = Width;
}

void clsSkin::InitView() {
    const Skin::SkinNeighbours& n = Skin::Neighbours;
    const auto& windowSize = UI::Need(n.WindowSize, "frmMAIN");
    const auto& storyboardVisible = UI::Need(n.StoryboardVisible, "clsSequenceList.Visible");
    const int32_t minWidth = MinWidth.at(size_t(mViewMode));
    const int32_t minHeight = MinHeight.at(size_t(mViewMode));

    UI = {0, 0};
    SEQW = {0, 0};
    bool storyboard = false;
    // The size pass: a window below the least size is enlarged, width first, and read again. Each
    // side is asked for once: a window that does not take it (a screen smaller than the least size)
    // is laid out at the size it has.
    bool widthAsked = false, heightAsked = false;
    for (;;) {
        const QSize now = windowSize();
        Width = now.width();
        Height = now.height();
        if (n.MinimumSize) n.MinimumSize(minWidth, minHeight);
        if (LastWidth != Width || LastHeight != Height || Local::MainImage.isNull()) {
            Local::MainImage = QImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_ARGB32_Premultiplied);
            Local::MainImage.fill(Qt::transparent);
            Local::MainHeight = Height;
            LastWidth = Width;
            LastHeight = Height;
        }
        storyboard = storyboardVisible();
        const int32_t leastWidth = LeastWidth(storyboard);
        if (storyboard && n.MinimumSize) n.MinimumSize(leastWidth, minHeight);
        if (Width < leastWidth && !widthAsked) {
            widthAsked = true;
            UI::Need(n.ResizeWindow, "frmMAIN")(leastWidth, Height);
        } else if (Height < minHeight && !heightAsked) {
            heightAsked = true;
            UI::Need(n.ResizeWindow, "frmMAIN")(Width, minHeight);
        } else {
            break;
        }
    }

    if (storyboard) ReserveStrip(Local::PROF && Local::PROF->StoryBoardWindowPos() == 1);

    if (TextFieldAS* field = UI::Neighbours.txtFrames.data(); field && !(mViewMode == 4 && mDualResizeOn == 1))
        field->setVisible(false);
    Pass pass;
    pass.storyboard = storyboard;
    LayOutPanels(pass);

    if (mViewMode == 3) {
        Local::HidePreview();
        InitFrameView();
        if (storyboard) UI::Need(n.SeqWindowShow, "clsSequenceList.SeqWindowShow")();
        InvalidateCanvas();
    } else if (mViewMode >= 0 && mViewMode <= 2) {
        WaitRefresh(true);
        // A hand-over that fails leaves the repaints of later batches free.
        struct Release {
            clsSkin& skin;
            ~Release() { skin.mWaitRefresh = false; }
        } release{*this};
        UI::Need(n.InitEditWin, "clsEdit.InitEditWin")(RectOf(OBJ[Skin::OBJ_SC]), RectOf(OBJ[Skin::OBJ_DC]));
        UI::Need(n.InitPreviewWin, "clsEdit.InitPreviewWin")(RectOf(OBJ[Skin::OBJ_PC]));
        if (storyboard) UI::Need(n.SeqWindowShow, "clsSequenceList.SeqWindowShow")();
        WaitRefresh(false);
    }
    mDualResizeOn = 0;
    mLaidOut = ShownNow();
}

Skin::ShownWindow clsSkin::ShownNow() const {
    const auto& windowSize = Skin::Neighbours.WindowSize;
    return {sLayoutPasses, Local::MainImage.cacheKey(), windowSize ? windowSize() : QSize(), mViewMode, SplitXYZ};
}

void clsSkin::LayOutPanels(const Pass& pass) {
    ++sLayoutPasses;
    for (const auto& control : Local::uiCont) {
        if (!control) throw UI::MissingNeighbour("Local.uiCont");
        control->Visible = false;
    }
    DrawSeqListBack(pass);
    if (mViewMode == 3) {
        if (pass.paint) Declares::libFaceGraphBackup();
        DrawSeqListControls(pass);
    } else if (mViewMode >= 0 && mViewMode <= 2) {
        DrawEditPart(pass);
        DrawPreviewPart(pass);
        if (pass.paint) Declares::libFaceGraphBackup();
        DrawEditControls(pass);
        DrawPreviewControls(pass);
        DrawSeqListControls(pass);
        DrawFinalPart(pass);
    }
}
