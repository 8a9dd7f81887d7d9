// The packer's list files: the four list buttons, the question before an unsaved list goes, the
// reset of the list, and reading and writing ".bll" files.
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/packer/PackerListFile.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QListWidget>

namespace {

// Handles the list's life as a file: new, open, save, save under another name, and the question
// before unsaved changes go. cmdList_Action picks the file through the dialogs in Hooks and hands
// it to SequenceOpen or SequenceSave, which leave the format to Packer::ReadList and
// Packer::WriteList. mChanged and EditListFile tie the steps together: a successful save or
// complete read sets the file and clears the flag, and SequenceNew clears both.
QString ListFilter() {
    const QString name = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("PACKER"), QStringLiteral("FileType"))
                                    : QStringLiteral("Picture List");
    return Common::DialogFilter(core::FileType{name, {QStringLiteral(".bll")}});
}

// Without a language the argument alone is the text, so a message then shows just the path or
// name.
QString Formatted(const QString& key, const QString& argument) {
    return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("PACKER"), key, argument) : argument;
}

core::FolderItem ProjectFolder() { return Local::PROF ? Local::PROF->ProjectPath() : core::FolderItem(); }

}  // namespace

void frmPacker::cmdList_Action(int32_t index) {
    if (mPacking || index < 0 || index > 3) return;
    // The dialogs take the button's tooltip as their title, so changing a tooltip also changes the
    // dialog's title.
    const QString title = cmdList[size_t(index)]->toolTip();
    switch (index) {
    case 3:
        SequenceNew();
        break;
    case 0: {
        // The old list goes before the dialog opens, since SequenceOpen does not clear what its
        // file lacks. Cancelling the dialog therefore leaves an empty list.
        if (!SequenceNew()) return;
        const core::FolderItem file =
            Hooks().OpenFile ? Hooks().OpenFile(this, ProjectFolder(), QString(), ListFilter(), title) : core::FolderItem();
        if (file.IsNull()) return;
        SequenceOpen(file);
        EditListFile = file;
        break;
    }
    case 1: {
        if (TotalFile() == 0) return;
        // A list that already has a file is written there without a dialog.
        if (!EditListFile.IsNull()) return SequenceSave(EditListFile);
        const core::FolderItem file = Hooks().SaveFile
                                          ? Hooks().SaveFile(this, ProjectFolder(), QStringLiteral("new.bll"), ListFilter(), title)
                                          : core::FolderItem();
        if (!file.IsNull()) SequenceSave(file);
        break;
    }
    case 2: {
        if (TotalFile() == 0) return;
        const bool named = !EditListFile.IsNull();
        // Starts from the list's own folder and name when it has a file, otherwise from the
        // project folder with "new.bll".
        const core::FolderItem file =
            Hooks().SaveFile ? Hooks().SaveFile(this, named ? EditListFile.Parent() : ProjectFolder(),
                                                named ? EditListFile.Name() : QStringLiteral("new.bll"), ListFilter(), title)
                             : core::FolderItem();
        if (!file.IsNull()) SequenceSave(file);
        break;
    }
    default:
        break;
    }
}

bool frmPacker::ListMayGo() {
    // A list without pictures cannot be saved: nothing of it is kept.
    if (!mChanged || TotalFile() == 0) return true;
    const QString name = EditListFile.IsNull() ? QStringLiteral("newbll") : Common::FileName(EditListFile.NativePath());
    // With no question to ask the answer counts as Cancel, so unsaved changes are kept.
    const int32_t answer =
        Hooks().YesNoCancel ? Hooks().YesNoCancel(Formatted(QStringLiteral("SaveChange"), name), this) : -1;
    if (answer == 0) return true;
    if (answer != 1) return false;
    cmdList_Action(1);
    // The save reports no result of its own. Only a successful SequenceSave clears mChanged, so a
    // cancelled dialog or a failed write still shows here as changed and keeps the list.
    return !mChanged;
}

bool frmPacker::SequenceNew() {
    if (!ListMayGo()) return false;
    // Must come before SetPackSound below, which drops the reference needed here.
    if (!PackSound.IsNull() && Local::MORPH) Local::MORPH->DeleteConvWav(PackSound);
    mList->SetFiles({});
    ShowItems();
    txtSize[0]->clear();
    txtSize[1]->clear();
    MovieSize = {0, 0};
    ClearPreview();
    EditListFile = {};
    SetPackSound({});
    mChanged = false;
    return true;
}

void frmPacker::SequenceOpen(const core::FolderItem& file) {
    const Packer::ListContent content = Packer::ReadList(file);
    if (!content.Pictures.empty()) {
        mList->SetFiles(content.Pictures);
        // Matters when the file is read only in part: the pictures that were read stay and count
        // as unsaved. A complete read clears the flag at the end.
        mChanged = true;
    }
    if (!content.Sound.IsNull()) SetPackSound(content.Sound);
    if (!content.Complete) {
        if (Hooks().ShowError) Hooks().ShowError(Formatted(QStringLiteral("OpenError"), file.NativePath()));
        ShowItems();
        return;
    }
    {
        const Local::QuietChange quiet;
        // Selecting the first row is kept quiet, and PreviewFile is then called directly. For a
        // list without pictures no row becomes current and PreviewFile returns at once.
        lstFile->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    PreviewFile();
    ShowItems();
    lstFile->setFocus(Qt::OtherFocusReason);
    EditListFile = file;
    mChanged = false;
}

void frmPacker::SequenceSave(const core::FolderItem& file) {
    QString reason;
    if (!Packer::WriteList(file, FileList(), PackSound, &reason)) {
        if (Hooks().ShowError)
            Hooks().ShowError(Common::WithFileReason(Formatted(QStringLiteral("SaveError"), file.NativePath()), file.Name(), reason));
        // File name and flag are left alone, so the list still counts as unsaved and ListMayGo
        // does not let it go.
        return;
    }
    EditListFile = file;
    mChanged = false;
}
