// The export dialog's opening and closing, the range of sequences, the format choice, the start
// and stop of an export, its progress, and the results.
#include "editor/export/frmExport.h"

#include "editor/export/clsExport.h"
#include "editor/export/frmExportFormat.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/FormatRows.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

// Carries the export dialog from opening to results. Event_Open fills the controls from the
// profile and movie; later handlers store a change in the profile first and then refresh what
// depends on it. cmdOK_Action gathers options and range, hands them to ExportHub and restores the
// dialog when that returns. mBusy lasts for the whole run, while ExportStart drops as soon as a
// stop is asked for; closing is refused while either is set. Event_Close stores the options and
// detaches the dialog from the exporter, with mClosed keeping it from running twice.
QString frmExport::Lan(const QString& key, const QString& design) const {
    const QString text = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("EXPORT"), key) : QString();
    return text.isEmpty() ? design : text;
}

// Callers pass the bare value or the present caption as the design text, so a row stays readable
// when the language has no entry.
QString frmExport::Split(const QString& key, const QString& value, const QString& design) const {
    const QString text = Local::LAN ? Local::LAN->SplitStr(QStringLiteral("EXPORT"), key, value) : QString();
    return text.isEmpty() ? design : text;
}

QString frmExport::Common(int32_t index, const QString& design) const {
    const QString text = Local::LAN ? Local::LAN->CommonStr(index) : QString();
    return text.isEmpty() ? design : text;
}

