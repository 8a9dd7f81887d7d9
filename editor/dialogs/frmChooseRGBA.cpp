// The colour chooser's window: its controls, opening, swatch, OK and Cancel, and the mirror between
// sliders, fields, bars and palettes. The fields hold the colour; the sliders show each component
// plus one (1 to 256).
#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/dialogs/ColorChooserRules.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QLabel>
#include <QSlider>

#include <exception>

namespace {

using UI::Place;

using UI::Indexed;

// Callers pass the text the control already shows as `design`, so without language tables the
// captions set at construction simply stay.
QString Lan(const QString& section, const QString& key, const QString& design) {
    return Local::LAN ? Local::LAN->GetLanStr(section, key) : design;
}

}  // namespace

// The order matters: Event_Open writes to the controls straight away, so CreateControls has to
// have made them all. The colour to edit must be in Local::ChooseEColor before construction,
// because it is read here and not when the window is shown.
frmChooseRGBA::frmChooseRGBA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChooseRGBA"));
    setWindowTitle(QStringLiteral("Choose Color"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    // ShowModal keeps the chooser on the stack, so Qt must not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreateControls();
    Event_Open();
}

// The answer comes from the shared flag and not from exec(): Event_Open sets the flag during
// construction and cmdOK_Action is what clears it.
bool frmChooseRGBA::ShowModal(QWidget* parent) {
    frmChooseRGBA chooser(parent);
    chooser.exec();
    return !Local::ChooseCancel;
}

void frmChooseRGBA::CreateControls() {
    const int labelTops[4] = {15, 53, 91, 138}, barTops[4] = {16, 54, 92, 139}, sliderTops[4] = {30, 68, 106, 153},
              fieldTops[4] = {14, 52, 90, 137};
    const char* design[4] = {"R", "G", "B", "A"};
    // The channel names start further left than the bars' margin, so that "Green" and "Alpha" fit
    // before the sliders.
    for (int i = 0; i < 4; ++i) {
        lblColor[size_t(i)] =
            Place(new QLabel(QString::fromLatin1(design[i]), this), Indexed("lblColor", i), 12, labelTops[i], 42, 16);
        pColorBar[size_t(i)] = Place(new CanvasAR(this), Indexed("pColorBar", i), 63, barTops[i], 120, 8);
        pColorBar[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        QSlider* s = Place(new QSlider(Qt::Horizontal, this), Indexed("scrColor", i), 56, sliderTops[i], 134, 19);
        // A provisional range: InitChooseEColor moves it to 1 to 256 before the window is shown.
        s->setRange(0, 255);
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(16);
        s->setTracking(true);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(16);
        scrColor[size_t(i)] = s;
        connect(s, &QSlider::valueChanged, this, [this, i] { scrColor_ValueChanged(i); });
        TextFieldAS* t = Place(new TextFieldAS(this), Indexed("txtColor", i), 193, fieldTops[i], 36, 19);
        t->setAlignment(Qt::AlignCenter);
        t->setStyleSheet(QStringLiteral("background: white;"));
        txtColor[size_t(i)] = t;
        connect(t, &TextFieldAS::LostFocus, this, [this, i] { txtColor_LostFocus(i); });
    }
    P = Place(new CanvasAR(this), QStringLiteral("P"), 20, 181, 209, 92);
    pPal = Place(new CanvasAR(this), QStringLiteral("pPal"), 20, 282, 158, 42);
    PDemo = Place(new CanvasAR(this), QStringLiteral("PDemo"), 187, 282, 42, 42);
    P->setFocusPolicy(Qt::ClickFocus);  // a pick moves the focus here
    pPal->setFocusPolicy(Qt::NoFocus);
    PDemo->setFocusPolicy(Qt::NoFocus);
    // Press and drag share one handler, so the colour follows the pointer while the button is
    // held.
    connect(P, &CanvasAR::MouseDown, this, &frmChooseRGBA::CheckColorFromP);
    connect(P, &CanvasAR::MouseDrag, this, &frmChooseRGBA::CheckColorFromP);
    connect(pPal, &CanvasAR::MouseDown, this, &frmChooseRGBA::CheckColorFromPal);
    connect(pPal, &CanvasAR::MouseDrag, this, &frmChooseRGBA::CheckColorFromPal);

    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 67, 338, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmChooseRGBA::cmdOK_Action);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"), 151, 338, 78, 20);
    // An auto-default button becomes the default while it has the focus; switching that off keeps
    // Return from being taken over by Cancel.
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChooseRGBA::cmdCancel_Action);
    UI::LeaveLike(this, cmdCancel);

    QWidget* order[] = {cmdOK, cmdCancel, scrColor[0], scrColor[1], scrColor[2], scrColor[3],
                        txtColor[0], txtColor[1], txtColor[2], txtColor[3]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmChooseRGBA::Event_Open() {
    Local::ChooseCancel = true;
    const QString section = QStringLiteral("COLOR");
    setWindowTitle(Lan(section, QStringLiteral("Caption"), windowTitle()));
    // One letter per channel, in control order: i = 2 takes "B" as the language key for the blue
    // label.
    const QString keys = QStringLiteral("RGBA");
    for (int i = 0; i < 4; ++i)
        lblColor[size_t(i)]->setText(Lan(section, keys.mid(i, 1), lblColor[size_t(i)]->text()));
    if (Local::LAN) {
        cmdOK->setText(Local::LAN->CommonStr(Resource::LAN_OK));
        cmdCancel->setText(Local::LAN->CommonStr(Resource::LAN_CANCEL));
    }
    Common::CheckButtonPos(cmdOK, cmdCancel);
    // The loop runs over the table's length, so the table may not hold more than pColor's 112
    // entries. FillEasyColorPal paints from pColor and therefore has to come later.
    const auto& table = ColorChooser::QuickPalette();
    for (size_t i = 0; i < table.size(); ++i) pColor[i] = QColor::fromRgb(table[i] | 0xFF000000u);
    for (CanvasAR* bar : pColorBar) bar->HasBorder();
    // This must precede ShowColorDemo below, which reads the fields and stores them in
    // Local::ChooseEColor: with the fields still unfilled, the colour handed in would be
    // overwritten.
    InitChooseEColor();

    pPal->HasBorder();
    try {
        pPal->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_STRAW));
    } catch (const std::exception&) {
        // without its picture the palette keeps the arrow
    }
    if (!ICON_COLORPAL().isNull()) pPal->DrawPicture(ICON_COLORPAL(), 0, 0, pPal->ScaleWidth(), pPal->ScaleHeight());
    P->setCursor(pPal->cursor());
    P->HasBorder();
    FillEasyColorPal();
    PDemo->HasBorder();
    ShowColorDemo();
}

