// The program's version, from this one place: the editor's About box, the web page of the SWF
// export, the player's About box and the player package's read-me all name it.
#pragma once

#include <QString>

namespace Program {

inline constexpr char kShortVersion[] = "1.0";

// "Version 1.0", as the About boxes show it.
inline QString VersionText() { return QStringLiteral("Version ") + QLatin1String(kShortVersion); }

}  // namespace Program
