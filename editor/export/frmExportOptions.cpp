// The export dialog's option panels: the controls of each format's options in small panels that
// are stacked in the "Format Settings" frame for the chosen format, their values from and to the
// settings, typed values held to their ranges, the movie rows and the fold of the option area.
#include "editor/export/frmExport.h"

#include "editor/export/clsExport.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

namespace {

using UI::Indexed;

// The leading number of a text, read with a point as decimal separator; 0 when it has none.
double LeadingNumber(const QString& text) {
    const QString t = text.trimmed();
    // Finds the longest start made of one optional sign, ASCII digits and at most one point, and
    // converts just that part. "12.5 fps" gives 12.5, "1.2.3" gives 1.2, and "-" or "." gives 0
    // because no digit was seen.
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+'))) ++end;
    bool digits = false, point = false;
    while (end < t.size()) {
        const QChar c = t[end];
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        ++end;
    }
    if (!digits) return 0;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0;
}

// A Single as text in the user's locale: plain digits for a whole value, else its shortest form.
QString SingleText(float v) { return QLocale().toString(double(v), 'g', 7); }

// The AVI rate field: a number in the user's locale, or failing that its leading number.
double RateValue(const QString& text) {
    bool ok = false;
    // The user's own notation goes first: where the comma is the decimal sign, "12,5" is read as
    // 12.5. Text the locale refuses, such as "30 fps", falls back to its leading number, 30.
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? v : LeadingNumber(text);
}

}  // namespace

