// The wizard's source list display: the list buttons' state and the count, and the preview of the
// current entry with its name and picture size.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"
#include "editor/foundation/ShownNumbers.h"

#include <QListWidget>
#include <QToolButton>

#include <exception>

// Keeps the controls around the source list in step with it: ShowItems follows the selection and
// the number of entries, PreviewFile draws the current row into P with its name and size, and
// ClearPreview takes that away again. The text of the two info labels doubles as state, because
// ShowSource shows them again only when they are not empty.
void frmProjectWizard::ShowItems() {
    const QImage* icons[5] = {&ICON_ADD(), &ICON_DEL(), &ICON_MOVEUP(), &ICON_MOVEDOWN(), &ICON_DUPLICATE()};
    const bool any = !lstFile->selectedItems().isEmpty();
    // Button i uses icon i - 2, so cmdFile[4] gets the move-up icon. Add stays enabled with
    // nothing selected; the other four need a selection.
    for (int i = 2; i <= 6; ++i) Common::Enable(*cmdFile[size_t(i)], i == 2 || any, *icons[i - 2]);
    if (TotalFile() != 0) {
        lblItem->setText(Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("WIZARD"), QStringLiteral("Count"),
                                                               Common::ShownCount(TotalFile()))
                                    : Common::ShownCount(TotalFile()));
        lblItem->show();
    } else {
        lblItem->hide();
    }
}

void frmProjectWizard::PreviewFile() {
    const int32_t row = lstFile->currentRow();
    if (row < 0 || row >= TotalFile()) return;
    const core::FolderItem entry = FileList()[size_t(row)];
    // The entry keeps supplying the name and tool tip, while `picture` is what gets drawn; the two
    // differ for a .ble file.
    core::FolderItem picture = entry;
    P->HasBorder();
    P->Cls();
    if (Common::IsFileEXT(entry.Name(), QStringLiteral("ble")))
        picture = Local::EDIT ? Local::EDIT->GetEditingFrameInfo(entry) : core::FolderItem();
    int32_t width = 0, height = 0;
    // A missing file, or a .ble file that yields no picture, skips the drawing: the box stays
    // cleared and the name is shown with a size of 0 by 0.
    if (!picture.NativePath().isEmpty() && picture.Exists() && !picture.IsFolder()) {
        try {
            Declares::libImageFileInfo(picture, width, height);
            if (Declares::EnginePicture* target = P->Handle()) {
                Declares::libImageSetViewHeight(P->height());
                Declares::libImageShowThumb(*target, P->OrigiX(), P->OrigiY(), P->ScaleWidth(), P->ScaleHeight(), picture);
            }
        } catch (const std::exception&) {
            // No engine: the box stays empty and the labels keep what they showed.
            P->Refresh();
            return;
        }
    }
    P->Refresh();
    lblFileInfo[0]->setText(entry.Name());
    lblFileInfo[0]->setToolTip(entry.NativePath());
    lblFileInfo[1]->setText(Common::ShownWhole(width) + QStringLiteral(" x ") + Common::ShownWhole(height));
    lblFileInfo[0]->show();
    lblFileInfo[1]->show();
}

void frmProjectWizard::ClearPreview() {
    P->Cls();
    P->Flush();
    for (QLabel* info : lblFileInfo) {
        info->setText(QString());
        info->hide();
    }
}