void frmChooseRGBA::InitChooseEColor() {
    // The sliders are already connected, and both the new range and the new values move them.
    // scrColor_ValueChanged has to stay quiet until sliders and fields agree.
    const Local::QuietChange quiet;
    for (QSlider* s : scrColor) {
        s->setMinimum(1);
        s->setMaximum(256);
    }
    const Local::MyColor c = Local::ChooseEColor;
    const int values[4] = {c.R, c.G, c.B, c.A};
    for (int i = 0; i < 4; ++i) scrColor[size_t(i)]->setValue(values[i] + 1);
    // The fields are filled before the bars are drawn, since DrawColorBar takes its colour from
    // them. A red of 200 gives the field 200 and the slider 201.
    for (int i = 0; i < 4; ++i) txtColor[size_t(i)]->setText(QString::number(values[i]));
    DrawColorBar();
    DrawAlphaBar();
}

// More than painting: DataAnalys first stores the fields in the shared colour. Local::ChooseEColor
// thus follows each edit even before OK, and a caller has to check ShowModal's result before using
// it.
void frmChooseRGBA::ShowColorDemo() {
    DataAnalys();
    PDemo->FillColorDemo(Local::ChooseEColorColor);
    PDemo->Flush();
}

void frmChooseRGBA::cmdOK_Action() {
    Local::ChooseCancel = false;
    // Return can press OK while a field still has the focus, so its text may not have passed
    // through txtColor_LostFocus; reading the fields again picks it up.
    DataAnalys();
    accept();
}