// Needs a profile; the movie, the language and the exporter may be absent. The inner block limits
// the life of the quiet guard to the filling of the controls, and the window is sized and placed
// after it has ended.
void frmExport::Event_Open() {
    clsProfile& p = *Local::PROF;
    const clsMovie* movie = Local::MORPH.get();
    {
        const Local::QuietChange quiet;
        // Comes before any control is filled, because the values below are read from the profile
        // handed to this call.
        if (movie) clsExport::SettingsFromMovie(p, *movie);
        setWindowTitle(Lan(QStringLiteral("Caption"), QStringLiteral("Export")));
        const char* frameKeys[5] = {"Settings", "Information", "FormatSettings", "ExportSettings", "ExportOptions"};
        for (int i = 0; i < 5; ++i) fraProp[size_t(i)]->setTitle(Lan(QString::fromLatin1(frameKeys[i]), fraProp[size_t(i)]->title()));
        for (int i = 1; i <= 3; ++i)
            lblCap[size_t(i)]->setText(Split(QStringLiteral("Setting%1").arg(i + 1), QString(), lblCap[size_t(i)]->text()));
        lblCap[11]->setText(Lan(QStringLiteral("Setting0"), lblCap[11]->text()));
        lblCap[0]->setText(Lan(QStringLiteral("Setting1"), lblCap[0]->text()));

        // The range and the format.
        optExportZone[0]->setText(Lan(QStringLiteral("All"), QStringLiteral("All")));
        optExportZone[1]->setText(Lan(QStringLiteral("Current"), QStringLiteral("Current")));
        lblRange[0]->setText(Lan(QStringLiteral("From"), QStringLiteral("From")));
        lblRange[1]->setText(Lan(QStringLiteral("To"), QStringLiteral("To")));
        const int32_t total = movie ? movie->SeqTotal : 0;
        txtRange[0]->setText(QStringLiteral("1"));
        txtRange[1]->setText(QString::number(total));
        // A project of type 1 can be exported only as a whole, so the other two zones are closed
        // to it. SetRunControlsEnabled applies the same rule after a run.
        const bool layered = movie && movie->ProjectType == 1;
        optExportZone[1]->setEnabled(!layered);
        optExportZone[2]->setEnabled(!layered);
        optExportZone[0]->setChecked(true);
        txtRange[0]->setEnabled(false);
        txtRange[1]->setEnabled(false);
        // Indexed up to ExportFormatTotal(), so each format counted there needs a name here; a
        // ninth format would need a ninth entry.
        const char* formatNames[8] = {"Image Sequence", "AVI Movie", "Animated GIF", "Flash Movie", "Flash Movie with Web Page",
                                      "Screen Saver", "Player Application", "QuickTime/MPEG-4 Movie"};
        // Emptying and refilling the box moves its current index, and an emptied box has index -1.
        // cboFormat_Change would store that as format 0 if Local::NoAutoChange did not hold it
        // back.
        cboFormat->clear();
        // A format this system cannot write is listed greyed, with the reason beside it.
        for (int32_t i = 0; i < p.ExportFormatTotal(); ++i)
            UI::AddFormatRow(cboFormat, Common(Resource::LAN_FORMAT0 + i, QString::fromLatin1(formatNames[i])), NotWrittenHere(i));
        UI::WidenFormatList(cboFormat);
        // A format this system cannot write is never the one shown: the first format is, instead.
        if (!NotWrittenHere(std::clamp(p.ExportFormat(), 1, 8) - 1).isEmpty()) p.ExportFormat(1);
        // Formats count from 1 and rows from 0: format 8 selects row 7, and a stored 0 is held to
        // 1 and selects row 0.
        cboFormat->setCurrentIndex(std::clamp(p.ExportFormat(), 1, 8) - 1);

        // The information rows and the buttons.
        for (int i = 0; i <= 4; ++i) {
            // Captions and values of the five result rows share the indices 4 to 8, so text
            // Export0 belongs to row 4 and Export3, the file names, to row 7.
            lblCap[size_t(4 + i)]->setText(Split(QStringLiteral("Export%1").arg(i), QString(), lblCap[size_t(4 + i)]->text()));
            lblSet[size_t(4 + i)]->clear();
        }
        lblSet[7]->setToolTip(QString());
        cmdOK->setText(Lan(QStringLiteral("Export"), QStringLiteral("Export")));
        cmdFormat->setText(Lan(QStringLiteral("Format"), QStringLiteral("Format...")));
        cmdCancel->setText(Common(Resource::LAN_CLOSE, QStringLiteral("Close")));
        cmdResult[0]->setText(Lan(QStringLiteral("Open"), QStringLiteral("Open")));
        cmdResult[1]->setText(Lan(QStringLiteral("Send"), QStringLiteral("Send")));
        cmdResult[2]->setText(Lan(QStringLiteral("Erase"), QStringLiteral("Erase")));

        // The option captions and values.
        const char* checkKeys[15] = {"ReverseFrames", "LoopingFlash", "AutoSave", "LoopingGIF", "AddURL",
                                     "Hardware", "MOVOptions", "AutoOpen", "UseProjectPath", "ExportSourceVideo",
                                     "RemoveDuplicate", "32BitAVI", "32BitImage", "TransGIF", "MOVOptions"};
        for (int i = 0; i < 15; ++i)
            chkOption[size_t(i)]->setText(Lan(QString::fromLatin1(checkKeys[i]), chkOption[size_t(i)]->text()));
        // The options of the format panels take a second line where their text needs it.
        for (QCheckBox* option : chkOption)
            if (option->parentWidget() != this) Common::WrapToWidth(option);
        const char* labelKeys[8] = {"AVISpeed", "GIFSpeed", "FlashSpeed", "JPEGQuality", "DPI", "TransGIFAlpha", "MOVSpeed",
                                    "MOVQuality"};
        for (int i = 0; i < 8; ++i)
            lblOption[size_t(i)]->setText(Lan(QString::fromLatin1(labelKeys[i]), lblOption[size_t(i)]->text()));
        // The entries follow the indices of txtOption. The null one is the URL field, which gets
        // no tip about a default.
        const char* defaults[8] = {"15", "15", "12", "75", "0", nullptr, "0", "15"};
        for (int i = 0; i < 8; ++i) {
            if (!defaults[i]) continue;
            const QString tip = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("EXPORT"), QStringLiteral("Default"),
                                                                       QString::fromLatin1(defaults[i]))
                                           : QString();
            txtOption[size_t(i)]->setToolTip(tip.isEmpty() ? QStringLiteral("Default: ") + QString::fromLatin1(defaults[i]) : tip);
        }
        chkOption[0]->setChecked(p.ExportReverse());
        chkOption[1]->setChecked(p.FlashLooping());
        chkOption[2]->setChecked(p.AutoSave());
        chkOption[7]->setChecked(p.AutoOpen());
        chkOption[8]->setChecked(p.UseProjectPath());
        chkOption[9]->setChecked(p.ExportSourceVideo());
        chkOption[9]->setEnabled(false);
        chkOption[10]->setChecked(p.RemoveDuplicateFrame());
        chkOption[3]->setChecked(p.GIFLooping());
        chkOption[4]->setChecked(p.FlashBindURL());
        // The reverse of the inversion in GetOptions: the box is checked when software is not
        // forced.
        chkOption[5]->setChecked(!p.ExportForceSoftware());
        chkOption[6]->setChecked(p.AVICodec());
        chkOption[11]->setChecked(p.AVI32Bit());
        chkOption[12]->setChecked(p.Image32Bit());
        chkOption[13]->setChecked(p.GIFTrans());
        txtOption[0]->setText(QLocale().toString(double(p.AVIRate()), 'g', 7));
        txtOption[1]->setText(QString::number(p.GIFRate()));
        txtOption[2]->setText(QString::number(p.FlashRate()));
        txtOption[3]->setText(QString::number(p.JPEGQuality()));
        // Field and slider are both set by hand, since scrOption_ValueChanged copies nothing while
        // changes are quiet.
        scrOption[0]->setValue(p.JPEGQuality());
        txtOption[4]->setText(QString::number(p.ResDPI()));
        txtOption[5]->setText(p.FlashURL());
        txtOption[5]->setEnabled(p.FlashBindURL());
        txtOption[6]->setText(QString::number(p.GIFTransAlpha()));
        scrOption[1]->setValue(p.GIFTransAlpha());
        txtOption[6]->setEnabled(p.GIFTrans());
        scrOption[1]->setEnabled(p.GIFTrans());
        txtOption[7]->setText(QString::number(p.MOVRate()));
        lblOption[8]->setText(QString::number(p.MOVQuality()));
        scrOption[2]->setValue(p.MOVQuality());
        chkOption[14]->setChecked(p.MOVOptions());
        scrOption[2]->setEnabled(!p.MOVOptions());
        optQTFormat[p.MOVFormat() != 0 ? 1 : 0]->setChecked(true);
        // Called directly because checking a button that is already checked raises no signal. It
        // has to follow the setEnabled above: for MPEG-4 it enables the slider whatever box 14
        // says.
        optQTFormat_Action(p.MOVFormat() != 0 ? 1 : 0);

        ShowMovieSettings();
        ShowFormatSettings();
        // A format this system cannot write is never the one shown: the first format is, instead.
        if (!NotWrittenHere(std::clamp(p.ExportFormat(), 1, 8) - 1).isEmpty()) p.ExportFormat(1);
        cboFormat->setCurrentIndex(std::clamp(p.ExportFormat(), 1, 8) - 1);
    }
    // Must be read before ShowOptionDrop, which may shrink the window; read later it could record
    // the folded height, and unfolding would not bring the options back into view.
    OriginalHeight = height();
    ShowOptionDrop();
    cmdSet_Open();
    const Local::POINTAPI& at = p.ExportWindowPos();
    // A stored position of 0, 0 counts as none and leaves the window where it is.
    if (at.x != 0 || at.y != 0) move(at.x, at.y);
    ProgressClear();
    // Done last, so that the exporter is given a dialog whose controls are filled and whose size
    // is settled. Event_Close takes it back with a null pointer.
    if (Local::EXPORT) Local::EXPORT->SetDialog(this);
    Local::ExportWindowLoaded = true;
}

