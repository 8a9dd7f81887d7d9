// The installed curves and the Save button's dialog.
#include "editor/effects/CurveFileFolders.h"

#include "editor/effects/CurveLibraryRules.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QFile>
#include <QFileInfo>

namespace CurveFileFolders {

bool CopyInstalledCurves(const core::FolderItem& installed, const core::FolderItem& user, const QString& extension) {
    // A folder that is not there counts as nothing to do, not as a failure.
    if (installed.IsNull() || user.IsNull()) return true;
    QStringList names;
    Common::GetFileList(installed, extension, names);
    bool copied = true;
    for (const QString& name : names) {
        const core::FolderItem to = user.Child(name);
        // Any item of the name counts, a dangling link too: nothing of the user's is replaced.
        const QFileInfo there(to.NativePath());
        // exists() follows a link and is false for a dangling one, hence the second test.
        if (there.exists() || there.isSymLink()) continue;
        if (!QFile::copy(installed.Child(name).NativePath(), to.NativePath())) {
            // The first failure ends the loop and the remaining names are not tried. A later call
            // skips the copies already made and goes on with the missing ones.
            copied = false;
            break;
        }
        // QFile::copy carries the source's permissions over, so a read-only installed file would
        // leave the user with a copy that cannot be overwritten. The other permission bits are
        // kept.
        QFile::setPermissions(to.NativePath(), QFile::permissions(to.NativePath()) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return copied;
}

bool SaveFromWindow(QWidget* window, const QString& extension, const QString& typeName, int32_t total,
                    const std::function<bool(const QString& path)>& write) {
    const QString filter = Common::DialogFilter(core::FileType{typeName, {extension}});
    const QString title =
        Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("CURVE"), QStringLiteral("Save")) : QString();
    const core::FolderItem folder = Local::PROF ? Local::PROF->CurvePath() : core::FolderItem();
    const core::FolderItem file =
        Common::SaveFile(window, folder, CurveLibraryRules::SuggestedName(total, extension), filter, title);
    // Without a chosen file the function ends quietly; the error message is kept for a failed
    // write.
    if (file.IsNull()) return false;
    if (write(file.NativePath())) return true;
    // Without a language table the message is just the path.
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SaveError"),
                                                               file.NativePath())
                                    : file.NativePath();
    Common::ErrInfoMsgBox(text);
    return false;
}

}  // namespace CurveFileFolders
