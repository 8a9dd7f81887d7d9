// The Pack button: refusing the formats this system has no writer for and sizes the fields do not
// hold, starting a run of the chosen writer with every other control off, its progress, and
// stopping it on a second press. No run starts while a writer is still at work, and a close asked
// for during a run waits for it to stop.
#include "editor/bindings/ExportReason.h"
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/packer/PackerRunRules.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/FilledText.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/FieldNote.h"
#include "editor/ui/TextFieldAS.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

using Common::Filled;

namespace {

// The note over the preview, on top, with the file it is about as its tip.
void Note(QLabel* label, const QString& text, const QString& tip) {
    label->setText(text);
    label->setToolTip(tip);
    label->show();
    label->raise();
}

enum PackFormat : int32_t { kAVI = 1, kGIF = 2, kSWF = 3, kHTML = 4, kScreenSaver = 5, kPlayer = 6, kMovie = 7 };

}  // namespace

ExportUi& frmPacker::Ui() const {
    static ExportUi plain;
    return Local::EXPORT ? Local::EXPORT->Ui() : plain;
}

void frmPacker::cmdPack_Action() {
    const int32_t row = cboFormat->currentIndex();
    // Pack format row + 1 is export format row + 2.
    const QString refused = clsExport::NotWrittenHere(row + 2, true);
    if (!refused.isEmpty()) {
        if (Hooks().ShowError) Hooks().ShowError(refused);
        return;
    }
    if (TotalFile() == 0) return;
    if (mPacking) {
        // Stop; a press after Stop was asked finds the writer still at work and starts nothing.
        StartPack = false;
        return;
    }
    if (!SizesAccepted()) return;
    if (row + 1 == kMovie && !MovieSizeAccepted()) return;
    StartPack = true;
    lblDone->hide();
    mOutcomeShown = false;
    mRowClock.invalidate();
    SetRunning(true);
    cmdPack->setText(Lan(QStringLiteral("Stop")));
    mRunQuiet.emplace();
    lstFile->clearSelection();
    if (Local::PROF) Local::PROF->PackFormat(row + 1);
    try {
        switch (row + 1) {
        case kGIF: PackGIF(); break;
        case kSWF: PackFlash(false); break;
        case kHTML: PackFlash(true); break;
        case kPlayer: PackEXE(); break;
        case kMovie: PackQT(); break;
        default: break;
        }
    } catch (const std::exception&) {
        // A binding failure ends the run like any other failure.
        Ui().MouseNormal();
    }
    mRunQuiet.reset();
    // A run that failed or was never begun leaves no progress behind.
    if (!mOutcomeShown) lblDone->hide();
    StartPack = false;
    SetRunning(false);
    cmdPack->setText(Lan(QStringLiteral("Start")));
    ShowItems();
    // A close asked for during the run closes now, as any close does: an unsaved list is asked about.
    if (std::exchange(mCloseAsked, false)) cmdCancel_Action();
}

QString frmPacker::Text(const QString& key, const QString& english) const {
    const QString text = Lan(key);
    return text.isEmpty() ? english : text;
}

void frmPacker::Finished(const core::FolderItem& result) {
    Note(lblDone, Filled(Text(QStringLiteral("Done"), QStringLiteral("Finished: %s written")), {result.Name()}),
         result.NativePath());
    mOutcomeShown = true;
    Ui().AutoOpenFile(result);
}

void frmPacker::Stopped(const core::FolderItem& output) {
    Note(lblDone, Filled(Text(QStringLiteral("Stopped"), QStringLiteral("Stopped: %s not written")), {output.Name()}),
         output.NativePath());
    mOutcomeShown = true;
}

void frmPacker::ShowProgress(int32_t row) {
    if (row == 0 || !mRowClock.isValid()) mRowClock.start();
    const int32_t total = TotalFile();
    QString text = Filled(Text(QStringLiteral("Progress"), QStringLiteral("Picture %s of %s")),
                          {Common::ShownWhole(row + 1), Common::ShownWhole(total)});
    if (const std::optional<int64_t> seconds = Packer::SecondsLeft(mRowClock.elapsed(), row, total)) {
        // Seconds up to a minute, then whole minutes, rounded up.
        const QString span =
            *seconds < 60 ? Filled(Text(QStringLiteral("Seconds"), QStringLiteral("%s s")), {Common::ShownWhole(*seconds)})
                          : Filled(Text(QStringLiteral("Minutes"), QStringLiteral("%s min")), {Common::ShownWhole((*seconds + 59) / 60)});
        text += Filled(Text(QStringLiteral("Left"), QStringLiteral(", about %s left")), {span});
    }
    Note(lblDone, text, QString());
}

