// The diagnosis pages: each page's header, texts and buttons; opening the sample project; the
// speed test timed on a monotonic clock; and the export test, which writes its picture into the
// private temporary folder and leaves the settings as they were.
#include "editor/dialogs/config/ConfigPictures.h"
#include "editor/dialogs/config/ConfigRules.h"
#include "editor/dialogs/config/frmConfig.h"

#include "editor/bindings/PreviewSurface.h"
#include "editor/edit/ProjectAside.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DialogControls.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/foundation/ShownNumbers.h"

#include <QElapsedTimer>
#include <QPalette>
#include <QFile>

#include <optional>

namespace {

const QString kSection = QStringLiteral("DIAGNOSE");

QString Lan(const QString& key) { return Local::LAN ? Local::LAN->GetLanStr(kSection, key) : QString(); }

QString Numbered(const QString& prefix, int i) { return Lan(prefix + QString::number(i)); }

QString TwoDecimals(double value) { return Common::ShownNumber(value, 2); }

// The test image at its own size in a bordered canvas.
void ShowTestImage(CanvasAR* canvas) {
    // The border is set before the picture is drawn and the canvas flushed. RunExportTest prepares
    // the canvas beside it in the same order.
    canvas->HasBorder();
    const QImage& image = Config::TestImage();
    if (!image.isNull()) canvas->DrawPicture(image, 0, 0, 0, 0);
    canvas->Flush();
}

}  // namespace

// Fills the page and sets its buttons first, and makes it visible last through ShowPage. Until
// then NowShowNo and the visible panel are still those of the page before.
void frmConfig::ShowDiagPage(int32_t page) {
    // Indexed by page number, so the order must follow the page constants: the three empty entries
    // belong to numbers below kPreview. A new page needs its prefix at the same position.
    static const char* prefixes[] = {"", "", "", "Preview", "PreviewCheck", "Speed", "Export", "ExportCheck", "Finish", "Problem"};
    // This test must stay ahead of the table lookup below, which has no check of its own.
    if (page < kPreview || page > kProblem) return;
    // The prefix builds the text keys: for kPreview the title is looked up as PreviewTitle and the
    // lines as Preview0 to Preview2.
    const QString p = QString::fromLatin1(prefixes[page]);
    DrawHeader(Config::PageIcon(page));
    setWindowTitle(Lan(QStringLiteral("Caption")));
    UI::SetHeaderTitle(lblTitle, Lan(p + QStringLiteral("Title")));
    switch (page) {
        case kPreview:
            for (int i = 0; i < 3; ++i) lblPreview[size_t(i)]->setText(Numbered(p, i));
            SetButtonCaption(Resource::LAN_NEXT, Resource::LAN_CANCEL);
            SetButtonVisible(true, true, true);
            // Back is shown but disabled, as the diagnosis has no page before this one;
            // cmdBack_Action would do nothing here.
            SetButtonEnabled(false, true, true);
            break;
        case kPreviewCheck:
            lblPreviewYN[0]->setText(Numbered(p, 0));
            lblPreviewYN[1]->setText(Numbered(p, 1));
            lblPreviewYN[2]->setText(Lan(QStringLiteral("Correct")));
            ShowTestImage(pPreview);
            SetButtonCaption(Resource::LAN_YES, Resource::LAN_NO);
            SetButtonVisible(false, true, true);
            SetButtonEnabled(false, true, true);
            break;
        case kSpeed:
            // The test runs to its end before ShowPage is reached, so the page appears with its
            // results filled in. Each showing of this page measures again, also when Back leads
            // here from the export page.
            RunSpeedTest();
            // Task 5 is the speed test by itself: one OK button, which closes the window. In the
            // full diagnosis the same button is Next and leads to the export page.
            if (Local::ConfigTask == 5) {
                SetButtonCaption(Resource::LAN_OK, Resource::LAN_CANCEL);
                SetButtonVisible(false, true, false);
                SetButtonEnabled(false, true, false);
            } else {
                SetButtonCaption(Resource::LAN_NEXT, Resource::LAN_CANCEL);
                SetButtonVisible(true, true, true);
                SetButtonEnabled(false, true, true);
            }
            break;
        case kExport:
            for (int i = 0; i < 5; ++i) lblExport[size_t(i)]->setText(Numbered(p, i));
            SetButtonCaption(Resource::LAN_NEXT, Resource::LAN_CANCEL);
            SetButtonVisible(true, true, true);
            SetButtonEnabled(true, true, true);
            break;
        case kExportCheck:
            lblExportYN[0]->setText(Numbered(p, 0));
            lblExportYN[1]->setText(Numbered(p, 1));
            lblExportYN[3]->setText(Lan(QStringLiteral("Your")));
            lblExportYN[2]->setText(Lan(QStringLiteral("Correct")));
            // Just the reference picture is drawn here. The other canvas, pExport[1], is filled by
            // RunExportTest after this method has returned.
            ShowTestImage(pExport[0]);
            SetButtonCaption(Resource::LAN_YES, Resource::LAN_NO);
            SetButtonVisible(false, true, true);
            SetButtonEnabled(false, true, true);
            break;
        case kFinish:
            lblFinish[0]->setText(Numbered(p, 0));
            lblFinish[1]->setText(Numbered(p, 1));
            lblFinish[2]->setText(Lan(QStringLiteral("Support")));
            SetButtonCaption(Resource::LAN_FINISH, Resource::LAN_CANCEL);
            SetButtonVisible(true, true, true);
            // With Cancel disabled, closing the window here goes through reject to the action of
            // the Finish button.
            SetButtonEnabled(true, true, false);
            cmdOK->setFocus();
            break;
        case kProblem:
            for (int i = 0; i < 4; ++i) lblProblem[size_t(i)]->setText(Numbered(p, i));
            lblProblem[4]->setText(Lan(QStringLiteral("Support")));
            SetButtonCaption(Resource::LAN_FINISH, Resource::LAN_CANCEL);
            SetButtonVisible(true, true, true);
            SetButtonEnabled(false, true, false);
            cmdOK->setFocus();
            break;
        default: break;
    }
    ShowPage(page);
}