// Runs for every way of closing the dialog, so the options are stored even when no export was
// started.
void frmExport::Event_Close() {
    mClosed = true;
    GetOptions();
    if (Local::PROF) Local::PROF->ExportWindowPos(Local::POINTAPI{x(), y()});
    Local::ExportWindowLoaded = false;
    if (Local::EXPORT) Local::EXPORT->SetDialog(nullptr);
}

void frmExport::closeEvent(QCloseEvent* event) {
    // The window stays while an export runs, unless the application is quitting.
    if ((ExportStart || mBusy) && !QApplication::closingDown()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject for a visible dialog, which would run Event_Close a second
    // time if mClosed were not tested in both places.
    if (!mClosed) Event_Close();
    QDialog::closeEvent(event);
}

void frmExport::reject() {
    // Escape reaches the dialog through reject and not through closeEvent, so a run has to be
    // protected here as well.
    if (ExportStart || mBusy) return;
    if (!mClosed) Event_Close();
    QDialog::reject();
}

void frmExport::cmdCancel_Action() { reject(); }

// ---- The range.

void frmExport::GetExportRange(int32_t& first, int32_t& last) const {
    // Gives the range as sequence indices from 0, while the fields count from 1: "3" to "7" gives
    // 2 and 6. Without a movie both arguments keep the caller's values, so callers must set them
    // beforehand.
    const clsMovie* movie = Local::MORPH.get();
    if (!movie) return;
    if (optExportZone[0]->isChecked()) {
        first = 0;
        // A type 1 project is exported as the single index 0, whatever its sequence total.
        // Otherwise ten sequences give 0 to 9.
        last = movie->ProjectType == 1 ? 0 : movie->SeqTotal - 1;
    } else if (optExportZone[1]->isChecked()) {
        first = last = Local::NOWSEQ ? Local::NOWSEQ->Index() : 0;
    } else if (optExportZone[2]->isChecked()) {
        // The fields are taken as they stand; txtRange_LostFocus is what corrects them, and
        // cmdOK_Action calls it before a run.
        first = WholeValue(txtRange[0]->text()) - 1;
        last = WholeValue(txtRange[1]->text()) - 1;
    }
}

// Corrects the one field that was left against the other one, which is not changed. With 10
// sequences and a start of 4, an end of 15 becomes 10 and an end of 2 becomes 4; with an end of 7,
// a start of 0 becomes 1 and a start of 9 becomes 7.
void frmExport::txtRange_LostFocus(int index) {
    const int32_t total = Local::MORPH ? Local::MORPH->SeqTotal : 0;
    int32_t v = WholeValue(txtRange[size_t(index)]->text());
    if (index == 0) {
        if (v < 1) v = 1;
        const int32_t to = WholeValue(txtRange[1]->text());
        if (to < v) v = to;
    } else {
        if (v > total) v = total;
        const int32_t from = WholeValue(txtRange[0]->text());
        if (v < from) v = from;
    }
    txtRange[size_t(index)]->setText(QString::number(v));
    ShowMovieSettings();
}

// Entering a range field chooses the typed range. setChecked raises no clicked signal, so the
// action is called directly.
void frmExport::txtRange_GotFocus(int) { optExportZone[2]->setChecked(true); optExportZone_Action(2); }

void frmExport::lblRange_MouseDown(int) {
    // The labels can still be pressed when the zone is closed to the project, and code can check a
    // disabled button, hence the test.
    if (!optExportZone[2]->isEnabled()) return;
    optExportZone[2]->setChecked(true);
    optExportZone[2]->setFocus();
    optExportZone_Action(2);
}

void frmExport::optExportZone_Action(int) {
    const bool typed = optExportZone[2]->isChecked();
    txtRange[0]->setEnabled(typed);
    txtRange[1]->setEnabled(typed);
    ShowMovieSettings();
}

// ---- The format.

QString frmExport::NotWrittenHere(int row, bool whole) { return clsExport::NotWrittenHere(row + 1, whole); }

void frmExport::cboFormat_Change() {
    if (Local::NoAutoChange) return;
    // Stored before the two calls below, which both read the format from the profile. The row is
    // turned into the number by adding 1.
    Local::PROF->ExportFormat(cboFormat->currentIndex() + 1);
    ShowMovieSettings();
    ShowFormatSettings();
}

void frmExport::cmdFormat_Action() {
    frmExportFormat chooser(this);
    chooser.exec();
    // The chooser has already stored its choice; this only brings the combo box into line. If the
    // row differs, cboFormat_Change follows and refreshes rows and panels. After the chooser's
    // close button the flag may still be false, but then the stored format has not changed either.
    if (!Local::ChooseCancel) cboFormat->setCurrentIndex(Local::PROF->ExportFormat() - 1);
}

// ---- Start and stop.

void frmExport::cmdOK_Action() {
    if (mBusy) {
        // A press during a run only asks it to stop; one while it is stopping does nothing.
        if (ExportStart) {
            // ExportHub has not returned yet at this point. mBusy therefore stays set until it
            // does, and with ExportStart cleared a further press falls through to the return.
            if (Local::EXPORT) Local::EXPORT->Cancel();
            cmdOK->setText(Lan(QStringLiteral("Export"), QStringLiteral("Export")));
            ExportStart = false;
        }
        return;
    }
    // Checked before anything is changed, so a refused format leaves the previous results and
    // their buttons in place.
    const QString refused = NotWrittenHere(cboFormat->currentIndex(), true);
    if (!refused.isEmpty()) {
        if (Local::EXPORT) Local::EXPORT->Ui().ShowError(refused);
        return;
    }
    if (!Local::EXPORT || !Local::MORPH) return;
    // A range typed but not yet confirmed is held to its bounds first.
    if (optExportZone[2]->isChecked()) {
        txtRange_LostFocus(1);
        txtRange_LostFocus(0);
    }
    // The exporter is given just the format and the range, so the option values have to be in the
    // profile before it starts.
    GetOptions();
    ProgressClear();
    for (int i = 4; i <= 8; ++i) lblSet[size_t(i)]->clear();
    lblSet[7]->setToolTip(QString());
    cmdOK->setText(Common(Resource::LAN_CANCEL, QStringLiteral("Cancel")));
    // Draws the new caption at once instead of waiting for the event loop, which does not get its
    // turn before the run begins.
    cmdOK->repaint();
    SetResultButtonVisible(false);
    // From here on closeEvent and reject refuse to close the dialog, which must outlive the
    // ExportHub call below.
    ExportStart = true;
    mBusy = true;
    // Set for the length of the run and cleared after it. A std::exception is caught below, so the
    // clearing is reached in that case too.
    Local::PROF->ExportCrash(true);
    int32_t first = 0, last = 0;
    GetExportRange(first, last);
    try {
        Local::EXPORT->ExportHub(Local::PROF->ExportFormat(), first, last, core::FolderItem());
    } catch (const std::exception& e) {
        // Whatever went wrong, the dialog is left as after any other failed run.
        Local::EXPORT->Ui().ShowError(QString::fromUtf8(e.what()));
        // An exception may have cut the run short while the controls were still disabled, so they
        // are enabled here before the failure is shown.
        SetRunControlsEnabled(true);
        ExportShowResult(clsExport::kError);
    }
    Local::PROF->ExportCrash(false);
    cmdOK->setText(Lan(QStringLiteral("Export"), QStringLiteral("Export")));
    ExportStart = false;
    mBusy = false;
    // Has to follow the clearing of mBusy, since the state of cmdOK depends on it: with no frames
    // to export the button is now disabled.
    ShowMovieSettings();
}

// ---- Progress and results.

void frmExport::DrawProgress(float fraction) {
    if (fraction > 1) fraction = 1;
    // Rounds to the nearest whole percent: 0.426 becomes 42.6, then 43.1 with the half added, and
    // is cut to 43. A negative fraction is raised to the bar's minimum by the clamp below.
    const int value = int(std::trunc(double(fraction) * 100.0 + 0.5));
    PG->setValue(std::clamp(value, PG->minimum(), PG->maximum()));
    QPalette palette = lblPG->palette();
    // The last result may have left the label green or red, so black is set again for each step.
    palette.setColor(QPalette::WindowText, Qt::black);
    lblPG->setPalette(palette);
    // The label repeats the value the bar accepted, so the two agree.
    lblPG->setText(Common::ShownWhole(PG->value()) + QLatin1Char('%'));
}

void frmExport::ProgressClear() {
    PG->setValue(0);
    lblPG->clear();
}

void frmExport::SetResultButtonVisible(bool on) {
    // The buttons are enabled or disabled and keep their place in the window; none is hidden.
    for (PushButtonCP* b : cmdResult) b->setEnabled(on);
}

// Code 0 is done, 1 cancelled and 2 failed; any other code leaves the label empty. Only code 0
// enables the result buttons, and since cmdOK_Action disables them at the start, they stay off
// after a cancelled or failed run.
void frmExport::ExportShowResult(int32_t code) {
    QPalette palette = lblPG->palette();
    // Done in green, failed in red, each as dark (or as light) as the label's ground needs to be read.
    const QColor ground = palette.color(lblPG->backgroundRole());
    QString key;
    if (code == 0) {
        SetResultButtonVisible(true);
        palette.setColor(QPalette::WindowText, Common::ReadableOn(QColor(0x00, 0xC0, 0x00), ground));
        key = QStringLiteral("Successful");
    } else if (code == 1) {
        palette.setColor(QPalette::WindowText, Qt::black);
        key = QStringLiteral("Cancelled");
    } else if (code == 2) {
        palette.setColor(QPalette::WindowText, Common::ReadableOn(QColor(0xFF, 0x00, 0x00), ground));
        key = QStringLiteral("Error");
    }
    lblPG->setPalette(palette);
    PG->setValue(0);
    // The key is also the design text, so without a language the label shows the English word
    // itself.
    lblPG->setText(key.isEmpty() ? QString() : Lan(key, key));
}

// The unit changes at 1048576 bytes: 1536 bytes are shown as 1.5 in KB, 1572864 bytes as 1.5 in
// MB. Dividing as double keeps the fraction.
QString frmExport::SizeText(uint64_t bytes) {
    // In the user's locale, as every number the windows show.
    if (bytes < 1048576) return Common::ShownNumber(double(bytes) / 1024.0, 1) + QStringLiteral("KB");
    return Common::ShownNumber(double(bytes) / 1048576.0, 2) + QStringLiteral("MB");
}

QString frmExport::FittedNames(const ExportResultNames& names, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const ExportResultName& n : names) {
        // What follows a name ends its line, without the blank before the next name.
        const QString after = n.after.endsWith(QLatin1Char(' ')) ? n.after.chopped(1) : n.after;
        // The text after the name is never shortened; its width is set aside first. In 200 pixels
        // with 60 for that text the name gets 140. Cutting in the middle keeps both the start of
        // the name and its ending, and the maximum with 0 covers a following text wider than the
        // label.
        lines << metrics.elidedText(n.name, Qt::ElideMiddle, std::max(0, width - metrics.horizontalAdvance(after))) + after;
    }
    return lines.join(QLatin1Char('\n'));
}

