// The layout pass's drawing of the preview panel (its objects, splitter bar Z and caption) and the
// placing of its controls, with the main window's frame-count field laid over label 66.
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "editor/ui/skin/clsSkin.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace {

// The colour of the main picture's pixel at (x, y); a point outside the picture reads the nearest
// pixel inside it, and an empty picture reads opaque black.
QColor BackgroundAt(int32_t x, int32_t y) {
    const QImage& picture = Local::MainImage;
    if (picture.isNull()) return Qt::black;
    const int cx = int(std::clamp<int64_t>(x, 0, picture.width() - 1));
    const int cy = int(std::clamp<int64_t>(y, 0, picture.height() - 1));
    QColor colour = picture.pixelColor(cx, cy);
    colour.setAlpha(255);
    return colour;
}

// The frame-count field over label 66: its place, the skin background under the label's corner,
// the storyboard font's colour made opaque, and the label's own font.
void StyleFrameField(TextFieldAS& field, const UILabel& label, const Local::FontProp& sqcap) {
    field.move(label.Left, label.Top);
    if (label.Width > 0 || label.Height > 0)
        field.resize(label.Width > 0 ? label.Width : field.width(), label.Height > 0 ? label.Height : field.height());
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, BackgroundAt(label.Left, label.Top));
    palette.setColor(QPalette::Text, Common::RGBColor(uint32_t(sqcap.Color)));
    field.setPalette(palette);
    QFont font = field.font();
    font.setFamily(label.Font.Name());
    // In pixels, as the label draws its own text, so that the typed number lies where it showed.
    if (label.Font.Size > 0) font.setPixelSize(std::max(1, Common::CInt(label.Font.Size)));
    field.setFont(font);
}

}  // namespace

void clsSkin::DrawPreviewPart(const Pass& pass) {
    if (!PVVisible()) return;
    for (int32_t i : {Skin::OBJ_PV, Skin::OBJ_PVOV, Skin::OBJ_PE, Skin::OBJ_PP}) DrawFaceObject(pass, i);
    if (mViewMode == 0) DrawFaceObject(pass, Skin::OBJ_EZ);
    DrawFaceObject(pass, Skin::OBJ_PC);
    if (pass.paint && !Local::LAN) throw UI::MissingNeighbour("Local.LAN");
    DrawCaption(pass, 53, 2);
}

void clsSkin::DrawPreviewControls(const Pass& pass) {
    if (!PVVisible()) return;
    const auto& playing = pass.playing ? pass.playing : UI::Need(Skin::Neighbours.Playing, "frmMAIN.tmrPlay");
    // Position from expressions; size as plain numbers (buttons, drawn) or as expressions.
    auto button = [&](int32_t id) {
        Skin::Control(id).Visible = true;
        DrawControl(pass, PlaceControl(pass, id, Read::Expression, Read::Plain));
    };
    for (int32_t id = 24; id <= 36; ++id) {
        UIControl& c = Skin::Control(id);
        c.Visible = true;
        // Play while stopped, pause while playing; the timer is read for every control.
        if (id == 24 && playing()) c.Visible = false;
        if (id == 25 && !playing()) c.Visible = false;
        DrawControl(pass, PlaceControl(pass, id, Read::Expression, Read::Plain, c.Visible));
    }
    for (int32_t id = 37; id <= 51; ++id) button(id);
    for (int32_t id = 62; id <= 66; ++id) {
        Skin::Control(id).Visible = true;
        PlaceControl(pass, id, Read::Expression, Read::Expression);
    }
    if (TextFieldAS* field = UI::Neighbours.txtFrames.data(); field && pass.window) {
        auto* label = dynamic_cast<UILabel*>(&Skin::Control(66));
        if (label) StyleFrameField(*field, *label, LabelFont[5]);
    }
    for (int32_t id : {22, 23, 52, 53}) button(id);
    Skin::Control(74).Visible = true;
    DrawControl(pass, PlaceControl(pass, 74, Read::Expression, Read::Expression));
}
