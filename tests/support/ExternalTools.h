// Independent tools that check what the tests make: ImageMagick's identify and convert, run with
// an argument vector (never a shell).
#pragma once

#include "tests/support/fixtures/FixturePixels.h"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs argv[0] found on PATH with the arguments, standard input empty; standard output and standard
// error captured.
CommandResult RunCommand(const std::vector<std::string>& argv);

struct IdentifiedSize {
    int width = 0;
    int height = 0;
};
// The size `identify` reports for the first picture of a file; nothing when it cannot read it.
std::optional<IdentifiedSize> IdentifySize(const std::string& path);

// The first picture of a file as straight 8-bit RGBA, decoded by ImageMagick; with `upright`, turned
// as the file's orientation says (ImageMagick's -auto-orient), as picture viewers show it.
std::optional<fixtures::Pixels> ImageMagickPixels(const std::string& path, bool upright = false);

}  // namespace testsupport
