// The storyboard strip's frame in the layout pass (its background, the rows' canvas and scroll bar,
// the eight buttons enabled by the movie's state), the sequence descriptions written into row
// pictures, and the storyboard's zone between the edit and preview panels.
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

#include <functional>

using Skin::Add32;
using Skin::kStripWidth;

namespace {

constexpr int32_t kBarWidth = 17;  // the rows' scroll bar inside the canvas's right edge

}  // namespace

void clsSkin::DrawSeqListBack(const Pass& pass) {
    if (!pass.storyboard) return;
    const OBJ_SET& sq = OBJ[Skin::OBJ_SQ];
    if (pass.paint) FaceGraphDraw(SEQW.x, SEQW.y, kStripWidth, Height, sq.FirstGraph, sq.FaceType);
    // The canvas: position as plain numbers, size as expressions (the reverse of the buttons).
    const UIControl& panel = PlaceControl(pass, 89, Read::Plain, Read::Expression);
    UIControl& bar = Skin::Control(88);
    bar.Move(Add32(Add32(panel.Left, panel.Width), -kBarWidth), panel.Top, kBarWidth, panel.Height);
}

void clsSkin::DrawSeqListControls(const Pass& pass) {
    if (!pass.storyboard) return;
    // The buttons the movie's state enables (the main window's pass).
    std::function<bool(int32_t)> enabled;
    if (pass.window) {
        if (!Local::MORPH) throw UI::MissingNeighbour("Local.MORPH");
        if (!Local::NOWSEQ) throw UI::MissingNeighbour("Local.NOWSEQ");
        const int32_t w = Local::MORPH->Width();
        const int32_t n = Local::MORPH->SeqTotal;
        const int32_t k = Local::NOWSEQ->Index();
        enabled = [w, n, k](int32_t id) {
            switch (id) {
                case 80: return w > 0;                              // add
                case 81: return n > 1;                              // delete
                case 82: return k > 0;                              // up
                case 83: return int64_t(k) < int64_t(n) - 1;        // down
                case 84: return k > 0;                              // link
                case 85: return w > 0;                              // duplicate
                default: return true;                               // close, side
            }
        };
    }
    for (int32_t id = 80; id <= 87; ++id) {
        UIControl& c = PlaceControl(pass, id, Read::Expression, Read::Plain);
        if (enabled) c.Enabled = enabled(id);
        c.Visible = true;
        DrawControl(pass, c);
    }
}

void clsSkin::SeqDrawDesc(QImage& row, const QString& text, bool current) {
    const OBJ_POS_STR& b = LabelPos[5];
    const int32_t x = GetExpValue(b.x);
    const int32_t y = GetExpValue(b.y);
    const int32_t w = GetExpValue(b.w);
    const int32_t h = GetExpValue(b.h);
    if (w == 0 && h == 0) return;
    const Local::FontProp& f = LabelFont[5];
    const uint32_t colour = current ? uint32_t(Common::ARGB(mSeqColors[4])) : uint32_t(f.Color);
    const int32_t style = current ? (f.Style | 4) : f.Style;
    Declares::libFaceDrawText(&row, text, text, x, y, w, h, style, f.Name(), f.Size, colour);
}

bool clsSkin::GetStoryBoardZone(int32_t& first, int32_t& second) const {
    if (mViewMode != 0) return false;
    const OBJ_SET& es = OBJ[Skin::OBJ_ES];
    first = Add32(es.Top, es.Height);
    second = OBJ[Skin::OBJ_PE].Left;
    return true;
}
