// The layout pass's placing and drawing of skin objects, captions and controls, of the window
// background and the edit panel (both edit windows, their buttons, the tool bar and the
// magnifier), the placing of the edit panel's controls, and the overlay drawn over everything last.
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

#include <cmath>

using Skin::Add32;
using Skin::Plain;

namespace {

// Throws a named error instead of dereferencing null. DrawCaption comes here only when it paints,
// so a pass that merely records needs no language.
const clsLanguage& Language() {
    if (!Local::LAN) throw UI::MissingNeighbour("Local.LAN");
    return *Local::LAN;
}

// origin + value, taken in floating point and cut toward zero to whole pixels of 32 bits.
int32_t Offset(int32_t origin, int32_t value) {
    const double sum = std::trunc(double(origin) + double(value));
    // The limits are tested before the cast, since converting an out-of-range double to an integer
    // is undefined. 2147483000 + 1000 therefore gives INT32_MAX.
    return sum >= 2147483647.0 ? INT32_MAX : sum <= -2147483648.0 ? INT32_MIN : int32_t(sum);
}

}  // namespace

// Evaluates an expression the same way with or without a record; the record only gains a log
// entry, such as "CONTROL/ESLOAD x" for the x of that control.
int32_t clsSkin::Value(const Pass& pass, const QString& key, const char* field, const QString& expression) const {
    const int32_t value = GetExpValue(expression);
    if (pass.record)
        pass.record->evaluations.push_back({key + u' ' + QLatin1String(field), expression, value});
    return value;
}

// Turns the control's four position strings into a rectangle, moves the control there and returns
// it for drawing. The flag shown affects only whether the rectangle is recorded, not the control's
// visibility.
UIControl& clsSkin::PlaceControl(const Pass& pass, int32_t id, Read position, Read size, bool shown) {
    UIControl& c = Skin::Control(id);
    const QString key = pass.record ? QStringLiteral("CONTROL/") + c.ContStr : QString();
    auto read = [&](Read how, const char* field, const QString& entry) {
        // Plain entries skip Value, so they leave no evaluation in the record.
        return how == Read::Plain ? Plain(entry) : Value(pass, key, field, entry);
    };
    const int32_t dx = read(position, "x", c.PosX);
    const int32_t dy = read(position, "y", c.PosY);
    const int32_t w = read(size, "w", c.PosW);
    const int32_t h = read(size, "h", c.PosH);
    // The storyboard's controls add up in floating point, the panels' as whole pixels of 32 bits.
    if (c.Part == 2)
        c.Move(Offset(SEQW.x, dx), Offset(SEQW.y, dy), w, h);
    else
        c.Move(Add32(UI.x, dx), Add32(UI.y, dy), w, h);
    // Recorded after the move and read back from the control, so the record holds what the control
    // really took.
    if (pass.record && shown) pass.record->controls.push_back({c.ContStr, id, {c.Top, c.Left, c.Width, c.Height}});
    return c;
}

void clsSkin::DrawControl(const Pass& pass, UIControl& control) const {
    if (!pass.paint) return;
    // Without a window the control is enabled before it is drawn, and it stays enabled afterwards.
    if (!pass.window) control.Enabled = true;
    control.Draw();
}

// Computes the object's rectangle in every pass, painting or not, because later steps read it from
// OBJ: the magnifier takes OBJ_MC, and InitView hands on OBJ_SC, OBJ_DC and OBJ_PC.
void clsSkin::DrawFaceObject(const Pass& pass, int32_t i) {
    if (pass.record)
        ComputeFaceObject(i, [&pass](const QString& entry, const QString& expression, int32_t value) {
            pass.record->evaluations.push_back({entry, expression, value});
        });
    else
        ComputeFaceObject(i);
    const OBJ_SET& o = OBJ[size_t(i)];
    // An object with face type 0 or a width below 1 is still computed and listed among the
    // objects, but is neither painted nor listed as drawn.
    const bool drawn = o.FaceType != 0 && o.Width >= 1;
    if (pass.record) {
        const Skin::PlacedRect placed{OBJSTR[size_t(i)], i, {o.Top, o.Left, o.Width, o.Height}};
        pass.record->objects.push_back(placed);
        if (drawn) pass.record->drawnObjects.push_back(placed);
    }
    if (drawn && pass.paint) FaceGraphDraw(o.Left, o.Top, o.Width, o.Height, o.FirstGraph, o.FaceType);
}

