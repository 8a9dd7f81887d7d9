// Skin import and choice: a user's package file read in place of the current one (a damaged or
// unreadable package is refused by the skin and the current skin stays), or a skin chosen by name;
// either way the window is laid out and painted again in the new skin.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/skin/clsSkin.h"

bool clsEdit::LoadSkin(core::FolderItem file) {
    if (!Local::SKIN || !Local::PROF) return false;
    if (file.IsNull()) {
        const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
        if (!hooks.ChooseSkinFile) return false;
        file = hooks.ChooseSkinFile();
    }
    if (!Local::SKIN->ImportSkin(file)) return false;
    for (int32_t i = 0; i < 3; ++i) Local::PROF->SkinHue(i, 0);
    OldViewZone = Local::EFView;
    Local::SKIN->UpdateSkin();
    Local::PROF->NowSkin(file.NativePath());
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
