// The desktop entry a player package carries beside its player program, "BlendivorePlayer.desktop":
// a file manager shows it as the package's own launcher with the player's icon. A desktop entry
// names its program by an absolute path, so the entry is written for the folder the package lies in.
#pragma once

#include <QByteArray>
#include <QString>

namespace Declares {

inline constexpr char kPlayerDesktopEntryName[] = "BlendivorePlayer.desktop";

// The entry's text for the package folder `package` (absolute) whose movie is called `name`.
QByteArray PlayerDesktopEntry(const QString& package, const QString& name);

// A value of a desktop entry's string keys: backslashes, line breaks, tabs and returns escaped.
QString DesktopString(const QString& value);
// One argument of a desktop entry's Exec key, quoted, before the string escape is applied.
QString DesktopExecArgument(const QString& argument);

}  // namespace Declares
