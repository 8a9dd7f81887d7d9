// Local.PROF for the records.
#include "editor/project/records/RecordProfile.h"

#include "editor/foundation/LocalGlobals.h"

#include <stdexcept>

namespace RecordIO {

const clsProfile& Profile() {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    return *Local::PROF;
}

}  // namespace RecordIO
