// The project filter from the file-type table.
#include "editor/foundation/LocalProjectFilter.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"

namespace Local {

QString GetProjectFileFilter() {
    return Common::JoinFilters({Common::DialogFilter(fileTypes[28]), Common::DialogFilter(fileTypes[27])});
}

}  // namespace Local
