// Byte texts for the records' tests.
#include "tests/editor/project/RecordSandbox.h"

#include <cctype>
#include <cstdio>

namespace recordtest {

// Converts bytes to spaced upper-case hex and back, so that tests can state and compare binary
// data as text; the parser skips whatever is not a hex digit, so digits may be grouped freely.
std::string Hex(const std::string& bytes) {
    std::string text;
    char two[4];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof(two), "%02X ", c);
        text += two;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string FromHex(const char* hex) {
    std::string bytes;
    // -1 means no first digit is waiting; an odd last digit is dropped.
    int high = -1;
    for (const char* p = hex; *p; ++p) {
        if (!std::isxdigit(static_cast<unsigned char>(*p))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : std::toupper(*p) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(char(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

}  // namespace recordtest