void frmChooseRGBA::cmdCancel_Action() {
    Local::ChooseCancel = true;
    reject();
}

// ---- The colour logic.

void frmChooseRGBA::scrColor_ValueChanged(int index) {
    // InitChooseEColor and ChangeColorSet set sliders and fields together and do their own
    // drawing, so the mirror is skipped for them.
    if (Local::NoAutoChange) return;
    // The field is written first because the bars and the swatch both read it. Slider 129 writes
    // 128.
    txtColor[size_t(index)]->setText(QString::number(scrColor[size_t(index)]->value() - 1));
    // Alpha (index 3) plays no part in the three colour bars.
    if (index < 3) DrawColorBar();
    ShowColorDemo();
}

void frmChooseRGBA::txtColor_LostFocus(int index) {
    const int32_t v = ColorChooser::ComponentOf(txtColor[size_t(index)]->text());
    // Not guarded: a slider that moves writes the clamped number back into the field.
    scrColor[size_t(index)]->setValue(v + 1);
    // Needed here as well, because a slider already standing at v + 1 emits no valueChanged and
    // would leave the swatch as it was.
    ShowColorDemo();
}

// Takes 0xRRGGBB and ignores the top byte: 0xFF8040 gives 255, 128 and 64, with the sliders at
// 256, 129 and 65. A negative alpha leaves the alpha slider and field untouched, which is how both
// palettes pick a colour without losing the transparency.
void frmChooseRGBA::ChangeColorSet(uint32_t colour, int32_t alpha) {
    const int32_t r = int32_t((colour >> 16) & 255), g = int32_t((colour >> 8) & 255), b = int32_t(colour & 255);
    // Without this each slider would run its handler in turn, redrawing the bars from a mix of new
    // and old components.
    const Local::QuietChange quiet;
    scrColor[0]->setValue(r + 1);
    scrColor[1]->setValue(g + 1);
    scrColor[2]->setValue(b + 1);
    txtColor[0]->setText(QString::number(r));
    txtColor[1]->setText(QString::number(g));
    txtColor[2]->setText(QString::number(b));
    if (alpha >= 0) {
        scrColor[3]->setValue(alpha + 1);
        txtColor[3]->setText(QString::number(alpha));
    }
    DrawRedBar(g, b);
    DrawGreenBar(r, b);
    DrawBlueBar(r, g);
    ShowColorDemo();
}

void frmChooseRGBA::CheckColorFromP(int32_t x, int32_t y) {
    // Moving the focus first lets a number being typed be taken over before the pick replaces red,
    // green and blue; a typed alpha survives the pick.
    P->setFocus(Qt::MouseFocusReason);
    const int32_t index = ColorChooser::QuickPaletteIndexAt(x, y);
    // A negative index means that the point hit no colour, and the current one stays.
    if (index < 0) return;
    ChangeColorSet(pColor[size_t(index)].rgb(), -1);
}

void frmChooseRGBA::CheckColorFromPal(int32_t x, int32_t y) {
    const QImage& picture = ICON_COLORPAL();
    if (picture.isNull()) return;  // nothing to pick from
    // A drag can carry the pointer beyond the canvas, and QImage::pixel needs a position inside
    // the picture.
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return;
    ChangeColorSet(picture.pixel(x, y), -1);
}