bool frmPacker::SizesAccepted() {
    int32_t sides[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        TextFieldAS* field = txtSize[size_t(i)];
        if (const std::optional<int32_t> side = Packer::WholeSize(field->text())) {
            sides[i] = *side;
            UI::FieldTaken(field);
            continue;
        }
        const QString name = i == 0 ? Text(QStringLiteral("Width"), QStringLiteral("width"))
                                    : Text(QStringLiteral("Height"), QStringLiteral("height"));
        if (Hooks().ShowError)
            Hooks().ShowError(Filled(Text(QStringLiteral("SizeError"),
                                          QStringLiteral("The %s \"%s\" is not a whole number from 2 to 8192.")),
                                     {name, field->text()}));
        // The field takes the focus without the other one's check on the way.
        UI::KeepInField(field, Common::WholeRangeNote(Packer::kSideRange), mReturningFocus);
        return false;
    }
    MovieSize = {sides[0], sides[1]};
    return true;
}

bool frmPacker::MovieSizeAccepted() {
    const QSize written = Declares::MovieWrittenSize(MovieSize.x(), MovieSize.y());
    if (written == QSize(MovieSize.x(), MovieSize.y())) return true;
    const QString size = Common::ShownWhole(written.width()) + QStringLiteral(" x ") + Common::ShownWhole(written.height());
    const QString question =
        Filled(Text(QStringLiteral("EvenSize"), QStringLiteral("%s will be written: H.264 needs even sizes. Go on?")), {size});
    return Hooks().YesNo && Hooks().YesNo(question, this);
}

void frmPacker::SetRunning(bool on) {
    mPacking = on;
    for (PushButtonCP* button : cmdList) button->setEnabled(!on);
    cmdFile[0]->setEnabled(!on);
    lstFile->setEnabled(!on);
    for (TextFieldAS* field : txtSize) field->setEnabled(!on);
    cboFormat->setEnabled(!on);
    cmdSound->setEnabled(!on);
    cmdCancel->setEnabled(!on);
    ShowItems();
}

core::FolderItem frmPacker::AskOutput(const QString& name, int32_t fileType, int32_t commonText, bool page) {
    const QString format = Local::LAN ? Local::LAN->CommonStr(commonText) : QString();
    const QString title =
        Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("PACKER"), QStringLiteral("PackCaption"), format) : format;
    core::FolderItem folder = Local::PROF ? Local::PROF->ExportPath() : core::FolderItem();
    QString suggested = name;
    core::FolderItem chosen;
    while (true) {
        chosen = Ui().ChooseOutput(this, folder, suggested, Common::DialogFilter(Local::fileTypes[size_t(fileType)]), title);
        if (chosen.IsNull()) return chosen;
        // The movies a page is written with are asked about as the export asks; No goes back to the
        // choice, which shows the name chosen.
        const QStringList beside = page ? clsExport::ExistingBeside(clsExport::kHTML, chosen) : QStringList();
        if (beside.isEmpty()) break;
        const QString list = beside.join(QLatin1Char('\n'));
        const QString question =
            Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("ExportReplaceBeside"), list) : list;
        if (Ui().AskReplace(this, question.isEmpty() ? list : question)) break;
        folder = chosen.Parent();
        suggested = chosen.Name();
    }
    // A run starts: the reasons of an earlier one are forgotten.
    if (!chosen.IsNull()) Declares::ClearExportReason();
    return chosen;
}

void frmPacker::ShowRow(int32_t row) {
    ShowProgress(row);
    lstFile->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    lstFile->repaint();
    // The picture is previewed without the run's quiet, which is taken up again for the next row.
    mRunQuiet.reset();
    PreviewFile();
    mRunQuiet.emplace();
    // The picture and its note are on screen while its frame is written, not after.
    P->ForceRefresh();
    lblDone->repaint();
}

bool frmPacker::EventsAndGoOn() {
    Ui().DoEvents();
    return StartPack;
}
