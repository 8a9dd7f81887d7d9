// The face model dialog's Load and Save commands.
#include "editor/face/frmFaceModel.h"

#include "editor/face/Face.h"
#include "editor/face/FaceModelSave.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/framework/FileType.h"

namespace {

// Asks for a file and loads the face model from it, or saves the model to it. Both commands share
// one filter and one suggested name, and a cancelled file dialog gives a null item that ends the
// command with nothing changed. EditListFile links one save to the next: it holds the last file
// written and supplies the folder and name offered then.
const QString kSuggestedName = QStringLiteral("FaceModel.blo");

QString FaceModelFilter() {
    core::FileType type;
    type.Name = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACEMODEL"), QStringLiteral("FileType"))
                           : QStringLiteral("Face Model");
    type.Extensions = {QStringLiteral(".blo")};
    return Common::DialogFilter(type);
}

}  // namespace

void frmFaceModel::cmdFile_Action(int index) {
    if (index == 0) {
        const core::FolderItem folder = Local::PROF ? Local::PROF->SystemPath() : core::FolderItem();
        const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACEMODEL"), QStringLiteral("File0"))
                                         : QStringLiteral("Load a face model");
        const core::FolderItem file = Common::OpenFile(this, folder, kSuggestedName, FaceModelFilter(), title);
        if (!file.IsNull()) LoadFrom(file);
    } else if (index == 1) {
        core::FolderItem folder;
        // Until a save has succeeded, the dialog gets an empty folder item and the suggested name.
        QString name = kSuggestedName;
        if (!EditListFile.IsNull()) {
            folder = EditListFile.Parent();
            name = EditListFile.Name();
        }
        const core::FolderItem file =
            Common::SaveFile(this, folder, name, FaceModelFilter(), QStringLiteral("Save FaceModel"));
        if (!file.IsNull()) SaveTo(file);
    }
}

// The canvas is redrawn because the live model may now be another one. The file is not kept as the
// place for the next save.
void frmFaceModel::LoadFrom(const core::FolderItem& file) {
    Face::FaceModelLoad(file);
    ShowFace();
}

void frmFaceModel::SaveTo(const core::FolderItem& file) {
    if (Face::FaceModelSave(file)) {
        // Kept only after a successful write, so a path that failed is not offered again.
        EditListFile = file;
        return;
    }
    // Without a language table the message is the bare path.
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SaveError"),
                                                              file.NativePath())
                                    : file.NativePath();
    Common::ErrInfoMsgBox(text);
}