// Hands RunSpeedPasses three callbacks: the number of frames, the drawing of one frame, and the
// time so far. Without an open sequence the frame count is 0, and without an engine the drawing
// does nothing.
void frmConfig::RunSpeedTest() {
    Common::MouseWait();
    QElapsedTimer clock;
    clock.start();
    const Config::SpeedCount count = Config::RunSpeedPasses(
        [] { return Local::NOWSEQ ? Local::NOWSEQ->Frames() : 0; },
        [](int32_t frame) {
            if (Local::MORPH) Local::MORPH->PreviewFrame(frame);
        },
        [&clock] { return double(clock.nsecsElapsed()) / 1e9; });
    Common::MouseNormal();
    // The sentence about the graphics card, the rating's colour and the time per frame follow
    // what was measured.
    const bool accelerated = Local::MORPH && Local::MORPH->CanAcceleration();
    const int32_t fps = Config::FramesPerSecond(count);
    lblSpeed[5]->setText(Local::LAN ? Local::LAN->GetFormatStr(kSection, Config::AccelerationKey(accelerated, fps), QString())
                                    : QString());
    // The order must match the labels, since entry i goes with the text Speed0 to Speed4: frames,
    // seconds, time per frame, frames per second, rating. The entries are finished texts, already
    // formatted for showing.
    SpeedResults = {Common::ShownWhole(count.frames), TwoDecimals(count.seconds),
                    TwoDecimals(Config::MillisecondsPerFrame(count)), Common::ShownWhole(fps),
                    Lan(Config::RatingKey(fps))};
    // Just the fifth value, the rating, is coloured; the four numbers keep the palette they have.
    QPalette rating = lblSpeedValue[4]->palette();
    rating.setColor(QPalette::WindowText, Config::RatingColour(fps));
    lblSpeedValue[4]->setPalette(rating);
    for (int i = 0; i < 5; ++i) {
        const QString key = QStringLiteral("Speed") + QString::number(i);
        // One text entry serves both labels: it is asked for once without a value, for the
        // caption, and once with the measured result, for the value beside it.
        lblSpeed[size_t(i)]->setText(Local::LAN ? Local::LAN->SplitStr(kSection, key, QString()) : QString());
        lblSpeedValue[size_t(i)]->setText(Local::LAN ? Local::LAN->SplitStr(kSection, key, SpeedResults[size_t(i)]) : QString());
    }
}

