// The Open Recent item texts: plain names, with the type and the folder where names repeat.
#include "editor/foundation/settings/RecentFileTexts.h"

#include "editor/foundation/CommonNames.h"

#include <QStringList>

namespace ProfileRecent {

std::vector<QString> RecentFileTexts(const std::vector<core::FolderItem>& files) {
    // Split once up front, since the loops below compare every pair; the menu passes at most ten
    // files.
    std::vector<QString> heads, types;
    for (const core::FolderItem& file : files) {
        heads.push_back(Common::FileHead(file.Name()));
        types.push_back(Common::FileEXT(file.Name()));
    }
    std::vector<QString> texts;
    for (size_t i = 0; i < files.size(); ++i) {
        bool sameName = false, sameType = false;
        for (size_t j = 0; j < files.size(); ++j) {
            // The type is compared only between files of equal name, so sameType implies sameName.
            // For girl.xml, /a/girl.blp and /b/girl.blp, the first gets only its type and the
            // other two also their folders.
            if (j == i || heads[j] != heads[i]) continue;
            sameName = true;
            if (types[j] == types[i]) sameType = true;
        }
        QStringList beside;
        // A file without a type adds no lone dot; if another of its name has none either, the
        // folder alone stands in the brackets.
        if (sameName && !types[i].isEmpty()) beside << QLatin1Char('.') + types[i];
        if (sameType) beside << files[i].Parent().NativePath();
        texts.push_back(beside.isEmpty() ? heads[i]
                                         : heads[i] + QStringLiteral(" (") + beside.join(QStringLiteral(", ")) +
                                               QLatin1Char(')'));
    }
    return texts;
}

}  // namespace ProfileRecent
