/*
 * Creates the folders of a substitute home, then points the process's environment at them, which
 * programs started later inherit.
 */
#include "tests/support/PrivateHome.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

PrivateHome::PrivateHome() { UseHome(mDir.Path()); }

void UseHome(const std::string& home) {
    const std::string data = home + "/.local/share";
    const std::string config = home + "/.config";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(config);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // An inherited value could still name a documents folder outside `home`.
    unsetenv("XDG_DOCUMENTS_DIR");
}

}  // namespace testsupport
