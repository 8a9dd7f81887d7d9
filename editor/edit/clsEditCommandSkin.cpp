// Skin import and choice: a user's package file copied into the user's skin folder and read in
// place of the current one (a damaged or unreadable package is refused by the skin and the current
// skin stays), or a skin chosen by name or path; either way the window is laid out and painted
// again in the new skin.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/skin/SkinImports.h"
#include "editor/ui/skin/clsSkin.h"

bool clsEdit::LoadSkin(core::FolderItem file) {
    if (!Local::SKIN || !Local::PROF) return false;
    if (file.IsNull()) {
        const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
        if (!hooks.ChooseSkinFile) return false;
        file = hooks.ChooseSkinFile();
    }
    if (!Local::SKIN->ImportSkin(file)) return false;
    // The skin is kept as a copy in the user's skin folder: moving or deleting the chosen file loses
    // nothing. Without a copy it is not taken.
    QString reason;
    const core::FolderItem kept = Skin::KeepImportedSkin(file, Local::PROF->SkinPath(), &reason);
    if (kept.IsNull()) {
        Common::ErrInfoMsgBox(Common::MainFileMessage(QStringLiteral("SkinErr2"), file.NativePath(), reason));
        Local::SKIN->ExtractSkin();
        return false;
    }
    Local::SKIN->ImportSkin(kept);
    for (int32_t i = 0; i < 3; ++i) Local::PROF->SkinHue(i, 0);
    OldViewZone = Local::EFView;
    Local::PROF->NowSkin(kept.NativePath());
    Local::SKIN->UpdateSkin();
    // A skin chosen is a setting confirmed: kept at once.
    Local::PROF->Keep();
    return true;
}

void clsEdit::SelectSkin(const QString& name) {
    if (!Local::SKIN || !Local::PROF) return;
    Local::PROF->NowSkin(name);
    OldViewZone = Local::EFView;
    Local::SKIN->ExtractSkin();
    Local::SKIN->UpdateSkin();
}
