// The options window opening: the settings into the working copies and controls, the language
// texts, the dot-style previews and colour swatches, and the buttons in their order.
#include "editor/dialogs/frmEditOption.h"

#include "editor/dialogs/DotStyleSheet.h"
#include "editor/dialogs/OptionTable.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/ReadablePalette.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

#include <stdexcept>

using namespace EditOptions;

namespace {

// Turns missing settings into an exception at the start of opening, before any working copy has
// been changed.
const clsProfile& Profile() {
    if (!Local::PROF) throw std::logic_error("the options window needs the settings (Local.PROF)");
    return *Local::PROF;
}

QString Number(int32_t v) { return QString::number(v); }

}  // namespace

// Reads the settings once into v, then fills the working copies before the controls, because
// DrawDotStyle and ShowColor are given what DotStyle and DotColor hold. Styles, colours, the
// multi-colour flag and the grid numbers live on in those copies; most other values are read back
// from the controls by ValuesOfWindow.
void frmEditOption::Event_Open() {
    const OptionValues v = ReadOptions(Profile());
    DotStyle = v.dotStyle;
    DotColor = v.dotColor;
    DotMultiColor = v.multiColor;
    CustomSize = v.customSize;
    GridSpace = v.gridEvery;
    SubGrid = v.gridSubdivisions;
    ImageSizeLimit = v.imageSizeLimit;
    FrameShowSize = v.frameShowSize;

    {
        // Setting boxes and sliders emits the same signals as a user's change. In particular the
        // thumbnail slider would copy its width into the height field, and a stored 160 by 90
        // would open as 160 by 160.
        const Local::QuietChange quiet;
        chkOption[0]->setChecked(DotMultiColor);
        chkOption[1]->setChecked(v.autoLoop);
        chkOption[2]->setChecked(v.hardware);
        chkOption[3]->setChecked(v.previewFilter);

        // A sheet that does not decode leaves the previews empty.
        dt = LoadDotSheet();
        // All ten colours have a swatch, but the first three alone also have a dot-style strip.
        for (int32_t i = 0; i < 10; ++i) {
            pColor[size_t(i)]->HasBorder();
            if (i < 3) DrawDotStyle(i);
            ShowColor(i, DotColor[size_t(i)]);
        }

        txtOption[0]->setText(Number(CustomSize.x));
        txtOption[1]->setText(Number(CustomSize.y));
        txtOption[2]->setText(Number(v.defaultFrames));
        txtOption[3]->setText(Number(v.previewRate));
        scrOption[1]->setValue(v.previewRate);

        txtOption[4]->setText(Number(ImageSizeLimit.x));
        txtOption[5]->setText(Number(ImageSizeLimit.y));

        txtOption[6]->setText(Number(FrameShowSize.x));
        txtOption[7]->setText(Number(FrameShowSize.y));
        scrOption[0]->setValue(FrameShowSize.x);

        // The rows must be in the list before one of them can be selected.
        Local::AddcboSizeItem(*cboSize, false);
        cboSize->setCurrentIndex(Local::GetcboSizeIndex(v.defaultSize));

        chkOption[5]->setChecked(v.autoRecover);
        txtOption[11]->setText(Number(v.autoSaveEvery));
        scrOption[3]->setValue(v.autoSaveEvery);

        chkOption[4]->setChecked(v.memoryProtect);
        txtOption[8]->setText(Number(v.memoryReserve));
        scrOption[2]->setValue(v.memoryReserve);

        txtOption[9]->setText(Number(GridSpace));
        txtOption[10]->setText(Number(SubGrid));

        // A stored number outside its field's range (a setting from an older version) shows as the
        // number the field takes, which OK and Apply then store.
        for (int32_t i = 0; i < kFields; ++i) {
            // This corrects the text alone, not the slider or the working copy. Left as it was,
            // such a number would make CheckFields refuse OK over a field the user had not
            // touched.
            const QString text = txtOption[size_t(i)]->text();
            if (!TakenNumber(i, text, Local::MAX_WIDTH, Local::MAX_HEIGHT))
                txtOption[size_t(i)]->setText(Number(CheckedNumber(i, FieldNumber(text), Local::MAX_WIDTH, Local::MAX_HEIGHT)));
        }

        Captions();
        // Left to right: Apply, Reset, Cancel, OK.
        cmdApply->move(69, 280);
        cmdReset->move(181, 280);
        cmdCancel->move(293, 280);
        cmdOK->move(399, 280);
    }
    // Comes after all controls are filled, so the window opens with nothing to apply.
    cmdApply->setEnabled(false);
}

