// GStreamer's plug-ins of a player package: chosen when the program's folder holds them, with the
// scanner when the package has it; a folder without them (the build tree) leaves GStreamer alone.
#include "player/PackagedRuntime.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

TEST(PackagedRuntimeTest, GStreamerTakesThePackagesPluginsOnlyWhenThePackageHoldsThem) {
    struct Case {
        const char* name;
        bool plugins, scanner;
    } cases[] = {{"build tree", false, false}, {"plug-ins alone", true, false}, {"package", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        if (c.plugins) fs::create_directories(dir.File("gstreamer-1.0"));
        if (c.scanner) {
            fs::create_directories(dir.File("libexec"));
            std::ofstream(dir.File("libexec/gst-plugin-scanner")) << "scanner";
        }
        unsetenv("GST_PLUGIN_SYSTEM_PATH_1_0");
        setenv("GST_PLUGIN_SCANNER_1_0", "/machine/scanner", 1);
        EXPECT_EQ(player::UsePackagedGStreamer(dir.Path()), c.plugins);
        EXPECT_EQ(Env("GST_PLUGIN_SYSTEM_PATH_1_0"), c.plugins ? dir.File("gstreamer-1.0") : "(unset)");
        EXPECT_EQ(Env("GST_PLUGIN_SCANNER_1_0"), c.scanner ? dir.File("libexec/gst-plugin-scanner") : "/machine/scanner");
    }
    unsetenv("GST_PLUGIN_SYSTEM_PATH_1_0");
    unsetenv("GST_PLUGIN_SCANNER_1_0");
}

}  // namespace