// The fields, not the sliders, are the source. All three shared forms are written together so that
// they describe the same colour. The casts to uint8_t rely on ComponentOf returning 0 to 255.
void frmChooseRGBA::DataAnalys() {
    Local::MyColor c;
    c.R = uint8_t(ColorChooser::ComponentOf(txtColor[0]->text()));
    c.G = uint8_t(ColorChooser::ComponentOf(txtColor[1]->text()));
    c.B = uint8_t(ColorChooser::ComponentOf(txtColor[2]->text()));
    c.A = uint8_t(ColorChooser::ComponentOf(txtColor[3]->text()));
    Local::ChooseEColor = c;
    Local::ChooseEColorARGB = Common::ARGB(c);
    Local::ChooseEColorColor = Common::RBColor(c);
}

// Draws one vertical line per pixel column and flushes once at the end. `at` receives the ramp
// value for that column and must return a valid colour for it. The template's body is in this
// source file, so it can be used only from here.
template <typename F> void frmChooseRGBA::DrawRamp(int bar, F at) {
    CanvasAR* canvas = pColorBar[size_t(bar)];
    const int32_t w = canvas->ScaleWidth(), h = canvas->ScaleHeight();
    for (int32_t i = 0; i < w; ++i) canvas->DrawLine(i, 0, i, h - 1, at(ColorChooser::RampValue(i, w)), 1);
    canvas->Flush();
}

// Red runs along the bar while green and blue stay fixed, so the bar previews what moving its
// slider would give. A change in one component therefore alters the other two bars.
void frmChooseRGBA::DrawRedBar(int32_t green, int32_t blue) {
    DrawRamp(0, [&](int v) { return QColor(v, green, blue); });
}

void frmChooseRGBA::DrawGreenBar(int32_t red, int32_t blue) {
    DrawRamp(1, [&](int v) { return QColor(red, v, blue); });
}

void frmChooseRGBA::DrawBlueBar(int32_t red, int32_t green) {
    DrawRamp(2, [&](int v) { return QColor(red, green, v); });
}

// The grey ramp does not depend on the chosen colour, so drawing it once from InitChooseEColor is
// enough.
void frmChooseRGBA::DrawAlphaBar() {
    DrawRamp(3, [](int v) { return QColor(v, v, v); });
}

// Reads the fields, so a caller must update them first.
void frmChooseRGBA::DrawColorBar() {
    const int32_t r = ColorChooser::ComponentOf(txtColor[0]->text()), g = ColorChooser::ComponentOf(txtColor[1]->text()),
                  b = ColorChooser::ComponentOf(txtColor[2]->text());
    DrawRedBar(g, b);
    DrawGreenBar(r, b);
    DrawBlueBar(r, g);
}

void frmChooseRGBA::FillEasyColorPal() {
    using namespace ColorChooser;
    // Colours lie row by row: row 2, column 3 is entry 2 * kPaletteColumns + 3.
    // QuickPaletteIndexAt has to follow the same layout, or a click would pick another colour than
    // the one under the pointer.
    for (int row = 0; row < kPaletteRows; ++row)
        for (int column = 0; column < kPaletteColumns; ++column)
            P->FillRect(kPaletteCell * column, kPaletteCell * row, 12, 12, pColor[size_t(row * kPaletteColumns + column)]);
    const int32_t w = P->ScaleWidth(), h = P->ScaleHeight();
    // Each line takes the last pixel before the next cell starts, hence the - 1; counting from 1
    // leaves the outer edge without a line.
    for (int j = 1; j < kPaletteColumns; ++j) P->DrawLine(kPaletteCell * j - 1, 0, kPaletteCell * j - 1, h - 1, Qt::black, 1);
    for (int k = 1; k < kPaletteRows; ++k) P->DrawLine(0, kPaletteCell * k - 1, w - 1, kPaletteCell * k - 1, Qt::black, 1);
}

frmChooseRGBA::~frmChooseRGBA() { UI::DetachChildren(this); }
