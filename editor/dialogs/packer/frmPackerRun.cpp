// The Pack button: refusing the formats this system has no writer for, starting a run of the chosen
// writer with every other control off, and stopping it on a second press. No run starts while a
// writer is still at work, and a close asked for during a run waits for it to stop.
#include "editor/bindings/ExportReason.h"
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <exception>

namespace {

enum PackFormat : int32_t { kAVI = 1, kGIF = 2, kSWF = 3, kHTML = 4, kScreenSaver = 5, kPlayer = 6, kMovie = 7 };

}  // namespace

ExportUi& frmPacker::Ui() const {
    static ExportUi plain;
    return Local::EXPORT ? Local::EXPORT->Ui() : plain;
}

void frmPacker::cmdPack_Action() {
    const int32_t row = cboFormat->currentIndex();
    if (row + 1 == kAVI || row + 1 == kScreenSaver) {
        const QString key = row + 1 == kAVI ? QStringLiteral("MacAVIError") : QStringLiteral("ExportSCRError");
        if (Hooks().ShowError && Local::LAN) Hooks().ShowError(Local::LAN->GetFormatStr(QStringLiteral("MAIN"), key, QString()));
        return;
    }
    if (TotalFile() == 0) return;
    if (mPacking) {
        // Stop; a press after Stop was asked finds the writer still at work and starts nothing.
        StartPack = false;
        return;
    }
    StartPack = true;
    lblDone->hide();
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
    StartPack = false;
    SetRunning(false);
    cmdPack->setText(Lan(QStringLiteral("Start")));
    ShowItems();
    if (mCloseAsked) {
        Event_Close();
        mClosed = true;
        done(QDialog::Rejected);
    }
}

void frmPacker::Finished(const core::FolderItem& result) {
    QString text = Lan(QStringLiteral("Done"));
    if (text.isEmpty() || !text.contains(QLatin1String("%s"))) text = QStringLiteral("Finished: %s");
    lblDone->setText(text.replace(QLatin1String("%s"), result.Name()));
    lblDone->setToolTip(result.NativePath());
    lblDone->show();
    lblDone->raise();
    Ui().AutoOpenFile(result);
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

core::FolderItem frmPacker::AskOutput(const QString& name, int32_t fileType, int32_t commonText) {
    const QString format = Local::LAN ? Local::LAN->CommonStr(commonText) : QString();
    const QString title =
        Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("PACKER"), QStringLiteral("PackCaption"), format) : format;
    const core::FolderItem folder = Local::PROF ? Local::PROF->ExportPath() : core::FolderItem();
    const core::FolderItem chosen =
        Ui().ChooseOutput(this, folder, name, Common::DialogFilter(Local::fileTypes[size_t(fileType)]), title);
    // A run starts: the reasons of an earlier one are forgotten.
    if (!chosen.IsNull()) Declares::ClearExportReason();
    return chosen;
}

void frmPacker::ShowRow(int32_t row) {
    lstFile->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    lstFile->repaint();
    // The picture is previewed without the run's quiet, which is taken up again for the next row.
    mRunQuiet.reset();
    PreviewFile();
    mRunQuiet.emplace();
}

bool frmPacker::EventsAndGoOn() {
    Ui().DoEvents();
    return StartPack;
}
