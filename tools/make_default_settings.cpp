// Build-time tool: writes the default settings file that Resources/ ships, from the settings
// object's own catalogue, so that the file always holds every key with the default the code reads.
#include "editor/foundation/settings/clsProfile.h"

#include <QString>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    return clsProfile::WriteDefaultFile(core::FolderItem(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