int32_t frmExport::WholeValue(const QString& text) {
    // Truncates toward zero, so "3.9" gives 3 and "-3.9" gives -3. The clamp comes before the cast
    // because casting a double outside the int32_t range is undefined; "99999999999" becomes
    // 2147483647.
    const double v = std::trunc(LeadingNumber(text));
    return int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Builds panels 1 to 17 as hidden children of the dialog and fills them through the four helpers,
// whose first two arguments are the control's index and its panel. The check boxes not made here
// (0, 2, 5 and 7 to 10) must exist before the call, since the last loop connects all fifteen.
void frmExport::CreateOptionPanels() {
    // Panel: design left, top, height.
    const struct {
        int left, top, height;
    } panels[18] = {{30, 278, 39},  {906, 14, 33},  {906, 59, 33},  {906, 101, 33}, {906, 148, 24}, {906, 191, 43},
                    {691, 14, 42},  {906, 255, 24}, {906, 290, 24}, {906, 328, 24}, {906, 364, 24}, {691, 72, 33},
                    {691, 124, 24}, {691, 164, 43}, {691, 208, 33}, {691, 255, 43}, {691, 314, 24}, {691, 350, 41}};
    // Starts at 1: panOpt[0] is not created here and serves ShowOptPan as the mark for where the
    // stack begins.
    for (int i = 1; i < 18; ++i) {
        panOpt[size_t(i)] = new QWidget(this);
        panOpt[size_t(i)]->setObjectName(Indexed("panOpt", i));
        panOpt[size_t(i)]->setGeometry(panels[i].left, panels[i].top, 197, panels[i].height);
        panOpt[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        panOpt[size_t(i)]->hide();
    }
    auto label = [&](int index, int panel, int x, int y, int w, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), panOpt[size_t(panel)]);
        l->setObjectName(Indexed("lblOption", index));
        l->setGeometry(x, y, w, 16);
        lblOption[size_t(index)] = l;
    };
    auto field = [&](int index, int panel, int x, int y, int w) {
        auto* t = new TextFieldAS(panOpt[size_t(panel)]);
        t->setObjectName(Indexed("txtOption", index));
        t->setGeometry(x, y, w, 19);
        // Field 5 holds the URL and reads from the left; the others hold short numbers and are
        // centred.
        t->setAlignment(index == 5 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        connect(t, &TextFieldAS::LostFocus, this, [this, index] { txtOption_LostFocus(index); });
        txtOption[size_t(index)] = t;
    };
    auto check = [&](int index, int panel, int w, int h, const char* text) {
        auto* c = new QCheckBox(QString::fromLatin1(text), panOpt[size_t(panel)]);
        c->setObjectName(Indexed("chkOption", index));
        c->setGeometry(0, 0, w, h);
        chkOption[size_t(index)] = c;
    };
    auto slider = [&](int index, int panel, int x, int w, int maximum, int page, bool ticks) {
        auto* s = new QSlider(Qt::Horizontal, panOpt[size_t(panel)]);
        s->setObjectName(Indexed("scrOption", index));
        s->setGeometry(x, 24, w, 19);
        s->setRange(0, maximum);
        s->setSingleStep(1);
        s->setPageStep(page);
        s->setTracking(true);
        s->setTickPosition(ticks ? QSlider::TicksBelow : QSlider::NoTicks);
        // valueChanged is also raised when code moves the slider, which is why the handler tests
        // Local::NoAutoChange.
        connect(s, &QSlider::valueChanged, this, [this, index] { scrOption_ValueChanged(index); });
        scrOption[size_t(index)] = s;
    };
    label(0, 1, 0, 1, 195, "AVI Speed (frames/s)");
    field(0, 1, 153, 14, 36);
    label(1, 2, 0, 1, 195, "GIF Speed (frames/s)");
    field(1, 2, 153, 14, 36);
    label(2, 3, 0, 1, 195, "Flash Speed (frames/s)");
    field(2, 3, 153, 14, 36);
    check(3, 4, 197, 24, "Export Looping Animated GIF");
    label(3, 5, 0, 1, 152, "JPEG Quality");
    field(3, 5, 153, 0, 36);
    slider(0, 5, 82, 109, 100, 5, false);
    check(4, 6, 170, 19, "Add a URL");
    field(5, 6, 0, 22, 189);
    check(1, 7, 197, 24, "Export Looping Flash");
    check(6, 8, 197, 24, "Export Compressed AVI");
    check(11, 9, 197, 24, "Export 32-Bit AVI");
    check(12, 10, 197, 24, "Export 32-Bit Image");
    label(4, 11, 0, 1, 189, "Resolution DPI (pixels/inch)");
    field(4, 11, 153, 14, 36);
    check(13, 12, 197, 24, "Export Transparent GIF");
    label(5, 13, 0, 1, 149, "Transparency Threshold");
    field(6, 13, 153, 0, 36);
    slider(1, 13, 82, 109, 254, 16, false);
    label(6, 14, 0, 1, 189, "MOV Speed (frames/s)");
    field(7, 14, 153, 14, 36);
    label(7, 15, 0, 1, 121, "Quality");
    label(8, 15, 121, 1, 68, "Normal");
    lblOption[8]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    slider(2, 15, 0, 197, 100, 10, true);
    check(14, 16, 197, 24, "Export Transparent MOV");
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(i == 0 ? QStringLiteral("QuickTime (.mov)") : QStringLiteral("MPEG-4 (.mp4)"), panOpt[17]);
        r->setObjectName(Indexed("optQTFormat", i));
        r->setGeometry(0, 21 * i, 140, 20);
        // A switch raises toggled on both buttons, once for off and once for on; acting on "on"
        // alone runs the action once, for the new choice.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optQTFormat_Action(i);
        });
        optQTFormat[size_t(i)] = r;
        typeGroup->addButton(r);
    }
    // Raises optQTFormat_Action(0) at once, which uses chkOption[14], so that box has to be
    // created before this line.
    optQTFormat[0]->setChecked(true);
    // Every check box, of the frames and of the panels, raises its action when clicked.
    for (int i = 0; i < 15; ++i) connect(chkOption[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkOption_Action(i); });
}

