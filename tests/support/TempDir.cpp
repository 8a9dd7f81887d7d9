// Temporary folders for tests.
#include "tests/support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/bvtest-XXXXXX";
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the created folder's name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

std::string TempDir::FileURL(const std::string& name) const { return FileURLForPath(File(name)); }

std::string FileURLForPath(const std::string& path) {
    std::string url = "file://";
    // Unsigned, so a byte above 127 prints as two hex digits: UTF-8 "é" becomes %C3%A9.
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            url.push_back(char(c));
        } else {
            // Percent sign, two digits, terminating null.
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02X", c);
            url += esc;
        }
    }
    return url;
}

}  // namespace testsupport
