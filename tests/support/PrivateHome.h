// A private home for a whole test program: HOME and the XDG data and config folders point into a
// temporary folder of its own, so that neither the settings nor the documents folder the program
// finds through them (xdg-user-dir reads the config folder) is ever the user's real one.
#pragma once

#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

class PrivateHome {
public:
    PrivateHome();
    const std::string& Path() const { return mDir.Path(); }

private:
    TempDir mDir;
};

// Points HOME at `home` and XDG_DATA_HOME and XDG_CONFIG_HOME into it (".local/share", ".config"),
// made when missing; the documents folder the desktop names is then "home/Documents" unless the
// test writes a user-dirs.dirs of its own.
void UseHome(const std::string& home);

}  // namespace testsupport