// Places the given panels under each other in argument order, 6 pixels apart, starting at
// panOpt[0]. Zeros are fillers and are skipped. For format 8 the panels 17, 16, 15 and 14, with
// heights 41, 24, 43 and 33, land 0, 47, 77 and 126 pixels below the start.
void frmExport::ShowOptPan(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    for (QWidget* p : panOpt) p->hide();
    const int left = panOpt[0]->x();
    int top = panOpt[0]->y();
    // Folded away, the settings below the fold take no keys: their panels are hidden, not only cut
    // off by the window's edge.
    const bool unfolded = !Local::PROF || Local::PROF->ExportOptionDrop();
    for (int32_t n : {a, b, c, d, e}) {
        if (n <= 0 || n > 17) continue;
        QWidget* p = panOpt[size_t(n)];
        p->move(left, top);
        p->setVisible(unfolded);
        // The panels are siblings of the frames, so they have to be raised to be drawn over the
        // frame they appear in.
        p->raise();
        top += p->height() + 6;
    }
}

// Panels follow the format number in the profile, not the combo box, so the profile has to be
// updated first. A number outside 1 to 8 leaves the panels as they are.
void frmExport::ShowFormatSettings() {
    switch (Local::PROF ? Local::PROF->ExportFormat() : 0) {
    case 1: ShowOptPan(5, 11, 10, 0, 0); break;
    case 2: ShowOptPan(1, 8, 9, 0, 0); break;
    case 3: ShowOptPan(2, 4, 12, 13, 0); break;
    case 4:
    case 5: ShowOptPan(3, 5, 7, 6, 0); break;
    case 6:
    case 7: ShowOptPan(5, 0, 0, 0, 0); break;
    case 8: ShowOptPan(17, 16, 15, 14, 0); break;
    default: break;
    }
}

// Refreshes the frame count, speed and duration rows from the profile and the chosen range. The
// profile must exist, and typed rates have to be stored by GetOptions first or the old ones are
// shown.
void frmExport::ShowMovieSettings() {
    const clsProfile& p = *Local::PROF;
    float rate = 0;
    switch (p.ExportFormat()) {
    case 2: rate = p.AVIRate(); break;
    case 3: rate = float(p.GIFRate()); break;
    case 4:
    case 5: rate = float(p.FlashRate()); break;
    case 6:
    // Formats 6 and 7 have no rate field and are reckoned at a fixed 15 frames per second. Format
    // 1 keeps rate 0, which leaves "-" in the speed and duration rows.
    case 7: rate = 15; break;
    case 8: rate = float(p.MOVRate()); break;
    default: break;
    }
    // GetExportRange leaves its arguments untouched when there is no movie, so they need a
    // starting value.
    int32_t first = 0, last = 0;
    GetExportRange(first, last);
    const int32_t n = Local::EXPORT && Local::MORPH ? Local::EXPORT->ResultFrames(first, last) : 0;
    QString speed = QStringLiteral("-"), duration = QStringLiteral("-");
    if (rate > 0) {
        // 45 frames at 15 per second show a duration of 3 seconds; the test above keeps a zero
        // rate out of the division.
        duration = Common::ShownNumber(double(n) / double(rate), 2);
        speed = SingleText(rate);
    }
    lblSet[1]->setText(Split(QStringLiteral("Setting2"), Common::ShownWhole(n), Common::ShownWhole(n)));
    lblSet[2]->setText(Split(QStringLiteral("Setting3"), speed, speed));
    lblSet[3]->setText(Split(QStringLiteral("Setting4"), duration, duration));
    // An empty range cannot be started, but during a run the same button stops the export and so
    // must stay enabled.
    cmdOK->setEnabled(n > 0 || mBusy);
}