// Without a language object the controls keep the texts they were created with. The keys are
// matched to controls by position: a tab, label or check box that moves to another index needs its
// key moved in the array too.
void frmEditOption::Captions() {
    if (!Local::LAN) return;
    clsLanguage& lan = *Local::LAN;
    const QString section = QStringLiteral("EDITOPTIONS");
    const auto text = [&](const char* key) { return lan.GetLanStr(section, QString::fromLatin1(key)); };
    setWindowTitle(text("Caption"));
    const char* tabs[4] = {"Edit", "Preview", "Movie", "Advanced"};
    for (int i = 0; i < 4; ++i) tabPage->setTabText(i, text(tabs[i]));
    const char* labels[19] = {"Paired",      "Unpaired",     "Highlight",    "Normal",        "Select",
                              "Triangle",    "FeatureTrack", "ShapeTrack",   "SourceLimit",   "DefaultSize",
                              "CustomSize",  "ThumbSize",    "DefaultFrames", "PreviewSpeed", "Reserved",
                              "Gridline",    "GridlineEvery", "Subdivisions", "TransBack"};
    for (int i = 0; i < 19; ++i) lblOption.at(i)->setText(text(labels[i]));
    const char* checks[6] = {"Cycle", "AutoLoop", "Hardware", "Filter", "Memory", "AutoRecover"};
    for (int i = 0; i < 6; ++i) chkOption[size_t(i)]->setText(text(checks[i]));
    cmdOK->setText(lan.CommonStr(Resource::LAN_OK));
    cmdCancel->setText(lan.CommonStr(Resource::LAN_CANCEL));
    cmdApply->setText(lan.CommonStr(Resource::LAN_APPLY));
    cmdReset->setText(lan.CommonStr(Resource::LAN_RESET));
    // Done last, when the four buttons have their final texts.
    Common::GiveAltLetters(this, {cmdOK, cmdCancel, cmdApply, cmdReset});
}

// Paints one kind's strip in layers: ground, the chosen cell, then the symbols on top. Changing
// that order would cover the symbols. With no sheet the strip is still cleared and flushed, so no
// old picture stays.
void frmEditOption::DrawDotStyle(int32_t kind) {
    CanvasAR& p = *pDot[size_t(kind)];
    p.AutoRedraw();
    p.Cls();
    if (!dt.isNull()) {
        // The symbols are drawn in the kind's colour: on the window's ground when they stand out of
        // it as marks do (3:1), else on a dark or a white ground, whichever sets them apart more.
        const QColor symbol = QColor::fromRgb(DotColor[size_t(kind)] | 0xFF000000u);
        // A white symbol on a near-white window has a ratio close to 1, below 3. Against white it
        // is 1 and against the dark grey far higher, so the dark ground is taken.
        if (Common::ContrastRatio(symbol, palette().color(QPalette::Window)) < 3.0) {
            const QColor dark(0x30, 0x30, 0x30), white(Qt::white);
            p.Fill(Common::ContrastRatio(symbol, dark) > Common::ContrastRatio(symbol, white) ? dark : white);
        }
        // The chosen style's cell: grey with a black frame.
        const int32_t s = DotStyle[size_t(kind)];
        // Styles count from 0, so style 2 starts at 2 * kDotCell. The cell drawn here has to agree
        // with the one DotStyleAt finds for a click in pDot_MouseDown.
        p.FillRect(kDotCell * s, 0, 15, 15, QColor(128, 128, 128));
        p.DrawRect(kDotCell * s, 0, 15, 15, QColor(0, 0, 0), 1);
        const uint32_t c = DotColor[size_t(kind)];
        const QImage row = TintedDotRow(dt, kind, c);
        // The row starts one pixel in and down, inside the cell's frame. The colour's alpha is
        // handed over separately, so a half-transparent colour also looks that way in the preview.
        if (!row.isNull()) p.OverPicture(row, 1, 1, 0, 0, row.width(), row.height(), Common::GetAlphaValue(c));
    }
    p.Flush();
}

// Updates the swatch and its tooltip but not DotColor; the caller keeps the two in step, as
// pColor_Click does by storing the colour itself.
void frmEditOption::ShowColor(int32_t index, uint32_t colour) {
    CanvasAR& p = *pColor[size_t(index)];
    p.FillColorDemo(int32_t(colour));
    p.Flush();
    p.setToolTip(Common::ColorHelpString(colour));
}