void clsSkin::DrawCaption(const Pass& pass, int32_t text, int32_t k) {
    const QString words = pass.paint ? Language().CommonStr(text) : QString();
    const OBJ_POS_STR& b = LabelPos.at(size_t(k));
    const QString key = pass.record ? QStringLiteral("CONTROL/") + Skin::CaptionKey(k) : QString();
    const int32_t x = Add32(UI.x, Value(pass, key, "x", b.x));
    const int32_t y = Add32(UI.y, Value(pass, key, "y", b.y));
    const int32_t w = Value(pass, key, "w", b.w);
    const int32_t h = Value(pass, key, "h", b.h);
    // Only a caption with both sides zero is dropped; a width of 0 with a height of 20 goes on.
    // The four evaluations are already in the record by then.
    if (w == 0 && h == 0) return;
    if (pass.record) pass.record->captions.push_back({Skin::CaptionKey(k), k, {y, x, w, h}});
    if (!pass.paint) return;
    if (Local::MainImage.isNull()) throw UI::MissingNeighbour("Local.MainImage");
    const Local::FontProp& f = LabelFont[size_t(k)];
    Declares::libFaceDrawText(&Local::MainImage, words, QString(), x, y, w, h, f.Style, f.Name(), f.Size,
                              uint32_t(f.Color));
}

// The face is stretched over the whole layout area, then the overlay object goes on top. The frame
// view uses this too, to clear its page before each redraw.
void clsSkin::DrawBackground(const Pass& pass) {
    if (pass.paint) FaceGraphDraw(UI.x, UI.y, Width, Height, 0, OBJ[Skin::OBJ_BK].FaceType);
    DrawFaceObject(pass, Skin::OBJ_BKOV);
}

void clsSkin::DrawEditPart(const Pass& pass) {
    DrawBackground(pass);
    // The background above is painted even when the edit windows are hidden, since the preview is
    // drawn on it as well.
    if (!ESVisible()) return;
    for (int32_t i : {Skin::OBJ_ES, Skin::OBJ_ESOV, Skin::OBJ_ED, Skin::OBJ_EDOV, Skin::OBJ_ET, Skin::OBJ_EX})
        DrawFaceObject(pass, i);
    if (mViewMode == 0) DrawFaceObject(pass, Skin::OBJ_EY);
    // The order is the stacking order: each object covers those before it, and the captions come
    // last.
    for (int32_t i : {Skin::OBJ_ETOV, Skin::OBJ_SC, Skin::OBJ_DC, Skin::OBJ_MG, Skin::OBJ_MC}) DrawFaceObject(pass, i);
    DrawCaption(pass, 51, 0);
    DrawCaption(pass, 52, 1);
}

// Needs DrawEditPart to have run in the same pass. LayOutPanels has hidden all controls
// beforehand, so returning early leaves these hidden.
void clsSkin::DrawEditControls(const Pass& pass) {
    if (!ESVisible()) return;
    // A button: position from expressions, size as plain numbers; drawn.
    auto button = [&](int32_t id) {
        Skin::Control(id).Visible = true;
        DrawControl(pass, PlaceControl(pass, id, Read::Expression, Read::Plain));
    };
    for (int32_t id = 0; id <= 19; ++id) button(id);
    for (int32_t id = 54; id <= 61; ++id) {
        Skin::Control(id).Visible = true;
        // The labels are placed and recorded here but not drawn.
        PlaceControl(pass, id, Read::Expression, Read::Expression);
    }
    button(20);
    button(21);
    UIControl& magnifier = Skin::Control(77);
    magnifier.Visible = true;
    const OBJ_SET& mc = OBJ[Skin::OBJ_MC];
    // The magnifier has no position strings of its own in use here: it takes the rectangle
    // DrawEditPart computed for OBJ_MC, and it is not recorded as a control.
    magnifier.Move(mc.Left, mc.Top, mc.Width, mc.Height);
    Skin::Control(73).Visible = true;
    DrawControl(pass, PlaceControl(pass, 73, Read::Expression, Read::Expression));
}

// LayOutPanels calls this after the background snapshot and the controls, so the overlay is not
// part of that snapshot.
void clsSkin::DrawFinalPart(const Pass& pass) { DrawFaceObject(pass, Skin::OBJ_OV); }

// Moves the preview's buttons, check boxes and labels to the given canvas. Its scroll bars, its
// slider and canvas 79 keep the container they have.
void clsSkin::SetMovieControls(UIMainCanvas* canvas) {
    for (int32_t id = 22; id <= 53; ++id) Skin::Control(id).Container = canvas;
    for (int32_t id = 62; id <= 66; ++id) Skin::Control(id).Container = canvas;
}
