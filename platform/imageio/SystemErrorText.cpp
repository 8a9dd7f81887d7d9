#include "platform/imageio/SystemErrorText.h"

#include <cstring>

namespace imageio {

std::string SystemErrorText(int errorNumber) {
    char text[256] = {};
    // The GNU strerror_r: the words are in the buffer or in a static text it answers.
    const char* words = strerror_r(errorNumber, text, sizeof text);
    return words ? std::string(words) : std::string();
}

}  // namespace imageio
