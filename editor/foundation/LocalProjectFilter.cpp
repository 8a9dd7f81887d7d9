// The project filter from the file-type table.
#include "editor/foundation/LocalProjectFilter.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"

namespace Local {

QString GetProjectFileFilter() {
    const core::FileType& xml = fileTypes[28];
    const core::FileType& binary = fileTypes[27];
    const core::FileType both{xml.Name + QLatin1Char(';') + binary.Name, xml.Extensions + binary.Extensions};
    return Common::JoinFilters(
        {Common::DialogFilter(both), Common::DialogFilter(binary), Common::DialogFilter(xml)});
}

}  // namespace Local