// Copies the options of every format into the profile, not just those of the shown one. The format
// number itself is not touched; cboFormat_Change stores that.
void frmExport::GetOptions() {
    clsProfile& p = *Local::PROF;
    // Typed values are held to their ranges here too, so that only valid options are stored.
    auto whole = [&](int index, int32_t low, int32_t high) {
        return std::clamp(WholeValue(txtOption[size_t(index)]->text()), low, high);
    };
    p.ExportReverse(chkOption[0]->isChecked());
    p.AutoSave(chkOption[2]->isChecked());
    p.AutoOpen(chkOption[7]->isChecked());
    p.UseProjectPath(chkOption[8]->isChecked());
    p.ExportSourceVideo(chkOption[9]->isChecked());
    p.RemoveDuplicateFrame(chkOption[10]->isChecked());
    // The box and the setting have opposite senses: a checked box 5 stores false. Event_Open
    // inverts it again when it fills the box.
    p.ExportForceSoftware(!chkOption[5]->isChecked());
    p.AVIRate(float(std::clamp(RateValue(txtOption[0]->text()), 1.0, 120.0)));
    p.AVICodec(chkOption[6]->isChecked());
    p.AVI32Bit(chkOption[11]->isChecked());
    p.GIFRate(whole(1, 1, 60));
    p.FlashRate(whole(2, 1, 60));
    p.GIFLooping(chkOption[3]->isChecked());
    p.FlashLooping(chkOption[1]->isChecked());
    // Taken from the slider, as is the GIF threshold below. A number typed in field 3 or 6 counts
    // only after txtOption_LostFocus has moved the slider to it.
    p.JPEGQuality(scrOption[0]->value());
    p.Image32Bit(chkOption[12]->isChecked());
    p.ResDPI(whole(4, 0, std::numeric_limits<int32_t>::max()));
    p.GIFTrans(chkOption[13]->isChecked());
    p.GIFTransAlpha(scrOption[1]->value());
    p.FlashBindURL(chkOption[4]->isChecked());
    p.FlashURL(txtOption[5]->text());
    p.MOVRate(whole(7, 1, 120));
    p.MOVQuality(scrOption[2]->value());
    p.MOVFormat(optQTFormat[0]->isChecked() ? 0 : 1);
    p.MOVOptions(chkOption[14]->isChecked());
}

// Corrects a typed value once the user leaves the field and writes the corrected number back, so
// that the field shows what will be used. "75 fps" in field 1 becomes 75 and then 60.
void frmExport::txtOption_LostFocus(int index) {
    TextFieldAS* field = txtOption[size_t(index)];
    // The URL is free text with no range; the next GetOptions stores it as typed.
    if (index == 5) return;
    if (index == 0) {
        double v = RateValue(field->text());
        // std::clamp would pass a NaN through unchanged, so a value that is not finite is replaced
        // by 1 first.
        v = std::isfinite(v) ? std::clamp(v, 1.0, 120.0) : 1.0;
        field->setText(SingleText(float(v)));
        GetOptions();
        ShowMovieSettings();
        return;
    }
    int32_t v = WholeValue(field->text());
    switch (index) {
    case 1:
    case 2: v = std::clamp(v, 1, 60); break;
    case 3: v = std::clamp(v, 0, 100); break;
    case 4: v = std::max(v, 0); break;
    case 6: v = std::clamp(v, 0, 254); break;
    case 7: v = std::clamp(v, 1, 120); break;
    default: break;
    }
    field->setText(QString::number(v));
    // Just the rates change the movie rows, so they are stored and shown at once. The resolution
    // in field 4 waits for the next GetOptions.
    if (index == 1 || index == 2 || index == 7) {
        GetOptions();
        ShowMovieSettings();
    } else if (index == 3) {
        // If the slider moves, scrOption_ValueChanged writes the same number back to the field and
        // the round ends there, since setting the text does not move the slider.
        scrOption[0]->setValue(v);
    } else if (index == 6) {
        scrOption[1]->setValue(v);
    }
}

void frmExport::scrOption_ValueChanged(int index) {
    // While Local::NoAutoChange is set, whoever moves the slider must also set the matching text,
    // as Event_Open does.
    if (Local::NoAutoChange) return;
    const QString text = QString::number(scrOption[size_t(index)]->value());
    if (index == 0) txtOption[3]->setText(text);
    if (index == 1) txtOption[6]->setText(text);
    if (index == 2) lblOption[8]->setText(text);
}