void frmExport::ExportShowInfo(const ExportResultNames& names, int32_t files, int32_t frames, uint64_t bytes, float seconds) {
    QLabel* nameLabel = lblSet[7];
    const QString fitted = FittedNames(names, QFontMetrics(nameLabel->font()), nameLabel->contentsRect().width());
    // The order has to match the texts Export0 to Export4 and so the rows 4 to 8: frames, seconds,
    // files, names, size. The names are the fourth value and land in lblSet[7], the label they
    // were measured for.
    const QString values[5] = {Common::ShownWhole(frames), Common::ShownNumber(double(seconds), 2), Common::ShownCount(files),
                               fitted, SizeText(bytes)};
    for (int i = 0; i <= 4; ++i)
        lblSet[size_t(4 + i)]->setText(Split(QStringLiteral("Export%1").arg(i), values[i], values[i]));
    // Every name whole in the tip, one a line.
    QStringList whole;
    for (const ExportResultName& n : names) whole << n.name + n.after.trimmed();
    nameLabel->setToolTip(whole.join(QLatin1Char('\n')));
}

void frmExport::cmdResult_Action(int index) {
    if (!Local::EXPORT) return;
    switch (index) {
    case 0: {
        const bool remembered = Local::PROF->AutoOpen();
        // Turned on just for this call, so that the button works as an explicit wish to open
        // whatever the check box says; the user's own setting is put back right after.
        Local::PROF->AutoOpen(true);
        Local::EXPORT->OpenResults();
        Local::PROF->AutoOpen(remembered);
        break;
    }
    case 1:
        Local::EXPORT->SendResults();
        break;
    case 2:
        // The rows and buttons are cleared only when erasing reports success; otherwise the
        // results stay shown and can be tried again.
        if (Local::EXPORT->EraseResults()) {
            SetResultButtonVisible(false);
            ProgressClear();
            for (int i = 4; i <= 8; ++i) lblSet[size_t(i)]->clear();
            lblSet[7]->setToolTip(QString());
            // The button just pressed is now disabled, so the focus is handed to one that can be
            // used next.
            cmdOK->setFocus();
        }
        break;
    default:
        break;
    }
}
