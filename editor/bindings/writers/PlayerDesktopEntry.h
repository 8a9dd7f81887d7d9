// The desktop entry a player package carries beside its player program, "BlendivorePlayer.desktop":
// a file manager shows it as the package's own launcher. The entry names nothing of the machine it
// was written on: it starts the player beside itself, wherever the package has been copied or moved,
// from the entry's own path (the %k field code), and shows a themed icon.
#pragma once

#include <QByteArray>
#include <QString>

namespace Declares {

inline constexpr char kPlayerDesktopEntryName[] = "BlendivorePlayer.desktop";
// The themed icon the entry shows (the icon naming standard's video icon; every desktop theme has it).
inline constexpr char kPlayerDesktopIcon[] = "video-x-generic";

// The entry's text for a package whose movie is called `name`.
QByteArray PlayerDesktopEntry(const QString& name);

// A value of a desktop entry's string keys: backslashes, line breaks, tabs and returns escaped.
QString DesktopString(const QString& value);
// One argument of a desktop entry's Exec key, quoted, before the string escape is applied.
QString DesktopExecArgument(const QString& argument);

}  // namespace Declares
