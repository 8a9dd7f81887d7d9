// The storyboard strip's frame in the layout pass (its background, the rows' canvas and scroll bar,
// the eight buttons enabled by the movie's state), the sequence descriptions written into row
// pictures, and the storyboard's zone between the edit and preview panels.
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

#include <cmath>

using Skin::Add32;
using Skin::kStripWidth;
using Skin::Plain;

namespace {

constexpr int32_t kBarWidth = 17;  // the rows' scroll bar inside the canvas's right edge

bool StoryboardShown() { return UI::Need(Skin::Neighbours.StoryboardVisible, "clsSequenceList.Visible")(); }

// origin + value, taken in floating point and cut toward zero to whole pixels of 32 bits.
int32_t Offset(int32_t origin, int32_t value) {
    const double sum = std::trunc(double(origin) + double(value));
    return sum >= 2147483647.0 ? INT32_MAX : sum <= -2147483648.0 ? INT32_MIN : int32_t(sum);
}

}  // namespace

void clsSkin::DrawSeqListBack() {
    if (!StoryboardShown()) return;
    const OBJ_SET& sq = OBJ[Skin::OBJ_SQ];
    FaceGraphDraw(SEQW.x, SEQW.y, kStripWidth, Height, sq.FirstGraph, sq.FaceType);
    // The canvas: position as plain numbers, size as expressions (the reverse of the buttons).
    UIControl& panel = Skin::Control(89);
    const int32_t x = Offset(SEQW.x, Plain(panel.PosX));
    const int32_t y = Offset(SEQW.y, Plain(panel.PosY));
    const int32_t w = GetExpValue(panel.PosW);
    panel.Move(x, y, w, GetExpValue(panel.PosH));
    UIControl& bar = Skin::Control(88);
    bar.Move(Add32(Add32(panel.Left, panel.Width), -kBarWidth), panel.Top, kBarWidth, panel.Height);
}

void clsSkin::DrawSeqListControls() {
    if (!StoryboardShown()) return;
    if (!Local::MORPH) throw UI::MissingNeighbour("Local.MORPH");
    if (!Local::NOWSEQ) throw UI::MissingNeighbour("Local.NOWSEQ");
    const int32_t w = Local::MORPH->Width();
    const int32_t n = Local::MORPH->SeqTotal;
    const int32_t k = Local::NOWSEQ->Index();
    for (int32_t id = 80; id <= 87; ++id) {
        UIControl& c = Skin::Control(id);
        const int32_t x = Offset(SEQW.x, GetExpValue(c.PosX));
        const int32_t y = Offset(SEQW.y, GetExpValue(c.PosY));
        c.Move(x, y, Plain(c.PosW), Plain(c.PosH));
        bool enabled = true;
        switch (id) {
            case 80: enabled = w > 0; break;             // add
            case 81: enabled = n > 1; break;             // delete
            case 82: enabled = k > 0; break;             // up
            case 83: enabled = int64_t(k) < int64_t(n) - 1; break;  // down
            case 84: enabled = k > 0; break;             // link
            case 85: enabled = w > 0; break;             // duplicate
            default: break;                              // close, side
        }
        c.Enabled = enabled;
        c.Visible = true;
        c.Draw();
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
