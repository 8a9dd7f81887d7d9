// The packer's list display: the five list buttons, a row appended from a list file, the preview of
// the current picture with its name and size (which sets the output size while no run is under
// way), and the buttons' enabling and the count.
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <exception>

// Passes the five list buttons on to the list editor and keeps the display in step with the list.
// PreviewFile draws the current row's picture with its name and size and, while StartPack is off,
// takes that size as the output size. ShowItems sets the buttons and the count from the selection
// and the list. Button presses during a run are ignored.
void frmPacker::cmdFile_Action(int32_t index) {
    if (mPacking) return;
    switch (index) {
    case 0: mList->DoAdd(); break;
    case 1: mList->DoDelete(); break;
    case 2: mList->DoMoveUp(); break;
    case 3: mList->DoMoveDown(); break;
    case 4: mList->DoDuplicate(); break;
    default: break;
    }
}

void frmPacker::AddFile(const QString& path) {
    const core::FolderItem file(path);
    // The list and the widget each gain one row at the end, so a row number means the same picture
    // in both. PreviewFile relies on this when it looks up the current row.
    mList->List().Add({file});
    {
        const Local::QuietChange quiet;
        lstFile->addItem(file.Name());
    }
    mChanged = true;
}

void frmPacker::PreviewFile() {
    const int32_t row = lstFile->currentRow();
    // The current row is -1 when there is none. The old preview and sizes then stay.
    if (row < 0 || row >= TotalFile()) return;
    const core::FolderItem f = FileList()[size_t(row)];
    P->BackColor(palette().color(QPalette::Window));
    P->Cls();
    int32_t width = 0, height = 0;
    bool known = false;
    QString failure;
    try {
        if (Declares::EnginePicture* target = P->Handle()) {
            Declares::libImageSetViewHeight(P->height());
            // The 32 pixels kept free at the bottom hold the two text lines, which start 30 and 15
            // above the edge.
            Declares::libImageShowThumb(*target, P->OrigiX(), P->OrigiY(), P->ScaleWidth(), P->ScaleHeight() - 32, f);
        }
        known = Declares::libImageFileInfo(f, width, height);
        // Asked for directly after the failed call, whose reason it gives.
        if (!known) failure = Declares::libImageFileFailure();
    } catch (const std::exception&) {
        // The reason stays empty as well, so neither text block below prints anything and the size
        // fields keep their values.
        known = false;  // no engine: an empty preview
    }
    const QColor text = palette().color(QPalette::WindowText);
    if (!known && !failure.isEmpty()) {
        // A picture that cannot be packed: its name, and why on a line of its own.
        P->Print(f.Name(), 0, P->ScaleHeight() - 30, text, true);
        P->Print(failure, 0, P->ScaleHeight() - 15, text, true);
    }
    if (known) {
        P->Print(f.Name(), 0, P->ScaleHeight() - 30, text, true);
        P->Print(Common::ShownWhole(width) + QStringLiteral(" x ") + Common::ShownWhole(height), 0, P->ScaleHeight() - 15,
                 text, true);
        // A run previews the rows it packs, and without this test each picture would replace the
        // output size in use.
        if (!StartPack) {
            MovieSize = {width, height};
            txtSize[0]->setText(QString::number(width));
            txtSize[1]->setText(QString::number(height));
        }
    }
    P->Flush();
}

void frmPacker::ShowItems() {
    const QImage* icons[5] = {&ICON_ADD(), &ICON_DEL(), &ICON_MOVEUP(), &ICON_MOVEDOWN(), &ICON_DUPLICATE()};
    const bool any = !lstFile->selectedItems().isEmpty();
    // Starts at 1 because adding needs no selection, so button 0 is left as it is.
    for (int i = 1; i <= 4; ++i) Common::Enable(*cmdFile[size_t(i)], any && !mPacking, *icons[i]);
    if (TotalFile() != 0) {
        lblItem->setText((Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("PACKER"), QStringLiteral("Count"),
                                                                Common::ShownCount(TotalFile()))
                                     : Common::ShownCount(TotalFile())) +
                         QLatin1Char(' '));
        lblItem->show();
    } else {
        lblItem->hide();
    }
}

void frmPacker::ClearPreview() {
    P->Cls();
    P->Flush();
}
