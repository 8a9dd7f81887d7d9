// GStreamer's plug-ins of a player package, set in the environment before GStreamer reads it.
#include "player/PackagedRuntime.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace player {

// When the plug-in folder is absent, the environment is left untouched.
bool UsePackagedGStreamer(const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error code the checks below answer false on a file system error instead of throwing.
    std::error_code error;
    const fs::path plugins = fs::path(folder) / "gstreamer-1.0";
    if (!fs::is_directory(plugins, error)) return false;
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", plugins.c_str(), 1);
    const fs::path scanner = fs::path(folder) / "libexec" / "gst-plugin-scanner";
    // Without a packaged scanner, the variable keeps the value it had.
    if (fs::is_regular_file(scanner, error)) setenv("GST_PLUGIN_SCANNER_1_0", scanner.c_str(), 1);
    return true;
}

// The kernel's link names the running program whatever the working directory; if it cannot be
// read, nothing is set.
void UsePackagedGStreamer() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) UsePackagedGStreamer(program.parent_path().string());
}

}  // namespace player
