// The settings object through which records turn files into the references they store and back;
// records cannot be read or written without it.
#pragma once

#include "editor/foundation/settings/clsProfile.h"

namespace RecordIO {

// Local.PROF; std::logic_error when the settings are not open.
const clsProfile& Profile();

}  // namespace RecordIO
