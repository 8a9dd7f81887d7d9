// The layout pass's drawing of skin objects and captions, of the window background and the edit
// panel (both edit windows, their buttons, the tool bar and the magnifier), the placing of the
// edit panel's controls, and the overlay drawn over everything last.
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

using Skin::Add32;
using Skin::Plain;

namespace {

const clsLanguage& Language() {
    if (!Local::LAN) throw UI::MissingNeighbour("Local.LAN");
    return *Local::LAN;
}

}  // namespace

void clsSkin::DrawFaceObject(int32_t i) {
    ComputeFaceObject(i);
    const OBJ_SET& o = OBJ[size_t(i)];
    if (o.FaceType == 0 || o.Width < 1) return;
    FaceGraphDraw(o.Left, o.Top, o.Width, o.Height, o.FirstGraph, o.FaceType);
}

void clsSkin::DrawCaption(const QString& text, int32_t k) {
    const OBJ_POS_STR& b = LabelPos.at(size_t(k));
    const int32_t x = Add32(UI.x, GetExpValue(b.x));
    const int32_t y = Add32(UI.y, GetExpValue(b.y));
    const int32_t w = GetExpValue(b.w);
    const int32_t h = GetExpValue(b.h);
    if (w == 0 && h == 0) return;
    if (Local::MainImage.isNull()) throw UI::MissingNeighbour("Local.MainImage");
    const Local::FontProp& f = LabelFont[size_t(k)];
    Declares::libFaceDrawText(&Local::MainImage, text, QString(), x, y, w, h, f.Style, f.Name(), f.Size,
                              uint32_t(f.Color));
}

void clsSkin::DrawEditPart() {
    FaceGraphDraw(UI.x, UI.y, Width, Height, 0, OBJ[Skin::OBJ_BK].FaceType);
    DrawFaceObject(Skin::OBJ_BKOV);
    if (!ESVisible()) return;
    for (int32_t i : {Skin::OBJ_ES, Skin::OBJ_ESOV, Skin::OBJ_ED, Skin::OBJ_EDOV, Skin::OBJ_ET, Skin::OBJ_EX})
        DrawFaceObject(i);
    if (mViewMode == 0) DrawFaceObject(Skin::OBJ_EY);
    for (int32_t i : {Skin::OBJ_ETOV, Skin::OBJ_SC, Skin::OBJ_DC, Skin::OBJ_MG, Skin::OBJ_MC}) DrawFaceObject(i);
    DrawCaption(Language().CommonStr(51), 0);
    DrawCaption(Language().CommonStr(52), 1);
}

void clsSkin::DrawEditControls() {
    if (!ESVisible()) return;
    // A button: position from expressions, size as plain numbers; drawn.
    auto button = [this](int32_t id) {
        UIControl& c = Skin::Control(id);
        c.Visible = true;
        const int32_t x = Add32(UI.x, GetExpValue(c.PosX));
        const int32_t y = Add32(UI.y, GetExpValue(c.PosY));
        c.Move(x, y, Plain(c.PosW), Plain(c.PosH));
        c.Draw();
    };
    for (int32_t id = 0; id <= 19; ++id) button(id);
    for (int32_t id = 54; id <= 61; ++id) {
        UIControl& c = Skin::Control(id);
        c.Visible = true;
        const int32_t x = Add32(UI.x, GetExpValue(c.PosX));
        const int32_t y = Add32(UI.y, GetExpValue(c.PosY));
        const int32_t w = GetExpValue(c.PosW);
        c.Move(x, y, w, GetExpValue(c.PosH));
    }
    button(20);
    button(21);
    UIControl& magnifier = Skin::Control(77);
    magnifier.Visible = true;
    const OBJ_SET& mc = OBJ[Skin::OBJ_MC];
    magnifier.Move(mc.Left, mc.Top, mc.Width, mc.Height);
    UIControl& slider = Skin::Control(73);
    const int32_t x = Add32(UI.x, GetExpValue(slider.PosX));
    const int32_t y = Add32(UI.y, GetExpValue(slider.PosY));
    const int32_t w = GetExpValue(slider.PosW);
    slider.Move(x, y, w, GetExpValue(slider.PosH));
    slider.Visible = true;
    slider.Draw();
}

void clsSkin::DrawFinalPart() { DrawFaceObject(Skin::OBJ_OV); }

void clsSkin::SetMovieControls(UIMainCanvas* canvas) {
    for (int32_t id = 22; id <= 53; ++id) Skin::Control(id).Container = canvas;
    for (int32_t id = 62; id <= 66; ++id) Skin::Control(id).Container = canvas;
}
