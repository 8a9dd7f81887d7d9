// The stand-ins of the neighbouring subsystems' services.
#include "editor/foundation/NeighbourServices.h"

namespace Local {

// Gives every callable entry a harmless default and leaves the menu and window pointers null, so
// callers can run before the program fills them in.
NeighbourServices StandInNeighbours() {
    NeighbourServices s;
    // Both lambdas own this string, so copies of the set share one language name.
    auto language = std::make_shared<QString>();
    s.GetLanguage = [language] { return *language; };
    s.SetLanguage = [language](const QString& name) { *language = name; };
    s.GetAutoOpen = [] { return false; };
    s.SetExportPath = [](const core::FolderItem&) {};
    s.SetTooltip = [](int32_t, const QString&) {};
    s.InitActionString = [] {};
    s.FrameSize = [](int32_t) { return QSize(0, 0); };
    s.MovieCustomSize = [] { return QSize(0, 0); };
    return s;
}

// Filled during static initialisation, so initialisers in other source files must not rely on it.
NeighbourServices Neighbours = StandInNeighbours();

}  // namespace Local
