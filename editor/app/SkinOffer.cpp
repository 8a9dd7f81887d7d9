// The question for a skin package given to the program, and its import.
#include "editor/app/SkinOffer.h"

#include "editor/app/LaunchDocuments.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"

namespace App {

// The launch sorter decides, given a list of one, so this answer matches how launch files are
// sorted.
bool IsSkinPackage(const QString& path) { return !path.isEmpty() && !SortLaunchDocuments({path}).Skin.isEmpty(); }

bool OfferSkin(const core::FolderItem& file, QWidget* over) {
    if (!Local::EDIT) return false;
    if (!file.Exists() || file.IsFolder()) {
        Common::ErrInfoMsgBox(Common::MainText(QStringLiteral("FileLost"), file.NativePath()));
        return false;
    }
    if (!Common::YesNoMsgBox(Common::MainText(QStringLiteral("UseSkin"), file.Name()), over)) return false;
    // False can also mean a missing controller, a lost file or a No, so callers cannot tell the
    // reason from the result.
    return Local::EDIT->LoadSkin(file);
}

}  // namespace App
