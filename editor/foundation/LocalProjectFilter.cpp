// The project filter from the file-type table.
#include "editor/foundation/LocalProjectFilter.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

namespace Local {

QString GetProjectFileFilter() {
    const core::FileType& xml = fileTypes[28];
    const core::FileType& binary = fileTypes[27];
    // The entry that admits both types has a name of its own, not the two names run together.
    QString name = LAN ? LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("ProjectType_All")) : QString();
    if (name.isEmpty()) name = QStringLiteral("Blendivore Projects");
    const core::FileType both{name, xml.Extensions + binary.Extensions};
    return Common::JoinFilters(
        {Common::DialogFilter(both), Common::DialogFilter(binary), Common::DialogFilter(xml)});
}

}  // namespace Local