// Connected to clicked, which setChecked does not raise, so this runs for the user's clicks.
// GetOptions goes first because the enabled states and rows below are read back from the profile.
void frmExport::chkOption_Action(int index) {
    if (Local::NoAutoChange) return;
    GetOptions();
    const clsProfile& p = *Local::PROF;
    txtOption[5]->setEnabled(p.FlashBindURL());
    txtOption[6]->setEnabled(p.GIFTrans());
    scrOption[1]->setEnabled(p.GIFTrans());
    ShowMovieSettings();
    // A checked box 14 takes the quality slider out of use.
    if (index == 14) scrOption[2]->setEnabled(!chkOption[14]->isChecked());
}

void frmExport::optQTFormat_Action(int index) {
    if (index == 1) {
        // A disabled box keeps its check, so GetOptions goes on storing the same value for it.
        chkOption[14]->setEnabled(false);
        scrOption[2]->setEnabled(true);
    } else {
        chkOption[14]->setEnabled(true);
    }
}

// Applies the fold state held in the profile. OriginalHeight must have been recorded by Event_Open
// before, as it is the height restored on unfolding; folded, the window ends 20 pixels below
// cmdSet.
void frmExport::ShowOptionDrop() {
    const bool drop = Local::PROF->ExportOptionDrop();
    setFixedSize(width(), drop ? OriginalHeight : cmdSet->y() + cmdSet->height() + 20);
    for (int i = 2; i <= 4; ++i) SetFrameVisible(i, drop);
    // ShowOptPan shows or hides the panels by the same fold state, so they are laid out again
    // here.
    ShowFormatSettings();
}

void frmExport::cmdSet_Open() {
    const bool drop = Local::PROF->ExportOptionDrop();
    // Checked means folded. Setting it from the profile keeps the button's mark in step with the
    // real state.
    cmdSet->setChecked(!drop);
    cmdSet->setText(drop ? Lan(QStringLiteral("SetHide"), QStringLiteral("Hide")) : Lan(QStringLiteral("SetShow"), QStringLiteral("Show")));
    const QImage& arrow = drop ? ICON_DROPUP() : ICON_DROPDOWN();
    cmdSet->setIcon(QIcon(QPixmap::fromImage(arrow)));
    cmdSet->setIconSize(arrow.size());
}

void frmExport::cmdSet_Action() {
    // The setting is flipped first because both calls below read it.
    Local::PROF->ExportOptionDrop(!Local::PROF->ExportOptionDrop());
    ShowOptionDrop();
    cmdSet_Open();
}

// Holds the dialog still during a run and frees it afterwards. cmdOK is left out on purpose of the
// design: it is the button that stops the run.
void frmExport::SetRunControlsEnabled(bool on) {
    cmdSet->setEnabled(on);
    cmdCancel->setEnabled(on);
    cmdFormat->setEnabled(on);
    for (int i = 0; i < 5; ++i) SetFrameEnabled(i, on);
    // The panels lie over frame 2 but are not inside it: they are held still during a run too.
    for (int i = 1; i < 18; ++i) panOpt[size_t(i)]->setEnabled(on);
    // The panels need no such repair: Qt keeps a child that was disabled by itself disabled when
    // its parent is enabled again, so the URL and threshold fields keep their state.
    if (on) {
        // What the dialog's own rules keep disabled stays so.
        const bool zone2 = optExportZone[2]->isChecked();
        txtRange[0]->setEnabled(zone2);
        txtRange[1]->setEnabled(zone2);
        const bool layered = Local::MORPH && Local::MORPH->ProjectType == 1;
        optExportZone[1]->setEnabled(!layered);
        optExportZone[2]->setEnabled(!layered);
        chkOption[9]->setEnabled(false);
    }
}