void frmConfig::OpenSample() {
    // The checks compare with the sample only; the user's project waits aside, as it is, and comes
    // back when the window closes. A project that cannot be held aside ends the check untouched.
    if (Local::EDIT && Local::PROF && !mAside) {
        const core::FolderItem samples = Local::PROF->SamplesPath();
        mAside = Local::EDIT->ProjectOpenInstead(samples.Child(QStringLiteral("girl.blp")));
    }
    // Checks the outcome as well as the call: a picture width of 0 means that there is nothing to
    // compare, so the window closes and no check page is shown.
    if (!mAside || !Local::MORPH || Local::MORPH->Width() == 0) {
        CloseWindow();
        return;
    }
    ShowDiagPage(kPreviewCheck);
    QWidget* main = Local::Neighbours.frmMAIN.data();
    QWidget* preview = Local::Neighbours.frmMAIN_P.data();
    if (main && preview) {
        // The preview's top is measured from the main window's own corner, while the main window's
        // top is its place on the screen. DiagnosisWindowTop gets both, with this window's height
        // including its frame; the horizontal position is kept.
        const int32_t previewTop = preview->mapTo(main, QPoint(0, 0)).y();
        move(x(), Config::DiagnosisWindowTop(main->geometry().top(), previewTop, frameGeometry().height()));
    }
}

// Exports one frame, reads it back and shows it beside the reference. The check page is shown even
// if a step fails; its second canvas is then not drawn, and the user can answer No.
void frmConfig::RunExportTest() {
    int error = 0;
    const core::FolderItem folder = Common::TemporaryFolder(&error);
    // A failed folder becomes a null item, so the tests below need to ask about the file alone.
    const core::FolderItem file = folder.NativePath().isEmpty() ? core::FolderItem()
                                                                : folder.Child(QStringLiteral("ExportDiagnose.png"));
    // Without its folder the test frame is not written: the user hears where and why, as for a frame
    // the export could not write, before the pages compare an empty picture.
    if (file.IsNull() && Local::EXPORT) {
        const core::FolderItem place = Common::TemporaryFolderPlace();
        Local::EXPORT->ExportShowError(place.IsNull() ? core::FolderItem() : place.Child(QStringLiteral("ExportDiagnose.png")),
                                       place, error ? Common::SystemReason(error) : QString());
    }
    bool written = false;
    // The frame at the middle of the sequence is the one exported, so the position has to be set
    // before ExportFrame runs.
    if (Local::MORPH) Local::MORPH->pos(Local::MORPH->SeqCenter());
    if (Local::EXPORT && Local::PROF && !file.IsNull()) {
        // The format is read before the export and written back after it, so whatever ExportFrame
        // does to this setting does not outlast the test.
        const QString format = Local::PROF->StillImageFormat();
        // The engine renders on the main window's preview context.
        auto* surface = dynamic_cast<Declares::PreviewSurface*>(Local::Neighbours.frmMAIN_P.data());
        // Optional, because the main window's preview may be absent or of another type; the export
        // is then tried without making a surface current.
        std::optional<Declares::CurrentSurface> current;
        if (surface) current.emplace(*surface);
        written = Local::EXPORT->ExportFrame(file);
        // Released as soon as the frame is exported, and not at the end of the block, so the
        // preview surface is no longer held while the setting is put back.
        current.reset();
        Local::PROF->StillImageFormat(format);
    }
    // Shown before the result is tested, so the reference picture, the question and the buttons
    // are there on each path.
    ShowDiagPage(kExportCheck);
    if (!written) return;
    // The whole picture is read into memory here, which is why the file can be removed below while
    // the canvas still shows it.
    QImage picture(file.NativePath());
    if (picture.isNull()) return;
    pExport[1]->HasBorder();
    // Scaled as the reference on the left was made, so that a working machine shows one picture twice.
    pExport[1]->DrawPicture(Config::ExportCheckPicture(picture, pExport[1]->ScaleWidth(), pExport[1]->ScaleHeight()), 0,
                            0, 0, 0);
    pExport[1]->Flush();
    QFile::remove(file.NativePath());
}
