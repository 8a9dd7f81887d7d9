// The system's words for an error number, as the picture readers and writers give them.
#pragma once

#include <string>

namespace imageio {

// The system's words for an error number (strerror_r), in the process's locale.
std::string SystemErrorText(int errorNumber);

}  // namespace imageio
